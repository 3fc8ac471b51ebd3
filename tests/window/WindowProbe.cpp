// A real window with a red square that turns green at a click, blue at the right arrow, and ends
// the program at Q.

#include "runtime/platform/Application.h"
#include "runtime/platform/sdl/SdlPlatform.h"

using namespace runtime;

int main(int, char** arguments) {
    Diagnostics diagnostics;
    try {
        SdlPlatform platform;
        Application app(platform, diagnostics, {.title = "Probe", .appDirectory = arguments[1]});
        const auto square = app.stage().add<Sprite>();
        const auto paint = [&](std::uint32_t color) {
            square->graphics.drawRect({100, 100, 200, 200}, Color{color});
        };
        paint(0xFF0000);
        const Handle click = square->clicked.connect([&](PointerEvent&) { paint(0x00FF00); });
        const Handle keys = app.scope().listen(app.stage().keyPressed, [&](KeyEvent& event) {
            if (event.code == key::RIGHT)
                paint(0x0000FF);
            if (event.code == 'Q')
                app.windows().exit();
        });
        app.run();
        return EXIT_SUCCESS;
    } catch (const std::exception& failure) {
        diagnostics.error("{}", failure.what());
        return EXIT_FAILURE;
    }
}
