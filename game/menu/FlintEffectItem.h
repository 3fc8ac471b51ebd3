#pragma once

#include "game/menu/MenuItemBase.h"

namespace runtime {
class ParticleView;
} // namespace runtime

namespace game {

/// A decoration of particles, by `effectName`: falling "snow", rising "smoke" or the flames of a
/// "fire".
class FlintEffectItem : public MenuItemBase {
public:
    using MenuItemBase::MenuItemBase;

    void dispose() override;

protected:
    void create() override;

private:
    std::shared_ptr<runtime::ParticleView> particles;
};

} // namespace game
