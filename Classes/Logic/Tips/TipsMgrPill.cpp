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

// The tip has no window of its own yet, so no touch lands inside it.
bool CPillTip::TipContainsPoint(const engine::Vec2& point) const {
    (void)point;
    return false;
}

void CTipsMgr::ShowNingDanTips(CItem* item, int from, int value) {
    if (!item)
        return;
    // Old record, to go when the meditation tests look at the pill tip itself.
    AddTip(&m_pillTip);
    m_pillTip.Open(CPillTip::kPill, *item, from, m_touchPoint);
    m_ningDanTips.ShowTips(item, from, m_touchPoint, value);
}

void CTipsMgr::ShowNingQuanLuTips(CItem* item, int from, int value) {
    (void)value;
    if (!item)
        return;
    AddTip(&m_pillTip);
    m_pillTip.Open(CPillTip::kNingQuanLu, *item, from, m_touchPoint);
}

}  // namespace Dax
