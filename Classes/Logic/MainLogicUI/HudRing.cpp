/*
 * Creates, places and removes the looping ring effect of a HUD button. AddHudRing takes scale and
 * action from the effect record, the frames from the folder, and hands the caller a reference that
 * RemoveHudRing later clears.
 */
#include "Logic/MainLogicUI/HudRing.h"

#include "Config/EffectInfoMgr.h"
#include "Engine/BlendFunc.h"
#include "SDK/gui/CWidget.h"
#include "ShowObject/OneAnimationShow.h"

namespace Dax {

namespace {

const char* const kCircleFolder = "animation/effect/ui/tx_yuan_xz/";
const float kFrameSpeed = 0.2f;
const unsigned int kGlOneMinusDstColor = 0x0307;

}  // namespace

SHudRing CircleRing() {
    SHudRing ring;
    ring.key = kCircleFolder;
    ring.folder = kCircleFolder;
    return ring;
}

SHudRing FlowerRing() {
    SHudRing ring;
    ring.key = "ui/tx_yuan_xz";
    ring.folder = kCircleFolder;
    ring.scaled = false;
    return ring;
}

engine::RefPtr<COneAnimationShow> AddHudRing(const SHudRing& ring, CWidget* centreOn, engine::Node* parent) {
    if (!centreOn || !parent) return nullptr;
    SEffectInfo record;
    // A missing manager leaves the record at its defaults; the ring still plays.
    if (CEffectInfoMgr* effects = CEffectInfoMgr::GetInstance()) effects->GetEffectInfoByKey(ring.key, record);
    engine::RefPtr<COneAnimationShow> show = COneAnimationShow::CreateWithFile(ring.folder);
    if (!show) return nullptr;
    if (ring.chatBlend && record.Blend == 1)
        show->setBlendFunc(engine::BlendFunc(kGlOneMinusDstColor, engine::BlendFunc::kOne));
    if (ring.scaled) show->setScale(record.Scale);
    show->SetAnimation(record.ActionID, 0, ring.loops, 0, kFrameSpeed);
    show->setVisible(true);
    const engine::Size& size = centreOn->getContentSize();
    // Counted from the parent's origin: a widget of 80 by 60 puts the ring at (40, 30).
    show->setPosition(size.width / 2, size.height / 2);
    parent->addChild(show.get(), 0);
    return show;
}

void RemoveHudRing(engine::RefPtr<COneAnimationShow>& ring) {
    // Taken off the parent first, as dropping this reference alone would leave the ring on screen.
    if (ring) ring->removeFromParentAndCleanup(true);
    ring = nullptr;
}

}  // namespace Dax
