#pragma once

#include "runtime/graphics/Bitmap.h"

#include <SDL.h>

#include <string>

namespace runtime {

/// Brings finished frames into a window.
class Presenter {
public:
    /// The cheapest way that serves every size which the window can take on this desktop.
    /// Throws an Error if there is none.
    static std::unique_ptr<Presenter> create(SDL_Window& window);

    virtual ~Presenter() = default;

    virtual Size pixelSize() const = 0;
    /// See `Window::present`.
    virtual void present(const Bitmap& frame, std::span<const PixelRect> changed) = 0;
    /// See `Window::canvas`.
    virtual BitmapPtr canvas(Size /*pixelSize*/) { return nullptr; }
};

using SdlSurface = CHandle<SDL_Surface, SDL_FreeSurface>;

/// A view of the bitmap's pixels, for reading. It must not outlive the bitmap.
SdlSurface viewOf(const Bitmap& bitmap, SDL_PixelFormatEnum format);

/// Throws an Error with SDL's account of its last failure.
[[noreturn]] void failWithSdlError(const std::string& what);

} // namespace runtime
