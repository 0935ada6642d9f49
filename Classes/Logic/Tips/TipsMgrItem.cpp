#include "Config/CEquipment.h"
#include "Config/CItem.h"
#include "Eneity/Role/Role.h"
#include "Engine/SpriteFrameCache.h"
#include "Engine/TextureCache.h"
#include "Logic/Tips/TipsMgr.h"

namespace Dax {

namespace {
const char* const kTipsSheet = "ui/tips.plist";
const char* const kTipsTexture = "ui/tips.pvr";

// The origins that show no worn piece beside an equipment tip.
bool Compares(int from) { return from != 0 && from != 3 && from != 7 && from != 8 && from != 11; }
}  // namespace

bool CTipsMgr::ShowTips(CItem* item, int from, int value) {
    if (!item)
        return false;
    engine::SpriteFrameCache* frames = engine::SpriteFrameCache::getInstance();
    frames->addSpriteFramesWithFile(kTipsSheet);
    bool shown = true;
    switch (item->ClassType()) {
    case ECT_EQUIPMENT:
        if (CEquipment* equipment = dynamic_cast<CEquipment*>(item)) {
            m_equipTips.ShowTips(equipment, from, m_touchPoint, value);
            if (Compares(from)) {
                CRole* hero = CRole::GetInstance();
                // Nothing worn there: the comparison tip refuses the null piece.
                CEquipment* worn = hero ? hero->GetEquipByPositon(equipment->GetKind()) : nullptr;
                m_compareTips.ShowTips(worn, 3, m_touchPoint, 0);
            }
        } else {
            shown = false;
        }
        break;
    case ECT_ITEM:
        m_itemTips.ShowTips(item, from, m_touchPoint, value);
        break;
    default:
        break;
    }
    // The open tips keep the frames they already use.
    frames->removeSpriteFramesFromFile(kTipsSheet);
    engine::TextureCache::getInstance()->removeTextureForKey(kTipsTexture);
    return shown;
}

}  // namespace Dax
