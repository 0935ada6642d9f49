/*
 * Shows one fixed text in a side panel, built by Init and closed through a posted message that
 * carries the close button's tag. The widgets are looked up in order, and without the button the
 * text is not filled in.
 */
#include "Logic/Challenge/ChallengePrestigeUI.h"
#include "Logic/Challenge/ChallengeSidePanel.h"

#include "Config/LanguageWordsMgr.h"
#include "SDK/core/CLoging.h"
#include "SDK/gui/CButton.h"
#include "SDK/gui/CStaticText.h"

namespace Dax {

const char* const CChallengePrestigeUI::kLayout = "ui/QX_ww.ui";

CChallengePrestigeUI::CChallengePrestigeUI() {}

CChallengePrestigeUI::~CChallengePrestigeUI() { DestroyUI(); }

void CChallengePrestigeUI::Init()
{
    if (!OpenArenaSidePanel(m_window, kLayout, "威望："))
        return;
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
    // The width is taken from the label as the layout made it, before the text goes in.
    text->SetReturnWidth(text->getContentSize().width);
    text->SetText(UIText(111100037));
}

void CChallengePrestigeUI::DestroyUI() { m_window.Close(); }

void CChallengePrestigeUI::OnCloseBtnClick(CWidget* widget) { SendArenaSidePanelClose(widget); }

} // namespace Dax
