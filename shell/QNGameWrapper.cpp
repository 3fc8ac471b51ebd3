/*
 * Starts the whole shell from the initializer list, where each member is built from the ones
 * before it, and ends it in the destructor.
 */
#include "shell/QNGameWrapper.h"

#include "shell/StartUp.h"

namespace shell {

using namespace runtime;

QNGameWrapper::QNGameWrapper(Scope& scope, Services& app, const Xml& descriptor)
    : root(app.stage.add<Sprite>()), env(scope, app, *root), shellServices(env),
      controller(StartUp(shellServices).run(descriptor)) {}

QNGameWrapper::~QNGameWrapper() {
    controller->gameWrapper.shutdownGame();
    shellServices.partners.onAppQuit();
    root->removeFromParent();
}

} // namespace shell
