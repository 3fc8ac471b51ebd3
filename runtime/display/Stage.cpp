/*
 * Fits a stage of fixed logical size into a window, passes the window's events on and repaints
 * what changed. Scale and alignment are worked out in toWindow alone, and the pointer position,
 * the frame size and the paint matrix all derive from it. Mode switches and reshape events lead to
 * noticeReshape, which compares the present size and full-screen state with those last told and
 * emits only on a difference. Drawing changes merely set outOfDate; the next render decides from
 * it, the framing and the recorded sources whether to build a draw list.
 */
#include "runtime/display/Stage.h"

#include "runtime/base/Error.h"
#include "runtime/display/Compositor.h"
#include "runtime/display/DrawListBuilder.h"
#include "runtime/display/Input.h"
#include "runtime/graphics/Density.h"
#include "runtime/loop/Scope.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace runtime {
namespace {

constexpr double LONGEST_FRAME_SIDE = 4096;

// Medium and High both give AsAsked. Switching between them still causes a new build, because
// render compares the quality itself as part of the Framing.
Smoothing smoothingAt(Quality quality) {
    if (quality == Quality::Low)
        return Smoothing::None;
    return quality == Quality::Best ? Smoothing::All : Smoothing::AsAsked;
}

// Keeps later divisions by a side, and the frame itself, away from zero: a window of 0 by 300
// counts as 1 by 300.
Size atLeastOnePixel(Size size) {
    return {size.width > 1 ? size.width : 1, size.height > 1 ? size.height : 1};
}

} // namespace

// The names must stay in the order of the enumerators, since the value is used as an unchecked
// index. The view remains valid after the temporary array is gone because it points at a string
// literal.
std::string_view nameOf(ScaleMode mode) {
    return std::array{"showAll", "noScale", "noBorder", "exactFit"}[static_cast<int>(mode)];
}

std::string_view nameOf(Quality quality) {
    return std::array{"low", "medium", "high", "best"}[static_cast<int>(quality)];
}

std::string_view nameOf(Orientation orientation) {
    return std::array{"default", "rotatedLeft", "rotatedRight",
                      "upsideDown"}[static_cast<int>(orientation)];
}

// Input receives a stage that is still being built: members declared after it, such as outOfDate
// and sources, have no value yet. toldSize starts as the logical size, which is what size gives
// under the initial ShowAll, so no resize is announced for the start.
Stage::Stage(Scope& scope, std::unique_ptr<Window> window, Size logicalSize)
    : scope(scope), surface(std::move(window)), logicalSize(logicalSize), toldSize(logicalSize),
      topLayer(std::make_shared<Sprite>()), compositor(std::make_unique<Compositor>()),
      input(std::make_unique<Input>(*this)) {
    setScope(&scope);
    onStage = this;
    // The overlay is tied to the stage by hand and not added as a child, so painting, hit testing
    // and destruction each have to deal with it separately.
    topLayer->container = this;
    topLayer->onStage = this;
}

Stage::~Stage() {
    // Whatever outlives the stage must not point at it.
    Sprite::attach(nullptr);
    static_cast<DisplayObject&>(*topLayer).attach(nullptr);
    // The overlay is shared, so another owner may keep it after the stage has gone. The link that
    // the constructor set by hand is cleared by hand.
    topLayer->container = nullptr;
}

Size Stage::size() const {
    return scaling == ScaleMode::NoScale ? surface->size() : logicalSize;
}

void Stage::setScaleMode(ScaleMode mode) {
    scaling = mode;
    // There is no need to set outOfDate: a mode that places the picture differently changes the
    // placement or clip that render compares.
    noticeReshape();
}

void Stage::setFullScreen(bool on) {
    // The window is asked only for a real change, and a refusal throws before any signal goes out.
    // If the window reports its new state at once, listeners hear of it here and a later reshape
    // event finds nothing new to tell.
    if (on != isFullScreen() && !surface->setFullScreen(on))
        throw Error("the system refuses full screen");
    noticeReshape();
}

void Stage::setIdleMode(IdleMode mode) {
    idling = mode;
    surface->setKeepAwake(mode == IdleMode::KeepAwake);
}

Point Stage::pointer() const {
    return toWindow().inverted().apply(input->pointer());
}

DisplayObject& Stage::objectAt(Point point) {
    // Under ShowAll, render clips the content to the logical area. An object that reaches into the
    // bars is invisible there, so a point in them belongs to the stage itself.
    if (scaling == ScaleMode::ShowAll && !Rect::of(size()).contains(point))
        return *this;
    // The overlay is painted last and therefore lies on top, so it is asked before the content.
    DisplayObject* target = topLayer->hit(point, false).target;
    if (!target)
        target = hitContent(point, false).target;
    return target ? *target : *this;
}

// For a stage of 1024 by 600 in a window of 1600 by 600 the raw scales are 1.5625 and 1. ShowAll
// takes 1 for both, which leaves 576 units across and a centred offset of 288. NoBorder takes
// 1.5625, so the spare height is -337.5 and the centred offset is floored to -169, which cuts off
// the top and bottom.
Matrix Stage::toWindow() const {
    if (scaling == ScaleMode::NoScale)
        return {};
    const Size window = atLeastOnePixel(surface->size());
    Point scale{window.width / logicalSize.width, window.height / logicalSize.height};
    if (scaling == ScaleMode::ShowAll)
        scale.x = scale.y = std::min(scale.x, scale.y);
    else if (scaling == ScaleMode::NoBorder)
        scale.x = scale.y = std::max(scale.x, scale.y);

    const Point spare{window.width - logicalSize.width * scale.x,
                      window.height - logicalSize.height * scale.y};
    const double across = alignment == StageAlign::TopLeft ? 0 : 0.5;
    // Center gets half the spare room both ways, TopLeft none, and Bottom half across but all of
    // it down.
    const double down = alignment == StageAlign::Bottom ? 1 : across;
    return {scale.x, 0, 0, scale.y, std::floor(spare.x * across), std::floor(spare.y * down)};
}

// Each side has the window's pixels, but at most DENSEST_FRAME for each stage unit and
// LONGEST_FRAME_SIDE in all. A window 1024 units wide at scale 1 with 3072 pixels gets a frame
// 2048 wide, which present then stretches.
Size Stage::frameSize() const {
    const Size window = atLeastOnePixel(surface->size());
    const Size pixels = atLeastOnePixel(surface->pixelSize());
    const Matrix placement = toWindow();
    const auto side = [](double windowSide, double pixelSide, double scale) {
        const double densest = windowSide / scale * DENSEST_FRAME;
        return std::clamp(std::round(std::min(pixelSide, densest)), 1.0, LONGEST_FRAME_SIDE);
    };
    return {side(window.width, pixels.width, placement.a),
            side(window.height, pixels.height, placement.d)};
}

Matrix Stage::toFrame() const {
    const Size window = atLeastOnePixel(surface->size());
    const Size frame = frameSize();
    // The ratio is taken for each axis on its own, because the limits in frameSize can apply to
    // one side and not the other.
    return toWindow().then(
        Matrix::scaling(frame.width / window.width, frame.height / window.height));
}

// Focus and Close have no branch here; Windows deals with them before it forwards the rest.
void Stage::handle(const WindowEvent& event) {
    if (const auto* pointer = std::get_if<windowEvent::Pointer>(&event)) {
        input->point(*pointer);
    } else if (const auto* wheel = std::get_if<windowEvent::Wheel>(&event)) {
        input->turnWheel(wheel->notches);
    } else if (const auto* key = std::get_if<KeyEvent>(&event)) {
        pressKey(*key);
    } else if (const auto* text = std::get_if<windowEvent::Text>(&event)) {
        input->type(text->typed);
    } else if (std::holds_alternative<windowEvent::Reshape>(event)) {
        // The window may have lost its picture although its size is the same. Setting outOfDate
        // gets render past its early return.
        compositor->invalidate();
        outOfDate = true;
        noticeReshape();
    }
}

void Stage::pressKey(KeyEvent event) {
    // As everywhere on the desktop, Escape in full screen only leaves it. Were it the back key
    // too, it could take a player out of the game instead.
    if (event.escape && isFullScreen()) {
        scope.run([this] { setFullScreen(false); });
        return;
    }
    input->pressKey(event);
    // The event is this method's own copy, passed by reference so that a listener can mark it
    // consumed. That ends the emission and also keeps the back key from leaving full screen below.
    scope.run([&] { keyPressed.emitWhile([&event] { return !event.consumed; }, event); });
    if (event.code == key::BACK && !event.consumed && isFullScreen())
        scope.run([this] { setFullScreen(false); });
}

void Stage::noteDrawingChange() {
    outOfDate = true;
    // Unlike outOfDate, which render clears, the count only goes up, so a reader can compare two
    // values to learn whether anything changed in between.
    ++changesHeard;
    scope.loop().stir(); // The frame checks of the next frame may read what changed.
}

void Stage::noticeReshape() {
    // The told value is replaced before the signal goes out, so a listener that calls back into
    // this method does not set off the same signal again. The size is read only after the
    // full-screen listeners have run.
    if (std::exchange(toldFullScreen, isFullScreen()) != isFullScreen())
        scope.run([this] { fullScreenChanged.emit(isFullScreen()); });
    if (std::exchange(toldSize, size()) != size())
        scope.run([this] { resized.emit(); });
}

long Stage::render() {
    // Returns with outOfDate untouched, so changes made while minimised are painted once the
    // window is back.
    if (surface->isMinimised())
        return 0;
    const Size frame = frameSize();
    const Matrix placement = toFrame();
    const Rect whole = Rect::of(size());
    PixelRect clip = PixelRect::nearest(Rect::of(frame));
    if (scaling == ScaleMode::ShowAll)
        clip = clip.intersected(PixelRect::nearest(placement.apply(whole)));

    // Building the list again would give the very steps of the last frame.
    const Framing framing{frame, placement, clip, quality, backgroundColor};
    if (!outOfDate && built == framing && sources.unchanged())
        return 0;
    // Before drawing: whatever changes while the list is built is in the next frame.
    outOfDate = false;
    built = framing;
    sources.clear();

    const DrawListBuilder builder(compositor->begin(), placement, clip,
                                  {.vanishingPoint = whole.center()}, smoothingAt(quality),
                                  &sources, &compositor->scaledPictures());
    builder.addContent(*this);
    builder.addChild(*topLayer);
    // The canvas is requested for every frame built, as the window may replace it in this call and
    // the old one must not be used afterwards.
    const auto changed = compositor->finish(frame, backgroundColor, surface->canvas(frame));
    letGoOfPicturesOnceStill();
    // A newly built list can still paint the same pixels as before. Then nothing is presented and
    // the hover is left alone.
    if (changed.empty())
        return 0;

    surface->present(compositor->frame(), changed);
    long repainted = 0;
    for (const PixelRect& rect : changed)
        repainted += rect.area();
    // Objects may have moved under a pointer that stayed still. This comes after presenting, as it
    // can run listeners that change the stage again.
    input->refreshHover();
    return repainted;
}

const Bitmap& Stage::frame() const {
    return compositor->frame();
}

std::size_t Stage::keptPictureBytes() const {
    return compositor->scaledPictures().heldBytes();
}

// The compositor lets go of the scaled pictures that a few frames have not painted, but only as it
// ends a frame, and a still screen ends none. So once no frame has ended for that long, all go.
void Stage::letGoOfPicturesOnceStill() {
    ScaledPictures& pictures = compositor->scaledPictures();
    if (pictures.heldBytes() == 0 || stillness.active())
        return;
    // Turns a number of frames into milliseconds: ten frames at 50 a second would be 200.
    const double idle =
        static_cast<double>(ScaledPictures::IDLE_FRAMES) * 1000 / scope.loop().frameRate();
    // The count of ended frames is remembered when the wait starts. If it has moved on by the end,
    // the wait begins again, which saves restarting a timer on every frame.
    stillness = scope.after(idle, [this, &pictures, frames = pictures.framesEnded()] {
        if (pictures.framesEnded() == frames)
            pictures.letGo();
        else
            letGoOfPicturesOnceStill();
    });
}

} // namespace runtime
