#pragma once

#include "runtime/base/CHandle.h"
#include "runtime/display/Window.h"
#include "runtime/platform/sdl/Presenter.h"

#include <SDL.h>

#include <functional>

namespace runtime {

/// A desktop window.
class SdlWindow final : public Window {
public:
    /// Throws an Error if the window cannot be opened.
    SdlWindow(WindowSystem::Kind kind, const std::string& title, Size size);
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;
    ~SdlWindow() override { talk(); }

    Uint32 id() const { return SDL_GetWindowID(window.get()); }
    /// Null if no open window has that id.
    static SdlWindow* withId(Uint32 id);

    Size size() const override { return measuredSize; }
    Size pixelSize() const override { return measuredPixelSize; }
    void resize(Size size) override;
    bool isFullScreen() const override { return hasFlag(SDL_WINDOW_FULLSCREEN); }
    bool setFullScreen(bool on) override;
    bool isMinimised() const override { return hasFlag(SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN); }
    void raise() override;
    void hide() override;
    void setTitle(const std::string& title) override;
    void setIcon(const Bitmap& icon) override;
    void present(const Bitmap& frame, std::span<const PixelRect> changed) override;
    BitmapPtr canvas(Size pixelSize) override;
    void setCursor(Cursor cursor) override;
    void setTextInput(bool on) override;
    std::string clipboard() const override;
    void setClipboard(const std::string& text) override;
    void setKeepAwake(bool on) override;

    /// Asks the system for the sizes again, which can take a round trip to the display server.
    void measure();

    /// Called whenever the window talks to the display server. A reply that it awaits may bring
    /// events along, which then lie in the client library's queue, out of sight of a wait on the
    /// connection.
    std::function<void()> talked;

private:
    void talk() const {
        if (talked)
            talked();
    }
    bool hasFlag(Uint32 flags) const { return (SDL_GetWindowFlags(window.get()) & flags) != 0; }

    CHandle<SDL_Window, SDL_DestroyWindow> window;
    std::unique_ptr<Presenter> presenter;
    CHandle<SDL_Cursor, SDL_FreeCursor> cursorImage;
    Size measuredSize;
    Size measuredPixelSize;
    Cursor cursorShape = Cursor::Arrow;
};

} // namespace runtime
