#include "runtime/effects/ParticleView.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace runtime {
namespace {

constexpr double LONGEST_STEP = 1.0 / 30;
/// After a longer stall the particles go on from where they were.
constexpr Milliseconds LONGEST_FRAME = 100;
constexpr double LEAST_DENSITY = 0.25;
/// A canvas at the density at which it is shown is laid on the screen as it is, far more cheaply
/// than one that must be scaled; a little sharper than asked for is worth that.
constexpr double SHARPER_FOR_A_PLAIN_COPY = 1.25;
/// A pixel of a short piece of a row costs about as much to clear as this many of a whole row.
constexpr long PIECES_PER_WHOLE = 2;

double at(OverLife value, double life) {
    return std::lerp(value.birth, value.end, life);
}

Color tintAt(const EmitterSettings& settings, double life) {
    const std::uint32_t factor = toFactor(life);
    return {scalePixel(settings.birthTint, 255 - factor) + scalePixel(settings.endTint, factor),
            at(settings.alpha, life)};
}

/// Adds to `stamped` the pixels that each particle may have changed.
void paintParticles(const Emitter& emitter, StampImage& image, Bitmap& canvas,
                    const Matrix& toPixels, std::vector<PixelRect>& stamped) {
    const EmitterSettings& settings = emitter.settings();
    const Point middle = image.image()->rect().center();
    for (const Emitter::Particle& particle : emitter.particles()) {
        const double life = particle.age / particle.lifetime;
        const double scale = particle.size * at(settings.scale, life);
        const double angle =
            settings.facesMotion ? std::atan2(particle.velocity.y, particle.velocity.x) : 0;
        const Point right = Point{std::cos(angle), std::sin(angle)} * scale;
        const Matrix placed{
            right.x, right.y, -right.y, right.x, particle.position.x, particle.position.y};
        const PixelRect area = image.stamp(
            canvas, Matrix::translation(-middle.x, -middle.y).then(placed).then(toPixels),
            tintAt(settings, life));
        if (!area.empty())
            stamped.push_back(area);
    }
}

} // namespace

ParticleView::ParticleView(Scope& scope, const Rect& area)
    : scope(scope), area(area), canvas(add<BitmapView>()), lastStep(scope.now()) {
    canvas->moveTo(area.topLeft());
    ticking = scope.everyFrame([this] {
        const Milliseconds before = std::exchange(lastStep, this->scope.now());
        step(static_cast<double>(std::min(lastStep - before, LONGEST_FRAME)) / 1000);
        // Painted when it is next drawn: a hidden view costs only its stepping.
        stale = true;
        contentChanged();
    });
}

void ParticleView::addEmitter(EmitterSettings settings, Point position) {
    std::shared_ptr<StampImage> stamp;
    if (const BitmapPtr& image = settings.image) {
        const auto same = std::ranges::find_if(
            stamps, [&](const auto& known) { return known && known->image() == image; });
        stamp = same == stamps.end() ? std::make_shared<StampImage>(image) : *same;
    }
    stamps.push_back(std::move(stamp));
    sources.emplace_back(std::move(settings), position);
}

void ParticleView::runAhead(double seconds) {
    step(seconds);
    paint();
}

void ParticleView::draw(const DrawListBuilder& builder) const {
    if (stale)
        paint();
    Sprite::draw(builder);
}

void ParticleView::step(double seconds) {
    for (double left = seconds; left > 0; left -= LONGEST_STEP)
        for (Emitter& emitter : sources)
            emitter.step(std::min(left, LONGEST_STEP), scope.random());
}

void ParticleView::paint() const {
    stale = false;
    double sharpest = LEAST_DENSITY;
    for (const Emitter& emitter : sources)
        sharpest = std::max(sharpest, emitter.settings().sharpness);
    const Point shown = pixelScale();
    // Both ways, or it would still be scaled.
    const bool asShown = std::max(shown.x, shown.y) <= sharpest * SHARPER_FOR_A_PLAIN_COPY;
    const auto held = [&](double scale) {
        return scale > LEAST_DENSITY ? std::min(scale, asShown ? scale : sharpest) : LEAST_DENSITY;
    };
    if (const Point wanted{held(shown.x), held(shown.y)}; wanted != density) {
        canvas->bitmap = Bitmap::create(area.size(), wanted);
        density = wanted;
    }

    Bitmap& bitmap = *canvas->bitmap;
    const Matrix toPixels = Matrix::translation(-area.x, -area.y)
                                .then(Matrix::scaling(bitmap.density().x, bitmap.density().y));
    // Snowflakes cover a small share of the ground that they are spread over, and only their
    // squares need be cleared. The squares of a flame overlap many times: its ink is cleared
    // whole. Nothing but this view paints the canvas, or it would not be known what is where.
    long stampedArea = 0;
    for (const PixelRect& square : stamped)
        stampedArea += square.area();
    if (bitmap.version() == paintedVersion && PIECES_PER_WHOLE * stampedArea < bitmap.ink().area())
        bitmap.clear(stamped);
    else
        bitmap.clear();
    stamped.clear();
    for (std::size_t i = 0; i < sources.size(); ++i)
        if (stamps[i])
            paintParticles(sources[i], *stamps[i], bitmap, toPixels, stamped);
    paintedVersion = bitmap.version();
}

} // namespace runtime
