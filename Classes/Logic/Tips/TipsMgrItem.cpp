#include "Config/CEquipment.h"
#include "Config/CItem.h"
#include "Logic/Tips/TipsMgr.h"

namespace Dax {

void CTipsMgr::ShowTips(CItem* item, int source, int value) {
    if (!item) return;
    SItemTip tip;
    tip.bOpen = true;
    tip.nTemplateId = static_cast<int>(item->GetTempleteId());
    tip.llInstanceId = item->GetItemInstanceID();
    tip.strName = item->GetItemName();
    if (CEquipment* equipment = dynamic_cast<CEquipment*>(item)) {
        tip.bEquipment = true;
        tip.nIntensify = equipment->GetIntensifyLV();
    }
    tip.nSource = source;
    tip.nValue = value;
    tip.point = m_touchPoint;
    m_itemTip = tip;
    ++m_nItemTips;
}

}  // namespace Dax
