#pragma once
// The zone-opening notice: a timed zone (3002 or 3003) has opened; the notice names it
// and offers a button that opens the dungeon activity panel (467). The UI hub keeps at
// most one, made on 526 and deleted on 527; a notice that cannot be built asks for its
// own deletion with 527.

#include "SDK/core/CObjectBase.h"
#include "SDK/gui/CWindowHolder.h"

namespace Dax {

class CButton;
class CStaticText;
class CWidget;

class CZoneBullNotice : public CObjectBase
{
public:
    static const char* const kLayout;  // "ui/huodongtishi.ui"

    CZoneBullNotice();
    ~CZoneBullNotice() override;

    void Init(int zoneId);
    // False, showing nothing, for another zone, a second build, a broken layout, a zone
    // missing from the table or no text table.
    bool InitZoneBullNotice(int zoneId);

    void EnterClick(CWidget* widget);
    void OnClose(CWidget* widget);

    CWidgetForm* GetForm() const { return m_window.GetWindow(); }

private:
    CZoneBullNotice(const CZoneBullNotice&) = delete;
    CZoneBullNotice& operator=(const CZoneBullNotice&) = delete;

    CWindowHolder m_window;
    CButton* m_pClose = nullptr;
    CStaticText* m_pName = nullptr;
    CStaticText* m_pBody = nullptr;
    CButton* m_pEnter = nullptr;
};

} // namespace Dax
