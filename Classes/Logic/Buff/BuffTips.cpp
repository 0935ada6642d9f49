#include "Logic/Buff/BuffTips.h"

namespace Dax {

CBuffTips::CBuffTips() = default;
CBuffTips::~CBuffTips() { CloseTips(); }

bool CBuffTips::ShowTips(const SBuffInfo& buff) {
    (void)buff;
    return false;
}

void CBuffTips::OnUpdate(float dt) {
    (void)dt;
}

void CBuffTips::CloseTips() { m_window.Close(); }

bool CBuffTips::IsContainsPoint(const engine::Vec2& point) {
    CWidgetForm* window = m_window.GetWindow();
    return IsOpen() && window && window->IsContainsPoint(point);
}

}  // namespace Dax
