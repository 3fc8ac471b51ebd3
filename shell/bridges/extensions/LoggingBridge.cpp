/*
 * Keeps log entries in a queue that grows until it is read, since only getLog trims it.
 */
#include "shell/bridges/extensions/LoggingBridge.h"

#include <fmt/format.h>

namespace shell {

void LoggingBridge::setLoggingEnabled(bool on) {
    logging = on;
    call("setLogging", {on});
}

void LoggingBridge::log(std::initializer_list<std::string_view> pieces) {
    if (logging)
        entries.push_back(fmt::to_string(fmt::join(pieces, " ")));
}

std::string LoggingBridge::getLog(std::size_t limit) {
    // With 103 entries and a limit of 100, the three oldest go.
    while (entries.size() > limit)
        entries.pop_front();
    return fmt::to_string(fmt::join(entries, "\n"));
}

} // namespace shell
