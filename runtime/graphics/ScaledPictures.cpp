/*
 * Keeps scaled copies of pictures that are painted repeatedly in the same place. `paint` looks up
 * the entry in the source bitmap's keepsake, counts the pixels asked for, and returns false until
 * the count reaches the covered area; the caller then has to paint by itself. After that it
 * allocates the pixels, scales missing tiles and copies from them. The bitmaps own the entries,
 * while `all` only observes them, and `held` must match the bytes of the entries that have pixels.
 * Eviction runs through `drop`, which keeps that sum right.
 */
#include "runtime/graphics/ScaledPictures.h"

#include "runtime/base/Conversions.h"
#include "runtime/graphics/Cairo.h"

#include <algorithm>

namespace runtime {
namespace {

/// Square, in pixels of the target.
constexpr int TILE = 64;

} // namespace

/// One picture as it was last placed, and its scaled pixels while they are kept. It lives in the
/// keepsake of its source, and so goes when the source changes or goes.
struct ScaledPictures::Kept {
    Kept(ScaledPictures& owner, Matrix placement, Rect part, bool smooth, PixelRect cover)
        : owner(&owner), placement(placement), part(part), smooth(smooth), cover(cover) {}
    Kept(const Kept&) = delete;
    Kept& operator=(const Kept&) = delete;
    ~Kept() { drop(); }

    std::size_t bytes() const { return static_cast<std::size_t>(cover.area()) * sizeof(Pixel); }
    int tilesAcross() const { return (cover.width + TILE - 1) / TILE; }
    int tilesDown() const { return (cover.height + TILE - 1) / TILE; }

    // Frees the pixels but leaves the entry, which must then earn its place again from a count of
    // zero. Bytes are given back only if there are pixels, so a second call changes nothing.
    void drop() {
        if (pixels && owner)
            owner->held -= bytes();
        pixels = nullptr;
        ready.clear();
        painted = 0;
    }

    /// Scales the tiles under `area` that are not yet, each run of them along a row in one go.
    void scaleTiles(const PixelRect& area, const Scale& scale) {
        // The area must lie within the cover, as the tile flags are indexed without a check.
        const PixelRect wanted = area.translated(-cover.x, -cover.y);
        const int across = tilesAcross();
        const Point shift{static_cast<double>(cover.x), static_cast<double>(cover.y)};
        // The bottom is exclusive, hence the -1: rows 60 to 130 touch tiles 0 to 129 / 64 = 2.
        for (int row = wanted.y / TILE; row <= (wanted.bottom() - 1) / TILE; ++row) {
            const auto done = ready.begin() + static_cast<std::ptrdiff_t>(row) * across;
            for (int column = wanted.x / TILE; column <= (wanted.right() - 1) / TILE;) {
                if (done[column]) {
                    ++column;
                    continue;
                }
                const int first = column;
                // If only tile 1 of tiles 0 to 3 is done, this makes two calls: one for tile 0 and
                // one for tiles 2 and 3 as a single strip 128 wide.
                for (; column <= (wanted.right() - 1) / TILE && !done[column]; ++column)
                    done[column] = true;
                const PixelRect tiles{first * TILE, row * TILE, (column - first) * TILE, TILE};
                // Tiles at the right and bottom edges are cut: with a cover 100 wide, the second
                // is 36 wide.
                scale(*pixels, tiles.intersected(pixels->pixelRect()), shift);
            }
        }
    }

    void copy(const DrawOp& op, Bitmap& target, const PixelRect& area) const {
        const PixelRect from = area.translated(-cover.x, -cover.y);
        // In this case the pixels replace those of the target row by row, without blending and
        // without regard to `op.alpha`.
        if (!op.solid.empty()) {
            const std::span<Pixel> to = target.edit(area);
            const std::span<const Pixel> source = pixels->pixels();
            for (int y = 0; y < area.height; ++y)
                std::copy_n(source.begin() + (from.y + y) * pixels->pixelWidth() + from.x,
                            area.width, to.begin() + (area.y + y) * target.pixelWidth() + area.x);
            return;
        }
        const CairoContext cairo = drawOn(target, area);
        cairo_set_source_surface(cairo.get(), surfaceOf(*pixels, pixels->pixelRect()).get(),
                                 cover.x, cover.y);
        cairo_paint_with_alpha(cairo.get(), op.alpha / 255.0);
    }

    /// Null once the owner has gone.
    ScaledPictures* owner;
    Matrix placement;
    Rect part;
    bool smooth;
    PixelRect cover; ///< On the target.
    // Pixels asked for while none were kept. Painting the same part twice counts twice.
    long painted = 0;
    BitmapPtr pixels;
    /// Which tiles of the pixels are scaled, row after row.
    std::vector<bool> ready;
    // The value of `frames` at the last painting, which decides both idling and eviction.
    std::uint64_t lastUse = 0;
};

ScaledPictures::~ScaledPictures() {
    // What is kept lives on in its pictures, which may outlive this.
    letGo();
    // An entry destroyed later would otherwise subtract its bytes from an owner that no longer
    // exists.
    for (const std::weak_ptr<Kept>& known : all)
        if (const auto kept = known.lock())
            kept->owner = nullptr;
}

bool ScaledPictures::paint(const DrawOp& op, const Matrix& placement, Point origin, Bitmap& target,
                           const PixelRect& area, const Scale& scale) {
    const PixelRect cover = op.bounds.translated(-toInt(origin.x), -toInt(origin.y));
    if (cover.area() * static_cast<long>(sizeof(Pixel)) > LARGEST)
        return false;
    // A reference, so that assigning to it below replaces what the bitmap holds. The cast is
    // unchecked: the slot must hold nothing but a Kept.
    std::shared_ptr<void>& slot = op.bitmap->keepsake();
    auto kept = std::static_pointer_cast<Kept>(slot);
    // A bitmap has one slot, so another owner, placement, part, smoothing or cover starts a new
    // entry with a count of zero. The old one gives back its bytes as it is destroyed.
    if (!kept || kept->owner != this || kept->placement != placement || kept->part != op.part ||
        kept->smooth != op.smooth || kept->cover != cover) {
        kept = std::make_shared<Kept>(*this, placement, op.part, op.smooth, cover);
        slot = kept;
        all.push_back(kept);
    }
    kept->lastUse = frames;
    if (!kept->pixels) {
        // The count is tested first, so a picture that is not yet due evicts nothing. With a cover
        // of 10000 pixels and 5000 painted each time, two calls return false and the third keeps
        // it.
        if (kept->painted < cover.area() || !makeRoom(kept->bytes())) {
            kept->painted += area.area();
            return false;
        }
        const Size size{static_cast<double>(cover.width), static_cast<double>(cover.height)};
        // Every tile is scaled before it is first copied.
        kept->pixels = Bitmap::createUncleared(size, size);
        kept->ready.assign(static_cast<std::size_t>(kept->tilesAcross() * kept->tilesDown()),
                           false);
        held += kept->bytes();
    }
    // Scaling must come before copying, since the new bitmap's pixels are uninitialised until
    // their tile is done.
    kept->scaleTiles(area, scale);
    kept->copy(op, target, area);
    return true;
}

void ScaledPictures::endFrame() {
    ++frames;
    // A picture last painted when `frames` was 10 is dropped when it becomes 15. Its entry stays
    // with the bitmap and can be kept again.
    for (const std::weak_ptr<Kept>& known : all)
        if (auto kept = known.lock(); kept && frames - kept->lastUse > IDLE_FRAMES)
            kept->drop();
    std::erase_if(all, [](const std::weak_ptr<Kept>& known) { return known.expired(); });
}

void ScaledPictures::letGo() {
    for (const std::weak_ptr<Kept>& known : all)
        if (const auto kept = known.lock())
            kept->drop();
    std::erase_if(all, [](const std::weak_ptr<Kept>& known) { return known.expired(); });
}

// Drops the least recently painted pictures until the bytes fit, each drop lowering `held`.
// Entries without pixels are passed over, as dropping them would free nothing and the loop would
// not end. It fails once there is nothing left to drop.
bool ScaledPictures::makeRoom(std::size_t bytes) {
    while (held + bytes > BUDGET) {
        std::shared_ptr<Kept> oldest;
        for (const std::weak_ptr<Kept>& known : all)
            if (auto kept = known.lock();
                kept && kept->pixels && (!oldest || kept->lastUse < oldest->lastUse))
                oldest = std::move(kept);
        if (!oldest)
            return false;
        oldest->drop();
    }
    return true;
}

} // namespace runtime
