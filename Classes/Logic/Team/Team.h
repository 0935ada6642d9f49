#pragma once
// The in-team HUD button with the member count; tapped, it opens or closes the team window.

#include "SDK/core/CObjectBase.h"
#include "SDK/gui/CWindowHolder.h"

namespace Dax {

class CButton;
class CStaticText;
class CWidget;

class CTeam : public CObjectBase
{
public:
    static const char* const kLayout;

    CTeam();
    ~CTeam() override;

    // False (and 455 posted) when the button cannot be built or the hero's team is empty.
    bool Init();
    // The member count again, while the team has members.
    void UpdateData();

    void _BtnClicked(CWidget* widget);

    CWidgetForm* GetWindow() const { return m_window.GetWindow(); }

private:
    CTeam(const CTeam&) = delete;
    CTeam& operator=(const CTeam&) = delete;

    bool _Build();

    CWindowHolder m_window;
    CButton* m_pButton = nullptr;
    CStaticText* m_pCount = nullptr;
    CStaticText* m_pCaption = nullptr;
};

} // namespace Dax
