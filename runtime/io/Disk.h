#pragma once

#include <filesystem>
#include <string_view>

namespace runtime {

/// The steps by which a file is written. Each throws an Error if it fails.
class Disk {
public:
    virtual ~Disk() = default;

    /// Puts new content in a file's place, whole or not at all, even if the power fails.
    void replace(const std::filesystem::path& file, std::string_view content);

    virtual void rename(const std::filesystem::path& from, const std::filesystem::path& to);

protected:
    virtual void makeDirectories(const std::filesystem::path& directory);
    virtual void write(const std::filesystem::path& file, std::string_view content);
    /// Waits until a file or a directory has reached the medium.
    virtual void sync(const std::filesystem::path& path);
};

} // namespace runtime
