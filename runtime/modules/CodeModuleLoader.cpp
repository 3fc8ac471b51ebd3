/*
 * Runs one module at a time in an `Instance` with a scope of its own. `load` puts `start` off to a
 * later turn, and `start` creates the module and adds its root as a child. `unload` cuts the
 * module off at once but leaves its destruction to the loop, as the module's own code may still be
 * running. Since that code can unload or replace the instance at any step, `start` works on its
 * own pointer and compares it with `instance`.
 */
#include "runtime/modules/CodeModuleLoader.h"

#include "runtime/base/Error.h"
#include "runtime/modules/Services.h"
#include "runtime/modules/SharedObject.h"

#include <utility>

namespace runtime {

/// In the order in which each needs the ones before it.
struct CodeModuleLoader::Instance {
    explicit Instance(Loop& loop) : scope(loop) {}

    // Members are destroyed in reverse order, so the code outlasts the module and the objects that
    // run it.
    std::optional<SharedObject> code;
    Scope scope;
    std::unique_ptr<Module> module;
    DisplayObjectPtr root;
    Handle errorRelay;
};

CodeModuleLoader::CodeModuleLoader(Scope& scope, Services& services)
    : scope(scope), services(services) {}

CodeModuleLoader::~CodeModuleLoader() {
    unload();
}

void CodeModuleLoader::load(std::string_view address) {
    unload();
    pending = scope.after(0, [this, address = std::string(address)] {
        // The module or a listener may drop the last outside reference to this loader while the
        // action still uses it.
        const auto keptAlive = shared_from_this();
        try {
            start(address);
        } catch (const std::exception& failure) {
            // Unloading comes first, so a listener of `failed` finds the loader empty and may load
            // again.
            unload();
            failed.emit(failure.what());
            return;
        }
        // A module that unloaded itself while starting is reported neither as loaded nor as
        // failed.
        if (isLoaded())
            loaded.emit();
    });
}

void CodeModuleLoader::start(const std::string& address) {
    if (Http::isWebAddress(address))
        throw Error("code is never loaded from the web");
    // Whatever the module's first steps bring about may unload it again.
    const auto starting = instance = std::make_shared<Instance>(scope.loop());
    // Connected before the module is created, so failures in its first events are relayed too.
    starting->errorRelay =
        scope.listen(starting->scope.uncaughtError,
                     [this](const std::exception& failure) { uncaughtError.emit(failure); });

    const ModuleContext context{services, starting->scope};
    if (const ModuleFactory linked = services.loaders.linkedModule(address))
        starting->module = linked(context);
    else
        starting->module =
            starting->code.emplace(services.files.locate(address)).createModule(context);

    starting->root = starting->module->root();
    // If the module was unloaded or replaced meanwhile, its root must not be shown.
    if (starting->root && starting == instance) {
        starting->root->setScope(&starting->scope);
        addChild(starting->root);
    }
}

void CodeModuleLoader::unload() {
    pending.cancel();
    // Emptying `instance` first makes a nested call return early.
    const auto ending = std::exchange(instance, nullptr);
    if (!ending)
        return;
    ending->errorRelay.cancel();
    ending->scope.close();
    if (ending->root)
        ending->root->removeFromParent();

    // In two steps, as the module's objects may retire others when they go, and those still need
    // its scope and its code.
    Loop& loop = scope.loop();
    // A shared pointer to null still runs its deleter when released, which makes it a deferred
    // action here.
    loop.retireLast(std::shared_ptr<void>(nullptr, [ending](void*) {
        ending->root.reset();
        ending->module.reset();
    }));
    loop.retireLast(ending);
}

bool CodeModuleLoader::isLoaded() const {
    // `instance` is set before its module exists, so both are tested.
    return instance && instance->module;
}

std::shared_ptr<Object> CodeModuleLoader::findClass(std::string_view qualifiedName) const {
    return isLoaded() ? instance->module->findClass(qualifiedName) : nullptr;
}

double CodeModuleLoader::frameRate() const {
    return isLoaded() ? instance->module->frameRate() : NOT_A_NUMBER;
}

} // namespace runtime
