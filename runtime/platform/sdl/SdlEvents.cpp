/*
 * Turns SDL's events into the runtime's own, each paired with the window it is meant for. An event
 * first gets a window id and a meaning; only if it has a meaning is the id looked up among the
 * open windows. An event without a meaning or a window is dropped, and the caller goes on to the
 * next.
 */
#include "runtime/platform/sdl/SdlEvents.h"

#include "runtime/platform/sdl/SdlWindow.h"

namespace runtime {
namespace {

using windowEvent::Pointer;

// Two pairs share a code: both Enter keys, and Escape with the back key. The KeyEvent's last field
// still tells Escape apart.
constexpr std::pair<SDL_Keycode, int> NAMED_KEYS[] = {
    {SDLK_BACKSPACE, key::BACKSPACE}, {SDLK_TAB, key::TAB},       {SDLK_RETURN, key::ENTER},
    {SDLK_KP_ENTER, key::ENTER},      {SDLK_ESCAPE, key::BACK},   {SDLK_AC_BACK, key::BACK},
    {SDLK_SPACE, key::SPACE},         {SDLK_END, key::END},       {SDLK_HOME, key::HOME},
    {SDLK_LEFT, key::LEFT},           {SDLK_UP, key::UP},         {SDLK_RIGHT, key::RIGHT},
    {SDLK_DOWN, key::DOWN},           {SDLK_DELETE, key::DELETE},
};

/// 0 for a key that has no code.
int codeOf(SDL_Keycode symbol) {
    // SDL names letters by their lower case, while the codes are upper case: for C, 99 - 97 + 65 =
    // 67. Shift travels separately, so it does not alter the code.
    if (symbol >= SDLK_a && symbol <= SDLK_z)
        return symbol - SDLK_a + 'A';
    if (symbol >= SDLK_0 && symbol <= SDLK_9)
        return symbol;
    for (const auto& [known, code] : NAMED_KEYS)
        if (known == symbol)
            return code;
    return 0;
}

std::optional<WindowEvent> meaningOf(const SDL_KeyboardEvent& event) {
    const int code = codeOf(event.keysym.sym);
    // Holding the back key down must not walk back through every screen.
    if (code == 0 || (code == key::BACK && event.repeat))
        return std::nullopt;
    return KeyEvent{code, (event.keysym.mod & KMOD_SHIFT) != 0, (event.keysym.mod & KMOD_CTRL) != 0,
                    event.keysym.sym == SDLK_ESCAPE};
}

std::optional<WindowEvent> meaningOf(const SDL_WindowEvent& event) {
    switch (event.event) {
    case SDL_WINDOWEVENT_EXPOSED:
    case SDL_WINDOWEVENT_SIZE_CHANGED:
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_DISPLAY_CHANGED:
        // All of these may mean new sizes or a lost picture, so they share one answer, for which
        // `translate` also measures the window.
        return windowEvent::Reshape{};
    case SDL_WINDOWEVENT_FOCUS_GAINED:
    case SDL_WINDOWEVENT_FOCUS_LOST:
        return windowEvent::Focus{event.event == SDL_WINDOWEVENT_FOCUS_GAINED};
    case SDL_WINDOWEVENT_LEAVE:
        return Pointer{Pointer::Action::Leave};
    case SDL_WINDOWEVENT_CLOSE:
        return windowEvent::Close{};
    default:
        return std::nullopt;
    }
}

// Serves motion and button events alike, as both have x, y and `which`. The half moves the point
// from the pixel's corner to its centre: 10, 20 becomes 10.5, 20.5.
template <typename MouseEvent>
Pointer pointerOf(Pointer::Action action, const MouseEvent& event) {
    // SDL reports the first finger as a mouse too.
    return {action, {event.x + 0.5, event.y + 0.5}, event.which == SDL_TOUCH_MOUSEID};
}

std::pair<Uint32, std::optional<WindowEvent>> addressed(const SDL_Event& event, Uint32 main) {
    switch (event.type) {
    case SDL_QUIT:
        // A request to quit names no window, so the main one's id is put in.
        return {main, windowEvent::Close{}};
    case SDL_WINDOWEVENT:
        return {event.window.windowID, meaningOf(event.window)};
    case SDL_KEYDOWN:
        return {event.key.windowID, meaningOf(event.key)};
    case SDL_TEXTINPUT:
        return {event.text.windowID, windowEvent::Text{event.text.text}};
    case SDL_MOUSEMOTION:
        return {event.motion.windowID, pointerOf(Pointer::Action::Move, event.motion)};
    case SDL_MOUSEWHEEL:
        return {event.wheel.windowID, windowEvent::Wheel{event.wheel.preciseY}};
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        if (event.button.button != SDL_BUTTON_LEFT)
            return {};
        return {event.button.windowID,
                pointerOf(event.button.state == SDL_PRESSED ? Pointer::Action::Press
                                                            : Pointer::Action::Release,
                          event.button)};
    default:
        return {};
    }
}

} // namespace

std::optional<Platform::Event> translate(const SDL_Event& event, Uint32 mainWindowId) {
    auto [id, meaning] = addressed(event, mainWindowId);
    SdlWindow* window = meaning ? SdlWindow::withId(id) : nullptr;
    if (!window)
        return std::nullopt;
    // Measured before the event is handed on, so that whoever handles it reads the new sizes;
    // `size` and `pixelSize` only return what was last measured.
    if (std::holds_alternative<windowEvent::Reshape>(*meaning))
        window->measure();
    return Platform::Event{window, std::move(*meaning)};
}

} // namespace runtime
