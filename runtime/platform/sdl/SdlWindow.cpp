#include "runtime/platform/sdl/SdlWindow.h"

#include "runtime/base/Conversions.h"
#include "runtime/base/Error.h"

#include <algorithm>
#include <utility>

namespace runtime {
namespace {

constexpr const char* OWNER = "owner";
constexpr int BYTES_PER_PIXEL = sizeof(Pixel);

[[noreturn]] void fail(const std::string& what) {
    throw Error(what + ": " + SDL_GetError());
}

} // namespace

SdlWindow::SdlWindow(WindowSystem::Kind kind, const std::string& title, Size size) {
    const bool main = kind == WindowSystem::Kind::Main;
    const int place = main ? SDL_WINDOWPOS_CENTERED : SDL_WINDOWPOS_UNDEFINED;
    // Hidden until it has a renderer, for which SDL may have to make the window anew.
    window.reset(SDL_CreateWindow(title.c_str(), place, place, toInt(size.width),
                                  toInt(size.height),
                                  SDL_WINDOW_HIDDEN | SDL_WINDOW_ALLOW_HIGHDPI |
                                      (main ? SDL_WINDOW_RESIZABLE : SDL_WINDOW_UTILITY)));
    if (!window)
        fail("Cannot open a window");
    renderer.reset(SDL_CreateRenderer(window.get(), -1, 0));
    if (!renderer)
        fail("Cannot draw in the window");
    SDL_SetWindowData(window.get(), OWNER, this);
    if (main)
        SDL_SetWindowMinimumSize(window.get(), toInt(size.width / 4), toInt(size.height / 4));
    SDL_ShowWindow(window.get());
    measure();
}

SdlWindow* SdlWindow::withId(Uint32 id) {
    SDL_Window* found = SDL_GetWindowFromID(id);
    return found ? static_cast<SdlWindow*>(SDL_GetWindowData(found, OWNER)) : nullptr;
}

void SdlWindow::measure() {
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(window.get(), &width, &height);
    measuredSize = PixelRect{0, 0, width, height}.toRect().size();
    SDL_GetRendererOutputSize(renderer.get(), &width, &height);
    measuredPixelSize = PixelRect{0, 0, width, height}.toRect().size();
}

Size SdlWindow::size() const {
    return measuredSize;
}

Size SdlWindow::pixelSize() const {
    return measuredPixelSize;
}

void SdlWindow::resize(Size size) {
    if (Rect::of(size).empty())
        return;
    SDL_SetWindowSize(window.get(), toInt(std::min(size.width, LONGEST_SIDE)),
                      toInt(std::min(size.height, LONGEST_SIDE)));
    measure();
}

bool SdlWindow::setFullScreen(bool on) {
    const int result =
        SDL_SetWindowFullscreen(window.get(), on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    measure();
    return result == 0;
}

void SdlWindow::raise() {
    SDL_RaiseWindow(window.get());
}

void SdlWindow::hide() {
    SDL_HideWindow(window.get());
}

void SdlWindow::setTitle(const std::string& title) {
    SDL_SetWindowTitle(window.get(), title.c_str());
}

void SdlWindow::setIcon(const Bitmap& icon) {
    const CHandle<SDL_Surface, SDL_FreeSurface> surface(SDL_CreateRGBSurfaceWithFormatFrom(
        const_cast<Pixel*>(icon.pixels().data()), icon.pixelWidth(), icon.pixelHeight(), 32,
        icon.pixelWidth() * BYTES_PER_PIXEL, SDL_PIXELFORMAT_ARGB8888));
    SDL_SetWindowIcon(window.get(), surface.get());
}

void SdlWindow::present(const Bitmap& frame, std::span<const PixelRect> changed) {
    const PixelRect whole = frame.pixelRect();
    if (!texture || textureSize != frame.size()) {
        texture.reset(SDL_CreateTexture(renderer.get(), SDL_PIXELFORMAT_RGB888,
                                        SDL_TEXTUREACCESS_STATIC, whole.width, whole.height));
        if (!texture)
            fail("Cannot show a frame");
        SDL_SetTextureScaleMode(texture.get(), frame.size() == pixelSize() ? SDL_ScaleModeNearest
                                                                           : SDL_ScaleModeLinear);
        textureSize = frame.size();
        changed = {&whole, 1};
    }
    for (const PixelRect& rect : changed) {
        const SDL_Rect area{rect.x, rect.y, rect.width, rect.height};
        SDL_UpdateTexture(texture.get(), &area, &frame.pixels()[rect.y * whole.width + rect.x],
                          whole.width * BYTES_PER_PIXEL);
    }
    SDL_RenderCopy(renderer.get(), texture.get(), nullptr, nullptr);
    SDL_RenderPresent(renderer.get());
}

void SdlWindow::setCursor(Cursor cursor) {
    constexpr SDL_SystemCursor IMAGES[] = {SDL_SYSTEM_CURSOR_ARROW, SDL_SYSTEM_CURSOR_HAND,
                                           SDL_SYSTEM_CURSOR_IBEAM};
    if (std::exchange(cursorShape, cursor) == cursor)
        return;
    cursorImage.reset(SDL_CreateSystemCursor(IMAGES[static_cast<int>(cursor)]));
    SDL_SetCursor(cursorImage.get());
}

void SdlWindow::setTextInput(bool on) {
    on ? SDL_StartTextInput() : SDL_StopTextInput();
}

std::string SdlWindow::clipboard() const {
    const CHandle<char, SDL_free> text(SDL_GetClipboardText());
    return text ? text.get() : "";
}

void SdlWindow::setClipboard(const std::string& text) {
    SDL_SetClipboardText(text.c_str());
}

void SdlWindow::setKeepAwake(bool on) {
    on ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver();
}

} // namespace runtime
