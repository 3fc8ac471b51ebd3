#include "runtime/audio/SoundStream.h"

#include "runtime/audio/AudioSystem.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace runtime {

SoundStream::SoundStream(std::string_view bytes, double start, int times)
    : decoder(bytes), beginning(start > 0 ? std::min(start, duration()) : 0),
      repeatsLeft(std::max(times, 1) - 1), total(duration() * (repeatsLeft + 1) - beginning),
      step(decoder.sampleRate() / SAMPLE_RATE) {
    // A sound that plays once briefly needs no more room than its own frames.
    block.resize(static_cast<std::size_t>(
        std::min(std::ceil(total * decoder.sampleRate() / 1000) + 2, static_cast<double>(BLOCK))));
    // The library cannot seek to the very end.
    if (beginning > 0)
        decoder.seek(std::min(beginning, duration() - 1000 / decoder.sampleRate()));
}

std::size_t SoundStream::read(std::span<StereoFrame> frames) {
    if (step == 1 && between == 2)
        return readAtOwnRate(frames);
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

// The general way with a share of exactly 1, which gives each frame as the sum of the one before
// and the difference: not always the frame itself, to the last bit.
std::size_t SoundStream::readAtOwnRate(std::span<StereoFrame> frames) {
    std::size_t count = 0;
    while (count < frames.size()) {
        const std::span<const StereoFrame> next = take(frames.size() - count);
        if (next.empty())
            break;
        const std::span<StereoFrame> out = frames.subspan(count, next.size());
        out[0] = {after.left + (next[0].left - after.left),
                  after.right + (next[0].right - after.right)};
        for (std::size_t at = 1; at < next.size(); ++at)
            out[at] = {next[at - 1].left + (next[at].left - next[at - 1].left),
                       next[at - 1].right + (next[at].right - next[at - 1].right)};
        before = next.size() > 1 ? next[next.size() - 2] : after;
        after = next.back();
        count += next.size();
    }
    return count;
}

std::span<const StereoFrame> SoundStream::take(std::size_t most) {
    if (taken == filled && !refill())
        return {};
    const std::size_t count = std::min(most, filled - taken);
    taken += count;
    return std::span(block).subspan(taken - count, count);
}

// A repeat seeks back to the start, from where the decoder gives the frames of its first pass. A
// file that gives nothing from its start, being damaged, ends there.
bool SoundStream::refill() {
    taken = 0;
    filled = 0;
    while (filled < block.size() && !ended) {
        const std::size_t count = decoder.read(std::span(block).subspan(filled));
        filled += count;
        if (count > 0) {
            rewound = false;
        } else if (repeatsLeft == 0 || rewound) {
            ended = true;
        } else {
            --repeatsLeft;
            decoder.seek(0);
            rewound = true;
        }
    }
    return filled > 0;
}

} // namespace runtime
