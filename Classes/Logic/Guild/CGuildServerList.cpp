/*
 * Shows the server's guilds as a paged, sorted and filtered list built from records it borrows
 * from CGuildUI. A new list, a column, a filter or a page button only sets state and sends a
 * refresh through GotoSort(); the message comes back to flushUI(), and UpdateGuildListUI()
 * rebuilds the rows. That method reads the filters, sorts pointers to the records and passes them
 * to _ShowPage(), which cuts out one page and has ShowGuildTiao() make each row. setDataList()
 * must have supplied the map before rows can be drawn, and the map must stay alive while it is set
 * here.
 */
#include "Logic/Guild/CGuildServerList.h"

#include <algorithm>

#include "Config/LanguageWordsMgr.h"
#include "Config/UITextFormat.h"
#include "Engine/Log.h"
#include "Engine/NinePatch.h"
#include "Logic/Guild/CGuildManager.h"
#include "Logic/Guild/CGuildNews.h"
#include "Logic/Guild/CGuildUI.h"
#include "Logic/Guild/GuildGrowUtil.h"
#include "Logic/Guild/GuildMemberShared.h"
#include "Message/MsgIds.h"
#include "OS/Clock.h"
#include "SDK/core/CDataBuff.h"
#include "SDK/core/CDataParse.h"
#include "SDK/gui/CIcon.h"
#include "SDK/gui/CScrollWidget.h"
#include "SDK/gui/CStaticImage.h"
#include "Utility/SendMsg.h"
#include "Utility/Utility.h"

namespace Dax {

using namespace guildgrow;
using namespace guildmembers;

const char* const CGuildServerList::kLayout = "ui/faction_liebiao.ui";
const char* const CGuildServerList::kRowLayout = "ui/faction_liebiao_btn.ui";
const char* const CGuildServerList::kSealTipLayout = "ui/faction_baquan_yuxi.ui";
const char* const CGuildServerList::kContainerLayout = "ui/hintmap_huadong.ui";

namespace {

const char* const kLogTag = "CGuildServerList";
const long long kRequestGap = 30;  // seconds between two list requests
const char* const kSortPrefix = "faction_paixu_u";
const char* const kDefaultColumn = "faction_paixu_u5";
const char* const kOnlineBox = "currency_checkbox_grid11";
const char* const kAutoBox = "currency_checkbox_grid12";
const char* const kTens = "currency_no_2_92";
const char* const kUnits = "currency_no_2_91";

long long NowSeconds() { return os::WallMillis() / 1000; }

int FlagCount(unsigned long long guildId)
{
    const CGuildManager* guilds = CGuildManager::GetInstance();
    return guilds ? guilds->GetTotalFlagNums(guildId) : 0;
}

// A 32-bit signed difference widened as the list's keys are: a negative one is very large.
unsigned long long WrappedKey(int difference)
{
    return static_cast<unsigned long long>(static_cast<long long>(difference));
}

std::string Digit(int d) { return "currency_no_2_" + std::to_string(d) + ".png"; }

}  // namespace

CGuildServerList::CGuildServerList() {}

CGuildServerList::~CGuildServerList()
{
    m_pGuildMap = nullptr;
    m_pParentForm = nullptr;
    CloseGuildListUI();
}

// A second call within the gap is dropped, not queued: after a request at second 1000, one at 1029
// is ignored and one at 1030 goes out. A stored time of 0 lets the next call through.
void CGuildServerList::RequestGuildList()
{
    const long long now = NowSeconds();
    if (now - m_lastRequestTime < kRequestGap)
        return;
    m_lastRequestTime = now;
    CDataBuff out;
    out.PushInt(static_cast<int>(MsgId::kGuildListRequest));
    SendMsgToServer(out.GetData(), static_cast<unsigned int>(out.GetLength()));
}

// The request goes out even when the parent is null. Records already held are drawn at once at the
// end; otherwise the frame stays without rows until a list arrives.
void CGuildServerList::OpenGuildListUI(CWidgetForm* parent)
{
    RequestGuildList();
    if (!parent)
        return;
    m_pParentForm = parent;
    // A second opening builds afresh: the old rows went with the old window.
    CloseYuXiTips();
    ClearOtherUI();
    if (!m_form.Load(kLayout)) {
        engine::Log::print(kLogTag, "%s cannot be read: the guild list stays closed", kLayout);
        return;
    }
    CWidgetForm* form = m_form.GetWindow();
    parent->addChild(form);
    const bool inGuild = OwnGuild() != 0;
    const struct {
        const char* name;
        int text;
    } buttons[] = {{"currency_btn411", 101720004},  {"currency_btn412", 101720023},  {"currency_btn211", 101720059},
                   {"currency_btn212", 101720058},  {"faction_paixu_u1", 102510113}, {"faction_paixu_u2", 102510112},
                   {"faction_paixu_u3", 102510111}, {"faction_paixu_u4", 102510110}, {"faction_paixu_u5", 102510109},
                   {"faction_paixu_u6", 102510108}};
    for (const auto& b : buttons)
        if (CButton* button = Child<CButton>(form, b.name))
            button->SetText(UIText(b.text));
    Show(form, "static_txt1", UIText(102510106));
    Show(form, "static_txt", UIText(102510107));
    CButton* create = Child<CButton>(form, "currency_btn411");
    CButton* join = Child<CButton>(form, "currency_btn412");
    if (inGuild) {
        if (create)
            create->setVisible(false);
        if (join)
            join->setVisible(false);
    } else {
        if (create)
            create->SetEventListener(this, Cb(&CGuildServerList::onClickListCreate));
        if (join)
            join->SetEventListener(this, Cb(&CGuildServerList::onClickListJoin));
    }
    m_pFrontButton = Child<CButton>(form, "currency_btn211");
    m_pNextButton = Child<CButton>(form, "currency_btn212");
    if (m_pFrontButton)
        m_pFrontButton->SetEventListener(this, Cb(&CGuildServerList::OnFrontPage));
    if (m_pNextButton)
        m_pNextButton->SetEventListener(this, Cb(&CGuildServerList::OnNextPage));
    for (int n = 1; n <= 6; ++n) {
        const std::string name = kSortPrefix + std::to_string(n);
        if (CButton* column = Child<CButton>(form, name.c_str()))
            column->SetEventListener(this, Cb(&CGuildServerList::OnClickGuildListButton));
    }
    for (const char* name : {kOnlineBox, kAutoBox})
        if (CCheckbox* box = Child<CCheckbox>(form, name))
            box->SetEventListener(this, Cb(&CGuildServerList::OnClickCheckBox));
    if (m_pGuildMap && !m_pGuildMap->empty())
        UpdateGuildListUI();
}

// Setting the request time to 0 lets the next opening ask the server at once, and the emptied
// column name brings back the default sort. The button pointers lead into the window, so they are
// cleared with it. The page number is kept.
void CGuildServerList::CloseGuildListUI()
{
    m_lastRequestTime = 0;
    CloseYuXiTips();
    ClearOtherUI();
    m_strSortColumn.clear();
    m_llSelectedGuildId = 0;
    m_pFrontButton = nullptr;
    m_pNextButton = nullptr;
    m_form.Close();
}

// Only the address is kept, so later changes to the caller's map show at the next redraw. With a
// null map, GetGuildInfo() finds nothing and UpdateGuildListUI() returns early.
void CGuildServerList::setDataList(const GuildMap* guilds)
{
    m_pGuildMap = guilds;
    GotoSort(Guild_Class_ServerList, 0, 0);
}

void CGuildServerList::flushUI(const void* payload, unsigned int length)
{
    CDataParse in(payload, length);
    const int kind = in.ReadINT();
    if (in.Failed()) {
        engine::Log::print(kLogTag, "refresh request of %u bytes dropped", length);
        return;
    }
    if (kind == Guild_Class_ServerList)
        UpdateGuildListUI();
}

const UIGuildInfo* CGuildServerList::GetGuildInfo(unsigned long long guildId) const
{
    if (guildId == 0 || !m_pGuildMap)
        return nullptr;
    const auto it = m_pGuildMap->find(guildId);
    return it == m_pGuildMap->end() ? nullptr : &it->second;
}

// UpdateGuildListUI() calls this before it rebuilds, so a refresh also drops the selected guild
// and its highlight. The seal tip is not touched: it hangs outside the rows and is closed by
// CloseYuXiTips().
void CGuildServerList::ClearOtherUI()
{
    guildgrow::ReleaseRows(m_rows);
    engine::RemoveAndRelease(m_highlight);
    engine::RemoveAndRelease(m_rowContainer);
    m_llSelectedGuildId = 0;
}

bool CGuildServerList::_Listed(const UIGuildInfo& g) const
{
    return (!m_bOnlineOnly || g.cBangZhuOnline != 0 || g.cViceBangZhuOnline != 0) &&
           (!m_bAutoOnly || g.cAutoGuildAgreeAdd);
}

// Nothing is cleared until the window, the map and the scroll area are known to be there, so those
// early returns leave the old rows standing. The filters must be read before the first _Listed()
// call, which uses them for both the top power and the order.
void CGuildServerList::UpdateGuildListUI()
{
    CWidgetForm* form = m_form.GetWindow();
    if (!form || !m_pGuildMap)
        return;
    if (!Child<CScrollWidget>(form, "flip_area"))
        return;
    ClearOtherUI();
    m_rowContainer = CWidgetForm::Node(kContainerLayout);
    if (!m_rowContainer) {
        engine::Log::print(kLogTag, "%s cannot be read: the guild list stays empty", kContainerLayout);
        return;
    }
    CCheckbox* online = Child<CCheckbox>(form, kOnlineBox);
    CCheckbox* autoAccept = Child<CCheckbox>(form, kAutoBox);
    m_bOnlineOnly = online && online->GetIsSelected();
    m_bAutoOnly = autoAccept && autoAccept->GetIsSelected();
    if (online)
        online->SetIsEnable(true);
    if (autoAccept)
        autoAccept->SetIsEnable(true);
    if (m_strSortColumn.empty())
        m_strSortColumn = kDefaultColumn;
    // The number follows the prefix: "faction_paixu_u3" gives 3. A result below 1 falls back to
    // column 5, fighting power.
    int column = NumberFrom(m_strSortColumn, std::string(kSortPrefix).size());
    if (column < 1)
        column = 5;
    // The top covers all listed guilds, not just the visible page, so the badge appears only on a
    // page that holds a guild with that power.
    m_nTopFightPower = 0;
    for (const auto& entry : *m_pGuildMap)
        if (_Listed(entry.second))
            m_nTopFightPower = std::max(m_nTopFightPower, entry.second.nMemberFightPower);
    if (column == 2) {
        sortShowByName(m_bOnlineOnly, m_bAutoOnly);
        return;
    }
    // The sort is ascending, so columns that put the largest figure first subtract it from a
    // constant. By default a power of 2500000 gives key 9997500000 and one of 900000 gives
    // 9999100000, so the stronger guild comes first. Creation time is used as it is, smallest
    // first.
    std::vector<std::pair<unsigned long long, const UIGuildInfo*> > keyed;
    for (const auto& entry : *m_pGuildMap) {
        const UIGuildInfo& g = entry.second;
        if (!_Listed(g))
            continue;
        // The seal holder keeps key 1 whatever the column, which puts it ahead of guilds with
        // larger keys.
        unsigned long long key = 1;
        if (g.cOwnKingCity == 0) {
            switch (column) {
            case 1: key = g.nCreateTime; break;
            case 3: key = WrappedKey(100 - static_cast<int>(g.cBannerLevel)); break;
            case 4: key = WrappedKey(static_cast<int>(20000u - g.nMemberNum)); break;
            case 6: key = WrappedKey(100 - FlagCount(g.llGuildId)); break;
            default: key = 10000000000ULL - g.nMemberFightPower; break;
            }
        }
        keyed.push_back({key, &g});
    }
    // The map is in id order: a stable sort keeps equal keys by ascending id.
    std::stable_sort(keyed.begin(), keyed.end(),
                     [](const std::pair<unsigned long long, const UIGuildInfo*>& a,
                        const std::pair<unsigned long long, const UIGuildInfo*>& b) { return a.first < b.first; });
    std::vector<const UIGuildInfo*> ordered;
    for (const auto& k : keyed)
        ordered.push_back(k.second);
    _ShowPage(ordered);
}

// Handles the one column whose keys are strings. Names compare byte by byte, and the seal holder's
// key "0" comes ahead of names that begin with a letter. UpdateGuildListUI() makes the row
// container before calling here; without it nothing is drawn.
void CGuildServerList::sortShowByName(bool onlineOnly, bool autoOnly)
{
    if (!m_rowContainer || !m_pGuildMap)
        return;
    m_bOnlineOnly = onlineOnly;
    m_bAutoOnly = autoOnly;
    std::vector<std::pair<std::string, const UIGuildInfo*> > keyed;
    for (const auto& entry : *m_pGuildMap)
        if (_Listed(entry.second))
            keyed.push_back({entry.second.cOwnKingCity != 0 ? std::string("0") : entry.second.strGuildName, &entry.second});
    std::stable_sort(keyed.begin(), keyed.end(),
                     [](const std::pair<std::string, const UIGuildInfo*>& a,
                        const std::pair<std::string, const UIGuildInfo*>& b) { return a.first < b.first; });
    std::vector<const UIGuildInfo*> ordered;
    for (const auto& k : keyed)
        ordered.push_back(k.second);
    _ShowPage(ordered);
}

// Cuts one page out of the ordered guilds. Fifteen guilds make (15 + 6) / 7 = 3 pages; page 1
// covers indices 0 to 6 and page 3 covers index 14 alone. An empty list still counts as one page:
// first is 0 and last is -1, so the loop makes no row and the label reads 1/1.
void CGuildServerList::_ShowPage(const std::vector<const UIGuildInfo*>& ordered)
{
    CWidgetForm* form = m_form.GetWindow();
    CScrollWidget* area = Child<CScrollWidget>(form, "flip_area");
    if (!area || !m_rowContainer)
        return;
    const int n = static_cast<int>(ordered.size());
    m_nPageCount = std::max(1, (n + kPageRows - 1) / kPageRows);
    // The page number starts at 0, and a page button or a shrunken list can leave it past the end;
    // it is brought into range here, before the indices are worked out.
    m_nPage = std::max(1, std::min(m_nPage, m_nPageCount));
    const int first = kPageRows * (m_nPage - 1);
    const int last = std::min(n, kPageRows * m_nPage) - 1;
    m_contentWidth = 0;
    m_contentHeight = 0;
    m_fNextRowY = 0;
    float lastHeight = 0;
    // Rows stack upwards from y 0, so the page is built from its last guild to its first, and the
    // first guild ends on top.
    for (int at = last; at >= first; --at) {
        const float h = ShowGuildTiao(ordered[static_cast<size_t>(at)], m_nTopFightPower);
        if (h > 0)
            lastHeight = h;
    }
    const engine::Size size(m_contentWidth, m_contentHeight);
    area->SetContainer(m_rowContainer.get());
    // Sets the top of the content level with the top of the area: content 300 high in an area of
    // 400 starts at 100, and content of 700 starts at -300.
    m_rowContainer->setPositionY(area->getContentSize().height - size.height);
    m_rowContainer->setContentSize(size);
    area->SetContainerSize(size);
    area->SetDirection(1);
    area->SetMinDistance(engine::Size(size.width, m_rows.empty() ? PixelToPhysical(100) : lastHeight));
    Show(form, "static_txt2", std::to_string(m_nPage) + "/" + std::to_string(m_nPageCount));
}

// Builds one row, places it above the rows made so far and returns its height. A return of 0 from
// the early exits means that no row was added and neither the content size nor the next position
// moved.
float CGuildServerList::ShowGuildTiao(const UIGuildInfo* guild, unsigned int topFightPower)
{
    if (!guild || !m_rowContainer)
        return 0;
    engine::RefPtr<CWidgetForm> row = CWidgetForm::Node(kRowLayout);
    if (!row)
        return 0;
    CStaticImage* units = Child<CStaticImage>(row.get(), kUnits);
    CStaticImage* tens = Child<CStaticImage>(row.get(), kTens);
    if (!units || !tens) {
        engine::Log::print(kLogTag, "%s lacks its flag digits: guild %llu left out", kRowLayout, guild->llGuildId);
        return 0;
    }
    const engine::Size rowSize = row->getContentSize();
    if (m_contentWidth < 1) {
        m_contentWidth = rowSize.width;
        m_contentHeight = rowSize.height;
    } else {
        m_contentHeight += rowSize.height;
    }
    // The tip is opened from the icon, which does not carry the guild, so the leader's name is
    // stored here for onShowKingTips().
    if (guild->cOwnKingCity != 0) {
        m_strSealHolderLeader = guild->strBangZhuName;
        if (CIcon* icon = Child<CIcon>(row.get(), "icon")) {
            icon->SetForeImage("currency_yuxi.png");
            icon->SetClickOnceListener(this, Cb(&CGuildServerList::onShowKingTips));
        }
    }
    if (CStaticText* name = Show(row.get(), "static_txt", guild->strGuildName, kWhite))
        name->SetAlign(4);
    if (CStaticText* banner = Show(row.get(), "static_txt2",
                                   "[" + std::to_string(guild->cBannerLevel) + "]" + UIText(101520007) +
                                       guild->strGuildBanner,
                                   kWhite))
        banner->SetAlign(4);
    Show(row.get(), "static_txt3", std::to_string(guild->nMemberNum) + "/100", kWhite);
    Show(row.get(), "static_txt4", std::to_string(guild->nMemberFightPower), kWhite);
    if (CWidget* badge = Child<CWidget>(row.get(), "currency_icon_chat_vip31"))
        badge->setVisible(guild->nMemberFightPower == topFightPower);
    // Two digit pictures: 100 flags and more show as 99.
    const int flags = std::min(FlagCount(guild->llGuildId), 99);
    // With 0 flags both pictures vanish; with 5 the tens picture vanishes and the units one moves
    // by half its width; with 37 the tens show 3 and the units 7.
    if (flags < 1) {
        units->setVisible(false);
        tens->setVisible(false);
    } else if (flags < 10) {
        tens->setVisible(false);
        units->setPositionX(units->getPositionX() + units->getContentSize().width / 2);
        units->SetImage(Digit(flags));
    } else {
        tens->SetImage(Digit(flags / 10));
        units->SetImage(Digit(flags % 10));
    }
    row->SetClickEventListener(this, static_cast<WidgetCallBack>(&CGuildServerList::onClickGuildListLine));
    // The row's name carries the guild id as text, and onClickGuildListLine() turns it back into
    // the id.
    row->SetName(Int64ToString(guild->llGuildId));
    row->setPosition(0, m_fNextRowY);
    m_fNextRowY += rowSize.height;
    m_rowContainer->addChild(row.get());
    m_rows.push_back(row);
    return rowSize.height;
}

// The id is looked up again because the map can change between drawing and clicking. A guild no
// longer there leaves nothing selected, and onClickListJoin() then sends no request.
void CGuildServerList::onClickGuildListLine(CWidget* row)
{
    if (!row)
        return;
    m_llSelectedGuildId = IdOfName(row->GetName());
    if (!GetGuildInfo(m_llSelectedGuildId)) {
        m_llSelectedGuildId = 0;
        return;
    }
    engine::RemoveAndRelease(m_highlight);
    m_highlight = GuildRowHighlight(row);
}

// Opens no form itself: the posted message is handled in CGuildUI::MessProc(), which closes this
// list and selects the first tab, where a hero without a guild finds the creation form.
void CGuildServerList::onClickListCreate(CWidget*)
{
    if (OwnGuild() != 0) {
        Notice(2, 101720022);
        return;
    }
    Post(MsgId::kGuildListClose);
}

// Membership is tested before the selection, so a hero in a guild gets that notice even with no
// row chosen. The last notice follows the send at once; a refusal arrives later as
// kGuildJoinResult and is reported by CGuildUI.
void CGuildServerList::onClickListJoin(CWidget*)
{
    if (OwnGuild() != 0) {
        Notice(2, 101720022);
        return;
    }
    if (m_llSelectedGuildId == 0) {
        Notice(2, 101720021);
        return;
    }
    CDataBuff out;
    out.PushInt(static_cast<int>(MsgId::kGuildJoinRequest));
    out.PushUInt64(m_llSelectedGuildId);
    SendMsgToServer(out.GetData(), static_cast<unsigned int>(out.GetLength()));
    Notice(1, 101720020);
}

void CGuildServerList::OnClickGuildListButton(CWidget* button)
{
    if (!button)
        return;
    const std::string name = button->GetName();
    if (!m_strSortColumn.empty() && m_strSortColumn == name)
        return;
    m_nPage = 1;
    RequestGuildList();
    m_strSortColumn = name;
    GotoSort(Guild_Class_ServerList, 0, 0);
}

// The box is disabled until UpdateGuildListUI() has read it and enables it again, so it takes no
// second click before the redraw.
void CGuildServerList::OnClickCheckBox(CWidget* box)
{
    m_nPage = 1;
    if (box)
        box->SetIsEnable(false);
    RequestGuildList();
    GotoSort(Guild_Class_ServerList, 0, 0);
}

void CGuildServerList::OnFrontPage(CWidget*)
{
    if (m_nPage > 1) {
        --m_nPage;
        GotoSort(Guild_Class_ServerList, 0, 0);
    }
}

// On the last page the number goes one past the count, and _ShowPage() brings it back during the
// redraw.
void CGuildServerList::OnNextPage(CWidget*)
{
    if (m_nPage > m_nPageCount) {
        m_nPage = m_nPageCount;
        return;
    }
    ++m_nPage;
    GotoSort(Guild_Class_ServerList, 0, 0);
}

// Climbs from the icon over row, container and scroll area to the node that holds the area, so
// that the tip neither scrolls with the rows nor goes when they are rebuilt. An incomplete chain
// or a tip already open ends the call.
void CGuildServerList::onShowKingTips(CWidget* icon)
{
    engine::Node* row = icon ? icon->getParent() : nullptr;
    engine::Node* container = row ? row->getParent() : nullptr;
    engine::Node* area = container ? container->getParent() : nullptr;
    engine::Node* holder = area ? area->getParent() : nullptr;
    if (!holder || m_sealTip.GetWindow())
        return;
    if (!m_sealTip.Load(kSealTipLayout)) {
        engine::Log::print(kLogTag, "%s cannot be read: no seal tip", kSealTipLayout);
        return;
    }
    CWidgetForm* tip = m_sealTip.GetWindow();
    holder->addChild(tip);
    const struct {
        const char* name;
        int text;
    } labels[] = {{"static_txt9", 102510001}, {"static_txt7", 102510002}, {"static_txt6", 102510003},
                  {"static_txt5", 102510004}, {"static_txt4", 102510005}, {"static_txt3", 102510006},
                  {"static_txt2", 102510007}, {"static_txt", 102510008}};
    if (CStaticText* holderText =
            Show(tip, "static_txt8", FormatUIText(UIText(101720019), std::vector<std::string>{m_strSealHolderLeader}, 299),
                 kWhite))
        holderText->SetReturnWidth(holderText->getContentSize().width);
    for (const auto& l : labels)
        if (CStaticText* text = Show(tip, l.name, UIText(l.text)))
            text->SetReturnWidth(text->getContentSize().width);
}

void CGuildServerList::CloseYuXiTips() { m_sealTip.Close(); }

}  // namespace Dax
