#pragma once
// The pet information tip. Closed until its feature fills it in.

#include <string>

#include "Engine/Types.h"
#include "SDK/core/CObjectBase.h"
#include "SDK/gui/CWindowHolder.h"

namespace Dax {

class CPetInforTips : public CObjectBase {
public:
    CPetInforTips();
    ~CPetInforTips() override;

    bool ShowTips(unsigned int petId, const engine::Vec2& point);
    void CloseTips();
    // The point is the engine's touch location.
    bool IsContainsPoint(const engine::Vec2& point);
    bool IsOpen() const { return m_window.IsPlaced(); }
    CWidgetForm* GetWindow() const { return m_window.GetWindow(); }

private:
    CPetInforTips(const CPetInforTips&) = delete;
    CPetInforTips& operator=(const CPetInforTips&) = delete;

    CWindowHolder m_window;
};

}  // namespace Dax
