#include "Logic/Tips/PetInforTips.h"

namespace Dax {

CPetInforTips::CPetInforTips() = default;
CPetInforTips::~CPetInforTips() { CloseTips(); }

bool CPetInforTips::ShowTips(unsigned int petId, const engine::Vec2& point) {
    (void)petId;
    (void)point;
    return false;
}

void CPetInforTips::CloseTips() { m_window.Close(); }

bool CPetInforTips::IsContainsPoint(const engine::Vec2& point) {
    CWidgetForm* window = m_window.GetWindow();
    return IsOpen() && window && window->IsContainsPoint(point);
}

}  // namespace Dax
