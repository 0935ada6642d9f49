#pragma once
// The debug overlay of entity counts: two lines, players above monsters, in a small
// top-level form. Built by the UI hub on 10109, fed 10109 and 10111, gone on 10110.

#include "SDK/core/CObjectBase.h"
#include "SDK/gui/CWindowHolder.h"

namespace Dax {

class CStaticText;

class CCmdDisplay : public CObjectBase
{
public:
    CCmdDisplay();
    ~CCmdDisplay() override;

    // False without the settings, when built already, or when the form or its text
    // cannot be made.
    bool Init();
    void Destroy();
    // 10109 and 10111: the counts shown; other ids are not the overlay's.
    int MessageProc(unsigned int id, const void* payload, unsigned int length);
    // Int32 players, Int32 monsters; a payload shorter than both changes nothing.
    void SetShowEntityText(const void* payload, unsigned int length);

    CWidgetForm* GetForm() const { return m_window.GetWindow(); }
    CStaticText* GetText() const { return m_pText; }

private:
    CCmdDisplay(const CCmdDisplay&) = delete;
    CCmdDisplay& operator=(const CCmdDisplay&) = delete;

    CWindowHolder m_window;
    CStaticText* m_pText = nullptr;
};

} // namespace Dax
