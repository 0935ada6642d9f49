/*
 * Shows one question with an agree and a refuse button and sends the player's choice to the
 * server. Init stores the ids, name, level, caption and answer id, and _Build writes the shown
 * ones into the widgets. The button handlers both end in _Answer, which packs the stored ids into
 * the reply and posts the close message. The answer id decides the reply's message and its layout,
 * so it must match the kind of question asked.
 */
#include "Logic/Team/AgreeRefuseFrame.h"

#include "Config/LanguageWordsMgr.h"
#include "Engine/Log.h"
#include "Message/MsgIds.h"
#include "SDK/core/CDataBuff.h"
#include "SDK/gui/CButton.h"
#include "SDK/gui/CStaticText.h"
#include "Utility/SendMsg.h"

namespace Dax {

const char* const CAgreeRefuseFrame::kLayout = "ui/party_appoint.ui";

CAgreeRefuseFrame::CAgreeRefuseFrame() {}

CAgreeRefuseFrame::~CAgreeRefuseFrame() {}

bool CAgreeRefuseFrame::Init(unsigned long long firstId, unsigned long long secondId, const std::string& name,
                             int level, int answerId, const std::string& caption)
{
    m_llFirst = firstId;
    m_llSecond = secondId;
    m_strName = name;
    m_nLevel = level;
    m_nAnswerId = answerId;
    m_strCaption = caption;
    if (m_window.IsPlaced())
        return true;
    // A failed build posts the same close message as a given answer, besides returning false.
    if (_Build())
        return true;
    ::SendMsg(MsgId::kTeamAnswerClose, nullptr, 0);
    return false;
}

bool CAgreeRefuseFrame::_Build()
{
    if (!CLanguageWords::GetInstance())
        return false;
    // Without its layout every widget is missing, and the same line says so.
    if (m_window.Load(kLayout)) {
        static const char* const kTexts[6] = {"static_txt_1", "static_txt_2", "static_txt_3",
                                              "static_txt_4", "static_txt_5", "static_txt_6"};
        m_window.Bind("form_neirong", m_pContent);
        for (int i = 0; i < 6; ++i)
            m_window.Bind(kTexts[i], m_pTexts[i]);
        m_window.Bind("currency_btn211", m_pAgree);
        m_window.Bind("currency_btn212", m_pRefuse);
    }
    // One check covers a failed load and a single missing widget. It has to stay ahead of the
    // SetText calls, which use the bound pointers without testing them.
    if (!m_window.AllBound()) {
        engine::Log::print("CAgreeRefuseFrame", "同意拒绝UICTeamMainUI 有成员指针为NULL");
        m_window.Close();
        return false;
    }
    m_pTexts[0]->SetText(UIText(101710032));
    m_pTexts[1]->SetText(m_strName);
    m_pTexts[2]->SetText(UIText(101710031));
    m_pTexts[3]->SetText(std::to_string(m_nLevel));
    m_pTexts[4]->SetText(m_strCaption);
    m_pTexts[5]->SetText(UIText(101520002));
    m_pAgree->SetText(UIText(101710028));
    m_pRefuse->SetText(UIText(101710027));
    m_pAgree->SetEventListener(this, static_cast<void (CObjectBase::*)(CWidget*)>(&CAgreeRefuseFrame::_AgreeBtnClicked));
    m_pRefuse->SetEventListener(this,
                                static_cast<void (CObjectBase::*)(CWidget*)>(&CAgreeRefuseFrame::_RefuseBtnClicked));
    return m_window.Place();
}

// Writes the answer id, the first id, the second id where the message has one, and last the
// choice: 0 agrees, 1 refuses. Refusing an invitation thus sends its answer id, both ids and 1.
void CAgreeRefuseFrame::_Answer(char refuse)
{
    CDataBuff answer;
    answer.PushInt(m_nAnswerId);
    answer.PushUInt64(m_llFirst);
    // The captaincy answer names the offer alone.
    if (m_nAnswerId != static_cast<int>(MsgId::kTeamCaptaincyAnswer))
        answer.PushUInt64(m_llSecond);
    answer.PushChar(refuse);
    SendMsgToServer(answer.GetData(), static_cast<unsigned int>(answer.GetLength()));
    ::SendMsg(MsgId::kTeamAnswerClose, nullptr, 0);
}

void CAgreeRefuseFrame::_AgreeBtnClicked(CWidget* widget)
{
    if (widget)
        _Answer(0);
}

void CAgreeRefuseFrame::_RefuseBtnClicked(CWidget* widget)
{
    if (widget)
        _Answer(1);
}

} // namespace Dax
