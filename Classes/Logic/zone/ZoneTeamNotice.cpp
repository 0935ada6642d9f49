/*
 * Parses the invitation and answer messages and runs the invitation window built from them. Init
 * stores the invitation and has InitZoneTeamNotice build the window; if that fails, it posts the
 * close message. From then on update runs the two countdowns, and UpdataData marks a member's row
 * and leaves flags for update to act on: a refusal zeroes m_fDecide, the last agreement sets
 * m_bAllAgreed. The button handlers only send the player's choice to the server, so the agreement
 * count moves when an answer arrives and not on the click.
 */
#include "Logic/zone/ZoneTeamNotice.h"

#include <vector>

#include "Config/LanguageWordsMgr.h"
#include "Config/ZoneDataMgr.h"
#include "Eneity/Role/Role.h"
#include "Engine/Log.h"
#include "Logic/Team/RoleTeam.h"
#include "Logic/zone/ZoneManager.h"
#include "Message/MsgIds.h"
#include "SDK/core/CDataBuff.h"
#include "SDK/core/CDataParse.h"
#include "SDK/core/CLog.h"
#include "SDK/gui/CButton.h"
#include "SDK/gui/CStaticText.h"
#include "Utility/SendMsg.h"

namespace Dax {

const char* const CZoneTeamNotice::kLayout = "ui/party_zone.ui";

namespace {

const char* const kLog = "ZoneTeamNotice.log";
// Longest inviter name taken from a message; a longer one is a garbled message.
const unsigned int kMaxName = 256;
const char kChoiceAgree = 2;
const char kChoiceRefuse = 1;

// The push order is the wire order: message id, one byte of choice, then the zone id.
void SendChoice(char choice, int zoneId)
{
    CDataBuff request;
    request.PushInt(static_cast<int>(MsgId::kZoneTeamChoice));
    request.PushChar(choice);
    request.PushInt(zoneId);
    SendMsgToServer(request.GetData(), static_cast<unsigned int>(request.GetLength()));
}

// Packs a colour into one number so that ShowCountdown can compare it in a single test: 245, 222,
// 179 becomes 0xF5DEB3.
unsigned int Colour(unsigned char r, unsigned char g, unsigned char b)
{
    return (static_cast<unsigned int>(r) << 16) | (static_cast<unsigned int>(g) << 8) | b;
}

} // namespace

bool SZoneTeamInvite::Read(const void* payload, unsigned int length)
{
    CDataParse in(payload, length);
    const unsigned long long inviter = in.ReadINT_64();
    const int declared = in.ReadINT();
    // The length is tested before any text is read, so a garbled value never reaches ReadString:
    // 256 passes, 257 or -1 drops the message.
    if (in.Failed() || declared < 0 || static_cast<unsigned int>(declared) > kMaxName) {
        Sarnik::CLog::Log(kLog, "475 of %u bytes dropped (name length %d)", length, declared);
        return false;
    }
    // The length was only peeked at. Offset 8, just past the 64-bit inviter id, is where it
    // starts, and ReadString needs to read it again itself.
    in.SetCurReadPos(8);
    std::string name = in.ReadString();
    const int zone = in.ReadINT();
    const int decide = in.ReadINT();
    const int entry = in.ReadINT();
    if (in.Failed()) {
        Sarnik::CLog::Log(kLog, "475 of %u bytes cut short, dropped", length);
        return false;
    }
    llInviter = inviter;
    strInviter = std::move(name);
    nZoneId = zone;
    nDecideSeconds = decide;
    nEntrySeconds = entry;
    return true;
}

bool SZoneTeamAnswer::Read(const void* payload, unsigned int length)
{
    CDataParse in(payload, length);
    const unsigned char answer = in.ReadUINT8();
    const unsigned long long member = in.ReadINT_64();
    const int zone = in.ReadINT();
    // One check covers all three reads, and the members are assigned after it, so a short payload
    // leaves the answer as it was.
    if (in.Failed()) {
        Sarnik::CLog::Log(kLog, "477 of %u bytes cut short, dropped", length);
        return false;
    }
    cAnswer = answer;
    llMember = member;
    nZoneId = zone;
    return true;
}

CZoneTeamNotice::CZoneTeamNotice() {}

CZoneTeamNotice::~CZoneTeamNotice()
{
    m_window.Close();
    // The zone's description tip belongs to this invitation.
    ::SendMsg(MsgId::kZoneDescClose, nullptr, 0);
}

void CZoneTeamNotice::Init(unsigned long long inviter, const std::string& inviterName, int zoneId,
                           int decideSeconds, int entrySeconds)
{
    // These fields must be set before the window is built: InitZoneTeamNotice reads m_llInviter
    // through IsInviter to choose the buttons, and m_fDecide to draw the first countdown.
    m_llInviter = inviter;
    m_nZoneId = zoneId;
    m_fDecide = static_cast<float>(decideSeconds);
    m_fEntry = static_cast<float>(entrySeconds);
    if (!InitZoneTeamNotice(inviterName, zoneId))
        ::SendMsg(MsgId::kZoneTeamInviteClose, nullptr, 0);
}

// Without a hero this is false, so the caller is treated as an invited member.
bool CZoneTeamNotice::IsInviter() const
{
    const CRole* hero = CRole::GetInstance();
    return hero && hero->GetEntityID() == m_llInviter;
}

// Stops with false at the first thing it lacks, including when a window already exists. A failed
// binding or a missing language table closes the window here; later failures leave it open until
// the destructor closes it.
bool CZoneTeamNotice::InitZoneTeamNotice(const std::string& inviterName, int zoneId)
{
    (void)inviterName;
    if (zoneId == 0 || m_window.GetWindow())
        return false;
    if (!m_window.Load(kLayout))
        return false;
    m_window.Bind("currency_btn_close_u1", m_pTitleClose);
    m_window.Bind("currency_btn411", m_pAgree);
    m_window.Bind("currency_btn412", m_pRefuse);
    m_window.Bind("currency_btn413", m_pClose);
    m_window.Bind("static_txt_bt", m_pTitle);
    m_window.Bind("static_txt_tz", m_pCountdown);
    for (int i = 0; i < kRows; ++i) {
        const std::string n = std::to_string(i + 1);
        m_window.Bind(("static_txt_mc_" + n).c_str(), m_pNames[i]);
        m_window.Bind(("static_txt_dj_" + n).c_str(), m_pLevels[i]);
        m_window.Bind(("static_txt_zt_" + n).c_str(), m_pStates[i]);
    }
    const char* const labelNames[kLabels] = {"static_txt_zt", "static_txt_dj", "static_txt_wjmc", "static_txt_ts",
                                             "static_txt_mc"};
    for (int i = 0; i < kLabels; ++i)
        m_window.Bind(labelNames[i], m_pLabels[i]);
    // The code below uses the bound widgets without null tests, so a layout that lacks even one of
    // them must be given up here.
    if (!m_window.AllBound()) {
        engine::Log::print("CZoneTeamNotice", "组队进入副本CZoneTeamNotice 有成员指针为NULL");
        m_window.Close();
        return false;
    }
    if (!CLanguageWords::GetInstance()) {
        m_window.Close();
        return false;
    }
    m_pLabels[0]->SetText(UIText(101710050));
    m_pLabels[1]->SetText(UIText(101710051));
    m_pLabels[2]->SetText(UIText(101710052));
    m_pClose->SetText(UIText(101710053));
    m_pRefuse->SetText(UIText(101710054));
    m_pAgree->SetText(UIText(101710055));
    m_pLabels[3]->SetText(UIText(101710056));
    m_pLabels[4]->SetText(UIText(101710057));

    m_pTitleClose->setVisible(false);
    m_pTitleClose->SetEventListener(this, static_cast<WidgetCallBack>(&CZoneTeamNotice::OnClose));
    m_pClose->SetEventListener(this, static_cast<WidgetCallBack>(&CZoneTeamNotice::OnClose));
    m_pAgree->SetEventListener(this, static_cast<WidgetCallBack>(&CZoneTeamNotice::AgreeEnter));
    m_pRefuse->SetEventListener(this, static_cast<WidgetCallBack>(&CZoneTeamNotice::RefuseEnter));
    if (!m_window.Place())
        return false;

    ZoneDataMgr* table = ZoneDataMgr::GetInstance();
    const SActivityResData* zone = table ? table->GetZoneData(zoneId) : nullptr;
    if (!zone)
        return false;
    m_pTitle->SetText(zone->strName);

    CRole* hero = CRole::GetInstance();
    CRoleTeam* team = CRoleTeam::GetInstance();
    if (!hero || hero->GetTroopID() == 0 || !team)
        return false;
    // The inviter has nothing to decide and gets neither choice button. The close button stays
    // hidden for everybody until update finds the decision time over.
    const bool inviter = IsInviter();
    m_pAgree->setVisible(!inviter);
    m_pRefuse->setVisible(!inviter);
    m_pClose->setVisible(false);

    const std::vector<STeamMemberInfo> members = team->GetMemberInfoVec();
    if (members.empty())
        return false;
    // Stops at the shorter of the rows and the team, so two members fill rows 0 and 1 only. Row 0
    // starts with the text that UpdataData gives to a member who agreed, which matches
    // m_nAgreeCount starting at 1.
    for (int i = 0; i < kRows && i < static_cast<int>(members.size()); ++i) {
        m_pNames[i]->SetText(members[static_cast<size_t>(i)].strName);
        m_pLevels[i]->SetText(std::to_string(members[static_cast<size_t>(i)].nLevel));
        m_pStates[i]->SetText(UIText(i == 0 ? 104420015 : 101720126));
    }
    if (m_fDecide > 0.f)
        ShowCountdown(101720127, nullptr, static_cast<long long>(m_fDecide), 0, 255, 0);
    // Looked up apart from the bound widgets, so a layout without a help button still works.
    if (CButton* help = m_window.Find<CButton>("currency_btn_bangzhu_u1"))
        help->SetEventListener(this, static_cast<WidgetCallBack>(&CZoneTeamNotice::OnHelpBtnClicked));
    return true;
}

// The line is the optional name, then the text, then the number if it is not negative. What was
// shown last is remembered; because the remembered text id starts at 0, the first call with a real
// id gets through.
void CZoneTeamNotice::ShowCountdown(int textId, const std::string* prefix, long long seconds, unsigned char r,
                                    unsigned char g, unsigned char b)
{
    const unsigned int colour = Colour(r, g, b);
    const std::string name = prefix ? *prefix : std::string();
    // A later refusal names its own refuser in the same line.
    if (!m_pCountdown || (textId == m_nShownText && name == m_strShownPrefix && seconds == m_nShownSeconds &&
                          colour == m_nShownColour))
        return;
    m_nShownText = textId;
    m_strShownPrefix = name;
    m_nShownSeconds = seconds;
    m_nShownColour = colour;
    std::string line = name;
    line += UIText(textId);
    if (seconds >= 0)
        line += std::to_string(seconds);
    m_pCountdown->SetColor(r, g, b);
    m_pCountdown->SetText(line);
}

void CZoneTeamNotice::AgreeEnter(CWidget* widget)
{
    (void)widget;
    CZoneManager* zones = CZoneManager::GetInstance();
    if (!zones)
        return;
    // The choice starts as agreement and turns into a refusal while GetChallengeTime is 1 or more,
    // so the server gets an answer either way and the player is told why.
    char choice = kChoiceAgree;
    // A zone still being challenged cannot be left for the team's.
    if (zones->GetChallengeTime() >= 1) {
        SendNoticeMsg(1, UIText(200020008).c_str());
        choice = kChoiceRefuse;
    }
    SendChoice(choice, m_nZoneId);
    // Both buttons go dead after one click, so a second choice cannot follow the first.
    if (m_pAgree)
        m_pAgree->SetIsEnable(false);
    if (m_pRefuse)
        m_pRefuse->SetIsEnable(false);
}

void CZoneTeamNotice::RefuseEnter(CWidget* widget)
{
    (void)widget;
    SendChoice(kChoiceRefuse, m_nZoneId);
    ::SendMsg(MsgId::kZoneTeamInviteClose, nullptr, 0);
    if (m_pAgree)
        m_pAgree->SetIsEnable(false);
    if (m_pRefuse)
        m_pRefuse->SetIsEnable(false);
}

void CZoneTeamNotice::OnClose(CWidget* widget)
{
    (void)widget;
    ::SendMsg(MsgId::kZoneTeamInviteClose, nullptr, 0);
}

void CZoneTeamNotice::OnHelpBtnClicked(CWidget* widget)
{
    (void)widget;
    CDataBuff payload;
    payload.PushInt(m_nZoneId);
    payload.PushChar(0);
    ::SendMsg(MsgId::kZoneDescOpen, payload.GetData(), static_cast<unsigned int>(payload.GetLength()));
}

// Answers are dropped before the window is placed, for another zone, and from players who are not
// in the team list.
void CZoneTeamNotice::UpdataData(const void* payload, unsigned int length)
{
    if (!CLanguageWords::GetInstance() || !m_window.IsPlaced())
        return;
    SZoneTeamAnswer answer;
    if (!answer.Read(payload, length) || answer.nZoneId != m_nZoneId)
        return;
    CRoleTeam* team = CRoleTeam::GetInstance();
    if (!team)
        return;
    const std::vector<STeamMemberInfo>& members = team->GetMemberInfoVec();
    int at = -1;
    for (size_t i = 0; i < members.size(); ++i)
        if (members[i].llPlayerId == answer.llMember) {
            at = static_cast<int>(i);
            break;
        }
    if (at < 0)
        return;
    // Only rows 1 to 3 take an answer. Row 0 was counted from the start, and the bound also keeps
    // at - 1 inside m_bAgreed, which has three entries.
    const bool row = at >= 1 && at < kRows;
    if (answer.cAnswer == 1) {
        if (row) {
            m_pStates[at]->SetText(UIText(101720128));
            m_strRefuser = members[static_cast<size_t>(at)].strName;
        }
        // Ends the decision time at once; the next update then takes the refused or timed-out path
        // instead of counting on.
        if (m_fDecide > 0.f)
            m_fDecide = 0.f;
        return;
    }
    if (row) {
        m_pStates[at]->SetText(UIText(104420015));
        // The flag makes a repeated answer from one member count once. In a team of three, the
        // count goes from 1 to 3 after two different members agree, however often each answer
        // arrives.
        if (!m_bAgreed[at - 1]) {
            m_bAgreed[at - 1] = true;
            ++m_nAgreeCount;
        }
    }
    if (static_cast<size_t>(m_nAgreeCount) == members.size())
        m_bAllAgreed = true;
}

// Runs one of three phases per frame: the entry countdown once all agreed, the decision countdown,
// or the closing line after a refusal or timeout. Agreement is tested first, so it wins even if
// decision time remains.
void CZoneTeamNotice::update(float dt)
{
    if (!CRole::GetInstance() || !m_pCountdown || !CLanguageWords::GetInstance())
        return;
    if (m_bAllAgreed) {
        if (m_fEntry > 0.f) {
            // Drawn before the subtraction, so an entry time of 5 shows 5 on its first frame.
            ShowCountdown(101720132, nullptr, static_cast<long long>(m_fEntry), 245, 222, 179);
            m_fEntry -= dt;
        } else if (!m_bEnded) {
            // Asked once: the hub deletes the notice on the next message.
            m_bEnded = true;
            ::SendMsg(MsgId::kZoneTeamInviteClose, nullptr, 0);
        }
        return;
    }
    if (m_fDecide > 0.f) {
        m_fDecide -= dt;
        // Drawn after the subtraction and cut toward zero: 30 seconds less a frame of 0.5 shows
        // 29. A last frame that ends slightly below zero, such as -0.01, still shows 0 and is not
        // taken for the negative value that hides the number.
        ShowCountdown(IsInviter() ? 101720127 : 101720129, nullptr, static_cast<long long>(m_fDecide), 0, 255, 0);
        return;
    }
    // An empty name means that no refusal was recorded, so the line says that time ran out.
    // Passing -1 leaves out the number.
    if (m_strRefuser.empty())
        ShowCountdown(101720131, nullptr, -1, 255, 0, 0);
    else
        ShowCountdown(101720130, &m_strRefuser, -1, 255, 0, 0);
    // This phase repeats every frame; once the buttons have been swapped there is nothing left to
    // do.
    if (m_pClose->isVisible() && !m_pAgree->isVisible())
        return;
    m_pClose->setVisible(true);
    m_pTitleClose->setVisible(true);
    m_pAgree->setVisible(false);
    m_pRefuse->setVisible(false);
}

} // namespace Dax
