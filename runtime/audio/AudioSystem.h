#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <span>

namespace runtime {

/// Frames a second. A frame is two samples between -1 and 1: left, then right.
constexpr int SAMPLE_RATE = 44100;

/// Held between 0 and 1; NaN counts as 0.
constexpr double clampVolume(double volume) {
    return volume > 0 ? std::min(volume, 1.0) : 0;
}

/// An open audio device. Once it is destroyed it asks for nothing more.
class AudioDevice {
public:
    virtual ~AudioDevice() = default;
};

/// A platform's loudspeakers.
class AudioSystem {
public:
    /// Fills in the next samples. It may be called on another thread.
    using Source = std::function<void(std::span<float> samples)>;

    virtual ~AudioSystem() = default;

    /// Null if there is no device.
    virtual std::unique_ptr<AudioDevice> openAudio(Source source) = 0;
};

} // namespace runtime
