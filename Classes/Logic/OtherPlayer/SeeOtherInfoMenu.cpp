// The interaction menu beside the panel: private chat, team and guild invitations, a
// friend request, a visit to the stall and a trade request for the player on view. The
// menu checks nothing itself but two function gates: the server decides the rest.

#include "Config/LanguageWordsMgr.h"
#include "Logic/Friend/FriendsLogic.h"
#include "Logic/Guild/CGuildManager.h"
#include "Logic/OtherPlayer/SeeOtherInfo.h"
#include "Logic/OtherPlayer/SeeOtherInfoShared.h"
#include "Logic/Trade/TradeSystem.h"
#include "Message/CPublicDispatcher.h"
#include "Message/MsgIds.h"
#include "SDK/core/CDataBuff.h"
#include "SDK/core/Events.h"
#include "SDK/gui/CButton.h"
#include "ShowObject/Guide/GameGuide.h"
#include "Utility/SendMsg.h"

namespace Dax {

namespace {

const char* const kMenuLayout = "ui/main_jiaohu3.ui";
const int kTeamFunction = 106;
const int kStallFunction = 405;

// The message id is the first field inside the buffer here, whereas SendMsg takes it as a separate
// argument; a buffer built for one does not fit the other.
void Request(const CDataBuff& request)
{
    SendMsgToServer(request.GetData(), static_cast<unsigned int>(request.GetLength()));
}

} // namespace

void CSeeOtherInfo::InitJiaoHu()
{
    if (!CLanguageWords::GetInstance())
        return;
    if (m_bMenuTried) {
        SeeOtherLog("InitJiaoHu::m_pJiaoHuForm is not null");
        return;
    }
    // Set before loading, so a layout that failed is not tried again: a later call ends at the
    // test above. Leaving earlier for want of the language table does not set it, and that case
    // can be tried again.
    m_bMenuTried = true;
    if (!m_menu.Load(kMenuLayout)) {
        SeeOtherLog("InitJiaoHu get child m_pJiaoHuForm is null");
        return;
    }
    const char* const names[7] = {"btn1", "btn2", "btn3", "btn4", "btn5", "btn6", "btn7"};
    for (int i = 0; i < 7; ++i)
        m_menu.Bind(names[i], m_pMenuBtn[i]);
    // A layout short of a button shows no menu at all.
    if (!m_menu.AllBound() || !m_menu.Place()) {
        SeeOtherLog("InitJiaoHu get children is null");
        m_menu.Close();
        return;
    }
    // The button number in each row is the index into m_pMenuBtn, not the row's own place: the
    // last two rows fill button 6 and then 5.
    const struct {
        int button, text;
        void (CSeeOtherInfo::*listener)(CWidget*);
    } rows[7] = {
        {0, 107620009, &CSeeOtherInfo::OnPrivite}, {1, 107620007, &CSeeOtherInfo::OnTroop},
        {2, 107620008, &CSeeOtherInfo::OnGuild},   {3, 107620010, &CSeeOtherInfo::OnFriend},
        {4, 107620006, &CSeeOtherInfo::OnStall},   {6, 107620003, &CSeeOtherInfo::OnMarry},
        {5, 107620002, &CSeeOtherInfo::OnDeal},
    };
    // No null test is needed on the buttons: AllBound has already passed for all seven.
    for (const auto& row : rows)
        m_pMenuBtn[row.button]->SetText(UIText(row.text));
    m_pMenuBtn[6]->setVisible(false);
    for (const auto& row : rows)
        m_pMenuBtn[row.button]->SetEventListener(this, static_cast<WidgetCallBack>(row.listener));
}

// Needs both a name and a non-zero id. The name is written first and the id second, the reverse of
// OnStall, and the receiver has to read them in the same order.
void CSeeOtherInfo::OnPrivite(CWidget* widget)
{
    if (!widget || m_stOtherInfo.strPlayername.empty() || m_stOtherInfo.llPlayerid == 0)
        return;
    CDataBuff payload;
    payload.PushString(m_stOtherInfo.strPlayername);
    payload.PushUInt64(static_cast<unsigned long long>(m_stOtherInfo.llPlayerid));
    SendMsg(MsgId::kPrivateChatOpen, payload.GetData(), static_cast<unsigned int>(payload.GetLength()));
}

void CSeeOtherInfo::OnTroop(CWidget* widget)
{
    CGameGuide* guide = CGameGuide::GetInstance();
    if (!widget || !guide)
        return;
    // A closed function gets a notice in place of the request; without a guide nothing happens at
    // all.
    if (!guide->GetFunIsOpen(kTeamFunction)) {
        SendNoticeMsg(static_cast<Notice_type>(1), UIText(107620013).c_str());
        return;
    }
    CDataBuff request;
    request.PushInt(MsgId::kTeamInvite);
    request.PushUInt64(static_cast<unsigned long long>(m_stOtherInfo.llPlayerid));
    request.PushInt(0);
    Request(request);
}

void CSeeOtherInfo::OnGuild(CWidget* widget)
{
    if (!widget)
        return;
    CGuildManager* guilds = CGuildManager::GetInstance();
    CDataBuff request;
    request.PushInt(MsgId::kGuildInvite);
    // Without a guild manager the request still goes out, with 0 as the guild id.
    request.PushUInt64(guilds ? guilds->GetCurrentGuildID() : 0);
    request.PushUInt64(static_cast<unsigned long long>(m_stOtherInfo.llPlayerid));
    Request(request);
}

void CSeeOtherInfo::OnFriend(CWidget* widget)
{
    if (!widget)
        return;
    if (CFriendsLogic* friends = CFriendsLogic::GetInstance())
        friends->AddFriend(static_cast<unsigned long long>(m_stOtherInfo.llPlayerid), 0);
}

void CSeeOtherInfo::OnStall(CWidget* widget)
{
    if (!widget)
        return;
    CGameGuide* guide = CGameGuide::GetInstance();
    // Unlike in OnTroop, a missing guide is treated here like a closed function: both lead to the
    // report message below.
    if (guide && guide->GetFunIsOpen(kStallFunction)) {
        CDataBuff payload;
        payload.PushUInt64(static_cast<unsigned long long>(m_stOtherInfo.llPlayerid));
        payload.PushString(m_stOtherInfo.strPlayername);
        SendMsg(MsgId::kStallView, payload.GetData(), static_cast<unsigned int>(payload.GetLength()));
    } else if (CPublicDispatcher* bus = CPublicDispatcher::GetInstance()) {
        CReportMessageEvent report;
        report.strText = UIText(107620012);
        report.nType = 0;
        bus->DispatchEvent(report);
    }
}

void CSeeOtherInfo::OnDeal(CWidget* widget)
{
    if (!widget)
        return;
    if (CTradeSystem* trade = CTradeSystem::GetInstance())
        trade->TradeRequest(static_cast<unsigned long long>(m_stOtherInfo.llPlayerid));
}

// Does nothing: button 6, to which it is tied, is hidden in InitJiaoHu, and the table there still
// has a listener for each button.
void CSeeOtherInfo::OnMarry(CWidget*) {}

} // namespace Dax
