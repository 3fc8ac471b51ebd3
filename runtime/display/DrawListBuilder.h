#pragma once

#include "runtime/display/DisplayObject.h"
#include "runtime/display/FrameSources.h"
#include "runtime/graphics/DrawOp.h"
#include "runtime/graphics/Graphics.h"

namespace runtime {

/// Which bitmaps are smoothed when they are scaled.
enum class Smoothing { None, AsAsked, All };

/// Walks a display tree and lists the steps that paint it. Each object is handed a builder that
/// stands in the object's own coordinates.
class DrawListBuilder {
public:
    /// `toPixels` takes the coordinates in which the builder starts to the target's pixels, and
    /// `view` holds until an object brings a perspective of its own. What the steps are built
    /// from goes into `sources`, if given. Layers are painted with the help of `pictures`, if
    /// given.
    DrawListBuilder(DrawList& list, const Matrix& toPixels, const PixelRect& clip,
                    const Perspective& view, Smoothing smoothing, FrameSources* sources = nullptr,
                    ScaledPictures* pictures = nullptr);

    void addChild(const DisplayObject& child) const;
    /// The object as if it stood at the builder's origin, opaque and without filters.
    void addContent(const DisplayObject& object) const;

    void addRect(const Rect& rect, Color color) const;
    void addShape(const Shape& shape) const;
    void addBitmap(const BitmapPtr& bitmap, bool smooth) const;

    /// Something that `paint` draws from vectors inside `bounds`; see RasterCache.
    template <typename Paint>
    void addRaster(RasterCache& cache, const Rect& bounds, Paint paint) const {
        const PixelRect area = rasterArea(bounds);
        if (!area.empty())
            addPixels(cache.get(scale, area, paint), area);
    }

    /// A builder for what must stay inside a rectangle. It cuts only while the view is upright.
    DrawListBuilder clippedTo(const Rect& rect) const;

private:
    void enter(const DisplayObject& object);
    void lookThrough(const Perspective& view);
    void addLayer(const DisplayObject& object) const;
    void addPixels(const BitmapPtr& bitmap, const PixelRect& area) const;
    void addPart(const BitmapPtr& bitmap, const Rect& part, const Matrix& fromPixels,
                 bool smooth) const;
    void add(DrawOp op) const;
    PixelRect visibleArea() const;
    PixelRect rasterArea(const Rect& bounds) const;

    DrawList& list;
    Projection plane;
    Homogeneous depth; ///< Where one step away from the viewer leads.
    Point scale;       ///< The target's pixels to one unit, leaving rotation aside.
    double alpha = 1;
    PixelRect clip;
    Smoothing smoothing;
    FrameSources* sources;
    ScaledPictures* pictures;
};

} // namespace runtime
