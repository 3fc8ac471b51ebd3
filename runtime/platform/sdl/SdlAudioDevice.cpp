#include "runtime/platform/sdl/SdlAudioDevice.h"

#include <SDL.h>
#include <dlfcn.h>

namespace runtime {
namespace {

/// 23 ms: prompt enough for a tap's sound, and long enough to ride out a busy moment.
constexpr int FRAMES_PER_BUFFER = 1024;

void ignoreComplaint(const char*, int, const char*, int, const char*, ...) {}

/// On a machine without a sound card, ALSA fills standard error with what it could not find.
void hushAlsa() {
    using SetHandler = int (*)(decltype(&ignoreComplaint));
    if (void* setHandler = dlsym(RTLD_DEFAULT, "snd_lib_error_set_handler"))
        reinterpret_cast<SetHandler>(setHandler)(ignoreComplaint);
}

void fill(void* source, Uint8* bytes, int count) {
    (*static_cast<AudioSystem::Source*>(source))(
        {reinterpret_cast<float*>(bytes), count / sizeof(float)});
}

} // namespace

SdlAudioDevice::SdlAudioDevice(AudioSystem::Source samples) : source(std::move(samples)) {
    hushAlsa();
    initialised = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    if (!initialised)
        return;
    const SDL_AudioSpec wanted{.freq = SAMPLE_RATE,
                               .format = AUDIO_F32SYS,
                               .channels = 2,
                               .samples = FRAMES_PER_BUFFER,
                               .callback = fill,
                               .userdata = &source};
    id = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
    if (isOpen())
        SDL_PauseAudioDevice(id, 0);
}

SdlAudioDevice::~SdlAudioDevice() {
    if (isOpen())
        SDL_CloseAudioDevice(id);
    if (initialised)
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

} // namespace runtime
