#pragma once

#include "runtime/graphics/Bitmap.h"

#include <map>
#include <string>

namespace runtime {

/// A web page as it came over the network. What it refers to is kept by address: empty if it has
/// been asked for but has not come.
struct PageSource {
    std::string address;
    std::string html;
    std::map<std::string, std::string> styleSheets;
    std::map<std::string, BitmapPtr> pictures;
};

} // namespace runtime
