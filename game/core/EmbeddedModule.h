#pragma once

#include "runtime/display/Sprite.h"

namespace game {

/// A clip that carries an asset bundle. Registered under the bundle's name, it is loaded in place
/// of the bundle's file.
class EmbeddedModule : public runtime::Sprite {
public:
    explicit EmbeddedModule(std::string archive) : archive(std::move(archive)) {}

    const std::string archive;
};

} // namespace game
