/*
 * Shows a modal box over the game, built only on arrival on the stage because the parent, whose
 * input flags it changes, is not known before. A click on the box performs an openURL action with
 * the game's link; a click on the close button restores the flags and removes the popup. The texts
 * run from top to bottom, each placed by the measured height of the one before, except the last
 * line, which is set from the panel's foot.
 */
#include "game/FullScreenDisabledPopup.h"

#include "game/core/ActionInterface.h"
#include "game/core/Engine.h"

namespace game {

using namespace runtime;

namespace {

/// Round the box's centre.
constexpr Rect PANEL{-250, -125, 500, 250};
constexpr double MARGIN = 6;
constexpr double TEXT_WIDTH = PANEL.width - 2 * MARGIN;
constexpr double TEXT_PADDING = 5;
constexpr double SPACING = 10;

} // namespace

FullScreenDisabledPopup::FullScreenDisabledPopup(Engine& engine, ActionInterface& gameActions)
    : engine(engine), gameActions(gameActions),
      arrival(addedToStage.connect([this] { centerAndShow(); })) {}

void FullScreenDisabledPopup::centerAndShow() {
    // Cancelled first, so that the box is built once even if the popup is put on the stage again.
    arrival.cancel();
    const Rect area = engine.state.nativeArea();
    graphics.drawRect(area, Color{0x000000, 0.3});

    const auto box = add<Sprite>();
    box->moveTo(area.center());
    box->graphics.drawRect(PANEL.grown(MARGIN, MARGIN), Color{0xFFFFFF, 0.6}, {1, WHITE});
    box->graphics.drawRect(PANEL, WHITE, {1, {0x999999}});
    // The whole box acts as the link, which is why linkButton has no handler of its own.
    box->clicked
        .connect([this](PointerEvent& event) {
            event.stopPropagation();
            gameActions.performAction("openURL," + engine.state.textOr("gameLink", "") +
                                      ",playFullScreenSite");
        })
        .detach();

    const auto content = box->add<Sprite>();
    content->moveTo(PANEL.topLeft() + Point{MARGIN, MARGIN});
    addTexts(*content);
    addCloseButton(*box);

    // Saved before the input is switched on, as close would otherwise put back the changed values.
    parentMouseEnabled = parent()->mouseEnabled;
    parentMouseChildren = parent()->mouseChildren;
    parent()->setPointerEnabled(true);
}

void FullScreenDisabledPopup::addTexts(Sprite& content) {
    const auto below = [](const auto& text) { return text->bounds().bottom() + SPACING; };

    const auto title = addText(content, "Fullscreen Mode Disabled", 22, TextAlign::Left, 0);
    const auto message = addText(content,
                                 "Oops! This site does not allow full-screen mode with the "
                                 "'allowFullScreen' embed parameter.",
                                 16, TextAlign::Left, below(title));
    // The next text starts below these bounds, so the extra height widens the gap under the
    // message by 10.
    message->setSize({TEXT_WIDTH, message->size().height + SPACING});

    const auto label = addText(content, engine.state.textOr("fullScreenLinkText", ""), 22,
                               TextAlign::Center, below(message));
    label->border = BLACK;
    const auto advice =
        addText(content, "Or copy and paste the link below:", 16, TextAlign::Left, below(label));

    // Measured with one line, however long the address is.
    const auto address = addText(content, "X", 14, TextAlign::Center, below(advice));
    address->setText(engine.state.textOr("gameLink", ""));
    address->border = BLACK;
    address->selectable = true;

    const auto foot = addText(content, "Close this window to continue playing at this size.", 16,
                              TextAlign::Center, 0);
    // The top given above was provisional, as the height is known only now. The content begins one
    // margin below the panel's top, so the text ends on the panel's bottom edge.
    foot->y = PANEL.height - MARGIN - foot->size().height;

    const auto linkButton = content.add<Sprite>();
    linkButton->graphics.drawRect(label->bounds(), TRANSPARENT);
    linkButton->handCursor = true;
}

std::shared_ptr<TextField> FullScreenDisabledPopup::addText(Sprite& content, std::string_view text,
                                                            double size, TextAlign align,
                                                            double top) {
    auto field = content.add<TextField>(
        engine.fonts(), TextFormat{.size = size, .bold = true, .align = align}, text);
    field->y = top;
    field->setWordWrap(true);
    // The width decides how many lines the text wraps to, so it must be set before textHeight is
    // read. The height given here is provisional.
    field->setSize({TEXT_WIDTH, PANEL.height});
    field->setSize({TEXT_WIDTH, field->textHeight() + TEXT_PADDING});
    return field;
}

void FullScreenDisabledPopup::addCloseButton(Sprite& box) {
    constexpr Color INK{0x555555};
    Sprite& button = *box.add<Sprite>();
    // The square of 22 spans x from 224 to 246 and y from -122 to -100, just inside the panel's
    // corner at (250, -125).
    button.moveTo({224, -122});
    button.handCursor = true;
    button.graphics.drawRect({0, 0, 22, 22}, Color{0xEEEEEE}, {1, INK});
    button.graphics.drawLine({4, 4}, {18, 18}, {2, INK});
    button.graphics.drawLine({4, 18}, {18, 4}, {2, INK});

    button.pointerOver
        .connect([&button](PointerEvent&) {
            button.filters = {ColorTransform{1.5, 1.5, 1.5}};
        })
        .detach();
    button.pointerOut.connect([&button](PointerEvent&) { button.filters = {}; }).detach();
    button.clicked
        .connect([this](PointerEvent& event) {
            // The button lies in the box, whose own handler would otherwise open the link as the
            // popup closes.
            event.stopPropagation();
            close();
        })
        .detach();
}

void FullScreenDisabledPopup::close() {
    // The flags go back first, while parent() still leads to the parent.
    parent()->mouseEnabled = parentMouseEnabled;
    parent()->mouseChildren = parentMouseChildren;
    removeFromParent();
}

} // namespace game
