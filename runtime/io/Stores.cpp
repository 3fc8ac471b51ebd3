/*
 * Builds a store when its name is first asked for; the map never moves it, so references stay
 * valid.
 */
#include "runtime/io/Stores.h"

namespace runtime {

LocalStore& Stores::open(std::string_view name) {
    return opened.try_emplace(std::string(name), files, diagnostics, name).first->second;
}

} // namespace runtime
