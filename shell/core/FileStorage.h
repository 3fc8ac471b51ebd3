#pragma once

#include "runtime/io/Files.h"

namespace shell {

/// Lets a copy in the storage directory take the place of an installed file. A name that would
/// lead out of that directory finds no copy and stores nothing.
class FileStorage {
public:
    explicit FileStorage(runtime::Files& files) : files(files) {}

    /// The address of the copy if there is one, else the name as it was given.
    std::string getFilePath(std::string_view name) const;
    /// False if nothing was stored.
    bool storeFile(std::string_view name, std::string_view bytes);

private:
    runtime::Files& files;
};

} // namespace shell
