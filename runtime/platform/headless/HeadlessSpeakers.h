#pragma once

#include "runtime/audio/AudioSystem.h"
#include "runtime/loop/Clock.h"

#include <vector>

namespace runtime {

/// Loudspeakers that keep what they are given, at the pace of a hand-driven clock.
class HeadlessSpeakers {
public:
    /// Unless this is set before the first sound, there is no audio device.
    bool present = false;
    /// Since the first sound: left and right in turn.
    std::vector<float> heard;

    std::unique_ptr<AudioDevice> open(AudioSystem::Source source);
    void pass(Milliseconds time);

private:
    std::weak_ptr<AudioSystem::Source> playing;
    Milliseconds played = 0;
};

} // namespace runtime
