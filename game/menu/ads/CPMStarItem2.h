#pragma once

#include "game/menu/ads/AdViewItem.h"

namespace game {

/// An ad box whose view is chosen by `contentSpotId`.
class CPMStarItem2 : public AdViewItem {
public:
    using AdViewItem::AdViewItem;

protected:
    std::string query() const override {
        return "?contentspotid=" + myData.attribute("contentSpotId");
    }
};

} // namespace game
