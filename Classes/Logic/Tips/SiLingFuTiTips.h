#pragma once
// The two forms of the four-beasts tip. Closed until its feature fills it in.

#include <string>

#include "Engine/Types.h"
#include "SDK/core/CObjectBase.h"
#include "SDK/gui/CWindowHolder.h"

namespace Dax {

class CSiLingFuTiTips1 : public CObjectBase {
public:
    CSiLingFuTiTips1();
    ~CSiLingFuTiTips1() override;

    bool ShowTips(const std::string& first, const std::string& second);
    void CloseTips();
    // The point is the engine's touch location.
    bool IsContainsPoint(const engine::Vec2& point);
    bool IsOpen() const { return m_window.IsPlaced(); }
    CWidgetForm* GetWindow() const { return m_window.GetWindow(); }

private:
    CSiLingFuTiTips1(const CSiLingFuTiTips1&) = delete;
    CSiLingFuTiTips1& operator=(const CSiLingFuTiTips1&) = delete;

    CWindowHolder m_window;
};

class CSiLingFuTiTips2 : public CObjectBase {
public:
    CSiLingFuTiTips2();
    ~CSiLingFuTiTips2() override;

    bool ShowTips(const std::string& first, const std::string& second);
    void CloseTips();
    // The point is the engine's touch location.
    bool IsContainsPoint(const engine::Vec2& point);
    bool IsOpen() const { return m_window.IsPlaced(); }
    CWidgetForm* GetWindow() const { return m_window.GetWindow(); }

private:
    CSiLingFuTiTips2(const CSiLingFuTiTips2&) = delete;
    CSiLingFuTiTips2& operator=(const CSiLingFuTiTips2&) = delete;

    CWindowHolder m_window;
};

}  // namespace Dax
