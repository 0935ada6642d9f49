/*
 * Builds a small game world and puts monsters, players, NPCs and drops around the hero for a test
 * to look at. Tables, layouts and pictures go into the asset folder, Enter brings the hero in and
 * loads the picture frames, and after that each Add helper encodes a server record, sends it and
 * runs frames until the entity registry holds the id. Leaves waits the same way for the id to go.
 * Since the helpers wait on the registry, a test can look an entity up straight after the call.
 * The template constants and m_mapId tie the tables to the records, so both sides must keep using
 * them.
 */
#pragma once
// What the portrait and nearby-list tests share: the HUD fixture with the two pieces'
// layouts, the monster, NPC and item tables they read, the texts they show, and the
// server messages that bring monsters, players, NPCs and drops into view and take them
// out again.

#include <cstdint>
#include <string>
#include <vector>

#include "Eneity/CPlayer.h"
#include "Eneity/Monster.h"
#include "Eneity/Npc.h"
#include "Eneity/SceneItem.h"
#include "HudFixture.h"
#include "anim/AnimWriter.h"
#include "Logic/OthersHead/NearInfoLogic.h"
#include "Logic/OthersHead/OthersHeadUILogic.h"
#include "Engine/SpriteFrameCache.h"
#include "SDK/core/Events.h"
#include "fixtures/MapPanelTables.h"
#include "fixtures/MonsterRecords.h"
#include "fixtures/NpcRecords.h"
#include "fixtures/PlayerRecords.h"
#include "fixtures/TableLayouts.h"
#include "ui/ImageFixture.h"
#include "ui/OthersHeadLayouts.h"

namespace othershead {

using Dax::CPublicDispatcher;

// Monster templates: type 1 plain, 3 boss, 2 elite; 3000 shows a text for its name;
// 10012 is never listed.
const int kPlain = 7001, kBoss = 7002, kElite = 7003, kRenamed = 3000, kNeverListed = 10012;
// NPC templates: 40000 is the one the nearby list takes.
const int kListedNpc = 40000, kOtherNpc = 31001;
// Item templates: 1011 heads the drops, 1001-1004 and 1011 are of highest grade.
const int kFirstDrop = 1011, kGradeDrop = 1002, kDropA = 20001, kDropB = 20005, kDropC = 20009;
// Copper and gold are item templates too, of ids -1 and -2.
const int kCopperDrop = -1, kGoldDrop = -2;

// The high half goes before the low one, and the second cast drops the upper 32 bits: 0x100000002
// is written as BE32(1) followed by BE32(2).
inline std::string BE64(uint64_t v)
{
    return loopback::BE32(static_cast<uint32_t>(v >> 32)) + loopback::BE32(static_cast<uint32_t>(v));
}
// High byte first, so 0x0102 gives the bytes 01 02. The braces list the characters, which keeps
// zero bytes: BE16(1) is two bytes long, not an empty string.
inline std::string BE16(uint16_t v) { return std::string{char(v >> 8), char(v & 0xFF)}; }
// A 16-bit count, then eight bytes for each id: one id makes 10 bytes, an empty list only the two
// bytes of a zero count.
inline std::string IdList(std::initializer_list<uint64_t> ids)
{
    std::string out = BE16(static_cast<uint16_t>(ids.size()));
    for (uint64_t id : ids)
        out += BE64(id);
    return out;
}

// The id has no default and must be set; the rest describes a level 10 boss at full health.
struct MonsterSpec {
    uint64_t id;
    int templateId = kBoss;
    int level = 10;
    std::string name = "m";
    int turnTo = 0;
    int hp = 500, maxHp = 500;
};

class OthersHeadTest : public hudtest::HudTest {
protected:
    // The grid is 40 by 30. The helpers' default tiles, 10 to 16 across and 10 to 12 down, lie
    // well inside it.
    std::vector<mapw::MapEntry> Maps() const override
    {
        mapw::MapEntry m;
        m.id = m_mapId;
        m.name = "map" + std::to_string(m_mapId);
        m.grid = mapw::MapGrid(40, 30);
        return {m};
    }

    // A failed ASSERT returns from this function, so the first file that can't be written leaves
    // the later ones unwritten too.
    void WriteAssets() override
    {
        ASSERT_TRUE(uiw::WriteOthersHeadLayouts(Asset("ui/960X640")));
        ASSERT_TRUE(uiw::WriteOthersHeadSheet(Asset("ui/othershead.plist")));
        // Only the default head: every monster's own picture is missing.
        ASSERT_TRUE(uiw::SaveBytes(Asset("head/monster/monsterhead_0.png.bt"), uiw::TinyImage(16, 16)));
        fixtures::TableWriter monsters(fixtures::MonsterTableColumns());
        // kRenamed shares type 3 with kBoss, and kNeverListed type 1 with kPlain, so special
        // treatment of those two can only come from the id, not the type.
        const struct {
            int id, type;
        } kinds[] = {{kPlain, 1}, {kBoss, 3}, {kElite, 2}, {kRenamed, 3}, {kNeverListed, 1}};
        // Names in the table are tpl plus the id, while the server record says "m" by default, so
        // a shown name tells which of the two it came from.
        for (const auto& k : kinds) {
            fixtures::MonsterPanelSpec spec;
            spec.id = k.id;
            spec.name = "tpl" + std::to_string(k.id);
            spec.type = k.type;
            monsters.AddRow(fixtures::MonsterPanelRow(spec));
        }
        ASSERT_TRUE(monsters.WriteFile(Asset("res/d_monster.res")));
        fixtures::TableWriter npcs(fixtures::NpcTableColumns());
        // Both NPC templates stand on the same map, so the map can't be what separates the listed
        // one from the other.
        for (int id : {kListedNpc, kOtherNpc}) {
            fixtures::NpcPanelSpec spec;
            spec.id = id;
            spec.mapId = m_mapId;
            spec.name = "npc" + std::to_string(id);
            npcs.AddRow(fixtures::NpcPanelRow(spec));
        }
        ASSERT_TRUE(npcs.WriteFile(Asset("res/d_npc.res")));
        const std::vector<fixtures::Column> columns = fixtures::ItemTableColumns();
        fixtures::TableWriter items(columns);
        // id, name, default colour, lowest level
        const struct {
            int id;
            const char* name;
            // The seven colours all differ, while jade, copper and gold share lowest level 1: an
            // order by colour has no ties, an order by level does.
            int colour, lowest;
        } drops[] = {{kFirstDrop, "jade", 5, 1},  {kGradeDrop, "pearl", 4, 2}, {kDropA, "herb", 1, 3},
                     {kDropB, "sword", 3, 30}, {kDropC, "stone", 9, 40},
                     {kCopperDrop, "copper", 0, 1}, {kGoldDrop, "gold", 2, 1}};
        // In each pair the column number comes first. The id fills columns 1 and 46, the lowest
        // level 15 and the colour 43; for the sword that is 20005, 30 and 3.
        for (const auto& d : drops)
            items.AddRow(fixtures::LayoutRow(
                columns, {{1, d.id}, {2, d.name}, {3, 2}, {15, d.lowest}, {43, d.colour}, {46, d.id}}));
        ASSERT_TRUE(items.WriteFile(Asset("res/d_item.res")));
        // The nearby button's mark: action 47 (the effect record's default), one page.
        animw::BSpriteWriter mark;
        const int module = mark.AddModule(0, 0, 40, 40);
        // Animations are added one after another from 0, so it takes 48 of them before action 47
        // exists; the bound has to stay inclusive.
        for (int action = 0; action <= 47; ++action)
            mark.AddSimpleAnimation({{module, 0, 0, 0}}, {1, 1});
        ASSERT_TRUE(animw::WriteAnimFolder(m_assets, Dax::CNearInfoLogic::kEffectKey, mark, 1, 64));
    }

    void SetUp() override
    {
        // An override replaces the base's SetUp, so it has to be called by hand, and first, so
        // that the words go into a fixture already set up.
        HudTest::SetUp();
        // Each text is "t" plus its own id, so a shown string tells which text was looked up.
        for (int id : {102220001, 102220002, 102220003, 102220004, 102220005, 102220006, 102220007, 102220008,
                       102220009, 102220010, 102220011, 108910008, 105010040, 104310004, 104310005, 104310006,
                       104310007, 104310008})
            Word(id, "t" + std::to_string(id));
        // Bit 0 gives text 108020001 as "type1", bit 8 gives 108020009 as "type9".
        for (int bit = 0; bit <= 8; ++bit)
            Word(108020001 + bit, "type" + std::to_string(bit + 1));
    }

    // The world with the pieces' pictures loaded (the nearby button is built by then and
    // needs none).
    void Enter(int tileX = 10, int tileY = 10)
    {
        // A fatal failure inside EnterWorld returns only from there; the macro stops Enter as
        // well. Callers need the same wrapper around Enter.
        ASSERT_NO_FATAL_FAILURE(EnterWorld(tileX, tileY));
        ASSERT_TRUE(engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("ui/othershead.plist"));
    }

    // FindPanel gives an untyped pointer and static_cast checks nothing, so the key string and the
    // class must be changed together.
    Dax::COthersHeadUILogic* Portrait()
    {
        return static_cast<Dax::COthersHeadUILogic*>(
            const_cast<void*>(Hub().FindPanel("m_pOthersHeadUILogic")));
    }
    Dax::CNearInfoLogic* Near()
    {
        return static_cast<Dax::CNearInfoLogic*>(const_cast<void*>(Hub().FindPanel("m_pNearInfoLogic")));
    }

    // Null means no registry, no such id, or an entity of another type; the dynamic_cast makes the
    // last case fail cleanly.
    template <class T>
    static T* Entity(uint64_t id)
    {
        return Registry() ? dynamic_cast<T*>(Registry()->GetEntity(id)) : nullptr;
    }

    // Runs frames until the registry holds (or no longer holds) the id.
    bool UntilPresent(uint64_t id, bool present = true)
    {
        // The && turns the pointer into a bool that can be compared with present. Without a
        // registry the id counts as absent.
        return FramesUntil([&] { return (Registry() && Registry()->GetEntity(id)) == present; });
    }

    // Creation and health are two messages, and the second names the monster by id, so it is sent
    // only once the registry holds it. On return both health values can be read.
    void AddMonster(const MonsterSpec& m, int tileX = 14, int tileY = 10)
    {
        fixtures::MonsterAppearRecord r;
        r.id = m.id;
        r.templateId = m.templateId;
        r.name = m.name;
        r.level = m.level;
        r.mapId = m_mapId;
        // Tile to pixel at 25 a tile, plus 12 for the middle: tile 14 gives 362, tile 10 gives
        // 262. The int16_t holds tiles up to 1310.
        r.x = static_cast<int16_t>(tileX * 25 + 12);
        r.y = static_cast<int16_t>(tileY * 25 + 12);
        r.hp = m.hp;
        r.maxHp = m.maxHp;
        r.turnTo = m.turnTo;
        const fixtures::Bytes b = r.Encode();
        // The string is built from the byte range, so zero bytes inside the record are kept.
        ServerSends(101102, std::string(b.begin(), b.end()));
        ASSERT_TRUE(UntilPresent(m.id)) << "monster " << m.id;
        // The maximum and the value as the server sets them later (114104).
        ServerSends(114104, BE64(m.id) + loopback::BE32(static_cast<uint32_t>(m.maxHp)) +
                                loopback::BE32(static_cast<uint32_t>(m.hp)));
        // The monster is looked up afresh on each check, so no pointer is held across frames in
        // which it might go.
        ASSERT_TRUE(FramesUntil([&] {
            Dax::CMonster* monster = Entity<Dax::CMonster>(m.id);
            return monster && monster->GetMaxpHP() == m.maxHp && monster->GetHP() == m.hp;
        })) << "monster " << m.id << " health";
    }

    // The player record has no id set in it: the id goes ahead of the record as eight bytes, while
    // the other kinds carry theirs inside.
    void AddPlayer(uint64_t id, const std::string& name, int level, uint64_t guild = 0, int tileX = 12, int tileY = 12)
    {
        fixtures::PlayerAppearRecord r;
        r.name = name;
        r.level = level;
        r.guild = guild;
        r.x = static_cast<int16_t>(tileX * 25 + 12);
        r.y = static_cast<int16_t>(tileY * 25 + 12);
        const fixtures::Bytes b = r.Encode();
        ServerSends(101101, BE64(id) + std::string(b.begin(), b.end()));
        ASSERT_TRUE(UntilPresent(id)) << "player " << id;
    }

    // No position is set, so the NPC stands where the record's defaults put it. The name sent is
    // plain "npc", unlike the table's "npc40000".
    void AddNpc(uint64_t id, int templateId)
    {
        fixtures::NpcAppearRecord r;
        r.entityId = id;
        r.templateId = templateId;
        r.name = "npc";
        const fixtures::Bytes b = r.Encode();
        ServerSends(101129, std::string(b.begin(), b.end()));
        ASSERT_TRUE(UntilPresent(id)) << "npc " << id;
    }

    // Money goes through the same record, with kCopperDrop or kGoldDrop as the template.
    void AddDrop(uint64_t id, int templateId, uint8_t extras = 0, uint8_t full = 0, int tileX = 16, int tileY = 10)
    {
        fixtures::GoodsRecord r;
        r.instanceId = id;
        r.templateId = templateId;
        r.appendCount = extras;
        r.fullAppend = full;
        r.pixelX = static_cast<int16_t>(tileX * 25 + 12);
        r.pixelY = static_cast<int16_t>(tileY * 25 + 12);
        const fixtures::Bytes b = r.Encode();
        ServerSends(101103, std::string(b.begin(), b.end()));
        ASSERT_TRUE(UntilPresent(id)) << "drop " << id;
    }

    // A leave list (101105 players, 101106 monsters, 101107 drops, 101130 NPCs).
    void Leaves(unsigned int msg, uint64_t id)
    {
        ServerSends(msg, IdList({id}));
        // An id that was never there passes at once, so add the entity before taking it away.
        ASSERT_TRUE(UntilPresent(id, false)) << "left: " << id;
    }

    // Raises the click event directly: no touch or position is involved, and the id isn't checked
    // here.
    static void Click(uint64_t id)
    {
        CEntityClicked clicked;
        clicked.llEntityId = id;
        CPublicDispatcher::GetInstance()->DispatchEvent(clicked);
    }

    // Keeps the list's order, so comparing with an expected vector checks the sorting as well as
    // the members.
    static std::vector<uint64_t> Ids(const Dax::CNearInfoLogic::NearList& list)
    {
        std::vector<uint64_t> out;
        for (const Dax::SNearEntityInfo& e : list)
            out.push_back(e.llEntityId);
        return out;
    }
    // Entry i belongs to entry i of Ids for the same list.
    static std::vector<int> Values(const Dax::CNearInfoLogic::NearList& list)
    {
        std::vector<int> out;
        for (const Dax::SNearEntityInfo& e : list)
            out.push_back(e.nSortValue);
        return out;
    }

    // Set it before the map and tables are written; AddMonster reads it too, and a later change
    // would name a map the world doesn't have.
    int m_mapId = hudtest::kMapId;
};

} // namespace othershead
