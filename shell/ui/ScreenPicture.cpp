/*
 * Picks the file by the orientation at construction, which a later turn does not change, and
 * scales it if need be once loaded.
 */
#include "shell/ui/ScreenPicture.h"

namespace shell {

ScreenPicture::ScreenPicture(const Environment& env, std::string_view landscapeFile,
                             std::string_view portraitFile)
    : LoaderView(env.scope, env.app.loaders, env.app.fonts) {
    handCursor = true;
    loaded
        .connect([this, screen = env.designSize()] {
            // With a screen 600 wide, only a picture 1200 wide is halved.
            if (contentSize().width == 2 * screen.width)
                content()->setScale(0.5);
        })
        .detach();
    load(env.isLandscape() ? landscapeFile : portraitFile);
}

} // namespace shell
