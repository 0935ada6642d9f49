/*
 * Shows one help text at the touch point, under a title looked up from the text's id. ShowTips
 * loads the frame window, fills title, close button and scroll area, puts the text's own form into
 * that area and registers the window as the last step; a missing scroll area or text form closes
 * what was built. The close button posts the close-all message instead of touching the window, and
 * the destructor closes whatever is left.
 */
#include "Logic/Tips/HelpSysTips.h"

#include "Config/LanguageWordsMgr.h"
#include "Logic/Setting/CSystemSetting.h"
#include "Message/MsgIds.h"
#include "SDK/core/CLog.h"
#include "SDK/core/CLoging.h"
#include "SDK/gui/CButton.h"
#include "SDK/gui/CScrollWidget.h"
#include "SDK/gui/CStaticText.h"
#include "SDK/gui/CWidgetForm.h"
#include "Utility/SendMsg.h"
#include "Utility/Utility.h"

namespace Dax {

namespace {

const char* const kLog = "CHelpSysTips.log";

// Pairs of help text id and title id. The two keep no fixed distance, so each title needs its own
// row: 103220052 leads to 103220068 (16 more), but 103220079 to 103220078 (one less).
const struct {
    int text, title;
} kTitles[] = {
    {103220052, 103220068}, {103220053, 103220069}, {103220054, 103220070}, {103220055, 103220071},
    {103220056, 103220072}, {103220057, 103220073}, {103220058, 103220074}, {103220059, 103220075},
    {103220060, 103220076}, {103220079, 103220078}, {110510026, 110520022}, {110610048, 110510030},
    {110710001, 110720022},
};

}  // namespace

CHelpSysTips::CHelpSysTips() {}

CHelpSysTips::~CHelpSysTips() { CloseTips(); }

int CHelpSysTips::TitleOf(int textId)
{
    for (const auto& row : kTitles)
        if (row.text == textId)
            return row.title;
    return 0;
}

void CHelpSysTips::SetHelpTitle(int textId, CStaticText* title)
{
    if (!title) {
        Sarnik::CLog::Log(kLog, "CHelpSysTips::SetHelpTitle the title pointer is null!!!");
        return;
    }
    // An id without a row ends here without a report, unlike a listed title whose words turn out
    // empty.
    const int id = TitleOf(textId);
    if (!id)
        return;
    // A title the table lacks keeps the layout's title.
    const std::string words = UIText(id);
    if (words.empty()) {
        ReportNoFileInfo("CLanguageWords::GetInstance()->GetLanguageData(%d)返回空字符串", id);
        return;
    }
    title->SetText(words);
}

bool CHelpSysTips::ShowTips(int textId, const engine::Vec2& point)
{
    if (textId < 0)
        return false;
    if (IsOpen())
        return true;
    if (!m_window.Load("ui/help_sys.ui")) {
        Sarnik::CLog::Log(kLog, "CHelpSysTips::ShowTips Node the help_sys.ui file failed!!!");
        return false;
    }
    CWidgetForm* form = m_window.GetWindow();
    if (CStaticText* title = m_window.Find<CStaticText>("static_txt1"))
        SetHelpTitle(textId, title);
    if (CButton* close = m_window.Find<CButton>("currency_btn_close_d21"))
        close->SetEventListener(this, static_cast<WidgetCallBack>(&CHelpSysTips::OnCloseBtnClicked));
    CScrollWidget* flip = m_window.Find<CScrollWidget>("flip_area1");
    if (!flip) {
        Sarnik::CLog::Log(kLog, "CHelpSysTips::ShowTips Node the help_sys.ui file failed!!!");
        // A built but unregistered window would count as open and refuse every later
        // show: nothing half-built stays.
        m_window.Close();
        return false;
    }
    CWidgetForm* content = CWidgetForm::Node("ui/help_sys_flip.ui");
    if (!content) {
        Sarnik::CLog::Log(kLog, "CHelpSysTips::ShowTips Node the help_sys_flip.ui file failed!!!");
        m_window.Close();
        return false;
    }
    if (CStaticText* text = dynamic_cast<CStaticText*>(content->GetChild("static_txt1"))) {
        // The width goes in before the text, so that GetTextSize measures the wrapped lines. Text
        // and form then both take that size, and the scroll offset below depends on it.
        text->SetReturnWidth(text->getContentSize().width - PixelToPhysical(10));
        text->SetText(UIText(textId));
        const engine::Size size = text->GetTextSize();
        content->setContentSize(size);
        text->setContentSize(size);
        text->SetAlign(1);
    }
    flip->SetContainer(content);
    flip->SetDirection(1);
    flip->SetMinDistance(engine::Size(0, 1));
    // View height minus content height lines up the top edges: a 300 high area with 500 of text
    // gets -200.
    flip->SetContainerOffset(engine::Vec2(0, flip->getContentSize().height - content->getContentSize().height),
                             false);

    // At the finger, kept inside the screen's right edge; the layout's height stays.
    CSystemSetting* setting = CSystemSetting::GetInstance();
    // A missing or non-positive scale counts as 1, so the division below never meets zero. Without
    // settings the screen width is unknown and the edge check is skipped.
    const float scale = setting && setting->GetScale() > 0 ? setting->GetScale() : 1.f;
    const float screen = setting ? PixelToPhysical(setting->getResolutionSize().width / scale) : 0.f;
    const float width = form->getContentSize().width;
    float x = point.x;
    // With a screen of 960 and a window of 400, a touch at 700 would end at 1100, so x becomes 560
    // less the 20 pixel margin; a touch at 500 stays.
    if (setting && x + width > screen)
        x = screen - width - PixelToPhysical(20);
    form->setPositionX(x);
    return m_window.Place();
}

void CHelpSysTips::CloseTips() { m_window.Close(); }

bool CHelpSysTips::IsContainsPoint(const engine::Vec2& point) { return m_window.ContainsPoint(point); }

void CHelpSysTips::OnCloseBtnClicked(CWidget*) { SendMsg(MsgId::kCloseAllTips, nullptr, 0); }

}  // namespace Dax
