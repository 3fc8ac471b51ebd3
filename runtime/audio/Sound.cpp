/*
 * Makes sounds that either borrow a file's bytes or own them.
 */
#include "runtime/audio/Sound.h"

#include "runtime/audio/VorbisDecoder.h"

namespace runtime {

SoundPtr Sound::embedded(std::string_view file, std::string_view name) {
    const auto sound = std::make_shared<Sound>(Private{});
    sound->label = name;
    sound->file = file;
    return sound;
}

SoundPtr Sound::fromBytes(std::string file, std::string_view name) {
    const VorbisDecoder check(file);
    const auto sound = std::make_shared<Sound>(Private{});
    sound->label = name;
    sound->ownFile = std::move(file);
    // Viewed only after the move: a short string's characters change address when it is moved.
    sound->file = sound->ownFile;
    return sound;
}

} // namespace runtime
