#pragma once

#include "game/menu/MenuItemBase.h"

namespace game {

/// A black box of 300 by 250 that shows the ad network's banner view once it has loaded. The view
/// is a display module from the address in the build setting `adViewAddress`: it is data, and
/// nothing in it runs. It is kept inside the box and brings no fonts.
///
/// An item that is hidden when it is built never asks for a view.
class AdViewItem : public MenuItemBase {
public:
    using MenuItemBase::MenuItemBase;

    /// Ends the load, or removes the view.
    void unload();
    void dispose() override;

protected:
    void create() override;
    void afterBuild() override;

    /// What follows the address. The ad server expects its values as they stand, not encoded.
    virtual std::string query() const = 0;

private:
    void requestView();
    void showView(std::string_view archive);

    runtime::Handle loading;
    /// Holds the view's root, clipped to the box.
    runtime::SpritePtr view;
};

} // namespace game
