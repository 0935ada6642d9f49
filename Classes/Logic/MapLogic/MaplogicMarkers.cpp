// The map panel's markers (transfer points, NPCs, monster spots) and moving dots
// (hero, players, monsters, team members).
#include <algorithm>
#include <cmath>

#include "Config/LanguageWordsMgr.h"
#include "Engine/Sprite.h"
#include "Engine/SpriteBatch.h"
#include "Engine/TextureCache.h"
#include "Eneity/EntityManager/EntityManager.h"
#include "Eneity/Monster.h"
#include "Eneity/Role/Role.h"
#include "Logic/MapLogic/Maplogic.h"
#include "Logic/Team/RoleTeam.h"
#include "SDK/core/CDataParse.h"
#include "SDK/core/CLog.h"
#include "SDK/core/Events.h"
#include "SDK/font/CFontManager.h"
#include "SDK/gui/CStaticText.h"
#include "SDK/gui/CTouchImage.h"
#include "SDK/gui/CWidgetForm.h"
#include "Utility/Utility.h"

namespace Dax {

namespace {

// Rotation of the hero dot by the client's direction code.
float DirectionRotation(int direction) {
    // Degrees indexed by direction code, so code 0 turns the dot by 315 and code 4 leaves it
    // unturned. A code outside 0 to 7 is also shown unturned.
    static const float kRotation[8] = {315.f, 45.f, 225.f, 135.f, 0.f, 90.f, 180.f, 270.f};
    return direction >= 0 && direction < 8 ? kRotation[direction] : 0.f;
}

// Node tags are ints, so only the low 32 bits of an id fit: 0x100000005 becomes 5. Two ids can
// therefore share a tag, and dots are looked up by full id in the maps instead.
int LowTag(unsigned long long id) { return static_cast<int>(static_cast<unsigned int>(id & 0xffffffffULL)); }

}  // namespace

// Puts a sprite on the picture at an already converted position. The picture holds it as a child,
// so the returned pointer is only borrowed. Null means no picture or no such frame, and nothing
// was added.
engine::Sprite* CMaplogic::_AddFrameSprite(const char* frame, const engine::Vec2& at, int z, int tag) {
    if (!m_pVisibleImage) return nullptr;
    engine::Sprite* sprite = engine::Sprite::createWithSpriteFrameName(frame);
    if (!sprite) return nullptr;
    sprite->setPosition(at);
    m_pVisibleImage->addChild(sprite, z, tag);
    return sprite;
}

engine::Node* CMaplogic::_MakeText(const std::string& text, const engine::Color3B& colour) {
    CFontManager* fonts = CFontManager::GetInstance();
    if (!fonts) return nullptr;
    const int font = 0, indent = 0, width = 0, spacing = 0;
    engine::Node* node = fonts->MakeFontNode(text, font, colour, indent, width, spacing, nullptr);
    // With the anchor in the middle, the positions set by the callers are the centre of the text.
    if (node) node->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    return node;
}

// Refills m_vecTranUse for the map and draws a cross with level and name for each point. The
// folding list and the tap test read the same vector, so it has to be filled before they are used.
void CMaplogic::ShowStaticTran(int mapId) {
    if (!m_pMaplogicUI || !m_pVisibleImage || !m_pMapRes) return;
    m_vecTranUse = m_pMapRes->GetTransferVecter(mapId);
    if (m_vecTranUse.empty()) {
        Sarnik::CLog::Log(kLogFile, "无可用传送点信息 ShowStaticTran");
        return;
    }
    // On these maps the crosses are drawn without texts.
    const bool noTexts = m_nShowMapId >= 42001 && m_nShowMapId <= 42008;
    for (const TranUseInfo& point : m_vecTranUse) {
        const engine::Vec2 p = _CoordinateConversion(point.pos.x, point.pos.y);
        engine::Sprite* mark = _AddFrameSprite("map_cross.png", p, 1, point.nId);
        // The colour follows the average level of the map the point leads to, while the text shown
        // is the point's own level text.
        const int level = m_pMapRes->GetAverageLevel(point.nTargetMapId);
        if (noTexts) continue;
        const engine::Color3B colour = GetTxtColor(m_nHeroLevel, level);
        engine::Node* levelText = _MakeText(point.strLevel, colour);
        engine::Node* nameText = _MakeText(point.strName, colour);
        if (mark && levelText && nameText) {
            // Texts are centred on their point, so near the left edge they would run off the
            // picture. A point at x 80 or less has them moved right by 48 design pixels, cut to a
            // whole number.
            const float dx = p.x <= 80.f ? static_cast<float>(static_cast<int>(PixelToPhysical(48.f))) : 0.f;
            levelText->setPosition(p.x + dx, p.y + 5.f);
            // The name stands above the level text by that text's height: for a point at y 200 and
            // a level text 20 high, the level is at 205 and the name at 225.
            nameText->setPosition(p.x + dx, p.y + 5.f + levelText->getContentSize().height);
            m_pVisibleImage->addChild(levelText, 2);
            m_pVisibleImage->addChild(nameText, 2);
        }
    }
}

// Reads the spots from a text of the form "id_x_y;id_x_y", so "501_120_80;502_40_60" gives two
// spots. Each one goes into m_vecMonsterPoint for the folding list and gets a mark and a text on
// the picture.
void CMaplogic::ShowMonsterRefreshPoint(int mapId) {
    if (!m_pMaplogicUI || !m_pVisibleImage || !m_pMapRes) return;
    const std::string spots = m_pMapRes->GetMonsterVecter(mapId).strMonsters;
    // Cleared before the empty test, so a map without spots does not keep those of the map shown
    // before.
    m_vecMonsterPoint.clear();
    if (spots.empty()) return;
    for (const std::string& entry : StrSplit(spots, ";")) {
        const std::vector<std::string> parts = StrSplit(entry, "_");
        // Skips incomplete entries, including an empty piece left by a trailing separator.
        if (parts.size() < 3) continue;
        MonsterPoint spot;
        spot.nId = StringToInt(parts[0].c_str());
        spot.strName = GetMonsNameTxt(spot.nId);
        spot.strLevel = GetMonsLevlTxt(spot.nId);
        spot.fX = static_cast<float>(StringToInt(parts[1].c_str()));
        spot.fY = static_cast<float>(StringToInt(parts[2].c_str()));
        // Stored before the mark is made, so the spot still has its list row when the picture part
        // fails.
        m_vecMonsterPoint.push_back(spot);
        const engine::Color3B colour = GetTxtColor(m_nHeroLevel, m_pMapRes->GetMonsterInfo(spot.nId).nLevel);
        engine::Node* text = _MakeText(GetMonsNameANDLv(spot.nId), colour);
        const engine::Vec2 p = _CoordinateConversion(spot.fX, spot.fY);
        // Created here and not through _AddFrameSprite, which would add it at once: mark and text
        // are put on the picture together or not at all.
        engine::Sprite* mark = engine::Sprite::createWithSpriteFrameName("map_monster.png");
        if (mark && text) {
            mark->setPosition(p);
            m_pVisibleImage->addChild(mark, 1, spot.nId);
            text->setPosition(p.x, p.y + mark->getContentSize().height);
            m_pVisibleImage->addChild(text, 2);
        }
    }
}

// Refills m_vecNpc and marks the NPCs on the picture. The vector is filled before the picture is
// checked, so the folding list has its entries even when no marker can be drawn.
void CMaplogic::ShowStaticNpc(int mapId) {
    if (!m_pMaplogicUI || !m_pMapRes) return;
    m_vecNpc = m_pMapRes->GetNpcVecter(mapId);
    if (m_vecNpc.empty()) {
        Sarnik::CLog::Log(kLogFile, "无NPC信息 ShowStaticNpc");
        return;
    }
    if (!m_pCurPicForm || !m_pVisibleImage) {
        Sarnik::CLog::Log(kLogFile, "空指针检查 ShowStaticNpc");
        return;
    }
    for (const NpcInfo& npc : m_vecNpc) {
        // These NPCs get no marker but stay in m_vecNpc, so they are still listed and can be
        // walked to from there.
        if (npc.nShowPlace == 2) continue;
        _AddFrameSprite("map_marknpc.png",
                        _CoordinateConversion(static_cast<float>(npc.nX), static_cast<float>(npc.nY)), 1, npc.nNpcId);
    }
}

// Builds the full marker text from name, kind and level. A type 3 monster called Wolf at level 30
// gives "Wolf[boss](30", then the level word and ")". A template id of 0 or a type outside 1 to 3
// gives an empty text.
std::string CMaplogic::GetMonsNameANDLv(int monsterId) const {
    if (!m_pMapRes) return std::string();
    const MonsterInfo info = m_pMapRes->GetMonsterInfo(monsterId);
    if (info.nTemplateId == 0) return std::string();
    const std::string level = GetMonsLevlTxt(monsterId);
    switch (info.nMonsterType) {
        case 1: return info.strName + level;
        case 2: return info.strName + "[" + UIText(107020033) + "]" + level;
        case 3: return info.strName + "[boss]" + level;
        default: return std::string();
    }
}

// The same name without the level, because the folding list shows the two in separate columns. The
// type cases must stay in step with GetMonsNameANDLv.
std::string CMaplogic::GetMonsNameTxt(int monsterId) const {
    if (!m_pMapRes) return std::string();
    const MonsterInfo info = m_pMapRes->GetMonsterInfo(monsterId);
    if (info.nTemplateId == 0) return std::string();
    switch (info.nMonsterType) {
        case 1: return info.strName;
        case 2: return info.strName + "[" + UIText(107020033) + "]";
        case 3: return info.strName + "[boss]";
        default: return std::string();
    }
}

std::string CMaplogic::GetMonsLevlTxt(int monsterId) const {
    if (!m_pMapRes) return std::string();
    const MonsterInfo info = m_pMapRes->GetMonsterInfo(monsterId);
    if (info.nTemplateId == 0 || info.nMonsterType < 1 || info.nMonsterType > 3) return std::string();
    // LevelOf skips exactly one character and reads the number after it, so the level has to
    // follow directly on a single leading character. A longer prefix would spoil the colours in
    // the monster list.
    return "(" + std::to_string(info.nLevel) + UIText(101520007) + ")";
}

void CMaplogic::_SetHeroCoordinates(int tileX, int tileY) {
    if (!m_pText[3] || !m_pText[4]) return;
    m_pText[3]->SetText(UIText(107020028));
    m_pText[4]->SetText("X:" + std::to_string(tileX) + " Y:" + std::to_string(tileY));
    m_pText[4]->SetColor(0, 255, 0);
}

// The direction is remembered even when there is no dot to turn.
void CMaplogic::_TurnHeroDot(int direction) {
    if (m_pRoleSprite) m_pRoleSprite->setRotation(DirectionRotation(direction));
    m_nLastDirection = direction;
}

// Places the hero's dot and a hidden destination mark on the hero's tile. It must run before tile
// events can move the hero's dot, since UpdateRoleTile does nothing until both sprites exist.
void CMaplogic::InitRoleSprite() {
    CRole* hero = CRole::GetInstance();
    if (!m_pVisibleImage || !m_pText[3] || !m_pText[4] || !hero) {
        Sarnik::CLog::Log(kLogFile, "null m_pVisibleImage InitRoleSprite");
        return;
    }
    // UpdateTile compares incoming ids with this one to tell the hero's steps from those of other
    // entities.
    m_llRoleId = hero->GetEntityID();
    m_nRoleTileX = hero->GetTileX();
    m_nRoleTileY = hero->GetTileY();
    // A target equal to the hero's own tile stands for no trip under way.
    m_nTargetX = m_nRoleTileX;
    m_nTargetY = m_nRoleTileY;
    _SetHeroCoordinates(m_nRoleTileX, m_nRoleTileY);
    const engine::Vec2 p = _CoordinateConversion(static_cast<float>(m_nRoleTileX), static_cast<float>(m_nRoleTileY));
    m_pTargetSprite = _AddFrameSprite("map_waypoint.png", p, 100, kTargetTag);
    if (!m_pTargetSprite) {
        Sarnik::CLog::Log(kLogFile, "null m_pTargetSprite ShowLevel2mapImage");
        return;
    }
    m_pTargetSprite->setVisible(false);
    // A fresh mark stands on the hero; a destination of an earlier showing has no trail here.
    m_bTargetShown = false;
    m_pRoleSprite = _AddFrameSprite("map_people.png", p, 100, LowTag(m_llRoleId));
    if (!m_pRoleSprite) {
        Sarnik::CLog::Log(kLogFile, "null rolesprite ShowLevel2mapImage");
        return;
    }
    _TurnHeroDot(static_cast<int>(hero->GetDirection()));
}

// Follows a step of the hero: updates the coordinates text, the destination mark, the trail and
// the dot. The position is taken from the role itself, not looked up by the id passed in.
void CMaplogic::UpdateRoleTile(unsigned long long heroId) {
    (void)heroId;
    CRole* hero = CRole::GetInstance();
    if (!hero || !m_pVisibleImage || !m_pRoleSprite || !m_pTargetSprite) return;
    const int tileX = hero->GetTileX();
    const int tileY = hero->GetTileY();
    _SetHeroCoordinates(tileX, tileY);
    const engine::Vec2 p = _CoordinateConversion(static_cast<float>(tileX), static_cast<float>(tileY));
    if (m_bTargetShown) {
        // The trip ends only when both coordinates match the target; until then the mark is kept
        // visible.
        if (tileX != m_nTargetX || tileY != m_nTargetY) {
            m_pTargetSprite->setVisible(true);
        } else {
            m_pTargetSprite->setVisible(false);
            m_bTargetShown = false;
        }
    }
    for (auto it = m_vecWayDots.begin(); it != m_vecWayDots.end(); ++it) {
        // An exact comparison of floats: a trail dot goes only if its stored point equals the
        // converted hero tile to the last bit. A dot that is merely close stays.
        if (it->point.x == p.x && it->point.y == p.y) {
            if (it->pSprite) {
                it->pSprite->removeFromParentAndCleanup(true);
                // The trail holds a reference of its own besides the picture's, so the sprite is
                // taken off its parent first and then released here.
                it->pSprite->release();
            }
            m_vecWayDots.erase(it);
            // The erase invalidates the iterator, so the loop has to end here; one step removes at
            // most one dot.
            break;
        }
    }
    // On arrival this drops the dots that the hero passed without standing exactly on them. It has
    // to follow the arrival test above, which clears the flag.
    if (!m_bTargetShown) _ReleaseWayDots();
    m_pRoleSprite->setPosition(p);
    _TurnHeroDot(static_cast<int>(hero->GetDirection()));
}

// Only forgets the pointers. The sprites remain children of their batches until the batches
// themselves are removed.
void CMaplogic::_ClearDots() {
    m_mapPlayerDots.clear();
    m_mapMonsterDots.clear();
}

// Creates the dot for an entity and records it under the full id. It returns false, with nothing
// recorded for a new id, when the entity is unknown or the batch or picture is missing.
bool CMaplogic::_AddDot(engine::SpriteBatch* batch, std::map<unsigned long long, engine::Sprite*>& dots,
                        unsigned long long id, int z) {
    CEntityManager* entities = CEntityManager::GetInstance();
    CEntity* entity = entities ? entities->GetEntity(id) : nullptr;
    if (!entity || !batch || !m_pVisibleImage) return false;
    // A batch draws all its children from one texture, so the dot has to use the batch's own.
    engine::Sprite* dot = engine::Sprite::createWithTexture(batch->getTexture());
    if (!dot) return false;
    // A dot already shown for the id is replaced, never left behind unreachable.
    _DelDot(batch, dots, id);
    dot->setPosition(_CoordinateConversion(static_cast<float>(entity->GetTileX()), static_cast<float>(entity->GetTileY())));
    batch->addChild(dot, z, LowTag(id));
    // The dot is recorded only once it really hangs in the batch; otherwise the map would hold a
    // pointer that nothing keeps alive.
    if (dot->getParent() != batch) return false;
    dots[id] = dot;
    return true;
}

void CMaplogic::_DelDot(engine::SpriteBatch* batch, std::map<unsigned long long, engine::Sprite*>& dots,
                        unsigned long long id) {
    auto it = dots.find(id);
    if (it == dots.end()) return;
    // The stored sprite is touched only while there is a batch, and removed only if it belongs to
    // that batch. The map entry goes in either case.
    if (batch && it->second->getParent() == batch) batch->removeChild(it->second, true);
    dots.erase(it);
}

// Moves an existing dot to the entity's present tile. It never creates one, so an id without a dot
// or without an entity is ignored.
void CMaplogic::_MoveDot(const std::map<unsigned long long, engine::Sprite*>& dots, unsigned long long id) {
    auto it = dots.find(id);
    CEntityManager* entities = CEntityManager::GetInstance();
    CEntity* entity = entities ? entities->GetEntity(id) : nullptr;
    if (it == dots.end() || !entity) return;
    it->second->setPosition(
        _CoordinateConversion(static_cast<float>(entity->GetTileX()), static_cast<float>(entity->GetTileY())));
}

engine::Sprite* CMaplogic::GetPlayerDot(unsigned long long id) const {
    auto it = m_mapPlayerDots.find(id);
    return it == m_mapPlayerDots.end() ? nullptr : it->second;
}

engine::Sprite* CMaplogic::GetMonsterDot(unsigned long long id) const {
    auto it = m_mapMonsterDots.find(id);
    return it == m_mapMonsterDots.end() ? nullptr : it->second;
}

// A code other than 0 means the player has appeared, 0 that he has gone. The id is listed even if
// no dot can be made now, so that InitBatchNodeplayer can draw it when the panel is built.
void CMaplogic::UpdatePlayerList(CCEntityChange& event) {
    const unsigned long long id = event.llEntityId;
    if (event.cCode != 0) {
        m_vecPlayer.push_back(id);
        AddBatchNodePlayer(id);
    } else {
        // Removes every copy of the id, as an id reported twice is listed twice: {7, 9, 7} without
        // 7 leaves {9}.
        m_vecPlayer.erase(std::remove(m_vecPlayer.begin(), m_vecPlayer.end(), id), m_vecPlayer.end());
        DelBatchNodePlayer(id);
    }
}

void CMaplogic::UpdateMonsterList(CCMonsChange& event) {
    const unsigned long long id = event.llEntityId;
    if (event.cCode != 0) {
        CEntityManager* entities = CEntityManager::GetInstance();
        CMonster* monster = entities ? dynamic_cast<CMonster*>(entities->GetEntity(id)) : nullptr;
        // Monsters with mini-map flag 2 are left out of both the list and the picture, and so is
        // an id that does not belong to a monster.
        if (!monster || monster->GetMiniMapFlag() == 2) return;
        m_vecMonster.push_back(id);
        AddBatchNodeMns(id);
    } else {
        // Removal works from the id alone, so it succeeds even when the entity can no longer be
        // found.
        m_vecMonster.erase(std::remove(m_vecMonster.begin(), m_vecMonster.end(), id), m_vecMonster.end());
        DelBatchNodeMns(id);
    }
}

// Rebuilds the player batch and redraws a dot for each listed id. Ids whose entity is unknown are
// passed over by _AddDot.
void CMaplogic::InitBatchNodeplayer() {
    if (!m_pMaplogicUI || !m_pVisibleImage) return;
    if (m_pPlayerBatch) m_pPlayerBatch->removeFromParentAndCleanup(true);
    // The old dots went with their batch, so the pointer and the map are reset before any early
    // return below; otherwise later moves would reach removed sprites.
    m_pPlayerBatch = nullptr;
    m_mapPlayerDots.clear();
    engine::Texture* texture = engine::TextureCache::getInstance()->addImage("mapmark/marknpc.png.bt");
    if (!texture) return;
    m_pPlayerBatch = engine::SpriteBatch::createWithTexture(texture, 50);
    if (!m_pPlayerBatch) return;
    m_pVisibleImage->addChild(m_pPlayerBatch, 0, kPlayerBatchTag);
    for (unsigned long long id : m_vecPlayer) AddBatchNodePlayer(id);
}

// Monster counterpart of InitBatchNodeplayer, with the same order of resets. The mini-map flag is
// not tested here; UpdateMonsterList tests it before it lists an id.
void CMaplogic::InitBatchNodeMns() {
    if (!m_pMaplogicUI || !m_pVisibleImage) return;
    if (m_pMonsterBatch) m_pMonsterBatch->removeFromParentAndCleanup(true);
    m_pMonsterBatch = nullptr;
    m_mapMonsterDots.clear();
    engine::Texture* texture = engine::TextureCache::getInstance()->addImage("mapmark/monster.png.bt");
    if (!texture) return;
    m_pMonsterBatch = engine::SpriteBatch::createWithTexture(texture, 50);
    if (!m_pMonsterBatch) return;
    m_pVisibleImage->addChild(m_pMonsterBatch, 0, kMonsterBatchTag);
    for (unsigned long long id : m_vecMonster) AddBatchNodeMns(id);
}

// Without the panel no dot is made; the id waits in m_vecPlayer for the next rebuild.
void CMaplogic::AddBatchNodePlayer(unsigned long long id) {
    if (m_pMaplogicUI) _AddDot(m_pPlayerBatch, m_mapPlayerDots, id, 1);
}

void CMaplogic::DelBatchNodePlayer(unsigned long long id) { _DelDot(m_pPlayerBatch, m_mapPlayerDots, id); }

void CMaplogic::UpdatePlayer(unsigned long long id) { _MoveDot(m_mapPlayerDots, id); }

void CMaplogic::AddBatchNodeMns(unsigned long long id) {
    if (m_pMaplogicUI) _AddDot(m_pMonsterBatch, m_mapMonsterDots, id, 10);
}

void CMaplogic::DelBatchNodeMns(unsigned long long id) { _DelDot(m_pMonsterBatch, m_mapMonsterDots, id); }

void CMaplogic::UpdateMonster(unsigned long long id) { _MoveDot(m_mapMonsterDots, id); }

// Sends a tile change to the right kind of dot. The hero comes first because his dot is a sprite
// of its own and not in the player map.
void CMaplogic::UpdateTile(CCMapTileChanged& event) {
    const unsigned long long id = event.nEntityID;
    // The test for 0 keeps an event with id 0 from matching a hero id that is itself 0.
    if (id == m_llRoleId && id != 0) {
        UpdateRoleTile(id);
        return;
    }
    CEntityManager* entities = CEntityManager::GetInstance();
    CEntity* entity = entities ? entities->GetEntity(id) : nullptr;
    if (!entity) return;
    // Entities that are neither players nor monsters have no moving dot here.
    if (entity->ClassType() == ECT_PLAYER)
        UpdatePlayer(id);
    else if (entity->ClassType() == ECT_MONSTER)
        UpdateMonster(id);
}

// Reads a member's position from a packet: a 64-bit id, two 16-bit coordinates and one more byte.
void CMaplogic::UpdateTeamPlayer(const void* payload, unsigned int length) {
    CDataParse in(payload, length);
    const unsigned long long memberId = in.ReadINT_64();
    const unsigned short x = in.ReadUINT16();
    const unsigned short y = in.ReadUINT16();
    // The value is not used, but reading it makes a packet without this byte count as incomplete.
    in.ReadUINT8();
    // One test after all the reads covers each of them, so a short packet changes nothing on the
    // picture.
    if (in.Failed()) {
        Sarnik::CLog::Log(kLogFile, "118112 数据不完整");
        return;
    }
    CRole* hero = CRole::GetInstance();
    // A hero without a team ignores positions that still come in.
    if (!m_pVisibleImage || !hero || hero->GetTroopID() == 0) return;
    _ShowTeamPlayer(memberId, x, y);
}

// Shows a member's dot, creating it the first time and only moving it after that.
void CMaplogic::_ShowTeamPlayer(unsigned long long memberId, int x, int y, int flag) {
    (void)flag;
    if (!m_pVisibleImage) return;
    // The stored dot even for id 0 (which GetTeamPlayer never hands out): a second one
    // under the same key would stay on the picture out of every team event's reach.
    auto it = m_mapTeamDots.find(memberId);
    engine::Sprite* dot = it == m_mapTeamDots.end() ? nullptr : it->second;
    if (!dot) {
        dot = engine::Sprite::createWithSpriteFrameName("map_teammeet.png");
        if (!dot) return;
        m_pVisibleImage->addChild(dot, 50);
        m_mapTeamDots[memberId] = dot;
    }
    // Member positions are finer than tiles, with 25 units to a tile. The division is in whole
    // numbers, so 1012 gives tile 40.
    dot->setPosition(_CoordinateConversion(static_cast<float>(x / 25), static_cast<float>(y / 25)));
}

void CMaplogic::_ShowTeamAllPlayer() {
    CRoleTeam* team = CRoleTeam::GetInstance();
    CRole* hero = CRole::GetInstance();
    if (!team) return;
    for (const STeamMemberInfo& member : team->GetMemberInfoVec()) {
        // Only members on the map being shown are drawn, which need not be the map the hero is on.
        if (static_cast<unsigned long long>(member.nMapId) != static_cast<unsigned long long>(m_nShowMapId)) continue;
        // The hero already has his own dot.
        if (hero && member.llPlayerId == hero->GetEntityID()) continue;
        _ShowTeamPlayer(member.llPlayerId, member.nPosX, member.nPosY);
    }
}

engine::Sprite* CMaplogic::GetTeamPlayer(unsigned long long memberId) const {
    if (memberId == 0) return nullptr;
    auto it = m_mapTeamDots.find(memberId);
    return it == m_mapTeamDots.end() ? nullptr : it->second;
}

// The sprites are taken off the picture before the map is cleared, since the map holds the
// pointers needed to reach them.
void CMaplogic::_RemoveTeamDots() {
    for (auto& dot : m_mapTeamDots) dot.second->removeFromParentAndCleanup(true);
    m_mapTeamDots.clear();
}

// Kind 1 removes the dots of the whole team, kind 2 that of one member; other kinds change
// nothing. A member without a dot is ignored.
void CMaplogic::_DealTeamUpdate(CTeamPositionUpdateEvent& event) {
    if (event.nKind == 1) {
        _RemoveTeamDots();
    } else if (event.nKind == 2) {
        auto it = m_mapTeamDots.find(event.llMemberId);
        if (it != m_mapTeamDots.end()) {
            it->second->removeFromParentAndCleanup(true);
            // Erased together with the sprite, so that a later position for this member creates a
            // new dot and does not move a removed one.
            m_mapTeamDots.erase(it);
        }
    }
}

}  // namespace Dax
