#include "runtime/audio/Voice.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace runtime {
namespace {

/// The most that the gain changes in a frame: a jump would click.
constexpr float GAIN_STEP = 1.0F / 256;

} // namespace

Voice::Voice(SoundPtr sound, const Playback& playback, const Loop* silentClock)
    : source(std::move(sound)),
      stream(std::in_place, source->bytes(), playback.start, playback.times),
      silentClock(silentClock), began(silentClock ? silentClock->now() : 0),
      wantedVolume(clampVolume(playback.volume)) {}

void Voice::setVolume(double volume) {
    wantedVolume = clampVolume(volume);
}

double Voice::position() const {
    if (!stream)
        return lastPosition;
    if (remaining() == 0)
        return stream->duration();
    return std::fmod(stream->start() + played(), stream->duration());
}

double Voice::remaining() const {
    return exhausted ? 0 : std::max(stream->length() - played(), 0.0);
}

double Voice::played() const {
    if (silentClock)
        return static_cast<double>(silentClock->now() - began);
    return static_cast<double>(framesMixed) * 1000 / SAMPLE_RATE;
}

void Voice::addTo(std::span<float> samples, float globalVolume) {
    const float wanted = static_cast<float>(wantedVolume) * globalVolume;
    float level = gain.value_or(wanted);
    // A block at a time: frame by frame, the calls cost as much as the arithmetic.
    std::array<StereoFrame, 256> frames;
    for (std::size_t at = 0; at + 1 < samples.size() && !exhausted;) {
        const std::size_t wantedFrames = std::min(frames.size(), (samples.size() - at) / 2);
        const std::size_t got = stream->read(std::span(frames).first(wantedFrames));
        std::size_t frame = 0;
        // Step by step towards the wanted level, and once there, at that level.
        for (; frame < got && level != wanted; ++frame, at += 2) {
            level += std::clamp(wanted - level, -GAIN_STEP, GAIN_STEP);
            samples[at] += frames[frame].left * level;
            samples[at + 1] += frames[frame].right * level;
        }
        for (; frame < got; ++frame, at += 2) {
            samples[at] += frames[frame].left * level;
            samples[at + 1] += frames[frame].right * level;
        }
        exhausted = got < wantedFrames;
    }
    gain = level;
    framesMixed += std::ssize(samples) / 2;
}

void Voice::release() {
    lastPosition = position();
    stream.reset();
    source.reset();
}

} // namespace runtime
