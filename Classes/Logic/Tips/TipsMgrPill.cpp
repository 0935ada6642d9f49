#include "Logic/Tips/TipsMgr.h"

#include "Config/CItem.h"

namespace Dax {

void CPillTip::Open(EKind kind, const CItem& item, int source, const engine::Vec2& at) {
    m_eKind = kind;
    m_nTemplateId = static_cast<int>(item.GetTempleteId());
    m_strName = item.GetItemName();
    m_nSource = source;
    m_point = at;
    m_bOpen = true;
}

void CTipsMgr::ShowNingDanTips(CItem* item, int from, int value) {
    if (!item)
        return;
    m_ningDanTips.ShowTips(item, from, m_touchPoint, value);
}

void CTipsMgr::ShowNingQuanLuTips(CItem* item, int from, int value) {
    if (!item)
        return;
    m_pillTip.Open(CPillTip::kNingQuanLu, *item, from, m_touchPoint);
    m_ningQuanLuTips.ShowTips(item, from, m_touchPoint, value);
}

}  // namespace Dax
