/*
 * Fills a page of the country window with the territory form, answers taps on it and sends the
 * hero travelling to a territory. OpenUI asks the server for fresh guild data, loads the form once
 * and fills it from the managers as they stand at that moment. A tap goes through OnClickMapShow,
 * which moves the highlight and records the row in m_nSelected, and then ShowMapIDMess writes the
 * details. OnMoveToPoint relies on that recorded row, so a territory has to be tapped before
 * travel does anything. CloseUI undoes all of this and also runs from the destructor.
 */
#include "Logic/CountryLogic/CountryTianxia.h"

#include <cstdlib>
#include <string>

#include "Activity/MapSearch.h"
#include "Activity/StateActivity.h"
#include "Config/LanguageWordsMgr.h"
#include "Eneity/PathSeek.h"
#include "Eneity/Role/Role.h"
#include "Engine/Sprite.h"
#include "Engine/SpriteFrameCache.h"
#include "Engine/TextureCache.h"
#include "Logic/Guild/CGuildManager.h"
#include "Message/CPublicDispatcher.h"
#include "Message/MsgIds.h"
#include "SDK/Map/DMapInfo.h"
#include "SDK/core/Assert.h"
#include "SDK/core/CDataBuff.h"
#include "SDK/core/CLog.h"
#include "SDK/core/Events.h"
#include "SDK/gui/CButton.h"
#include "SDK/gui/CStaticText.h"
#include "SDK/gui/CWidgetForm.h"
#include "Utility/CGlobalInstanceMsg.h"
#include "Utility/SendMsg.h"
#include "Utility/Utility.h"
#include "World/GameMap.h"

namespace Dax {

namespace {

// The seeker works on GameMap with a no-op sync policy and is reached through its shared instance,
// so OnMoveToPoint resets its map data before each search.
typedef PathSeek::CPathSeeker<GameMap, PathSeek::CNoneSync> Seeker;

const char* const kLog = "countryTianxia.log";
const char* const kHighlightFrame = "currency_btn2.png";
const char* const kTravelButton = "currency_btn412";
// Text id shown in a detail field when there is nothing to report, such as a territory without a
// holder.
const int kNoValue = 100820008;
const int kLevelUnit = 104320001;
const engine::Color3B kGreen(0, 255, 0), kRed(255, 0, 0);

// Fixed labels of the realm form.
const struct {
    const char* name;
    int text;
} kLabels[] = {
    {"zhuangtai90", 105310010},        {"zhuangtai100", 105310010},      {"static_xianyang", 105310011},
    {"static_cuizhutai", 105310012},   {"static_weihu", 105310013},      {"static_hanguguan", 105310014},
    {"static_hanqiu", 105310015},      {"static_yunmengze", 105310016},  {"static_chudi", 105310017},
    {"static_haidao", 105310018},      {"static_xueyu", 105310019},      {"static_bingyuan", 105310020},
    {"static_wangbang", 105310021},    {"static_banghui12", 105310022},  {"static_qidai", 105310023},
    {"static_huangcheng", 105310024},  {"static_lingdixinxi", 105310025}, {"static_bangpai1", 105310026},
    {"static_qizhidengji", 105310027}, {"static_jiacheng", 105310028},   {"static_bangqixue", 105310029},
    {"static_zhaoyuan", 105310039},
};
// Labels that carry a map's name from the map table.
const struct {
    const char* name;
    int mapId;
} kMapLabels[] = {{"static_mogu", 20019}, {"static_manhuangdamo", 20020}, {"static_rongyanhuoshan", 20021}};

// The request body is just the message id as one int; these queries carry no parameters.
void SendRequest(unsigned int id)
{
    CDataBuff request;
    request.PushInt(static_cast<int>(id));
    SendMsgToServer(request.GetData(), static_cast<unsigned int>(request.GetLength()));
}

// Returns null while the game map or its resource table is not there, so callers test the row
// before reading a name or level from it.
const CDMapItem* MapRow(int mapId)
{
    GameMap* map = GameMap::GetInstance();
    return map && map->GetDMapResInfo() ? map->GetDMapResInfo()->GetDMapItem(mapId) : nullptr;
}

// Yields null for a null form, a missing name or a widget of another type, so a layout that lacks
// an optional widget is tolerated by the callers.
template <class T>
T* Child(CWidgetForm* form, const char* name)
{
    return form ? dynamic_cast<T*>(form->GetChild(name)) : nullptr;
}

void SetText(CWidgetForm* form, const char* name, const std::string& text)
{
    if (CStaticText* t = Child<CStaticText>(form, name)) t->SetText(text);
}

// The bonus of a banner level: its meditation coefficient in whole percent.
bool BannerBonus(CGuildManager* guilds, int level, std::string& bonus)
{
    const GuildFlagUpdata* data = guilds->GetFlagData(level);
    if (!data) {
        Sarnik::CLog::Log(kLog, "没有找到当前等级的帮旗数据　level =%d", level);
        return false;
    }
    bonus = std::to_string(data->dazuocof / 100) + "%";
    return true;
}

} // namespace

const char* const CCountryTianxia::kLayout = "ui/country_tianxia.ui";
const char* const CCountryTianxia::kRulesLayout = "ui/country_tianxia_guize.ui";
const char* const CCountryTianxia::kSheet = "ui/tianxiadashi.plist";

// The row index is more than a position: row i owns the status label "zhuangtai" followed by i +
// 1, so row 0 uses zhuangtai1. The entry for map 20016 has to stay at index 11 to agree with
// kRoyalRow. Its "0,0" marks a territory with no travel target.
const CCountryTianxia::STerritory CCountryTianxia::kTable[kTerritories] = {
    {"tianxia_xianyang1", 20002, "94,84"},         {"tianxia_cuizhutai1", 20008, "107,55"},
    {"tianxia_weihu1", 20009, "84,70"},            {"tianxia_hanguguan1", 20010, "60,106"},
    {"tianxia_hanqiu1", 20011, "117,85"},          {"tianxia_yunmengze1", 20012, "68,85"},
    {"tianxia_tianxia1", 20013, "133,65"},         {"tianxia_haidao1", 20014, "92,87"},
    {"tianxia_xueyu1", 20015, "98,66"},            {"tianxia_binyuan1", 20018, "89,89"},
    {"tianxia_zhaoyuan1", 20007, "95,55"},         {"tianxia_wangcheng1", 20016, "0,0"},
    {"tianxia_mogu1", 20019, "79,114"},            {"tianxia_manhuangdamo1", 20020, "84,58"},
    {"tianxia_rongyanhuoshan1", 20021, "106,77"},
};

// Asks for the territory holders early, so the guild manager may already have them when the page
// is first opened.
CCountryTianxia::CCountryTianxia()
{
    RequestMapZhangMess();
}

CCountryTianxia::~CCountryTianxia()
{
    CloseUI();
}

void CCountryTianxia::RequestMapZhangMess()
{
    SendRequest(MsgId::kHubGuildRequest);
}

void CCountryTianxia::QueryMess()
{
    SendRequest(MsgId::kGuildListRequest);
}

// Can be called again while the form is up: the layout is then not reloaded, but every text,
// colour and listener is set anew. With no form yet and a null page, only the two requests go out.
void CCountryTianxia::OpenUI(CWidgetForm* page)
{
    RequestMapZhangMess();
    QueryMess();
    m_pPage = page;
    if (!m_form.GetWindow()) {
        if (!page) return;
        // The sheet is registered before the layout is loaded because the layout and the highlight
        // frame take their pictures from the sprite frame cache.
        engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(kSheet);
        if (!m_form.Load(kLayout)) {
            Sarnik::CLog::Log(kLog, "没有找到天下大势的ＵＩ界面文件");
            return;
        }
        page->addChild(m_form.GetWindow(), 1);
        UITotalByFlurry("chunhayoungzi");
    }
    CWidgetForm* form = m_form.GetWindow();
    if (CButton* rules = Child<CButton>(form, "currency_btn411")) {
        rules->SetText(UIText(105310030));
        rules->SetEventListener(this, static_cast<WidgetCallBack>(&CCountryTianxia::OnShowRole));
    }
    CGlobalInstanceMsg* world = CGlobalInstanceMsg::GetInstance();
    if (CStaticText* king = Child<CStaticText>(form, "static_banghui11")) {
        king->SetColor(kGreen);
        king->SetText(world ? world->GetKingGuildName(0) : std::string());
    }
    CGuildManager* guilds = CGuildManager::GetInstance();
    SetText(form, "static_txt_shijian", guilds ? guilds->GetStrGuildDis() : std::string());
    for (int row = 0; row < kTerritories; ++row) {
        if (CButton* button = Child<CButton>(form, kTable[row].button))
            button->SetEventListener(this, static_cast<WidgetCallBack>(&CCountryTianxia::OnClickMapShow));
        else
            Sarnik::CLog::Log(kLog, "没有找到按钮widget =%s", kTable[row].button);
        // The royal city gets no held or free status here; its holder is the king's guild, which
        // comes from the world state and not from the banner list.
        if (kTable[row].mapId != kRoyalCity) _SetStatus(row);
    }
    for (const auto& label : kLabels) SetText(form, label.name, UIText(label.text));
    // These names come from the map table, so a missing row leaves the text of the layout in
    // place.
    for (const auto& label : kMapLabels) {
        const CDMapItem* map = MapRow(label.mapId);
        if (map) SetText(form, label.name, map->GetMapName());
    }
    if (CButton* travel = Child<CButton>(form, kTravelButton)) {
        travel->SetText(UIText(105310040));
        travel->SetEventListener(this, static_cast<WidgetCallBack>(&CCountryTianxia::OnMoveToPoint));
        // Travel stays hidden until a territory has been tapped and ShowButtonMoveTO has checked
        // the conditions.
        travel->setVisible(false);
    }
}

// A territory counts as held when the guild manager has a banner record for its map. Held is shown
// in green and free in red; without a guild manager it reads as free.
void CCountryTianxia::_SetStatus(int row)
{
    const std::string name = "zhuangtai" + std::to_string(row + 1);
    CStaticText* status = Child<CStaticText>(m_form.GetWindow(), name.c_str());
    if (!status) return;
    CGuildManager* guilds = CGuildManager::GetInstance();
    const bool held = guilds && guilds->GetFlagInfoByID(kTable[row].mapId);
    status->SetText(UIText(held ? 105320003 : 105320002));
    status->SetColor(held ? kGreen : kRed);
}

// Detaches the sprite from its button and then gives up the reference taken in OnClickMapShow.
// Clearing the pointer makes a second call harmless.
void CCountryTianxia::_DropHighlight()
{
    if (!m_pHighlight) return;
    m_pHighlight->removeFromParentAndCleanup(true);
    m_pHighlight->release();
    m_pHighlight = nullptr;
}

// The highlight is dropped while its button still exists, before the form goes. Whether a form was
// open is noted before Close, so a repeated call, such as the one from the destructor, does not
// remove the sheet and texture again.
void CCountryTianxia::CloseUI()
{
    CloseGuiZe();
    _DropHighlight();
    const bool had = m_form.GetWindow() != nullptr;
    m_form.Close();
    // Without this reset, tapping the same territory after reopening would look like a repeated
    // tap and get no highlight.
    m_nSelected = -1;
    if (!had) return;
    engine::SpriteFrameCache::getInstance()->removeSpriteFramesFromFile(kSheet);
    engine::TextureCache::getInstance()->removeTextureForKey("ui/tianxiadashi.pvr");
}

void CCountryTianxia::CloseGuiZe()
{
    m_rules.Close();
}

// Finds the territory by the name of the tapped button. Tapping the selected one again keeps its
// highlight but still refreshes the status and details, so newer guild data shows up. The data
// requested here arrives too late for this pass if the server answers later.
void CCountryTianxia::OnClickMapShow(CWidget* sender)
{
    RequestMapZhangMess();
    int row = -1;
    // A null sender skips the loop and leaves row at -1, which ends in the log branch below.
    for (int i = 0; sender && i < kTerritories; ++i)
        if (sender->GetName() == kTable[i].button) row = i;
    if (row < 0) {
        Sarnik::CLog::Log(kLog, "当前点击地图没有找到具体的地图ＩＤ值，　index =%d, widget =%s", row,
                          sender ? sender->GetName().c_str() : "");
        return;
    }
    _SetStatus(row);
    if (row != m_nSelected) {
        _DropHighlight();
        m_pHighlight = engine::Sprite::createWithSpriteFrameName(kHighlightFrame);
        if (m_pHighlight) {
            const engine::Size s = m_pHighlight->getContentSize();
            const engine::Size b = sender->getContentSize();
            if (s.width > 0.f && s.height > 0.f) {
                // Stretches the frame to cover the button: a 60 wide sprite on a 120 wide button
                // gets a scale of 2. The size test above avoids a division by zero.
                m_pHighlight->setScaleX(b.width / s.width);
                m_pHighlight->setScaleY(b.height / s.height);
            }
            m_pHighlight->setAnchorPoint(engine::Vec2(0, 0));
            // The extra reference keeps m_pHighlight valid even if the button lets go of its child
            // first; _DropHighlight releases it.
            m_pHighlight->retain();
            sender->addChild(m_pHighlight, 1);
        }
        m_nSelected = row;
    }
    ShowMapIDMess(kTable[row].mapId);
}

// Fills the detail panel for one map. All four values start as the placeholder and are replaced
// only by what is found, so text from the previously selected territory never lingers.
void CCountryTianxia::ShowMapIDMess(int mapId)
{
    CWidgetForm* form = m_form.GetWindow();
    CGuildManager* guilds = CGuildManager::GetInstance();
    CGlobalInstanceMsg* world = CGlobalInstanceMsg::GetInstance();
    CRole* hero = CRole::GetInstance();
    if (mapId <= 0 || !form || !guilds || !hero || !GameMap::GetInstance() || !world) return;
    std::string guild = UIText(kNoValue), level = guild, bonus = guild, value = guild;
    const CDMapItem* map = MapRow(mapId);
    // The royal city has no banner of its own to show: level and bonus come from the king guild's
    // record, the two banner value widgets are hidden and travel is off.
    if (mapId == kRoyalCity) {
        const unsigned long long kingGuild = world->GetKingGuildID(0);
        if (kingGuild != 0) {
            guild = world->GetKingGuildName(0);
            if (const UIGuildInfo* info = guilds->GetGuildInfo(kingGuild)) {
                level = std::to_string(info->cBannerLevel) + UIText(kLevelUnit);
                // The full value is set only when the level has bonus data; otherwise both fields
                // keep the placeholder.
                if (BannerBonus(guilds, info->cBannerLevel, bonus)) value = "100%";
            }
        }
        if (CWidget* w = Child<CWidget>(form, "static_bangqi")) w->setVisible(false);
        if (CWidget* w = Child<CWidget>(form, "static_bangqixue")) w->setVisible(false);
        ShowButtonMoveTO(false);
    } else {
        if (const GuildFlagInfo* flag = guilds->GetFlagInfoByID(mapId)) {
            guild = flag->strGuildName;
            level = std::to_string(flag->nLevel) + UIText(kLevelUnit);
            BannerBonus(guilds, flag->nLevel, bonus);
            value = std::to_string(flag->nValue1) + "%";
        }
        // Shown again explicitly because an earlier tap on the royal city may have hidden them.
        if (CWidget* w = Child<CWidget>(form, "static_bangqi")) w->setVisible(true);
        if (CWidget* w = Child<CWidget>(form, "static_bangqixue")) w->setVisible(true);
        const long long heroLevel = static_cast<long long>(hero->GetAttribute(EPA_LEVEL));
        // A hero exactly at the map's minimum level qualifies. A map without a table row gets no
        // travel button.
        ShowButtonMoveTO(map && heroLevel >= map->GetEnterMinLevel());
    }
    SetText(form, "static_bangpainame", guild);
    SetText(form, "static_dengji", level);
    SetText(form, "static_jiacheng1", bonus);
    SetText(form, "static_bangqi", value);
    SetText(form, "static_lingdixinxi", map ? map->GetMapName() : std::string());
}

// The argument says whether the territory allows travel; the guild manager's IsChaQi has the last
// word, so true does not guarantee a visible button.
void CCountryTianxia::ShowButtonMoveTO(bool show)
{
    CButton* travel = Child<CButton>(m_form.GetWindow(), kTravelButton);
    if (!travel) return;
    CGuildManager* guilds = CGuildManager::GetInstance();
    travel->setVisible(show && guilds && guilds->IsChaQi());
}

// Sends the hero to the selected territory's tile and announces a route. Nothing happens without a
// selection, for the royal row or for a "0,0" target.
void CCountryTianxia::OnMoveToPoint(CWidget* sender)
{
    (void)sender;
    const int row = m_nSelected;
    if (row == kRoyalRow || row < 0 || row >= kTerritories) return;
    const std::string point = kTable[row].travel;
    const size_t comma = point.find(',');
    // "94,84" splits into x = 94 and y = 84. Without a comma the whole string is read as x and y
    // becomes 0.
    const int x = std::atoi(point.substr(0, comma).c_str());
    const int y = comma == std::string::npos ? 0 : std::atoi(point.substr(comma + 1).c_str());
    if (x == 0 && y == 0) return;
    CRole* hero = CRole::GetInstance();
    if (!hero) {
        DAX_ASSERT(hero);
        return;
    }
    const PathSeek::Position start(hero->GetTileX(), hero->GetTileY());
    const PathSeek::Position target(x, y);
    hero->EnableAutoFight(false, 0);
    // The search activity comes first and the state activity is appended after it, so the order of
    // these two calls fixes the order in which the hero runs them.
    hero->DoActivity(new CMapSearch(kTable[row].mapId, target, CMapSearch::EType_Player));
    hero->AppendActivity(new CStateActivity(hero, static_cast<EStateType>(2), static_cast<EActionID>(57)));
    PathSeek::PathwayList way, tiles;
    Seeker& seeker = Seeker::Inst();
    seeker.ReSetMapData();
    seeker.SeekPath(start, target, &way, &tiles, 0, true, nullptr);
    CPathSeekerEvent event;
    // The route found here is used only for this event; the hero's own movement comes from the
    // activities queued above.
    for (const PathSeek::PathwayNode& node : tiles) event.tiles.push_back(std::make_pair(node.x, node.y));
    if (CPublicDispatcher* bus = CPublicDispatcher::GetInstance()) bus->DispatchEvent(event);
}

// Works as a toggle: a press while the rules window is open closes it. The close button inside the
// window goes through OnCloseRole instead.
void CCountryTianxia::OnShowRole(CWidget* sender)
{
    (void)sender;
    if (m_rules.GetWindow()) {
        CloseGuiZe();
        return;
    }
    if (!m_rules.Load(kRulesLayout)) {
        Sarnik::CLog::Log(kLog, "找不到规则界面ＵＩ");
        return;
    }
    if (!m_rules.Place(500)) return;
    CWidgetForm* rules = m_rules.GetWindow();
    if (CButton* close = Child<CButton>(rules, "currency_btn_close_u21"))
        close->SetEventListener(this, static_cast<WidgetCallBack>(&CCountryTianxia::OnCloseRole));
    const struct {
        const char* name;
        int text;
    } texts[] = {{"static_txt", 105310032},  {"static_txt2", 105310033}, {"static_txt3", 105310034},
                 {"static_txt4", 105310035}, {"static_txt5", 105310036}, {"static_txt6", 105310037},
                 {"static_txt7", 105310030}};
    for (const auto& t : texts) {
        if (CStaticText* text = Child<CStaticText>(rules, t.name)) {
            // The wrap width is taken from the label's box in the layout, so it has to be read
            // before SetText can change the content size.
            text->SetReturnWidth(text->getContentSize().width);
            text->SetText(UIText(t.text));
        }
    }
}

// Only posts the message; m_rules is not touched here, and the window goes away through CloseGuiZe
// or CloseUI.
void CCountryTianxia::OnCloseRole(CWidget* sender)
{
    (void)sender;
    ::SendMsg(MsgId::kCountryRealmRulesClose, nullptr, 0);
}

} // namespace Dax
