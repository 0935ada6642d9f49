// The members tab's page: building and wiring, the sorted member list and its pages,
// the row selection with the interaction menu, recruit and leave, the banner panel and
// the teardown.

#include "Logic/Guild/CGuildMemberList.h"

#include <algorithm>

#include "Config/UITextFormat.h"
#include "Eneity/Monster.h"
#include "Eneity/Role/Role.h"
#include "Eneity/TempletMgr.h"
#include "Engine/Log.h"
#include "Engine/NinePatch.h"
#include "Engine/SpriteFrameCache.h"
#include "Logic/CharacterPanel/RoleUIGuildFalgTips.h"
#include "Logic/Guild/CGuildManager.h"
#include "Logic/Guild/CGuildUI.h"
#include "Logic/Guild/GuildGrowUtil.h"
#include "Logic/Guild/GuildMemberShared.h"
#include "Logic/MainLogicUI/InterfaceFunEx.h"
#include "Message/CPublicDispatcher.h"
#include "Message/MsgIds.h"
#include "OS/Clock.h"
#include "SDK/core/CDataBuff.h"
#include "SDK/core/CDataParse.h"
#include "SDK/core/Events.h"
#include "SDK/gui/CRadioGroup.h"
#include "SDK/gui/CScrollWidget.h"
#include "Utility/Utility.h"
#include "World/GameMap.h"

namespace Dax {

using namespace guildgrow;
using namespace guildmembers;

// The page, its scroll container and the rows come from these layouts. ShowScrollDataUI picks one
// of the three row files by m_nListKind, so a row built for one kind cannot be refilled for
// another.
const char* const CGuildMemberList::kLayout = "ui/faction_chengyuan.ui";
const char* const CGuildMemberList::kContainerLayout = "ui/hintmap_huadong.ui";
const char* const CGuildMemberList::kOfficeRowLayout = "ui/faction_chengyuan_btn_zhiwei.ui";
const char* const CGuildMemberList::kGivenRowLayout = "ui/faction_chengyuan_btn_gongxian.ui";
const char* const CGuildMemberList::kAbilityRowLayout = "ui/faction_chengyuan_btn_nengli.ui";
const char* const CGuildMemberList::kOfficeLayout = "ui/faction_chengyuan_xiugaizhiwei.ui";
const char* const CGuildMemberList::kConfirmLayout = "ui/faction_chengyuan_xiugaizhiwei2.ui";
const char* const CGuildMemberList::kRecruitLayout = "ui/faction_chazhao.ui";
const char* const CGuildMemberList::kRecruitRowLayout = "ui/faction_chazhao_btn.ui";
const char* const CGuildMemberList::kBannerLayout = "ui/faction_qi_tips.ui";

namespace {

const char* const kLogTag = "CGuildMemberList";
const int kLevelWord = 101520007;
const long long kRequestGap = 5;  // seconds between two member list requests
// A column header is named by this prefix and a number from 1 to 12, and that number is the sort
// type: _WirePage builds the names from it and _Sort reads the number back.
const char* const kSortPrefix = "faction_paixu_u";

long long NowSeconds() { return os::WallMillis() / 1000; }

// Without a guild manager the result is 0, which _WirePage treats like holding no office.
int HeroOffice()
{
    const CGuildManager* guilds = CGuildManager::GetInstance();
    return guilds ? guilds->GetCurrentPower() : 0;
}

// Sends the request id followed by the own guild's id. Nothing is returned here; the members reach
// the page through SetData.
void AskMembers()
{
    CDataBuff out;
    out.PushInt(static_cast<int>(MsgId::kGuildMembersRequest));
    out.PushUInt64(OwnGuild());
    SendMsgToServer(out.GetData(), static_cast<unsigned int>(out.GetLength()));
}

// The handlers ask for a redraw through GotoSort instead of calling UpdateUI; flushUI is the entry
// that redraws for this kind.
void Refresh() { GotoSort(Guild_Class_Members, 0, 0); }

// The sort key of a member under a sort type; smaller keys are drawn first. `nameRank`
// is the member's place in the byte-wise name order, counted from 1.
unsigned long long SortKey(int sortType, const GuildMemberInfo& m, unsigned long long nameRank)
{
    // The types run in fours, one group for each list kind, in the column order of _FillRow: 1 to
    // 4, 5 to 8 and 9 to 12. The name leads each group, so three types share one key.
    switch (sortType) {
    case 1:
    case 5:
    case 9:
        return nameRank;
    case 2:
        // Subtracting turns the order round: level 80 gives 9920 and level 30 gives 9970, so the
        // higher level is drawn first. The abilities below are turned the same way.
        return 10000ULL - m.memberLevel;
    case 3:
        return m.mapId;
    case 4:
        // Office 0 is moved behind offices 1 to 5; as a plain 0 it would be drawn before office 1.
        return m.office == 0 ? 6 : m.office;
    case 6: {
        // The server's figure as signed 32 bits; none or a negative one counts as 6.
        const int given = static_cast<int>(m.contribution);
        // Among positive figures the larger one comes first: 800 gives 999999200 and 500 gives
        // 999999500.
        return static_cast<unsigned long long>(static_cast<long long>(given > 0 ? 1000000000 - given : 6));
    }
    case 7:
        return m.joinTime;
    case 8: {
        // An offlineTime of 0 means online and gets key 1, ahead of those who are offline. A value
        // above 1000000000 gives a negative difference, which becomes a huge unsigned key; among
        // such values the larger is still drawn first.
        const int seen = static_cast<int>(m.offlineTime);
        return static_cast<unsigned long long>(static_cast<long long>(seen > 0 ? 1000000000 - seen : 1));
    }
    case 10:
        return 1000ULL - m.ability1;
    case 11:
        return 1000ULL - m.ability2;
    case 12:
        return 10000000000ULL - m.ability3;
    default:
        return m.joinTime;
    }
}

// Indexed by office minus 1, so office 1 takes the first text. _FillRow checks the range 1 to 5
// before reading it.
const int kOfficeNames[] = {101720053, 101720052, 101720051, 101720050, 101720049};

}  // namespace

CGuildMemberList::CGuildMemberList() {}

// CloseUI does most of the teardown and runs here while the fields still exist. The search results
// and the chosen office are cleared separately because CloseUI keeps them. The member map is
// borrowed, so it is forgotten and not freed.
CGuildMemberList::~CGuildMemberList()
{
    m_searchResults.clear();
    m_nChosenOffice = 0;
    m_llPickedPlayerId = 0;
    m_nRecruitSort = 0;
    engine::RemoveAndRelease(m_rowHighlight);
    engine::RemoveAndRelease(m_listContainer);
    m_pMemberMap = nullptr;
    CloseUI();
}

// ---- the page ----

void CGuildMemberList::OpenUI(CWidgetForm* parent)
{
    if (!parent)
        return;
    RequestMember();
    if (m_page.GetWindow())
        CloseUI();
    // A layout that failed to build last time left its listener: one registration only.
    m_listeners.Clear();
    m_listeners.Listen(CPublicDispatcher::GetInstance(), CWorldSearchOKEvt::EventName, this,
                       &CGuildMemberList::GetSearchPlayerList);
    if (!m_page.Load(kLayout)) {
        engine::Log::print(kLogTag, "%s cannot be read: the members page stays closed", kLayout);
        return;
    }
    parent->addChild(m_page.GetWindow());
    m_pParentForm = parent;
    // The page has to be in m_page and under its parent by now: wiring and drawing look their
    // widgets up in it, and the banner panel is hung into its form_qi.
    _WirePage();
    OnShowFlagContent(nullptr);
    UpdateUI();
}

// Runs once for each page built, so the visibility of the recruit and expel buttons follows the
// office held at that moment. A later change of office shows when the page is opened again.
void CGuildMemberList::_WirePage()
{
    CWidgetForm* form = m_page.GetWindow();
    const struct {
        const char* name;
        int text;
    } captions[] = {
        {"faction_paixu_u1", 102510022},  {"faction_paixu_u2", 102510029},  {"faction_paixu_u3", 102510028},
        {"faction_paixu_u4", 102510027},  {"faction_paixu_u5", 102510022},  {"faction_paixu_u6", 102510025},
        {"faction_paixu_u7", 102510024},  {"faction_paixu_u8", 102510023},  {"faction_paixu_u9", 102510022},
        {"faction_paixu_u10", 102510021}, {"faction_paixu_u11", 102510020}, {"faction_paixu_u12", 102510019},
        {"static_txt", 102510018},        {"currency_btn211", 102510017},   {"currency_btn213", 102510016},
        {"currency_btn212", 102510015},
    };
    for (const auto& c : captions)
        Show(form, c.name, UIText(c.text));
    // Each group of four headers gets its own callback, yet all three lead to _Sort, which tells
    // the columns apart by the button's name.
    for (int n = 1; n <= 12; ++n) {
        const std::string name = kSortPrefix + std::to_string(n);
        if (CButton* header = Child<CButton>(form, name.c_str()))
            header->SetEventListener(this, n <= 4   ? Cb(&CGuildMemberList::OnSortTypeA)
                                           : n <= 8 ? Cb(&CGuildMemberList::OnSortTypeB)
                                                    : Cb(&CGuildMemberList::OnSortTypeC));
    }
    if (CTab* tab = Child<CTab>(form, "lable"))
        tab->SetEventListener(this, static_cast<WidgetCallBack>(&CGuildMemberList::OnClickBox));
    const int office = HeroOffice();
    if (CButton* recruit = Child<CButton>(form, "currency_btn211")) {
        recruit->SetEventListener(this, Cb(&CGuildMemberList::OnClickButton));
        // Hiding is only the first gate. OnClickButton checks the hero's office in the member list
        // again, so a visible button can still do nothing.
        if (office < 1)
            recruit->setVisible(false);
    }
    if (CButton* leave = Child<CButton>(form, "currency_btn212"))
        leave->SetEventListener(this, Cb(&CGuildMemberList::OnClickButton));
    if (CButton* expel = Child<CButton>(form, "currency_btn213")) {
        if (office < 1)
            expel->setVisible(false);
        expel->SetEventListener(this, Cb(&CGuildMemberList::OnTickUser));
    }
    if (CButton* front = Child<CButton>(form, "currency_btn214")) {
        front->SetText(UIText(101720059));
        front->SetEventListener(this, Cb(&CGuildMemberList::OnFrontPage));
    }
    if (CButton* next = Child<CButton>(form, "currency_btn215")) {
        next->SetText(UIText(101720058));
        next->SetEventListener(this, Cb(&CGuildMemberList::OnNextPage));
    }
}

// The values are stored even while the page is closed, because the question about leaving needs
// the guild name. OpenUI does not draw them, so the texts appear when this is called with the page
// open. The last argument is ignored.
void CGuildMemberList::SetNameText(const std::string& name, const std::string& banner, int level, bool)
{
    m_strGuildName = name;
    m_strBannerName = banner;
    m_nGuildLevel = level;
    CWidgetForm* form = m_page.GetWindow();
    if (!form)
        return;
    Show(form, "static_txt2", name);
    Show(form, "static_txt4", banner);
    Show(form, "static_txt3", "[" + std::to_string(level) + UIText(101720054));
}

// Works with nothing open as well, which OpenUI and the destructor rely on. The inner windows go
// before the page, since the banner panel may be a child of it.
void CGuildMemberList::CloseUI()
{
    if (CInterfaceFunEx* menu = CInterfaceFunEx::GetInstance())
        menu->HideForm(CInterfaceFunEx::kEntryGuild);
    m_listeners.Clear();
    CloseFlagTips();
    // With the stamp at 0 the next RequestMember is sent at once, without waiting for the gap.
    m_llLastRequestTime = 0;
    // The page goes with its dialogs: no refresh of it is asked for.
    _CloseConfirm();
    ClosePowerUI();
    _CloseRecruit();
    m_llSelectedMemberId = 0;
    // The sort returns to the office order and the list to its first kind. The page number, the
    // offline filter and the search results are left as they are for the next opening.
    m_nSortType = 4;
    m_nListKind = 1;
    m_sortedMembers.clear();
    // The highlight is a child of a row, the rows are children of the container and the container
    // sits in the page, so they are released from the inside outwards.
    engine::RemoveAndRelease(m_rowHighlight);
    guildgrow::ReleaseRows(m_rows);
    engine::RemoveAndRelease(m_listContainer);
    m_page.Close();
    m_pParentForm = nullptr;
}

// The map stays the caller's and must outlive its use here, because m_sortedMembers keeps pointers
// to its entries. After entries are removed or the map is replaced, call this again before
// anything reads the sorted list.
void CGuildMemberList::SetData(const MemberMap* members)
{
    m_pMemberMap = members;
    UpdateUI();
}

void CGuildMemberList::UpdateUI()
{
    if (!m_page.GetWindow())
        return;
    // Nothing has been handed over yet, so the list is requested, here without the gap that
    // RequestMember keeps. The drawing follows when SetData brings a map.
    if (!m_pMemberMap) {
        AskMembers();
        return;
    }
    // _Sort stores whatever number the button's name yields; anything below 1 falls back to the
    // office order.
    if (m_nSortType < 1)
        m_nSortType = 4;
    m_sortedMembers.clear();
    // The members' places in the name order, equal names by ascending id.
    std::map<unsigned long long, unsigned long long> nameRank;
    // The multimap needs a number as key, so names are turned into places first. With Bo under id
    // 3, Bo under id 7 and Al under id 9, Al gets 1, the Bo with id 3 gets 2 and the other gets 3.
    if (m_nSortType == 1 || m_nSortType == 5 || m_nSortType == 9) {
        std::vector<const GuildMemberInfo*> byName;
        for (const auto& entry : *m_pMemberMap)
            byName.push_back(&entry.second);
        std::stable_sort(byName.begin(), byName.end(), [](const GuildMemberInfo* a, const GuildMemberInfo* b) {
            return a->memberName < b->memberName;
        });
        for (size_t i = 0; i < byName.size(); ++i)
            nameRank[byName[i]->memberId] = i + 1;
    }
    for (const auto& entry : *m_pMemberMap) {
        const GuildMemberInfo& m = entry.second;
        if (!m_bShowOffline && m.offlineTime != 0)
            continue;
        // Equal keys keep their order of insertion, so ties stand by ascending id. For sort types
        // other than the names, the lookup in nameRank yields 0, which SortKey does not use.
        m_sortedMembers.insert({SortKey(m_nSortType, m, nameRank[m.memberId]), &m});
    }
    ShowScrollDataUI();
}

// Only the leading int of the payload is read. One too short for it is logged and dropped, and
// another kind is ignored.
void CGuildMemberList::flushUI(const void* payload, unsigned int length)
{
    CDataParse in(payload, length, true);
    const int kind = in.ReadINT();
    if (in.Failed()) {
        engine::Log::print(kLogTag, "refresh request of %u bytes dropped", length);
        return;
    }
    if (kind == Guild_Class_Members)
        UpdateUI();
}

// True lists offline members too, false leaves online ones only. The filter changes how many pages
// there are, so the view starts again at page 1.
void CGuildMemberList::SetIsOutLine(bool show)
{
    m_bShowOffline = show;
    m_nPage = 1;
    Refresh();
}

// Gives null for id 0, without a map and for an unknown id. The result points into the borrowed
// map, so it should not be kept across a change of the list.
const GuildMemberInfo* CGuildMemberList::GetMemberInfo(unsigned long long id) const
{
    if (id == 0 || !m_pMemberMap)
        return nullptr;
    const auto it = m_pMemberMap->find(id);
    return it == m_pMemberMap->end() ? nullptr : &it->second;
}

// Keeps repeated openings from flooding the server. After a request at second 100, a call at 104
// is dropped and one at 105 is sent and becomes the new stamp.
void CGuildMemberList::RequestMember()
{
    const long long now = NowSeconds();
    if (now - m_llLastRequestTime < kRequestGap)
        return;
    m_llLastRequestTime = now;
    AskMembers();
}

// Drops the rows together with their container, so the next ShowScrollDataUI builds both anew. The
// highlight goes first because it hangs on one of the rows.
void CGuildMemberList::ClearScrollUI()
{
    engine::RemoveAndRelease(m_rowHighlight);
    guildgrow::ReleaseRows(m_rows);
    engine::RemoveAndRelease(m_listContainer);
}

void CGuildMemberList::ShowScrollDataUI()
{
    CWidgetForm* form = m_page.GetWindow();
    // Kinds 0 and 1 are drawn alike, so the list works before a tab has been clicked.
    if (!form || m_nListKind < 0 || m_nListKind > 3)
        return;
    const char* areaName = m_nListKind <= 1 ? "flip_area" : m_nListKind == 2 ? "flip_area2" : "flip_area3";
    const char* rowFile = m_nListKind <= 1 ? kOfficeRowLayout : m_nListKind == 2 ? kGivenRowLayout : kAbilityRowLayout;
    CScrollWidget* area = Child<CScrollWidget>(form, areaName);
    if (!area)
        return;
    // Rows left from an earlier container must not be reused in a new one, so they are dropped
    // before it is built.
    if (!m_listContainer) {
        ClearScrollUI();
        m_listContainer = CWidgetForm::Node(kContainerLayout);
        if (!m_listContainer)
            return;
        area->SetContainer(m_listContainer.get());
    }
    const int n = static_cast<int>(m_sortedMembers.size());
    // Rounds up and gives at least one page: 45 members make 3 pages, none make 1. The page is
    // then clamped into that range, which catches a step past the end or a list that has shrunk.
    m_nPageCount = std::max(1, (n + kPageRows - 1) / kPageRows);
    m_nPage = std::max(1, std::min(m_nPage, m_nPageCount));
    const int first = kPageRows * (m_nPage - 1) + 1;
    const int last = kPageRows * m_nPage;
    size_t slot = 0;
    float y = 0;
    engine::Size lastSize;
    int rank = n;
    // Ranks count from 1 at the smallest key, but the walk goes from the largest down while y
    // grows upwards, so the smallest key of a page ends on top. With 45 members, page 3 covers
    // ranks 41 to 60 and draws 45 down to 41.
    for (auto it = m_sortedMembers.rbegin(); it != m_sortedMembers.rend(); ++it, --rank) {
        if (rank < first || rank > last)
            continue;
        engine::RefPtr<CWidgetForm> row;
        // Rows from the last drawing are refilled in place, and new ones are built only when the
        // page needs more than there are.
        if (slot < m_rows.size()) {
            row = m_rows[slot];
        } else {
            row = CWidgetForm::Node(rowFile);
            if (!row)
                break;
            m_listContainer->addChild(row.get());
            m_rows.push_back(row);
        }
        row->setPosition(0, y);
        lastSize = row->getContentSize();
        y += lastSize.height;
        _FillRow(row.get(), *it->second);
        ++slot;
    }
    // The page may hold fewer rows than the last one. If the highlight sits on a surplus row, it
    // is released before its parent.
    while (m_rows.size() > slot) {
        engine::RefPtr<CWidgetForm> gone = m_rows.back();
        m_rows.pop_back();
        if (gone.get() && m_rowHighlight && m_rowHighlight->getParent() == gone.get())
            engine::RemoveAndRelease(m_rowHighlight);
        engine::RemoveAndRelease(gone);
    }
    const engine::Size content(lastSize.width, y);
    m_listContainer->setContentSize(content);
    // Lines the top of the content up with the top of the area. An area 400 high with 1000 of rows
    // puts the container at -600, so the first rows show.
    m_listContainer->setPositionY(area->getContentSize().height - y);
    area->SetContainerSize(content);
    area->SetDirection(1);
    area->SetMinDistance(lastSize);
    Show(form, "static_txt5", std::to_string(m_nPage) + "/" + std::to_string(m_nPageCount));
}

// Rows are reused, so each column is written even when its text is empty; otherwise the text of
// the member shown before would remain.
void CGuildMemberList::_FillRow(CWidgetForm* row, const GuildMemberInfo& m)
{
    // The name carries the member's id. onClickLineForm and OnClickMemberFun read it back with
    // IdOfName, so it must stay a plain number.
    row->SetName(std::to_string(m.memberId));
    row->SetClickEventListener(this, static_cast<WidgetCallBack>(&CGuildMemberList::onClickLineForm));
    if (CStaticText* name = Show(row, "static_txt", m.memberName, kWhite))
        name->SetAlign(4);
    if (m_nListKind <= 1) {
        Show(row, "static_txt2", std::to_string(m.memberLevel), kWhite);
        std::string where;
        // A map name is given for online members with a map id above 0; in other cases, or when
        // the map is unknown, the column is blank.
        if (m.offlineTime == 0 && m.mapId > 0)
            if (GameMap* maps = GameMap::GetInstance())
                if (const CDMapItem* map = maps->GetDMapResInfo()->GetDMapItem(static_cast<int>(m.mapId)))
                    where = map->GetMapName();
        Show(row, "static_txt3", where, kWhite);
        std::string office;
        // Offices 1 to 5 have fixed texts and from 7 on the member's own title is shown. Offices 0
        // and 6 leave the column blank.
        if (m.office >= 1 && m.office <= 5)
            office = UIText(kOfficeNames[m.office - 1]);
        else if (m.office >= 7)
            office = m.officeTitle;
        Show(row, "static_txt4", office, kWhite);
        if (CButton* fun = Child<CButton>(row, "currency_frame_91"))
            fun->SetEventListener(this, Cb(&CGuildMemberList::OnClickMemberFun));
    } else if (m_nListKind == 2) {
        Show(row, "static_txt2", std::to_string(m.contribution), kWhite);
        Show(row, "static_txt3", GetGuildTimeString(m.joinTime), kWhite);
        Show(row, "static_txt4", m.offlineTime == 0 ? UIText(101720047) : GetGuildTimeString(m.offlineTime), kWhite);
    } else {
        Show(row, "static_txt2", std::to_string(m.ability1) + UIText(101720046), kWhite);
        Show(row, "static_txt3", std::to_string(m.ability2), kWhite);
        Show(row, "static_txt4", std::to_string(m.ability3), kWhite);
    }
}

// The tab's name decides the kind, and an unknown name gives 0, which is drawn like kind 1. The
// sort type is kept across the change.
void CGuildMemberList::OnClickBox(CWidget* tab)
{
    const std::string name = tab ? tab->GetName() : std::string();
    m_nListKind = name == "checkbox_zhiwei" ? 1 : name == "checkbox_gongxian" ? 2 : name == "checkbox_nengli" ? 3 : 0;
    m_llSelectedMemberId = 0;
    // The rows of the old kind come from another layout and sit in another area, so they cannot be
    // refilled.
    ClearScrollUI();
    m_nPage = 1;
    Refresh();
}

void CGuildMemberList::_Sort(CWidget* button)
{
    if (!button)
        return;
    // The number behind the prefix is the sort type: faction_paixu_u12 gives 12.
    m_nSortType = NumberFrom(button->GetName(), std::string(kSortPrefix).size());
    m_nPage = 1;
    Refresh();
}

void CGuildMemberList::OnFrontPage(CWidget*)
{
    if (m_nPage > 1) {
        --m_nPage;
        Refresh();
    }
}

// May step one past the end, since ShowScrollDataUI clamps the number. On page 3 of 3 it becomes 4
// and the redraw brings it back to 3; a press before that redraw sets it to 3 here.
void CGuildMemberList::OnNextPage(CWidget*)
{
    if (m_nPage > m_nPageCount) {
        m_nPage = m_nPageCount;
        return;
    }
    ++m_nPage;
    Refresh();
}

// Selecting and opening the menu are separate steps: a click on the row already selected leaves
// the highlight alone but opens the menu again.
void CGuildMemberList::onClickLineForm(CWidget* row)
{
    if (!row)
        return;
    const unsigned long long id = IdOfName(row->GetName());
    if (id != m_llSelectedMemberId) {
        m_llSelectedMemberId = id;
        engine::RemoveAndRelease(m_rowHighlight);
        engine::SpriteFrame* frame = engine::SpriteFrameCache::getInstance()->spriteFrameByName("currency_btn2.png");
        if (!frame)
            return;
        const engine::Rect& rect = frame->getRect();
        // The inner piece is given in the coordinates of the frame's own rectangle, which is why
        // its origin is added to the inset of 3.
        engine::NinePatch* mark = engine::NinePatch::createWithSpriteFrame(
            frame, engine::Rect(rect.origin.x + PixelToPhysical(3), rect.origin.y + PixelToPhysical(3),
                                PixelToPhysical(24), PixelToPhysical(24)));
        if (!mark)
            return;
        mark->setContentSize(row->getContentSize());
        mark->setAnchorPoint(engine::Vec2(0, 0));
        m_rowHighlight = mark;
        row->addChild(mark, 1);
    }
    CInterfaceFunEx* menu = CInterfaceFunEx::GetInstance();
    // The hero's own row is highlighted but gets no menu, and neither does a member who has left
    // the map since the row was drawn.
    const GuildMemberInfo* member = GetMemberInfo(m_llSelectedMemberId);
    if (!menu || m_llSelectedMemberId == HeroId() || !member)
        return;
    if (!menu->InitShow(member->memberName, member->memberId, CInterfaceFunEx::kEntryGuild))
        return;
    for (int type : {CInterfaceFunEx::kTalk, CInterfaceFunEx::kView, CInterfaceFunEx::kStall, CInterfaceFunEx::kTeam,
                     CInterfaceFunEx::kTrade, CInterfaceFunEx::kFriend})
        menu->AddFunction(type);
    const engine::Vec2 at =
        row->convertToWorldSpaceAR(engine::Vec2(row->getContentSize().width * 0.2f, -PixelToPhysical(80)));
    menu->FinishShow(at.x, at.y, CInterfaceFunEx::kAlignBottom);
}

void CGuildMemberList::OnClickButton(CWidget* button)
{
    // The hero's office comes from the member list, so both buttons do nothing until that list
    // holds the hero.
    const GuildMemberInfo* hero = GetMemberInfo(HeroId());
    if (!button || !hero)
        return;
    // The prefix currency_btn has 12 characters, so currency_btn211 yields 211.
    const int number = NumberFrom(button->GetName(), 12);
    if (number == 211) {
        if (hero->office == 1 || hero->office == 2)
            OpenZhaoPlayerUI();
    } else if (number == 212) {
        // Nothing is sent to the server here. The question carries the id kGuildLeaveAnswer, under
        // which the answer is to be handled.
        CMessageBoxYesNoEvent question;
        question.name = CMessageBoxYesNoEvent::EventName;
        question.strText = FormatUIText(UIText(101720055), std::vector<std::string>{m_strGuildName}, 299);
        question.nMsgId = static_cast<int>(MsgId::kGuildLeaveAnswer);
        if (CPublicDispatcher* bus = CPublicDispatcher::GetInstance())
            bus->DispatchEvent(question);
    }
}

// ---- the banner panel ----

void CGuildMemberList::OnShowFlagContent(CWidget*)
{
    if (!m_banner.Load(kBannerLayout))
        return;
    CGuildManager* guilds = CGuildManager::GetInstance();
    const UIGuildInfo* guild = guilds ? guilds->GetGuildInfo() : nullptr;
    if (!guild) {
        m_banner.Close();
        return;
    }
    const unsigned int level = guild->cBannerLevel;
    CTempletMgr* templates = CTempletMgr::GetInstance();
    // Level 0 names template 2900; the tables decide whether it exists.
    const int templateId = (static_cast<int>(level) - 1) * 100 + 3000;
    CMonster* monster = templates ? dynamic_cast<CMonster*>(templates->GetTempletObj(
                                        ECT_MONSTER, static_cast<unsigned int>(templateId)))
                                  : nullptr;
    if (!monster)
        return;
    CWidgetForm* panel = m_banner.GetWindow();
    Show(panel, "static_txt2", guild->strGuildBanner);
    Show(panel, "static_txt4", guild->strBangZhuName);
    Show(panel, "static_txt6", GetGuildTimeString(guild->nCreateTime));
    Show(panel, "static_txt8", std::to_string(level) + UIText(kLevelWord));
    Show(panel, "static_txt10", std::to_string(monster->GetHP()));
    Show(panel, "static_txt12", UIText(101720044));
    Show(panel, "static_txt14", UIText(101720043));
    Show(panel, "static_txt16", UIText(101720042));
    // Level 0 has no upgrade record. Then, or when none is found for the level, the fixed figures
    // below stand in.
    const GuildFlagUpdata* data = level > 0 ? guilds->GetFlagData(static_cast<int>(level)) : nullptr;
    Show(panel, "static_txt13", "+" + std::to_string(data ? data->atk : 50));
    Show(panel, "static_txt15", "+" + std::to_string(data ? data->def : 20));
    Show(panel, "static_txt17", "+" + std::to_string(data ? data->maxhp : 180));
    // The coefficient counts in ten-thousandths, and the division drops the remainder: 1550 is
    // shown as 15%.
    Show(panel, "static_txt20", data ? std::to_string(data->expcof / 100) + "%" : std::string("10%"));
    const struct {
        const char* name;
        int text;
    } labels[] = {{"static_txt7", 102510124},  {"static_txt9", 102510123},  {"static_txt11", 102510122},
                  {"static_txt18", 102510121}, {"static_txt19", 102510120}, {"static_txt31", 102510119}};
    for (const auto& l : labels)
        Show(panel, l.name, UIText(l.text));
    Show(panel, "static_txt32", data ? std::to_string(data->dazuocof / 100) + "%" : std::string("10%"));
    // Inside the page the panel becomes a child of form_qi; without that holder it is placed as a
    // window of its own.
    if (CWidgetForm* holder = Child<CWidgetForm>(m_page.GetWindow(), "form_qi"))
        holder->addChild(panel);
    else
        m_banner.Place(620);
}

void CGuildMemberList::CloseFlagTips() { m_banner.Close(); }

}  // namespace Dax
