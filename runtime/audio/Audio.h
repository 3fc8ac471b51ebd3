#pragma once

#include "runtime/audio/AudioSystem.h"
#include "runtime/audio/Sound.h"
#include "runtime/audio/SoundChannel.h"
#include "runtime/loop/Scope.h"

namespace runtime {

class Mixer;

struct Playback {
    double start = 0; ///< In milliseconds. Repeats begin at the start of the sound.
    int times = 1;    ///< In a row, without a gap.
    double volume = 1;
    /// When the sound has ended by itself.
    std::function<void()> onEnd;
};

/// Plays sounds. Without an audio device they run their course all the same, unheard.
class Audio {
public:
    static constexpr std::size_t CHANNELS = 32;

    struct Playing {
        SoundPtr sound;
        double volume;
    };

    /// The device is opened for the first sound.
    explicit Audio(AudioSystem& system);
    ~Audio();

    /// The channel plays nothing if the sound is null or damaged, or if no channel is free.
    SoundChannel play(Scope& scope, const SoundPtr& sound, Playback playback = {});

    /// The global volume, between 0 and 1.
    double volume() const;
    void setVolume(double volume);

    /// Oldest first.
    std::vector<Playing> playing() const;

    Signal<const Sound&> started;

private:
    AudioSystem& system;
    std::shared_ptr<Mixer> mixer;
    bool deviceSought = false;
    std::unique_ptr<AudioDevice> device;
};

} // namespace runtime
