/*
 * Flattens a display tree into a list of DrawOps in painting order. For each child, addChild
 * copies the builder, moves the copy's plane, depth, scale and alpha into the child's coordinates
 * and lets the child draw through it, so nothing has to be undone afterwards. Objects that are
 * flattened, filtered or masked while turned are first painted into a Layer, which comes back as
 * one step. The copies write to the same list, and each step is cut to the clip in add.
 */
#include "runtime/display/DrawListBuilder.h"

#include "runtime/display/Layer.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace runtime {
namespace {

/// How much of a turned object is rasterised, and how far filters may reach, in pixels.
constexpr PixelRect TURNED_AREA{-2048, -2048, 4096, 4096};
constexpr int FARTHEST_REACH = 400;

/// Turns two axes in their common plane, the first towards the second.
void turn(Homogeneous& first, Homogeneous& second, double degrees) {
    if (degrees == 0)
        return;
    const double sine = std::sin(toRadians(degrees));
    const double cosine = std::cos(toRadians(degrees));
    const Homogeneous turned = first * cosine + second * sine;
    // Still needs the old first, hence the temporary: at 90 degrees first becomes the old second,
    // and second the old first negated.
    second = second * cosine + first * -sine;
    first = turned;
}

} // namespace

DrawListBuilder::DrawListBuilder(DrawList& list, const Matrix& toPixels, const PixelRect& clip,
                                 const Perspective& view, Smoothing smoothing,
                                 FrameSources* sources, ScaledPictures* pictures)
    : list(list), plane(Projection::of(toPixels)), scale{std::hypot(toPixels.a, toPixels.b),
                                                         std::hypot(toPixels.c, toPixels.d)},
      clip(clip), smoothing(smoothing), sources(sources), pictures(pictures) {
    lookThrough(view);
}

void DrawListBuilder::addChild(const DisplayObject& child) const {
    // The alpha test is a negation so that NaN is skipped along with zero and below.
    if (!child.visible || !(child.alpha > 0))
        return;
    DrawListBuilder inner = *this;
    inner.enter(child);
    // A mask is cut through the clip, an upright rectangle of pixels, so a mask on a turned object
    // needs a layer, whose builder starts upright.
    if (child.flattened || !child.filters.empty() || (child.mask && !inner.plane.axisAligned())) {
        inner.addLayer(child);
    } else {
        child.layer.reset();
        inner.addContent(child);
    }
}

void DrawListBuilder::addContent(const DisplayObject& object) const {
    if (sources && !object.tellsItsChanges())
        sources->addUnsteady();
    if (!object.mask && !object.perspective) {
        object.draw(*this);
        return;
    }
    DrawListBuilder inner = object.mask ? clippedTo(*object.mask) : *this;
    if (object.perspective)
        inner.lookThrough(*object.perspective);
    object.draw(inner);
}

void DrawListBuilder::enter(const DisplayObject& object) {
    // The position is in the parent's units, so it is applied while the axes are still the
    // parent's, neither turned nor scaled.
    plane.origin = plane.apply(object.position());
    turn(plane.across, plane.down, object.rotation);
    turn(depth, plane.across, object.rotationY);
    turn(plane.down, depth, object.rotationX);
    // Scaling follows the turns, since turn mixes two axes and would carry the factor of one into
    // the other.
    plane.across = plane.across * object.scaleX;
    plane.down = plane.down * object.scaleY;
    scale = {scale.x * std::abs(object.scaleX), scale.y * std::abs(object.scaleY)};
    alpha *= clampAlpha(object.alpha);
}

void DrawListBuilder::lookThrough(const Perspective& view) {
    const double halfWidth = std::max(std::abs(view.vanishingPoint.x), 1.0);
    const double halfAngle = toRadians(std::clamp(view.fieldOfView, 1.0, 179.0)) / 2;
    // On a flat plane, a vanishing point at x = 200 and a field of 90 degrees give a factor of
    // 1/200, so 200 units further away the weight is 2 and things appear at half size.
    depth = plane.apply(view.vanishingPoint) * (std::tan(halfAngle) / halfWidth);
}

DrawListBuilder DrawListBuilder::clippedTo(const Rect& rect) const {
    DrawListBuilder inner = *this;
    if (const auto matrix = plane.axisAligned())
        inner.clip = clip.intersected(PixelRect::nearest(matrix->apply(rect)));
    return inner;
}

void DrawListBuilder::addLayer(const DisplayObject& object) const {
    Point reach;
    for (const Filter& filter : object.filters)
        reach = reach + reachOf(filter);
    const auto inPixels = [](double length) {
        // The limit is applied before the cast, because converting a double too large for an int
        // is undefined.
        return static_cast<int>(std::ceil(std::min<double>(length, FARTHEST_REACH)));
    };
    const PixelRect visible = visibleArea();
    if (visible.empty())
        return;
    const Layer::Margin margin{inPixels(reach.x * scale.x), inPixels(reach.y * scale.y)};
    // Wider than what is seen, since content just outside the view can reach into it through a
    // filter.
    const PixelRect limit = visible.grown(margin.across, margin.down);

    if (!object.layer)
        object.layer = std::make_unique<Layer>();
    Layer& layer = *object.layer;
    // The layer is painted upright, opaque and at the object's scale; rotation, depth and alpha
    // come in when its result is placed through plane.
    DrawListBuilder inner(layer.begin(), Matrix::scaling(scale.x, scale.y), limit, {}, smoothing,
                          sources, pictures);
    inner.depth = {}; // A layer is one flat picture.
    inner.addContent(object);
    layer.finish(object.filters, scale, margin, limit, pictures);
    if (const auto& source = layer.source()) {
        // Made straight into whatever the list is painted on, rather than into a bitmap of its own
        // and then copied.
        const Matrix fromPixels = RasterCache::toPixels(scale, layer.area()).inverted();
        if (auto step = DrawOp::forSource(source, layer.area().toRect().size(),
                                          plane.after(fromPixels), alpha)) {
            add(std::move(*step));
            return;
        }
    }
    addPixels(layer.bitmap(), layer.area());
}

void DrawListBuilder::addRect(const Rect& rect, Color color) const {
    const double opacity = clampAlpha(color.alpha) * alpha;
    if (const auto matrix = plane.axisAligned()) {
        add(DrawOp::forColor(PixelRect::nearest(matrix->apply(rect)), {color.rgb, opacity}));
    } else if (!rect.empty() && opacity > 0) {
        // One pixel of the colour is stretched over the turned rectangle, its corner (1, 1)
        // landing on the far corner. addPart applies the builder's alpha.
        addPart(Bitmap::create({1, 1}, 1, color), {0, 0, 1, 1},
                {rect.width, 0, 0, rect.height, rect.x, rect.y}, false);
    }
}

void DrawListBuilder::addShape(const Shape& shape) const {
    const bool plainRect = shape.cornerRadius == 0 && shape.stroke.width == 0;
    if (const auto* color = std::get_if<Color>(&shape.fill); color && plainRect) {
        addRect(shape.rect, *color);
        return;
    }
    if (const auto* fill = std::get_if<BitmapFill>(&shape.fill)) {
        if (sources)
            sources->addBitmap(fill->bitmap);
        // A rectangle that shows a part of a bitmap needs no pixels of its own.
        const Matrix fromPixels = fill->pixelPlacement();
        const Rect part = fromPixels.inverted().apply(shape.rect);
        if (plainRect && fromPixels.isAxisAligned() &&
            fill->bitmap->pixelRect().contains(PixelRect::nearest(part))) {
            addPart(fill->bitmap, part, fromPixels, fill->smooth);
            return;
        }
        // Stores the bitmap's present version and compares the one stored before, so the raster is
        // dropped when the bitmap has changed since.
        if (std::exchange(shape.rasterisedVersion, fill->bitmap->version()) !=
            fill->bitmap->version())
            shape.raster.invalidate();
    }
    addRaster(shape.raster, shape.bounds(),
              [&shape](Bitmap& target, const Matrix& toPixels) { shape.paint(target, toPixels); });
}

void DrawListBuilder::addBitmap(const BitmapPtr& bitmap, bool smooth) const {
    const Point density = bitmap->density();
    addPart(bitmap, bitmap->pixelRect().toRect(), Matrix::scaling(1 / density.x, 1 / density.y),
            smooth);
}

void DrawListBuilder::addPixels(const BitmapPtr& bitmap, const PixelRect& area) const {
    if (!bitmap)
        return;
    // The pixels are already at scale, so the inverse takes it out before plane applies it again.
    const Matrix fromPixels = RasterCache::toPixels(scale, area).inverted();
    add(DrawOp::forBitmap(bitmap, bitmap->pixelRect().toRect(), plane.after(fromPixels), alpha,
                          true));
}

void DrawListBuilder::addPart(const BitmapPtr& bitmap, const Rect& part, const Matrix& fromPixels,
                              bool smooth) const {
    if (sources)
        sources->addBitmap(bitmap);
    smooth = smoothing == Smoothing::AsAsked ? smooth : smoothing == Smoothing::All;
    add(DrawOp::forBitmap(bitmap, part, plane.after(fromPixels), alpha, smooth));
}

void DrawListBuilder::add(DrawOp op) const {
    op.bounds = op.bounds.intersected(clip);
    if (!op.bounds.empty())
        list.push_back(std::move(op));
}

PixelRect DrawListBuilder::visibleArea() const {
    // std::isnormal turns away a scale that is zero, subnormal, infinite or NaN before areas are
    // computed from it.
    if (clip.empty() || !plane.isInvertible() || !std::isnormal(scale.x * scale.y))
        return {};
    const auto matrix = plane.axisAligned();
    if (!matrix)
        return TURNED_AREA;
    // From the target's pixels back to the object's units, then to raster pixels: with a scale of
    // 2 and the origin at 100, target pixels 100 to 300 become 0 to 200.
    const Matrix back = matrix->inverted().then(Matrix::scaling(scale.x, scale.y));
    return PixelRect::covering(back.apply(clip.toRect())).grown(1, 1);
}

PixelRect DrawListBuilder::rasterArea(const Rect& bounds) const {
    // With a clear rim, so that a turned raster has smooth edges.
    const PixelRect whole = PixelRect::covering(Matrix::scaling(scale.x, scale.y).apply(bounds));
    // Cut to the visible area, so that a shape far larger than the clip is not rasterised whole.
    return whole.empty() ? whole : whole.grown(1, 1).intersected(visibleArea());
}

} // namespace runtime
