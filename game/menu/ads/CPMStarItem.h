#pragma once

#include "game/menu/ads/AdViewItem.h"
#include "runtime/base/Conversions.h"

namespace game {

/// An ad box whose view is chosen by `poolID` and `subPoolID`.
class CPMStarItem : public AdViewItem {
public:
    using AdViewItem::AdViewItem;

protected:
    std::string query() const override {
        return "?poolid=" + runtime::toText(myData.number("poolID")) +
               "&subpoolid=" + runtime::toText(myData.number("subPoolID"));
    }
};

} // namespace game
