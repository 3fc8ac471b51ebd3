/*
 * Plays sounds as voices in one mixer, from which the device's callback takes its samples. For
 * each sound, play makes a Voice and a Performance; the Performance puts the voice in the mixer,
 * and its timer checks until the voice has run out. The natural end and a cancelled handle both
 * lead to onCancel, which takes the voice out again.
 */
#include "runtime/audio/Audio.h"

#include "runtime/audio/Mixer.h"
#include "runtime/base/Error.h"

#include <algorithm>
#include <utility>

namespace runtime {
namespace {

/// Keeps a voice in the mixer until it ends or is cancelled. Its timer owns it.
class Performance final : public Subscription, public std::enable_shared_from_this<Performance> {
public:
    Performance(Scope& scope, std::shared_ptr<Mixer> mixer, std::shared_ptr<Voice> voice,
                std::function<void()> onEnd)
        : scope(scope), mixer(std::move(mixer)), voice(std::move(voice)), onEnd(std::move(onEnd)) {}

    /// A closing scope may cancel the timer first.
    ~Performance() override { cancel(); }

    // Needs a shared_ptr owner already, as shared_from_this throws without one.
    Handle start() {
        mixer->add(voice);
        awaitEnd();
        return scope.adopt(shared_from_this());
    }

private:
    /// A device keeps its own time, so the end may be later than was reckoned; and a damaged file
    /// may end long before.
    void awaitEnd() {
        // 2500 ms remaining are checked after 1000, 1000 and 500 ms, and then at least 1 ms apart
        // while anything is left.
        timer =
            scope.after(std::clamp(voice->remaining(), 1.0, 1000.0), [self = shared_from_this()] {
                if (self->voice->remaining() > 0)
                    return self->awaitEnd();
                // The voice leaves the mixer before onEnd runs, so its channel is free for a sound
                // started there. A sound that is cancelled gets no onEnd.
                self->cancel();
                if (self->onEnd)
                    self->onEnd();
            });
    }

    void onCancel() override {
        mixer->remove(voice);
        voice->release();
        timer.cancel();
    }

    Scope& scope;
    std::shared_ptr<Mixer> mixer;
    std::shared_ptr<Voice> voice;
    std::function<void()> onEnd;
    Handle timer;
};

} // namespace

Audio::Audio(AudioSystem& system) : system(system), mixer(std::make_shared<Mixer>()) {}

Audio::~Audio() = default;

SoundChannel Audio::play(Scope& scope, const SoundPtr& sound, Playback playback) {
    // A 33rd sound at once is refused, not queued.
    if (!sound || !scope.isOpen() || mixer->voices().size() >= CHANNELS)
        return {};
    // One attempt serves all sounds. If it yields no device, none is sought again, and each voice
    // gets its scope's loop instead.
    if (!std::exchange(deviceSought, true))
        device =
            system.openAudio([mixer = mixer](std::span<float> samples) { mixer->mix(samples); });

    std::shared_ptr<Voice> voice;
    try {
        voice = std::make_shared<Voice>(sound, playback, device ? nullptr : &scope.loop());
    } catch (const Error& failure) {
        scope.diagnostics().error("The sound \"{}\" cannot be played: {}", sound->name(),
                                  failure.what());
        return {};
    }
    SoundChannel channel(
        voice,
        std::make_shared<Performance>(scope, mixer, voice, std::move(playback.onEnd))->start());
    // Listeners hear of a sound after its voice has joined the mixer.
    started.emit(*sound);
    return channel;
}

double Audio::volume() const {
    return mixer->volume;
}

void Audio::setVolume(double volume) {
    mixer->volume = clampVolume(volume);
}

std::vector<Audio::Playing> Audio::playing() const {
    std::vector<Playing> all;
    for (const auto& voice : mixer->voices())
        all.push_back({voice->sound(), voice->volume()});
    return all;
}

} // namespace runtime
