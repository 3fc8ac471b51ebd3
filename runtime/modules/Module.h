#pragma once

#include "runtime/base/Object.h"
#include "runtime/display/DisplayObject.h"

namespace runtime {

class Scope;
struct Services;

/// What a code module is handed. The services and the scope outlive the module.
struct ModuleContext {
    Services& services;
    /// The module's own: all that it starts belongs here. It closes when the module is unloaded.
    Scope& scope;
};

/// One load of a code module, from the inside. It is destroyed, with its scope closed, after the
/// event in which it was unloaded. Its code goes with it, so it must leave no object of its own
/// making with anyone else: on the stage outside its root, for instance.
class Module {
public:
    virtual ~Module() = default;

    /// The host places it right after construction, and so before the load is reported complete.
    virtual DisplayObjectPtr root() const = 0;
    virtual double frameRate() const = 0;

    /// An exported class, or null: its members are the class-level fields and entries. Make it with
    /// `Object::create` and its entries with `Scope::callback`, so that the host may keep it.
    virtual std::shared_ptr<Object> findClass(std::string_view qualifiedName) const = 0;
};

using ModuleFactory = std::function<std::unique_ptr<Module>(const ModuleContext&)>;

/// What a shared object's entry point gives.
struct ModuleEntry {
    /// Raised whenever modules built for an older runtime would no longer work.
    static constexpr int VERSION = 1;

    int version;
    std::unique_ptr<Module> (*create)(const ModuleContext&);
};

template <typename ModuleClass>
std::unique_ptr<Module> createModule(const ModuleContext& context) {
    return std::make_unique<ModuleClass>(context);
}

} // namespace runtime

/// Defines a shared object's entry point. The class is a Module made from a ModuleContext.
#define VELLUMERE_MODULE(ModuleClass)                                                              \
    extern "C" [[gnu::visibility("default")]] const runtime::ModuleEntry* vellumereModuleEntry() { \
        static constexpr runtime::ModuleEntry ENTRY{runtime::ModuleEntry::VERSION,                 \
                                                    runtime::createModule<ModuleClass>};           \
        return &ENTRY;                                                                             \
    }
