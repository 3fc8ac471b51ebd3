#pragma once

#include "runtime/audio/Audio.h"
#include "runtime/audio/SoundStream.h"

#include <atomic>
#include <optional>

namespace runtime {

/// One playing of a sound, as the app's thread and the device's share it.
class Voice {
public:
    /// If there is no device to draw on it, the voice goes by the loop's clock instead.
    Voice(SoundPtr sound, const Playback& playback, const Loop* silentClock);

    const SoundPtr& sound() const { return source; }
    double volume() const { return wantedVolume; }
    void setVolume(double volume);

    /// In milliseconds.
    double position() const;
    /// How long it has yet to play; 0 once it has ended.
    double remaining() const;

    /// On the device's thread.
    void addTo(std::span<float> samples, float globalVolume);
    /// Lets go of the sound, once the device no longer draws on it.
    void release();

private:
    double played() const;

    SoundPtr source;
    std::optional<SoundStream> stream;
    const Loop* silentClock;
    Milliseconds began;
    double lastPosition = 0;

    std::atomic<double> wantedVolume;
    std::atomic<std::int64_t> framesMixed = 0;
    std::atomic<bool> exhausted = false;
    std::optional<float> gain; ///< The device's own: where the last samples left off.
};

} // namespace runtime
