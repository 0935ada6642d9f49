#include "Logic/Login/CLogin.h"

#include "Config/LanguageWordsMgr.h"
#include "Config/UITextFormat.h"
#include "Logic/Login/LoginEditions.h"
#include "Logic/Setting/CSystemSetting.h"
#include "Message/MsgIds.h"
#include "SDK/core/CDataBuff.h"
#include "SDK/core/CDataParse.h"
#include "SDK/core/CLoging.h"
#include "SDK/core/Events.h"
#include "SDK/gui/CButton.h"
#include "SDK/gui/CEditbox.h"
#include "SDK/gui/CStaticText.h"
#include "Utility/CLoginData.h"
#include "Utility/MD5.h"
#include "Utility/SendMsg.h"

namespace Dax {

namespace {

void Send(CDataBuff& out)
{
    SendMsgToServer(static_cast<const char*>(out.GetData()), static_cast<unsigned>(out.GetLength()), 0);
}

} // namespace

std::string CLogin::BuildGameLoginRequest(long long now)
{
    CLoginData* data = CLoginData::GetInstance();
    if (!data || data->m_strAccountName.empty())
        return std::string();
    const std::string user = data->GetPlatformUserName();
    std::string timeText = std::to_string(now);
    std::string sign;
    if (data->m_strLoginSign.empty()) {
        if (m_signKey.empty())
            CLoging::Inst().Log("Login.log", "no game-server signing key configured");
        sign = MD5(user + timeText + m_signKey).toString();
    } else {
        timeText = std::to_string(data->m_nSignTime);
        sign = data->m_strLoginSign;
    }
    const int zone = data->GetRealZoneID();
    if (m_selServerId != zone) {
        // The entered server belongs to a merged zone.
        sign = data->m_strMergeZoneSign;
        timeText = std::to_string(data->m_nSignTime);
    }
    CDataBuff out;
    out.PushInt(static_cast<int>(MsgId::kGameLogin));
    out.PushString(std::to_string(zone));
    out.PushString(user);
    out.PushString(data->GetRealAgentName());
    out.PushString(data->GetCurrentPlatformName());
    out.PushString(timeText);
    out.PushString("1");
    out.PushString(sign);
    for (const char* fixed : {"4", "5", "6", "1", "1", "2", "3"})
        out.PushString(fixed);
    return std::string(static_cast<const char*>(out.GetData()), out.GetLength());
}

void CLogin::SendLoginRequest()
{
    std::string request = BuildGameLoginRequest(Now());
    if (request.empty())
        return;
    SendMsgToServer(request.data(), static_cast<unsigned>(request.size()), 0);
}

void CLogin::ParseRoleList(const void* payload, unsigned int length)
{
    CDataParse in(payload, length);
    unsigned int count = in.ReadUINT16();
    if (in.Failed()) {
        CLoging::Inst().Log("Login.log", "role list without count dropped");
        return;
    }
    if (count == 0) {
        // Only from the account window: a repeated empty list leaves the new-role
        // window, and what was typed there, as it is.
        if (!m_pAccountForm)
            return;
        CLoseAccUI();
        // The window builds itself when absent, then opens.
        if (s_windows)
            s_windows->OpenNewRoleWindow();
        return;
    }
    // The player never chooses: the first role enters. The others are read
    // only so that a cut list is noticed.
    unsigned long long first = 0;
    for (unsigned int i = 0; i < count && !in.Failed(); ++i) {
        unsigned long long roleId = in.ReadINT_64();
        in.ReadString();
        in.ReadINT();
        in.ReadUINT8();
        in.ReadINT();
        if (i == 0)
            first = roleId;
    }
    if (in.Failed()) {
        CLoging::Inst().Log("Login.log", "role list of %u roles cut short (%u bytes) dropped", count, length);
        return;
    }
    SendChooseRole(first);
}

void CLogin::SendChooseRole(unsigned long long roleId)
{
    CDataBuff out;
    out.PushInt(static_cast<int>(MsgId::kChooseRole));
    out.PushUInt64(roleId);
    Send(out);
}

void CLogin::SendNewRole(const std::string& name)
{
    CDataBuff out;
    out.PushInt(static_cast<int>(MsgId::kCreateRole));
    out.PushString(name);
    out.PushChar(static_cast<char>(m_gender));
    out.PushChar(static_cast<char>(m_roleFlag));
    out.PushString("data.png");
    Send(out);
    if (s_links.pRoleCreatedMark)
        s_links.pRoleCreatedMark(1);
    if (CSystemSetting* settings = CSystemSetting::GetInstance())
        settings->SetCreateUserName(name);
}

void CLogin::SendDeleteRole(unsigned long long roleId)
{
    CDataBuff out;
    out.PushInt(static_cast<int>(MsgId::kDeleteRole));
    out.PushUInt64(roleId);
    Send(out);
}

void CLogin::ParseLoginSuccessed(const void* payload, unsigned int length)
{
    CDataParse in(payload, length);
    int mapId = in.ReadINT();
    if (in.Failed()) {
        CLoging::Inst().Log("Login.log", "enter reply without map id dropped");
        return;
    }
    SendMsg(MsgId::kCloseLogin, nullptr, 0);
    CCGameSuccessed entered;
    entered.sender = this;
    entered.nMapId = mapId;
    DispatchEvent(entered);

    CLoginData* data = CLoginData::GetInstance();
    if (!data || !s_links.pLoginServerLog)
        return;
    const std::string platName = s_links.pPlatName ? s_links.pPlatName() : std::string();
    switch (FindServerReport(platName, data->m_nPlatformId)) {
    case kReportSelectedId:
        s_links.pLoginServerLog(std::to_string(m_selServerId));
        break;
    case kReportZoneName:
        s_links.pLoginServerLog(data->GetZoneName());
        break;
    case kReportZoneId:
        s_links.pLoginServerLog(std::to_string(data->m_nZoneId));
        break;
    case kReportZoneIdAndName:
        s_links.pLoginServerLog(std::to_string(data->m_nZoneId) + "_" + data->GetZoneName());
        break;
    case kReportNone:
        break;
    }
}

void CLogin::ParseNewRoleFailed(const void* payload, unsigned int length)
{
    CDataParse in(payload, length);
    // A missing code reads as 0 and gets the general text.
    unsigned char code = in.ReadUINT8();
    static const int kTexts[] = {106620047, 106620051, 106620050, 106620049, 106620048};
    const int textId = code >= 1 && code <= 4 ? kTexts[code] : kTexts[0];
    if (m_pRoleStatusText) {
        m_pRoleStatusText->SetText(UIText(textId));
        m_pRoleStatusText->setVisible(true);
    }
    if (m_pNameEdit)
        m_pNameEdit->SetText(std::string());
    if (m_pJoinButton)
        m_pJoinButton->SetIsEnable(true);
    if (m_pReturnButton)
        m_pReturnButton->SetIsEnable(true);
}

void CLogin::PraseDingtiXiaxian(const void* payload, unsigned int length)
{
    // The dialog module shows it; here the text is only read.
    CDataParse in(payload, length);
    in.ReadString();
}

void CLogin::PraseLoginFailed(const void* payload, unsigned int length)
{
    CStaticText* target = m_pStatusText ? m_pStatusText : m_pRoleStatusText;
    if (!target)
        return;
    CDataParse in(payload, length);
    // A missing code reads as 0: the general text with code 0.
    unsigned char code = in.ReadUINT8();
    static const struct {
        unsigned char code;
        int textId;
    } kTexts[] = {{1, 106620046}, {2, 106620045}, {3, 106620044}, {4, 106620043},
                  {6, 106620042}, {20, 106620041}, {21, 106620040}};
    std::string text = FormatUIText("join game failed,err id = %d", {code});
    for (const auto& row : kTexts)
        if (row.code == code)
            text = UIText(row.textId);
    target->SetText(text);
    target->setVisible(true);
    if (m_pLoginButton) {
        ReArmEnterButton();
        if (m_pAccountEdit)
            m_pAccountEdit->SetIsEnable(true);
        if (m_pPasswordEdit)
            m_pPasswordEdit->SetIsEnable(true);
    }
    ResetLogin();
    if (m_pJoinButton) {
        m_pJoinButton->SetIsEnable(true);
        if (m_pReturnButton)
            m_pReturnButton->SetIsEnable(true);
    }
}

void CLogin::PraseDeleteRoleSuccessed(const void* payload, unsigned int length)
{
    CDataParse in(payload, length);
    in.ReadINT_64();
}

void CLogin::PraseDeleteRoleMessage(const void* payload, unsigned int length)
{
    CDataParse in(payload, length);
    in.ReadINT_64();
    in.ReadString();
    in.ReadINT();
    // Read as far as it goes: a missing result logs nothing.
    unsigned char result = in.ReadUINT8();
    if (in.Failed())
        return;
    static const char* const kResults[] = {"人物不存在(或者已经删除)", "删除成功...", "删除失败(删除角色达4人)",
                                           "亲,请先退出帮会...才能删除..."};
    if (result < 4)
        CLoging::Inst().Log("Login.log", "%s", kResults[result]);
}

} // namespace Dax
