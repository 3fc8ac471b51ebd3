#include "runtime/io/Disk.h"

#include "runtime/base/Error.h"
#include "runtime/io/OpenFile.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <unistd.h>

namespace runtime {
namespace {

namespace fs = std::filesystem;

void check(const std::error_code& failure, const fs::path& path) {
    if (failure)
        throw Error(path.string() + ": " + failure.message());
}

} // namespace

void Disk::replace(const fs::path& file, std::string_view content) {
    // Two copies of the app may be saving at once, so each has a draft of its own.
    const fs::path draft = fmt::format("{}+{}.draft", file.string(), ::getpid());
    makeDirectories(file.parent_path());
    try {
        write(draft, content);
        sync(draft);
        rename(draft, file);
    } catch (const Error&) {
        ::unlink(draft.c_str());
        throw;
    }
    sync(file.parent_path());
}

void Disk::rename(const fs::path& from, const fs::path& to) {
    std::error_code failure;
    fs::rename(from, to, failure);
    check(failure, to);
}

void Disk::makeDirectories(const fs::path& directory) {
    std::error_code failure;
    fs::create_directories(directory, failure);
    check(failure, directory);
}

void Disk::write(const fs::path& file, std::string_view content) {
    OpenFile(file, O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW).write(content);
}

void Disk::sync(const fs::path& path) {
    OpenFile(path, O_RDONLY).sync();
}

} // namespace runtime
