// The banner pages of the development tab: the level-up page with the rename costs and
// the banner tips, the planting page with the banner list, and the disband question.

#include <algorithm>
#include <map>
#include <type_traits>
#include <utility>

#include "Config/UITextFormat.h"
#include "Eneity/Monster.h"
#include "Eneity/TempletMgr.h"
#include "Logic/CharacterPanel/RoleUIGuildFalgTips.h"
#include "Logic/Guild/CGuildGrow.h"
#include "Logic/Guild/CGuildManager.h"
#include "Logic/Guild/GuildGrowUtil.h"
#include "Logic/Guild/GuildText.h"
#include "Message/CPublicDispatcher.h"
#include "Message/MsgIds.h"
#include "SDK/core/CDataBuff.h"
#include "SDK/core/Events.h"
#include "SDK/gui/CEditbox.h"
#include "SDK/gui/CScrollWidget.h"
#include "World/GameMap.h"

namespace Dax {

using namespace guildgrow;

namespace {

// Builds the banner level-up page and the banner planting page, and asks the disband question.
// Both page builders first pass _CanBuild, because they and their helpers read the guild record
// without further checks. The level-up page prices two actions through _Cost, which also decides
// whether their buttons work, and then fills the tips panel. The planting page ranks guilds by
// banner count and stacks one row per list entry in a scroll container. Click handlers send
// requests or raise an event, and small event methods switch buttons back on.
const int kTopLevel = 5;
const int kLevelWord = 101520007;  // "level" after a number
const int kArrow = 101720096;      // between a figure now and at the next level
const int kMaterialTexts[] = {101720101, 101720100, 101720099, 101720098};

// Number i of a cost list; a shorter list counts the missing numbers as 0.
long long CostAt(const std::vector<int>& costs, size_t i)
{
    return i < costs.size() ? costs[i] : 0;
}

std::string Short(long long n)
{
    // Negative amounts are raised to 0 before the cast, since -5 as an unsigned value would be a
    // huge number.
    return GetFormatNumber(static_cast<unsigned long long>(std::max(0LL, n)));
}

void SendId(unsigned int id)
{
    CDataBuff request;
    request.PushInt(static_cast<int>(id));
    SendMsgToServer(request.GetData(), static_cast<unsigned int>(request.GetLength()));
}

// The banner monster of a level: template 3000 for level 1, 100 more per level.
CMonster* BannerMonster(int level)
{
    CTempletMgr* templates = CTempletMgr::GetInstance();
    // Level 1 gives template 3000 and level 3 gives 3200. Levels below 1 are refused because level
    // - 1 would wrap when cast to unsigned.
    if (!templates || level < 1)
        return nullptr;
    return dynamic_cast<CMonster*>(
        templates->GetTempletObj(ECT_MONSTER, 3000u + static_cast<unsigned int>(level - 1) * 100u));
}

// The banner list holds records or pointers to them, depending on its owner's choice.
template <class T>
const GuildFlagInfo* AsBanner(const T& banner)
{
    // The untaken branch has to be discarded at compile time: for a pointer entry, &banner would
    // be a pointer to a pointer and would not convert to the return type.
    if constexpr (std::is_pointer<T>::value)
        return banner;
    else
        return &banner;
}

}  // namespace

// Kinds 1 to 4 are the four materials in the order _Cost charges them, and kind 5 is the guild
// funds. An unknown kind or an absent guild counts as 0, which makes any positive cost look
// unaffordable.
unsigned long long CGuildGrow::getLinePaiNum(int kind) const
{
    CGuildManager* guilds = CGuildManager::GetInstance();
    const UIGuildInfo* guild = guilds ? guilds->GetGuildInfo() : nullptr;
    if (!guild)
        return 0;
    switch (kind) {
    case 1: return guild->nDragon;
    case 2: return guild->nWhiteTiger;
    case 3: return guild->nSuzaku;
    case 4: return guild->nBasaltic;
    case 5: return static_cast<unsigned long long>(guild->llStockGold);
    default: return 0;
    }
}

// Reads costs by position: number 0 is the funds and 1 to 4 are the materials. The material lines
// are consecutive, so a first line of 40 fills static_txt40 to static_txt43. The caller must have
// a guild record and must start missing at false, because this method only ever raises the flag.
void CGuildGrow::_Cost(const std::vector<int>& costs, int fundsLine, int firstMaterialLine, bool& missing)
{
    CWidgetForm* form = m_main.GetWindow();
    const long long funds = m_pGuildRecord->llStockGold;
    const long long fundsCost = CostAt(costs, 0);
    const bool fundsShort = funds < fundsCost;
    std::string line = UIText(101720097);
    line += fundsShort ? Short(funds) + "/" + Short(fundsCost) + ")\n" : Short(fundsCost) + ")\n";
    Show(form, ("static_txt" + std::to_string(fundsLine)).c_str(), line, fundsShort ? kRed : kGreen);
    missing = missing || fundsShort;
    for (int i = 1; i <= 4; ++i) {
        const long long stock = static_cast<long long>(getLinePaiNum(i));
        const long long cost = CostAt(costs, static_cast<size_t>(i));
        // Having exactly the cost is enough. Stock 3 against cost 5 shows both figures in red,
        // while stock 5 against cost 5 shows the cost alone in green.
        const bool isShort = stock < cost;
        std::string text = UIText(kMaterialTexts[i - 1]);
        text += isShort ? Short(stock) + "/" + std::to_string(cost) + ")\n" : std::to_string(cost) + ")\n";
        Show(form, ("static_txt" + std::to_string(firstMaterialLine + i - 1)).c_str(), text, isShort ? kRed : kGreen);
        missing = missing || isShort;
    }
}

void CGuildGrow::showBangUp()
{
    if (!_CanBuild())
        return;
    CWidgetForm* form = m_main.GetWindow();
    const UIGuildInfo& guild = *m_pGuildRecord;
    if (CEditbox* name = Child<CEditbox>(form, "edit_box2"))
        name->SetText(guild.strGuildBanner);
    const int level = guild.cBannerLevel;
    CGuildManager* guilds = CGuildManager::GetInstance();
    const GuildFlagUpdata* data = guilds ? guilds->GetFlagData(level) : nullptr;
    // Without data for this level there are no costs to show, so the price lines, buttons and tips
    // are left as they were.
    if (!data)
        return;
    Show(form, "static_txt27", UIText(101720105) + std::to_string(level) + UIText(kLevelWord));
    // Levels 1 to 4 still have a next level. The percentage falls by ten per level: 110 - 1 * 10
    // gives 100% at level 1, and level 4 gives 70%. From level 5 on, fixed texts replace the
    // percentage and the next level.
    if (level <= 4) {
        bool missing = false;
        _Cost(data->levelup, 30, 40, missing);
        Show(form, "static_txt39", UIText(101720104) + std::to_string(level + 1) + UIText(kLevelWord), kWhite);
        if (CStaticText* rate = Show(form, "static_txt32", std::to_string(110 - level * 10) + "%", kWhite))
            rate->SetAlign(8);
        Enable(form, "currency_btn215", !missing);
    } else {
        Show(form, "static_txt32", UIText(101720103), kWhite);
        Show(form, "static_txt39", UIText(101720102), kWhite);
    }
    // The rename has its own cost list and its own flag, so a shortage for the level-up does not
    // disable the rename button, nor the reverse.
    bool renameMissing = false;
    _Cost(data->changname, 44, 45, renameMissing);
    Enable(form, "currency_btn214", !renameMissing);
    _BuildTips(level);
}

void CGuildGrow::_BuildTips(int level)
{
    CWidgetForm* holder = Child<CWidgetForm>(m_main.GetWindow(), "form_qiup");
    if (!holder)
        return;
    if (!m_tips.Load(kTipsLayout))
        return;
    // The next level is capped at 5. At level 4 the panel compares 4 with 5; at level 5 both are
    // 5, so top is true and single figures are shown without an arrow.
    const int next = std::min(level + 1, kTopLevel);
    const bool top = next == level;
    CMonster* cur = BannerMonster(level);
    CMonster* nxt = BannerMonster(next);
    // Both monsters are needed for the HP line. If either is absent, the method leaves before the
    // panel is attached to its holder.
    if (!cur || !nxt)
        return;
    CGuildManager* guilds = CGuildManager::GetInstance();
    const GuildFlagUpdata* now = guilds->GetFlagData(level);
    const GuildFlagUpdata* then = guilds->GetFlagData(next);
    CWidgetForm* tips = m_tips.GetWindow();
    const UIGuildInfo& guild = *m_pGuildRecord;
    const std::string arrow = UIText(kArrow);
    const std::string word = UIText(kLevelWord);
    Show(tips, "static_txt2", guild.strGuildBanner);
    Show(tips, "static_txt4", guild.strBangZhuName);
    Show(tips, "static_txt6", GetGuildTimeString(guild.nCreateTime));
    if (top) {
        Show(tips, "static_txt8", std::to_string(level) + word);
        Show(tips, "static_txt10", std::to_string(cur->GetHP()));
    } else {
        Show(tips, "static_txt8", std::to_string(level) + word + arrow + std::to_string(next) + word, kGreen);
        Show(tips, "static_txt10", std::to_string(cur->GetHP()) + arrow + std::to_string(nxt->GetHP()), kGreen);
    }
    Show(tips, "static_txt12", UIText(101720044));
    Show(tips, "static_txt14", UIText(101720043));
    Show(tips, "static_txt16", UIText(101720042));
    // Each entry ties a text widget to a data member, so one loop can read the same figure from
    // both level records. The fallback stands in for a level that has no record; if both lack one,
    // the figures match and a single number appears.
    const struct {
        const char* name;
        int GuildFlagUpdata::*field;
        int fallback;
    } figures[] = {{"static_txt13", &GuildFlagUpdata::atk, 50},
                   {"static_txt15", &GuildFlagUpdata::def, 20},
                   {"static_txt17", &GuildFlagUpdata::maxhp, 180}};
    for (const auto& f : figures) {
        const int a = now ? now->*f.field : f.fallback;
        const int b = then ? then->*f.field : f.fallback;
        if (a == b)
            Show(tips, f.name, std::to_string(a));
        else
            Show(tips, f.name, std::to_string(a) + arrow + std::to_string(b), kGreen);
    }
    const struct {
        const char* name;
        int GuildFlagUpdata::*field;
    } bonuses[] = {{"static_txt20", &GuildFlagUpdata::expcof}, {"static_txt32", &GuildFlagUpdata::dazuocof}};
    // The stored bonuses are hundredths of a percent, so 1000 shows as 10%, and the integer
    // division drops any remainder: 1250 shows as 12%. A missing current record counts as 0, while
    // a missing next record gives a fixed 10%.
    for (const auto& f : bonuses) {
        if (!then) {
            Show(tips, f.name, "10%");
            continue;
        }
        const int b = then->*f.field;
        const int a = now ? now->*f.field : 0;
        if (a == b)
            Show(tips, f.name, std::to_string(b / 100) + "%");
        else
            Show(tips, f.name, std::to_string(a / 100) + "% " + arrow + std::to_string(b / 100) + "%", kGreen);
    }
    const std::pair<const char*, int> labels[] = {{"static_txt7", 102510124},  {"static_txt9", 102510123},
                                                  {"static_txt11", 102510122}, {"static_txt18", 102510121},
                                                  {"static_txt19", 102510120}, {"static_txt31", 102510119}};
    for (const auto& l : labels)
        Show(tips, l.first, UIText(l.second));
    // Attached last, after every text has been filled in.
    holder->addChild(tips);
}

void CGuildGrow::OnClickGuildUP(CWidget* button)
{
    CButton* levelUp = dynamic_cast<CButton*>(button);
    if (!levelUp)
        return;
    CGuildManager* guilds = CGuildManager::GetInstance();
    CDataBuff request;
    request.PushInt(static_cast<int>(MsgId::kGuildLevelUp));
    request.PushUInt64(guilds ? guilds->GetCurrentGuildID() : 0);
    SendMsgToServer(request.GetData(), static_cast<unsigned int>(request.GetLength()));
    // Switched off once the request is sent, so a second click cannot send another before
    // GuildUpEvent switches the button on again.
    levelUp->SetIsEnable(false);
}

void CGuildGrow::GuildUpEvent()
{
    Enable(m_main.GetWindow(), "currency_btn215", true);
}

// Returns the first monster listed for the guild's current banner level. The pointer is kept
// between calls and looked up again only when the template id differs, for instance after a
// level-up. An empty list clears the kept pointer.
CMonster* CGuildGrow::GetFlagShuXing()
{
    CGuildManager* guilds = CGuildManager::GetInstance();
    const UIGuildInfo* guild = guilds ? guilds->GetGuildInfo() : nullptr;
    const GuildFlagUpdata* data = guild ? guilds->GetFlagData(guild->cBannerLevel) : nullptr;
    if (!data)
        return nullptr;
    if (data->monsterlist.empty())
        return m_pFlagMonster = nullptr;
    const int id = data->monsterlist.front();
    if (!m_pFlagMonster || static_cast<int>(m_pFlagMonster->GetTempleteId()) != id) {
        CTempletMgr* templates = CTempletMgr::GetInstance();
        m_pFlagMonster = templates && id > 0 ? dynamic_cast<CMonster*>(templates->GetTempletObj(
                                                   ECT_MONSTER, static_cast<unsigned int>(id)))
                                             : nullptr;
    }
    return m_pFlagMonster;
}

// ---- planting ----

void CGuildGrow::showBangAnCha()
{
    if (!_CanBuild())
        return;
    CWidgetForm* form = m_main.GetWindow();
    CGuildManager* guilds = CGuildManager::GetInstance();
    const UIGuildInfo& guild = *m_pGuildRecord;
    Show(form, "static_txt23", UIText(101720111) + std::to_string(guild.cBannerLevel) + UIText(kLevelWord));
    Show(form, "static_txt25", guilds->GetStrGuildDis(), kRed);
    // Banners are tallied by guild name, null entries being skipped. Every guild in the map
    // therefore has a count of at least 1, which lets the ranking below use 0 to mean an unfilled
    // place.
    std::map<std::string, int> counts;
    for (const auto& entry : guilds->GetFlagInfoList())
        if (const GuildFlagInfo* banner = AsBanner(entry))
            ++counts[banner->strGuildName];
    Show(form, "static_txt24",
         UIText(101720110) + std::to_string(guilds->GetTotalFlagNums(guild.llGuildId)) + UIText(102520128));
    std::pair<std::string, int> first(UIText(101720109), 0), second(UIText(101720108), 0);
    // One pass finds the two largest counts. With A 2, B 5 and C 3, A leads first, B then pushes A
    // to second, and C replaces A, leaving B and C. The comparisons are strict and the map is
    // sorted by name, so on a tie the earlier name keeps its place.
    for (const auto& c : counts) {
        if (first.second < 1) {
            first = c;
        } else if (c.second > first.second) {
            second = first;
            first = c;
        } else if (second.second < 1 || c.second > second.second) {
            second = c;
        }
    }
    // The rank prefix goes only on a place a guild has filled; otherwise the placeholder text set
    // above is shown by itself.
    if (first.second > 0)
        first.first = UIText(101720107) + first.first;
    if (second.second > 0)
        second.first = UIText(101720106) + second.first;
    Show(form, "static_txt17", first.first);
    Show(form, "static_txt18", second.first);

    CScrollWidget* area = Child<CScrollWidget>(form, "flip_area");
    if (!area)
        return;
    CloseDataUI();
    if (!m_list.Load(kContainerLayout))
        return;
    // y is passed by reference and grows with each row, so after the loop it is the total height
    // of the list: three rows of 40 give 120.
    float y = 0, step = 0;
    for (const auto& entry : guilds->GetFlagInfoList())
        step = ShowAFlagData(AsBanner(entry), y);
    m_fFlagStep = step;
    CWidgetForm* container = m_list.GetWindow();
    const engine::Size view = area->getContentSize();
    container->setContentSize(engine::Size(view.width, y));
    // Position plus height always equals the view height. In a view of 300, a list of 120 is
    // placed at 180 and a list of 500 at -200.
    container->setPositionY(view.height - y);
    area->SetContainer(container);
    area->SetContainerSize(engine::Size(view.width, y));
    area->SetDirection(1);
    area->SetMinDistance(engine::Size(view.width, step));
}

// Adds one row at y and moves y up by the row's height for the next call. A null banner or a row
// that fails to load adds nothing and leaves y unchanged.
float CGuildGrow::ShowAFlagData(const GuildFlagInfo* banner, float& y)
{
    if (!banner || !m_list.GetWindow())
        return 0;
    engine::RefPtr<CWidgetForm> row(CWidgetForm::Node(kFlagRowLayout));
    if (!row)
        return 0;
    const float height = row->getContentSize().height;
    row->setPosition(0, y);
    y += height;
    m_rows.push_back(row);
    m_list.GetWindow()->addChild(row, 1);
    // An entry with id 0 still takes up a row, but its texts are not filled in.
    if (banner->nId == 0)
        return 0;
    GameMap* map = GameMap::GetInstance();
    const CDMapItem* place = map ? map->GetDMapResInfo()->GetDMapItem(banner->nId) : nullptr;
    Show(row, "static_txt", place ? place->GetMapName() : std::string(), kWhite);
    Show(row, "static_txt2", banner->strGuildName, kWhite);
    Show(row, "static_txt3", std::to_string(banner->nLevel), kWhite);
    Show(row, "static_txt4", std::to_string(banner->nValue1) + "%", kWhite);
    return height;
}

void CGuildGrow::OnClickAnChaGuildFlag(CWidget*)
{
    // Two separate messages, the planting request first. Each carries just its message id, with no
    // guild id.
    SendId(MsgId::kGuildFlagPlant);
    SendId(MsgId::kHubGuildRequest);
}

// Only raises the question; no disband request is sent here. The event carries the answer's
// message id along with the text, and the guild name in it is empty when there is no guild record.
void CGuildGrow::showBangJieShang(CWidget*)
{
    const UIGuildInfo* guild = _Guild();
    CMessageBoxYesNoEvent question;
    question.name = CMessageBoxYesNoEvent::EventName;
    const std::vector<std::string> name{guild ? guild->strGuildName : std::string()};
    question.strText = FormatUIText(UIText(101720093), name, 299);
    question.nMsgId = static_cast<int>(MsgId::kGuildDisbandAnswer);
    CPublicDispatcher::GetInstance()->DispatchEvent(question);
}

void CGuildGrow::JiesangBang()
{
    Enable(m_main.GetWindow(), "currency_btn216", true);
}

}  // namespace Dax
