#pragma once
// The maze's direction window: an arrow turned toward the portal (1 to 4) the server
// indicated for the current floor. The UI hub keeps one holder from the first 10056
// and rebuilds the window on each; 10057 deletes it.

#include "SDK/gui/CWindowHolder.h"

namespace Dax {

class CMiGongDir
{
public:
    static const char* const kLayout;  // "ui/challengethemaze_lbzy.ui"

    CMiGongDir();
    ~CMiGongDir();

    // The payload of 10056: a 32-bit portal number, host order.
    void OpenUI(const void* payload, unsigned int length);
    void CloseUI();

    // The arrow's turn for a portal number; false for a number outside 1 to 4.
    static bool Rotation(int portal, float& degrees);

    CWidgetForm* GetForm() const { return m_window.GetWindow(); }
    bool IsShown() const { return m_window.IsPlaced(); }

private:
    CMiGongDir(const CMiGongDir&) = delete;
    CMiGongDir& operator=(const CMiGongDir&) = delete;

    CWindowHolder m_window;
};

} // namespace Dax
