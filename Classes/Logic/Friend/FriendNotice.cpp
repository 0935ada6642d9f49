/*
 * Collects incoming friend requests and lets the player answer them one by one. DealWithBeAdded
 * parses and filters a request, queues it in m_vecData, and shows the button with the new count.
 * OnNoticeBtnClick takes the last queued request and opens it in m_pConfirm, which this class
 * owns. The button and the answer dialog close separately, each on its own message through
 * MessageProc, so the dialog can outlast the button.
 */
#include "Logic/Friend/FriendNotice.h"

#include <cstdarg>
#include <cstdio>

#include "Logic/Friend/FriendsLogic.h"
#include "Message/MsgIds.h"
#include "SDK/core/CDataParse.h"
#include "SDK/core/CLoging.h"
#include "SDK/gui/CButton.h"
#include "SDK/gui/CStaticText.h"
#include "Utility/SendMsg.h"

namespace Dax {

const char* const CFriendNotice::kLayout = "ui/haoyou_xiaoxi.ui";

namespace {

const char* const kLog = "FriendNotice.log";
const char* const kReport = "好友提示界面有错误，请查看FriendNotice.log";


}  // namespace

CFriendNotice::CFriendNotice() {}

CFriendNotice::~CFriendNotice()
{
    CloseUI();
    _DeleteConfirm();
}

int CFriendNotice::MessageProc(unsigned int id, const void* payload, unsigned int length)
{
    if (id == MsgId::kFriendRequested) {
        CDataParse in(payload, payload ? length : 0);
        DealWithBeAdded(in);
    } else if (id == MsgId::kFriendNoticeHide) {
        CloseUI();
    } else if (id == MsgId::kFriendConfirmClose) {
        _DeleteConfirm();
    }
    return 1;
}

// The reads follow the byte order of the message, so none may be moved or left out, even where the
// value is not kept. Failure is tested once after the last read, before anything is queued.
void CFriendNotice::DealWithBeAdded(CDataParse& in)
{
    AddFriendData request;
    in.ReadUINT8();
    // The message counts kinds from 1: 1 becomes 0 for friends and 2 becomes 1 for enemies. A 0
    // becomes -1 and is refused below.
    request.nKind = static_cast<int>(in.ReadUINT8()) - 1;
    FriendModeInfo& who = request.stInfo;
    who.llPlayerId = in.ReadINT_64();
    who.strName = in.ReadString();
    who.nLevel = in.ReadINT();
    SPlayerAppearanceInfo& looks = who.stAppearance;
    looks.cSex = in.ReadUINT8();
    looks.nArmorId = in.ReadINT();
    looks.nWeaponId = in.ReadINT();
    looks.cLook = in.ReadUINT8();
    looks.nMountId = in.ReadINT();
    looks.nMountWeaponId = in.ReadINT();
    for (int& look : looks.nLooks)
        look = in.ReadINT();
    // The last five fields of the looks are read and not kept.
    in.ReadINT16();
    in.ReadINT();
    in.ReadINT();
    in.ReadINT();
    in.ReadINT8();
    if (in.Failed()) {
        CLoging::Inst().Log(kLog, "%s", "the friend request is cut short: dropped");
        return;
    }
    if (request.nKind != 0 && request.nKind != 1)
        return;
    CFriendsLogic* friends = CFriendsLogic::GetInstance();
    // Only the list of the request's own kind is searched, so an enemy request from somebody on
    // the friend list still gets through. Without CFriendsLogic the request is queued unchecked.
    if (friends) {
        const CFriendsLogic::FriendLists& lists = friends->GetFriendList();
        const auto list = lists.find(request.nKind);
        if (list != lists.end())
            for (const auto& entry : list->second)
                if (entry.second.llPlayerId == who.llPlayerId)
                    return;
    }
    // Queued before the button is opened, so the request is kept even if the layout cannot be
    // loaded.
    m_vecData.push_back(request);
    OpenUI();
    SetLeftNum(static_cast<int>(m_vecData.size()));
}

void CFriendNotice::OpenUI()
{
    // Each new request calls this, so a button already on screen is left alone and only its number
    // changes.
    if (m_window.IsPlaced())
        return;
    if (!m_window.Load(kLayout)) {
        FriendReport(kLog, kReport, "%s", "init the root form failed.");
        return;
    }
    m_window.Bind("xiaoxi_btn", m_pButton);
    m_window.Bind("static_txt", m_pLeftNum);
    if (!m_window.AllBound()) {
        const bool missing = !m_window.GetMissing().empty();
        FriendReport(kLog, kReport, "get child failed. name is %s",
               (missing ? m_window.GetMissing().front() : m_window.GetMistyped().front()).c_str());
        m_window.Close();
        return;
    }
    if (!m_window.Place()) {
        FriendReport(kLog, kReport, "%s", "init the root form failed.");
        return;
    }
    m_pButton->SetEventListener(this,
                                static_cast<void (CObjectBase::*)(CWidget*)>(&CFriendNotice::OnNoticeBtnClick));
}

// Takes down only the button. Requests still in m_vecData stay queued and are counted again when
// the next one arrives.
void CFriendNotice::CloseUI()
{
    m_window.Close();
    RemoveForm();
}

// Needs the text bound by OpenUI; without it the count is reported as an error and not shown.
void CFriendNotice::SetLeftNum(int count)
{
    if (!m_pLeftNum) {
        FriendReport(kLog, kReport, "%s", "the left num text is null when want to set it.");
        return;
    }
    m_pLeftNum->SetText(std::to_string(count));
}

void CFriendNotice::OnNoticeBtnClick(CWidget* widget)
{
    if (!widget) {
        FriendReport(kLog, kReport, "%s", "the widget is null when call back.");
        return;
    }
    if (m_vecData.empty()) {
        FriendReport(kLog, kReport, "%s", "there is no data when click the notice button.");
        return;
    }
    // A copy, because pop_back destroys the element. The newest request comes first: with 3
    // waiting, the third is opened and the button then shows 2.
    const AddFriendData request = m_vecData.back();
    m_vecData.pop_back();
    // The button never shows 0: taking the last request sends the hide message instead.
    if (!m_vecData.empty())
        SetLeftNum(static_cast<int>(m_vecData.size()));
    else
        SendMsg(MsgId::kFriendNoticeHide, nullptr, 0);
    // An existing dialog object is reused, and OpenUI then puts the new request in it.
    if (!m_pConfirm)
        m_pConfirm = new CBeAddFriendConfirm();
    // A dialog that cannot be built has reported its own line; the next tap builds anew.
    if (!m_pConfirm->OpenUI(request))
        _DeleteConfirm();
}

// The pointer is cleared so that the next tap makes a new dialog and a repeated call does nothing.
void CFriendNotice::_DeleteConfirm()
{
    delete m_pConfirm;
    m_pConfirm = nullptr;
}

} // namespace Dax
