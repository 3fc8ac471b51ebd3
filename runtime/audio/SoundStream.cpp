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
    if (taken == filled && decodedFrames()) {
        // Straight from the decoded frames, which need no copy.
        for (bool rewound = false;; rewound = true) {
            const std::vector<StereoFrame>& all = *decodedFrames();
            const std::size_t at = std::min(*fromStart, all.size());
            const std::size_t count = std::min(most, all.size() - at);
            if (count > 0 || rewound || repeatsLeft == 0) {
                *fromStart += count;
                return std::span(all).subspan(at, count);
            }
            --repeatsLeft;
            rewind();
        }
    }
    if (taken == filled && !refill())
        return {};
    const std::size_t count = std::min(most, filled - taken);
    taken += count;
    return std::span(block).subspan(taken - count, count);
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
