#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace runtime {

/// A file descriptor, for the runtime's own sources. Whatever fails throws an Error that gives the
/// path and the system's reason.
class OpenFile {
public:
    /// The flags are those of open(2).
    OpenFile(std::filesystem::path path, int flags);
    OpenFile(const OpenFile&) = delete;
    OpenFile& operator=(const OpenFile&) = delete;
    ~OpenFile();

    /// Fails for anything but a regular file.
    std::size_t size() const;
    /// Fewer bytes than asked for only at the end of the file.
    std::string read(std::size_t offset, std::size_t count) const;
    void write(std::string_view bytes);
    void sync();

private:
    [[noreturn]] void fail(int reason) const;

    std::filesystem::path path;
    int descriptor;
};

} // namespace runtime
