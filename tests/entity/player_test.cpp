// The player model: the appear record 101101, the attribute model and the
// message table, worn equipment and the fight power.

#include <gtest/gtest.h>

#include <climits>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "Activity/Activity.h"
#include "Activity/StateActivity.h"
#include "Config/CEquipment.h"
#include "Config/HorseData.h"
#include "Config/SkillDataMgr.h"
#include "EntityFixture.h"
#include "Engine/AudioEngine.h"
#include "Eneity/Attacher.h"
#include "Eneity/CPlayer.h"
#include "Eneity/EntityManager/EntityManager.h"
#include "Eneity/TempletMgr.h"
#include "GuildFeed.h"
#include "Logic/Guild/CGuildManager.h"
#include "Logic/Setting/CSystemSetting.h"
#include "Logic/Team/RoleTeam.h"
#include "Message/MsgIds.h"
#include "SDK/Animation/AniAutoReleaseMgr.h"
#include "SDK/Animation/AnimationCreator.h"
#include "SDK/Animation/NewAnimation.h"
#include "SDK/core/CDataParse.h"
#include "SDK/core/Events.h"
#include "ShowObject/DressUpAnimationShow.h"
#include "Utility/CProducerAndConsumer.h"
#include "Utility/SendMsg.h"
#include "World/CLoadResData.h"
#include "World/CLoadResource.h"
#include "World/GameMap.h"
#include "anim/FigureWriter.h"
#include "fixtures/PlayerRecords.h"
#include "fixtures/ResWriter.h"
#include "fixtures/TableLayouts.h"

namespace {

using Dax::CPlayer;
using fixtures::Bytes;

// HeroLink reports this id as the hero's. Tests that need an ordinary player use kSelf, and the
// two must differ because several messages treat the hero in a special way.
const unsigned long long kHeroId = 900;
const unsigned long long kSelf = 7;

// Item templates: id, item type, kind, attack, look.
const int kWeapon = 501;
// Has the same look, 501, as the first weapon. A swap between them cannot be seen in the part's
// folder, only in the weapon id and the events.
const int kSecondWeapon = 502;
const int kArmour = 301;
const int kRing = 705;
const int kKindZero = 800;
const int kKindEleven = 811;
// Mount items have item type 13, and their kind, here 20, is also the position they are found at.
const int kMountSaddle = 920;
const int kMountBadKind = 924;
const int kNotEquipment = 950;
const int kStrongRing = 706;
// Table cells as large as a patch may make them: each worth 2,100,000,000.
const int kHugeRing = 707;
// 1,500,000,000 attack x 14 / 10 is 2,100,000,000, which still fits an int. Two such items
// together do not, which is what the fight power test needs.
const int kHugeBand = 708;

// Stands in for the game's knowledge of who the hero is. SetUp installs it through a static
// setter, so it must be taken out again before the fixture is destroyed.
class HeroLink : public Dax::IHeroLink {
public:
    unsigned long long GetHeroID() override { return hero; }
    unsigned long long GetHeroTargetID() override { return 0; }
    unsigned long long hero = kHeroId;
};

// Counts the re-dressing refreshes the equipment makes.
class TestPlayer : public CPlayer {
public:
    // With id 0 the entity id is left unset, which suits a player that receives its id from Init
    // later.
    explicit TestPlayer(unsigned long long id = 0, char sex = 1) {
        if (id) _SetEntityID(id);
        _SetSex(sex);
    }
    // Only a start of -1 is counted, the value a re-dressing uses. The call is passed on
    // afterwards, so the real figure is still refreshed.
    void ChangeShow(int start) override {
        if (start == -1) ++redresses;
        CPlayer::ChangeShow(start);
    }
    int redresses = 0;
};

// Records the events raised on one player.
class PlayerEvents : public CObjectBase {
public:
    // One change of worn equipment. The value of change is 0 when an item goes on and 1 when it
    // comes off, and caller is the number handed to _AddEquipment or _RemoveEquipment.
    struct Equip {
        int slot, change, caller;
        std::string name;
        bool operator==(const Equip& o) const {
            return slot == o.slot && change == o.change && caller == o.caller && name == o.name;
        }
    };
    // One sent value: kind 1 is hp, 2 mp, 3 sp and 4 level. A level has no maximum and reports 0
    // there.
    struct Attr {
        int kind, value, max;
        bool operator==(const Attr& o) const { return kind == o.kind && value == o.value && max == o.max; }
    };
    void Watch(CPlayer& player) {
        player.AddEventListener(CRoleAttrChanged::EventName, this, &PlayerEvents::OnEvent);
        player.AddEventListener(CDeffenderAttrChanged::EventName, this, &PlayerEvents::OnEvent);
        player.AddEventListener(CRoleEquipChanged::EventName, this, &PlayerEvents::OnEvent);
    }
    // The name is checked before each cast, because the three events arrive at the same handler as
    // a plain Event. The fields are copied out, so the lists stay valid after the event is gone.
    // Order is kept within a list but not between lists.
    void OnEvent(Event& e) {
        if (e.name == CRoleAttrChanged::EventName) attrs.push_back(static_cast<CRoleAttrChanged&>(e).nAttr);
        if (e.name == CDeffenderAttrChanged::EventName) {
            CDeffenderAttrChanged& d = static_cast<CDeffenderAttrChanged&>(e);
            values.push_back({d.nKind, d.nValue, d.nMax});
        }
        if (e.name == CRoleEquipChanged::EventName) {
            CRoleEquipChanged& q = static_cast<CRoleEquipChanged&>(e);
            equips.push_back({q.wearPosition, q.changeType, q.byStrengthen, q.itemName});
        }
    }
    std::vector<int> attrs;
    std::vector<Attr> values;
    std::vector<Equip> equips;
};

// With these operators next to the types, a failed comparison prints the fields instead of raw
// bytes.
std::ostream& operator<<(std::ostream& os, const PlayerEvents::Equip& e) {
    return os << "(" << e.slot << "," << e.change << "," << e.caller << "," << e.name << ")";
}
std::ostream& operator<<(std::ostream& os, const PlayerEvents::Attr& a) {
    return os << "(" << a.kind << "," << a.value << "," << a.max << ")";
}

// Returns the answer of MessageProc: true means the player has dealt with the message, false that
// it passes on.
bool Send(CPlayer& p, unsigned int id, const Bytes& bytes) {
    return p.MessageProc(id, bytes.data(), static_cast<unsigned int>(bytes.size()));
}

class PlayerTest : public entitytest::EntityTest {
protected:
    // The order matters: files are written before the object that reads them is made, and the
    // registry comes after the managers its players use. A new table has to be written ahead of
    // its manager here.
    void SetUp() override {
        EntityTest::SetUp();
        mapw::MapEntry entry;
        entry.id = 1001;
        entry.grid = mapw::MapGrid(40, 40, true);
        entry.writeLayout = false;
        mapw::MapSetWriter maps;
        maps.Add(entry);
        WriteMaps(maps);
        m_map.reset(new Dax::GameMap());
        m_map->LoadMap(1001);

        // Folders 1 and 2 are the bare bodies, 301 is the armour, 501 the weapon, and 0 the
        // placeholder for a look that is not there. A test that dresses something else has to add
        // its folder here.
        ASSERT_TRUE(animw::WriteFigureSet(m_root, "7",
                                          {"animation/playerwalk/1/", "animation/playerwalk/2/",
                                           "animation/playerwalk/21/", "animation/playerwalk/22/",
                                           "animation/playerwalk/0/", "animation/playerwalk/301/",
                                           "animation/weaponwalk/male/501/", "animation/weaponwalk/male/0/"}));
        m_formats.reset(new CAniFormatMananger());
        m_loader.reset(new Dax::CLoadResource());
        m_loader->InitWithVersion("7");
        m_keep.reset(new Dax::CAniAutoReleaseMgr());

        WriteItems();
        m_templates.reset(new Dax::CTempletMgr());
        ASSERT_TRUE(m_templates->Init());
        WriteSkillsAndHorses();
        m_skills.reset(new Dax::CSkillDataMgr());
        m_horses.reset(new Dax::CHorseDataMgr());
        m_settings.reset(new Dax::CSystemSetting());
        // Takes the one-time download offer out of the way, so that these tests do not start with
        // it pending.
        m_settings->SetFirstShowDownloadUI(false);
        // The queue is reached through a global pointer to a member of this fixture, so TearDown
        // must clear the pointer.
        Dax::SetMainMessageQueue(&m_queue);
        m_registry.reset(new Dax::CEntityManager());
        Dax::CAttacher::SetHeroLink(&m_link);
    }

    void TearDown() override {
        // Cleared first, because the links some tests install capture locals of the test body,
        // which no longer exist by now.
        CPlayer::SetLinks(Dax::SPlayerLinks());
        Dax::CAttacher::SetHeroLink(nullptr);
        // The players go while the templates, skills, horses and settings still exist; those are
        // released further down.
        m_registry.reset();
        Dax::SetMainMessageQueue(nullptr);
        // The queue is emptied only after its pointer is cleared, so that nothing new can be
        // posted through it. Each buffer taken out is handed back through GarbageHandle.
        void* data = nullptr;
        unsigned int size = 0;
        while (m_queue.Consumer(data, size)) m_queue.GarbageHandle(data, size);
        m_settings.reset();
        m_horses.reset();
        m_skills.reset();
        m_templates.reset();
        CAnimationShow::RemoveBatch();
        delete Dax::CLoadResData::GetInstance();
        engine::Director::getInstance()->frame(0.f);
        m_keep.reset();
        m_loader.reset();
        // Objects waiting in the release pool are let go while the format manager still exists; it
        // is reset on the next line.
        engine::PoolManager::getInstance()->drain();
        m_formats.reset();
        m_map.reset();
        EntityTest::TearDown();
    }

    // Columns: 1 id, 2 name, 3 item type, 14 kind, 18 attack, 47 look.
    void WriteItems() {
        const std::vector<fixtures::Column> columns = fixtures::ItemTableColumns();
        fixtures::TableWriter table(columns);
        // The type tells worn items (1) from mount items (13), and 2 is no equipment at all. The
        // kind then decides the slot, so ring 705 of kind 5 is looked up at position 5.
        struct Row {
            int id, type, kind, attack;
            const char* look;
        } rows[] = {{kWeapon, 1, 1, 0, "501"},       {kSecondWeapon, 1, 1, 0, "501"}, {kArmour, 1, 2, 0, "301"},
                    {kRing, 1, 5, 10, ""},           {kStrongRing, 1, 6, 20, ""},     {kKindZero, 1, 0, 0, ""},
                    {kKindEleven, 1, 11, 0, ""},     {kMountSaddle, 13, 20, 10, ""},  {kMountBadKind, 13, 24, 10, ""},
                    {kNotEquipment, 2, 1, 0, ""},     {kHugeRing, 1, 5, 1500000000, ""},
                    {kHugeBand, 1, 6, 1500000000, ""}};
        for (const Row& r : rows) {
            // The name is built from the id, item501 for instance, and the equipment events are
            // compared with these texts.
            std::vector<std::pair<int, fixtures::Cell>> cells = {
                {1, r.id}, {2, "item" + std::to_string(r.id)}, {3, r.type}, {14, r.kind}, {47, r.look}};
            // Attack, then nine attributes at 0.
            for (int c = 18; c <= 27; ++c) cells.push_back({c, c == 18 ? r.attack : 0});
            table.AddRow(fixtures::LayoutRow(columns, cells));
        }
        ASSERT_TRUE(table.WriteFile(m_root + "/res/d_item.res"));
    }

    // Skill 101 level 2 is worth 33; mount grade 3 (level cap 5) has an attribute
    // record for level 5; grade 4 has none.
    void WriteSkillsAndHorses() {
        const std::vector<fixtures::Column> skills = fixtures::SkillModelTableColumns();
        fixtures::TableWriter skillTable(skills);
        // Only level 2 of skill 101 has a row. The same skill at level 3 therefore has no fight
        // power to find, which one test relies on.
        skillTable.AddRow(fixtures::LayoutRow(skills, {{1, "101_2"}, {2, 101}, {37, 2}, {67, 33}}));
        ASSERT_TRUE(skillTable.WriteFile(m_root + "/res/d_skill_model.res"));

        fixtures::TableWriter horseSkills(fixtures::HorseSkillsTableColumns());
        horseSkills.AddRow(fixtures::LayoutRow(fixtures::HorseSkillsTableColumns(), {{1, 1}}));
        ASSERT_TRUE(horseSkills.WriteFile(m_root + "/res/d_horse_skills.res"));
        const std::vector<fixtures::Column> basic = fixtures::HorseBasicTableColumns();
        fixtures::TableWriter basicTable(basic);
        // Grades 3 and 4 both have a level cap of 5 in column 9; they differ in that only grade 3
        // has an addition record.
        basicTable.AddRow(fixtures::LayoutRow(basic, {{1, 3}, {9, 5}}));
        basicTable.AddRow(fixtures::LayoutRow(basic, {{1, 4}, {9, 5}}));
        ASSERT_TRUE(basicTable.WriteFile(m_root + "/res/d_horse_basic.res"));
        const std::vector<fixtures::Column> add = fixtures::HorseAdditionTableColumns();
        fixtures::TableWriter addTable(add);
        // Attack 10 and move speed 2 at level 5.
        std::vector<std::pair<int, fixtures::Cell>> cells = {{1, "3_5"}};
        // Column 4 is attack and column 12 move speed; the columns between are written as 0 so
        // that nothing else adds to the mount's power.
        for (int c = 4; c <= 12; ++c) cells.push_back({c, c == 4 ? 10 : c == 12 ? 2 : 0});
        addTable.AddRow(fixtures::LayoutRow(add, cells));
        ASSERT_TRUE(addTable.WriteFile(m_root + "/res/d_horse_addition.res"));
        fixtures::TableWriter exp(fixtures::HorseSkillExpTableColumns());
        exp.AddRow(fixtures::LayoutRow(fixtures::HorseSkillExpTableColumns(), {{1, "1_1"}, {2, 0}}));
        ASSERT_TRUE(exp.WriteFile(m_root + "/res/d_horse_skill_exp.res"));
    }

    // A player built from an appear record, as the game world does it.
    TestPlayer* Appear(unsigned long long id, const fixtures::PlayerAppearRecord& record) {
        // The encoded bytes are kept in a named local, because the parser reads from them during
        // the call.
        const Bytes bytes = record.Encode();
        return AppearBytes(id, bytes);
    }
    // Init is expected to succeed even for a record that was cut, so this helper also serves the
    // tests with broken input. Init registers the player, and the tests keep a plain pointer that
    // they do not delete.
    TestPlayer* AppearBytes(unsigned long long id, const Bytes& bytes) {
        TestPlayer* player = new TestPlayer();
        Dax::CDataParse parse(bytes.data(), static_cast<unsigned int>(bytes.size()));
        EXPECT_TRUE(player->Init(id, parse));
        return player;
    }

    // A registered player on tile (10, 10).
    TestPlayer* AddPlayer(unsigned long long id, char sex = 1) {
        // Adding the player to the registry gives it a figure. Tests about looks need this helper,
        // while those that build a TestPlayer on the stack see only the model and its events.
        TestPlayer* player = new TestPlayer(id, sex);
        player->SetTile(10, 10, false);
        player->SetPixel(263.f, 263.f);
        EXPECT_TRUE(m_registry->AddEntity(player));
        return player;
    }

    // Returns whether the item was accepted. The caller value is not judged here; it comes back
    // unchanged in the equipment event.
    bool Wear(CPlayer& player, const fixtures::EquipmentRecord& record, unsigned char caller = 0) {
        const Bytes bytes = record.Encode();
        Dax::CDataParse parse(bytes.data(), static_cast<unsigned int>(bytes.size()));
        return player._AddEquipment(parse, caller);
    }
    static fixtures::EquipmentRecord Item(unsigned long long instance, int templateId) {
        fixtures::EquipmentRecord r;
        r.instanceId = instance;
        r.templateId = templateId;
        return r;
    }

    // An absent figure and an absent part both give an empty text, so a comparison with a folder
    // fails cleanly instead of reading through null.
    static std::string PartFolder(CPlayer& p, EDressUp_Animation part) {
        CNewAnimation* a = p.GetBodyShow() ? p.GetBodyShow()->GetPart(part) : nullptr;
        return a ? a->GetFolder() : std::string();
    }

    std::unique_ptr<Dax::GameMap> m_map;
    std::unique_ptr<CAniFormatMananger> m_formats;
    std::unique_ptr<Dax::CLoadResource> m_loader;
    std::unique_ptr<Dax::CAniAutoReleaseMgr> m_keep;
    std::unique_ptr<Dax::CTempletMgr> m_templates;
    std::unique_ptr<Dax::CSkillDataMgr> m_skills;
    std::unique_ptr<Dax::CHorseDataMgr> m_horses;
    std::unique_ptr<Dax::CSystemSetting> m_settings;
    // The registry holds players that use the managers above, so it must be the first of these to
    // be reset.
    std::unique_ptr<Dax::CEntityManager> m_registry;
    CProducerAndConsumer m_queue;
    HeroLink m_link;
};

// ---- appear record ----

TEST_F(PlayerTest, AppearRecordFillsRegistersAndWalks) {
    // The low bits of a run byte count its tiles: 0x43 leads 3 tiles from (10, 10) to (13, 10),
    // and 0x85 then 5 tiles down to (13, 15). The start is a node too, so two runs give three
    // nodes. Without runs the way is empty and the player stands.
    struct Case {
        const char* name;
        std::vector<uint8_t> runs;
        std::vector<PathSeek::PathwayNode> way;
        int action;
    } cases[] = {
        {"two runs", {0x43, 0x85}, {{10, 10, PathSeek::EDirection(8)}, {13, 10, PathSeek::EDirection(2)},
                                    {13, 15, PathSeek::EDirection(4)}}, Dax::EActionID_Walk},
        {"no runs", {}, {}, Dax::EActionID_Stand},
    };
    // Each row builds its own player with a new id, because Init registers it and it stays
    // registered until TearDown.
    unsigned long long id = 10;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fixtures::PlayerAppearRecord r;
        r.name = "李白";
        r.sex = 2;
        r.level = 35;
        // Hp, maximum and level all differ, so a field read from the wrong place in the record
        // would show.
        r.hp = 80;
        r.maxHp = 120;
        r.portrait = 3;
        r.team = 0;
        r.guild = 44;
        r.runs = c.runs;
        TestPlayer* p = Appear(++id, r);
        EXPECT_EQ(m_registry->GetEntity(id), p);
        EXPECT_TRUE(p->IsInMap());
        EXPECT_EQ("李白", p->GetName());
        EXPECT_EQ(2, p->GetSex());
        EXPECT_EQ(35, p->GetLevel());
        EXPECT_EQ(80, p->GetHP());
        EXPECT_EQ(120, p->GetMaxpHP());
        EXPECT_EQ(3, p->GetPortraitID());
        EXPECT_EQ(44u, p->GetBanghuiID());
        EXPECT_EQ(10, p->GetTileX());
        EXPECT_EQ(10, p->GetTileY());
        EXPECT_FLOAT_EQ(250.f, p->GetPixelX());
        EXPECT_EQ(c.action, p->GetActionID());
        const auto& way = p->GetPathWay().GetWay();
        // This has to be fatal: the loop below indexes the expected nodes by the length of the
        // actual way.
        ASSERT_EQ(c.way.size(), way.size());
        size_t i = 0;
        for (const auto& node : way) {
            EXPECT_EQ(c.way[i].x, node.x) << i;
            EXPECT_EQ(c.way[i].y, node.y) << i;
            EXPECT_EQ(c.way[i].eDirection, node.eDirection) << i;
            ++i;
        }
    }
}

// Buff 1032 alone switches the revive guard on; its neighbour 1031 does not. The shield needs a
// status of exactly 4096. The row with 4097 contains the same bit and must still give no shield,
// so the status is compared as a whole and not as a set of flags.
TEST_F(PlayerTest, AppearRecordBuffsShieldAndLooks) {
    struct Case {
        const char* name;
        int buffId;
        int status;
        bool guard;
        bool shield;
    } cases[] = {
        {"revive guard", 1032, 0, true, false},
        {"other buff", 1031, 0, false, false},
        {"shield status", 5, 4096, false, true},
        {"status one above", 5, 4097, false, false},
    };
    unsigned long long id = 20;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fixtures::PlayerAppearRecord r;
        fixtures::BuffRecord buff;
        buff.instanceId = 77;
        buff.buffId = c.buffId;
        buff.seconds = 30;
        // The second value is negative to show that the pairs keep their sign on the way through
        // the record.
        buff.pairs = {{1, 5}, {2, -6}};
        r.buffs = {buff};
        r.status = c.status;
        r.bow = 12;
        r.cloak = 8;
        r.amulet = 31;
        r.secondAmulet = 32;
        r.starArray = 3;
        r.hiddenWeapon = 6;
        r.horseLook = 55;
        // A beast text is type, underscore, level: 3_2 becomes type 3 at level 2.
        r.beasts = {"1_4", "3_2"};
        TestPlayer* p = Appear(++id, r);
        EXPECT_EQ(c.guard, p->GetFuHuoBaoHuFlag());
        // The buff is looked up by its instance id, 77, and not by the buff id that varies between
        // the rows.
        const Dax::SBuffInfo* kept = p->GetBuff(77ull);
        ASSERT_NE(nullptr, kept);
        EXPECT_EQ(c.buffId, kept->nBuffId);
        EXPECT_DOUBLE_EQ(30.0, kept->dTime);
        ASSERT_EQ(2u, kept->pairs.size());
        EXPECT_EQ(-6, kept->pairs[1].second);
        EXPECT_EQ(c.shield, p->HasActivity(Dax::EActivity_NeiLiDun));
        EXPECT_EQ(12, p->GetArrowID());
        EXPECT_EQ(8, p->GetCloakModelID());
        EXPECT_EQ(31, p->GetAmuletID());
        EXPECT_EQ(32, p->GetFQAmuletID());
        EXPECT_EQ(3, p->GetStarArrayID());
        EXPECT_EQ(6, p->GetHiddenWeapon());
        EXPECT_EQ(55, p->GetHorseLookValue());
        ASSERT_EQ(2u, p->GetBeastList().size());
        EXPECT_EQ(3, p->GetBeastList().back().nType);
        EXPECT_EQ(2, p->GetBeastList().back().nLevel);
    }
}

// Meditation kind 1 queues two activities, first the sitting down, which becomes the current one,
// and behind it a state activity. Kind 0 queues none. The partner is 0 in both rows, so this
// covers meditating alone.
TEST_F(PlayerTest, AppearRecordMeditation) {
    struct Case {
        int kind;
        unsigned long long partner;
        size_t queued;
    } cases[] = {{0, 0, 0}, {1, 0, 2}};
    unsigned long long id = 30;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        fixtures::PlayerAppearRecord r;
        r.meditation = static_cast<int8_t>(c.kind);
        r.partner = c.partner;
        r.ids = {5, 6};
        TestPlayer* p = Appear(++id, r);
        EXPECT_EQ(c.queued, p->GetActivityMgr().GetActivityCount());
        if (c.queued) {
            ASSERT_NE(nullptr, p->GetCurActivity());
            EXPECT_EQ(Dax::EActivity_PlayerSitdown, p->GetCurActivity()->GetActivityType());
            EXPECT_TRUE(p->HasActivity(Dax::EActivity_State));
        }
    }
}

// The hero's members are asked for only when the record's team equals the hero's. Two zeros count
// as equal, so the first row asks as well. The answer, with or without a team list, never changes
// the team taken from the record.
TEST_F(PlayerTest, AppearRecordAsksTheHeroTeamOnlyForTheHeroTeamId) {
    struct Case {
        const char* name;
        unsigned long long heroTeam, recordTeam;
        std::vector<unsigned long long> members;
        bool hasTeamList;
        int asked;
    } cases[] = {
        {"both without team", 0, 0, {}, true, 1},
        {"another team", 5, 6, {41}, true, 0},
        {"same team, not a member", 5, 5, {12}, true, 1},
        {"same team, a member", 5, 5, {12, 43}, true, 1},
        {"hero without team list", 5, 5, {}, false, 1},
    };
    // The hero has to be registered, since its team is compared when another player appears. Its
    // team is set anew for each row.
    TestPlayer* hero = AddPlayer(kHeroId);
    unsigned long long id = 40;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        hero->_SetTroopID(c.heroTeam);
        int asked = 0;
        Dax::SPlayerLinks links;
        // The link captures the counter of this round. It is replaced in the next round, and the
        // last one is cleared at the start of TearDown.
        links.heroTeamMembers = [&](std::vector<unsigned long long>& ids) {
            ++asked;
            ids = c.members;
            return c.hasTeamList;
        };
        CPlayer::SetLinks(links);
        fixtures::PlayerAppearRecord r;
        r.team = c.recordTeam;
        TestPlayer* p = Appear(++id, r);
        EXPECT_EQ(c.asked, asked);
        EXPECT_EQ(c.recordTeam, p->GetTroopID());
    }
}

// A record cut anywhere keeps what was read, registers the player and stays sound.
TEST_F(PlayerTest, AppearRecordCutShortKeepsWhatWasRead) {
    // One run, one buff and one beast put something variable in each part of the record, so the
    // cuts fall inside lists and texts as well as between plain fields.
    fixtures::PlayerAppearRecord r;
    r.name = "abc";
    r.level = 9;
    r.runs = {0x43};
    fixtures::BuffRecord buff;
    buff.buffId = 1032;
    r.buffs = {buff};
    r.beasts = {"2_2"};
    r.starArray = 4;
    const Bytes whole = r.Encode();
    unsigned long long id = 100;
    // Tries each shorter length from 0 up; the whole record is left out because the other tests
    // cover it.
    for (size_t cut = 0; cut < whole.size(); ++cut) {
        SCOPED_TRACE(cut);
        const Bytes part(whole.begin(), whole.begin() + cut);
        TestPlayer* p = AppearBytes(++id, part);
        EXPECT_EQ(m_registry->GetEntity(id), p);
        // The name follows the country and a spare int: 4 + 3 bytes of string.
        EXPECT_EQ(cut >= 15 ? "abc" : "", p->GetName());
        // The single run gives at most two nodes, the start and its end. A cut must not leave a
        // longer way built from bytes that are not there.
        EXPECT_LE(p->GetPathWay().GetWay().size(), 2u);
        // The star array ends before the beast count, one beast string and 9 bytes.
        EXPECT_EQ(cut >= whole.size() - (2 + 7 + 9) ? 4 : 0, p->GetStarArrayID());
    }
}

// Counts from outside are not believed: runs, buffs, pairs, ids and beasts that
// claim more than the record holds end the reading at the end of the record.
TEST_F(PlayerTest, AppearRecordLyingCounts) {
    // Each entry spoils one count or id in an otherwise plain record. The count 0xffff is -1 when
    // read as a signed 16-bit number, so it tests the lower end where 30000 tests the upper.
    struct Case {
        const char* name;
        void (*lie)(fixtures::PlayerAppearRecord&);
    } cases[] = {
        {"runs", [](fixtures::PlayerAppearRecord& r) { r.runCount = 30000; }},
        {"buffs", [](fixtures::PlayerAppearRecord& r) { r.buffCount = 30000; }},
        {"negative buffs", [](fixtures::PlayerAppearRecord& r) { r.buffCount = 0xffff; }},
        {"pairs", [](fixtures::PlayerAppearRecord& r) {
             fixtures::BuffRecord b;
             b.pairCount = 30000;
             r.buffs = {b};
         }},
        {"ids", [](fixtures::PlayerAppearRecord& r) { r.idCount = 30000; }},
        {"beasts", [](fixtures::PlayerAppearRecord& r) { r.beastCount = 30000; }},
        {"buff with id 0", [](fixtures::PlayerAppearRecord& r) {
             fixtures::BuffRecord b;
             b.instanceId = 0;
             r.buffs = {b};
         }},
    };
    unsigned long long id = 200;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fixtures::PlayerAppearRecord r;
        r.name = "n";
        c.lie(r);
        TestPlayer* p = Appear(++id, r);
        // The fields ahead of the lie must survive it, and the player must still be registered.
        // What follows the lie is left open, apart from the buff list, which may not grow beyond
        // the one real buff.
        EXPECT_EQ(m_registry->GetEntity(id), p);
        EXPECT_EQ("n", p->GetName());
        EXPECT_LE(p->GetBuffList().size(), 1u);
    }
}

// ---- attribute model ----

TEST_F(PlayerTest, ChangeAttrAppliesEachAttributeWithItsRule) {
    // The rows show how the attributes differ. Level never falls, reputation and luck stop at 0,
    // and hp stays between 0 and its maximum. EPA_ZHENQI may go below zero and then reads as a
    // huge unsigned number. The PK mode is replaced, not added to: 1 with amount 2 gives 2, and an
    // invalid 5 leaves 1.
    struct Case {
        Dax::EPlayerAttributes attr;
        long long start;
        long long amount;
        unsigned long long expected;
    } cases[] = {
        {Dax::EPA_LEVEL, 10, 5, 15},          {Dax::EPA_LEVEL, 10, -3, 10},
        {Dax::EPA_EXP, 100, 50, 150},         {Dax::EPA_ZHENQI, 5, -9, static_cast<unsigned long long>(-4)},
        {Dax::EPA_REPUTATION, 100, 20, 120},  {Dax::EPA_REPUTATION, 100, -105, 0},
        {Dax::EPA_HP, 50, 80, 100},           {Dax::EPA_HP, 50, -80, 0},
        {Dax::EPA_MAXHP, 100, 20, 120},       {Dax::EPA_ATTACK, 3, 4, 7},
        {Dax::EPA_DEFENCE, 3, 4, 7},          {Dax::EPA_DODGE, 3, 4, 7},
        {Dax::EPA_CRIT, 3, 4, 7},             {Dax::EPA_LUCK, 3, -9, 0},
        {Dax::EPA_LUCK, 3, 4, 7},             {Dax::EPA_ATTACKSPEED, 3, 4, 7},
        {Dax::EPA_MOVESPEED, 100, 60, 160},   {Dax::EPA_PKMODE, 1, 2, 2},
        {Dax::EPA_PKMODE, 1, 5, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.attr) + " " + std::to_string(c.amount));
        TestPlayer p(kSelf);
        // The maxima go first, because hp is cut to its maximum and would stay at 0 without one.
        p._AddMaxHP(100);
        p._AddMaxMP(100);
        p._AddMaxSP(100);
        // A change of PK mode sets the value, so the difference used for the other attributes
        // would give a wrong start. Those are moved by start minus current: for the maximum hp,
        // already 100, that is 0.
        if (c.attr == Dax::EPA_PKMODE)
            p._SetPKState(static_cast<unsigned char>(c.start));
        else
            p._ChangeAttr(c.attr, static_cast<unsigned long long>(c.start - static_cast<long long>(p.GetAttribute(c.attr))));
        // The recorder joins after the start value is set, so it sees only the change under test.
        PlayerEvents events;
        events.Watch(p);
        p._ChangeAttr(c.attr, static_cast<unsigned long long>(c.amount));
        EXPECT_EQ(c.expected, p.GetAttribute(c.attr));
        // One event is expected even where the value stays the same, such as a refused level loss
        // or PK mode.
        EXPECT_EQ(std::vector<int>{c.attr}, events.attrs);
    }
}

TEST_F(PlayerTest, UnknownAttributesDoNothing) {
    // The values lie just below and just above the known attributes 1 to 18, plus the largest
    // byte. They must neither store anything nor raise an event.
    for (int attr : {0, 19, 255}) {
        TestPlayer p(kSelf);
        PlayerEvents events;
        events.Watch(p);
        p._ChangeAttr(static_cast<Dax::EPlayerAttributes>(attr), 5);
        EXPECT_EQ(0u, p.GetAttribute(static_cast<Dax::EPlayerAttributes>(attr)));
        EXPECT_TRUE(events.attrs.empty()) << attr;
    }
}

// Out-of-range values are ignored and not clamped: sex accepts 1 and 2 only, and a PK mode of 4
// leaves the old one in place. A new player starts with PK mode 1.
TEST_F(PlayerTest, SexAndPkModeKeepOutOfRangeValuesOut) {
    TestPlayer p(kSelf, 2);
    for (char sex : {0, 3, -1}) p._SetSex(sex);
    EXPECT_EQ(2, p.GetSex());
    p._SetSex(1);
    EXPECT_EQ(1, p.GetSex());
    EXPECT_EQ(1, p.GetPKState());
    p._SetPKState(4);
    EXPECT_EQ(1, p.GetPKState());
    p._SetPKState(3);
    EXPECT_EQ(3, p.GetPKState());
}

// Setting the same state again is silent, so listeners can treat the event as a real change.
// Returning to none counts as a change too.
TEST_F(PlayerTest, MeditationStateRaisesOncePerChange) {
    Listen(CDazuoStateChanged::EventName);
    TestPlayer p(kSelf);
    p.SetDaZuoState(static_cast<Dax::EDazuoStateType>(1));
    p.SetDaZuoState(static_cast<Dax::EDazuoStateType>(1));
    EXPECT_EQ(1, m_recorder.Count(CDazuoStateChanged::EventName));
    p.SetDaZuoState(Dax::EDazuoState_None);
    EXPECT_EQ(2, m_recorder.Count(CDazuoStateChanged::EventName));
}

// The event is raised on the player itself and carries the state before and after: 2 for a new
// player and 7 for dead.
TEST_F(PlayerTest, StateChangeReportsOldAndNew) {
    TestPlayer p(kSelf);
    std::vector<int> seen;
    struct Recorder : public CObjectBase {
        std::vector<int>* out;
        void On(Event& e) {
            CPlayerStatuChg& s = static_cast<CPlayerStatuChg&>(e);
            out->push_back(s.nOldState);
            out->push_back(s.nNewState);
            out->push_back(static_cast<int>(s.llPlayerId));
        }
    } recorder;
    recorder.out = &seen;
    p.AddEventListener(CPlayerStatuChg::EventName, &recorder, &Recorder::On);
    p.SetState(Dax::EStateType_Dead);
    EXPECT_EQ((std::vector<int>{2, 7, static_cast<int>(kSelf)}), seen);
    EXPECT_EQ(Dax::EStateType_Dead, p.GetState());
}

// ---- message table ----

TEST_F(PlayerTest, RouteTableIsSound) { EXPECT_TRUE(CPlayer::Routes().Check().empty()); }

// Each row starts from the same player: hp 50 of 100, mp 40, sp 30, level 10, speed 100. The
// checks then cover all the values, so a message that also touched a neighbouring attribute would
// fail.
TEST_F(PlayerTest, AttributeMessages) {
    typedef PlayerEvents::Attr Attr;
    struct Case {
        const char* name;
        unsigned int id;
        unsigned long long target;
        // The numbers after the player id. A row with too few of them is the cut-short case: the
        // answer is still true, because the id matched, but nothing changes and no event is
        // raised. A foreign id gives false, so the message can go on to others.
        std::vector<int32_t> values;
        bool result;
        // Attribute events in the order raised. For the combined messages the maximum comes first
        // (8, then 5): hp 150 with a maximum of 200 would otherwise be cut to the old 100.
        std::vector<int> attrs;
        // Values sent along. They hold what was stored, not what arrived: hp 150 against a maximum
        // of 100 is sent as 100, and a refused level 5 is sent as 10. Move speed and PK mode send
        // none.
        std::vector<Attr> sent;
        int hp, maxHp, mp, sp, level, speed, pk;
    } cases[] = {
        {"hp", 103101, kSelf, {80}, true, {5}, {{1, 80, 100}}, 80, 100, 40, 30, 10, 100, 1},
        {"hp unchanged", 103101, kSelf, {50}, true, {5}, {{1, 50, 100}}, 50, 100, 40, 30, 10, 100, 1},
        {"hp above max", 103101, kSelf, {150}, true, {5}, {{1, 100, 100}}, 100, 100, 40, 30, 10, 100, 1},
        {"hp of another", 103101, 8, {80}, false, {}, {}, 50, 100, 40, 30, 10, 100, 1},
        {"hp cut short", 103101, kSelf, {}, true, {}, {}, 50, 100, 40, 30, 10, 100, 1},
        {"level up", 103104, kSelf, {12}, true, {1}, {{4, 12, 0}}, 50, 100, 40, 30, 12, 100, 1},
        {"level down", 103104, kSelf, {5}, true, {1}, {{4, 10, 0}}, 50, 100, 40, 30, 10, 100, 1},
        {"mp", 103105, kSelf, {20}, true, {6}, {{2, 20, 100}}, 50, 100, 20, 30, 10, 100, 1},
        {"sp", 103106, kSelf, {60}, true, {7}, {{3, 60, 100}}, 50, 100, 40, 60, 10, 100, 1},
        {"hp above the old max", 103109, kSelf, {150, 200}, true, {8, 5}, {{1, 150, 200}}, 150, 200, 40, 30, 10, 100,
         1},
        {"hp and a lower max", 103109, kSelf, {90, 60}, true, {8, 5}, {{1, 60, 60}}, 60, 60, 40, 30, 10, 100, 1},
        {"hp max cut short", 103109, kSelf, {150}, true, {}, {}, 50, 100, 40, 30, 10, 100, 1},
        {"mp above the old max", 103110, kSelf, {150, 200}, true, {9, 6}, {{2, 150, 200}}, 50, 100, 150, 30, 10, 100,
         1},
        {"sp above the old max", 103111, kSelf, {150, 200}, true, {10, 7}, {{3, 150, 200}}, 50, 100, 40, 150, 10,
         100, 1},
        {"move speed", 103112, kSelf, {160}, true, {17}, {}, 50, 100, 40, 30, 10, 160, 1},
        {"pk mode", 103118, kSelf, {2}, true, {18}, {}, 50, 100, 40, 30, 10, 100, 2},
        {"pk mode 5", 103118, kSelf, {5}, true, {18}, {}, 50, 100, 40, 30, 10, 100, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestPlayer p(kSelf);
        // Each maximum is raised before its value, as values are held to their maximum.
        p._AddMaxHP(100);
        p._AddHP(50);
        p._AddMaxMP(100);
        p._AddMP(40);
        p._AddMaxSP(100);
        p._AddSP(30);
        p._AddLevel(10);
        p._AddMoveSpeed(100);
        PlayerEvents events;
        events.Watch(p);
        EXPECT_EQ(c.result, Send(p, c.id, fixtures::IdAndInts(c.target, c.values)));
        EXPECT_EQ(c.attrs, events.attrs);
        EXPECT_EQ(c.sent, events.values);
        EXPECT_EQ(c.hp, p.GetHP());
        EXPECT_EQ(c.maxHp, p.GetMaxpHP());
        EXPECT_EQ(c.mp, p.GetMP());
        EXPECT_EQ(c.sp, p.GetSP());
        EXPECT_EQ(c.level, p.GetLevel());
        EXPECT_EQ(c.speed, p.GetMoveSpeed());
        EXPECT_EQ(c.pk, p.GetPKState());
    }
}

TEST_F(PlayerTest, LevelMessageSoundsOnlyForTheHeroWithSoundOn) {
    // Fills in the paths, so that the sound played can be compared with path 2 below.
    m_settings->InitAudioPath();
    struct Case {
        const char* name;
        unsigned long long id;
        bool muted;
        bool plays;
    } cases[] = {{"the hero", kHeroId, false, true}, {"the hero muted", kHeroId, true, false},
                 {"another player", kSelf, false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestPlayer p(c.id);
        p._AddLevel(10);
        // The setting lives in the fixture and survives the round, so it is written for each row,
        // also to switch the sound back on.
        m_settings->setClientValue(Dax::CLIENT_SOUND_OFF, c.muted);
        // The audio engine is one shared object that remembers what it played; without this the
        // hero's sound would be counted again in the following rows.
        engine::AudioEngine::getInstance()->clearHistory();
        EXPECT_TRUE(Send(p, MsgId::kPlayerLevel, fixtures::IdAndInts(c.id, {11})));
        EXPECT_EQ(11, p.GetLevel());
        const std::vector<engine::AudioEngine::Effect>& played = engine::AudioEngine::getInstance()->effects();
        // Fatal on purpose, since the next check reads the first entry.
        ASSERT_EQ(c.plays ? 1u : 0u, played.size());
        if (c.plays) {
            EXPECT_EQ(m_settings->GetAudioPath(2), played[0].path);
        }
    }
}

// The look messages name a player but do not compare the id: the receiver applies them.
TEST_F(PlayerTest, LookMessagesApplyWithoutComparingTheId) {
    struct Case {
        const char* name;
        unsigned int id;
        Bytes payload;
        bool handled;  // answered here; the others pass on
    };
    fixtures::ByteWriter weapon, armour, direction, star;
    weapon.U64(8).I32(kWeapon).U8(3);
    armour.U64(8).I32(kArmour);
    direction.U64(8).I8(2);
    star.U64(8).I32(3);
    // The star array is marked as not handled: its value is stored, but the test makes no demand
    // on the answer.
    const Case cases[] = {{"weapon", MsgId::kPlayerWeapon, weapon.bytes(), true},
                          {"armour", MsgId::kPlayerArmor, armour.bytes(), true},
                          {"direction", MsgId::kPlayerDirection, direction.bytes(), true},
                          {"star array", MsgId::kPlayerStarArray, star.bytes(), false}};
    unsigned long long next = kSelf;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestPlayer* p = AddPlayer(next++);
        const bool answer = Send(*p, c.id, c.payload);
        if (c.handled) {
            EXPECT_TRUE(answer);
        }
        // All four fields are checked for each message. The three it does not concern must keep
        // their defaults: 0 for the ids and facing down for the direction.
        EXPECT_EQ(c.id == MsgId::kPlayerWeapon ? kWeapon : 0, p->GetWeaponID());
        EXPECT_EQ(c.id == MsgId::kPlayerArmor ? kArmour : 0, p->GetArmorID());
        // The message carries the server's numbering of directions, so the expected facing goes
        // through the same conversion.
        EXPECT_EQ(c.id == MsgId::kPlayerDirection ? Dax::GameMap::DirectS2C(2) : PathSeek::EDirection_Down,
                  p->GetDirection());
        EXPECT_EQ(c.id == MsgId::kPlayerStarArray ? 3 : 0, p->GetStarArrayID());
    }
}

TEST_F(PlayerTest, DeathAndRevival) {
    TestPlayer* p = AddPlayer(kSelf);
    // Gives the player a waiting activity, so that the death has something to cancel.
    p->AppendActivity(new Dax::CStateActivity(p, Dax::EStateType_Stand, Dax::EActionID_Stand));
    // A death that names player 8 comes first; the state must still be standing after it, which
    // shows that this message does compare the id.
    Send(*p, MsgId::kPlayerDeath, fixtures::IdAndInts(8, {}));
    EXPECT_EQ(Dax::EStateType_Stand, p->GetState());
    Send(*p, MsgId::kPlayerDeath, fixtures::IdAndInts(kSelf, {}));
    EXPECT_EQ(Dax::EStateType_Dead, p->GetState());
    EXPECT_EQ(16, p->GetActionID());
    ASSERT_NE(nullptr, p->GetCurActivity());
    // The cancelled activity is still the current one, only no longer waiting. It is not removed
    // at the moment of death.
    EXPECT_NE(Dax::EActivity_Wait, p->GetCurActivity()->GetActivityStatus()) << "the queued action is cancelled";
    Send(*p, MsgId::kPlayerRevive, fixtures::IdAndInts(kSelf, {}));
    EXPECT_EQ(Dax::EStateType_Stand, p->GetState());
    EXPECT_EQ(Dax::EActionID_Stand, p->GetActionID());
}

// Despite the test's name, the hero is the exception here: a hidden weapon is stored for another
// player but not for the hero. Both messages answer false, so they pass on to other receivers.
TEST_F(PlayerTest, HeroOnlyLookMessages) {
    struct Case {
        const char* name;
        unsigned long long about;
        bool hidden;
    } cases[] = {{"the hero", kHeroId, false}, {"another player", kSelf, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestPlayer p(c.about);
        fixtures::ByteWriter hidden;
        hidden.U64(c.about).I16(14).I8(0);
        EXPECT_FALSE(Send(p, MsgId::kPlayerHiddenWeapon, hidden.bytes()));
        EXPECT_EQ(c.hidden ? 14 : 0, p.GetHiddenWeapon());
        EXPECT_FALSE(Send(p, MsgId::kPlayerAmulet, fixtures::IdAndInts(c.about, {21, 22})));
        // Both ids are stored for the hero as well.
        EXPECT_EQ(21, p.GetAmuletID());
        EXPECT_EQ(22, p.GetFQAmuletID());
    }
}

// A readable list replaces the old one. A negative or cut count leaves the old list, which is why
// the 3_3 set beforehand is expected in those two rows.
TEST_F(PlayerTest, BeastMessages) {
    struct Case {
        const char* name;
        Bytes list;
        std::vector<std::pair<int, int>> expected;
    } cases[] = {
        {"two beasts", fixtures::BeastList({"1_3", "4_9"}), {{1, 3}, {4, 9}}},
        {"empty and one-part texts", fixtures::BeastList({"", "2", "2_5_7"}), {{2, 5}}},
        {"count beyond the list keeps what was read", fixtures::BeastList({"1_1"}, 40), {{1, 1}}},
        {"negative count", fixtures::BeastList({}, 0xffff), {{3, 3}}},
        {"cut count", Bytes{0}, {{3, 3}}},
        // Numbers past int come from the server's text: they saturate, never overflow.
        {"numbers past int", fixtures::BeastList({"99999999999_-99999999999"}), {{INT_MAX, INT_MIN}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestPlayer p(kSelf);
        p.AddBeastInfo("3_3");
        EXPECT_TRUE(Send(p, MsgId::kBeastList, c.list));
        std::vector<std::pair<int, int>> got;
        for (const auto& b : p.GetBeastList()) got.push_back({b.nType, b.nLevel});
        EXPECT_EQ(c.expected, got);
    }
}

// Two beasts share type 1, and only the first takes level 8. A change for type 2, which the player
// does not have, adds nothing but is still answered with true.
TEST_F(PlayerTest, BeastChangeSetsTheFirstOfItsType) {
    TestPlayer p(kSelf);
    p.AddBeastInfo("1_3");
    p.AddBeastInfo("1_4");
    fixtures::ByteWriter w;
    w.I32(1).I32(8);
    EXPECT_TRUE(Send(p, MsgId::kBeastChange, w.bytes()));
    fixtures::ByteWriter unknown;
    unknown.I32(2).I32(9);
    EXPECT_TRUE(Send(p, MsgId::kBeastChange, unknown.bytes()));
    std::vector<std::pair<int, int>> got;
    for (const auto& b : p.GetBeastList()) got.push_back({b.nType, b.nLevel});
    EXPECT_EQ((std::vector<std::pair<int, int>>{{1, 8}, {1, 4}}), got);
}

TEST_F(PlayerTest, SexChangeKeepsAnUnknownSexAndRedresses) {
    TestPlayer* p = AddPlayer(kSelf, 1);
    ASSERT_NE(nullptr, p->GetBodyShow());
    int cardEnded = 0;
    Dax::SPlayerLinks links;
    // The player here is not the hero, and the link is called for it all the same, exactly once
    // for a whole message.
    links.endSexChangeCard = [&cardEnded]() { ++cardEnded; };
    CPlayer::SetLinks(links);
    fixtures::ByteWriter w;
    // The order is player, weapon, armour, portrait, sex. The last byte is 0, no valid sex, so the
    // old one stays while the other values are taken over.
    w.U64(kSelf).I32(kWeapon).I32(kArmour).I32(4).U8(0);
    const int before = p->redresses;
    Send(*p, MsgId::kPlayerSexChange, w.bytes());
    EXPECT_EQ(1, p->GetSex());
    EXPECT_EQ(kWeapon, p->GetWeaponID());
    EXPECT_EQ(kArmour, p->GetArmorID());
    EXPECT_EQ(4, p->GetPortraitID());
    EXPECT_EQ(1, cardEnded);
    // Only an increase is required, because weapon and armour may be dressed in separate
    // refreshes.
    EXPECT_LT(before, p->redresses);
    EXPECT_EQ("animation/weaponwalk/male/501/", PartFolder(*p, EDressUp_Weapon));
    EXPECT_EQ("animation/playerwalk/301/", PartFolder(*p, EDressUp_Body));
    // Cut short: nothing changes.
    fixtures::ByteWriter cut;
    // This message ends after the weapon id. That id is readable but must not be applied alone:
    // the message is taken whole or not at all.
    cut.U64(kSelf).I32(kSecondWeapon);
    Send(*p, MsgId::kPlayerSexChange, cut.bytes());
    EXPECT_EQ(kWeapon, p->GetWeaponID());
    EXPECT_EQ(1, cardEnded);
}

// The event for kind 2 with sub-kind 3 depends on the id in the message being the hero's, even
// though the receiver is another player. Sub-kind 1 starts the receiver's countdown at 0. Kinds 1
// and 3 do neither, and the clock stays at its idle value.
TEST_F(PlayerTest, EffectMessages) {
    Listen(CDieReviveEnvent::EventName);
    struct Case {
        int kind;
        unsigned long long id;
        int subKind;
        int revives;
        bool countdown;
    } cases[] = {{2, kHeroId, 3, 1, false}, {2, kSelf, 3, 0, false}, {2, kSelf, 1, 0, true}, {3, kSelf, 1, 0, false},
                 {1, kSelf, 1, 0, false}};
    // The bus recorder counts through all the rows, so the expected number is summed up alongside
    // it.
    int revives = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind * 10 + c.subKind);
        TestPlayer p(kSelf);
        fixtures::ByteWriter w;
        w.U8(static_cast<uint8_t>(c.kind)).U64(c.id).I32(c.subKind);
        EXPECT_TRUE(Send(p, MsgId::kPlayerEffect, w.bytes()));
        revives += c.revives;
        EXPECT_EQ(revives, m_recorder.Count(CDieReviveEnvent::EventName));
        EXPECT_FLOAT_EQ(c.countdown ? 0.f : CPlayer::kCountdownIdle, p.GetCountdownClock());
        EXPECT_FLOAT_EQ(CPlayer::kCountdownEnd, p.GetCountdownEnd());
    }
}

// The receiver looks up the named player in the registry and leaves its own guild alone, so only
// the named player has to be registered.
TEST_F(PlayerTest, GuildIdGoesToTheNamedPlayer) {
    TestPlayer* other = AddPlayer(kSelf);
    TestPlayer receiver(kHeroId);
    fixtures::ByteWriter w;
    w.U64(kSelf).U64(66);
    receiver.MessageProc(MsgId::kPlayerGuild, w.bytes().data(), static_cast<unsigned int>(w.size()));
    EXPECT_EQ(66u, other->GetBanghuiID());
    EXPECT_EQ(0u, receiver.GetBanghuiID());
}

// ---- equipment ----

TEST_F(PlayerTest, SecondWeaponTakesTheFirstOffThenRedressesOnce) {
    TestPlayer* p = AddPlayer(kSelf);
    PlayerEvents events;
    events.Watch(*p);
    ASSERT_TRUE(Wear(*p, Item(1, kWeapon)));
    // Forgets the event of the first weapon, so that the list below holds the swap alone.
    events.equips.clear();
    const int before = p->redresses;
    ASSERT_TRUE(Wear(*p, Item(2, kSecondWeapon), 1));
    typedef PlayerEvents::Equip Equip;
    // The old item must be reported off before the new one is reported on; listeners that fill a
    // slot would otherwise clear it again. Both events carry the caller of the second call.
    EXPECT_EQ((std::vector<Equip>{{1, 1, 1, "item501"}, {1, 0, 1, "item502"}}), events.equips);
    // Taking off and putting on would each refresh the figure if done as two separate changes. The
    // swap must do so once.
    EXPECT_EQ(before + 1, p->redresses);
    EXPECT_EQ(kSecondWeapon, p->GetWeaponID());
    EXPECT_EQ(nullptr, p->GetEquipByID(1));
    ASSERT_NE(nullptr, p->GetEquipByID(2));
    EXPECT_EQ("animation/weaponwalk/male/501/", PartFolder(*p, EDressUp_Weapon));
}

// Instance ids come from the server: one that two slots share must still take off the
// item of the slot being filled, not the other one (which left the replaced item unowned).
TEST_F(PlayerTest, ReplacingTakesOffTheSlotsOwnItemWhenAnotherSlotSharesItsId) {
    typedef PlayerEvents::Equip Equip;
    struct Case {
        const char* name;
        int firstTemplate, firstSlot;    // the item being replaced
        int sharerTemplate, sharerSlot;  // another item with the same instance id
        int newTemplate;
    } cases[] = {{"weapon, mount item shares", kWeapon, 1, kMountSaddle, 20, kSecondWeapon},
                 {"ring, weapon shares", kRing, 5, kWeapon, 1, kRing}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestPlayer p(kSelf);
        // A mount item is kept only when the player has a mount record, so the sharing saddle of
        // the first row depends on this.
        p.SetHorseInfo(new Dax::SPlayHorseInfo());
        // The sharer goes on first and the item to be replaced second, both with instance id 7.
        // Two slots then answer to one id, and a search by id alone could meet the wrong one.
        ASSERT_TRUE(Wear(p, Item(7, c.sharerTemplate)));
        ASSERT_TRUE(Wear(p, Item(7, c.firstTemplate)));
        Dax::CEquipment* sharer = p.GetEquipByPositon(c.sharerSlot);
        ASSERT_NE(nullptr, sharer);
        PlayerEvents events;
        events.Watch(p);
        ASSERT_TRUE(Wear(p, Item(8, c.newTemplate)));
        // Compares the object itself: the sharer must still be the same item, not an equal one put
        // in its place.
        EXPECT_EQ(sharer, p.GetEquipByPositon(c.sharerSlot));
        ASSERT_NE(nullptr, p.GetEquipByPositon(c.firstSlot));
        EXPECT_EQ(8u, p.GetEquipByPositon(c.firstSlot)->GetItemInstanceID());
        EXPECT_EQ((std::vector<Equip>{{c.firstSlot, 1, 0, "item" + std::to_string(c.firstTemplate)},
                                      {c.firstSlot, 0, 0, "item" + std::to_string(c.newTemplate)}}),
                  events.equips);
    }
}

// The append level is simply the number of extra attributes. An item is full from six on, so the
// rows with five and six stand on either side of that limit.
TEST_F(PlayerTest, EquipmentRecordFields) {
    struct Case {
        size_t extras;
        unsigned char full;
    } cases[] = {{0, 0}, {5, 0}, {6, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.extras);
        TestPlayer p(kSelf);
        fixtures::EquipmentRecord r = Item(9, kRing);
        r.level = 4;
        // Gives the extras different kinds, 11, 12 and so on, so that none repeats another.
        for (size_t i = 0; i < c.extras; ++i) r.extras.push_back({static_cast<uint8_t>(11 + i), 1});
        r.bound = 1;
        r.expiry = 123456789;
        ASSERT_TRUE(Wear(p, r));
        Dax::CEquipment* item = p.GetEquipByPositon(5);
        ASSERT_NE(nullptr, item);
        EXPECT_EQ(9u, item->GetItemInstanceID());
        EXPECT_EQ(4, item->GetIntensifyLV());
        EXPECT_EQ(c.extras, item->GetAppendLevel());
        EXPECT_EQ(c.full, item->GetIsFullAppend());
        EXPECT_EQ(c.extras, item->GetExpandAttrOriginal().size());
        EXPECT_EQ(1, item->GetIsBind());
        EXPECT_EQ(123456789, item->GetLostTime());
    }
}

TEST_F(PlayerTest, TakingOffArmourShowsTheBareBodyAndKeepsTheId) {
    struct Case {
        char sex;
        const char* bare;
    } cases[] = {{1, "animation/playerwalk/1/"}, {2, "animation/playerwalk/2/"}};
    unsigned long long id = 60;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sex);
        TestPlayer* p = AddPlayer(++id, c.sex);
        PlayerEvents events;
        events.Watch(*p);
        ASSERT_TRUE(Wear(*p, Item(5, kArmour)));
        EXPECT_EQ("animation/playerwalk/301/", PartFolder(*p, EDressUp_Body));
        // Takes the armour off by its instance id, 5. The slot becomes empty and the bare body of
        // the player's sex appears, but the armour id stays stored.
        p->_RemoveEquipment(5, 0, 0);
        EXPECT_EQ(c.bare, PartFolder(*p, EDressUp_Body));
        EXPECT_EQ(kArmour, p->GetArmorID());
        EXPECT_EQ(nullptr, p->GetEquipByPositon(2));
        EXPECT_EQ((PlayerEvents::Equip{2, 1, 0, "item301"}), events.equips.back());
        // The stored id is enough to dress the armour again, although the item itself is no longer
        // worn.
        p->_ChangeArmor(p->GetArmorID());
        EXPECT_EQ("animation/playerwalk/301/", PartFolder(*p, EDressUp_Body));
        // An id that no slot holds changes nothing.
        const size_t raised = events.equips.size();
        p->_RemoveEquipment(5, 0, 0);
        EXPECT_EQ(raised, events.equips.size());
    }
}

TEST_F(PlayerTest, EquipmentByPosition) {
    TestPlayer p(kSelf);
    ASSERT_TRUE(Wear(p, Item(1, kWeapon)));
    ASSERT_TRUE(Wear(p, Item(3, kRing)));
    EXPECT_NE(nullptr, p.GetEquipByPositon(1));
    EXPECT_NE(nullptr, p.GetEquipByPositon(5));
    // Covers the empty worn slots, the mount positions 20 to 23 without a mount record, and
    // numbers outside both ranges such as -1, 0 and 24. They all answer null.
    for (int slot : {-1, 0, 2, 11, 19, 20, 21, 22, 23, 24}) EXPECT_EQ(nullptr, p.GetEquipByPositon(slot)) << slot;

    // A mount item without a mount record is raised but not kept.
    PlayerEvents events;
    events.Watch(p);
    // The answer is true and the event is raised even though there is nowhere to keep the item, so
    // a true answer alone does not mean that it can be found afterwards.
    EXPECT_TRUE(Wear(p, Item(20, kMountSaddle)));
    EXPECT_EQ(1u, events.equips.size());
    EXPECT_EQ(nullptr, p.GetEquipByPositon(20));

    p.SetHorseInfo(new Dax::SPlayHorseInfo());
    EXPECT_TRUE(Wear(p, Item(21, kMountSaddle)));
    ASSERT_NE(nullptr, p.GetEquipByPositon(20));
    EXPECT_EQ(21u, p.GetEquipByPositon(20)->GetItemInstanceID());
    for (int slot : {21, 22, 23, 24}) EXPECT_EQ(nullptr, p.GetEquipByPositon(slot)) << slot;
    // Mount items are not searched by instance id; taking one off empties its slot.
    EXPECT_EQ(nullptr, p.GetEquipByID(21));
    // The removal does search the mount slots, unlike GetEquipByID just above.
    p._RemoveEquipment(21, 0, 0);
    EXPECT_EQ(nullptr, p.GetEquipByPositon(20));
    EXPECT_EQ((PlayerEvents::Equip{20, 1, 0, "item920"}), events.equips.back());
}

// Kinds without a slot, unknown templates and non-equipment are refused whole.
TEST_F(PlayerTest, EquipmentWithoutASlotIsRefused) {
    struct Case {
        const char* name;
        int templateId;
        bool mount;
    } cases[] = {{"worn kind 0", kKindZero, false},
                 {"worn kind 11", kKindEleven, false},
                 {"mount kind 24", kMountBadKind, true},
                 {"unknown template", 12345, false},
                 {"not equipment", kNotEquipment, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestPlayer p(kSelf);
        // With a mount record in place the only reason left to refuse the item is its kind, 24,
        // which lies past the last mount position.
        if (c.mount) p.SetHorseInfo(new Dax::SPlayHorseInfo());
        PlayerEvents events;
        events.Watch(p);
        EXPECT_FALSE(Wear(p, Item(4, c.templateId)));
        EXPECT_TRUE(events.equips.empty());
        // Runs past both ranges of positions, so an item stored in a wrong slot would be found as
        // well.
        for (int slot = 0; slot < 30; ++slot) EXPECT_EQ(nullptr, p.GetEquipByPositon(slot)) << slot;
        EXPECT_EQ(0, p.GetWeaponID());
    }
}

TEST_F(PlayerTest, EquipmentRecordCutShortOrLyingIsRefused) {
    // Built by a lambda called on the spot, so that the bytes can be const. The two extras give
    // the cuts a list to fall into.
    const Bytes whole = [] {
        fixtures::EquipmentRecord r;
        r.instanceId = 3;
        r.templateId = kRing;
        r.extras = {{11, 1}, {12, 2}};
        return r.Encode();
    }();
    // Equipment is stricter than the appear record: any shorter length is refused and the slot
    // stays empty, where an appear record keeps the fields it could read.
    for (size_t cut = 0; cut < whole.size(); ++cut) {
        TestPlayer p(kSelf);
        const Bytes part(whole.begin(), whole.begin() + cut);
        Dax::CDataParse parse(part.data(), static_cast<unsigned int>(part.size()));
        EXPECT_FALSE(p._AddEquipment(parse, 0)) << cut;
        EXPECT_EQ(nullptr, p.GetEquipByPositon(5)) << cut;
    }
    fixtures::EquipmentRecord lying = Item(3, kRing);
    // The count claims 30000 extras that the record does not hold, so reading runs out of bytes
    // and the item is refused.
    lying.extraCount = 30000;
    TestPlayer p(kSelf);
    EXPECT_FALSE(Wear(p, lying));
    EXPECT_EQ(nullptr, p.GetEquipByPositon(5));
}

// Both messages are answered with true, also the removal that was too short to be carried out, so
// the answer does not tell whether anything changed.
TEST_F(PlayerTest, EquipmentMessages) {
    TestPlayer p(kSelf);
    EXPECT_TRUE(Send(p, MsgId::kPlayerEquipAdd, Item(8, kRing).Encode()));
    ASSERT_NE(nullptr, p.GetEquipByID(8));
    fixtures::ByteWriter off;
    off.U64(8);
    EXPECT_TRUE(Send(p, MsgId::kPlayerEquipRemove, off.bytes()));
    EXPECT_NE(nullptr, p.GetEquipByID(8)) << "a removal cut short is dropped";
    // Adds the second field to the same writer, which turns the short message into a whole one.
    off.I32(0);
    EXPECT_TRUE(Send(p, MsgId::kPlayerEquipRemove, off.bytes()));
    EXPECT_EQ(nullptr, p.GetEquipByID(8));
}

// ---- fight power ----

TEST_F(PlayerTest, AttributeFightPower) {
    // The power is value x factor / 10, cut to a whole number: attack 105 x 14 / 10 = 147, move
    // speed 1 x 15 / 10 = 1, and maximum mp 9 x 1 / 10 = 0. Small values can therefore add
    // nothing.
    struct Case {
        Dax::EPlayerAttributes attr;
        int value;
        int power;
    } cases[] = {{Dax::EPA_ATTACK, 105, 147}, {Dax::EPA_MAXHP, 15, 3},  {Dax::EPA_DEFENCE, 7, 7},
                 {Dax::EPA_CRIT, 3, 12},      {Dax::EPA_DODGE, 1, 4},   {Dax::EPA_LUCK, 5, 4},
                 {Dax::EPA_ATTACKSPEED, 2, 5}, {Dax::EPA_MOVESPEED, 1, 1}, {Dax::EPA_MAXMP, 9, 0},
                 // Beyond int after the factor: held at the largest int, not wrapped.
                 {Dax::EPA_ATTACK, INT_MAX, INT_MAX}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.attr);
        TestPlayer p(kSelf);
        p._ChangeAttr(c.attr, static_cast<unsigned long long>(c.value));
        EXPECT_EQ(c.power, p.GetAttrFightPower());
    }
}

TEST_F(PlayerTest, FightPowerFactors) {
    TestPlayer p(kSelf);
    // Indexed by the attribute's number, in tenths: entry 8 is maximum hp with 2, entry 11 attack
    // with 14, and entry 18, the PK mode, counts nothing.
    const int expected[] = {0, 0, 0, 0, 0, 0, 0, 0, 2, 1, 1, 14, 10, 40, 40, 8, 25, 15, 0};
    for (int attr = 0; attr <= 18; ++attr)
        EXPECT_EQ(expected[attr], p.GetFightPowerFactor(static_cast<Dax::EPlayerAttributes>(attr))) << attr;
    // A number beyond the known attributes is not refused but answered with 25, the same as attack
    // speed.
    EXPECT_EQ(25, p.GetFightPowerFactor(static_cast<Dax::EPlayerAttributes>(255)));
}

TEST_F(PlayerTest, SkillAndEquipmentFightPower) {
    TestPlayer p(kSelf);
    Dax::SSkillInfo known;
    known.llInstanceId = 1;
    known.nSkillId = 101;
    known.nLevel = 2;
    Dax::SSkillInfo unknown = known;
    unknown.llInstanceId = 2;
    // Level 3 has no row in the skill table, so this skill counts 0 and the sum stays at the 33 of
    // level 2.
    unknown.nLevel = 3;
    p.AddSkill(known);
    p.AddSkill(unknown);
    EXPECT_EQ(33, p.GetSkillFightPower());
    p._ChangeAttr(Dax::EPA_ATTACK, 105);
    EXPECT_EQ(147 + 33, p.GetFightPower());

    EXPECT_EQ(0, p.GetEquipFightPower());
    ASSERT_TRUE(Wear(p, Item(1, kRing)));
    ASSERT_TRUE(Wear(p, Item(2, kStrongRing)));
    // Each ring is worth its attack x 14 / 10: 10 gives 14 and 20 gives 28.
    EXPECT_EQ(14 + 28, p.GetEquipFightPower());

    // The sum of items from the table is held within int instead of overflowing.
    TestPlayer rich(kSelf + 1);
    ASSERT_TRUE(Wear(rich, Item(3, kHugeRing)));
    ASSERT_TRUE(Wear(rich, Item(4, kHugeBand)));
    // One huge item still fits an int, which shows that the limit reached below comes from adding
    // the two.
    EXPECT_EQ(2100000000, rich.GetEquipByPositon(5)->GetFightPower(-1, -1));
    EXPECT_EQ(std::numeric_limits<int>::max(), rich.GetEquipFightPower());
    // Now the total is tested as well: the attack already stands at the largest int, and the
    // skill's 33 on top must not wrap it into a negative number.
    rich.AddSkill(known);
    rich._ChangeAttr(Dax::EPA_ATTACK, static_cast<unsigned long long>(INT_MAX));
    EXPECT_EQ(std::numeric_limits<int>::max(), rich.GetFightPower());
}

TEST_F(PlayerTest, MountFightPower) {
    TestPlayer* hero = AddPlayer(kHeroId);
    // The mount's level follows the hero's, 9 here, and not that of the player asked. It lies
    // above the cap of 5, so the record looked up is 3_5.
    hero->_AddLevel(9);
    struct Case {
        const char* name;
        bool record;
        // With horse id 0 the player is on foot, and even a mount item that is worn then counts
        // nothing.
        short horseId;
        short grade;
        int power;
    } cases[] = {
        {"no mount record", false, 1, 3, 0},
        {"on foot", true, 0, 3, 0},
        {"grade without a table row", true, 1, 9, 14},
        {"grade without an attribute record", true, 1, 4, 14},
        // (14 + 10 x 14 + 2 x 15) / 10, the level held at the cap of 5.
        {"attribute record", true, 1, 3, 18},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestPlayer p(kSelf);
        p._SetHorseID(c.horseId);
        if (c.record) {
            Dax::SPlayHorseInfo* info = new Dax::SPlayHorseInfo();
            info->nHorseGrade = c.grade;
            // The record must be set before the saddle is worn, or the item would not be kept and
            // could not count.
            p.SetHorseInfo(info);
            ASSERT_TRUE(Wear(p, Item(3, kMountSaddle)));
        }
        EXPECT_EQ(c.power, p.GetHorseFightPower());
    }
}

// ---- neighbours ----

TEST(PlayerNeighbours, GuildRelations) {
    Dax::CGuildManager guilds;
    // The two allies show that the whole list is searched and not just its first entry.
    guildfeed::HeroGuild(guilds, 10, "青龙会", {20, 21}, {30});
    // Only a guild of the server's list has a display name.
    guildfeed::GuildList(guilds, {guildfeed::Guild(10, "青龙会")});
    struct Case {
        unsigned long long guild;
        int relation;
        const char* text;
    } cases[] = {{10, 0, "青龙会"}, {20, 1, ""}, {21, 1, ""}, {30, 2, ""}, {40, 4, ""}, {0, 4, ""}};
    for (const Case& c : cases) {
        // Starts from a value that is no relation, so a call that left it unwritten would be
        // noticed. The results are 0 for the own guild, 1 for an ally, 2 for an enemy and 4 for no
        // relation, which guild 0 gets as well.
        int relation = -1;
        EXPECT_EQ(c.text, guilds.GetBangYuMine(c.guild, relation)) << c.guild;
        EXPECT_EQ(c.relation, relation) << c.guild;
    }
    // Without a guild of its own the hero has no allies or enemies.
    guildfeed::HeroLeavesGuild(guilds);
    int relation = -1;
    guilds.GetBangYuMine(0, relation);
    EXPECT_EQ(4, relation);
    // Guild 20 was an ally a moment ago; after the hero leaves it must be a stranger, so old lists
    // may not shine through.
    guilds.GetBangYuMine(20, relation);
    EXPECT_EQ(4, relation);
    EXPECT_EQ("", guilds.GetBangName());
}

TEST(PlayerNeighbours, TeamMembers) {
    Dax::CRoleTeam team;
    Dax::STeamMemberInfo a;
    a.llPlayerId = 5;
    Dax::STeamMemberInfo b;
    b.llPlayerId = 9;
    // The accessor returns the team's own list, so assigning to it fills the team directly.
    team.GetMemberInfoVec() = {a, b};
    ASSERT_NE(nullptr, team.FindMember(9));
    EXPECT_EQ(9u, team.FindMember(9)->llPlayerId);
    // An id that is not in the team gives null, which callers have to check before using the
    // result.
    EXPECT_EQ(nullptr, team.FindMember(7));
}

// The key is position x 16 + hole: position 2, hole 3 gives 35 and hole 4 gives 36. A second gem
// for the same hole replaces the first, so three calls leave two records.
TEST(PlayerNeighbours, GemRecordsByPositionAndHole) {
    TestPlayer p(kSelf);
    Dax::GemInfo first;
    first.llGemId = 1;
    first.cEquipPos = 2;
    first.cPlace = 3;
    Dax::GemInfo again = first;
    again.llGemId = 4;
    Dax::GemInfo other = first;
    other.cPlace = 4;
    p.AddGemInfo(first);
    p.AddGemInfo(again);
    p.AddGemInfo(other);
    ASSERT_EQ(2u, p.GetGemInfo()->size());
    // Gem 4 was added later for the same place and must have pushed gem 1 out. The call to at()
    // throws for an absent key, so a wrong key fails the test and adds no empty record.
    EXPECT_EQ(4u, p.GetGemInfo()->at(2 * 16 + 3)->llGemId);
    EXPECT_EQ(1u, p.GetGemInfo()->at(2 * 16 + 4)->llGemId);
}

}  // namespace
