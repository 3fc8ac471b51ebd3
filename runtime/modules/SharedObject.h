#pragma once

#include "runtime/modules/Module.h"

#include <filesystem>

namespace runtime {

/// A code module's file, mapped for as long as this exists.
class SharedObject {
public:
    /// Throws an Error if the file is not a whole code module made for this runtime.
    explicit SharedObject(const std::filesystem::path& file);

    std::unique_ptr<Module> createModule(const ModuleContext& context) const {
        return entry->create(context);
    }

private:
    std::unique_ptr<void, int (*)(void*)> library;
    const ModuleEntry* entry = nullptr;
};

} // namespace runtime
