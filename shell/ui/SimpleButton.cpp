/*
 * Builds the whole button in its constructor: the label is measured first, and the box drawn
 * around it takes its size from that.
 */
#include "shell/ui/SimpleButton.h"

#include "runtime/display/TextField.h"

namespace shell {

using namespace runtime;

namespace {

std::shared_ptr<TextField> addLabel(Sprite& button, const Fonts& fonts, std::string_view text,
                                    std::uint32_t color) {
    auto label = button.add<TextField>(fonts, TextFormat{.size = 20, .color = color}, text);
    label->mouseEnabled = false;
    label->fitToText();
    return label;
}

LinearGradient gloss(double height) {
    // Light turns to dark between 130/255 and 135/255, about 0.51 and 0.53 of the height, so an
    // almost hard edge crosses the middle.
    return {.from = {0, 0},
            .to = {0, height},
            .stops = {{0, {0x3DA745}},
                      {15 / 255.0, {0xC6E8C4}},
                      {130 / 255.0, {0xB4E1B3}},
                      {135 / 255.0, {0x40913C}},
                      {1, {0x276128}}}};
}

} // namespace

SimpleButton::SimpleButton(const Fonts& fonts, CommandPtr cmd) {
    const auto shadow = addLabel(*this, fonts, cmd->getLabel(), 0x2D2D2D);
    const auto face = addLabel(*this, fonts, cmd->getLabel(), 0xFFFFFF);
    const auto [width, height] = face->size();
    face->moveTo({width * 0.1, height * 0.1});
    shadow->moveTo(face->position() + Point{-2, 2});

    // A label of 100 by 20 gets a box of 120 by 24 with the face at (10, 2), leaving a tenth on
    // each side.
    const Rect box{0, 0, width * 1.2, height * 1.2};
    graphics.drawRoundRect(box, height * 0.2, gloss(box.height), {2, {0x1C501B}});

    mouseChildren = false;
    handCursor = true;
    click = clicked.connect([cmd = std::move(cmd)](PointerEvent&) { cmd->execute(); });
}

} // namespace shell
