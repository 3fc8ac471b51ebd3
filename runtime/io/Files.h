#pragma once

#include "runtime/io/Disk.h"

#include <memory>
#include <string>

namespace runtime {

/// The files that an app can reach: those installed with it, and those in its storage directory.
///
/// An installed file's address is its relative path, such as "ads/closeButton.png"; a stored
/// file's is given by `storedAddress`. A query after either is ignored. No name or address leads
/// out of the two directories.
class Files {
public:
    /// The storage directory is made when something is first stored.
    Files(std::filesystem::path appDirectory, std::filesystem::path storageDirectory,
          std::unique_ptr<Disk> disk = std::make_unique<Disk>());

    const std::filesystem::path& appDirectory() const { return installed; }
    const std::filesystem::path& storageDirectory() const { return storage; }

    static std::string storedAddress(std::string_view name);

    /// Whether there is a file at the address.
    bool exists(std::string_view address) const;
    bool isStored(std::string_view name) const { return exists(storedAddress(name)); }

    // These throw an Error if they fail.
    std::filesystem::path locate(std::string_view address) const;
    std::string read(std::string_view address) const;
    /// Replaces the stored file of that name, whole or not at all.
    void store(std::string_view name, std::string_view content);
    void renameStored(std::string_view name, std::string_view newName);

private:
    std::filesystem::path installed;
    std::filesystem::path storage;
    std::unique_ptr<Disk> disk;
};

/// The content of any file. Throws an Error if it cannot be read.
std::string readFile(const std::filesystem::path& file);

/// The app's own folder in the user's data directory, $XDG_DATA_HOME or ~/.local/share.
/// Empty, so that nothing can be stored, if the user has neither.
std::filesystem::path defaultStorageDirectory(std::string_view applicationId);

/// A name for one file that is much like the text, and that no other text gives.
std::string toFileName(std::string_view text);

} // namespace runtime
