#pragma once

namespace game {

class Engine;

/// The manifest of the game proper. Building it registers the menu pictures, the sounds and the
/// data arrays "images" and "differences"; nothing is decoded yet.
class InitMainAssets {
public:
    explicit InitMainAssets(Engine& engine);
};

} // namespace game
