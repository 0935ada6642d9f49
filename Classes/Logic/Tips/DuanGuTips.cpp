/*
 * Shows the progress of the hero's mount in a window with a bar, a percentage, a stage name and
 * three explanations. ShowTips does all the work in one pass and returns false at the first
 * missing widget, leaving the window registered. The close button does not close the window itself
 * but sends the message that closes all tips.
 */
#include "Logic/Tips/DuanGuTips.h"

#include "Config/LanguageWordsMgr.h"
#include "Config/UITextFormat.h"
#include "Eneity/Role/Role.h"
#include "Logic/EquipLogic/StrengthSidePanel.h"
#include "Message/MsgIds.h"
#include "SDK/core/CLog.h"
#include "SDK/core/CLoging.h"
#include "SDK/gui/CButton.h"
#include "SDK/gui/CProgressUI.h"
#include "SDK/gui/CStaticText.h"
#include "SDK/gui/CWidgetForm.h"
#include "Utility/SendMsg.h"

namespace Dax {

namespace {

const int kZOrder = 100;
const int kPercentText = 100420044;  // "%d": the percentage
const int kFirstStage = 100420040;
const int kSecondStage = 100420045;
// Paired by index with the widget names in ShowTips; both arrays have to keep the same length and
// order.
const int kExplanations[3] = {100420041, 100420042, 100420043};
// The mount record's value counts in two stages of 50: from 50 on the second.
const int kStageLength = 50;

// Twice the value within its stage.
int StagePercent(int value) { return 2 * (value < kStageLength ? value : value - kStageLength); }

}  // namespace

CDuanGuTips::CDuanGuTips() {}

CDuanGuTips::~CDuanGuTips() { CloseTips(); }

// Looks a widget up and reports a missing one by name, so callers only need to test for null and
// return.
template <class W>
W* CDuanGuTips::_Widget(const char* name) {
    W* widget = m_window.Find<W>(name);
    if (!widget) {
        ReportNoFileInfo("%s", "断骨草功能存在异常！");
        Sarnik::CLog::Log("DuanGu.log", "控件获取失败:%s", name);
    }
    return widget;
}

bool CDuanGuTips::ShowTips() {
    if (IsOpen())
        return true;
    if (!m_window.Load("ui/player_duangu.ui") || !m_window.Place(kZOrder))
        return false;

    CButton* close = _Widget<CButton>("currency_btn_close_u21");
    if (!close)
        return false;
    // The cast to the general callback type is unchecked; it holds because the listener passed
    // along is this object.
    close->SetEventListener(this, static_cast<WidgetCallBack>(&CDuanGuTips::OnBtnCloseClicked));

    CProgressUI* bar = _Widget<CProgressUI>("currency_frame_load1");
    if (!bar)
        return false;
    CRole* hero = CRole::GetInstance();
    // Without a hero or a mount record the bar, percentage and stage keep the layout's state, and
    // the explanations are still filled.
    if (const SPlayHorseInfo* horse = hero ? hero->GetHorseInfo() : nullptr) {
        const int value = horse->nHorseduangu;
        // A value of 30 gives 60 percent in the first stage; 50 starts the second at 0, 80 gives
        // 60 and 100 gives 100. Values outside 0 to 100 are not clamped.
        const int percent = StagePercent(value);
        bar->SetPercentage(static_cast<float>(percent));
        CStaticText* percentText = _Widget<CStaticText>("static_txt1");
        if (!percentText)
            return false;
        // A format the table lacks keeps the layout's words.
        const std::string format = UIText(kPercentText);
        if (format.empty())
            ReportNoFileInfo("CLanguageWords::GetInstance()->GetLanguageData(%d)返回空字符串", kPercentText);
        else
            percentText->SetText(FormatUIText(format, {percent}));
        CStaticText* stage = _Widget<CStaticText>("static_txt2");
        if (!stage)
            return false;
        CStrengthSidePanel::SetWord(stage, value >= kStageLength ? kSecondStage : kFirstStage);
    }

    static const char* const kLines[3] = {"static_txt3", "static_txt5", "static_txt6"};
    for (int i = 0; i < 3; ++i) {
        CStaticText* line = _Widget<CStaticText>(kLines[i]);
        if (!line)
            return false;
        // The wrap width is taken from the layout's size, before the new words are set.
        line->SetReturnWidth(line->getContentSize().width);
        CStrengthSidePanel::SetWord(line, kExplanations[i]);
    }
    return true;
}

void CDuanGuTips::CloseTips() { m_window.Close(); }

bool CDuanGuTips::IsContainsPoint(const engine::Vec2& point) { return m_window.ContainsPoint(point); }

void CDuanGuTips::OnBtnCloseClicked(CWidget*) { SendMsg(MsgId::kCloseAllTips, nullptr, 0); }

}  // namespace Dax
