/*
 * Runs the prison notice: a value and a countdown that the server sets and Update lowers about
 * once a second. Entering and leaving the map post window messages, which MsgProc answers with
 * OpenUI and CloseUI. The numbers live apart from the window, so they are stored and counted even
 * while no label exists to show them.
 */
#include "Logic/zone/Prison.h"

#include <climits>
#include <string>

#include "Config/LanguageWordsMgr.h"
#include "Logic/CountryWar/CountryBattleZone.h"
#include "Message/MsgIds.h"
#include "SDK/core/CDataParse.h"
#include "SDK/core/CLog.h"
#include "SDK/gui/CStaticText.h"
#include "Utility/SendMsg.h"

namespace Dax {

namespace {

const char* const kLog = "CPrison.log";

} // namespace

const char* const CPrison::kLayout = "ui/jianyutishi.ui";

CPrison::CPrison() : CZoneBase(kType) {}

CPrison::~CPrison() { CloseUI(); }

void CPrison::OnEnterMap() { ::SendMsg(MsgId::kPrisonWindowOpen, nullptr, 0); }

void CPrison::OnLeaveMap() { ::SendMsg(MsgId::kPrisonWindowClose, nullptr, 0); }

// Returns 1 for the messages it handles and 0 for the rest; the base class is not called.
int CPrison::MsgProc(unsigned int id, const void* payload, unsigned int length)
{
    switch (id) {
    case MsgId::kPrisonWindowOpen:
        OpenUI();
        return 1;
    case MsgId::kPrisonWindowClose:
        CloseUI();
        return 1;
    case MsgId::kPrisonInfo:
        OnPrisonInfo(payload, length);
        return 1;
    default:
        return 0;
    }
}

void CPrison::OnPrisonInfo(const void* payload, unsigned int length)
{
    // A null payload is read as zero bytes. Both numbers go to locals first, so a short message
    // changes neither member.
    CDataParse in(payload, payload ? length : 0);
    const int value = in.ReadINT();
    const int remaining = in.ReadINT();
    if (in.Failed()) {
        Sarnik::CLog::Log(kLog, "OnPrisonInfo: %u 字节的短消息丢弃", payload ? length : 0);
        return;
    }
    m_nValue = value;
    m_nRemaining = remaining;
}

void CPrison::OpenUI()
{
    if (m_window.GetWindow()) {
        Sarnik::CLog::Log(kLog, "OpenUI::Init is not null!");
        return;
    }
    if (!m_window.Load(kLayout)) {
        Sarnik::CLog::Log(kLog, "OpenUI::Init is null!");
        return;
    }
    CStaticText* value = m_window.Find<CStaticText>("static_txt_03");
    CStaticText* time = m_window.Find<CStaticText>("static_txt_02");
    CStaticText* title = m_window.Find<CStaticText>("static_txt_01");
    if (!value || !time || !title) {
        // Held, so a second open stays a no-op, but never shown and never counted into.
        Sarnik::CLog::Log(kLog, "OpenUI::Init get child failed!");
        return;
    }
    title->SetText(UIText(104310003));
    time->SetText(UIText(104310002));
    value->SetText(UIText(104310001));
    if (!m_window.Place()) {
        Sarnik::CLog::Log(kLog, "OpenUI: %s 未能加入窗口", kLayout);
        return;
    }
    // Set only after the window is placed; until then Update finds them null and just counts.
    m_pValueText = value;
    m_pTimeText = time;
}

void CPrison::CloseUI()
{
    // Cleared before the window closes, so Update cannot reach labels that went with it.
    m_pValueText = nullptr;
    m_pTimeText = nullptr;
    m_window.Close();
}

// Counts down when the gathered time exceeds one second, then writes the lowered number: 61
// becomes 60 and 60 is shown. Going from 1 to 0 writes nothing, so the labels keep their last
// text.
void CPrison::Update(float dt)
{
    m_fSecond += dt;
    if (m_fSecond <= 1.0f)
        return;
    // Below 0 the count goes on unseen; it stops at the int's end rather than wrap.
    if (m_nRemaining > INT_MIN)
        --m_nRemaining;
    if (m_nRemaining > 0) {
        if (m_pTimeText)
            m_pTimeText->SetText(UIText(107520001) + ConvertToDataString(SecondsToMilliseconds(m_nRemaining)));
        if (m_pValueText)
            m_pValueText->SetText(UIText(107520002) + std::to_string(m_nValue));
    }
    m_fSecond = 0.f;
}

} // namespace Dax
