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

void CTipsMgr::_ShowPillTip(CPillTip::EKind kind, CItem* item, int source) {
    if (!item) return;
    AddTip(&m_pillTip);
    m_pillTip.Open(kind, *item, source, m_touchPoint);
}

void CTipsMgr::ShowNingDanTips(CItem* item, int source, int flag) {
    (void)flag;
    _ShowPillTip(CPillTip::kPill, item, source);
}

void CTipsMgr::ShowNingQuanLuTips(CItem* item, int source, int flag) {
    (void)flag;
    _ShowPillTip(CPillTip::kNingQuanLu, item, source);
}

}  // namespace Dax
