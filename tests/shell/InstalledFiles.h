#pragma once

#include "tests/support/TemporaryDirectory.h"

namespace test {

/// A copy of the build's installed files, without the code, that a test may change.
class InstalledFiles {
public:
    explicit InstalledFiles(const std::filesystem::path& originals = VELLUMERE_APP_DIR);

    const std::filesystem::path& appDirectory() const { return directory.path(); }

    /// Adds or replaces an installed file.
    void install(const std::filesystem::path& name, std::string_view content) const;
    void installCopy(const std::filesystem::path& name, const std::filesystem::path& source) const;
    void uninstall(const std::filesystem::path& name) const;

private:
    TemporaryDirectory directory;
};

} // namespace test
