/*
 * Resolves addresses to paths in the installed or the storage directory, then reads them or hands
 * them to the disk for writing. Stored addresses carry a prefix and a percent-encoded name, while
 * storing and renaming take the plain name. Both ways pass through the same check, which keeps
 * names inside their directory.
 */
#include "runtime/io/Files.h"

#include "runtime/base/Error.h"
#include "runtime/base/Text.h"
#include "runtime/base/Url.h"
#include "runtime/io/OpenFile.h"

#include <fcntl.h>
#include <fmt/core.h>

#include <cstdlib>

namespace runtime {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view STORED = "stored:/";

/// Judged by the name alone: a link that the owner of the directory has put there is followed.
bool staysInside(std::string_view name) {
    // Normalising first lets "ads/../a.png" pass as "a.png", while "a/../../b" becomes "../b" and
    // is refused. A NUL is refused because system calls would end the path there.
    const fs::path path = fs::path(name).lexically_normal();
    return !path.empty() && path.is_relative() && path != "." && *path.begin() != ".." &&
           name.find('\0') == name.npos;
}

fs::path inside(const fs::path& directory, std::string_view name) {
    // An empty directory means that there is none; joining the name to it would give a path
    // relative to the working directory.
    if (directory.empty() || !staysInside(name))
        throw Error(fmt::format("\"{}\" is not among the app's files", name));
    return directory / fs::path(name).lexically_normal();
}

} // namespace

Files::Files(fs::path appDirectory, fs::path storageDirectory, std::unique_ptr<Disk> disk)
    : installed(std::move(appDirectory)), storage(std::move(storageDirectory)),
      disk(std::move(disk)) {}

std::string Files::storedAddress(std::string_view name) {
    return std::string(STORED) + percentEncode(name);
}

// A name that is refused, a directory and an unreachable path all count as no file, without an
// Error.
bool Files::exists(std::string_view address) const {
    try {
        std::error_code unreachable;
        return fs::is_regular_file(locate(address), unreachable);
    } catch (const Error&) {
        return false;
    }
}

fs::path Files::locate(std::string_view address) const {
    // The query is cut off before decoding, so that a question mark encoded in a stored name is
    // not taken for its start.
    address = address.substr(0, address.find('?'));
    if (address.starts_with(STORED))
        return inside(storage, percentDecode(address.substr(STORED.size())));
    return inside(installed, address);
}

std::string Files::read(std::string_view address) const {
    return readFile(locate(address));
}

void Files::store(std::string_view name, std::string_view content) {
    disk->replace(inside(storage, name), content);
}

void Files::renameStored(std::string_view name, std::string_view newName) {
    disk->rename(inside(storage, name), inside(storage, newName));
}

std::string readFile(const fs::path& file) {
    const OpenFile opened(file, O_RDONLY);
    return opened.read(0, opened.size());
}

// A relative or empty variable counts as unset, so the next choice is tried.
fs::path defaultStorageDirectory(std::string_view applicationId) {
    const auto fromEnvironment = [](const char* variable) {
        const char* value = std::getenv(variable);
        return value && fs::path(value).is_absolute() ? fs::path(value) : fs::path();
    };
    const std::string folder = toFileName(applicationId);
    if (const fs::path data = fromEnvironment("XDG_DATA_HOME"); !data.empty())
        return data / folder;
    if (const fs::path home = fromEnvironment("HOME"); !home.empty())
        return home / ".local/share" / folder;
    return {};
}

std::string toFileName(std::string_view text) {
    const std::string name = percentEncode(text);
    // No encoded text has a "%" that is not followed by digits.
    return name.empty() || name == "." || name == ".." ? "%" + name : name;
}

} // namespace runtime
