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

}  // namespace Dax
