/*
 * Forwards position and volume to the voice; a channel that has none answers 0 and 1 and ignores a
 * new volume.
 */
#include "runtime/audio/SoundChannel.h"

#include "runtime/audio/Voice.h"

namespace runtime {

SoundChannel::SoundChannel(std::shared_ptr<Voice> voice, Handle playing)
    : voice(std::move(voice)), playing(std::move(playing)) {}

double SoundChannel::position() const {
    return voice ? voice->position() : 0;
}

double SoundChannel::volume() const {
    return voice ? voice->volume() : 1;
}

void SoundChannel::setVolume(double volume) {
    if (voice)
        voice->setVolume(volume);
}

} // namespace runtime
