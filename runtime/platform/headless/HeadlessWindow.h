/*
 * Keeps what the runtime asks of a window in public fields, which the getters read straight back.
 * A test sets a field to play the user's or the desktop's part, and reads one to see what was
 * asked. Raising the window or giving it an icon leaves no trace.
 */
#pragma once

#include "runtime/display/Window.h"

#include <functional>

namespace runtime {

/// A window that exists only in memory. Its state is open, for a test to set and to read.
class HeadlessWindow final : public Window {
public:
    using CloseHandler = std::function<void(HeadlessWindow*)>;

    HeadlessWindow(std::string title, Size size, CloseHandler onClose);
    ~HeadlessWindow() override;

    std::string title;
    Size extent;
    double density = 1;
    bool fullScreen = false;
    bool refusesFullScreen = false;
    bool minimised = false;
    bool turnable = false;
    Orientation turned = Orientation::Default;
    Cursor cursor = Cursor::Arrow;
    bool textInput = false;
    bool keepAwake = false;
    std::string copied;
    int presentations = 0;
    long presentedPixels = 0;

    Size size() const override { return extent; }
    // Worked out at each call, so a new extent or density shows at once: 100 by 50 at density 2
    // gives 200 by 100.
    Size pixelSize() const override { return {extent.width * density, extent.height * density}; }
    void resize(Size size) override;
    bool isFullScreen() const override { return fullScreen; }
    bool setFullScreen(bool on) override;
    bool isMinimised() const override { return minimised; }
    void raise() override {}
    // Hidden and minimised are one state here, as in SdlWindow::isMinimised. Raising does not
    // clear it, so a test that wants the window back resets the field.
    void hide() override { minimised = true; }
    void setTitle(const std::string& text) override { title = text; }
    void setIcon(const Bitmap&) override {}
    void present(const Bitmap& frame, std::span<const PixelRect> changed) override;
    void setCursor(Cursor shape) override { cursor = shape; }
    void setTextInput(bool on) override { textInput = on; }
    std::string clipboard() const override { return copied; }
    void setClipboard(const std::string& text) override { copied = text; }
    void setKeepAwake(bool on) override { keepAwake = on; }
    bool supportsOrientationChange() const override { return turnable; }
    Orientation orientation() const override { return turned; }
    void setOrientation(Orientation orientation) override { turned = orientation; }

private:
    CloseHandler onClose;
};

} // namespace runtime
