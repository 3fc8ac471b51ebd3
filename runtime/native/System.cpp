#include "runtime/native/System.h"

#include "runtime/base/Url.h"

#include <algorithm>

namespace runtime {

bool System::openLink(const std::string& link) {
    // The system's opener would take a text without a scheme for a file name or for an option.
    const std::string scheme = schemeOf(link);
    const bool printable =
        std::ranges::none_of(link, [](unsigned char byte) { return byte < ' '; });
    return !scheme.empty() && scheme != "file" && printable && launch(link);
}

} // namespace runtime
