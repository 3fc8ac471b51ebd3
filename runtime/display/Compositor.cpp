#include "runtime/display/Compositor.h"

#include <algorithm>
#include <utility>

namespace runtime {
namespace {

/// How far ahead in the old list a step is looked for. Missing it costs only a needless repaint.
constexpr std::ptrdiff_t LOOK_AHEAD = 32;
constexpr std::size_t MOST_RECTANGLES = 16;
/// Painting this many pixels for nothing is cheaper than another pass over the list.
constexpr long SLACK = 64L * 64;

/// A pointer to the object that holds no share of it.
template <typename Object>
std::shared_ptr<const Object> pointingAt(const std::shared_ptr<const Object>& held) {
    return {std::shared_ptr<const Object>(), held.get()};
}

} // namespace

Compositor::PaintedStep::PaintedStep(const DrawOp& step)
    : shape(step), bitmap(step.bitmap), source(step.source) {
    shape.bitmap = pointingAt(step.bitmap);
    shape.source = pointingAt(step.source);
}

// While the weak pointer lives, the memory of its object is not given to another, so a picture
// at the same address is the same picture; one that has gone is checked for all the same.
bool Compositor::PaintedStep::operator==(const DrawOp& step) const {
    return shape == step && (!shape.bitmap || !bitmap.expired()) &&
           (!shape.source || !source.expired());
}

Compositor::Compositor() : pixels(Bitmap::create({1, 1})) {}

DrawList& Compositor::begin() {
    current.clear();
    return current;
}

std::span<const PixelRect> Compositor::finish(Size frameSize, Color background, BitmapPtr canvas) {
    takeTarget(frameSize, std::move(canvas));
    damage.clear();
    if (stale || background != paintedBackground)
        damage.push_back(pixels->pixelRect());
    else
        findDamage();

    for (const PixelRect& rect : damage)
        paintList(current, *pixels, rect, background, {}, &pictures);
    pictures.endFrame();
    stale = false;
    paintedBackground = background;
    previous.clear();
    for (const DrawOp& step : current)
        previous.emplace_back(step);
    current.clear();
    return damage;
}

// Repainting only what changed needs the very pixels that were painted last time.
void Compositor::takeTarget(Size frameSize, BitmapPtr canvas) {
    if (canvas && canvas->size() != frameSize)
        canvas.reset();
    if (canvas ? canvas == pixels : !onCanvas && pixels->size() == frameSize)
        return;
    onCanvas = canvas != nullptr;
    // A frame of our own is painted whole before it is shown, background and all.
    pixels = onCanvas ? std::move(canvas) : Bitmap::createUncleared(frameSize, frameSize);
    stale = true;
}

// Pairs equal steps of the two lists, in order. Wherever only paired steps paint, the picture is
// the same as before.
void Compositor::findDamage() {
    const auto [oldTail, newTail] =
        std::mismatch(previous.rbegin(), previous.rend(), current.rbegin(), current.rend());
    auto old = previous.begin();
    const auto oldEnd = oldTail.base();
    for (const DrawOp& step : std::span(current.begin(), newTail.base())) {
        const auto horizon = old + std::min(LOOK_AHEAD, oldEnd - old);
        const auto twin = std::find(old, horizon, step);
        if (twin == horizon) {
            addDamage(step.bounds);
            continue;
        }
        for (; old != twin; ++old)
            addDamage(old->shape.bounds);
        ++old;
    }
    for (; old != oldEnd; ++old)
        addDamage(old->shape.bounds);
}

void Compositor::addDamage(PixelRect rect) {
    if (std::ranges::any_of(damage, [&](const PixelRect& known) { return known.contains(rect); }))
        return;
    const bool crowded = damage.size() >= MOST_RECTANGLES;
    const auto joins = [&](const PixelRect& other) {
        return crowded || rect.united(other).area() <= rect.area() + other.area() + SLACK;
    };
    for (auto other = std::ranges::find_if(damage, joins); other != damage.end();
         other = std::ranges::find_if(damage, joins)) {
        rect = rect.united(*other);
        damage.erase(other);
    }
    damage.push_back(rect);
}

} // namespace runtime
