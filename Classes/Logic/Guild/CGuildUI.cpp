#include "Logic/Guild/CGuildUI.h"

#include <vector>

#include "Config/LanguageWordsMgr.h"
#include "Eneity/Role/Role.h"
#include "Logic/Guild/CGuildManager.h"
#include "Message/MsgIds.h"
#include "SDK/core/CDataBuff.h"
#include "SDK/core/CDataParse.h"
#include "SDK/core/CLog.h"
#include "Utility/SendMsg.h"

namespace Dax {

const char* const CGuildUI::kLayout = "ui/faction_main.ui";
const char* const CGuildUI::kTextureSet = "ui/faction.plist";
const char* const CGuildUI::kTexture = "ui/faction.pvr";

namespace {

const char* const kLog = "GuildUI.log";

const unsigned char kKindFull = 0;
const unsigned char kKindRemove = 2;

unsigned long long HeroGuild() {
    const CGuildManager* guilds = CGuildManager::GetInstance();
    return guilds ? guilds->GetCurrentGuildID() : 0;
}

void AskMembers(unsigned long long guildId) {
    CDataBuff out;
    out.PushInt(static_cast<int>(MsgId::kGuildMembersRequest));
    out.PushUInt64(guildId);
    SendMsgToServer(out.GetData(), static_cast<unsigned int>(out.GetLength()));
}

// The one result byte of a guild request; false (logged) when the payload lacks it.
bool ResultByte(unsigned int id, const void* payload, unsigned int length, unsigned char& result) {
    CDataParse in(payload, length);
    result = in.ReadUINT8();
    if (!in.Failed()) return true;
    Sarnik::CLog::Log(kLog, "%u without its result byte: dropped", id);
    return false;
}

void Notice(int text) { SendNoticeMsg(3, UIText(text).c_str()); }

}  // namespace

void GotoSort(Guild_Class_Type kind, int view, int spare) {
    CDataBuff out;
    out.PushInt(static_cast<int>(kind));
    out.PushInt(view);
    out.PushInt(spare);
    SendMsg(MsgId::kGuildTabRefresh, out.GetData(), static_cast<unsigned int>(out.GetLength()));
}

CGuildUI::CGuildUI() {}

CGuildUI::~CGuildUI() {
    ClearGuildListData();
    ClearMemberListData();
    m_createForm.Close();
    m_window.Close();
}

bool CGuildUI::isOpen() const { return m_window.GetWindow() != nullptr; }

void CGuildUI::Update(float dt) { (void)dt; }

void CGuildUI::FlushAll() {
    GotoSort(Guild_Class_News, 0, 0);
    GotoSort(Guild_Class_Members, 0, 0);
    GotoSort(Guild_Class_ServerList, 0, 0);
    GotoSort(Guild_Class_Grow, 0, 0);
    GotoSort(Guild_Class_News, 1, 0);
}

void CGuildUI::MessProc(unsigned int id, const void* payload, unsigned int length) {
    unsigned char result = 0;
    switch (id) {
    case MsgId::kGuildJoinResult:
        if (ResultByte(id, payload, length, result) && result != 0) Notice(101720012);
        return;
    case MsgId::kGuildList:
        DealGuildListMess(payload, length);
        return;
    case MsgId::kGuildMembers:
        SetData(payload, length);
        return;
    case MsgId::kGuildAnswerResult:
        if (!ResultByte(id, payload, length, result)) return;
        if (HeroGuild() != 0) {
            if (result != 0)
                Notice(101720016);
            else
                AskMembers(HeroGuild());
        }
        GotoSort(Guild_Class_Members, 0, 0);
        return;
    case MsgId::kGuildMemberResult:
        if (!ResultByte(id, payload, length, result)) return;
        if (result != 0) Notice(101720015);
        GotoSort(Guild_Class_Members, 0, 0);
        return;
    case MsgId::kGuildOfficeResult:
        if (!ResultByte(id, payload, length, result)) return;
        if (result != 0)
            Notice(101720014);
        else
            AskMembers(HeroGuild());
        GotoSort(Guild_Class_Members, 0, 0);
        return;
    case MsgId::kGuildExpelResult:
        if (!ResultByte(id, payload, length, result)) return;
        if (result != 0)
            Notice(101720013);
        else
            SendMsg(MsgId::kGuildRelationsChanged, nullptr, 0);
        GotoSort(Guild_Class_Members, 0, 0);
        return;
    case MsgId::kGuildAutoAcceptResult:
        if (ResultByte(id, payload, length, result) && result != 0) Notice(101720018);
        return;
    case MsgId::kGuildNoticeResult:
        if (!ResultByte(id, payload, length, result)) return;
        if (result != 0) Notice(101720011);
        GotoSort(Guild_Class_Grow, 0, 0);
        return;
    case MsgId::kGuildContributeResult:
        if (!ResultByte(id, payload, length, result)) return;
        if (result != 0)
            Notice(101720010);
        else
            GotoSort(Guild_Class_Grow, 0, 0);
        return;
    case MsgId::kGuildListResult:
        if (ResultByte(id, payload, length, result) && result != 0) Notice(101720009);
        return;
    case MsgId::kGuildRenameResult:
        if (!ResultByte(id, payload, length, result)) return;
        if (result != 0) Notice(101720008);
        GotoSort(Guild_Class_Grow, 0, 0);
        return;
    case MsgId::kGuildLevelUpResult:
        if (!ResultByte(id, payload, length, result)) return;
        if (result != 0) Notice(101720007);
        GotoSort(Guild_Class_Grow, 0, 0);
        return;
    case MsgId::kGuildDisbandResult:
        if (ResultByte(id, payload, length, result) && result != 0) Notice(101720006);
        return;
    case MsgId::kGuildOneMember:
        DealSingerUserData(payload, length);
        return;
    case MsgId::kPlayerGuild: {
        CDataParse in(payload, length);
        in.ReadINT_64();
        const unsigned long long guildId = in.ReadINT_64();
        if (in.Failed()) {
            Sarnik::CLog::Log(kLog, "121392 of %u bytes is short: dropped", length);
            return;
        }
        if (guildId != 0 && guildId == HeroGuild()) AskMembers(guildId);
        GotoSort(Guild_Class_Members, 0, 0);
        GotoSort(Guild_Class_ServerList, 0, 0);
        GotoSort(Guild_Class_Grow, 0, 0);
        return;
    }
    default:
        return;
    }
}

void CGuildUI::DealGuildListMess(const void* payload, unsigned int length) {
    CDataParse in(payload, length);
    const unsigned char kind = in.ReadUINT8();
    if (in.Failed()) {
        Sarnik::CLog::Log(kLog, "121103 without its kind: dropped");
        return;
    }
    // A full list of fewer than three bytes still empties the list.
    if (length < 3) {
        if (kind == kKindFull) ClearGuildListData();
        return;
    }
    const unsigned short count = in.ReadUINT16();
    if (count > GuildBytesLeft(in, length) / UIGuildInfo::kMinBytes) {
        Sarnik::CLog::Log(kLog, "121103 of %u bytes cannot hold its %u guilds: dropped", length, count);
        return;
    }
    std::vector<UIGuildInfo> entries;
    entries.reserve(count);
    for (unsigned short i = 0; i < count; ++i) {
        UIGuildInfo entry;
        if (!entry.Read(in, length)) {
            Sarnik::CLog::Log(kLog, "121103 of %u bytes ends inside guild %u: dropped", length, i);
            return;
        }
        // A guild id of 0 ends the list; the bytes after it are not read.
        if (entry.llGuildId == 0) break;
        entries.push_back(std::move(entry));
    }
    if (kind == kKindFull) ClearGuildListData();
    for (UIGuildInfo& entry : entries) {
        m_mapGuilds.erase(entry.llGuildId);
        if (kind != kKindRemove) m_mapGuilds.emplace(entry.llGuildId, std::move(entry));
    }
}

void CGuildUI::SetData(const void* payload, unsigned int length) {
    CDataParse in(payload, length);
    const unsigned char kind = in.ReadUINT8();
    const unsigned short count = in.ReadUINT16();
    if (in.Failed() || count > GuildBytesLeft(in, length) / GuildMemberInfo::kMinBytes) {
        Sarnik::CLog::Log(kLog, "121106 of %u bytes is short: dropped", length);
        return;
    }
    std::vector<GuildMemberInfo> entries(count);
    for (GuildMemberInfo& entry : entries) entry.Read(in);
    if (in.Failed()) {
        Sarnik::CLog::Log(kLog, "121106 of %u bytes ends inside its %u members: dropped", length, count);
        return;
    }
    if (kind == kKindFull) ClearMemberListData();
    for (GuildMemberInfo& entry : entries) {
        m_mapMembers.erase(entry.memberId);
        if (kind != kKindRemove) m_mapMembers.emplace(entry.memberId, std::move(entry));
    }
    _MemberListRead();
}

void CGuildUI::DealSingerUserData(const void* payload, unsigned int length) {
    CDataParse in(payload, length);
    const unsigned char kind = in.ReadUINT8();
    if (in.Failed()) {
        Sarnik::CLog::Log(kLog, "121391 without its kind: dropped");
        return;
    }
    if (!in.End()) {
        GuildMemberInfo entry;
        if (!entry.Read(in)) {
            Sarnik::CLog::Log(kLog, "121391 of %u bytes ends inside the member: dropped", length);
            return;
        }
        m_mapMembers.erase(entry.memberId);
        if (kind != kKindRemove) m_mapMembers.emplace(entry.memberId, std::move(entry));
    }
    _MemberListRead();
    GotoSort(Guild_Class_Members, 0, 0);
    GotoSort(Guild_Class_Grow, 0, 0);
}

void CGuildUI::_MemberListRead() { SendMsg(MsgId::kGuildRelationsChanged, nullptr, 0); }

const UIGuildInfo* CGuildUI::GetGuildInfo(unsigned long long guildId) const {
    if (guildId == 0) return nullptr;
    const auto it = m_mapGuilds.find(guildId);
    return it == m_mapGuilds.end() ? nullptr : &it->second;
}

const GuildMemberInfo* CGuildUI::GetMemberInfo(unsigned long long memberId) const {
    const auto it = m_mapMembers.find(memberId);
    return it == m_mapMembers.end() ? nullptr : &it->second;
}

bool CGuildUI::isMyBangMember(unsigned long long memberId) const { return m_mapMembers.count(memberId) != 0; }

int CGuildUI::getWaiJiaoNum() const { return 0; }

void CGuildUI::ClearGuildListData() { m_mapGuilds.clear(); }

void CGuildUI::ClearMemberListData() { m_mapMembers.clear(); }

void CGuildUI::DeleteBangID(unsigned long long guildId) {
    m_mapGuilds.erase(guildId);
    if (guildId != 0 && guildId == HeroGuild()) ClearMemberListData();
}

void CGuildUI::destory() {
    m_strCurTab.clear();
    m_mapTabForms.clear();
    m_createForm.Close();
    m_window.Close();
}

}  // namespace Dax
