#include "Logic/Tips/BossInfoTips.h"

namespace Dax {

CBossInfoTips::CBossInfoTips() {}

CBossInfoTips::~CBossInfoTips() { CloseTips(); }

bool CBossInfoTips::ShowTips(int) { return false; }

void CBossInfoTips::CloseTips() { m_window.Close(); }

bool CBossInfoTips::IsContainsPoint(const engine::Vec2& point) {
    CWidgetForm* window = m_window.GetWindow();
    return IsOpen() && window && window->IsContainsPoint(point);
}

CJuDaxBossTips::CJuDaxBossTips() {}

CJuDaxBossTips::~CJuDaxBossTips() { CloseTips(); }

bool CJuDaxBossTips::ShowTips(int) { return false; }

void CJuDaxBossTips::CloseTips() { m_window.Close(); }

bool CJuDaxBossTips::IsContainsPoint(const engine::Vec2& point) {
    CWidgetForm* window = m_window.GetWindow();
    return IsOpen() && window && window->IsContainsPoint(point);
}

CJuDaxMonsterTips::CJuDaxMonsterTips() {}

CJuDaxMonsterTips::~CJuDaxMonsterTips() { CloseTips(); }

bool CJuDaxMonsterTips::ShowTips(int) { return false; }

void CJuDaxMonsterTips::CloseTips() { m_window.Close(); }

bool CJuDaxMonsterTips::IsContainsPoint(const engine::Vec2& point) {
    CWidgetForm* window = m_window.GetWindow();
    return IsOpen() && window && window->IsContainsPoint(point);
}

}  // namespace Dax
