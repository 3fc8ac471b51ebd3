/*
 * Formats a diagnostic line and hands it to the sink.
 */
#include "runtime/base/Diagnostics.h"

#include <cstdio>

namespace runtime {

Diagnostics::Diagnostics()
    : sink([](Level, std::string_view line) {
          // The view need not end in a null, hence the length.
          std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
      }) {}

void Diagnostics::write(Level level, fmt::string_view format, fmt::format_args args) const {
    sink(level, fmt::vformat(format, args));
}

} // namespace runtime
