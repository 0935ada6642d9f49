// The notice and guild-name editors of the development tab.

#include "Logic/Guild/CGuildGrow.h"
#include "Logic/Guild/CGuildManager.h"
#include "Logic/Guild/GuildGrowUtil.h"
#include "Logic/Guild/GuildText.h"
#include "Message/MsgIds.h"
#include "SDK/core/CDataBuff.h"
#include "SDK/gui/CEditbox.h"
#include "Utility/CLoginData.h"

namespace Dax {

using namespace guildgrow;

namespace {

// Lets the player change the guild notice and the guild name, and sends the accepted text to the
// server. Each editor has a pair of steps: a detach handler refills an emptied box, and a modify
// handler checks the text before SendText packs it with the guild id. Refused input ends in a
// local notice and sends nothing. The last notice sent is kept in the object, so repeating it is
// caught without a request.
const int kNoticeHint = 101720117;
// Names on this platform need not be Chinese.
const int kAnyNamePlatform = 150;

bool AnyNamePlatform()
{
    CLoginData* login = CLoginData::GetInstance();
    return login && login->m_nPlatformId == kAnyNamePlatform;
}

void SendText(unsigned int id, const std::string& text)
{
    CGuildManager* guilds = CGuildManager::GetInstance();
    CDataBuff request;
    request.PushInt(static_cast<int>(id));
    request.PushUInt64(guilds ? guilds->GetCurrentGuildID() : 0);
    request.PushString(text);
    SendMsgToServer(request.GetData(), static_cast<unsigned int>(request.GetLength()));
}

}  // namespace

// Returns what follows the first ']', so "[S1]Wolves" gives "Wolves". With no guild record or no
// bracket the result is empty.
std::string CGuildGrow::GetCurrentBangName()
{
    // Read afresh: a record kept from an earlier build may have been replaced since.
    _Guild();
    if (!m_pGuildRecord)
        return std::string();
    const std::string& name = m_pGuildRecord->strGuildName;
    const size_t bracket = name.find(']');
    return bracket == std::string::npos ? std::string() : name.substr(bracket + 1);
}

CEditbox* CGuildGrow::_NoticeEditor() const
{
    if (m_notice.GetWindow())
        return Child<CEditbox>(m_notice.GetWindow(), "static_txt1");
    return Child<CEditbox>(m_main.GetWindow(), "edit_box");
}

void CGuildGrow::OnClickCreateEditbox(const std::string& text)
{
    CEditbox* editor = _NoticeEditor();
    if (editor && text == UIText(kNoticeHint))
        editor->SetText(std::string());
}

void CGuildGrow::OnDetachEditbox(CWidget* box)
{
    CEditbox* editor = dynamic_cast<CEditbox*>(box);
    if (editor && editor->GetText().empty())
        editor->SetText(UIText(kNoticeHint));
}

void CGuildGrow::OnClickModifyNotice(CWidget*)
{
    CEditbox* editor = _NoticeEditor();
    if (!editor)
        return;
    const std::string text = editor->GetText();
    if (text.empty()) {
        Notice(1, 101720112);
        return;
    }
    if (text == m_strLastNotice) {
        Notice(1, 101720113);
        return;
    }
    // Stored as soon as the text goes out, without waiting for a reply; the comparison above
    // relies on it.
    m_strLastNotice = text;
    SendText(MsgId::kGuildNotice, text);
}

void CGuildGrow::OnDetachEditboxGname(CWidget* box)
{
    CEditbox* editor = dynamic_cast<CEditbox*>(box);
    if (editor && editor->GetText().empty())
        editor->SetText(GetCurrentBangName());
}

void CGuildGrow::OnClickModifyGuildName(CWidget*)
{
    CEditbox* box = Child<CEditbox>(m_main.GetWindow(), "edit_box2");
    if (!box)
        return;
    std::string text = box->GetText();
    // Tested before the character check, so an unchanged name gets its own message whatever it
    // contains.
    if (text == GetCurrentBangName()) {
        Notice(1, 101720091);
        return;
    }
    // A refused name is emptied here so that it shares the notice for an empty box below.
    if (!IsHanZhi(text) && !AnyNamePlatform())
        text.clear();
    if (text.empty())
        Notice(1, 101720090);
    else
        SendText(MsgId::kGuildRename, text);
}

void CGuildGrow::GuildNameChange()
{
    Enable(m_main.GetWindow(), "currency_btn214", true);
}

}  // namespace Dax
