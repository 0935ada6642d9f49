/*
 * Keeps a singleton around three containers that this code clears but does not fill; Initialize
 * and _LoadConfig succeed without doing work.
 */
#include "SDK/Animation/AnimationManager.h"

#include "SDK/core/Assert.h"

namespace Dax {

namespace {
const char* const kSource = __FILE__;
}

CAnimationManager::CAnimationManager() : CSingleton(kSource, "CAnimationManager", __LINE__) {}

CAnimationManager::~CAnimationManager() {
    if (!IsRegistered()) AssertError(kSource, "~CAnimationManager", __LINE__);
    ClearInstance();
    Uninitialize();
}

CAnimationManager* CAnimationManager::Instance() {
    // The pointer is returned even after the report, so a caller can still receive null.
    if (!GetInstance()) AssertError(kSource, "Instance", __LINE__);
    return GetInstance();
}

bool CAnimationManager::Initialize() { return true; }

void CAnimationManager::Uninitialize() {
    m_Animations.clear();
    m_Frames.clear();
    m_Modules.clear();
}

CAniSpriteBatchNode* CAnimationManager::CreateAnimation(const std::string& path) {
    (void)path;
    return nullptr;
}

// Leaves the record as the caller passed it; true says nothing about the path.
bool CAnimationManager::_LoadConfig(AnimationData& record, const std::string& path) {
    (void)record;
    (void)path;
    return true;
}

}  // namespace Dax
