#include "Logic/Challenge/ChallengePrestigeUI.h"

#include "Config/LanguageWordsMgr.h"
#include "Message/MsgIds.h"
#include "SDK/core/CDataBuff.h"
#include "SDK/core/CLoging.h"
#include "SDK/gui/CButton.h"
#include "SDK/gui/CStaticText.h"
#include "Utility/SendMsg.h"

namespace Dax {

const char* const CChallengePrestigeUI::kLayout = "ui/QX_ww.ui";

CChallengePrestigeUI::CChallengePrestigeUI() {}

CChallengePrestigeUI::~CChallengePrestigeUI() { DestroyUI(); }

void CChallengePrestigeUI::Init()
{
    if (m_window.GetWindow()) {
        ReportNoFileInfo("%s", "威望：m_pMainForm != NULL");
        return;
    }
    if (!m_window.Load(kLayout) || !m_window.Place()) {
        ReportNoFileInfo("%s", "威望：m_pMainForm == NULL");
        return;
    }
    // The close button comes first here.
    CButton* close = m_window.Find<CButton>("Button2");
    if (!close) {
        ReportNoFileInfo("%s", "控件获取失败:Button2");
        return;
    }
    close->setTag(kPanelId);
    close->SetEventListener(this, static_cast<WidgetCallBack>(&CChallengePrestigeUI::OnCloseBtnClick));
    CStaticText* text = m_window.Find<CStaticText>("StaticText3");
    if (!text) {
        ReportNoFileInfo("%s", "控件获取失败:StaticText3");
        return;
    }
    text->SetReturnWidth(text->getContentSize().width);
    text->SetText(UIText(111100037));
}

void CChallengePrestigeUI::DestroyUI() { m_window.Close(); }

void CChallengePrestigeUI::OnCloseBtnClick(CWidget* widget)
{
    CButton* button = dynamic_cast<CButton*>(widget);
    if (!button) return;
    CDataBuff id;
    id.PushInt(button->getTag());
    ::SendMsg(MsgId::kArenaPanelClose, id.GetData(), static_cast<unsigned int>(id.GetLength()));
}

} // namespace Dax
