#pragma once
// The ning-quan-lu item tip. Closed until its feature fills it in.

#include <string>

#include "Engine/Types.h"
#include "SDK/core/CObjectBase.h"
#include "SDK/gui/CWindowHolder.h"

namespace Dax {

class CItem;

class CNingQuanLuTips : public CObjectBase {
public:
    CNingQuanLuTips();
    ~CNingQuanLuTips() override;

    bool ShowTips(CItem* item, int from, const engine::Vec2& point, int value);
    void CloseTips();
    // The point is the engine's touch location.
    bool IsContainsPoint(const engine::Vec2& point);
    bool IsOpen() const { return m_window.IsPlaced(); }
    CWidgetForm* GetWindow() const { return m_window.GetWindow(); }

private:
    CNingQuanLuTips(const CNingQuanLuTips&) = delete;
    CNingQuanLuTips& operator=(const CNingQuanLuTips&) = delete;

    CWindowHolder m_window;
};

}  // namespace Dax
