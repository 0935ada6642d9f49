#pragma once
// The strengthening-suit tip. Closed until its feature fills it in.

#include <string>

#include "Engine/Types.h"
#include "SDK/core/CObjectBase.h"
#include "SDK/gui/CWindowHolder.h"

namespace Dax {

class CStrengSuitTips : public CObjectBase {
public:
    CStrengSuitTips();
    ~CStrengSuitTips() override;

    bool ShowTips(unsigned char kind);
    void CloseTips();
    // The point is the engine's touch location.
    bool IsContainsPoint(const engine::Vec2& point);
    bool IsOpen() const { return m_window.IsPlaced(); }
    CWidgetForm* GetWindow() const { return m_window.GetWindow(); }

private:
    CStrengSuitTips(const CStrengSuitTips&) = delete;
    CStrengSuitTips& operator=(const CStrengSuitTips&) = delete;

    CWindowHolder m_window;
};

}  // namespace Dax
