#pragma once

#include "runtime/base/Diagnostics.h"
#include "runtime/base/Value.h"
#include "runtime/io/Files.h"

#include <map>

namespace runtime {

/// A few values by key that outlast the app, each with its kind, in one stored file.
class LocalStore {
public:
    using Entries = std::map<std::string, Value, std::less<>>;

    /// A file that cannot be read is set aside, and the store starts empty.
    LocalStore(Files& files, Diagnostics& diagnostics, std::string_view name);

    /// Undefined if there is no such key.
    Value get(std::string_view key) const;
    /// Undefined removes the key. Throws an Error for a callback, a list or an object.
    void set(std::string_view key, Value value);
    const Entries& entries() const { return values; }

    /// Writes what has changed, durably. If that fails the old file stays, the player is told in
    /// one line, and the answer is false.
    bool flush();

private:
    void setAside();

    Files& files;
    Diagnostics& diagnostics;
    std::string fileName;
    Entries values;
    std::string onDisk;    ///< The file's content, as far as it is known.
    bool inTheWay = false; ///< An unreadable file still has the store's name.
    bool failing = false;  ///< The last flush failed, and that has been told.
};

} // namespace runtime
