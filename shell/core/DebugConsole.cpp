/*
 * Passes each line to the trace and, once switched on, to a text field that is created for the
 * first such line and hidden by a click.
 */
#include "shell/core/DebugConsole.h"

namespace shell {

using namespace runtime;

DebugConsole::DebugConsole(Sprite& parent, const Fonts& fonts, Diagnostics& diagnostics)
    : parent(parent), fonts(fonts), diagnostics(diagnostics) {}

void DebugConsole::textDebug(std::string_view line) {
    diagnostics.trace("{}", line);
    if (!on)
        return;
    if (!tField)
        createField();
    tField->appendText(std::string(line) + '\n');
    tField->scrollToEnd();
    tField->visible = true;
}

void DebugConsole::createField() {
    tField = parent.add<TextField>(fonts, TextFormat{.color = 0xFF0000});
    tField->setSize({600, 600});
    tField->setWordWrap(true);
    tField->background = WHITE;
    click = tField->clicked.connect([this](PointerEvent&) { hideText(); });
}

// Only hidden, not destroyed: the next line makes the same field visible again, without the old
// text.
void DebugConsole::hideText() {
    tField->setText("");
    tField->visible = false;
}

} // namespace shell
