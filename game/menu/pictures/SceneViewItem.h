#pragma once

#include "game/menu/MenuItemBase.h"
#include "runtime/display/BitmapView.h"

namespace game {

/// Shows one scene picture, centred in its box. The expression `id` chooses it, anew in every
/// frame.
class SceneViewItem : public MenuItemBase {
public:
    using MenuItemBase::MenuItemBase;

protected:
    void create() override;
    void checkStates() override;

private:
    runtime::BitmapPtr currentPicture() const;
    void showImage();
    void constrain();

    const std::string idExpression = myData.attribute("id");
    /// Keeps the first picture, and switches off the item's rules as well.
    const bool skipUpdate = myData.flag("skipUpdate");
    double currentID = 0;
    double workedOutID = 0;
    std::optional<std::uint64_t> idWorkedOutAt; ///< The game variables' count of stores.
    std::shared_ptr<runtime::BitmapView> myBitmapSprite;
};

} // namespace game
