#include "Logic/ItemShow/ItemColorEffect.h"

#include <cstdint>
#include <string>

#include "Config/EffectInfoMgr.h"
#include "SDK/Animation/NewAnimation.h"
#include "SDK/gui/CWidget.h"

namespace Dax {

const char* ItemColorEffectKey(int colour) {
    static const char* const kKeys[6] = {"", "ui/226", "ui/227", "ui/228", "ui/229", "ui/226"};
    return colour >= 0 && colour <= 5 ? kKeys[colour] : "";
}

void SetItemColorEff(CWidget* widget, int colour) {
    if (!widget || colour < 0 || colour > 5) return;
    if (engine::Node* old = widget->getChildByTag(kItemColorTag)) old->removeFromParentAndCleanup(true);
    const std::string key = ItemColorEffectKey(colour);
    if (key.empty()) return;
    CNewAnimation* glow = CNewAnimation::AnimationWithFile("animation/effect/" + key + "/", false, true, false);
    if (!glow) {
        // Without its animation the widget still carries the colour, so a later colour
        // replaces it and the owner can read it back; the mark draws nothing.
        engine::Node* mark = engine::Node::create();
        if (!mark) return;
        mark->setTag(kItemColorTag);
        mark->setUserData(reinterpret_cast<void*>(static_cast<intptr_t>(colour)));
        widget->addChild(mark, 3);
        return;
    }
    SEffectInfo info;
    if (CEffectInfoMgr* effects = CEffectInfoMgr::GetInstance()) effects->GetEffectInfoByKey(key, info);
    glow->setTag(kItemColorTag);
    glow->setUserData(reinterpret_cast<void*>(static_cast<intptr_t>(colour)));
    glow->OnPlay(info.ActionID, 0, info.Loop, 0, 0.1f);
    const engine::Size size = widget->getContentSize();
    glow->setPosition(size.width / 2.f, size.height / 2.f);
    widget->addChild(glow, 3);
}

int GetItemColorEff(const CWidget* widget) {
    const engine::Node* glow = widget ? widget->getChildByTag(kItemColorTag) : nullptr;
    return glow ? static_cast<int>(reinterpret_cast<intptr_t>(glow->getUserData())) : -1;
}

engine::Node* CreateItemColorEffect(int colour) {
    const std::string key = ItemColorEffectKey(colour);
    if (key.empty()) return nullptr;
    CNewAnimation* glow = CNewAnimation::AnimationWithFile("animation/effect/" + key + "/", false, true, false);
    if (!glow) return nullptr;
    SEffectInfo info;
    if (CEffectInfoMgr* effects = CEffectInfoMgr::GetInstance()) effects->GetEffectInfoByKey(key, info);
    glow->setTag(kItemColorTag);
    glow->setUserData(reinterpret_cast<void*>(static_cast<intptr_t>(colour)));
    glow->OnPlay(info.ActionID, 0, info.Loop, 0, 0.1f);
    return glow;
}

engine::Node* CreateEffectOnce(const char* folder, float interval) {
    if (!folder) return nullptr;
    SEffectInfo info;
    if (CEffectInfoMgr* effects = CEffectInfoMgr::GetInstance()) effects->GetEffectInfoByKey(folder, info);
    CNewAnimation* effect = CNewAnimation::AnimationWithFile(folder, false, true, false);
    if (!effect) return nullptr;
    effect->setScale(info.Scale);
    effect->OnPlay(info.ActionID, 0, 1, 0, interval);
    return effect;
}

bool IsEffectFinished(const engine::Node* effect) {
    const CNewAnimation* animation = dynamic_cast<const CNewAnimation*>(effect);
    return !animation || animation->IsFinish();
}

}  // namespace Dax
