/*
 * Runs SDL for the desktop: starts and stops it, opens windows and audio, and waits for events.
 * `nextEvent` empties the queue through `takeEvent` before it sleeps, on the X connection if there
 * is one and otherwise in SDL. `displayQuiet` links the two: a window's talk or news from the
 * display clears it, and a pump that finds nothing sets it.
 */
#include "runtime/platform/sdl/SdlPlatform.h"

#include "runtime/base/Error.h"
#include "runtime/platform/sdl/DisplayWait.h"
#include "runtime/platform/sdl/NetworkInterfaces.h"
#include "runtime/platform/sdl/Pumping.h"
#include "runtime/platform/sdl/SdlAudioDevice.h"
#include "runtime/platform/sdl/SdlEvents.h"
#include "runtime/platform/sdl/SdlWindow.h"
#include "runtime/platform/sdl/XErrors.h"

#include <algorithm>
#include <utility>

namespace runtime {

SdlPlatform::SdlPlatform() {
    // Left to itself, SDL falls back on drivers that show nothing, and the app would run unseen.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, SDL_getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    SDL_SetHint(SDL_HINT_VIDEO_MINIMIZE_ON_FOCUS_LOSS, "0");
    surviveXErrors();
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        // Copied before SDL_Quit, which may overwrite or clear SDL's message.
        const std::string reason = SDL_GetError();
        SDL_Quit();
        throw Error("There is no display to open a window on (" + reason + ").");
    }
    // SDL can start with text input on, which would count as typing and make every frame pump.
    SDL_StopTextInput();
}

SdlPlatform::~SdlPlatform() {
    SDL_Quit();
}

std::optional<Platform::Event> SdlPlatform::nextEvent(Milliseconds deadline) {
    for (;;) {
        const bool typing = SDL_IsTextInputActive() == SDL_TRUE;
        SDL_Event event;
        if (takeEvent(event, typing)) {
            if (auto translated = translate(event, mainWindowId))
                return translated;
            continue;
        }
        // Never negative, and short while the player types: with 40 ms left it sleeps 16, then
        // looks again. Once the deadline is past it is 0, but waiting events have still been taken
        // first.
        const Milliseconds wait =
            std::clamp<Milliseconds>(deadline - now(), 0, Pumping::longestWait(typing));
        if (wait == 0)
            return std::nullopt;
        if (display) {
            const bool spoke = display->wait(wait, std::exchange(unflushed, false));
            // A wait can only end the quiet, not bring it about. A signal counts as news too, so
            // the next round pumps.
            displayQuiet = displayQuiet && !spoke;
            // Nothing came while the time ran out, so there is nothing to look for.
            if (!spoke && now() >= deadline)
                return std::nullopt;
        } else if (SDL_WaitEventTimeout(&event, static_cast<int>(wait)) != 0) {
            if (auto translated = translate(event, mainWindowId))
                return translated;
        }
    }
}

bool SdlPlatform::takeEvent(SDL_Event& event, bool typing) {
    const Milliseconds time = now();
    if (display && !Pumping::isDue(time - lastPumped, displayQuiet, typing))
        return SDL_PeepEvents(&event, 1, SDL_GETEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) > 0;
    lastPumped = time;
    unflushed = true;
    if (SDL_PollEvent(&event) != 0)
        return true;
    // Only an empty poll proves the quiet. After one that gave an event, the flag stays as it was,
    // so more events that came with it are still looked for.
    displayQuiet = true;
    return false;
}

std::unique_ptr<Window> SdlPlatform::openWindow(Kind kind, const std::string& title, Size size) {
    auto window = std::make_unique<SdlWindow>(kind, title, size);
    // The callback holds `this`, and the window calls it even from its destructor, so the window
    // must be gone before the platform is.
    window->talked = [this] {
        displayQuiet = false;
        unflushed = true;
    };
    displayQuiet = false;
    if (kind == Kind::Main) {
        mainWindowId = window->id();
        display = DisplayWait::of(*SDL_GetWindowFromID(mainWindowId));
    }
    return window;
}

std::unique_ptr<AudioDevice> SdlPlatform::openAudio(Source source) {
    auto device = std::make_unique<SdlAudioDevice>(std::move(source));
    return device->isOpen() ? std::move(device) : nullptr;
}

std::vector<NetworkInterface> SdlPlatform::networkInterfaces() const {
    return listNetworkInterfaces();
}

bool SdlPlatform::launch(const std::string& link) {
    return SDL_OpenURL(link.c_str()) == 0;
}

Milliseconds SdlPlatform::now() const {
    const auto elapsed = std::chrono::steady_clock::now() - start;
    return std::chrono::duration_cast<std::chrono::milliseconds>(elapsed).count();
}

} // namespace runtime
