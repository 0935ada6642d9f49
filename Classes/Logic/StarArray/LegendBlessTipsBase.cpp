/*
 * Builds the bless-value warning dialog and runs its countdown. CreateUI loads the window, takes
 * the remaining time, fills texts and buttons, then reads the feature's bless value for the bar
 * and percentage. Update lowers the remaining time and passes it to _ShowLeftTime, which rewrites
 * its label only when the displayed hours or minutes change. The button handlers only post
 * messages, so the dialog is deleted elsewhere.
 */
#include "Logic/StarArray/LegendBlessTipsBase.h"

#include "Config/LanguageWordsMgr.h"
#include "Config/UITextFormat.h"
#include "Logic/StarArray/LegendBreakShared.h"
#include "Message/MsgIds.h"
#include "SDK/core/CLog.h"
#include "SDK/gui/CButton.h"
#include "SDK/gui/CProgressUI.h"
#include "SDK/gui/CStaticText.h"
#include "SDK/gui/CWidgetForm.h"
#include "Utility/SendMsg.h"
#include "Utility/Utility.h"

namespace Dax {

const char* const CLegendBlessTipsBase::kLayout = "ui/hufu_tishi.ui";

namespace {

void Wrapped(CStaticText* text, const std::string& value)
{
    // The width is read after the text is set and reduced by 10 pixels in physical units, which
    // leaves a margin.
    text->SetText(value);
    text->SetReturnWidth(text->getContentSize().width - PixelToPhysical(10.f));
}

} // namespace

CLegendBlessTipsBase::CLegendBlessTipsBase(PostClose postClose, float leftTime)
    : m_postClose(postClose), m_fLeftTime(leftTime)
{
}

// The buttons hold this object as their listener, so the window is closed before the object is
// gone.
CLegendBlessTipsBase::~CLegendBlessTipsBase() { m_window.Close(); }

bool CLegendBlessTipsBase::CreateUI()
{
    if (!m_window.Load(kLayout) || !m_window.Place()) {
        Sarnik::CLog::Log(LogFile(), LoadFailure(), kLayout);
        return false;
    }
    // Replaces the constructor's value. BlessTime is pure virtual and cannot be called from the
    // base constructor, and _ShowLeftTime below needs the result.
    m_fLeftTime = BlessTime();
    const struct {
        const char* name;
        std::string text;
    } kTexts[] = {{"static_txt_1", UIText(109610092)},
                  {"static_txt_2", SecondText()},
                  {"static_txt_3", UIText(109610094)},
                  {"static_txt_4", UIText(109610095)}};
    // A missing text widget is skipped and does not fail the dialog.
    for (const auto& t : kTexts)
        if (CStaticText* text = m_window.Find<CStaticText>(t.name))
            Wrapped(text, t.text);
    const struct {
        const char* name;
        int caption;
        void (CLegendBlessTipsBase::*handler)(CWidget*);
    } kButtons[] = {{"mounts_btn_jxjj_u1", 109610096, &CLegendBlessTipsBase::OnContinueBtnClicked},
                    {"mounts_btn_shzs_u1", 109610097, &CLegendBlessTipsBase::OnCancelBtnClicked}};
    for (const auto& b : kButtons) {
        CButton* button = m_window.Find<CButton>(b.name);
        if (!button)
            continue;
        Wrapped(button, UIText(b.caption));
        button->SetEventListener(this, static_cast<WidgetCallBack>(b.handler));
    }
    SBless bless;
    // Failing here, with the window already loaded, still fails the creation; the destructor
    // closes the window.
    if (!ReadBless(bless))
        return false;
    // A limit of 0 shows 0 %.
    const float percent = bless.limit > 0 ? static_cast<float>(bless.bless) / static_cast<float>(bless.limit) * 100.f : 0.f;
    // Text and bar take the same value: 150 of 600 gives 25.
    if (CStaticText* text = m_window.Find<CStaticText>("static_txt5"))
        Wrapped(text, FormatUIValues(LegendText(110520051, "进度:+%.2f%"), {static_cast<double>(percent)}, 512));
    if (CProgressUI* bar = m_window.Find<CProgressUI>("currency_frame_load1"))
        bar->SetPercentage(percent);
    _ShowLeftTime();
    return true;
}

void CLegendBlessTipsBase::_ShowLeftTime()
{
    CStaticText* text = m_window.Find<CStaticText>("static_txt_wzxx");
    if (!text)
        return;
    // Seconds are cut off, not rounded: 7385 s shows 2 hours and 3 minutes, and 59 s shows 0 and
    // 0.
    const long long hours = static_cast<long long>(m_fLeftTime / 3600.0);
    const long long minutes = static_cast<long long>(m_fLeftTime) % 3600 / 60;
    // The text changes once a minute: a frame that changes nothing writes nothing.
    if (hours == m_nShownHours && minutes == m_nShownMinutes)
        return;
    // Both start at -1, which no remaining time of 0 or more produces, so the first call writes
    // the label.
    m_nShownHours = hours;
    m_nShownMinutes = minutes;
    Wrapped(text, FormatUIText(UIText(109610091), {hours, minutes}));
}

void CLegendBlessTipsBase::Update(float dt)
{
    if (m_fLeftTime <= 0.f)
        return;
    // A long frame ends the countdown at 0, not below (no negative minutes).
    m_fLeftTime = m_fLeftTime > dt ? m_fLeftTime - dt : 0.f;
    _ShowLeftTime();
}

void CLegendBlessTipsBase::OnContinueBtnClicked(CWidget*) { m_postClose(); }

void CLegendBlessTipsBase::OnCancelBtnClicked(CWidget*)
{
    // The dialog's own close message goes out before the one for the legend window.
    m_postClose();
    SendMsg(MsgId::kCloseLegendUI, nullptr, 0);
}

} // namespace Dax
