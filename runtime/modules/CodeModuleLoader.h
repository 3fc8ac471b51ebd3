#pragma once

#include "runtime/display/Sprite.h"
#include "runtime/loop/Scope.h"
#include "runtime/modules/Module.h"

namespace runtime {

/// Runs one code module and shows its root. Put it on the stage before loading, and the module
/// starts there. Destroying it unloads the module.
class CodeModuleLoader : public Sprite {
public:
    /// The scope is the host's, in which the load's end is told.
    CodeModuleLoader(Scope& scope, Services& services);
    ~CodeModuleLoader() override;

    Signal<> loaded;
    Signal<const std::string&> failed;
    /// A failure ended one of the module's events. The module goes on.
    Signal<const std::exception&> uncaughtError;

    /// Loads an installed file or a stored copy, never a web address, on a later turn of the loop.
    /// Whatever was loaded or loading is unloaded first.
    void load(std::string_view address);
    /// Nothing of the module runs after this but what is running now: it may be called from inside
    /// the module's own call.
    void unload();

    bool isLoaded() const;
    /// Null if nothing is loaded or the module exports no such class.
    std::shared_ptr<Object> findClass(std::string_view qualifiedName) const;
    /// The rate that the module declares; NaN if nothing is loaded.
    double frameRate() const;

private:
    struct Instance;

    void start(const std::string& address);

    Scope& scope;
    Services& services;
    Handle pending;
    std::shared_ptr<Instance> instance;
};

} // namespace runtime
