// Diplomacy on the development tab: the list of allies and enemies, ending a relation,
// the requests the guild sends and receives with their panel, and the guild search form
// the requests are sent from.

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <map>

#include "Engine/Log.h"
#include "Engine/NinePatch.h"
#include "Logic/Guild/CGuildGrow.h"
#include "Logic/Guild/CGuildManager.h"
#include "Logic/Guild/CGuildUI.h"
#include "Logic/Guild/GuildGrowUtil.h"
#include "SDK/core/CDataBuff.h"
#include "SDK/core/CDataParse.h"
#include "SDK/gui/CEditbox.h"
#include "SDK/gui/CScrollWidget.h"
#include "SDK/gui/CStaticImage.h"
#include "Message/MsgIds.h"

namespace Dax {

using namespace guildgrow;

namespace {

const char* const kLogTag = "CGuildGrow";
// These two values travel in the kind byte of the diplomacy messages, both ways. They are not the
// line types 1 and 2 that ShowALineData takes.
const int kAlliance = 3;
const int kEnemy = 4;
const int kLevelWord = 101520007;
// The hint stands in the search box as ordinary text, so the search code compares against it and
// treats a box holding exactly this text as empty.
const int kSearchHint = 101720029;
const int kFindPageSize = 5;

// A row's name back as the guild id it was named with; 0 for anything else.
unsigned long long IdOfName(const std::string& name)
{
    // The digit test comes first because strtoull alone would accept leading spaces and a sign,
    // and would turn "-1" into the largest 64-bit value.
    if (name.empty() || name.find_first_not_of("0123456789") != std::string::npos)
        return 0;
    // strtoull sets errno on overflow but does not reset it on success, so a stale ERANGE would
    // make a good id look too large.
    errno = 0;
    const unsigned long long id = std::strtoull(name.c_str(), nullptr, 10);
    return errno == ERANGE ? 0 : id;
}

// Without a guild manager the id is 0, which no request entry is stored under.
unsigned long long OwnGuild()
{
    CGuildManager* guilds = CGuildManager::GetInstance();
    return guilds ? guilds->GetCurrentGuildID() : 0;
}

// Both diplomacy messages share this layout, so the order and widths of the pushes must stay as
// they are. The answer is 0 when a request is refused and 1 for asking, accepting and ending.
void SendRelation(unsigned int id, int kind, unsigned long long other, int answer)
{
    CDataBuff request;
    request.PushInt(static_cast<int>(id));
    request.PushUInt64(OwnGuild());
    request.PushChar(static_cast<char>(kind));
    request.PushUInt64(other);
    request.PushChar(static_cast<char>(answer));
    SendMsgToServer(request.GetData(), static_cast<unsigned int>(request.GetLength()));
}

// The maps own their entries through plain pointers, so an entry has to be deleted as it leaves
// the map. An id that is not there, 0 included, is ignored. Pointers obtained earlier from
// GetAddWaiJiao or GetDelWaiJiao for this id are dead afterwards.
void Erase(std::map<unsigned long long, WaijiaoData*>& requests, unsigned long long id)
{
    auto it = requests.find(id);
    if (it == requests.end())
        return;
    delete it->second;
    requests.erase(it);
}

std::string LevelAndBanner(const UIGuildInfo& guild)
{
    return "[" + std::to_string(guild.cBannerLevel) + UIText(kLevelWord) + "]" + guild.strGuildBanner;
}

// The list area's container placed so its top meets the area's top.
void FitContainer(CScrollWidget* area, CWidgetForm* container, float height, float step)
{
    // Heights count upwards from the bottom edge. In a view 400 high, a container of 250 is placed
    // at 150 and one of 600 at -200; in both cases its top is at 400.
    const engine::Size view = area->getContentSize();
    container->setContentSize(engine::Size(view.width, height));
    container->setPositionY(view.height - height);
    area->SetContainer(container);
    area->SetContainerSize(engine::Size(view.width, height));
    area->SetDirection(1);
    area->SetMinDistance(engine::Size(view.width, step));
}

}  // namespace

// ---- the list ----

void CGuildGrow::showWaiJiao()
{
    if (!_CanBuild())
        return;
    // The rows are about to be rebuilt, so the old choice is dropped and OnClickJieChuWaiJiao asks
    // for a new one.
    m_llSelRelationId = 0;
    m_nSelRelationKind = 0;
    CScrollWidget* area = Child<CScrollWidget>(m_main.GetWindow(), "flip_area1");
    if (!area)
        return;
    // A multimap keeps guilds of equal level side by side, where a map would lose all but the
    // first. Guilds that GetGuildInfo can't find get no row.
    typedef std::multimap<int, const UIGuildInfo*> ByLevel;
    ByLevel enemies, allies;
    for (const auto& e : m_pGuildRecord->enemyGuildList)
        if (const UIGuildInfo* g = GetGuildInfo(static_cast<unsigned long long>(e.first)))
            enemies.insert(ByLevel::value_type(g->cBannerLevel, g));
    for (const auto& a : m_pGuildRecord->friendGuildList)
        if (const UIGuildInfo* g = GetGuildInfo(static_cast<unsigned long long>(a.first)))
            allies.insert(ByLevel::value_type(g->cBannerLevel, g));
    CloseDataUI();
    if (!m_list.Load(kContainerLayout))
        return;
    // Rows stack from the bottom up, so what is added last stands highest. Enemies of levels 2 and
    // 5 and an ally of level 1 read, from the top: ally 1, enemy 5, enemy 2. After the loops y is
    // the full height of the list.
    float y = 0, last = 0;
    for (const auto& e : enemies)
        last = ShowALineData(e.second, 2, y);
    for (const auto& a : allies)
        last = ShowALineData(a.second, 1, y);
    FitContainer(area, m_list.GetWindow(), y, last);
}

// Places one row at y, moves y past it and returns the row's height. When no row can be made it
// returns 0 and leaves y alone. Line type 1 is an ally, any other value an enemy.
float CGuildGrow::ShowALineData(const UIGuildInfo* guild, int lineType, float& y)
{
    if (!guild || !m_list.GetWindow())
        return 0;
    engine::RefPtr<CWidgetForm> line(CWidgetForm::Node(kRelationRowLayout));
    if (!line)
        return 0;
    const float height = line->getContentSize().height;
    line->setPosition(0, y);
    y += height;
    m_rows.push_back(line);
    m_list.GetWindow()->addChild(line);
    line->SetClickEventListener(this, lineType == 1 ? static_cast<WidgetCallBack>(&CGuildGrow::onClickGuildListLineTypeA)
                                                    : static_cast<WidgetCallBack>(&CGuildGrow::onClickGuildListLineTypeB));
    // The row's name carries the guild id as decimal text; _SelectLine turns it back into a number
    // when the row is tapped.
    line->SetName(std::to_string(static_cast<unsigned long long>(guild->llGuildId)));
    Show(line, "static_txt", UIText(lineType == 1 ? 101720095 : 101720094), kWhite);
    Show(line, "static_txt2", guild->strGuildName, kWhite);
    Show(line, "static_txt3", LevelAndBanner(*guild), kWhite);
    Show(line, "static_txt4", std::to_string(guild->nMemberNum), kWhite);
    Show(line, "static_txt5", std::to_string(guild->nMemberFightPower), kWhite);
    return height;
}

void CGuildGrow::onClickGuildListLineTypeA(CWidget* line)
{
    _SelectLine(line, kAlliance);
}

void CGuildGrow::onClickGuildListLineTypeB(CWidget* line)
{
    _SelectLine(line, kEnemy);
}

void CGuildGrow::_SelectLine(CWidget* line, int kind)
{
    if (!line)
        return;
    m_llSelRelationId = IdOfName(line->GetName());
    m_nSelRelationKind = kind;
    // The old mark goes before the guild is looked up, so a tap on a row whose guild is no longer
    // known leaves no row marked.
    engine::RemoveAndRelease(m_relationHighlight);
    if (!GetGuildInfo(m_llSelRelationId)) {
        // An id of 0 is enough to make OnClickJieChuWaiJiao stop before it looks at the kind.
        m_llSelRelationId = 0;
        if (kind == kAlliance)
            m_nSelRelationKind = 0;
        return;
    }
    _Highlight(line, m_relationHighlight, 1);
}

void CGuildGrow::OnClickJieChuWaiJiao(CWidget*)
{
    if (m_llSelRelationId == 0) {
        Notice(1, 101720115);
        return;
    }
    SendRelation(MsgId::kGuildDiplomacyEnd, m_nSelRelationKind, m_llSelRelationId, 1);
    // The entry goes without waiting for the server. When DealWaiJiaoDel later erases the same id,
    // it finds nothing and does no harm. An entry in m_declarations stays until that message
    // arrives.
    Erase(m_requests, m_llSelRelationId);
}

void CGuildGrow::OnClickAddWaiJiao(CWidget*)
{
    Post(MsgId::kGuildSearchOpen);
}

// ---- requests sent from the search form ----

void CGuildGrow::OnClickAddTongMeng(CWidget*)
{
    _SendRequest(kAlliance);
}

void CGuildGrow::OnClickAddToArmy(CWidget*)
{
    _SendRequest(kEnemy);
}

void CGuildGrow::_SendRequest(int kind)
{
    if (m_llFindSelId == 0) {
        Notice(2, 101720114);
        return;
    }
    // Alliance requests of our own share m_requests with those received from other guilds; enemy
    // declarations of our own have a map to themselves.
    std::map<unsigned long long, WaijiaoData*>& kept = kind == kAlliance ? m_requests : m_declarations;
    // An earlier entry for this guild must be deleted first, since the assignment below would
    // overwrite its pointer and leak it.
    Erase(kept, m_llFindSelId);
    SendRelation(MsgId::kGuildDiplomacy, kind, m_llFindSelId, 1);
    WaijiaoData* entry = new WaijiaoData;
    entry->kind = static_cast<unsigned char>(kind);
    entry->guildId = m_llFindSelId;
    entry->valid = 1;
    // Not pending, so our own request is neither counted by GetAddWaiJiaoNum nor put up as a panel
    // by SendAddWaiJiaBack.
    entry->pending = false;
    kept[m_llFindSelId] = entry;
    // Cleared last, as the steps above still need the id. A second tap without a new choice then
    // gets the notice and sends nothing.
    m_llFindSelId = 0;
    engine::RemoveAndRelease(m_findHighlight);
}

// ---- requests received ----

void CGuildGrow::DealWaiJiaoAdd(const void* payload, unsigned int length)
{
    // The first message about a guild, with result 0, is stored as a pending request. When an
    // entry exists already, from our own request or an accepted one, the message is taken as the
    // outcome: a notice is shown and, for an alliance, the entry is erased.
    CDataParse parse(payload, length, true);
    const unsigned char result = parse.ReadUINT8();
    const unsigned char kind = parse.ReadUINT8();
    const unsigned long long guild = parse.ReadINT_64();
    // Checked once after the three reads, before any value is used, so a payload that is too short
    // changes nothing.
    if (parse.Failed()) {
        engine::Log::print(kLogTag, "diplomacy request of %u bytes dropped", length);
        return;
    }
    const unsigned long long own = OwnGuild();
    // A message naming our own guild gives 0, which stands for no other guild in the code below.
    const unsigned long long other = guild == own ? 0 : guild;
    WaijiaoData* entry = other ? GetAddWaiJiao(other) : nullptr;
    bool ok = true;
    if (kind == kEnemy) {
        CGuildManager* guilds = CGuildManager::GetInstance();
        const UIGuildInfo* mine = guilds ? guilds->GetGuildInfo() : nullptr;
        if (mine) {
            // A declaration counts as new only while our own record does not list that guild as an
            // enemy yet.
            ok = mine->enemyGuildList.count(other) == 0;
        } else {
            // Without our own guild record this can't be decided: a known entry is dropped
            // silently, and an unknown guild is not stored as a new request.
            ok = false;
            if (entry) {
                Erase(m_requests, other);
                return;
            }
        }
    }
    // A new request waits for its panel; one naming no other guild could never be shown or
    // answered, so it is not kept, and like any new request it shows nothing now.
    if (!entry && result == 0 && ok) {
        if (other == 0)
            return;
        WaijiaoData* fresh = new WaijiaoData;
        fresh->kind = kind;
        fresh->guildId = other;
        fresh->valid = 1;
        fresh->pending = true;
        // No entry exists for this guild at this point, so the assignment can't overwrite a
        // pointer that is still owned.
        m_requests[other] = fresh;
        return;
    }
    // Reached by a failure, by news about a known entry, or by a declaration that did not pass as
    // new.
    if (result != 0) {
        Notice(2, 101720075);
    } else {
        CGuildManager* guilds = CGuildManager::GetInstance();
        const std::string text = (guilds ? guilds->GetBangName(other) : std::string()) + UIText(101720077);
        SendNoticeMsg(3, text.c_str());
    }
    // The alliance request is settled either way. The local entry pointer is dead after this if it
    // was set.
    if (kind == kAlliance)
        Erase(m_requests, other);
}

void CGuildGrow::DealWaiJiaoDel(const void* payload, unsigned int length)
{
    CDataParse parse(payload, length, true);
    // The two leading bytes are not used, but must be read to bring the parser to the guild id.
    parse.ReadUINT8();
    parse.ReadUINT8();
    const unsigned long long guild = parse.ReadINT_64();
    if (parse.Failed()) {
        engine::Log::print(kLogTag, "diplomacy end of %u bytes dropped", length);
        return;
    }
    const unsigned long long other = guild == OwnGuild() ? 0 : guild;
    // An id of 0 matches no key, so a message naming our own guild erases nothing.
    Erase(m_declarations, other);
    Erase(m_requests, other);
}

// The map keeps ownership of the result, which is good only until that id is erased. Id 0 gives
// null without a search.
WaijiaoData* CGuildGrow::GetAddWaiJiao(unsigned long long id) const
{
    auto it = id ? m_requests.find(id) : m_requests.end();
    return it == m_requests.end() ? nullptr : it->second;
}

WaijiaoData* CGuildGrow::GetDelWaiJiao(unsigned long long id) const
{
    auto it = id ? m_declarations.find(id) : m_declarations.end();
    return it == m_declarations.end() ? nullptr : it->second;
}

// Counts the requests whose panel has not been shown yet; requests we sent and those already shown
// are left out.
int CGuildGrow::GetAddWaiJiaoNum() const
{
    int n = 0;
    for (const auto& entry : m_requests)
        n += entry.second->pending ? 1 : 0;
    return n;
}

void CGuildGrow::SendAddWaiJiaBack()
{
    clearWaijiaoTiXinForm();
    WaijiaoData* entry = nullptr;
    // The map is ordered by guild id, so of pending requests from guilds 12 and 7 the one from 7
    // comes up first. One call shows at most one panel.
    for (const auto& e : m_requests)
        if (e.second->pending) {
            entry = e.second;
            break;
        }
    if (!entry)
        return;
    m_llRequestGuildId = 0;
    const UIGuildInfo* guild = GetGuildInfo(entry->guildId);
    // The entry stays pending when its guild is unknown, so a later call tries it again.
    if (!guild) {
        Notice(2, 101720071);
        return;
    }
    // The request leaves the pending count here, but its entry must stay: the two answer buttons
    // find it through m_llRequestGuildId.
    entry->pending = false;
    m_llRequestGuildId = entry->guildId;
    if (!m_request.Load(kRequestLayout))
        return;
    CWidgetForm* panel = m_request.GetWindow();
    Show(panel, "static_txt2", guild->strGuildName);
    Show(panel, "static_txt4", std::to_string(guild->cBannerLevel) + UIText(kLevelWord));
    Show(panel, "static_txt8", guild->strBangZhuName);
    Show(panel, "static_txt10", std::to_string(guild->bangZhuLevel) + UIText(kLevelWord));
    Show(panel, "static_txt12", std::to_string(guild->nMemberNum) + "/100");
    Show(panel, "static_txt14", std::to_string(guild->nMemberFightPower));
    const std::pair<const char*, int> labels[] = {{"static_txt1", 102510134}, {"static_txt3", 102510133},
                                                  {"static_txt7", 102510132}, {"static_txt9", 102510131},
                                                  {"static_txt11", 102510130}, {"static_txt13", 102510129}};
    for (const auto& l : labels)
        Show(panel, l.first, UIText(l.second));
    // Both kinds share one layout. A declaration has its own explanation and accept caption, and
    // static_txt6 is hidden for it.
    if (entry->kind == kEnemy) {
        if (CStaticText* why = Show(panel, "static_txt5", UIText(101720074)))
            why->SetReturnWidth(why->getContentSize().width);
        if (CStaticText* hidden = Child<CStaticText>(panel, "static_txt6"))
            hidden->setVisible(false);
    } else {
        Show(panel, "static_txt5", UIText(101720073));
    }
    if (CButton* accept = Child<CButton>(panel, "currency_btn211")) {
        accept->SetText(UIText(entry->kind == kEnemy ? 101720072 : 102510126));
        accept->SetEventListener(this, static_cast<WidgetCallBackOf>(&CGuildGrow::OnClickTongYiWaiJiao));
    }
    if (CButton* refuse = Child<CButton>(panel, "currency_btn212")) {
        refuse->SetText(UIText(102510125));
        refuse->SetEventListener(this, static_cast<WidgetCallBackOf>(&CGuildGrow::OnClickJuJueWaiJiao));
    }
    m_request.Place(600);
}

// The entry is kept after accepting, so that DealWaiJiaoAdd recognises the server's reply as an
// outcome and does not store it as a new request. If the entry has gone in the meantime, only the
// panel is closed.
void CGuildGrow::OnClickTongYiWaiJiao(CWidget*)
{
    if (WaijiaoData* entry = GetAddWaiJiao(m_llRequestGuildId)) {
        SendRelation(MsgId::kGuildDiplomacy, entry->kind, m_llRequestGuildId, 1);
        entry->pending = false;
    }
    m_llRequestGuildId = 0;
    Post(MsgId::kGuildApplyClose);
}

void CGuildGrow::OnClickJuJueWaiJiao(CWidget*)
{
    WaijiaoData* entry = GetAddWaiJiao(m_llRequestGuildId);
    // An enemy declaration cannot be refused: the button only closes the panel.
    if (entry && entry->kind != kEnemy) {
        // Sent before the erase, because the kind is read from the entry that the erase deletes.
        SendRelation(MsgId::kGuildDiplomacy, entry->kind, m_llRequestGuildId, 0);
        Erase(m_requests, m_llRequestGuildId);
    }
    Post(MsgId::kGuildApplyClose);
}

void CGuildGrow::clearWaijiaoTiXinForm()
{
    m_request.Close();
}

// ---- the guild search form ----

void CGuildGrow::SetDataList(const GuildMap* guilds)
{
    // Only the pointer is kept, so the map has to outlive its use here. With null, GetGuildInfo
    // finds no guild and the search form lists none.
    m_pGuildMap = guilds;
    GotoSort(Guild_Class_Grow, 0, 0);
}

// The result points into the shared guild map and is good only as long as that guild's element
// stays there.
const UIGuildInfo* CGuildGrow::GetGuildInfo(unsigned long long id) const
{
    if (!m_pGuildMap || id == 0)
        return nullptr;
    auto it = m_pGuildMap->find(id);
    return it == m_pGuildMap->end() ? nullptr : &it->second;
}

void CGuildGrow::OpenFindBangUI()
{
    // Texts and listeners are set once, when the form is loaded. If it is open already, only the
    // sort key is reset and the list refilled; the page number carries over and UpdateBangList
    // brings it into range.
    if (!m_find.GetWindow()) {
        if (!m_find.Load(kFindLayout))
            return;
        m_llFindSelId = 0;
        m_nFindSortKey = 0;
        CWidgetForm* form = m_find.GetWindow();
        Show(form, "static_txt", UIText(101720082));
        const struct {
            const char* name;
            int text;
            WidgetCallBackOf listener;
        } buttons[] = {
            {"currency_btn211", 101720062, static_cast<WidgetCallBackOf>(&CGuildGrow::OnClickFindUser)},
            {"currency_btn411", 101720081, static_cast<WidgetCallBackOf>(&CGuildGrow::OnClickAddTongMeng)},
            {"currency_btn412", 101720080, static_cast<WidgetCallBackOf>(&CGuildGrow::OnClickAddToArmy)},
            {"currency_btn413", 101720059, static_cast<WidgetCallBackOf>(&CGuildGrow::WaijiaoAddFront)},
            {"currency_btn414", 101720058, static_cast<WidgetCallBackOf>(&CGuildGrow::WaijiaoAddNext)},
            {"faction_paixu_u1", 101720079, static_cast<WidgetCallBackOf>(&CGuildGrow::OnClickPaiXuBang)},
            {"faction_paixu_u2", 101720078, static_cast<WidgetCallBackOf>(&CGuildGrow::OnClickPaiXuBang)},
            {"currency_btn_close_u1", 0, static_cast<WidgetCallBackOf>(&CGuildGrow::OnCloseFindUI)},
        };
        for (const auto& b : buttons)
            if (CButton* button = Child<CButton>(form, b.name)) {
                // A text of 0 keeps the caption from the layout, as for the close button.
                if (b.text)
                    button->SetText(UIText(b.text));
                if (b.text == 101720059)
                    button->SetReturnWidth(button->getContentSize().width);
                button->SetEventListener(this, b.listener);
            }
        if (CScrollWidget* area = Child<CScrollWidget>(form, "flip_area"))
            area->SetContainerMark(Child<CStaticImage>(form, "currency_icon_u11"),
                                   Child<CStaticImage>(form, "currency_icon_d11"));
        if (CEditbox* search = Child<CEditbox>(form, "edit_box")) {
            search->SetText(UIText(kSearchHint));
            search->SetColor(255, 255, 255);
            search->SetEventListener(this, static_cast<ObjectTextHandler>(&CGuildGrow::OnClickFindEdit));
            search->SetDetachListener(this, static_cast<WidgetCallBackOf>(&CGuildGrow::OnClickFindBang));
        }
        if (!m_find.Place(600))
            return;
    }
    m_nFindSortKey = 0;
    UpdateBangList();
}

void CGuildGrow::UpdateBangList()
{
    CWidgetForm* form = m_find.GetWindow();
    if (!form)
        return;
    // The marked line is about to be removed, so its id goes too; otherwise a request could be
    // sent to a guild the form no longer shows as chosen.
    m_llFindSelId = 0;
    clearWaiJiaoFrom();
    std::string search;
    if (CEditbox* box = Child<CEditbox>(form, "edit_box"))
        search = box->GetText();
    if (search == UIText(kSearchHint))
        search.clear();
    std::multimap<std::string, const UIGuildInfo*> found;
    if (m_pGuildMap)
        for (const auto& g : *m_pGuildMap) {
            const UIGuildInfo* guild = &g.second;
            // Without a search text the key is the name, or the banner level for sort key 2. With
            // one, a guild is listed if its name contains the text, upper and lower case counting
            // as different, and the key is the name whatever the sort key is.
            if (search.empty())
                found.insert({m_nFindSortKey == 2 ? std::to_string(guild->cBannerLevel) : guild->strGuildName, guild});
            else if (guild->strGuildName.find(search) != std::string::npos)
                found.insert({guild->strGuildName, guild});
        }
    CScrollWidget* area = Child<CScrollWidget>(form, "flip_area");
    if (!area || !m_findList.Load(kContainerLayout))
        return;
    const int n = static_cast<int>(found.size());
    // Rounds up to whole pages: 12 guilds make (12 + 4) / 5 = 3 pages. No guilds still make one
    // page, so the display reads 1/1.
    m_nFindPageCount = std::max(1, (n + kFindPageSize - 1) / kFindPageSize);
    // The page may be 0 after WaijiaoAddFront, or past the end after a narrower search; both are
    // brought back here.
    m_nFindPage = std::max(1, std::min(m_nFindPage, m_nFindPageCount));
    CGuildManager* guilds = CGuildManager::GetInstance();
    const UIGuildInfo* mine = guilds ? guilds->GetGuildInfo() : nullptr;
    // The largest key is number 1; this page shows numbers 5p-4 to 5p, smallest key first.
    const int lowest = n - kFindPageSize * m_nFindPage;
    float y = 0, last = 0;
    int index = 0;
    for (const auto& entry : found) {
        // With 12 guilds, page 1 has lowest 7 and shows indexes 7 to 11; page 3 has lowest -3 and
        // shows 0 and 1. The index moves on before any skip, so a skipped guild doesn't shift the
        // others.
        const int at = index++;
        if (at < lowest || at > lowest + kFindPageSize - 1)
            continue;
        const UIGuildInfo* guild = entry.second;
        // Our own guild is left out by name but has been counted, so the page it falls on shows
        // one line fewer.
        if (mine && guild->strGuildName == mine->strGuildName)
            continue;
        engine::RefPtr<CWidgetForm> line(CWidgetForm::Node(kFindRowLayout));
        if (!line)
            continue;
        last = line->getContentSize().height;
        // Later lines stand higher, so the largest key of the page ends up at the top.
        line->setPosition(0, y);
        y += last;
        m_findLines.push_back(line);
        if (CStaticText* name = Show(line, "static_txt", guild->strGuildName, kWhite))
            name->SetAlign(4);
        if (CStaticText* level = Show(line, "static_txt2", LevelAndBanner(*guild), kWhite))
            level->SetAlign(4);
        line->SetName(std::to_string(static_cast<unsigned long long>(guild->llGuildId)));
        line->SetClickEventListener(this, static_cast<WidgetCallBack>(&CGuildGrow::OnClickBangMess));
        m_findList.GetWindow()->addChild(line);
    }
    Show(form, "static_txt3", std::to_string(m_nFindPage) + "/" + std::to_string(m_nFindPageCount));
    // Must follow the loop, as y is the height of the lines only once they are all placed.
    FitContainer(area, m_findList.GetWindow(), y, last);
}

void CGuildGrow::OnClickBangMess(CWidget* line)
{
    if (!line)
        return;
    // A name that is not a guild id gives 0, and _SendRequest then shows its notice.
    m_llFindSelId = IdOfName(line->GetName());
    _Highlight(line, m_findHighlight, -1);
}

void CGuildGrow::OnClickFindUser(CWidget*)
{
    Post(MsgId::kGuildRecruitRefresh);
}

void CGuildGrow::OnClickPaiXuBang(CWidget* button)
{
    if (!button)
        return;
    const std::string name = button->GetName();
    // The part before the number, "faction_paixu_u", is 15 characters long, so "faction_paixu_u2"
    // gives key 2, the value UpdateBangList tests for. A shorter name gives 0 and with it the
    // order by name.
    const std::string digits = name.size() > 15 ? name.substr(15) : std::string();
    int key = 0;
    // At most six digits are read, so the key can't overflow an int.
    for (size_t i = 0; i < digits.size() && i < 6 && digits[i] >= '0' && digits[i] <= '9'; ++i)
        key = key * 10 + (digits[i] - '0');
    m_nFindSortKey = key;
    Post(MsgId::kGuildDiplomacyRefresh);
}

void CGuildGrow::WaijiaoAddFront(CWidget*)
{
    // From page 1 this goes to 0, and UpdateBangList raises it to 1 again. At 0 a further tap
    // posts nothing.
    if (m_nFindPage > 0) {
        --m_nFindPage;
        Post(MsgId::kGuildRecruitRefresh);
    }
}

void CGuildGrow::WaijiaoAddNext(CWidget*)
{
    if (m_nFindPage < m_nFindPageCount) {
        ++m_nFindPage;
        Post(MsgId::kGuildRecruitRefresh);
    } else {
        // On the last page the number is held at the count and no refresh is posted.
        m_nFindPage = m_nFindPageCount;
    }
}

void CGuildGrow::OnCloseFindUI(CWidget*)
{
    // This drops the choice made in the list of relations; the one made in the search form is
    // cleared by CloseWaJiaoAddForm.
    m_llSelRelationId = 0;
    m_nSelRelationKind = 0;
    Post(MsgId::kGuildRecruitClose);
}

void CGuildGrow::OnClickFindEdit(const std::string& text)
{
    // Only the hint is wiped, so text the player has typed survives another tap on the box.
    if (text != UIText(kSearchHint))
        return;
    if (CEditbox* box = Child<CEditbox>(m_find.GetWindow(), "edit_box"))
        box->SetText(std::string());
}

void CGuildGrow::OnClickFindBang(CWidget* box)
{
    // The counterpart of OnClickFindEdit: a box left empty gets the hint back, and UpdateBangList
    // reads that as no search.
    CEditbox* search = dynamic_cast<CEditbox*>(box);
    if (search && search->GetText().empty())
        search->SetText(UIText(kSearchHint));
}

// Works from the inside out: the highlight, the lines and their container go before the form that
// holds them.
void CGuildGrow::CloseWaJiaoAddForm()
{
    m_llFindSelId = 0;
    clearWaiJiaoFrom();
    m_find.Close();
}

// UpdateBangList also calls this before it refills the list, so old lines don't pile up in
// m_findLines. The form itself stays open.
void CGuildGrow::clearWaiJiaoFrom()
{
    engine::RemoveAndRelease(m_findHighlight);
    guildgrow::ReleaseRows(m_findLines);
    m_findList.Close();
}

}  // namespace Dax
