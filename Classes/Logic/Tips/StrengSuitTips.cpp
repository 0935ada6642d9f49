#include "Logic/Tips/StrengSuitTips.h"

namespace Dax {

CStrengSuitTips::CStrengSuitTips() = default;
CStrengSuitTips::~CStrengSuitTips() { CloseTips(); }

bool CStrengSuitTips::ShowTips(unsigned char kind) {
    (void)kind;
    return false;
}

void CStrengSuitTips::CloseTips() { m_window.Close(); }

bool CStrengSuitTips::IsContainsPoint(const engine::Vec2& point) {
    CWidgetForm* window = m_window.GetWindow();
    return IsOpen() && window && window->IsContainsPoint(point);
}

}  // namespace Dax
