#pragma once

#include "runtime/modules/LoaderView.h"
#include "shell/core/Environment.h"

namespace shell {

/// An installed picture that fills the screen, in the version for the app's orientation. A file of
/// exactly twice the screen's width is taken to be of double density; any other is shown as it is.
class ScreenPicture : public runtime::LoaderView {
public:
    ScreenPicture(const Environment& env, std::string_view landscapeFile,
                  std::string_view portraitFile);
};

} // namespace shell
