#include "Logic/Tips/SiLingFuTiTips.h"

namespace Dax {

CSiLingFuTiTips1::CSiLingFuTiTips1() = default;
CSiLingFuTiTips1::~CSiLingFuTiTips1() { CloseTips(); }

bool CSiLingFuTiTips1::ShowTips(const std::string& first, const std::string& second) {
    (void)first;
    (void)second;
    return false;
}

void CSiLingFuTiTips1::CloseTips() { m_window.Close(); }

bool CSiLingFuTiTips1::IsContainsPoint(const engine::Vec2& point) {
    CWidgetForm* window = m_window.GetWindow();
    return IsOpen() && window && window->IsContainsPoint(point);
}

CSiLingFuTiTips2::CSiLingFuTiTips2() = default;
CSiLingFuTiTips2::~CSiLingFuTiTips2() { CloseTips(); }

bool CSiLingFuTiTips2::ShowTips(const std::string& first, const std::string& second) {
    (void)first;
    (void)second;
    return false;
}

void CSiLingFuTiTips2::CloseTips() { m_window.Close(); }

bool CSiLingFuTiTips2::IsContainsPoint(const engine::Vec2& point) {
    CWidgetForm* window = m_window.GetWindow();
    return IsOpen() && window && window->IsContainsPoint(point);
}

}  // namespace Dax
