/*
 * Follows music, scene loops, effects and the single channel by asking the audio service what is
 * playing, on a clock that advance moves. The registered sounds all last one second, so one still
 * heard after that is looping or has been paused.
 */
#include "tests/game/TestEngine.h"
#include "tests/support/Samples.h"

#include <gmock/gmock.h>

namespace test {
namespace {

class Sounds : public testing::Test, public TestEngine {
protected:
    Sounds() {
        const std::string oneSecond = oggOf(1000);
        for (const char* key : {"music", "waltz", "rain", "wind", "ding", "voice"})
            assets.registerSound(key, runtime::Sound::fromBytes(oneSecond, key));
    }

    /// The names, oldest first.
    std::string playing() const {
        std::string names;
        for (const auto& each : services.audio.playing())
            names += (names.empty() ? "" : " ") + each.sound->name();
        return names;
    }
    // Needs at least one sound playing, as at throws otherwise, and gives the volume of the
    // oldest.
    double volume() const { return services.audio.playing().at(0).volume; }

    game::SoundManager& sound = engine.sound;
};

TEST_F(Sounds, MusicFadesInLoopsAndFadesOnFromWhereItIs) {
    actions.doAction("setVar,musicVolume,.5;resumeMusic");
    EXPECT_EQ(volume(), 0);
    advance(500);
    // Half of .5 after 500 ms, so a fade takes one second. The next one starts from this 0.25 and
    // is at 0.5, halfway to 0.75, after another 500 ms.
    EXPECT_NEAR(volume(), 0.25, 0.02);
    sound.changeMusicVolume(0.75);
    advance(500);
    EXPECT_NEAR(volume(), 0.5, 0.02);
    advance(5000);
    EXPECT_EQ(volume(), 0.75);

    sound.checkMusic();
    // One entry shows that checkMusic did not restart music that was already right.
    EXPECT_THAT(soundsPlayed, testing::ElementsAre("music"));
    state.set("currentMusic", "waltz");
    sound.checkMusic();
    EXPECT_EQ(playing(), "waltz");
    actions.doAction("playMusic,unknown");
    // An unknown key starts nothing but still ends the music before it.
    EXPECT_EQ(playing(), "");
}

TEST_F(Sounds, TheSwitchesGateRequestsButStopNothing) {
    state.set("effect", "ding");
    sound.playMusic();
    sound.playSceneLoop("rain");
    sound.playSound("{effect}");
    actions.doAction("setVar,musicOn,false;setVar,soundsOn,false;"
                     "playMusic,waltz;playSound,ding;playSoundSingleChannel,voice");
    sound.playSceneLoop("wind");
    // Turning the switches off refuses new requests and leaves running sounds alone.
    EXPECT_EQ(playing(), "music rain ding");

    actions.doAction("stopMusic;stopSounds;muteTest");
    // stopSounds ends the scene loop but lets a started effect play out.
    EXPECT_EQ(playing(), "ding");
    EXPECT_EQ(services.audio.volume(), 0);
    actions.doAction("muteTest");
    EXPECT_EQ(services.audio.volume(), 1);
}

TEST_F(Sounds, AStoppedLoopStaysSilentUntilAnotherIsAskedFor) {
    sound.playSceneLoop("rain");
    sound.stopSounds();
    // The first "rain" is refused because it is the loop just stopped. Asking for "none" in
    // between clears that, so the same key works again. The 1500 ms exceed the sound's length and
    // prove that it loops.
    for (auto [key, heard] :
         {std::pair{"rain", ""}, {"none", ""}, {"rain", "rain"}, {"wind", "wind"}, {"none", ""}}) {
        sound.playSceneLoop(key);
        advance(1500);
        EXPECT_EQ(playing(), heard) << key;
    }
}

TEST_F(Sounds, TheSingleChannelResumesWhereItPausedUnlessItHasEnded) {
    actions.doAction("playSoundSingleChannel,ding;playSoundSingleChannel,voice");
    EXPECT_EQ(playing(), "voice");
    // The pause falls at 700 of 1000 ms, and the 2000 ms that follow do not count. After 200 more
    // the voice is at 900 and still heard; after another 200 it has ended, and resuming does not
    // start it again.
    advance(700);
    actions.doAction("pauseSingleSound");
    advance(2000);
    actions.doAction("resumeSingleSound");
    advance(200);
    EXPECT_EQ(playing(), "voice");
    advance(200);
    actions.doAction("resumeSingleSound");
    EXPECT_EQ(playing(), "");
}

TEST_F(Sounds, SuspensionSilencesMusicLoopAndNewEffects) {
    sound.playMusic();
    sound.playSceneLoop("rain");
    sound.suspendAudio();
    sound.playSound("ding");
    EXPECT_EQ(playing(), "");
    sound.resumeAudio();
    sound.playSound("ding");
    // The effect asked for during the suspension is lost, not put off. The music returns by
    // itself, the scene loop does not.
    EXPECT_EQ(playing(), "music ding");
}

} // namespace
} // namespace test
