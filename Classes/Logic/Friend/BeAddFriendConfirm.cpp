/*
 * Shows one friend request at a time and carries out the player's answer. OpenUI keeps a copy of
 * the request, builds the window only if none is open, and then writes the texts for that request;
 * the button handlers work from the stored copy. Adding and cancelling both end with
 * kFriendConfirmClose, on which CFriendNotice deletes this object, while viewing leaves the dialog
 * open.
 */
#include "Logic/Friend/BeAddFriendConfirm.h"

#include "Config/LanguageWordsMgr.h"
#include "Logic/Friend/FriendsLogic.h"
#include "Message/MsgIds.h"
#include "SDK/core/CDataBuff.h"
#include "SDK/core/CLoging.h"
#include "SDK/gui/CButton.h"
#include "SDK/gui/CStaticText.h"
#include "Utility/SendMsg.h"

namespace Dax {

const char* const CBeAddFriendConfirm::kLayout = "ui/haoyou_yaoqing.ui";

namespace {

const char* const kLog = "BeAddFriendConfirm.log";

// By kind (0 friends, 1 enemies): "static_txt5", "static_txt6", the add button's tail.
const int kKindTexts[2][3] = {{101620012, 101620013, 101620014}, {101620015, 101620016, 101620017}};

// Sends two requests for the same player, alike except for the last byte, which is 0 and then 1.
void SendView(unsigned long long playerId)
{
    for (char part : {0, 1}) {
        CDataBuff ask;
        ask.PushInt(MsgId::kPlayerRecordRequest);
        ask.PushUInt64(playerId);
        ask.PushChar(part);
        SendMsgToServer(ask.GetData(), static_cast<unsigned int>(ask.GetLength()));
    }
}

}  // namespace

CBeAddFriendConfirm::CBeAddFriendConfirm() {}

CBeAddFriendConfirm::~CBeAddFriendConfirm() { CloseUI(); }

bool CBeAddFriendConfirm::OpenUI(const AddFriendData& request)
{
    // Stored before anything else, because the handlers read m_data at click time. When the dialog
    // is already open, this alone points its buttons at the new request.
    m_data = request;
    if (!m_window.GetWindow()) {
        if (!m_window.Load(kLayout)) {
            ReportNoFileInfo("根据文件[%s]创建Form失败", kLayout);
            return false;
        }
        m_window.Bind("static_txt2", m_pName);
        m_window.Bind("static_txt4", m_pLevel);
        m_window.Bind("currency_btn213", m_pView);
        m_window.Bind("currency_btn211", m_pAdd);
        m_window.Bind("currency_btn212", m_pCancel);
        m_window.Bind("static_txt5", m_pKindLine);
        m_window.Bind("static_txt6", m_pKindLine2);
        m_window.Bind("static_txt3", m_pCaption3);
        m_window.Bind("static_txt1", m_pCaption1);
        if (!m_window.AllBound()) {
            // AllBound fails for a name not found or for a widget of the wrong class. The first
            // missing name is reported if there is one, otherwise the first mistyped one.
            const bool missing = !m_window.GetMissing().empty();
            const std::string name = missing ? m_window.GetMissing().front() : m_window.GetMistyped().front();
            // The expected class is told from the first 8 characters: "currency_btn213" is
            // reported as CButton, "static_txt2" as CStaticText. A button bound under another
            // prefix would be reported with the wrong class.
            ReportNoFileInfo("根据名字[%s]获得[%s]控件失败", name.c_str(),
                             name.compare(0, 8, "currency") == 0 ? "CButton" : "CStaticText");
            CloseUI();
            return false;
        }
        if (!m_window.Place()) {
            CLoging::Inst().Log(kLog, "%s", "the request dialog could not be placed");
            CloseUI();
            return false;
        }
        // Listeners are set only when the window is built; a reused window still has them.
        typedef void (CObjectBase::*Handler)(CWidget*);
        m_pView->SetEventListener(this, static_cast<Handler>(&CBeAddFriendConfirm::OnViewInfo));
        m_pAdd->SetEventListener(this, static_cast<Handler>(&CBeAddFriendConfirm::OnAddFriend));
        m_pCancel->SetEventListener(this, static_cast<Handler>(&CBeAddFriendConfirm::OnCancel));
    }
    // Without the text table the dialog keeps the texts it had.
    if (!CLanguageWords::GetInstance())
        return true;
    // Keeps the index into kKindTexts within its two rows: 1 selects the enemy texts, and any
    // other value the friend texts.
    const int kind = m_data.nKind == 1 ? 1 : 0;
    m_pView->SetText(UIText(101610032));
    m_pCancel->SetText(UIText(101610033));
    m_pCaption3->SetText(UIText(101610037));
    m_pCaption1->SetText(UIText(101610038));
    // These three speak of the list the request is about: its own texts stand in place
    // of the generic wording (101610034 to 101610036), not after it.
    m_pKindLine->SetText(UIText(kKindTexts[kind][0]));
    m_pKindLine2->SetText(UIText(kKindTexts[kind][1]));
    m_pAdd->SetText(UIText(kKindTexts[kind][2]));
    m_pName->SetText(m_data.stInfo.strName);
    m_pLevel->SetText(std::to_string(m_data.stInfo.nLevel));
    return true;
}

void CBeAddFriendConfirm::CloseUI() { m_window.Close(); }

void CBeAddFriendConfirm::OnAddFriend(CWidget* widget)
{
    if (!widget)
        return;
    // The requester goes onto the list the request was about, since nKind is passed on unchanged.
    if (CFriendsLogic* friends = CFriendsLogic::GetInstance())
        friends->AddFriend(m_data.stInfo.llPlayerId, m_data.nKind);
    // Sent last because its handling deletes this dialog: no member may be used after it. It is
    // sent even when there is no CFriendsLogic to take the player.
    SendMsg(MsgId::kFriendConfirmClose, nullptr, 0);
}

void CBeAddFriendConfirm::OnCancel(CWidget* widget)
{
    if (widget)
        SendMsg(MsgId::kFriendConfirmClose, nullptr, 0);
}

void CBeAddFriendConfirm::OnViewInfo(CWidget* widget)
{
    if (widget)
        SendView(m_data.stInfo.llPlayerId);
}

}  // namespace Dax
