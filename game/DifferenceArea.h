#pragma once

#include "game/effects/ParticleEmitter.h"
#include "runtime/base/Xml.h"
#include "runtime/display/PictureView.h"
#include "runtime/display/Sprite.h"

namespace game {

class DifferenceScene;
class Engine;

/// One picture's copy of one patch. Whether the copy shows its patch is the alpha of the view
/// inside it; hints move and fade the copy as a whole.
class DifferenceArea : public runtime::Sprite {
public:
    /// `index` is the patch's place in its scene, and `element` its `difArea`.
    DifferenceArea(Engine& engine, DifferenceScene& scene, runtime::Xml element, std::size_t index);

    const runtime::Xml myData;

    void receiveBitmapData(runtime::PicturePtr patch) { view->setPicture(std::move(patch)); }

    /// Whether the patch is one of the differences on display.
    void setActive(bool on) { active = on; }
    void setState(bool shown) { view->alpha = shown ? 1 : 0; }
    void hide() { setState(false); }
    void show() { setState(true); }
    /// Whether the copy shows its patch once found, unless `matchClick` is "true".
    void setCompleteState(bool shown) { completeState = shown; }
    /// Marks the copy with a red glow.
    void showFilter() { filters = {runtime::glow({0xFF0000})}; }
    /// This game marks no copy while it is played.
    void hiliteArea() {}

    bool isActive() const { return active; }
    bool isFound() const { return found; }
    /// Whether a tap can be matched to the copy.
    bool isValid() const { return found || active; }
    double patchAlpha() const { return view->alpha; }

    /// For a tap that was matched to this copy. A found one ignores it.
    void triggerHit();
    /// Both copies of the patch are told, whichever was hit.
    void foundDifference(const DifferenceArea& hit);
    /// False if this copy has no difference to show, or has been revealed already.
    bool showHint(int level);

private:
    void fade(bool in);
    void followVariable(const std::string& variable);

    Engine& engine;
    DifferenceScene& scene;
    std::size_t index;
    std::shared_ptr<runtime::PictureView> view;
    bool active = false;
    bool found = false;
    bool completeState = false;
    bool revealed = false;
    std::shared_ptr<ParticleEmitter> revealEmitter;
    runtime::Handle frameTick;
};

} // namespace game
