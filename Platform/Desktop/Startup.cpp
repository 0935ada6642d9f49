#include "Startup.h"

#include "Engine/Director.h"
#include "Engine/Scene.h"

namespace host {

// No client start-up native is linked yet: the director runs an empty scene.
void startClient(const Options& options) {
    (void)options;
    engine::Director::getInstance()->runWithScene(engine::Scene::create());
}

}  // namespace host
