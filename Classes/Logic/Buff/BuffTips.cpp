/*
 * Shows one buff of the hero in a small window and keeps it current until it closes. ShowTips
 * looks the buff up, closes a tip already open, fills in name, time and description, and places
 * the window last. From then on OnUpdate lowers m_dRemaining by the wall clock, while the two hero
 * events rewrite the value inside the description or close the tip. The countdown and the event
 * handlers test IsOpen, so they do nothing on a half-built window. CloseTips resets the shared
 * state, and the failure paths after a loaded layout use it too.
 */
#include "Logic/Buff/BuffTips.h"

#include <cmath>
#include <limits>

#include "Config/BuffDataMgr.h"
#include "Config/LanguageWordsMgr.h"
#include "Eneity/Role/Role.h"
#include "OS/Clock.h"
#include "SDK/core/CLoging.h"
#include "SDK/core/Events.h"
#include "SDK/gui/CButton.h"
#include "SDK/gui/CScrollWidget.h"
#include "SDK/gui/CStaticText.h"
#include "SDK/gui/CWidgetForm.h"
#include "Utility/SendMsg.h"
#include "Utility/SkillBuffInfo.h"

namespace Dax {

namespace {

const char* const kLog = "BuffTips.log";
const char* const kLayout = "ui/buffbox_tips.ui";
const char* const kTextLayout = "ui/buffbox_txt.ui";
const int kEndlessText = 106120001;
const int kSecondsUnit = 106120002;
const int kMinutesUnit = 106120003;
const int kHoursUnit = 106120004;
const int kDaysUnit = 106120005;
const unsigned int kCloseAllMsg = 19;

int64_t NowSeconds() { return os::WallMillis() / 1000; }

// The negated test also turns NaN into 0. As a double the long long maximum rounds up to 2^63, so
// the >= test keeps every value the cast cannot hold away from it. 12.9 gives 12.
long long WholeSeconds(double remaining)
{
    // A caller's record may hand in a negative time: it reads 0 seconds.
    if (!(remaining > 0.0))
        return 0;
    if (remaining >= static_cast<double>(std::numeric_limits<long long>::max()))
        return std::numeric_limits<long long>::max();
    return static_cast<long long>(remaining);
}

}  // namespace

CBuffTips::CBuffTips() = default;

CBuffTips::~CBuffTips() { CloseTips(); }

std::string CBuffTips::_GetTime(long long t)
{
    std::string text;
    _GetTime(t, text);
    return text;
}

// A unit that is reached brings in all the smaller ones, even at zero: 86400 reads 1 day, 0 hours,
// 0 minutes, 0 seconds, 90061 reads 1 of each, and 59 has seconds alone. The tests therefore use
// the full quotient, and the remainder applies just to the number shown.
void CBuffTips::_GetTime(long long t, std::string& text)
{
    if (t < 0)
        t = 0;
    text.clear();
    if (t / 86400 != 0)
        AppendUICount(text, t / 86400, kDaysUnit);
    if (t / 3600 != 0)
        AppendUICount(text, (t / 3600) % 24, kHoursUnit);
    if (t / 60 != 0)
        AppendUICount(text, (t / 60) % 60, kMinutesUnit);
    AppendUICount(text, t % 60, kSecondsUnit);
}

bool CBuffTips::ShowTips(const SBuffInfo& info)
{
    CBuffDataMgr* table = CBuffDataMgr::GetInstance();
    const SBuffData* record = table ? table->GetBuffData(info.nBuffId) : nullptr;
    if (!record)
        return false;
    CloseTips();
    if (!m_window.Load(kLayout))
        return false;
    CStaticText*& name = m_pName;
    CStaticText*& time = m_pTime;
    m_window.Bind("static_txt1", name);
    m_window.Bind("static_txt2", time);
    if (!m_window.AllBound()) {
        CLoging::Inst().Log(kLog, "CBuffTips::ShowTips %s lacks its texts", kLayout);
        CloseTips();
        return false;
    }
    // CloseTips is overloaded, so the inner cast picks the version taking a widget, which sends
    // the message instead of closing this window directly. A layout without this button still
    // opens.
    if (CButton* close = m_window.Find<CButton>("currency_btn_close_u21"))
        close->SetEventListener(
            this, static_cast<WidgetCallBack>(static_cast<void (CBuffTips::*)(CWidget*)>(&CBuffTips::CloseTips)));

    m_pName->SetText(record->name);
    // A remaining time of -1 marks a buff without end: OnUpdate returns at once on a negative
    // value, so the fixed text stays.
    if (record->IsPermanent()) {
        m_dRemaining = -1.0;
        m_pTime->SetText(UIText(kEndlessText));
    } else {
        m_dRemaining = info.dTime;
        m_tLastUpdate = NowSeconds();
        _ShowTime();
    }

    if (!record->description.empty()) {
        CScrollWidget* area = m_window.Find<CScrollWidget>("flip_area1");
        engine::RefPtr<CWidgetForm> body = CWidgetForm::Node(kTextLayout);
        // With just one of the two missing the tip still opens, showing name and time but no
        // description.
        if (!area && !body) {
            CLoging::Inst().Log(kLog, "CBuffTips::ShowTips neither flip_area1 nor %s", kTextLayout);
            CloseTips();
            return false;
        }
        CStaticText* text = body ? dynamic_cast<CStaticText*>(body->GetChild("static_txt1")) : nullptr;
        if (area && text) {
            body->SetName(kTextLayout);
            std::string described = record->description;
            const std::string value = std::to_string(info.nValue3);
            const std::string overlay = std::to_string(info.nValue2);
            // The value goes in first and its position is noted; a stack count filled in before it
            // then moves that position. In "Stacks {overlay}, +{value}" the value starts at 19,
            // and a count of 3 puts it at 19 + 1 - 9 = 11. Without this shift _BuffChangeListener
            // would overwrite the wrong characters.
            size_t valuePos = described.find("{value}");
            size_t valueLen = 0;
            if (valuePos != std::string::npos) {
                described.replace(valuePos, 7, value);
                valueLen = value.size();
            }
            const size_t overlayPos = described.find("{overlay}");
            if (overlayPos != std::string::npos) {
                described.replace(overlayPos, 9, overlay);
                if (valueLen != 0 && overlayPos < valuePos)
                    valuePos = valuePos + overlay.size() - 9;
            }
            // Positions that do not fit the remembered widths are not kept current.
            if (valueLen != 0 && valuePos <= std::numeric_limits<uint16_t>::max() &&
                valueLen <= std::numeric_limits<uint8_t>::max()) {
                m_nValuePos = static_cast<uint16_t>(valuePos);
                m_nValueLen = static_cast<uint8_t>(valueLen);
            }
            // The layout's width has to be read here, before the content size is replaced by the
            // measured text size below.
            text->SetReturnWidth(text->getContentSize().width);
            text->SetText(described);
            const engine::Size size = text->GetTextSize();
            text->setContentSize(size);
            text->SetAlign(3);
            body->setContentSize(size);
            area->SetContainer(body);
            area->SetDirection(1);
            area->SetCanFreeMove(false);
            area->SetStandEdge(1);
            // An area 200 high with a text 320 high gives y = -120.
            body->setPositionY(area->getContentSize().height - body->getContentSize().height);
        }
    }

    if (CRole* hero = CRole::GetInstance()) {
        m_listeners.Listen(hero, this, &CBuffTips::_BuffChangeListener);
        m_listeners.Listen(hero, this, &CBuffTips::_RemoveBuff);
    }
    m_llInstanceId = info.llInstanceId;
    // Placing comes last because IsOpen asks whether the window is placed. On failure CloseTips
    // also drops the listeners attached above.
    if (!m_window.Place()) {
        CloseTips();
        return false;
    }
    return true;
}

void CBuffTips::_ShowTime()
{
    if (!m_pTime)
        return;
    _GetTime(WholeSeconds(m_dRemaining), m_timeText);
    m_pTime->SetText(m_timeText);
}

void CBuffTips::OnUpdate(float)
{
    // This also ends a finished countdown: 0.5 less one second is -0.5, which is shown as 0 and
    // not counted further.
    if (!IsOpen() || m_dRemaining < 0.0)
        return;
    const int64_t now = NowSeconds();
    if (now == m_tLastUpdate)
        return;
    // Several seconds between two calls are taken off together: 12.7 with 3 seconds passed becomes
    // 9.7 and shows 9.
    m_dRemaining -= static_cast<double>(now - m_tLastUpdate);
    m_tLastUpdate = now;
    _ShowTime();
}

CStaticText* CBuffTips::GetDescription() const
{
    CWidgetForm* window = m_window.GetWindow();
    CScrollWidget* area = window ? dynamic_cast<CScrollWidget*>(window->GetChild("flip_area1")) : nullptr;
    CWidgetForm* body = area ? area->GetContainer() : nullptr;
    return body ? dynamic_cast<CStaticText*>(body->GetChild("static_txt1")) : nullptr;
}

void CBuffTips::_BuffChangeListener(CChangeBuff& event)
{
    // A length of 0 means that the description has no value to rewrite.
    if (!IsOpen() || event.llBuffInstId != m_llInstanceId || m_nValueLen == 0)
        return;
    CRole* hero = CRole::GetInstance();
    const SBuffInfo* buff = hero ? hero->GetBuff(static_cast<unsigned long long>(m_llInstanceId)) : nullptr;
    CStaticText* text = GetDescription();
    if (!buff || !text)
        return;
    std::string shown = text->GetText();
    // std::string::replace throws when the position lies past the end, so such a text is left
    // alone.
    if (m_nValuePos > shown.size())
        return;
    const std::string value = std::to_string(buff->nValue3);
    shown.replace(m_nValuePos, m_nValueLen, value);
    text->SetText(shown);
    // The start stays put but the length may change, as from "15" to "120", and the next change
    // must cut out 3 characters, not 2.
    m_nValueLen = static_cast<uint8_t>(value.size());
}

void CBuffTips::_RemoveBuff(CDelBuff& event)
{
    if (IsOpen() && event.llBuffInstId == m_llInstanceId)
        CloseTips();
}

// Can be called with nothing open, as the destructor and ShowTips do.
void CBuffTips::CloseTips()
{
    if (m_window.GetWindow())
        m_window.Close();
    m_listeners.Clear();
    _ResetData();
}

void CBuffTips::CloseTips(CWidget*) { SendMsg(kCloseAllMsg, nullptr, 0); }

void CBuffTips::_ResetData()
{
    m_dRemaining = -1.0;
    m_tLastUpdate = 0;
    m_llInstanceId = 0;
    m_nValuePos = 0;
    m_nValueLen = 0;
}

bool CBuffTips::IsContainsPoint(const engine::Vec2& point) { return m_window.ContainsPoint(point); }

}  // namespace Dax
