/*
 * Keeps the log in one text field that exists from construction on, whether or not a window ever
 * opens. createConsole puts that same field into the window, so lines logged earlier appear there
 * too, above a strip with a status line and one button per command.
 */
#include "shell/ui/TestHarness.h"

#include "shell/ui/ButtonLayout.h"
#include "shell/ui/SimpleButton.h"

namespace shell {

using namespace runtime;

namespace {

constexpr Size WINDOW_SIZE{600, 800};
// The log ends at y 580, where the strip begins; with its height of 120 the strip reaches 700 of
// the window's 800.
constexpr Rect LOG_AREA{10, 10, 570, 570};
constexpr Size STRIP_SIZE{1024, 120};
constexpr double BUTTON_PADDING = 4;

const TextFormat INFO_FORMAT{.size = 16, .bold = true};
const TextFormat ERROR_FORMAT{.size = 16, .color = 0xFF0000, .bold = true};

} // namespace

TestHarness::TestHarness(Windows& windows, const Fonts& fonts)
    : windows(windows), fonts(fonts),
      txtConsole(std::make_shared<TextField>(fonts, TextFormat{.size = 10}, "[Sandbox Start]")) {
    txtConsole->moveTo(LOG_AREA.topLeft());
    txtConsole->setSize(LOG_AREA.size());
    txtConsole->setWordWrap(true);
    txtConsole->border = BLACK;
    txtConsole->selectable = true;
}

void TestHarness::createConsole(const std::vector<CommandPtr>& commands) {
    if (!windows.supportsUtilityWindows())
        return;
    const std::shared_ptr<Stage> winConsole =
        windows.openUtilityWindow("Test console", WINDOW_SIZE);
    winConsole->addChild(createStrip(commands));
    winConsole->addChild(txtConsole);
    winConsole->window().raise();
}

SpritePtr TestHarness::createStrip(const std::vector<CommandPtr>& commands) const {
    auto strip = std::make_shared<Sprite>();
    strip->y = LOG_AREA.bottom();

    const auto txtStatus = strip->add<TextField>(fonts, INFO_FORMAT, "Ready");
    txtStatus->fitToText();
    // Fitting to the text is only a way to learn the line's height; the width is then stretched to
    // the strip's.
    const double statusHeight = txtStatus->size().height;
    txtStatus->setSize({STRIP_SIZE.width, statusHeight});

    ButtonLayout row({0, statusHeight, STRIP_SIZE.width, STRIP_SIZE.height - statusHeight},
                     BUTTON_PADDING);
    for (const CommandPtr& command : commands)
        row.addButton(std::make_shared<SimpleButton>(fonts, command));
    row.attach(*strip);
    row.layout();
    return strip;
}

void TestHarness::log(std::string_view text, int level) {
    // Taken before appending, so that red covers only the new line and its break: after "[Sandbox
    // Start]", 15 characters, an error "Failed" colours 15 to 22.
    const std::size_t start = txtConsole->text().size();
    txtConsole->appendText('\n' + std::string(text));
    if (level != 0)
        txtConsole->setFormat(ERROR_FORMAT, start, txtConsole->text().size());
    // Scrolling lays the text out, which a log that nobody sees must not pay for.
    if (txtConsole->stage())
        txtConsole->scrollToEnd();
}

} // namespace shell
