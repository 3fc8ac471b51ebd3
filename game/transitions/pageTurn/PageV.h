#pragma once

#include "game/transitions/pageTurn/Page.h"

namespace game {

/// A page that is bound along the picture's horizontal centre line.
class PageV : public Page {
public:
    PageV(runtime::BitmapPtr front, runtime::BitmapPtr back)
        : Page(std::move(front), std::move(back), Turn::Vertical) {}
};

} // namespace game
