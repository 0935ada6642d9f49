/*
 * Opens a side panel's layout into the window its caller owns, and turns a close click into a
 * message. Neither function closes a standing window; the posted id tells the receiver which panel
 * is meant.
 */
#include "Logic/Challenge/ChallengeSidePanel.h"

#include <string>

#include "Message/MsgIds.h"
#include "SDK/core/CDataBuff.h"
#include "SDK/core/CLoging.h"
#include "SDK/gui/CButton.h"
#include "SDK/gui/CWindowHolder.h"
#include "Utility/SendMsg.h"

namespace Dax {

bool OpenArenaSidePanel(CWindowHolder& window, const char* layout, const char* prefix)
{
    // A standing window is left as it is; false tells the caller to fill nothing.
    if (window.GetWindow()) {
        ReportNoFileInfo("%s", (std::string(prefix) + "m_pMainForm != NULL").c_str());
        return false;
    }
    if (!window.Load(layout) || !window.Place()) {
        ReportNoFileInfo("%s", (std::string(prefix) + "m_pMainForm == NULL").c_str());
        return false;
    }
    return true;
}

void SendArenaSidePanelClose(CWidget* widget)
{
    CButton* button = dynamic_cast<CButton*>(widget);
    if (!button) return;
    CDataBuff id;
    id.PushInt(button->getTag());
    ::SendMsg(MsgId::kArenaPanelClose, id.GetData(), static_cast<unsigned int>(id.GetLength()));
}

} // namespace Dax
