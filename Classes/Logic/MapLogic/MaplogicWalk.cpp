// The map panel's tap-to-walk with its trail of dots, the guild line, the banner
// and the royal city's seal.
#include <cstdlib>

#include "Activity/MapSearch.h"
#include "Activity/StateActivity.h"
#include "Config/LanguageWordsMgr.h"
#include "Config/UITextFormat.h"
#include "Engine/Sprite.h"
#include "Eneity/PathSeek.h"
#include "Eneity/Role/Role.h"
#include "Logic/Guild/CGuildManager.h"
#include "Logic/MapLogic/Maplogic.h"
#include "Message/CPublicDispatcher.h"
#include "SDK/Map/DMapInfo.h"
#include "SDK/core/CLog.h"
#include "SDK/core/Events.h"
#include "SDK/gui/CStaticText.h"
#include "SDK/gui/CTouchImage.h"
#include "SDK/gui/CWidgetForm.h"
#include "Utility/CGlobalInstanceMsg.h"
#include "Utility/Utility.h"
#include "World/GameMap.h"

namespace Dax {

namespace {

// The seeker is reached through Inst(), one shared object, so OnAutomaticPathfind resets its map
// data before a search.
typedef PathSeek::CPathSeeker<GameMap, PathSeek::CNoneSync> Seeker;

// Banner place of one map, with the tile kept as "x,y" text that showBangFlag splits.
struct SBannerSpot {
    int mapId;
    const char* tile;
};

// Searched by map id from the front, so the order is free but an id should appear once. "0,0"
// means that no banner is drawn, as for 20016.
const SBannerSpot kBannerSpots[] = {
    {20002, "94,84"},  {20008, "107,55"}, {20009, "84,70"},  {20010, "60,106"}, {20011, "117,85"},
    {20012, "68,85"},  {20013, "133,65"}, {20014, "92,87"},  {20015, "98,66"},  {20018, "89,89"},
    {20007, "95,55"},  {20016, "0,0"},    {20019, "79,114"}, {20020, "84,58"},  {20021, "106,77"},
};

const engine::Color3B kWhite(255, 255, 255), kYellow(255, 255, 0), kGreen(0, 255, 0), kPurple(160, 32, 240),
    kOrange(255, 153, 18);

}  // namespace

// Entry point of a tap on the map picture. The point is turned into a tile by the boss map's or
// the city map's own conversion. A transfer area gets the first chance, and when it takes the tap
// no walk starts. The tile is cut to whole numbers, so 94.7 becomes 94.
void CMaplogic::OnTouchImage(const engine::Vec2& point) {
    const engine::Vec2 tile = m_bBossMap ? _ConversionBossMapTile(point) : _ConversionCityMapTile(point);
    if (_OnClickPointInTransferArea(tile)) return;
    OnAutomaticPathfind(static_cast<int>(tile.x), static_cast<int>(tile.y));
}

// Starts the walk and, apart from it, computes the path to be drawn. The activity does the
// walking; the search further down just collects tiles for a CPathSeekerEvent, from which
// PathSeekerEvent draws the trail.
void CMaplogic::OnAutomaticPathfind(int x, int y) {
    CRole* hero = CRole::GetInstance();
    if (!hero) return;
    const unsigned flags = static_cast<unsigned>(hero->GetBuffFlag());
    // Either bit blocks the walk: flags of 18 (16 + 2) stop here, flags of 2 pass.
    if (flags & (1u | 16u)) return;
    hero->EnableAutoFight(false, 0);
    // DoActivity puts the search in first, and the state activity is appended so that it follows
    // the walk. Swapping the two calls would change that order.
    hero->DoActivity(new CMapSearch(hero->GetMapID(), PathSeek::Position(x, y), CMapSearch::EType_Player));
    hero->AppendActivity(new CStateActivity(hero, static_cast<EStateType>(2), static_cast<EActionID>(57)));
    PathSeek::PathwayList way, tiles;
    Seeker& seeker = Seeker::Inst();
    seeker.ReSetMapData();
    seeker.SeekPath(PathSeek::Position(hero->GetTileX(), hero->GetTileY()), PathSeek::Position(x, y), &way, &tiles, 0,
                    true, nullptr);
    CPathSeekerEvent event;
    // The trail is built from the tiles list, not from way. An empty list is still dispatched, and
    // PathSeekerEvent ignores it.
    for (const PathSeek::PathwayNode& node : tiles) event.tiles.push_back(std::make_pair(node.x, node.y));
    if (CPublicDispatcher* bus = CPublicDispatcher::GetInstance()) bus->DispatchEvent(event);
}

// Detaches and releases the trail's sprites. A dot whose sprite could not be created is stored
// with a null pointer and is skipped. Clearing the vector afterwards keeps released sprites from
// being touched again.
void CMaplogic::_ReleaseWayDots() {
    for (PathSeekerPoint& dot : m_vecWayDots) {
        if (!dot.pSprite) continue;
        dot.pSprite->removeFromParentAndCleanup(true);
        dot.pSprite->release();
    }
    m_vecWayDots.clear();
}

// Moves the target sign to the last tile and replaces the old trail with a thinned one. An event
// without tiles returns early and leaves the present trail and target as they are.
void CMaplogic::PathSeekerEvent(CPathSeekerEvent& event) {
    if (!m_pMaplogicUI || !m_pVisibleImage || event.tiles.empty()) return;
    m_nTargetX = event.tiles.back().first;
    m_nTargetY = event.tiles.back().second;
    if (m_pTargetSprite) {
        m_pTargetSprite->setPosition(_CoordinateConversion(static_cast<float>(m_nTargetX), static_cast<float>(m_nTargetY)));
        m_pTargetSprite->setVisible(true);
        m_bTargetShown = true;
    }
    _ReleaseWayDots();
    engine::Vec2 prev(0.f, 0.f);
    int lastStep = -1;
    for (size_t i = 0; i < event.tiles.size(); ++i) {
        // Thins the path to one dot in three or four tiles. Indexes 0 to 5 give steps 0 and 1,
        // which are skipped, so the first dot falls on index 6 (7 * 0.3 = 2.1, step 2), the next
        // on 9 and then 13. A path of six tiles or fewer gets no dots.
        const int step = static_cast<int>(static_cast<float>(i + 1) * 0.3f);
        if (step == lastStep || step <= 1) continue;
        lastStep = step;
        const engine::Vec2 p =
            _CoordinateConversion(static_cast<float>(event.tiles[i].first), static_cast<float>(event.tiles[i].second));
        // Tiles that convert to the same picture point as the dot before would just stack sprites.
        if (p.x == prev.x && p.y == prev.y) continue;
        prev = p;
        PathSeekerPoint dot;
        // Step 2 becomes -999998. The same number is also the sprite's tag in the map picture.
        dot.llId = static_cast<long long>(step) - 1000000;
        dot.point = p;
        dot.pSprite = engine::Sprite::createWithSpriteFrameName("map_waydot.png");
        if (dot.pSprite) {
            // Pairs with the release() in _ReleaseWayDots.
            dot.pSprite->retain();
            dot.pSprite->setPosition(p);
            m_pVisibleImage->addChild(dot.pSprite, 50, static_cast<int>(dot.llId));
        }
        m_vecWayDots.push_back(dot);
    }
}

// True when a guild holds the map. It also answers false, with a log line, if one of the text
// widgets 5 to 9 is missing, so false does not prove that the map is free.
bool CMaplogic::OnIsGuildMap(int mapId) {
    for (int i = 5; i <= 9; ++i) {
        if (!m_pText[i]) {
            Sarnik::CLog::Log(kLogFile, "空指针错误 OnIsGuildMap");
            return false;
        }
    }
    return GetMapGuildInfo(mapId) != nullptr;
}

void CMaplogic::OnShowBanghuiForm() {
    for (int i = 5; i <= 9; ++i) {
        if (!m_pText[i]) {
            Sarnik::CLog::Log(kLogFile, "空指针错误 OnShowBanghuiForm");
            return;
        }
    }
    m_pText[5]->SetColor(kWhite);
    m_pText[6]->SetColor(kYellow);
    m_pText[7]->SetColor(kGreen);
    m_pText[8]->SetColor(kPurple);
    m_pText[9]->SetColor(kOrange);
    GameMap* map = GameMap::GetInstance();
    const CDMapItem* row = map ? map->GetDMapResInfo()->GetDMapItem(m_nShowMapId) : nullptr;
    // Stored even when null, so the member never keeps the row of the map shown before.
    m_pShowMapItem = row;
    if (row) {
        m_pText[1]->SetText(UIText(107020032));
        m_pText[1]->SetColor(kWhite);
        if (CStaticText* name = dynamic_cast<CStaticText*>(m_pMaplogicUI->GetChild("static_txt26"))) {
            name->SetText(row->GetMapName());
            name->SetColor(kGreen);
        }
        if (row->GetSafe() < 1) {
            m_pText[2]->SetColor(kOrange);
            m_pText[2]->SetText(UIText(107020031));
        } else {
            // The warning of an unsafe map shown before must not stay on a safe one.
            m_pText[2]->SetText(std::string());
        }
        if (row->GetZones() != 0) {
            m_pText[5]->SetText(UIText(107020030));
            for (int i = 6; i <= 9; ++i) m_pText[i]->setVisible(false);
            return;
        }
    }
    if (!OnIsGuildMap(m_nShowMapId)) {
        m_pText[5]->SetText(UIText(107020002));
        m_pText[6]->setVisible(false);
        m_pText[7]->setVisible(false);
        m_pText[8]->SetText(UIText(107020001));
        m_pText[8]->setVisible(true);
        m_pText[9]->setVisible(false);
        return;
    }
    CGuildManager* guilds = CGuildManager::GetInstance();
    const GuildFlagInfo* flag = GetMapGuildInfo(m_nShowMapId);
    if (!flag || !guilds) return;
    m_pText[5]->SetText(flag->strGuildName);
    m_pText[6]->SetText(UIText(107020005));
    m_pText[7]->SetText(flag->strText2);
    // Used when there is no data for the holder's level. Otherwise 2500 becomes 25, the same rule
    // as in the region hint window.
    int a = 10, b = 10;
    if (const GuildFlagUpdata* data = guilds->GetFlagData(flag->nLevel)) {
        a = data->dazuocof / 100;
        b = data->expcof / 100;
    }
    m_pText[8]->SetText(FormatUIText(UIText(107020004), {a, b}));
    // The last line and the mark need the row's flag position, so nothing more can be filled
    // without a row.
    if (!row) return;
    const int x = row->GetFlagPos().x;
    const int y = row->GetFlagPos().y;
    m_pText[9]->SetText(UIText(107020029) + "," + std::to_string(x) + "," + std::to_string(y));
    engine::Sprite* mark = engine::Sprite::createWithSpriteFrameName("map_monster.png");
    if (mark && m_pVisibleImage) {
        mark->setPosition(_CoordinateConversion(static_cast<float>(x), static_cast<float>(y)));
        m_pVisibleImage->addChild(mark, 0);
        // Brings back the lines that the two other cases hide.
        for (int i = 5; i <= 9; ++i) m_pText[i]->setVisible(true);
    } else {
        Sarnik::CLog::Log(kLogFile, "null pSprite OnShowBanghuiForm");
    }
}

// Drops the parent's and this object's own reference, then clears the pointer so that a repeated
// call does nothing.
void CMaplogic::_ReleaseBanner() {
    if (!m_pBangFlag) return;
    m_pBangFlag->removeFromParentAndCleanup(true);
    m_pBangFlag->release();
    m_pBangFlag = nullptr;
}

// Shows the banner for m_nShowMapId. The old one is removed before any test, so changing to a map
// without a spot also leaves no banner behind.
void CMaplogic::showBangFlag() {
    _ReleaseBanner();
    if (!m_pVisibleImage) return;
    const SBannerSpot* spot = nullptr;
    for (const SBannerSpot& s : kBannerSpots) {
        if (s.mapId == m_nShowMapId) {
            spot = &s;
            break;
        }
    }
    if (!spot) return;
    const std::vector<std::string> parts = StrSplit(spot->tile, ",");
    // "94,84" gives x = 94 and y = 84; a missing part counts as 0.
    const int x = parts.size() > 0 ? std::atoi(parts[0].c_str()) : 0;
    const int y = parts.size() > 1 ? std::atoi(parts[1].c_str()) : 0;
    if (x == 0 && y == 0) return;
    m_pBangFlag = engine::Sprite::createWithSpriteFrameName("map_qi.png");
    if (!m_pBangFlag) {
        Sarnik::CLog::Log(kLogFile, "帮旗显示失败， 没有帮旗资源");
        return;
    }
    m_pBangFlag->retain();
    // With the anchor at the middle of the lower edge, the foot of the flag stands on the tile.
    m_pBangFlag->setAnchorPoint(engine::Vec2(0.5f, 0.f));
    m_pVisibleImage->addChild(m_pBangFlag, 50);
    m_pBangFlag->setPosition(_CoordinateConversion(static_cast<float>(x), static_cast<float>(y)));
}

// Creates the seal and places it at the point stored in CGlobalInstanceMsg, so it is right before
// the first event arrives. It stays hidden while the country battle state is 0 or that object is
// missing.
void CMaplogic::_ShowYuXi() {
    engine::Sprite* seal = engine::Sprite::createWithSpriteFrameName("currency_yuxi.png");
    if (!seal || !m_pVisibleImage) return;
    // Set before the call to YuXiPointChange, which moves the sprite through this member and would
    // return early on null.
    m_pYuXiSprite = seal;
    seal->setVisible(true);
    CGlobalInstanceMsg* world = CGlobalInstanceMsg::GetInstance();
    if (world) {
        CCYuXiPoint at;
        at.x = static_cast<uint16_t>(static_cast<int>(world->GetYuXiPoint().x));
        at.y = static_cast<uint16_t>(static_cast<int>(world->GetYuXiPoint().y));
        YuXiPointChange(at);
    }
    m_pVisibleImage->addChild(seal, 100);
    if (!world || world->GetCountryBattleState() == 0) seal->setVisible(false);
}

// Handles two event types: CCountryYuXi puts the seal at a fixed point, CCYuXiPoint carries a
// position. Other events are ignored.
void CMaplogic::YuXiPointChange(Event& event) {
    if (!m_pVisibleImage || !m_pYuXiSprite) return;
    if (dynamic_cast<CCountryYuXi*>(&event)) {
        m_pYuXiSprite->setPosition(532.f, 368.f);
        return;
    }
    CCYuXiPoint* point = dynamic_cast<CCYuXiPoint*>(&event);
    if (!point) return;
    const float h = m_pVisibleImage->getContentSize().height;
    // The event stores unsigned 16-bit values; reading them back as signed restores negatives, so
    // -5 sent as 65531 is -5 again.
    const float x = static_cast<float>(static_cast<int16_t>(point->x));
    const float y = static_cast<float>(static_cast<int16_t>(point->y));
    // The picture has a tenth of the map's scale, and y is flipped because the map counts from the
    // top and the engine from the bottom. With height 600 and a converted y of 1000 the seal sits
    // at 500.
    m_pYuXiSprite->setPosition(PixelToPhysical(x) / 10.f, h - PixelToPhysical(y) / 10.f);
}

}  // namespace Dax
