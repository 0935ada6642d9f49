#include "Logic/Team/TeamNotice.h"

#include "Engine/Log.h"
#include "Message/MsgIds.h"
#include "SDK/core/CDataBuff.h"
#include "SDK/core/CLog.h"
#include "SDK/gui/CButton.h"
#include "Utility/SendMsg.h"

namespace Dax {

const char* const CTeamNotice::kLayout = "ui/party_main.ui";

CTeamNotice::CTeamNotice() {}

CTeamNotice::~CTeamNotice() {}

bool CTeamNotice::Init(unsigned long long firstId, unsigned long long secondId, const std::string& name, int level,
                       int answerId, const std::string& caption)
{
    m_llFirst = firstId;
    m_llSecond = secondId;
    m_strName = name;
    m_nLevel = level;
    m_nAnswerId = answerId;
    m_strCaption = caption;
    if (m_window.IsPlaced())
        return true;
    // Without its layout the button is missing, and the same line says so.
    if (m_window.Load(kLayout))
        m_window.Bind("party_btn_ui_u1", m_pButton);
    bool built = m_window.AllBound();
    if (!built) {
        engine::Log::print("CTeamNotice", "邀请申请接报UICTeamMainUI 有成员指针为NULL");
        m_window.Close();
    }
    if (built) {
        m_pButton->SetEventListener(this,
                                    static_cast<void (CObjectBase::*)(CWidget*)>(&CTeamNotice::_CTeamNoticeBtnClicked));
        built = m_window.Place();
    }
    if (built)
        return true;
    Sarnik::CLog::Log("CTeamNotice.log", "CTeamNotice::Init 初始化邀请申请捷报界面UI文件失败失败");
    ::SendMsg(MsgId::kTeamNoticeHide, nullptr, 0);
    return false;
}

void CTeamNotice::update(float dt)
{
    // Posted once: the hub deletes the notice on the next frame.
    if (m_fShown > kShownSeconds && !m_bExpired) {
        m_bExpired = true;
        ::SendMsg(MsgId::kTeamNoticeHide, nullptr, 0);
    }
    m_fShown += dt;
}

void CTeamNotice::_CTeamNoticeBtnClicked(CWidget* widget)
{
    if (!widget)
        return;
    CDataBuff question;
    question.PushUInt64(m_llFirst);
    question.PushUInt64(m_llSecond);
    question.PushString(m_strName);
    question.PushInt(m_nLevel);
    question.PushInt(m_nAnswerId);
    question.PushString(m_strCaption);
    ::SendMsg(MsgId::kTeamAnswerOpen, question.GetData(), static_cast<unsigned int>(question.GetLength()));
    ::SendMsg(MsgId::kTeamNoticeHide, nullptr, 0);
}

} // namespace Dax
