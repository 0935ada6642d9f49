/*
 * Shows a window of gem icons, opens a tip for the icon clicked and reports the close click as a
 * message. Init must succeed first: it loads the layout, binds and fills the icons, places the
 * window, announces the opening, then sets captions and the close listener. The key it stores in
 * an icon is what the click handler later reads back.
 */
#include "Logic/EquipLogic/FirstGemUI.h"

#include <string>

#include "Config/LanguageWordsMgr.h"
#include "Engine/Log.h"
#include "Logic/Tips/TipsMgr.h"
#include "Message/CPublicDispatcher.h"
#include "Message/MsgIds.h"
#include "SDK/core/CLoging.h"
#include "SDK/core/Events.h"
#include "SDK/gui/CButton.h"
#include "SDK/gui/CIcon.h"
#include "SDK/gui/CStaticText.h"
#include "SDK/gui/CWidgetForm.h"
#include "Utility/SendMsg.h"

namespace Dax {

const char* const CFirstGemUI::kLayout = "ui/player_gemlvup_first.ui";

namespace {

const char* const kLog = "FirstGemUI";
// Icon i shows kind i + 1 at level 6; its key is the slot carrying that kind + 1.
const int kKeys[CFirstGemUI::kKinds] = {1, 2, 6, 4, 3};
const char* const kPictures[CFirstGemUI::kKinds] = {"item_6106.png", "item_6206.png", "item_6306.png",
                                                    "item_6406.png", "item_6506.png"};

} // namespace

CFirstGemUI::CFirstGemUI() {}

CFirstGemUI::~CFirstGemUI() { m_window.Close(); }

bool CFirstGemUI::Init()
{
    if (!m_window.Load(kLayout)) {
        engine::Log::print(kLog, "m_pFirstGemUI创建失败...");
        return false;
    }
    // Widget names count from 1 while the arrays count from 0: i = 0 binds "icon1".
    for (int i = 0; i < kKinds; ++i)
        m_window.Bind(("icon" + std::to_string(i + 1)).c_str(), m_pKindIcons[i]);
    // The icon pointers are dereferenced below, so a layout lacking one must end here.
    if (!m_window.AllBound()) {
        engine::Log::print(kLog, "Icon创建失败...");
        m_window.Close();
        return false;
    }
    for (int i = 0; i < kKinds; ++i) {
        m_pKindIcons[i]->setKey(kKeys[i]);
        m_pKindIcons[i]->SetForeOffPoint(engine::Vec2(0.f, 0.f));
        m_pKindIcons[i]->SetForeImage(kPictures[i]);
        m_pKindIcons[i]->SetClickOnceListener(this, static_cast<WidgetCallBackOf>(&CFirstGemUI::OnIconClicked));
    }
    // Looked up apart from the bound icons, so a layout without this button still opens; only its
    // listener is skipped.
    CButton* close = m_window.Find<CButton>("currency_btn_close_u21");
    if (!m_window.Place())
        return false;
    m_window.GetWindow()->setVisible(true);
    COperatorEvent opened;
    opened.nOperateId = 517;
    opened.nValue = 0;
    if (CPublicDispatcher* bus = CPublicDispatcher::GetInstance())
        bus->DispatchEvent(opened);
    SetLanguageWord();
    if (close)
        close->SetEventListener(this, static_cast<WidgetCallBack>(&CFirstGemUI::OnBtnCloseClicked));
    return true;
}

// Fills static_txt5 down to static_txt0 with ids 100210042 up to 100210047. The first missing
// widget ends the loop, leaving lower-numbered captions as they were.
void CFirstGemUI::SetLanguageWord()
{
    for (int i = 5; i >= 0; --i) {
        CStaticText* text = m_window.Find<CStaticText>(("static_txt" + std::to_string(i)).c_str());
        if (!text)
            break;
        // A caption the text table lacks keeps the layout's words, and the id is reported.
        const int id = 100210047 - i;
        const std::string word = UIText(id);
        if (word.empty()) {
            ReportNoFileInfo("CLanguageWords::GetInstance()->GetLanguageData(%d)返回空字符串", id);
            continue;
        }
        text->SetText(word);
    }
}

// The key gives the tens and level 6 the units: the third icon has key 6 and asks for tip 66.
void CFirstGemUI::OnIconClicked(CWidget* widget)
{
    CIcon* icon = dynamic_cast<CIcon*>(widget);
    if (icon && CTipsMgr::GetInstance())
        CTipsMgr::GetInstance()->ShowGemTips(icon->getKey() * 10 + 6);
}

// Leaves the window open and sends the message without a payload; the destructor closes the
// window.
void CFirstGemUI::OnBtnCloseClicked(CWidget*) { SendMsg(MsgId::kFirstGemClose, nullptr, 0); }

} // namespace Dax
