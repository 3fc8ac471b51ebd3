/*
 * Keeps a store's values in memory and saves them as one whole file. The constructor loads the
 * file, get and set touch only the memory, and flush writes when the text differs from what the
 * disk is known to hold. A file that could not be read is renamed before anything is written under
 * its name.
 */
#include "runtime/io/LocalStore.h"

#include "runtime/base/Error.h"
#include "runtime/io/StoreFormat.h"

#include <utility>

namespace runtime {

LocalStore::LocalStore(Files& files, Diagnostics& diagnostics, std::string_view name)
    : files(files), diagnostics(diagnostics), fileName(toFileName(name)) {
    if (!files.isStored(fileName))
        return;
    try {
        std::string file = files.read(Files::storedAddress(fileName));
        auto entries = storeFormat::read(file);
        if (!entries)
            throw Error("its file is damaged");
        values = std::move(*entries);
        // The format accepts only text that it would write itself, so a flush without changes
        // finds the two equal and writes nothing.
        onDisk = std::move(file);
    } catch (const Error& failure) {
        diagnostics.error("The store \"{}\" cannot be read and starts empty: {}", fileName,
                          failure.what());
        inTheWay = true;
        try {
            setAside();
        } catch (const Error&) {
            // The first flush tries again, and tells if it cannot.
        }
    }
}

Value LocalStore::get(std::string_view key) const {
    const auto entry = values.find(key);
    return entry == values.end() ? Value() : entry->second;
}

void LocalStore::set(std::string_view key, Value value) {
    if (value.kind() == Value::Kind::Undefined)
        values.erase(std::string(key));
    else if (storeFormat::canHold(value))
        values.insert_or_assign(std::string(key), std::move(value));
    else
        throw Error(fmt::format("a store cannot keep the value of \"{}\"", key),
                    Error::BadArgument);
}

bool LocalStore::flush() {
    std::string file = storeFormat::write(values);
    if (file == onDisk)
        return true;
    try {
        // If the write fails, the file's content is no longer certain. Empty text equals no
        // written store, so the next flush tries again.
        onDisk.clear();
        if (inTheWay)
            setAside();
        files.store(fileName, file);
    } catch (const Error& failure) {
        // Told once for a run of failures; a flush that succeeds arms it again.
        if (!std::exchange(failing, true))
            diagnostics.error("The store \"{}\" cannot be saved: {}", fileName, failure.what());
        return false;
    }
    onDisk = std::move(file);
    failing = false;
    return true;
}

void LocalStore::setAside() {
    // No store's file has a "+" in its name.
    std::string aside = fileName + "+damaged";
    // Earlier damaged files are kept: if "a+damaged" is taken, "a+damaged2" is next.
    for (int copy = 2; files.isStored(aside); ++copy)
        aside = fmt::format("{}+damaged{}", fileName, copy);
    files.renameStored(fileName, aside);
    inTheWay = false;
}

} // namespace runtime
