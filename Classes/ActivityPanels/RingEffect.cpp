/*
 * Puts a looping ring animation on a button and takes it off again. The caller keeps the returned
 * pointer and must pass it to RemoveRingEffect, which gives back the extra reference.
 */
#include "ActivityPanels/RingEffect.h"

#include <string>

#include "Config/EffectInfoMgr.h"
#include "SDK/gui/CWidget.h"
#include "ShowObject/OneAnimationShow.h"

namespace Dax {

namespace {
const char* const kRingKey = "ui/tx_yuan_xz";
}

COneAnimationShow* AddRingEffect(CWidget* button)
{
    if (!button)
        return nullptr;
    SEffectInfo record;
    if (CEffectInfoMgr* effects = CEffectInfoMgr::GetInstance())
        effects->GetEffectInfoByKey(kRingKey, record);
    COneAnimationShow* ring = COneAnimationShow::CreateWithFile(std::string("animation/effect/") + kRingKey + "/");
    if (!ring)
        return nullptr;
    ring->retain();
    ring->setScale(record.Scale);
    ring->SetAnimation(record.ActionID, 0, -1, 0, 0.2f);
    ring->setVisible(true);
    // In the button's own coordinates: an 80 by 60 button gets the ring at (40, 30).
    ring->setPosition(button->getContentSize().width / 2, button->getContentSize().height / 2);
    button->addChild(ring, 2);
    return ring;
}

void RemoveRingEffect(COneAnimationShow*& ring)
{
    if (!ring)
        return;
    // The caller's reference keeps the ring alive through the removal, so release follows it.
    ring->removeFromParentAndCleanup(true);
    ring->release();
    ring = nullptr;
}

} // namespace Dax
