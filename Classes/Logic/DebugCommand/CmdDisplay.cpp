/*
 * Puts the player and monster counts on screen in a small form of its own. Init builds the form
 * and its text, and MessageProc passes the two count messages to SetShowEntityText, which rewrites
 * the text. Both messages carry full totals, so one that is lost is made good by the next.
 */
#include "Logic/DebugCommand/CmdDisplay.h"

#include <string>

#include "Logic/Setting/CSystemSetting.h"
#include "Message/MsgIds.h"
#include "SDK/core/CDataParse.h"
#include "SDK/core/CLoging.h"
#include "SDK/gui/CStaticText.h"
#include "SDK/gui/WidgetParam.h"
#include "Utility/Utility.h"

namespace Dax {

CCmdDisplay::CCmdDisplay() {}

CCmdDisplay::~CCmdDisplay()
{
    Destroy();
}

bool CCmdDisplay::Init()
{
    CSystemSetting* settings = CSystemSetting::GetInstance();
    if (!settings || m_window.GetWindow())
        return false;
    if (!m_window.Load("ui/itemsbar.ui"))
        return false;
    CWidgetForm* form = m_window.GetWindow();
    // Engine units on purpose: the overlay is a developer's, not laid out for the screen.
    form->setContentSize(engine::Size(200.f, 200.f));
    StaticTextParam param;
    param.color = engine::Color3B(225, 225, 225);
    param.fontType = 0;
    CStaticText* text = CStaticText::Node(&param);
    if (!text) {
        // Closing the half-built form lets a later Init try again, since an existing window makes
        // it return false.
        m_window.Close();
        return false;
    }
    form->addChild(text);
    const float scale = settings->GetScale();
    form->setPosition(engine::Vec2(scale * PixelToPhysical(50.f), scale * PixelToPhysical(30.f)));
    if (!m_window.Place()) {
        m_window.Close();
        return false;
    }
    // Set only when everything has succeeded; until then SetShowEntityText ignores the counts.
    m_pText = text;
    return true;
}

void CCmdDisplay::Destroy()
{
    m_window.Close();
    // The text was a child of the closed form, so the pointer must not outlive it.
    m_pText = nullptr;
}

int CCmdDisplay::MessageProc(unsigned int id, const void* payload, unsigned int length)
{
    if (id != MsgId::kCmdEntityShow && id != MsgId::kCmdEntityChange)
        return 0;
    SetShowEntityText(payload, length);
    return 1;
}

void CCmdDisplay::SetShowEntityText(const void* payload, unsigned int length)
{
    if (!m_pText)
        return;
    CDataParse in(payload, length);
    const int players = in.ReadINT();
    const int monsters = in.ReadINT();
    // One check after both reads is enough to catch a payload that ends in either number.
    if (in.Failed()) {
        ReportNoFileInfo("entity counts of %u bytes cut short, dropped", length);
        return;
    }
    m_pText->SetText("Player:" + std::to_string(players) + "\nMonster:" + std::to_string(monsters));
}

} // namespace Dax
