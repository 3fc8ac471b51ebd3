#include "runtime/audio/SoundStream.h"

#include "runtime/audio/AudioSystem.h"

#include <algorithm>
#include <utility>

namespace runtime {

SoundStream::SoundStream(std::string_view bytes, double start, int times)
    : decoder(bytes), beginning(start > 0 ? std::min(start, duration()) : 0),
      repeatsLeft(std::max(times, 1) - 1), total(duration() * (repeatsLeft + 1) - beginning),
      step(decoder.sampleRate() / SAMPLE_RATE) {
    // The library cannot seek to the very end.
    if (beginning > 0)
        decoder.seek(std::min(beginning, duration() - 1000 / decoder.sampleRate()));
}

std::size_t SoundStream::read(std::span<StereoFrame> frames) {
    for (std::size_t count = 0; count < frames.size(); ++count) {
        for (; between > 1; --between) {
            if (taken == filled && !refill())
                return count;
            before = std::exchange(after, block[taken++]);
        }
        const auto share = static_cast<float>(between);
        between += step;
        frames[count] = {before.left + (after.left - before.left) * share,
                         before.right + (after.right - before.right) * share};
    }
    return frames.size();
}

bool SoundStream::refill() {
    taken = 0;
    filled = decoder.read(block);
    if (filled == 0 && repeatsLeft > 0) {
        --repeatsLeft;
        decoder.seek(0);
        filled = decoder.read(block);
    }
    return filled > 0;
}

} // namespace runtime
