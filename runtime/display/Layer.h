#pragma once

#include "runtime/graphics/DrawOp.h"
#include "runtime/graphics/Filter.h"

namespace runtime {

/// An object and all in it as one filtered picture, painted again only when its steps, its filters
/// or its scale differ from the last time. Moving or fading the object changes none of them.
class Layer {
public:
    /// Room for the filters round the content, in pixels.
    struct Margin {
        int across;
        int down;
    };

    /// An empty list for this frame's steps, in the object's coordinates times its scale.
    DrawList& begin();
    /// Paints the picture again if it differs, scaled pictures with the help of `pictures`.
    void finish(const std::vector<Filter>& filters, Point scale, Margin margin,
                const PixelRect& limit, ScaledPictures* pictures = nullptr);

    /// Null if there is nothing to show.
    const BitmapPtr& bitmap();
    /// What makes the picture as it is painted, where it can be made so; else null, and the
    /// picture is only in the bitmap.
    const std::shared_ptr<const PixelSource>& source() const { return live; }
    PixelRect area() const { return keptArea; }

private:
    void repaint(ScaledPictures* pictures);
    void paintAndFilterBandByBand(int reach, const Matrix& toPixels, ScaledPictures* pictures);

    DrawList steps;
    DrawList keptSteps;
    std::vector<Filter> keptFilters;
    Point keptScale;
    PixelRect keptArea;
    std::shared_ptr<const PixelSource> live;
    /// Whether the front holds what the live source makes.
    bool made = false;
    /// The few rows that the live source mixes ahead of the filter, kept from frame to frame.
    std::shared_ptr<std::vector<Pixel>> mixedRows = std::make_shared<std::vector<Pixel>>();
    BitmapPtr front;
    BitmapPtr back;
};

} // namespace runtime
