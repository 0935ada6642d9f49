#pragma once
// How far the hero's worn equipment is towards the strengthening suit (all ten pieces at
// +7, or at +10) and the top-attribute suit (all ten with append level 6): counts out of
// ten, both suits' bonus lines, coloured when complete. It stands where its layout
// places it; an open tip changes nothing on a further show.

#include <string>

#include "Engine/Types.h"
#include "SDK/core/CObjectBase.h"
#include "SDK/gui/CWindowHolder.h"

namespace Dax {

class CButton;
class CStaticText;
class CWidget;

class CStrengSuitTips : public CObjectBase {
public:
    CStrengSuitTips();
    ~CStrengSuitTips() override;

    // Kind 1 the +7 suit, any other kind the +10 suit. False while open, when the layout
    // is missing, and when a text or the close button is missing (the window then stays
    // open until the next close of all tips).
    bool ShowTips(unsigned char kind);
    void CloseTips();
    void OnCloseBtnClicked(CWidget* button);
    // The point is the engine's touch location.
    bool IsContainsPoint(const engine::Vec2& point);
    bool IsOpen() const { return m_window.IsPlaced(); }
    CWidgetForm* GetWindow() const { return m_window.GetWindow(); }

    // Worn pieces (positions 1 to 10) strengthened to at least level, compared signed.
    static int StrengNum(signed char level);
    // Worn pieces whose append level is exactly 6.
    static int AttrTopNum();

private:
    CStrengSuitTips(const CStrengSuitTips&) = delete;
    CStrengSuitTips& operator=(const CStrengSuitTips&) = delete;

    CWindowHolder m_window;
    CStaticText* m_pStatic[9] = {};  // static_txt0 to static_txt8
    CStaticText* m_pElse[9] = {};    // else_txt1 to else_txt8 at 1 to 8
    CStaticText* m_pName = nullptr;
    CStaticText* m_pElseName = nullptr;
    CButton* m_pClose = nullptr;
};

}  // namespace Dax
