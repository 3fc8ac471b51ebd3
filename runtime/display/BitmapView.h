#pragma once

#include "runtime/display/DisplayObject.h"

namespace runtime {

/// Shows a bitmap at its logical size and follows its changes. The pointer meets its whole
/// rectangle, and its parent hears of it.
class BitmapView : public DisplayObject {
public:
    explicit BitmapView(BitmapPtr bitmap = nullptr, bool smoothing = true);

    Drawn<BitmapPtr> bitmap;
    Drawn<bool> smoothing;

    Rect localBounds() const override;

protected:
    void draw(const DrawListBuilder& builder) const override;
    Hit hitContent(Point local, bool anything) override;
    bool tellsItsChanges() const override { return true; }
};

} // namespace runtime
