#pragma once
// The pet information tip: up to three attribute bonuses of a pet template, fixed texts
// and a fixed picture, at the point its caller gives. An open tip refuses another pet.

#include <string>

#include "Engine/Types.h"
#include "SDK/core/CObjectBase.h"
#include "SDK/gui/CWindowHolder.h"

namespace Dax {

class CStaticText;

class CPetInforTips : public CObjectBase {
public:
    CPetInforTips();
    ~CPetInforTips() override;

    // False while open (the open window stays), when the layout or a widget is missing,
    // and when the pet template is unknown (the window is then open without bonus lines).
    bool ShowTips(unsigned int petId, const engine::Vec2& point);
    void CloseTips();
    // The point is the engine's touch location.
    bool IsContainsPoint(const engine::Vec2& point);
    bool IsOpen() const { return m_window.IsPlaced(); }
    CWidgetForm* GetWindow() const { return m_window.GetWindow(); }

    // One bonus line: the attribute's label, ":+", the value; an unknown attribute an
    // empty line. A null widget is ignored.
    static void _SetAttAddTxt(CStaticText* text, int attribute, int value);

private:
    CPetInforTips(const CPetInforTips&) = delete;
    CPetInforTips& operator=(const CPetInforTips&) = delete;
    bool _Report();

    CWindowHolder m_window;
};

}  // namespace Dax
