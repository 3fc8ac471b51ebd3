/*
 * Paints a panel and centres one line of text across it.
 */
#include "shell/qngamewrapper/ShowMessage.h"

#include "runtime/display/TextField.h"

namespace shell {

using namespace runtime;

ShowMessage::ShowMessage(const Fonts& fonts, const Rect& panel, std::string_view message) {
    graphics.drawRect(panel, Color{0xF3F3F3});

    const TextFormat format{.size = 14, .bold = true, .align = TextAlign::Center};
    const auto field = add<TextField>(fonts, format, message);
    field->mouseEnabled = false;
    // Fitted before the move, which needs the final width: 100 wide about x 200 starts at 150.
    field->fitToText();
    field->moveTo({panel.center().x - field->width() / 2, panel.center().y});
}

} // namespace shell
