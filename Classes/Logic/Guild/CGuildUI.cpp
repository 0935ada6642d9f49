/*
 * Runs the guild window: it receives the guild messages, keeps the guild and member records and
 * switches between the tab objects it owns. MessProc() has list messages parsed into m_mapGuilds
 * and m_mapMembers and lends those maps to the tabs, so the tabs must go before the records do.
 * Redraws travel as kGuildTabRefresh messages made by GotoSort(), which MessProc() hands to the
 * tab objects. OpenUI() builds the window or refreshes an open one, onDealTab() swaps the page
 * contents, and destory() takes the window down while the records and tab objects stay.
 */
#include "Logic/Guild/CGuildUI.h"

#include <vector>

#include "Config/LanguageWordsMgr.h"
#include "Eneity/Role/Role.h"
#include "Engine/SpriteFrameCache.h"
#include "Engine/TextureCache.h"
#include "Logic/Friend/FriendManager.h"
#include "Logic/MainLogicUI/HudButtonKit.h"
#include "Logic/Guild/CGuildCreate.h"
#include "Logic/Guild/CGuildGrow.h"
#include "Logic/Guild/CGuildManager.h"
#include "Logic/Guild/CGuildMemberList.h"
#include "Logic/Guild/CGuildNews.h"
#include "Logic/Guild/CGuildServerList.h"
#include "Message/MsgIds.h"
#include "SDK/core/CDataBuff.h"
#include "SDK/core/CDataParse.h"
#include "SDK/core/CLog.h"
#include "SDK/gui/CButton.h"
#include "SDK/gui/CRadioGroup.h"
#include "SDK/gui/CStaticText.h"
#include "SDK/gui/CWidgetForm.h"
#include "Utility/SendMsg.h"
#include "Utility/Utility.h"

namespace Dax {

const char* const CGuildUI::kLayout = "ui/faction_main.ui";
const char* const CGuildUI::kTextureSet = "ui/faction.plist";
const char* const CGuildUI::kTexture = "ui/faction.pvr";

namespace {

const char* const kLog = "GuildUI.log";

// A kind of 0 replaces the whole list and 2 removes the records named; any other value adds
// records or replaces those with the same id.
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
    // A short read is only marked in the parser, so the byte means something only after Failed()
    // has been asked.
    result = in.ReadUINT8();
    if (!in.Failed()) return true;
    Sarnik::CLog::Log(kLog, "%u without its result byte: dropped", id);
    return false;
}

void Notice(int text) { SendNoticeMsg(3, UIText(text).c_str()); }

const unsigned int kWindowZ = 600;
// The tutorial's operation of the guild window: kind 1 built, kind 2 closed.
const int kOperatorGuild = 1006;
const char* const kTabPrefix = "currency_";
const char* const kMembersHeader = "form_chengyuan";
const char* const kAutoAcceptBox = "currency_checkbox_grid11";
const char* const kOfflineBox = "currency_checkbox_grid12";
// The member limit shown when the banner configuration gives none.
const int kDefaultMemberLimit = 100;

// Tab captions by tab number 1-4: in a guild, without one.
const int kTabCaptions[4][2] = {{101720005, 101720004}, {101720003, 101720001}, {101720002, 101720002}, {101720001, 101720001}};

// The digit after "currency_"; 0 when there is none.
int TabNumber(const std::string& name) {
    // Reads one digit and checks the length, not the prefix itself: "currency_3" gives 3 and
    // "currency_btn" gives 0.
    const size_t at = std::string(kTabPrefix).size();
    if (name.size() <= at || name[at] < '0' || name[at] > '9') return 0;
    return name[at] - '0';
}

CGuildManager* Guilds() { return CGuildManager::GetInstance(); }

}  // namespace

// The first int picks the tab that is to redraw, and the second its view: the news tab is
// refreshed once for view 0 and once for view 1.
void GotoSort(Guild_Class_Type kind, int view, int spare) {
    CDataBuff out;
    out.PushInt(static_cast<int>(kind));
    out.PushInt(view);
    out.PushInt(spare);
    SendMsg(MsgId::kGuildTabRefresh, out.GetData(), static_cast<unsigned int>(out.GetLength()));
}

// The tab objects are made here and live until the destructor, whether or not the window is open,
// so MessProc() can use them without a null check.
CGuildUI::CGuildUI()
    : m_pMembers(new CGuildMemberList()),
      m_pNews(new CGuildNews()),
      m_pServerList(new CGuildServerList()),
      m_pCreate(new CGuildCreate()),
      m_pGrow(new CGuildGrow()) {}

CGuildUI::~CGuildUI() {
    // The development tab keeps pointers into the lists: it goes first.
    m_pGrow.reset();
    // The server list borrows m_mapGuilds, and the members and news tabs borrow m_mapMembers, so
    // they go before the maps are cleared.
    m_pServerList.reset();
    m_pMembers.reset();
    m_pNews.reset();
    ClearGuildListData();
    ClearMemberListData();
    m_pCreate.reset();
    m_window.Close();
}

bool CGuildUI::isOpen() const { return m_window.GetWindow() != nullptr; }

void CGuildUI::Update(float dt) { m_pGrow->Update(dt); }

void CGuildUI::FlushAll() {
    GotoSort(Guild_Class_News, 0, 0);
    GotoSort(Guild_Class_Members, 0, 0);
    GotoSort(Guild_Class_ServerList, 0, 0);
    GotoSort(Guild_Class_Grow, 0, 0);
    GotoSort(Guild_Class_News, 1, 0);
}

// In the answers that carry a result byte, 0 is success and anything else brings a notice. A
// payload without the byte is logged and dropped, and then neither a notice nor a redraw follows.
void CGuildUI::MessProc(unsigned int id, const void* payload, unsigned int length) {
    unsigned char result = 0;
    switch (id) {
    case MsgId::kGuildJoinResult:
        if (ResultByte(id, payload, length, result) && result != 0) Notice(101720012);
        return;
    case MsgId::kGuildList:
        DealGuildListMess(payload, length);
        m_pServerList->setDataList(&m_mapGuilds);
        m_pGrow->SetDataList(&m_mapGuilds);
        m_pGrow->FlushBangList();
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
        m_pGrow->GongSuccessUI();
        return;
    case MsgId::kGuildListResult:
        if (!ResultByte(id, payload, length, result)) return;
        if (result != 0)
            Notice(101720009);
        else
            m_pServerList->RequestGuildList();
        return;
    case MsgId::kGuildRenameResult:
        if (!ResultByte(id, payload, length, result)) return;
        if (result != 0)
            Notice(101720008);
        else
            m_pServerList->RequestGuildList();
        GotoSort(Guild_Class_Grow, 0, 0);
        m_pGrow->GuildNameChange();
        return;
    case MsgId::kGuildLevelUpResult:
        if (!ResultByte(id, payload, length, result)) return;
        if (result != 0)
            Notice(101720007);
        else
            m_pServerList->RequestGuildList();
        GotoSort(Guild_Class_Grow, 0, 0);
        m_pGrow->GuildUpEvent();
        return;
    case MsgId::kGuildDiplomacyAdd:
        m_pServerList->RequestGuildList();
        m_pGrow->DealWaiJiaoAdd(payload, length);
        return;
    case MsgId::kGuildDiplomacyDel:
        m_pServerList->RequestGuildList();
        m_pGrow->DealWaiJiaoDel(payload, length);
        return;
    case MsgId::kGuildDisbandResult:
        // The tab's disband question goes whatever the result.
        m_pGrow->JiesangBang();
        if (!ResultByte(id, payload, length, result)) return;
        if (result != 0)
            Notice(101720006);
        else
            m_pServerList->RequestGuildList();
        return;
    case MsgId::kGuildNews:
        m_pNews->setEventData(payload, length);
        return;
    case MsgId::kTouchDownNotice:
        if (m_window.GetWindow()) m_pServerList->CloseYuXiTips();
        return;
    case MsgId::kGuildRecruitClose:
        m_pMembers->CloseZhaoPlayerUI();
        m_pGrow->CloseWaJiaoAddForm();
        return;
    case MsgId::kGuildOfficeClose:
        m_pMembers->CloseZhiWeriUI();
        m_pMembers->ClosePowerUI();
        return;
    case MsgId::kGuildOfficeOpen:
        m_pMembers->OpenZhiWeriUI();
        return;
    case MsgId::kGuildRecruitRefresh:
        m_pMembers->UpdateZhouWeiPlayerUI();
        m_pGrow->FlushBangList();
        return;
    case MsgId::kGuildDiplomacyRefresh:
        m_pGrow->FlushBangList();
        return;
    case MsgId::kGuildSearchOpen:
        m_pServerList->RequestGuildList();
        m_pGrow->OpenFindBangUI();
        return;
    // Each tab object gets the whole payload and decides by the kind in it; CGuildServerList, for
    // one, ignores kinds other than its own.
    case MsgId::kGuildTabRefresh:
        m_pNews->flushUI(payload, length);
        m_pServerList->flushUI(payload, length);
        m_pMembers->flushUI(payload, length);
        m_pGrow->FlushUI(payload, length);
        return;
    case MsgId::kGuildApplyOpen:
        m_pGrow->SendAddWaiJiaBack();
        return;
    case MsgId::kGuildApplyClose:
        m_pGrow->CloseWaiJiaBack();
        return;
    // The Create button of the server list ends here. After destory() m_pTab is null and there is
    // no window, so both are checked before the first tab is selected.
    case MsgId::kGuildListClose:
        m_pServerList->CloseGuildListUI();
        if (m_pTab && m_window.GetWindow())
            if (CCheckbox* first = m_window.Find<CCheckbox>("currency_1")) m_pTab->SetSelCheckBox(first);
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
        // HeroGuild() is 0 for a hero without a guild, so a message with guild id 0 would match
        // it; the first test keeps that from asking for the members of guild 0.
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

// The whole message is read into a vector before the map is touched, so one that breaks off midway
// leaves the old list as it was.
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
    // Checks the count against the bytes left before anything is reserved: a claim of 65535 guilds
    // in a payload of 100 bytes ends here.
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
        // emplace() does not overwrite, hence the erase() first. If an id comes twice in one
        // message, the later entry wins; for a removal the erase() alone does the work.
        m_mapGuilds.erase(entry.llGuildId);
        if (kind != kKindRemove) m_mapGuilds.emplace(entry.llGuildId, std::move(entry));
    }
}

// Works in the order of DealGuildListMess(): count tested, all records parsed, then the map
// changed. Here the kind and the count must both be present, so even an empty full list needs
// three bytes, and an id of 0 does not end the list.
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
    // This single check stands for all the reads in the loop, so it relies on Failed() staying set
    // after a short read.
    if (in.Failed()) {
        Sarnik::CLog::Log(kLog, "121106 of %u bytes ends inside its %u members: dropped", length, count);
        return;
    }
    if (kind == kKindFull) ClearMemberListData();
    for (GuildMemberInfo& entry : entries) {
        m_mapMembers.erase(entry.memberId);
        if (kind != kKindRemove) m_mapMembers.emplace(entry.memberId, std::move(entry));
    }
    // The erase() above can free the hero's own record, to which the development tab holds a
    // pointer; this call gives it the new one.
    _MemberListRead();
}

// Reads at most one member. A message with nothing after the kind changes no record but still
// hands out the map again and asks both tabs to redraw.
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

// Runs after a message has changed the member records. A hero missing from the list gives the
// development tab a null record rather than a pointer to one that is gone.
void CGuildUI::_MemberListRead() {
    const CRole* hero = CRole::GetInstance();
    m_pGrow->SetMemberInfo(hero ? GetMemberInfo(hero->GetEntityID()) : nullptr);
    // The members tab redraws from the new records: none of its rows points at a gone one.
    m_pMembers->SetData(&m_mapMembers);
    m_pNews->setGongXieData(&m_mapMembers);
    SendMsg(MsgId::kGuildRelationsChanged, nullptr, 0);
}

// The pointer leads into m_mapGuilds and ends with its record: a full list, or an update or
// removal of that guild, makes it invalid. Look the guild up again rather than keep the pointer.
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

int CGuildUI::getWaiJiaoNum() const { return m_pGrow->GetAddWaiJiaoNum(); }

void CGuildUI::ClearGuildListData() { m_mapGuilds.clear(); }

// The borrowed record is taken back before the map is emptied. The null test serves the
// destructor, which releases m_pGrow before it calls this.
void CGuildUI::ClearMemberListData() {
    // The development tab borrows the hero's record from this list.
    if (m_pGrow) m_pGrow->SetMemberInfo(nullptr);
    m_mapMembers.clear();
}

// Losing the hero's own guild also empties the member list, and the members tab is given the
// emptied map so that it can drop rows built on the old records. A guild id of 0 is not taken for
// the hero's guild.
void CGuildUI::DeleteBangID(unsigned long long guildId) {
    m_mapGuilds.erase(guildId);
    if (guildId != 0 && guildId == HeroGuild()) {
        ClearMemberListData();
        m_pMembers->SetData(&m_mapMembers);
    }
}

void CGuildUI::OpenABang(const void* payload, unsigned int length) {
    (void)payload;
    (void)length;
    if (HeroGuild() != 0)
        HaveABang();
    else
        NoHaveABang();
}

// Asks for the members before opening the window. The window opens with whatever records are at
// hand, and the member list is handed to the tabs by _MemberListRead() when it comes.
void CGuildUI::HaveABang() {
    AskMembers(HeroGuild());
    OpenUI();
}

void CGuildUI::NoHaveABang() { OpenUI(); }

// An open window is only refreshed: captions first, then the tab in use, or all tabs if none has
// been chosen. Otherwise the window is built and its controls are wired; the starting page is
// chosen last, as that needs the tab pages UpdataName() collects.
void CGuildUI::OpenUI() {
    const bool inGuild = HeroGuild() != 0;
    if (m_window.GetWindow()) {
        UpdataName(inGuild);
        if (m_strCurTab.empty()) {
            FlushAll();
            return;
        }
        if (!inGuild) {
            GotoSort(Guild_Class_ServerList, 0, 0);
            return;
        }
        switch (TabNumber(m_strCurTab)) {
        case 1: GotoSort(Guild_Class_Members, 0, 0); break;
        case 2: GotoSort(Guild_Class_Grow, 0, 0); break;
        case 3:
            GotoSort(Guild_Class_News, 0, 0);
            GotoSort(Guild_Class_News, 1, 0);
            break;
        case 4: GotoSort(Guild_Class_ServerList, 0, 0); break;
        default: break;
        }
        return;
    }
    // The sheet is added before the layout is loaded. The failure returns below leave it in place,
    // and destory() is what removes it.
    engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(kTextureSet);
    if (!m_window.Load(kLayout)) {
        Sarnik::CLog::Log(kLog, "%s cannot be read: the guild window stays closed", kLayout);
        return;
    }
    // "lable" is the name the control is looked up by in the layout, so the spelling must stay the
    // same in both places.
    m_window.Bind("lable", m_pTab);
    if (!m_window.AllBound() || !m_window.Place(kWindowZ)) {
        Sarnik::CLog::Log(kLog, "%s has no tab strip \"lable\": the guild window stays closed", kLayout);
        m_window.Close();
        m_pTab = nullptr;
        return;
    }
    m_pTab->SetEventListener(this, static_cast<WidgetCallBack>(&CGuildUI::onDealTab));
    const struct {
        const char* name;
        int text;
    } texts[] = {{"static_txt", 101720024}, {"static_txt3", 102510116}, {"static_txt5", 102510115}, {"static_txt6", 102510114}};
    for (const auto& t : texts)
        if (CStaticText* label = m_window.Find<CStaticText>(t.name)) label->SetText(UIText(t.text));
    if (CButton* close = m_window.Find<CButton>("currency_btn_close_u1"))
        close->SetEventListener(this, static_cast<WidgetCallBack>(&CGuildUI::OnClickClose));

    CGuildManager* guilds = Guilds();
    // The caption tells which switch the box is, also when a layout lacks the box.
    if (CStaticText* caption = m_window.Find<CStaticText>("static_txt2")) {
        caption->SetText(UIText(inGuild ? 101720018 : 101720017));
        caption->SetColor(255, 255, 255);
    }
    if (CCheckbox* autoAccept = m_window.Find<CCheckbox>(kAutoAcceptBox)) {
        // The power test decides for the guild's own switch. Without a guild the branch below
        // enables the box again, because it then shows the hero's own setting, and
        // OnClickAutoAcceptTo() answers the click.
        if (!guilds || guilds->GetCurrentPower() < CGuildManager::kLeader) {
            autoAccept->SetIsEnable(false);
        } else {
            autoAccept->SetIsEnable(true);
            autoAccept->SetEventListener(this, static_cast<WidgetCallBack>(&CGuildUI::OnClickGuildAutoAccept));
        }
        if (inGuild) {
            const UIGuildInfo* own = guilds ? guilds->GetGuildInfo() : nullptr;
            autoAccept->SetIsSelected(own && own->cAutoGuildAgreeAdd);
        } else {
            autoAccept->SetIsEnable(true);
            const CFriendManager* friends = CFriendManager::GetInstance();
            autoAccept->SetIsSelected(friends && friends->GetIsAutoAccpetBangJoin());
            autoAccept->SetEventListener(this, static_cast<WidgetCallBack>(&CGuildUI::OnClickAutoAcceptTo));
        }
    }
    // Set to the opposite of the real state so that UpdataName() does not return early: a new
    // window has neither its captions nor its collected pages yet.
    captionsForGuild = !inGuild;
    UpdataName(inGuild);
    if (CWidgetForm* header = m_window.Find<CWidgetForm>(kMembersHeader)) {
        if (CCheckbox* offline = m_window.Find<CCheckbox>(kOfflineBox))
            offline->SetEventListener(this, static_cast<WidgetCallBack>(&CGuildUI::OnClickOutLine));
        header->setVisible(false);
    }
    // A hero without a guild starts on the creation form. In a guild a remembered tab is opened as
    // if clicked; with none remembered the first page is shown, and m_strCurTab then stays empty.
    if (!inGuild) {
        _ShowCreateForm();
    } else if (!m_strCurTab.empty()) {
        if (CCheckbox* box = m_window.Find<CCheckbox>(m_strCurTab.c_str())) onDealTab(box);
    } else {
        ShowFirstFrom(GetTabForm("currency_1"));
    }
    hudbtn::RaiseOperator(kOperatorGuild, 1);
}

// Does its work only when the hero's guild state differs from the one the captions were made for,
// so onDealTab() can call it on each tab change at little cost.
void CGuildUI::UpdataName(bool inGuild) {
    if (inGuild == captionsForGuild) return;
    captionsForGuild = inGuild;
    if (!m_window.GetWindow()) return;
    for (int n = 1; n <= 4; ++n) {
        const std::string boxName = kTabPrefix + std::to_string(n);
        CCheckbox* box = m_window.Find<CCheckbox>(boxName.c_str());
        if (!box) continue;
        const std::string formName = "form_" + std::to_string(n);
        if (CWidget* page = m_window.Find<CWidget>(formName.c_str())) {
            // emplace() keeps a page that is already entered. destory() must empty the map, or a
            // rebuilt window would be given pages of the old one.
            m_mapTabForms.emplace(boxName, page);
            box->setVisible(inGuild || n < 3);
        }
        // Row n - 1, column 0 in a guild and 1 without: tab 1 takes text 101720005 in a guild and
        // 101720004 otherwise.
        box->SetText(UIText(kTabCaptions[n - 1][inGuild ? 0 : 1]));
        box->SetColor(245, 222, 179);
    }
}

CWidget* CGuildUI::GetTabForm(const std::string& checkBoxName) const {
    const auto it = m_mapTabForms.find(checkBoxName);
    return it == m_mapTabForms.end() ? nullptr : it->second;
}

// In a guild, tabs 1 to 4 show the members, the development page, the news and the server's
// guilds, and each case also closes the contents of the other tabs, since one window holds them
// all. Without a guild, tab 1 shows the creation form and tab 2 the server's guilds.
void CGuildUI::onDealTab(CWidget* checkBox) {
    if (!checkBox) return;
    const bool inGuild = HeroGuild() != 0;
    UpdataName(inGuild);
    const std::string name = checkBox->GetName();
    m_strCurTab = name;
    CWidget* page = GetTabForm(name);
    if (!page) return;
    CWidgetForm* header = m_window.Find<CWidgetForm>(kMembersHeader);
    switch (TabNumber(name)) {
    case 1:
        m_pServerList->CloseGuildListUI();
        if (inGuild) {
            m_pCreate->RemoveForm();
            if (m_mapMembers.empty()) AskMembers(HeroGuild());
            ShowFirstFrom(page);
            m_pNews->CloseUI();
            m_pGrow->closeUI();
        } else {
            _ShowCreateForm();
        }
        break;
    case 2:
        if (inGuild) {
            m_pServerList->CloseGuildListUI();
            m_pMembers->CloseUI();
            if (header) header->setVisible(false);
            m_pNews->CloseUI();
            m_pGrow->OpenUI(dynamic_cast<CWidgetForm*>(page));
        } else {
            m_pCreate->RemoveForm();
            m_pServerList->OpenGuildListUI(dynamic_cast<CWidgetForm*>(page));
        }
        break;
    case 3:
        if (inGuild) {
            m_pServerList->CloseGuildListUI();
            m_pGrow->closeUI();
            m_pMembers->CloseUI();
            if (header) header->setVisible(false);
            m_pNews->OpenUI(dynamic_cast<CWidgetForm*>(page));
        }
        break;
    case 4:
        m_pNews->CloseUI();
        if (header) header->setVisible(false);
        m_pGrow->closeUI();
        m_pMembers->CloseUI();
        m_pServerList->OpenGuildListUI(dynamic_cast<CWidgetForm*>(page));
        break;
    default:
        break;
    }
}

// Shows the members page with the header above it. When the manager has no record of the hero's
// guild, the page opens without the figures and the name line.
void CGuildUI::ShowFirstFrom(CWidget* pageForm) {
    if (!m_window.GetWindow()) return;
    if (CWidgetForm* header = m_window.Find<CWidgetForm>(kMembersHeader)) header->setVisible(true);
    CGuildManager* guilds = Guilds();
    const UIGuildInfo* own = guilds ? guilds->GetGuildInfo() : nullptr;
    if (!own) {
        m_pMembers->OpenUI(dynamic_cast<CWidgetForm*>(pageForm));
        return;
    }
    if (CCheckbox* offline = m_window.Find<CCheckbox>(kOfflineBox)) offline->SetIsSelected(true);
    int limit = kDefaultMemberLimit;
    if (const GuildFlagUpdata* level = guilds->GetFlagData(own->cBannerLevel)) {
        // A figure beyond an int saturates rather than wrapping to some small limit.
        const int configured = StringToInt(level->shuxing.c_str());
        // Only a positive figure replaces the default: a configured 120 makes 45 members read
        // 45/120, while 0 leaves 45/100.
        if (configured > 0) limit = configured;
    }
    if (CStaticText* members = m_window.Find<CStaticText>("static_txt4")) {
        members->SetAlign(3);
        members->SetText(std::to_string(own->nMemberNum) + "/" + std::to_string(limit));
    }
    if (CStaticText* power = m_window.Find<CStaticText>("static_txt7")) {
        power->SetAlign(3);
        power->SetText(std::to_string(own->nMemberFightPower));
    }
    m_pMembers->OpenUI(dynamic_cast<CWidgetForm*>(pageForm));
    m_pMembers->SetNameText(own->strGuildName, own->strGuildBanner, own->cBannerLevel, true);
}

// Closes what the tab objects show, not the window. The creation form is not part of this, so
// destory() removes it itself.
void CGuildUI::ClearListUI() {
    m_pGrow->closeUI();
    m_pMembers->CloseUI();
    m_pServerList->CloseGuildListUI();
    m_pNews->CloseUI();
}

void CGuildUI::_ShowCreateForm() { m_pCreate->CreateUserForm(dynamic_cast<CWidgetForm*>(GetTabForm("currency_1"))); }

// The local record takes the new state at once, before the server answers, and supplies both the
// guild id and the flag for the message. Without a record nothing is sent.
void CGuildUI::OnClickGuildAutoAccept(CWidget* checkBox) {
    CCheckbox* box = dynamic_cast<CCheckbox*>(checkBox);
    CGuildManager* guilds = Guilds();
    UIGuildInfo* own = guilds ? guilds->GetGuildInfo() : nullptr;
    if (!box || !own) return;
    own->cAutoGuildAgreeAdd = box->GetIsSelected();
    CDataBuff out;
    out.PushInt(static_cast<int>(MsgId::kGuildAutoAccept));
    out.PushUInt64(own->llGuildId);
    out.PushChar(own->cAutoGuildAgreeAdd ? 1 : 0);
    SendMsgToServer(out.GetData(), static_cast<unsigned int>(out.GetLength()));
}

// The counterpart for a hero without a guild: the state is kept in the friend manager, where
// OpenUI() reads it back when it builds the window, and the message carries no guild id.
void CGuildUI::OnClickAutoAcceptTo(CWidget* checkBox) {
    CCheckbox* box = dynamic_cast<CCheckbox*>(checkBox);
    if (!box) return;
    const bool on = box->GetIsSelected();
    if (CFriendManager* friends = CFriendManager::GetInstance()) friends->SetIsAutoAccpetBangJoin(on);
    CDataBuff out;
    out.PushInt(static_cast<int>(MsgId::kGuildOwnAutoAccept));
    out.PushChar(on ? 1 : 0);
    SendMsgToServer(out.GetData(), static_cast<unsigned int>(out.GetLength()));
}

void CGuildUI::OnClickOutLine(CWidget* checkBox) {
    if (CCheckbox* box = dynamic_cast<CCheckbox*>(checkBox)) m_pMembers->SetIsOutLine(box->GetIsSelected());
}

// The click only announces the close; nothing is taken down here, that is the work of destory().
void CGuildUI::OnClickClose(CWidget* button) {
    (void)button;
    SendMsg(MsgId::kGuildWindowClose, nullptr, 0);
}

// Takes the window down from the inside out: tab contents, collected pages, creation form, then
// the window. The records and the tab objects stay for the next opening, which starts on the first
// page because the tab name is cleared.
void CGuildUI::destory() {
    m_strCurTab.clear();
    ClearListUI();
    m_mapTabForms.clear();
    m_pCreate->RemoveForm();
    m_window.Close();
    m_pTab = nullptr;
    // Also after an opening that failed past adding the sheet: the sheet goes and the
    // tutorial hears of the close either way.
    engine::SpriteFrameCache::getInstance()->removeSpriteFramesFromFile(kTextureSet);
    if (engine::TextureCache* textures = engine::TextureCache::getInstance()) textures->removeTextureForKey(kTexture);
    hudbtn::RaiseOperator(kOperatorGuild, 2);
}

}  // namespace Dax
