#include "shell/core/FileStorage.h"

#include "runtime/base/Error.h"

namespace shell {

using namespace runtime;

namespace {

/// Only the first of each separator goes: the copies that devices hold already are named so.
std::string flatten(std::string_view name) {
    std::string flat(name);
    for (const char separator : {'/', '\\'})
        if (const std::size_t at = flat.find(separator); at != std::string::npos)
            flat[at] = '_';
    return flat;
}

} // namespace

std::string FileStorage::getFilePath(std::string_view name) const {
    const std::string flat = flatten(name);
    return files.isStored(flat) ? Files::storedAddress(flat) : std::string(name);
}

bool FileStorage::storeFile(std::string_view name, std::string_view bytes) {
    try {
        files.store(flatten(name), bytes);
        return true;
    } catch (const Error&) {
        return false;
    }
}

} // namespace shell
