#ifndef VALTO_SDK_ANIMATION_ANIMATIONMANAGER_H
#define VALTO_SDK_ANIMATION_ANIMATIONMANAGER_H
// A manager of animation records that the client does not use yet: it is made
// and deleted with the main logic and answers nothing.

#include <map>
#include <string>
#include <vector>

#include "SDK/Animation/AnimationCreator.h"
#include "SDK/core/Singleton.h"

namespace Dax {

class CAniSpriteBatchNode;

class CAnimationManager : public CSingleton<CAnimationManager> {
public:
    CAnimationManager();
    ~CAnimationManager();
    static CAnimationManager* Instance();

    bool Initialize();
    void Uninitialize();
    // Always null: no animation is made by name.
    CAniSpriteBatchNode* CreateAnimation(const std::string& path);
    size_t GetAnimationCount() const { return m_Animations.size(); }

private:
    bool _LoadConfig(AnimationData& record, const std::string& path);

    std::map<std::string, AnimationData> m_Animations;
    std::vector<AnimationFrame> m_Frames;
    std::vector<AnimationModule> m_Modules;

    CAnimationManager(const CAnimationManager&) = delete;
    CAnimationManager& operator=(const CAnimationManager&) = delete;
};

}  // namespace Dax

#endif
