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
    else
        fromStart = 0;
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
    filled = readBlock();
    if (filled == 0 && repeatsLeft > 0) {
        --repeatsLeft;
        rewind();
        filled = readBlock();
    }
    return filled > 0;
}

// The decoded frames are the very ones that the decoder would give next, so the switch is seamless.
std::size_t SoundStream::readBlock() {
    if (const auto* frames = decodedFrames()) {
        const std::size_t at = std::min(*fromStart, frames->size());
        const std::size_t count = std::min(block.size(), frames->size() - at);
        std::copy_n(frames->begin() + static_cast<std::ptrdiff_t>(at), count, block.begin());
        *fromStart += count;
        return count;
    }
    const std::size_t count = decoder.read(block);
    if (fromStart)
        *fromStart += count;
    return count;
}

void SoundStream::rewind() {
    // Once the decoded frames serve, the decoder is not read again.
    if (!decodedFrames())
        decoder.seek(0);
    fromStart = 0;
}

const std::vector<StereoFrame>* SoundStream::decodedFrames() const {
    return ahead && fromStart ? ahead->frames() : nullptr;
}

} // namespace runtime
