#pragma once

#include "runtime/io/LocalStore.h"

namespace runtime {

/// An app's local stores.
class Stores {
public:
    Stores(Files& files, Diagnostics& diagnostics) : files(files), diagnostics(diagnostics) {}

    /// Any text is a good name. The store is read once and then lives as long as the app.
    LocalStore& open(std::string_view name);

private:
    Files& files;
    Diagnostics& diagnostics;
    std::map<std::string, LocalStore, std::less<>> opened;
};

} // namespace runtime
