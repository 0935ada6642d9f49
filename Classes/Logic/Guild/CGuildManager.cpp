/*
 * Turns guild messages into local state that the rest of the client queries, and turns the
 * player's dialog taps into answers to the server. MessageProc is the entry point: it parses a
 * message itself, opens or closes a dialog, or passes the id on to the window object in
 * m_pGuildUI. The list, record and banner handlers parse into temporaries and replace member state
 * only once the message has been read, so a cut message changes nothing. Pending applications and
 * invitations wait in maps keyed by player id; opening a dialog stores the current id, and the
 * button callbacks use it later. SendMsg reaches handlers inside the client, MessageProc among
 * them, while SendMsgToServer leaves the client.
 */
#include "Logic/Guild/CGuildManager.h"

#include "Config/LanguageWordsMgr.h"
#include "Config/UITextFormat.h"
#include "Engine/Files.h"
#include "Eneity/Role/Role.h"
#include "Logic/Guild/CGuildUI.h"
#include "Message/MsgIds.h"
#include "OS/Clock.h"
#include "SDK/core/CDataBuff.h"
#include "SDK/core/CDataParse.h"
#include "SDK/core/CLog.h"
#include "Message/CPublicDispatcher.h"
#include "SDK/core/Events.h"
#include "SDK/gui/CButton.h"
#include "SDK/gui/CStaticText.h"
#include "SDK/xml/CXmlParser.h"
#include "Utility/SendMsg.h"
#include "Utility/Utility.h"

namespace Dax {

const char* const CGuildManager::kInviteLayout = "ui/faction_yaoqing.ui";
const char* const CGuildManager::kFlagConfigFile = "Config/database/qizhi.xml";

namespace {

const char* const kLog = "GuildManager.log";

// Display-name prefixes: the king's guild, any other guild.
const int kKingPrefix = 101720063;
const int kGuildPrefix = 101720066;
// Chat titles of the king's guild: its leader, its vice leader.
const int kKingLeaderTitle = 102520126;
const int kKingViceTitle = 102520127;
const int kLeaveOk = 101720068;
const int kLeaveFailed = 101720067;

// The kind byte of the guild's list messages.
const unsigned char kKindFull = 0;
const unsigned char kKindRemove = 2;

// The message id goes first and the guild id second; the buffer sends them in the order they are
// pushed.
void SendGuildId(unsigned int id, unsigned long long guildId) {
    CDataBuff out;
    out.PushInt(static_cast<int>(id));
    out.PushUInt64(guildId);
    SendMsgToServer(out.GetData(), static_cast<unsigned int>(out.GetLength()));
}

void SendIdAlone(unsigned int id) {
    CDataBuff out;
    out.PushInt(static_cast<int>(id));
    SendMsgToServer(out.GetData(), static_cast<unsigned int>(out.GetLength()));
}

void Notice(Notice_type kind, int text) { SendNoticeMsg(kind, UIText(text).c_str()); }

}  // namespace

CGuildManager::CGuildManager() {
    // The window object exists before the list request goes out, because guild lookups by id are
    // answered from it.
    m_pGuildUI.reset(new CGuildUI());
    SendIdAlone(MsgId::kGuildListRequest);
}

CGuildManager::~CGuildManager() {
    m_mapFlagCounts.clear();
    m_mapInvites.clear();
    m_mapFlagData.clear();
    // The dialog's buttons have this manager as their event listener, so both dialogs are closed
    // while it still exists.
    closeInviteUI();
    m_mapShortNames.clear();
    m_vecFlags.clear();
    m_mapApplies.clear();
    closeApplyUI();
    m_pGuildInfo.reset();
    // The header only forward-declares CGuildUI, so its deletion has to be compiled here, where
    // the full type is included.
    m_pGuildUI.reset();
}

// ---- the hero's guild ----

unsigned long long CGuildManager::GetCurrentGuildID() const { return m_pGuildInfo ? m_pGuildInfo->llGuildId : 0; }

int CGuildManager::GetCurrentPower() const {
    // A non-zero value from SetCurrentPower overrides the record; setting 0 hands the decision
    // back to it. Otherwise the hero's entity id is compared with the leader and vice leader ids.
    // Note the codes are not a ranking: the leader is 1 and the vice leader 2, so test for
    // equality unless both offices are meant.
    if (m_nPower != 0) return m_nPower;
    const CRole* hero = CRole::GetInstance();
    if (!m_pGuildInfo || !hero) return kPlainMember;
    const unsigned long long me = hero->GetEntityID();
    if (me == m_pGuildInfo->llBangZhuid) return kLeader;
    if (me == m_pGuildInfo->llViceBangZhuid) return kViceLeader;
    return kPlainMember;
}

const UIGuildInfo* CGuildManager::GetGuildInfo(unsigned long long guildId) const {
    // This asks the window object's list, not m_pGuildInfo, so the hero's own guild can be null
    // here while GetGuildInfo() without an argument returns a record.
    if (guildId == 0 || !m_pGuildUI) return nullptr;
    return m_pGuildUI->GetGuildInfo(guildId);
}

const std::string& CGuildManager::GetBangName() const {
    // The function returns a reference, so the empty case needs a string that outlives the call.
    // Otherwise the reference points into the hero's record and ends when that record is replaced
    // or dropped; copy the name to keep it.
    static const std::string kNone;
    return m_pGuildInfo ? m_pGuildInfo->strGuildName : kNone;
}

std::string CGuildManager::GetBangName(unsigned long long guildId) const {
    // The guild list never holds guild 0, but the short names keep whatever the server named.
    if (const UIGuildInfo* listed = GetGuildInfo(guildId))
        return UIText(listed->cOwnKingCity != 0 ? kKingPrefix : kGuildPrefix) + listed->strGuildName;
    // Short names carry no king's city flag here, so a guild known only by short name gets the
    // ordinary prefix, even if it holds the king's city.
    const auto shortName = m_mapShortNames.find(guildId);
    if (shortName != m_mapShortNames.end()) return UIText(kGuildPrefix) + shortName->second.shortName;
    return std::string();
}

std::string CGuildManager::GetBangYuMine(unsigned long long guildId, int& relation) const {
    // Set before the first return, so the caller gets a defined relation even for guild 0 or
    // without a window object.
    relation = kNoRelation;
    if (guildId == 0 || !m_pGuildUI) return std::string();
    if (m_pGuildInfo) {
        // The ally list is tested first, so a guild found in both lists counts as allied.
        if (m_pGuildInfo->friendGuildList.count(guildId))
            relation = kAllied;
        else if (m_pGuildInfo->enemyGuildList.count(guildId))
            relation = kEnemy;
    }
    // Tested last so that it overrides the lists: the hero's own guild gives kOwnGuild even if it
    // also stands among the allies. Guild 0 has returned above, so a hero without a record, whose
    // guild id reads as 0, cannot match.
    if (guildId == GetCurrentGuildID()) relation = kOwnGuild;
    // The relation stays valid when the name comes back empty: an allied guild missing from the
    // list yields an empty string with kAllied. The short names are not tried here, unlike in
    // GetBangName.
    if (const UIGuildInfo* listed = GetGuildInfo(guildId))
        return UIText(listed->cOwnKingCity != 0 ? kKingPrefix : kGuildPrefix) + listed->strGuildName;
    return std::string();
}

std::string CGuildManager::GetBangMessForChat(unsigned long long guildId, unsigned long long playerId) const {
    if (guildId == 0 || playerId == 0) return std::string();
    const UIGuildInfo* listed = GetGuildInfo(guildId);
    // Only a listed guild that holds the king's city gives chat titles. A player who is neither
    // its leader nor its vice leader gets the plain king's prefix; whether the player belongs to
    // the guild is not checked, so the caller must pass a matching pair.
    if (!listed || listed->cOwnKingCity == 0) return std::string();
    if (playerId == listed->llBangZhuid) return UIText(kKingLeaderTitle);
    if (playerId == listed->llViceBangZhuid) return UIText(kKingViceTitle);
    return UIText(kKingPrefix);
}

bool CGuildManager::isMyMember(unsigned long long playerId) const {
    return m_pGuildUI && m_pGuildUI->isMyBangMember(playerId);
}

int CGuildManager::InviteNum() const { return static_cast<int>(m_mapInvites.size()); }

int CGuildManager::ApplyNum() const { return static_cast<int>(m_mapApplies.size()); }

int CGuildManager::waijiaoNum() const { return m_pGuildUI ? m_pGuildUI->getWaiJiaoNum() : 0; }

void CGuildManager::DealFriendGuild(unsigned long long guildId, int type) {
    if (!m_pGuildInfo) return;
    std::map<unsigned long long, DiplomaticInfo>* list = nullptr;
    if (type == 1)
        list = &m_pGuildInfo->friendGuildList;
    else if (type == 2)
        list = &m_pGuildInfo->enemyGuildList;
    // Any type other than 1 or 2 leaves the list null and changes nothing.
    if (!list) return;
    DiplomaticInfo entry;
    entry.llGuildId = guildId;
    // The clock counts milliseconds and the record keeps whole seconds: 1700000000500 becomes
    // 1700000000.
    entry.nDiplomaticTime = static_cast<unsigned int>(os::WallMillis() / 1000);
    // emplace does not overwrite, so a guild already in the list keeps its first date.
    list->emplace(guildId, entry);
}

void CGuildManager::PushCurrentMess(const void* payload, unsigned int length) {
    CDataParse in(payload, length);
    const unsigned char kind = in.ReadUINT8();
    if (in.Failed()) {
        Sarnik::CLog::Log(kLog, "121390 without its kind: dropped");
        return;
    }
    CRole* hero = CRole::GetInstance();
    // Removal needs nothing beyond the kind byte. The record goes first, so whoever reacts to the
    // relations message already finds the hero without a guild.
    if (kind == kKindRemove) {
        m_pGuildInfo.reset();
        if (hero) hero->_SetBanghuiID(0);
        if (m_pGuildUI) m_pGuildUI->destory();
        SendMsg(MsgId::kGuildRelationsChanged, nullptr, 0);
        return;
    }
    // A guild id of 0 ends the record: the hero has no guild, whatever follows.
    CDataParse id(payload, length);
    // A second parser over the same bytes looks ahead at the guild id. The first one stays just
    // behind the kind byte, where the record's Read has to begin.
    id.ReadUINT8();
    const unsigned long long guildId = id.ReadINT_64();
    // A message too short for the id does not count as id 0; it goes on to Read below, and the
    // current record is kept if that fails.
    if (!id.Failed() && guildId == 0) {
        m_pGuildInfo.reset();
        return;
    }
    // A fresh record: a cut message leaves the hero's record as it was.
    std::unique_ptr<UIGuildInfo> record(new UIGuildInfo());
    if (!record->Read(in, length)) {
        Sarnik::CLog::Log(kLog, "121390 of %u bytes ends inside the guild record: dropped", length);
        return;
    }
    // Taken before the move below, after which m_pGuildInfo is set in every case.
    const bool isNew = !m_pGuildInfo;
    m_pGuildInfo = std::move(record);
    // The new record is already in place here, so the window object and the receivers of the
    // relations message read the new data when they ask the manager.
    if (m_pGuildUI) m_pGuildUI->FlushAll();
    if (hero) hero->_SetBanghuiID(m_pGuildInfo->llGuildId);
    SendMsg(MsgId::kGuildRelationsChanged, nullptr, 0);
    if (isNew) {
        CPlayerGuildChanged changed;
        changed.llPlayerId = hero ? hero->GetEntityID() : 0;
        changed.llOldGuild = m_pGuildInfo->llGuildId;
        changed.llNewGuild = m_pGuildInfo->llGuildId;
        if (CPublicDispatcher* bus = CPublicDispatcher::GetInstance()) bus->DispatchEvent(changed);
    }
}

void CGuildManager::DealShortGuildInfo(const void* payload, unsigned int length) {
    CDataParse in(payload, length);
    const unsigned char kind = in.ReadUINT8();
    const unsigned short count = in.ReadUINT16();
    // Checks the claimed count against the bytes that are left before any memory is sized by it.
    // The division rounds down: with 95 bytes left and a minimum of 10 per entry, up to 9 entries
    // would pass.
    if (in.Failed() || count > GuildBytesLeft(in, length) / GuildShortInfo::kMinBytes) {
        Sarnik::CLog::Log(kLog, "121122 of %u bytes is short: dropped", length);
        return;
    }
    std::vector<GuildShortInfo> entries(count);
    for (GuildShortInfo& entry : entries) entry.Read(in);
    if (in.Failed()) {
        Sarnik::CLog::Log(kLog, "121122 of %u bytes ends inside its %u names: dropped", length, count);
        return;
    }
    // Kind 0 replaces the whole map, kind 2 removes the named guilds, and any other kind merges
    // its entries into the map. Within one message, the later of two entries with the same id
    // wins.
    if (kind == kKindFull) m_mapShortNames.clear();
    for (const GuildShortInfo& entry : entries) {
        if (kind == kKindRemove)
            m_mapShortNames.erase(entry.shortGuildId);
        else
            m_mapShortNames[entry.shortGuildId] = entry;
    }
}

// ---- join applications and invitations ----

void CGuildManager::PlayerJoinApply(const void* payload, unsigned int length) {
    // Codes 1 and 2 both pass, so the leader and the vice leader collect applications; for a plain
    // member the message is dropped unread.
    if (GetCurrentPower() < kLeader) return;
    CDataParse in(payload, length);
    const unsigned char kind = in.ReadUINT8();
    if (in.Failed()) {
        Sarnik::CLog::Log(kLog, "121104 without its kind: dropped");
        return;
    }
    // Stricter than DealYaoQingMess, where every kind except 2 adds an invitation.
    if (kind != kKindFull && kind != kKindRemove) return;
    GuildApplyAdd apply;
    if (!apply.Read(in)) {
        Sarnik::CLog::Log(kLog, "121104 of %u bytes ends inside the application: dropped", length);
        return;
    }
    // Erasing first lets a repeated application replace the older one, since emplace alone would
    // keep the old entry. It also carries out the withdrawal, for which nothing is added
    // afterwards.
    m_mapApplies.erase(apply.applicantId);
    // Kind 2 withdraws the application, as an invitation of kind 2 does.
    if (kind == kKindFull) m_mapApplies.emplace(apply.applicantId, apply);
}

void CGuildManager::DealYaoQingMess(const void* payload, unsigned int length) {
    CDataParse in(payload, length);
    const unsigned char kind = in.ReadUINT8();
    GuildInviteAdd invite;
    if (in.Failed() || !invite.Read(in)) {
        Sarnik::CLog::Log(kLog, "121105 of %u bytes ends inside the invitation: dropped", length);
        return;
    }
    // One invitation is kept per inviter: a newer one from the same player replaces the older, as
    // with applications.
    m_mapInvites.erase(invite.InviterId());
    if (kind != kKindRemove) m_mapInvites.emplace(invite.InviterId(), invite);
}

const GuildApplyAdd* CGuildManager::GetApplyByUserId(unsigned long long playerId) const {
    if (playerId == 0) return nullptr;
    const auto it = m_mapApplies.find(playerId);
    // The pointer leads into the map and ends with its entry, so don't hold it across a message,
    // an answer or DelApplyByUserID.
    return it == m_mapApplies.end() ? nullptr : &it->second;
}

const GuildInviteAdd* CGuildManager::GetInviteByUserId(unsigned long long playerId) const {
    if (playerId == 0) return nullptr;
    const auto it = m_mapInvites.find(playerId);
    return it == m_mapInvites.end() ? nullptr : &it->second;
}

void CGuildManager::DelApplyByUserID(unsigned long long playerId) { m_mapApplies.erase(playerId); }

void CGuildManager::DelInviteByUserID(unsigned long long playerId) { m_mapInvites.erase(playerId); }

namespace {

// The answer dialogs' fixed texts and captions.
const int kLevelSuffix = 101520007;
const int kApplyQuestion = 101720064;
const int kInviteQuestion = 101720065;
const int kNobodyToView = 101720033;
const unsigned int kDialogZ = 70;
// The invitation's question with the guild's name: at most 300 bytes with its end.
const size_t kQuestionBytes = 299;

void WhiteText(CWindowHolder& dialog, const char* name, const std::string& text) {
    // A label missing from the layout is skipped, and the rest of the dialog still gets its texts.
    if (CStaticText* label = dialog.Find<CStaticText>(name)) {
        label->SetText(text);
        label->SetColor(255, 255, 255);
    }
}

// Answers applications and invitations with the same message. For an application the pair is the
// hero's guild and the applicant; for an invitation it is the inviting guild and the inviter.
void SendAnswer(unsigned long long guildId, unsigned long long playerId, bool yes) {
    CDataBuff out;
    out.PushInt(static_cast<int>(MsgId::kGuildAnswer));
    out.PushUInt64(guildId);
    out.PushUInt64(playerId);
    out.PushChar(yes ? 1 : 0);
    SendMsgToServer(out.GetData(), static_cast<unsigned int>(out.GetLength()));
}

void SendView(unsigned long long playerId) {
    // One view takes two requests that differ only in the last byte, 0 and then 1, each in its own
    // buffer.
    for (char part : {0, 1}) {
        CDataBuff out;
        out.PushInt(static_cast<int>(MsgId::kPlayerRecordRequest));
        out.PushUInt64(playerId);
        out.PushChar(part);
        SendMsgToServer(out.GetData(), static_cast<unsigned int>(out.GetLength()));
    }
}

}  // namespace

// Fills the one layout that both dialogs share. The texts and the first two callbacks come from
// the caller, while the third button leads to OnSeePlayerMess in both.
bool CGuildManager::_BuildAnswerDialog(CWindowHolder& dialog, const std::string& name, unsigned short level,
                                       const std::string& question, WidgetCallBack accept, WidgetCallBack refuse) {
    if (!dialog.Load(kInviteLayout) || !dialog.Place(kDialogZ)) {
        Sarnik::CLog::Log(kLog, "%s cannot be built: the answer dialog stays closed", kInviteLayout);
        // Load may have succeeded before Place failed, so the holder is closed to leave no
        // half-built dialog behind.
        dialog.Close();
        return false;
    }
    WhiteText(dialog, "static_txt2", name);
    // The level number comes directly before the suffix text, without a space added here.
    WhiteText(dialog, "static_txt4", std::to_string(level) + UIText(kLevelSuffix));
    WhiteText(dialog, "static_txt5", question);
    WhiteText(dialog, "static_txt1", UIText(102510140));
    WhiteText(dialog, "static_txt3", UIText(102510139));
    WhiteText(dialog, "static_txt6", UIText(102510138));
    const struct {
        const char* name;
        int caption;
        WidgetCallBack tap;
    } buttons[] = {
        {"currency_btn211", 102510137, accept},
        {"currency_btn212", 102510136, refuse},
        {"currency_btn213", 102510135, static_cast<WidgetCallBack>(&CGuildManager::OnSeePlayerMess)},
    };
    for (const auto& b : buttons) {
        if (CButton* button = dialog.Find<CButton>(b.name)) {
            button->SetText(UIText(b.caption));
            button->SetEventListener(this, b.tap);
        }
    }
    return true;
}

void CGuildManager::OpenApplyUI() {
    // Closing first means the dialog is rebuilt from the current map, and with no application left
    // it simply stays closed.
    closeApplyUI();
    if (m_mapApplies.empty()) return;
    const GuildApplyAdd& apply = m_mapApplies.begin()->second;
    // The button callbacks receive only the widget, so the player being answered has to be
    // remembered here.
    m_llCurApplicant = apply.applicantId;
    _BuildAnswerDialog(m_applyDialog, apply.applicantName, apply.applicantLevel, UIText(kApplyQuestion),
                       static_cast<WidgetCallBack>(&CGuildManager::OnApplyOK),
                       static_cast<WidgetCallBack>(&CGuildManager::OnApplyCancel));
}

void CGuildManager::OpenInviteUI() {
    closeInviteUI();
    if (m_mapInvites.empty()) return;
    const GuildInviteAdd& invite = m_mapInvites.begin()->second;
    // Kept for the accept, refuse and view callbacks, which look the invitation or the player up
    // by this id.
    m_llCurInviter = invite.InviterId();
    // The guild's name is only ever an argument: a "%" in it is shown as written.
    const std::string question = FormatUIText(UIText(kInviteQuestion), {invite.inviteGuildName}, kQuestionBytes);
    _BuildAnswerDialog(m_inviteDialog, invite.inviterName, invite.inviterLevel, question,
                       static_cast<WidgetCallBack>(&CGuildManager::OnAcceptPlayerJion),
                       static_cast<WidgetCallBack>(&CGuildManager::OnAcceptPlayerJUJUE));
}

void CGuildManager::_AnswerApply(CWidget* widget, bool yes) {
    // With a widget, the answer goes to the server and the dialog is asked to close. With null,
    // the application is only dropped from the map, without either message.
    if (widget) {
        SendAnswer(GetCurrentGuildID(), m_llCurApplicant, yes);
        SendMsg(MsgId::kGuildApplyClose, nullptr, 0);
    }
    DelApplyByUserID(m_llCurApplicant);
}

void CGuildManager::OnApplyOK(CWidget* widget) { _AnswerApply(widget, true); }

void CGuildManager::OnApplyCancel(CWidget* widget) { _AnswerApply(widget, false); }

void CGuildManager::OnAcceptPlayerJion(CWidget* widget) {
    (void)widget;
    if (m_llCurInviter != 0) {
        // The server may withdraw the invitation while the dialog is open; the lookup then gives
        // null and no answer is sent for it.
        if (const GuildInviteAdd* invite = GetInviteByUserId(m_llCurInviter)) SendAnswer(invite->inviteGuildId, m_llCurInviter, true);
        // Joining one guild answers every other invitation.
        m_mapInvites.clear();
    }
    SendMsg(MsgId::kGuildInviteClose, nullptr, 0);
}

void CGuildManager::OnAcceptPlayerJUJUE(CWidget* widget) {
    (void)widget;
    if (m_llCurInviter != 0) {
        if (const GuildInviteAdd* invite = GetInviteByUserId(m_llCurInviter)) SendAnswer(invite->inviteGuildId, m_llCurInviter, false);
        // A refusal removes just this invitation; the others stay, and the next OpenInviteUI shows
        // the one with the smallest inviter id.
        DelInviteByUserID(m_llCurInviter);
        // Zero stands for no current inviter, which the invitation callbacks and OnSeePlayerMess
        // test for.
        m_llCurInviter = 0;
    }
    SendMsg(MsgId::kGuildInviteClose, nullptr, 0);
}

void CGuildManager::OnSeePlayerMess(CWidget* widget) {
    (void)widget;
    if (m_llCurInviter != 0)
        SendView(m_llCurInviter);
    else if (m_llCurApplicant != 0)
        SendView(m_llCurApplicant);
    else
        Notice(1, kNobodyToView);
}

void CGuildManager::closeApplyUI() { m_applyDialog.Close(); }

void CGuildManager::closeInviteUI() { m_inviteDialog.Close(); }

// ---- banners ----

const GuildFlagInfo* CGuildManager::GetFlagInfoByID(int mapId) const {
    if (mapId <= 0) return nullptr;
    // Scans in list order, so the first of several banners with the same nId is returned. The
    // pointer is good until the banner list next changes.
    for (const GuildFlagInfo& flag : m_vecFlags)
        if (flag.nId == mapId) return &flag;
    return nullptr;
}

const GuildFlagUpdata* CGuildManager::GetFlagData(int level) {
    if (level <= 0) return nullptr;
    // The configuration is read on first use, which is why this method is not const. A failed load
    // leaves the map empty, so the next call tries the file again. Pointers handed out earlier end
    // when ReadUpData clears the map.
    if (m_mapFlagData.empty()) ReadUpData();
    const auto it = m_mapFlagData.find(level);
    return it == m_mapFlagData.end() ? nullptr : &it->second;
}

int CGuildManager::GetTotalFlagNums(unsigned long long guildId) const {
    if (guildId == 0) return 0;
    // find rather than the index operator, which would insert a zero entry and could not be used
    // in a const method.
    const auto it = m_mapFlagCounts.find(guildId);
    return it == m_mapFlagCounts.end() ? 0 : it->second;
}

namespace {

std::vector<int> ReadNumberList(CXmlParser& xml, const std::string& section, const char* key) {
    std::string text;
    std::vector<int> numbers;
    // A missing key or an empty text gives an empty list. Otherwise the text is split at
    // underscores and each piece converted in order: "3_5_8" becomes 3, 5, 8.
    if (!xml.GetString(text, section, key) || text.empty()) return numbers;
    const std::vector<std::string> pieces = StrSplit(text, "_");
    for (const std::string& piece : pieces) numbers.push_back(StringToInt(piece.c_str()));
    return numbers;
}

}  // namespace

void CGuildManager::ReadUpData() {
    CXmlParser xml;
    std::vector<std::string> sections;
    const std::string path = engine::Files::getInstance()->fullPathForFilename(kFlagConfigFile);
    // If the file does not load, the section list is empty and the loop below does nothing. The
    // old configuration is still cleared, so GetFlagData then finds no level.
    if (!xml.LoadXmlResource(path)) sections.clear();
    else xml.GetApps(sections);
    m_mapFlagData.clear();
    for (const std::string& section : sections) {
        GuildFlagUpdata data;
        // The section's name is itself the level: section "3" describes level 3 and is stored
        // under key 3.
        data.nLevel = StringToInt(section.c_str());
        xml.GetInt(data.guildbannerlv, section, "guildbannerlv");
        data.monsterlist = ReadNumberList(xml, section, "monsterlist");
        xml.GetString(data.shuxing, section, "shuxing");
        data.changname = ReadNumberList(xml, section, "changname");
        data.changicon = ReadNumberList(xml, section, "changicon");
        data.levelup = ReadNumberList(xml, section, "levelup");
        xml.GetInt(data.successcof, section, "successcof");
        xml.GetInt(data.buffid, section, "buffid");
        xml.GetInt(data.expcof, section, "expcof");
        xml.GetInt(data.dazuocof, section, "dazuocof");
        xml.GetInt(data.atk, section, "atk");
        xml.GetInt(data.def, section, "def");
        xml.GetInt(data.maxhp, section, "maxhp");
        // emplace keeps the first entry, so if two section names convert to the same level, the
        // earlier one stays.
        m_mapFlagData.emplace(data.nLevel, data);
    }
}

void CGuildManager::PreaseOpenGuildFlagToClient(const void* payload, unsigned int length) {
    CDataParse in(payload, length);
    const short count = in.ReadINT16();
    // The count is signed, and the test for above 0 must come before the cast: -1 would turn into
    // 4294967295 and fail the size check. A count of 0 or below passes, skips the loop and goes
    // straight to the description.
    if (in.Failed() || (count > 0 && static_cast<unsigned int>(count) > GuildBytesLeft(in, length) / GuildFlagInfo::kMinBytes)) {
        Sarnik::CLog::Log(kLog, "149101 of %u bytes is short: dropped", length);
        return;
    }
    std::vector<GuildFlagInfo> flags;
    for (short i = 0; i < count; ++i) {
        GuildFlagInfo flag;
        // Stops at the first banner that cannot be read; the Failed check after the description
        // then decides whether the message is dropped.
        if (!flag.Read(in)) break;
        if (flag.llGuildId != 0) flags.push_back(flag);
    }
    const std::string description = in.ReadString();
    if (in.Failed()) {
        Sarnik::CLog::Log(kLog, "149101 of %u bytes ends inside its %d banners: dropped", length, count);
        return;
    }
    // The message has been read in full by now, so the list, the counts and the description change
    // together. The counts are rebuilt from the new list: two banners of guild 7 and one of guild
    // 9 give 7 a count of 2 and 9 a count of 1.
    m_mapFlagCounts.clear();
    m_vecFlags.swap(flags);
    for (const GuildFlagInfo& flag : m_vecFlags) ++m_mapFlagCounts[flag.llGuildId];
    m_strGuildDis = description;
    GotoSort(Guild_Class_Grow, 0, 0);
}

// ---- per frame and messages ----

void CGuildManager::Update(float dt) {
    if (m_pGuildUI) m_pGuildUI->Update(dt);
    // Finishes a join whose notice came before the hero's record: the flag waits until a guild id
    // is known, then the window is opened.
    if (m_bOpenOnJoin && GetCurrentGuildID() != 0) {
        // Cleared before sending, so the tap goes out once. It toggles the window, and a second
        // one would close it again.
        m_bOpenOnJoin = false;
        SendMsg(MsgId::kRowGuildTap, nullptr, 0);
    }
}

bool CGuildManager::MessageProc(unsigned int id, const void* payload, unsigned int length) {
    // A null payload is treated as an empty message, whatever length came with it.
    if (!payload) length = 0;
    switch (id) {
    case MsgId::kRowGuildTap:
        if (!m_pGuildUI) m_pGuildUI.reset(new CGuildUI());
        // The same message opens and closes the window, depending on whether it is open now.
        if (m_pGuildUI->isOpen())
            m_pGuildUI->destory();
        else
            m_pGuildUI->OpenABang(payload, length);
        return true;
    case MsgId::kGuildApplyOpen:
        // With no application waiting, the message is not finished here: the break leads to the
        // window object at the end of the method.
        if (!m_mapApplies.empty()) {
            OpenApplyUI();
            return true;
        }
        break;
    case MsgId::kGuildApplyClose:
        closeApplyUI();
        // Unlike the invitation's close below, this one also goes on to the window object after
        // the dialog is closed.
        break;
    case MsgId::kGuildInviteOpen:
        OpenInviteUI();
        return true;
    case MsgId::kGuildInviteClose:
        closeInviteUI();
        return true;
    case MsgId::kGuildLeaveAnswer:
        SendGuildId(MsgId::kGuildLeave, GetCurrentGuildID());
        return true;
    case MsgId::kGuildWindowClose:
        if (m_pGuildUI) m_pGuildUI->destory();
        return true;
    case MsgId::kGuildDisbandAnswer:
        // Only code 1 may disband; a vice leader's request ends here without reaching the server.
        if (GetCurrentGuildID() != 0 && GetCurrentPower() == kLeader) SendGuildId(MsgId::kGuildDisband, GetCurrentGuildID());
        return true;
    case MsgId::kGuildJoined:
        // The window is closed first because the tap sent below is a toggle and should open it
        // afresh.
        if (m_pGuildUI) m_pGuildUI->destory();
        // With the record already here the window can open at once. Otherwise m_bOpenOnJoin leaves
        // the opening to Update, which waits for the record.
        if (m_pGuildInfo) {
            SendMsg(MsgId::kRowGuildTap, nullptr, 0);
            m_bOpenOnJoin = false;
        } else {
            m_bOpenOnJoin = true;
        }
        return true;
    case MsgId::kGuildApplication:
        PlayerJoinApply(payload, length);
        return true;
    case MsgId::kGuildInvitation:
        DealYaoQingMess(payload, length);
        return true;
    case MsgId::kGuildLeaveResult: {
        CDataParse in(payload, length);
        const unsigned char result = in.ReadUINT8();
        if (in.Failed()) {
            Sarnik::CLog::Log(kLog, "121108 without its result: dropped");
            return true;
        }
        // Zero means the hero has left; any other value shows the failure notice and leaves the
        // window alone.
        if (result != 0) {
            Notice(3, kLeaveFailed);
            return true;
        }
        Notice(3, kLeaveOk);
        if (m_pGuildUI) m_pGuildUI->destory();
        // The hero's record is not touched by this result; it is dropped when PushCurrentMess
        // receives the removal kind or guild id 0.
        SendMsg(MsgId::kGuildRelationsChanged, nullptr, 0);
        return true;
    }
    case MsgId::kGuildShortNames:
        DealShortGuildInfo(payload, length);
        return true;
    case MsgId::kGuildHeroRecord:
        PushCurrentMess(payload, length);
        return true;
    case MsgId::kGuildFlagList:
        PreaseOpenGuildFlagToClient(payload, length);
        return true;
    case MsgId::kGuildFlagWar: {
        CDataParse in(payload, length);
        const unsigned int value = in.ReadUINT();
        if (in.Failed()) {
            Sarnik::CLog::Log(kLog, "149102 of %u bytes is short: dropped", length);
            return true;
        }
        m_nChaQiValue = value;
        // Derived from the value here and in SetChaQiCount, so the two members must be set
        // together: 5 means on, 0 means off.
        m_bChaQi = value > 0;
        return true;
    }
    default:
        break;
    }
    if (!m_pGuildUI) return false;
    // The window object's verdict is not asked for, so true means only that the message was handed
    // over, not that it was understood.
    m_pGuildUI->MessProc(id, payload, length);
    return true;
}

// ---- direct state ----

void CGuildManager::SetMyGuild(unsigned long long guildId, const std::string& name) {
    if (guildId == 0) {
        m_pGuildInfo.reset();
        return;
    }
    // An existing record is kept and only its id and name change, so its leader ids and relation
    // lists stay as they were.
    if (!m_pGuildInfo) m_pGuildInfo.reset(new UIGuildInfo());
    m_pGuildInfo->llGuildId = guildId;
    m_pGuildInfo->strGuildName = name;
}

// No range check: any non-zero code is returned as it is by GetCurrentPower until 0 is set again.
void CGuildManager::SetCurrentPower(int power) { m_nPower = power; }

void CGuildManager::SetShortGuildName(unsigned long long guildId, const std::string& name) {
    // Guild 0 is refused here, while DealShortGuildInfo stores whatever id the server names.
    if (guildId == 0) return;
    GuildShortInfo entry;
    entry.shortGuildId = guildId;
    entry.shortName = name;
    m_mapShortNames[guildId] = entry;
}

void CGuildManager::SetFlagInfo(const GuildFlagInfo& info) {
    if (info.llGuildId == 0) return;
    for (GuildFlagInfo& kept : m_vecFlags) {
        // A banner with the same nId is overwritten in its place, so the list order holds; a new
        // one goes to the end.
        if (kept.nId == info.nId) {
            kept = info;
            return;
        }
    }
    m_vecFlags.push_back(info);
}

void CGuildManager::SetRelations(const std::set<unsigned long long>& allied, const std::set<unsigned long long>& enemies) {
    // Relations need a record to live in, so one is created if the hero has none. An existing one
    // keeps everything except its two relation lists.
    if (!m_pGuildInfo) m_pGuildInfo.reset(new UIGuildInfo());
    m_pGuildInfo->friendGuildList.clear();
    m_pGuildInfo->enemyGuildList.clear();
    // The index operator creates each entry and only the guild id is filled in; no date is set,
    // unlike in DealFriendGuild.
    for (unsigned long long id : allied) m_pGuildInfo->friendGuildList[id].llGuildId = id;
    for (unsigned long long id : enemies) m_pGuildInfo->enemyGuildList[id].llGuildId = id;
}

// The manager keeps its own copy, so later changes to the caller's record have no effect here.
// Pointers from GetGuildInfo() to the old record end with this call.
void CGuildManager::SetGuildInfo(const UIGuildInfo& info) { m_pGuildInfo.reset(new UIGuildInfo(info)); }

void CGuildManager::ClearGuildInfo() { m_pGuildInfo.reset(); }

void CGuildManager::SetChaQiCount(int count) {
    // Negative counts become 0 before the conversion to unsigned: -3 is stored as 0 with the war
    // off, and 4 as 4 with it on.
    m_nChaQiValue = count > 0 ? static_cast<unsigned int>(count) : 0;
    m_bChaQi = count > 0;
}

}  // namespace Dax
