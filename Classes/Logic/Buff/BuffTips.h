#pragma once
// The buff tip. Closed until its feature fills it in.

#include <string>

#include "Engine/Types.h"
#include "SDK/core/CObjectBase.h"
#include "SDK/gui/CWindowHolder.h"

namespace Dax {

struct SBuffInfo;

class CBuffTips : public CObjectBase {
public:
    CBuffTips();
    ~CBuffTips() override;

    bool ShowTips(const SBuffInfo& buff);
    void OnUpdate(float dt);
    void CloseTips();
    // The point is the engine's touch location.
    bool IsContainsPoint(const engine::Vec2& point);
    bool IsOpen() const { return m_window.IsPlaced(); }
    CWidgetForm* GetWindow() const { return m_window.GetWindow(); }

private:
    CBuffTips(const CBuffTips&) = delete;
    CBuffTips& operator=(const CBuffTips&) = delete;

    CWindowHolder m_window;
};

}  // namespace Dax
