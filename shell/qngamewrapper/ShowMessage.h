#pragma once

#include "runtime/graphics/Fonts.h"
#include "shell/ui/TapToClose.h"

namespace shell {

/// A plain panel with a message just below its middle.
class ShowMessage final : public TapToClose {
public:
    ShowMessage(const runtime::Fonts& fonts, const runtime::Rect& panel, std::string_view message);
};

} // namespace shell
