#include "Logic/Tips/RenownTips.h"

namespace Dax {

CRenownTips::CRenownTips() {}

CRenownTips::~CRenownTips() { Destroy(); }

bool CRenownTips::Init() { return false; }

void CRenownTips::Destroy() { m_window.Close(); }

bool CRenownTips::IsContainsPoint(const engine::Vec2& point) {
    CWidgetForm* window = m_window.GetWindow();
    return IsOpen() && window && window->IsContainsPoint(point);
}

}  // namespace Dax
