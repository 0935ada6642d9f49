#pragma once

#include <string>

#include "Engine/Types.h"
#include "SDK/core/CObjectBase.h"
#include "SDK/gui/CWindowHolder.h"

namespace Dax {

// The gem set tip.
class CGemTitleTips : public CObjectBase {
public:
    CGemTitleTips();
    ~CGemTitleTips() override;

    bool ShowTips(int id);
    void CloseTips();
    // The point is the engine's touch location.
    bool IsContainsPoint(const engine::Vec2& point);
    bool IsOpen() const { return m_window.IsPlaced(); }
    CWidgetForm* GetWindow() const { return m_window.GetWindow(); }

private:
    CGemTitleTips(const CGemTitleTips&) = delete;
    CGemTitleTips& operator=(const CGemTitleTips&) = delete;

    CWindowHolder m_window;
};

// The gem tip.
class CGemTips : public CObjectBase {
public:
    CGemTips();
    ~CGemTips() override;

    bool ShowTips(int gemId);
    void CloseTips();
    // The point is the engine's touch location.
    bool IsContainsPoint(const engine::Vec2& point);
    bool IsOpen() const { return m_window.IsPlaced(); }
    CWidgetForm* GetWindow() const { return m_window.GetWindow(); }

private:
    CGemTips(const CGemTips&) = delete;
    CGemTips& operator=(const CGemTips&) = delete;

    CWindowHolder m_window;
};

}  // namespace Dax
