#pragma once

#include "runtime/audio/Sound.h"
#include "runtime/audio/SoundChannel.h"

#include <optional>

namespace game {

class Engine;

/// Plays the music, a scene's ambient loop, one-shot effects, and narration on a single channel,
/// all by asset key. `musicOn` gates the first two and `soundsOn` the others, at the moment of
/// asking. A key without a sound is silent.
class SoundManager {
public:
    explicit SoundManager(Engine& engine) : engine(engine) {}

    /// Puts the ten sound actions on the bus.
    void registerActions();

    /// Starts the music that `currentMusic` names from its beginning and fades it in.
    void playMusic();
    void playMusicAction(std::string_view key);
    /// Starts the music again if `currentMusic` names another than was started last.
    void checkMusic();
    /// Over one second.
    void changeMusicVolume(double volume);
    void stopMusic();

    /// "none" ends the loop; asking for the loop that was started last changes nothing.
    void playSceneLoop(std::string_view key);
    /// Stops the scene loop. Effects play to their end.
    void stopSounds();

    /// References in the key are filled in.
    void playSound(std::string_view key);
    /// As `playSound`, but in place of the last sound played this way.
    void playSingleSound(std::string_view key);
    void stopSingleChannel();
    void pauseSingleSound();
    void resumeSingleSound();

    /// Switches all the app's sound off or on.
    void muteTest();
    void suspendAudio();
    void resumeAudio();

private:
    /// The key with its references filled in; nothing while sounds may not play.
    std::optional<std::string> audibleKey(std::string_view key) const;
    runtime::SoundChannel play(std::string_view key, int times, double volume = 1) const;
    void startSingleSound(double position);

    Engine& engine;
    bool audioSuspended = false;

    runtime::SoundChannel musicChannel;
    std::string currentMusic = "music";
    double musicVolume = 0; ///< Where the fade stands; the game variable is where it leads.
    runtime::Handle fade;

    runtime::SoundChannel loopChannel;
    std::string sceneLoopName = "none";

    runtime::SoundChannel singleSoundChannel;
    runtime::SoundPtr singleSound;
    double singleSoundIndex = 0; ///< Where it was last paused, in milliseconds.
    bool playingSingleSound = false;
};

} // namespace game
