#ifndef VALTO_UTILITY_SERVICEHOOKS_H
#define VALTO_UTILITY_SERVICEHOOKS_H
// What the core services ask of the layers above them: the platform bridge
// (analytics marks, the external storage path, the memory figures) and the UI
// layer of the root scene. The kernel fills the hooks at start-up; each looks
// its answer up when called. Unset, marks go nowhere, the storage path is empty,
// the figures are 0 and there is no UI layer.

#include <string>

namespace engine {
class Node;
}

struct SServiceHooks {
    void (*pMarkUI)(const std::string& name) = nullptr;
    std::string (*pStoragePath)() = nullptr;
    // Kilobytes, as the platform side reports them.
    int (*pSelfUsedKB)() = nullptr;
    int (*pSysFreeKB)() = nullptr;
    engine::Node* (*pUILayer)() = nullptr;
};

void SetServiceHooks(const SServiceHooks& hooks);
const SServiceHooks& GetServiceHooks();

#endif
