/*
 * Replaces a file by writing a draft beside it and renaming that over the old one. The draft is
 * synced before the renaming, so that the name never leads to content that has not reached the
 * medium. System failures become an Error that names the path.
 */
#include "runtime/io/Disk.h"

#include "runtime/base/Conversions.h"
#include "runtime/base/Error.h"
#include "runtime/io/OpenFile.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>

namespace runtime {
namespace {

namespace fs = std::filesystem;

void check(const std::error_code& failure, const fs::path& path) {
    if (failure)
        throw Error(path.string() + ": " + failure.message());
}

/// Two copies of the app may be saving at once, so each has a draft of its own.
fs::path draftOf(const fs::path& file, pid_t writer) {
    // Process 42 saving "save.dat" writes "save.dat+42.draft", in the same directory, so that the
    // renaming stays within one file system.
    return fmt::format("{}+{}.draft", file.string(), writer);
}

/// A process that was killed while it saved has left its draft behind.
void removeAbandonedDrafts(const fs::path& file) {
    std::error_code unreadable;
    for (fs::directory_iterator entry(file.parent_path(), unreadable), end; entry != end;
         entry.increment(unreadable)) {
        const std::string name = entry->path().stem();
        const pid_t writer = toInt(toNumber(name.substr(name.rfind('+') + 1)));
        // Signal 0 only asks whether the process exists. ESRCH alone means that it is gone; a
        // living process of another user gives EPERM, and its draft stays.
        if (writer > 0 && entry->path() == draftOf(file, writer) && ::kill(writer, 0) != 0 &&
            errno == ESRCH)
            ::unlink(entry->path().c_str());
    }
}

} // namespace

void Disk::replace(const fs::path& file, std::string_view content) {
    const fs::path draft = draftOf(file, ::getpid());
    makeDirectories(file.parent_path());
    removeAbandonedDrafts(file);
    try {
        write(draft, content);
        sync(draft);
        rename(draft, file);
    } catch (const Error&) {
        ::unlink(draft.c_str());
        throw;
    }
    // The renaming itself lasts through a power failure only once the directory is synced.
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
