/*
 * Gives failures an id, and finds it again behind a plain std::exception, with General as the
 * fallback.
 */
#include "runtime/base/Error.h"

namespace runtime {

Error::Error(const std::string& message, int id) : std::runtime_error(message), number(id) {}

Error::~Error() = default;

int errorId(const std::exception& failure) {
    const auto* error = dynamic_cast<const Error*>(&failure);
    return error ? error->id() : Error::General;
}

} // namespace runtime
