#pragma once

#include "runtime/display/DisplayObject.h"
#include "runtime/graphics/Picture.h"

namespace runtime {

/// Shows a picture, smoothed, and takes memory for it only from its first drawing until it leaves
/// the stage. One that stays hidden is never decoded. The pointer meets it as it does a BitmapView.
class PictureView : public DisplayObject {
public:
    explicit PictureView(PicturePtr picture = nullptr);

    const PicturePtr& picture() const { return shown; }
    /// Throws an Error if the picture cannot be measured. Damage that only decoding finds is
    /// reported when the view is drawn, and it then shows nothing.
    void setPicture(PicturePtr picture);
    /// Lets the pixels go until the view is drawn again.
    void releasePixels() { pixels = nullptr; }

    Rect localBounds() const override { return Rect::of(size); }

protected:
    void draw(const DrawListBuilder& builder) const override;
    Hit hitContent(Point local, bool anything) override;
    bool tellsItsChanges() const override { return true; }
    void attach(Stage* stage) override;

private:
    BitmapPtr decode() const;

    PicturePtr shown;
    Size size;
    mutable BitmapPtr pixels;
    mutable bool damaged = false;
};

} // namespace runtime
