/*
 * Wraps an SDL window, its presenter and its cursor. Methods that may reach the display call
 * `talk` first, so that the platform looks for events that a reply brought along. Sizes are kept
 * from the last `measure`, which the constructor, `resize`, `setFullScreen` and `translate` call,
 * so reading them costs no round trip.
 */
#include "runtime/platform/sdl/SdlWindow.h"

#include "runtime/base/Conversions.h"

#include <algorithm>
#include <utility>

namespace runtime {
namespace {

// The name under which an SDL window keeps the pointer to its SdlWindow; the constructor stores it
// and `withId` reads it.
constexpr const char* OWNER = "owner";

} // namespace

SdlWindow::SdlWindow(WindowSystem::Kind kind, const std::string& title, Size size) {
    const bool main = kind == WindowSystem::Kind::Main;
    const int place = main ? SDL_WINDOWPOS_CENTERED : SDL_WINDOWPOS_UNDEFINED;
    // Hidden until it has a presenter, for which SDL may have to make the window anew.
    window.reset(SDL_CreateWindow(title.c_str(), place, place, toInt(size.width),
                                  toInt(size.height),
                                  SDL_WINDOW_HIDDEN | SDL_WINDOW_ALLOW_HIGHDPI |
                                      (main ? SDL_WINDOW_RESIZABLE : SDL_WINDOW_UTILITY)));
    if (!window)
        failWithSdlError("Cannot open a window");
    presenter = Presenter::create(*window);
    SDL_SetWindowData(window.get(), OWNER, this);
    // A quarter of the opening size each way: 800 by 600 can shrink to 200 by 150.
    if (main)
        SDL_SetWindowMinimumSize(window.get(), toInt(size.width / 4), toInt(size.height / 4));
    SDL_ShowWindow(window.get());
    // `talked` is not yet set here, so this talk goes unheard; `SdlPlatform::openWindow` clears
    // `displayQuiet` itself.
    measure();
}

SdlWindow* SdlWindow::withId(Uint32 id) {
    SDL_Window* found = SDL_GetWindowFromID(id);
    return found ? static_cast<SdlWindow*>(SDL_GetWindowData(found, OWNER)) : nullptr;
}

void SdlWindow::measure() {
    talk();
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(window.get(), &width, &height);
    measuredSize = PixelRect{0, 0, width, height}.toRect().size();
    measuredPixelSize = presenter->pixelSize();
}

void SdlWindow::resize(Size size) {
    talk();
    // An empty size is ignored, and a side that is too long is cut to LONGEST_SIDE, each side by
    // itself, so the proportions may change.
    if (Rect::of(size).empty())
        return;
    SDL_SetWindowSize(window.get(), toInt(std::min(size.width, LONGEST_SIDE)),
                      toInt(std::min(size.height, LONGEST_SIDE)));
    measure();
}

bool SdlWindow::setFullScreen(bool on) {
    talk();
    const int result =
        SDL_SetWindowFullscreen(window.get(), on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    // Measured even if the switch failed, so the sizes match what the window really has.
    measure();
    return result == 0;
}

void SdlWindow::raise() {
    talk();
    SDL_RaiseWindow(window.get());
}

void SdlWindow::hide() {
    talk();
    SDL_HideWindow(window.get());
}

void SdlWindow::setTitle(const std::string& title) {
    talk();
    SDL_SetWindowTitle(window.get(), title.c_str());
}

void SdlWindow::setIcon(const Bitmap& icon) {
    talk();
    SDL_SetWindowIcon(window.get(), viewOf(icon, SDL_PIXELFORMAT_ARGB8888).get());
}

void SdlWindow::present(const Bitmap& frame, std::span<const PixelRect> changed) {
    talk();
    presenter->present(frame, changed);
}

BitmapPtr SdlWindow::canvas(Size pixelSize) {
    talk();
    return presenter->canvas(pixelSize);
}

void SdlWindow::setCursor(Cursor cursor) {
    // Indexed by the Cursor's value, so the order must follow that enum.
    constexpr SDL_SystemCursor IMAGES[] = {SDL_SYSTEM_CURSOR_ARROW, SDL_SYSTEM_CURSOR_HAND,
                                           SDL_SYSTEM_CURSOR_IBEAM};
    // Asking for the present shape again costs nothing, not even a pump. That includes a first
    // request for the arrow, the starting shape.
    if (std::exchange(cursorShape, cursor) == cursor)
        return;
    talk();
    cursorImage.reset(SDL_CreateSystemCursor(IMAGES[static_cast<int>(cursor)]));
    SDL_SetCursor(cursorImage.get());
}

void SdlWindow::setTextInput(bool on) {
    talk();
    // `nextEvent` reads this state from SDL, so turning it on also shortens the platform's sleeps
    // to 16 ms.
    on ? SDL_StartTextInput() : SDL_StopTextInput();
}

std::string SdlWindow::clipboard() const {
    talk();
    // SDL hands over the string to be freed with SDL_free; the result is a copy made before that.
    const CHandle<char, SDL_free> text(SDL_GetClipboardText());
    return text ? text.get() : "";
}

void SdlWindow::setClipboard(const std::string& text) {
    talk();
    SDL_SetClipboardText(text.c_str());
}

void SdlWindow::setKeepAwake(bool on) {
    talk();
    on ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver();
}

} // namespace runtime
