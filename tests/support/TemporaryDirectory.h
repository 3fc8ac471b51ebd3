#pragma once

#include <filesystem>
#include <string_view>

namespace test {

/// A new, empty directory, which is removed again with all that is in it.
class TemporaryDirectory {
public:
    explicit TemporaryDirectory(
        const std::filesystem::path& parent = std::filesystem::temp_directory_path());
    TemporaryDirectory(const TemporaryDirectory&) = delete;
    TemporaryDirectory& operator=(const TemporaryDirectory&) = delete;
    ~TemporaryDirectory();

    const std::filesystem::path& path() const { return directory; }

    /// Writes a file, with any directories that lead to it, and gives its path.
    std::filesystem::path write(const std::filesystem::path& name, std::string_view content) const;

private:
    std::filesystem::path directory;
};

} // namespace test
