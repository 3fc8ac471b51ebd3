#include "runtime/io/OpenFile.h"

#include "runtime/base/Error.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace runtime {

// Without O_NONBLOCK, a pipe that had taken a file's name would hang the app.
OpenFile::OpenFile(std::filesystem::path name, int flags)
    : path(std::move(name)),
      descriptor(::open(path.c_str(), flags | O_CLOEXEC | O_NONBLOCK, S_IRUSR | S_IWUSR)) {
    if (descriptor < 0)
        fail(errno);
}

OpenFile::~OpenFile() {
    ::close(descriptor);
}

std::size_t OpenFile::size() const {
    struct stat status {};
    if (::fstat(descriptor, &status) != 0)
        fail(errno);
    if (!S_ISREG(status.st_mode))
        throw Error(path.string() + ": not a file");
    return status.st_size;
}

std::string OpenFile::read(std::size_t offset, std::size_t count) const {
    std::string bytes(count, '\0');
    std::size_t done = 0;
    while (done < count) {
        const ssize_t got = ::pread(descriptor, bytes.data() + done, count - done, offset + done);
        if (got == 0)
            break;
        if (got > 0)
            done += got;
        else if (errno != EINTR)
            fail(errno);
    }
    bytes.resize(done);
    return bytes;
}

void OpenFile::write(std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(descriptor, bytes.data(), bytes.size());
        if (written >= 0)
            bytes.remove_prefix(written);
        else if (errno != EINTR)
            fail(errno);
    }
}

void OpenFile::sync() {
    // EINVAL: a file system that has no way to sync this, as some have none for a directory.
    if (::fsync(descriptor) != 0 && errno != EINVAL)
        fail(errno);
}

void OpenFile::fail(int reason) const {
    throw Error(path.string() + ": " + std::generic_category().message(reason));
}

} // namespace runtime
