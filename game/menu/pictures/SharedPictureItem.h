#pragma once

#include "game/menu/controls/CustomButton.h"
#include "runtime/display/BitmapView.h"

namespace game {

/// A button that frames the picture `source` into its box, in the one of six styles that the game
/// variable `sharedPictureCropStyle` names when the item is built. Pictures of about 4 : 3 have six
/// styles of their own.
class SharedPictureItem : public CustomButton {
public:
    using CustomButton::CustomButton;

protected:
    void create() override;

private:
    void frameNormally(const runtime::Bitmap& picture, int cropStyle, runtime::Size bandSize);
    void frameAlternately(const runtime::Bitmap& picture, int cropStyle);

    void show(runtime::BitmapPtr framed) { add<runtime::BitmapView>(std::move(framed)); }
    void showOnMat(const runtime::Bitmap& picture, runtime::Color mat);
    void showStretched(const runtime::Bitmap& picture, const runtime::Rect& part);
    /// The size of the largest part of the picture that has the box's proportions.
    runtime::Size band(const runtime::Bitmap& picture) const;
};

} // namespace game
