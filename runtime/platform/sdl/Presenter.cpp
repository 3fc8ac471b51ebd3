#include "runtime/platform/sdl/Presenter.h"

#include "runtime/base/Error.h"
#include "runtime/display/Windows.h"

#include <cstddef>
#include <cstdint>

namespace runtime {
namespace {

int pitchOf(const Bitmap& bitmap) {
    return bitmap.pixelWidth() * static_cast<int>(sizeof(Pixel));
}

Size sizeOf(int width, int height) {
    return {static_cast<double>(width), static_cast<double>(height)};
}

SDL_Rect toSdl(const PixelRect& rect) {
    return {rect.x, rect.y, rect.width, rect.height};
}

/// Hands the display server the changed rectangles and nothing else. It needs no graphics driver,
/// whose loading would take longer than all the rest of the app's start.
class SurfacePresenter final : public Presenter {
public:
    explicit SurfacePresenter(SDL_Window& window) : window(window) {
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    }

    Size pixelSize() const override {
        int width = 0;
        int height = 0;
        SDL_GetWindowSize(&window, &width, &height);
        return sizeOf(width, height);
    }

    // SDL makes the window a new surface whenever its size may have changed, perhaps where the
    // old one was; only the surface that holds our mark is the one that was lent.
    BitmapPtr canvas(Size pixelSize) override {
        SDL_Surface* target = SDL_GetWindowSurface(&window);
        if (!target || !fits(*target, pixelSize)) {
            lent.reset();
            return nullptr;
        }
        if (!isLent(*target)) {
            const auto count = static_cast<std::size_t>(target->w) * target->h;
            lent = Bitmap::over({static_cast<Pixel*>(target->pixels), count}, target->w, target->h);
            target->userdata = this;
        }
        return lent;
    }

    void present(const Bitmap& frame, std::span<const PixelRect> changed) override {
        SDL_Surface* target = SDL_GetWindowSurface(&window);
        if (!target)
            failWithSdlError("Cannot show a frame");
        if (isLent(*target) && &frame == lent.get()) {
            showChanged(changed);
            return;
        }
        const SdlSurface source = viewOf(frame, SDL_PIXELFORMAT_RGB888);
        if (frame.size() != sizeOf(target->w, target->h)) {
            if (SDL_SoftStretchLinear(source.get(), nullptr, target, nullptr) != 0)
                SDL_BlitScaled(source.get(), nullptr, target, nullptr);
            SDL_UpdateWindowSurface(&window);
            return;
        }
        for (const PixelRect& rect : changed) {
            SDL_Rect area = toSdl(rect);
            SDL_LowerBlit(source.get(), &area, target, &area);
        }
        showChanged(changed);
    }

private:
    /// Whether a frame of that size can be painted in the surface as it is: the pixel layout is
    /// the one that `present` would copy into, and the rows have no gaps.
    static bool fits(const SDL_Surface& surface, Size pixelSize) {
        return sizeOf(surface.w, surface.h) == pixelSize &&
               surface.format->format == SDL_PIXELFORMAT_RGB888 &&
               surface.pitch == surface.w * static_cast<int>(sizeof(Pixel)) &&
               !SDL_MUSTLOCK(&surface) &&
               reinterpret_cast<std::uintptr_t>(surface.pixels) % alignof(std::max_align_t) == 0;
    }

    bool isLent(const SDL_Surface& surface) const { return lent && surface.userdata == this; }

    void showChanged(std::span<const PixelRect> changed) {
        areas.clear();
        for (const PixelRect& rect : changed)
            areas.push_back(toSdl(rect));
        SDL_UpdateWindowSurfaceRects(&window, areas.data(), static_cast<int>(areas.size()));
    }

    SDL_Window& window;
    /// The window's surface, while the compositor paints in it.
    BitmapPtr lent;
    std::vector<SDL_Rect> areas;
};

/// Keeps the frame in a texture, which the graphics card stretches over the window.
class TexturePresenter final : public Presenter {
public:
    explicit TexturePresenter(SDL_Window& window) : renderer(SDL_CreateRenderer(&window, -1, 0)) {
        if (!renderer)
            failWithSdlError("Cannot draw in the window");
    }

    Size pixelSize() const override {
        int width = 0;
        int height = 0;
        SDL_GetRendererOutputSize(renderer.get(), &width, &height);
        return sizeOf(width, height);
    }

    void present(const Bitmap& frame, std::span<const PixelRect> changed) override {
        const PixelRect whole = frame.pixelRect();
        if (!texture || textureSize != frame.size()) {
            texture.reset(SDL_CreateTexture(renderer.get(), SDL_PIXELFORMAT_RGB888,
                                            SDL_TEXTUREACCESS_STATIC, whole.width, whole.height));
            if (!texture)
                failWithSdlError("Cannot show a frame");
            SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
            textureSize = frame.size();
            changed = {&whole, 1};
        }
        for (const PixelRect& rect : changed) {
            const SDL_Rect area = toSdl(rect);
            SDL_UpdateTexture(texture.get(), &area, &frame.pixels()[rect.y * whole.width + rect.x],
                              pitchOf(frame));
        }
        SDL_RenderCopy(renderer.get(), texture.get(), nullptr, nullptr);
        SDL_RenderPresent(renderer.get());
    }

private:
    CHandle<SDL_Renderer, SDL_DestroyRenderer> renderer;
    CHandle<SDL_Texture, SDL_DestroyTexture> texture;
    Size textureSize;
};

/// Whether a window on some display can grow past the largest frame, which is then stretched.
bool hasLargeDisplay() {
    for (int display = 0; display < SDL_GetNumVideoDisplays(); ++display)
        if (SDL_Rect bounds{}; SDL_GetDisplayBounds(display, &bounds) == 0 &&
                               bounds.w > Windows::STAGE_SIZE.width * Stage::DENSEST_FRAME &&
                               bounds.h > Windows::STAGE_SIZE.height * Stage::DENSEST_FRAME)
            return true;
    return false;
}

} // namespace

std::unique_ptr<Presenter> Presenter::create(SDL_Window& window) {
    // Only X11 takes pixels from SDL without a graphics driver.
    if (SDL_GetCurrentVideoDriver() == std::string_view("x11") && !hasLargeDisplay())
        return std::make_unique<SurfacePresenter>(window);
    return std::make_unique<TexturePresenter>(window);
}

SdlSurface viewOf(const Bitmap& bitmap, SDL_PixelFormatEnum format) {
    return SdlSurface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Pixel*>(bitmap.pixels().data()),
                                                         bitmap.pixelWidth(), bitmap.pixelHeight(),
                                                         32, pitchOf(bitmap), format));
}

void failWithSdlError(const std::string& what) {
    throw Error(what + ": " + SDL_GetError());
}

} // namespace runtime
