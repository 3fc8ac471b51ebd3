#pragma once

#include "runtime/base/Handle.h"

namespace runtime {

class Voice;

/// One playing of a sound, which stops when the channel is destroyed or replaced.
/// A channel that plays nothing can be used like any other, to no effect.
class [[nodiscard]] SoundChannel {
public:
    SoundChannel() = default;
    SoundChannel(std::shared_ptr<Voice> voice, Handle playing);

    bool isPlaying() const { return playing.active(); }
    void stop() { playing.cancel(); }
    /// Lets the sound play on without a channel, until it ends or its scope closes.
    void detach() { playing.detach(); }

    /// In milliseconds from the start of the sound. It stays where the sound stopped.
    double position() const;
    double volume() const;
    /// Held between 0 and 1; NaN counts as 0.
    void setVolume(double volume);

private:
    std::shared_ptr<Voice> voice;
    Handle playing;
};

} // namespace runtime
