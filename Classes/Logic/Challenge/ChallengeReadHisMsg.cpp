/*
 * Turns the fight log of the ranking reply into text lines in a side panel. Init walks the log and
 * the numbered labels in step, and LineOf makes one line from one entry without touching a widget.
 * Dates go through a replaceable calendar source shared by the whole process, so a source stays in
 * force for later panels until another is set.
 */
#include "Logic/Challenge/ChallengeReadHisMsg.h"
#include "Logic/Challenge/ChallengeSidePanel.h"

#include <vector>

#include "Config/LanguageWordsMgr.h"
#include "Config/UITextFormat.h"
#include "Logic/Challenge/ChallengeLogic.h"
#include "Logic/Challenge/ChallengeLogicDef.h"
#include "SDK/core/CLoging.h"
#include "SDK/gui/CButton.h"
#include "SDK/gui/CStaticText.h"

namespace Dax {

namespace {
// The date fills a 100-byte buffer, the line a 512-byte one.
const std::size_t kDateBytes = 99;
const std::size_t kLineBytes = 511;
// The first line's label is "StaticText4".
const int kFirstLabel = 4;

// Kept inside a function so that it is built on first use, whatever the order in which static
// objects start.
std::function<bool(time_t, struct tm&)>& LocalTimeSource()
{
    static std::function<bool(time_t, struct tm&)> s_source;
    return s_source;
}

bool ArenaLocalTime(time_t when, struct tm& out)
{
    // An empty std::function tests false, which selects the device's local time.
    return LocalTimeSource() ? LocalTimeSource()(when, out) : localtime_r(&when, &out) != nullptr;
}
} // namespace

void CChallengeReadHisMsg::SetLocalTimeSource(std::function<bool(time_t, struct tm&)> source)
{
    LocalTimeSource() = std::move(source);
}

const char* const CChallengeReadHisMsg::kLayout = "ui/QX_chakan.ui";

CChallengeReadHisMsg::CChallengeReadHisMsg() {}

CChallengeReadHisMsg::~CChallengeReadHisMsg() { DestroyUI(); }

std::string CChallengeReadHisMsg::LineOf(const SSweepChallengeLogInfoBean& entry)
{
    struct tm local = {};
    // A failed conversion may leave fields half filled, so they are zeroed: the date then takes
    // month 1, day 0 and 0:0:0.
    if (!ArenaLocalTime(static_cast<time_t>(entry.nTime), local)) local = tm();
    // Plain decimals: 09:05:07 reads 9:5:7.
    const std::string clock =
        std::to_string(local.tm_hour) + ":" + std::to_string(local.tm_min) + ":" + std::to_string(local.tm_sec);
    // tm_mon counts from 0, so March, held as 2, goes in as 3.
    const std::string date =
        FormatUIValues(UIText(111100055), {local.tm_mon + 1, local.tm_mday, clock}, kDateBytes);
    const std::string& name = entry.strPlayername;
    const bool won = entry.nFlagA == 1;
    const bool b = entry.nFlagB == 1;
    const bool numbered = entry.nNumber != 0;
    std::vector<UITextValue> values;
    int text = 0;
    // The flags are compared with exactly 0 or 1, so other values match no text. The texts for
    // nFlagA 1 take the date first, those for 0 the name first. With both flags 1, number 7 gives
    // 111100050 with the 7 filled in, and number 0 gives 111100051 without a number.
    if (entry.nFlagA == 1 && entry.nFlagB == 0 && !numbered) {
        text = 111100049, values = {date, name};
    } else if (won && b && numbered) {
        text = 111100050, values = {date, name, entry.nNumber};
    } else if (won && b) {
        text = 111100051, values = {date, name};
    } else if (entry.nFlagA == 0 && b && !numbered) {
        text = 111100052, values = {name, date};
    } else if (entry.nFlagA == 0 && entry.nFlagB == 0 && numbered) {
        text = 111100053, values = {name, date, entry.nNumber};
    } else if (entry.nFlagA == 0 && entry.nFlagB == 0) {
        text = 111100054, values = {name, date};
    }
    // A combination of none of the six texts shows its date alone.
    return text ? FormatUIValues(UIText(text), values, kLineBytes) : date;
}

void CChallengeReadHisMsg::Init()
{
    if (!OpenArenaSidePanel(m_window, kLayout, ""))
        return;
    if (CChallengeLogic* arena = CChallengeLogic::GetInstance()) {
        // The number moves on after a line is written, so the first entry goes to StaticText4 and
        // the second to StaticText5.
        int label = kFirstLabel;
        for (const SSweepChallengeLogInfoBean& entry : arena->GetRandList().stSweepInfo.vLogList) {
            const std::string name = "StaticText" + std::to_string(label);
            CStaticText* line = m_window.Find<CStaticText>(name.c_str());
            if (!line) {
                // A layout of fewer lines shows the entries that fit.
                ReportNoFileInfo("控件获取失败:%s", name.c_str());
                break;
            }
            line->SetText(LineOf(entry));
            line->setVisible(true);
            ++label;
        }
    }
    if (CButton* close = m_window.Find<CButton>("Button2")) {
        close->setTag(kPanelId);
        close->SetEventListener(this, static_cast<WidgetCallBack>(&CChallengeReadHisMsg::OnCloseBtnClick));
    }
}

void CChallengeReadHisMsg::DestroyUI() { m_window.Close(); }

void CChallengeReadHisMsg::OnCloseBtnClick(CWidget* widget) { SendArenaSidePanelClose(widget); }

} // namespace Dax
