#pragma once

#include "runtime/base/Xml.h"
#include "runtime/display/Sprite.h"

namespace game {

/// A piece of the game that a menu item shows by its asset key. All items that name one key share
/// one instance.
class GameElement : public runtime::Sprite {
public:
    /// Each item that hosts the element hands it its own element of the configuration.
    virtual void receiveData(const runtime::Xml& /*item*/) {}
};

} // namespace game
