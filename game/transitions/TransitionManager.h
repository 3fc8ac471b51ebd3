#pragma once

#include "game/transitions/core/Transitions.h"
#include "runtime/display/Sprite.h"
#include "runtime/loop/Scope.h"

namespace game {

/// A layer over a logical rectangle that plays a transition between two snapshots: one of what
/// was shown there, one of what is shown now.
///
/// A snapshot has the stage's size whatever the rectangle's, and the layer scales itself to lay it
/// over the rectangle. Its density is the window's, so nothing blurs when a transition begins.
class TransitionManager : public runtime::Sprite {
public:
    /// `area` is in the parent's coordinates. Its fractions are cut.
    explicit TransitionManager(runtime::Scope& scope, const runtime::Rect& area = {});

    /// The key of the next transition. One that is not registered, like this one, plays
    /// "crossFade".
    std::string currentTransition = "splitSlide";
    /// In seconds. The slide and the page turns ignore it, and the ripple takes four times as long.
    double transitionTime = 1;
    Transitions transitions;
    /// The old and the new screen, while a transition is running.
    runtime::BitmapPtr bitmap1;
    runtime::BitmapPtr bitmap2;

    runtime::Scope& scope() const { return owningScope; }
    runtime::Size logicalSize() const { return covered; }
    /// Cuts fractions, and does not scale the layer.
    void setLogicalSize(runtime::Size size);

    /// The handler hears every completion until its handle is cancelled, which it may do itself.
    runtime::Handle addCompleteHandler(std::function<void()> handler);
    static void removeCompleteHandler(runtime::Handle& handler) { handler.cancel(); }

    /// A snapshot of the logical rectangle at the source's origin. The source's own position,
    /// scale and effects play no part. The manager should be on the stage.
    runtime::BitmapPtr drawBitmapClean(const runtime::DisplayObject& source) const;

    /// Shows the layer and plays `currentTransition`, in place of one that is running. Neither
    /// snapshot may be null, and neither is altered.
    void doTransition(runtime::BitmapPtr from, runtime::BitmapPtr to);
    bool isRunning() const { return running != nullptr; }
    /// Ends the transition, hides the layer and calls the complete handlers.
    void complete();

private:
    runtime::Size snapshotSize() const;
    void stopRunning();

    runtime::Scope& owningScope;
    runtime::Size covered;
    ITransition* running = nullptr;
    runtime::Handle frameTick;
    runtime::Signal<> completed;
};

} // namespace game
