/*
 * Keeps separate channels for music, scene loop and narration, and detaches effects so that they
 * play on unheld. Bus actions and direct calls meet in `play` or, for narration, in
 * `startSingleSound`. The on/off variables are read when a sound is asked for, while the fields
 * remember what was started last. Suspending stops music and loop and holds back new effects and
 * narration; resuming starts the music over.
 */
#include "game/core/SoundManager.h"

#include "game/core/Engine.h"
#include "runtime/modules/Services.h"

namespace game {
namespace {

// Endless, for a player.
constexpr int MUSIC_REPEATS = 1'000'000;
constexpr int LOOP_REPEATS = 100'000;

constexpr double FADE_SECONDS = 1;

// The type arguments are the parameters of the listed methods: `Actions<std::string_view>` holds
// methods that take a key, `Actions<>` those that take nothing.
template <typename... Parameters>
using Actions =
    std::initializer_list<std::pair<const char*, void (SoundManager::*)(Parameters...)>>;

constexpr Actions<std::string_view> KEYED_ACTIONS{
    {"playSound", &SoundManager::playSound},
    {"playSoundSingleChannel", &SoundManager::playSingleSound},
    {"playMusic", &SoundManager::playMusicAction},
};
constexpr Actions<> PLAIN_ACTIONS{
    {"stopSingleChannel", &SoundManager::stopSingleChannel},
    {"resumeMusic", &SoundManager::playMusic},
    {"stopMusic", &SoundManager::stopMusic},
    {"muteTest", &SoundManager::muteTest},
    {"stopSounds", &SoundManager::stopSounds},
    {"pauseSingleSound", &SoundManager::pauseSingleSound},
    {"resumeSingleSound", &SoundManager::resumeSingleSound},
};

} // namespace

void SoundManager::registerActions() {
    for (const auto& [name, operation] : KEYED_ACTIONS) {
        const auto handler = [this, run = operation](auto in) { (this->*run)(in[0]); };
        engine.actions.registerAction(name, {1}, handler).detach();
    }
    for (const auto& [name, operation] : PLAIN_ACTIONS)
        engine.actions.registerAction(name, std::bind_front(operation, this)).detach();
}

void SoundManager::playMusic() {
    const GameState& state = engine.state;
    if (state.is("musicOn", "false"))
        return;
    stopMusic();
    // Recorded even if the key turns out to have no sound, so `checkMusic` does not try the same
    // key again on every call.
    currentMusic = state.textOr("currentMusic", "music");
    musicChannel = play(currentMusic, MUSIC_REPEATS, 0);
    if (!musicChannel.isPlaying())
        return;
    // The fade sets out from this field, so it must go back to 0 to agree with the volume the
    // channel was just started at.
    musicVolume = 0;
    changeMusicVolume(state.numberOr("musicVolume", 1));
}

void SoundManager::playMusicAction(std::string_view key) {
    engine.state.set("currentMusic", key);
    playMusic();
}

// While `musicOn` is "false", `playMusic` returns before it records the key. The difference
// therefore remains, and the first check after music is switched on starts the new piece.
void SoundManager::checkMusic() {
    if (engine.state.isSet("currentMusic") && !engine.state.is("currentMusic", currentMusic))
        playMusic();
}

// Each step stores the volume as well as applying it, so a later fade sets out from where this one
// has got to: broken off at 0.4 on the way to 1, a fade to 0 runs from 0.4.
void SoundManager::changeMusicVolume(double volume) {
    fade = engine.scope.tweens().start(
        {.object = this,
         .get = [this] { return musicVolume; },
         .set = [this](double reached) { musicChannel.setVolume(musicVolume = reached); }},
        {.to = volume, .seconds = FADE_SECONDS, .easing = runtime::easing::linear});
}

void SoundManager::stopMusic() {
    musicChannel.stop();
}

// The gate comes before the key is recorded, so a loop refused while music is off can still be
// started by asking for it again.
void SoundManager::playSceneLoop(std::string_view key) {
    if (engine.state.is("musicOn", "false") || key == sceneLoopName)
        return;
    sceneLoopName = key;
    stopSounds();
    if (key != "none")
        loopChannel = play(key, LOOP_REPEATS);
}

void SoundManager::stopSounds() {
    loopChannel.stop();
}

void SoundManager::playSound(std::string_view key) {
    if (const auto audible = audibleKey(key))
        play(*audible, 1).detach();
}

// A request refused by `audibleKey` leaves the current narration, and what `resumeSingleSound`
// would start, as they were.
void SoundManager::playSingleSound(std::string_view key) {
    const auto audible = audibleKey(key);
    if (!audible)
        return;
    singleSound = engine.assets.getSoundAsset(*audible);
    if (singleSound)
        startSingleSound(0);
}

void SoundManager::stopSingleChannel() {
    singleSoundChannel.stop();
}

void SoundManager::pauseSingleSound() {
    // Read before the channel is stopped; `resumeSingleSound` starts the same sound from here.
    singleSoundIndex = singleSoundChannel.position();
    stopSingleChannel();
}

void SoundManager::resumeSingleSound() {
    // A sound that ran to its end has cleared the flag through `onEnd`, so it is not started
    // again.
    if (playingSingleSound && singleSound)
        startSingleSound(singleSoundIndex);
}

// Any level other than 0 becomes 0, and 0 becomes 1, so a volume of 0.4 is 1 after two calls.
void SoundManager::muteTest() {
    runtime::Audio& audio = engine.services.audio;
    audio.setVolume(audio.volume() == 0 ? 1 : 0);
    engine.diagnostics().trace("{}", runtime::toText(audio.volume()));
}

void SoundManager::suspendAudio() {
    audioSuspended = true;
    stopMusic();
    stopSounds();
}

void SoundManager::resumeAudio() {
    audioSuspended = false;
    if (engine.state.isSet("currentMusic"))
        playMusic();
}

std::optional<std::string> SoundManager::audibleKey(std::string_view key) const {
    std::string filledIn = engine.utility.replaceText(key);
    // Traced ahead of the gate, so the log also shows keys that are then kept silent.
    engine.diagnostics().trace("playing sound:{}", filledIn);
    if (engine.state.is("soundsOn", "false") || audioSuspended)
        return std::nullopt;
    return filledIn;
}

runtime::SoundChannel SoundManager::play(std::string_view key, int times, double volume) const {
    return engine.services.audio.play(engine.scope, engine.assets.getSoundAsset(key),
                                      {.times = times, .volume = volume});
}

void SoundManager::startSingleSound(double position) {
    playingSingleSound = true;
    stopSingleChannel();
    singleSoundChannel = engine.services.audio.play(
        engine.scope, singleSound,
        {.start = position, .onEnd = [this] { playingSingleSound = false; }});
}

} // namespace game
