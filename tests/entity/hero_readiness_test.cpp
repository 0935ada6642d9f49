// The hero's readiness checks (strengthening, gems, heart method, realm, mount,
// skills, pets; those of a reminder round read their table rows as read, without
// allocating), the three reminders built by substitution, their taps and the skill
// level-up notice.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Config/HorseData.h"
#include "Config/LYXinFaDataMgr.h"
#include "Config/SkillDataMgr.h"
#include "Config/StrengDataMgr.h"
#include "Eneity/Pet.h"
#include "Eneity/PlayHorseInfo.h"
#include "HeroFixture.h"
#include "Logic/Pet/PetDataMgr.h"
#include "OS/Clock.h"
#include "Logic/Skill/RealmBasicDataMgr.h"
#include "Logic/Skill/RealmBreakDataMgr.h"
#include "Message/CPublicDispatcher.h"
#include "SDK/core/Events.h"
#include "ShowObject/GameGuide.h"
#include "Utility/SkillBuffInfo.h"
#include "alloc/AllocationCount.h"
#include "fixtures/PresageTable.h"
#include "fixtures/TableLayouts.h"

namespace {

using fixtures::ByteWriter;
using fixtures::LayoutRow;

// These ids are also the keys of the rows WriteTables writes. The break-through row of realm 2
// spells kRealmItem out as the text "9100", so changing that constant means changing the text too.
const int kSkillA = 1001;  // active, levels 1-3
const int kSkillB = 1002;  // passive, levels 1-2
const int kStone = 16001;
const int kRealmItem = 9100;
const int kMountItem = 9200;

// Readable big-endian fields of a posted payload.
struct Reader {
    // Keeps a reference to the payload, so the posted message has to outlive the Reader.
    explicit Reader(const std::vector<char>& b) : bytes(b) {}
    int I32() {
        unsigned v = 0;
        // Each byte goes through unsigned char first, because a plain char may be signed and 0xFF
        // would then spread ones over the bytes already read. The bytes 00 00 00 FF give 255.
        for (int i = 0; i < 4; ++i) v = (v << 8) | static_cast<unsigned char>(At());
        return static_cast<int>(v);
    }
    int I16() {
        // The two At() calls stand in separate statements because C++ does not fix the order in
        // which the operands of | are evaluated, and the high byte has to be taken first. The
        // final cast to short restores the sign, so FF FF reads as -1.
        unsigned v = (static_cast<unsigned char>(At()) << 8);
        v |= static_cast<unsigned char>(At());
        return static_cast<short>(v);
    }
    std::string String() {
        // The length comes first as four bytes. A length beyond the payload fills the rest with
        // zero bytes and clears ok; a negative one gives an empty string and leaves ok as it was.
        const int n = I32();
        std::string s;
        for (int i = 0; i < n; ++i) s += At();
        return s;
    }
    // Past the end the comma expression clears ok and yields a zero byte, so a short payload shows
    // up as a failed check on ok and not as a read out of bounds.
    char At() { return pos < bytes.size() ? bytes[pos++] : (ok = false, '\0'); }
    const std::vector<char>& bytes;
    size_t pos = 0;
    bool ok = true;
};

class Reports : public CObjectBase {
public:
    void On(CReportMessageEvent& e) { seen.push_back({e.strText, e.nType}); }
    std::vector<std::pair<std::string, int>> seen;
    CListenerSet listeners;
};

// Writes small tables into the test's own folder, creates the managers that serve them and gives
// helpers to set the hero's level, bag, skills, mount and realm. Many tests call TearDown and
// SetUp themselves between cases, so the pair has to stay repeatable.
class ReadinessTest : public herotest::HeroTest {
protected:
    void SetUp() override {
        HeroTest::SetUp();
        // The table files have to exist before the managers below look for them, and m_root is
        // used for their paths, so this stands between the base SetUp and the first manager.
        WriteTables();
        m_skills.reset(new Dax::CSkillDataMgr());
        m_longyuan.reset(new Dax::CLYXinFaDataMgr());
        m_horses.reset(new Dax::CHorseDataMgr());
        m_streng.reset(new Dax::CStrengDataMgr());
        m_realmBasic.reset(new Dax::CRealmBasicDataMgr());
        m_realmBreak.reset(new Dax::CRealmBreakDataMgr());
        m_guide.reset(new Dax::CGameGuide());
        // Opens every function the checks here depend on, so that a false answer comes from the
        // hero's state. AClosedFunctionAnswersFalse closes the same five ids again; keep the two
        // lists alike.
        for (int id : {104, 202, 203, 204, 502}) m_guide->SetFunOpen(id, true);
        ASSERT_TRUE(fixtures::WriteText(m_root + "/Config/database/Language.csv",
                                        fixtures::LanguageCsv({{110810001, "资源缺失"},
                                                               {100220014, "升级失败"},
                                                               {100220015, "升到"},
                                                               {100220016, "级"}})));
        // Released first so that the old word table is gone before the new one is constructed. A
        // single reset(new ...) would construct the second while the first still lives.
        m_words.reset();
        m_words.reset(new Dax::CLanguageWords());
        m_reports.listeners.Listen(Dax::CPublicDispatcher::GetInstance(), &m_reports, &Reports::On);
    }

    // Undoes SetUp in reverse: the listener goes first, then the managers from the last created to
    // the first, and the base fixture last.
    void TearDown() override {
        m_reports.listeners.Clear();
        // The pet data is a singleton, so pets and templates added by one test would otherwise
        // still be there in the next.
        Dax::CPetDataMgr::DestroyInstance();
        m_guide.reset();
        m_realmBreak.reset();
        m_realmBasic.reset();
        m_streng.reset();
        m_horses.reset();
        m_longyuan.reset();
        m_skills.reset();
        HeroTest::TearDown();
    }

    void WriteTable(const std::string& name, const std::vector<fixtures::Column>& columns,
                    const std::vector<fixtures::Row>& rows) {
        fixtures::TableWriter table(columns);
        for (const fixtures::Row& r : rows) table.AddRow(r);
        // A fatal failure here leaves WriteTable alone; SetUp carries on, so a table that could
        // not be written may be followed by further failures in the same test.
        ASSERT_TRUE(table.WriteFile(m_root + "/res/" + name));
    }

    void WriteTables() {
        const auto skill = fixtures::SkillModelTableColumns();
        // One row per skill level, keyed "1001_2" for level 2 of kSkillA. Hero level, money and
        // zhenqi stand in the row of the level to be reached: going from 1 to 2 with kSkillA asks
        // for hero level 20, 100 money and 50 zhenqi. A level without a following row is the top
        // one.
        auto level = [&](int id, int lv, const char* name, int kind, int need, int money, int zhenqi) {
            return LayoutRow(skill, {{1, std::to_string(id) + "_" + std::to_string(lv)}, {2, id}, {3, name}, {15, kind},
                                     {37, lv}, {38, need}, {41, money}, {42, zhenqi}, {68, kind == 1 ? 3 : 2}});
        };
        WriteTable("d_skill_model.res", skill,
                   {level(kSkillA, 1, "破军", 1, 1, 0, 0), level(kSkillA, 2, "破军", 1, 20, 100, 50),
                    level(kSkillA, 3, "破军", 1, 40, 100, 50), level(kSkillB, 1, "铁壁", 2, 1, 0, 0),
                    level(kSkillB, 2, "铁壁", 2, 10, 100, 50)});

        const auto ly = fixtures::LongyuanTableColumns();
        // One row per heart method point, keyed "stage_point", with its zhenqi cost in column 10.
        // Each point also asks for 100 money and hero level 10. Point 4_1 costs 1000 where the
        // others cost 10, which lets a test tell that the step from a full stage 3 leads there.
        auto point = [&](int stage, int p, int zhenqi) {
            return LayoutRow(ly, {{4, std::to_string(stage) + "_" + std::to_string(p)}, {10, zhenqi}, {13, 100}, {17, 10}});
        };
        WriteTable("d_longyuan.res", ly, {point(3, 15, 10), point(4, 1, 1000), point(9, 25, 10), point(1, 1, 10)});

        WriteTable("d_horse_skills.res", fixtures::HorseSkillsTableColumns(), {});
        const auto hb = fixtures::HorseBasicTableColumns();
        // Here the requirements stand in the row of the stage the hero has, not of the one to
        // come: leaving stage 1 asks for level 10, 500 money and two kMountItem, while the name
        // reported is that of stage 2.
        auto stage = [&](int grade, const char* name, int need) {
            return LayoutRow(hb, {{1, grade}, {2, name}, {12, need}, {13, 500}, {14, kMountItem}, {15, 2}});
        };
        WriteTable("d_horse_basic.res", hb, {stage(1, "白马", 10), stage(2, "赤兔", 20), stage(3, "的卢", 30)});

        const auto st = fixtures::ItemStrengthTableColumns();
        // Keyed by the item and the level to be reached, so armour worn at 3 is looked up as level
        // 4. The material text joins item and count: "16001_3" means three stones. Column 6 is the
        // gold.
        auto streng = [&](int item, int lv, const std::string& material, int cost) {
            return LayoutRow(st, {{1, std::to_string(item) + "_" + std::to_string(lv)}, {5, material}, {6, cost}});
        };
        WriteTable("d_item_strength.res", st,
                   {streng(herotest::kHeroArmour, 4, std::to_string(kStone) + "_3", 50),
                    streng(herotest::kHeroWeapon, 6, std::to_string(kStone) + "_5", 80)});

        const auto rb = fixtures::RealmBasicTableColumns();
        auto realm = [&](int id, int cost) {
            std::vector<std::pair<int, fixtures::Cell>> cells = {{1, id}, {14, cost}};
            // Eleven attributes, with texts in columns 3 to 13 and numbers in 17 to 27, so neither
            // run touches the cost in column 14. Each text lists two values, and the tests treat a
            // realm strengthened twice as full.
            for (int s = 0; s < 11; ++s) {
                cells.push_back({3 + s, "10|20"});
                cells.push_back({17 + s, 5});
            }
            return LayoutRow(rb, cells);
        };
        // Realm 8 gets a basic row but no break-through row below, and realm 5 gets neither; the
        // realm cases rely on both gaps.
        WriteTable("d_realm_basic.res", rb, {realm(1, 300), realm(2, 300), realm(8, 300)});
        const auto rk = fixtures::RealmBreakTableColumns();
        // Column 6 is the hero level, 7 the money and 8 the item text. Realm 1 asks for "9100_2",
        // two items; realm 2 leaves the count out on purpose, to show that such a text cannot be
        // met.
        WriteTable("d_realm_break.res", rk,
                   {LayoutRow(rk, {{1, 1}, {6, 30}, {7, 1000}, {8, std::to_string(kRealmItem) + "_2"}}),
                    LayoutRow(rk, {{1, 2}, {6, 30}, {7, 1000}, {8, "9100"}})});
    }

    // The hero entered at a level with zhenqi and worn pieces of these enhancement levels.
    void EnterHero(int level, int zhenqi, int armourLevel = -1, int weaponLevel = -1) {
        // A level of -1 leaves the piece off. That differs from 0, which wears it without
        // enhancement.
        fixtures::HeroEnterRecord r = Record();
        r.level = level;
        r.zhenqi = zhenqi;
        if (armourLevel >= 0) r.equipment.push_back(Equipment(1, herotest::kHeroArmour, static_cast<int8_t>(armourLevel)));
        if (weaponLevel >= 0) r.equipment.push_back(Equipment(2, herotest::kHeroWeapon, static_cast<int8_t>(weaponLevel)));
        ASSERT_TRUE(Enter(r));
        // Posts, sent messages and reports caused by entering are dropped here, so a test sees
        // just what its own steps bring about.
        Drain();
        m_sent.clear();
        m_reports.seen.clear();
    }

    // Goes through the hero's message handler, so the realm is read from bytes: level, times
    // strengthened and a last value of 0.
    void Realm(int level, int strengthened) {
        const fixtures::Bytes record = ByteWriter().I32(level).I32(strengthened).I32(0).bytes();
        m_hero->MessageProc(158101, record.data(), static_cast<unsigned int>(record.size()));
    }

    // Money and gold are written straight into the bag, items into cells 1, 2 and so on with
    // instance ids 101, 102. A second call writes over the cells it uses but empties none, so an
    // empty list changes the money and gold and leaves earlier items in place.
    void Bag(int money, int gold, std::vector<std::pair<int, int>> items) {
        m_bag->m_nMoney = money;
        m_bag->m_nGold = gold;
        int cell = 1;
        for (const auto& item : items) {
            Dax::SBagItem i;
            i.llInstanceId = 100 + cell;
            i.nTemplateId = item.first;
            i.nCount = item.second;
            i.nCell = cell++;
            m_bag->SetCellItem(i);
        }
    }

    // The instance id is taken from the skill id, which keeps two different skills apart in the
    // hero's list.
    void Skill(int id, int level) {
        Dax::SSkillInfo s;
        s.llInstanceId = static_cast<unsigned long long>(id);
        s.nSkillId = id;
        s.nLevel = level;
        m_hero->AddSkill(s);
    }

    void Mount(short stage) {
        Dax::SRoleHorseInfo* horse = new Dax::SRoleHorseInfo();
        horse->nHorseLayer = stage;
        // The record is handed over as a raw pointer and not deleted here.
        m_hero->SetHorseInfo(horse);
    }

    void Buff(int id) {
        Dax::SBuffInfo b;
        b.llInstanceId = 77;
        b.nBuffId = id;
        m_hero->AddBuff(b);
    }

    std::vector<playertest::Posted> Posted() { return Drain(); }

    // The reminders the hero's posts add (id, text) and remove (id), in order.
    void Reminders(const std::vector<playertest::Posted>& posted, std::vector<std::pair<int, std::string>>& added,
                   std::vector<int>& removed) {
        for (const playertest::Posted& p : posted) {
            Reader in(p.payload);
            // The hero's hidden weapon and amulet answer the same check with their own entries.
            const bool reminder = p.id == MsgId::kPresageAdd || p.id == MsgId::kPresageText || p.id == MsgId::kPresageDel;
            // Uses a Reader of its own for this look ahead, so that `in` still starts at the first
            // byte when the entry is read below.
            const int sub = reminder ? Reader(p.payload).I32() : 0;
            if (sub == 38 || sub == 39 || sub == 42 || sub == 43) continue;
            // A listed entry gets its text again through 412.
            if (p.id == MsgId::kPresageAdd || p.id == MsgId::kPresageText) {
                const int id = in.I32();
                added.push_back({id, in.String()});
            } else if (p.id == MsgId::kPresageDel) {
                removed.push_back(in.I32());
            }
            EXPECT_TRUE(in.ok);
        }
    }

    // The text of the one reminder of that id added; a failure when not exactly one.
    static std::string TextOf(const std::vector<std::pair<int, std::string>>& added, int id) {
        std::vector<std::string> texts;
        for (const auto& a : added)
            if (a.first == id) texts.push_back(a.second);
        // Has to be EXPECT: an ASSERT returns without a value and does not compile in a function
        // that returns a string. The line below therefore has to cope with an empty list.
        EXPECT_EQ(texts.size(), 1u) << id;
        return texts.empty() ? std::string() : texts[0];
    }

    // Every listener at once: with the feature logics listening too, the presage logic
    // would hand each check to one of them in turn.
    void Check() {
        CProphetNotifyCheck check;
        // Naming the base class calls its DispatchEvent directly and passes by the presage logic's
        // own version.
        m_presage->CEventDispatcher::DispatchEvent(check);
    }
    // Sent through the public dispatcher, unlike the check, which is dispatched on the presage
    // logic itself.
    void Tap(int id) {
        CPresageClick click;
        click.nId = id;
        Dax::CPublicDispatcher::GetInstance()->DispatchEvent(click);
    }
    // The to-do list holds an entry of that id whose template's format is `text`.
    void List(int id, const std::string& text) {
        m_formats[id] = text;
        std::vector<fixtures::PresageRow> rows;
        for (const auto& f : m_formats) {
            fixtures::PresageRow row;
            row.subType = f.first;
            row.showInfo = f.second;
            rows.push_back(row);
        }
        ASSERT_TRUE(fixtures::WritePresageTable(m_root, rows));
        m_presage->Init();
        for (const auto& f : m_formats) m_presage->AddItem(f.first, f.second.empty() ? "-" : f.second);
        Drain();  // the list's own 414s
    }
    // Neither SetUp nor TearDown empties this, so formats would survive a restart made inside one
    // test.
    std::map<int, std::string> m_formats;

    // TearDown releases these managers by hand. Left to the fixture's destructor, they would
    // outlive HeroTest::TearDown.
    std::unique_ptr<Dax::CSkillDataMgr> m_skills;
    std::unique_ptr<Dax::CLYXinFaDataMgr> m_longyuan;
    std::unique_ptr<Dax::CHorseDataMgr> m_horses;
    std::unique_ptr<Dax::CStrengDataMgr> m_streng;
    std::unique_ptr<Dax::CRealmBasicDataMgr> m_realmBasic;
    std::unique_ptr<Dax::CRealmBreakDataMgr> m_realmBreak;
    std::unique_ptr<Dax::CGameGuide> m_guide;
    Reports m_reports;
};

// The bag holds more than enough stones and gold, so the two false answers come from wearing
// nothing. A missing piece does not count as one at level 0.
TEST_F(ReadinessTest, NothingWornLightsNoStrengthening) {
    EnterHero(50, 0);
    Bag(100000, 100000, {{kStone, 99}});
    EXPECT_FALSE(m_hero->GetCanStrength());
    EXPECT_FALSE(m_hero->HasEquipUp());
}

TEST_F(ReadinessTest, StrengtheningByTheLowestPieceAndTheCheapestStones) {
    struct Case {
        const char* name;
        int armour, weapon;
        int stones, charm, gold;
        // canStrength depends on the worn levels alone, while hasUp also looks into the bag. With
        // two stones the armour at 3 may still be strengthened, but its three stones are not
        // there, so the pair is true and false.
        bool canStrength, hasUp;
    } cases[] = {
        // armour 3 needs 3 stones and 50 gold, weapon 5 needs 5 and 80: the smaller need counts.
        {"three stones", 3, 5, 3, 0, 50, true, true},
        {"two stones", 3, 5, 2, 0, 50, true, false},
        {"the charm stands in", 3, 5, 0, 1, 50, true, true},
        {"too little gold", 3, 5, 3, 0, 49, true, false},
        {"both at the top", 10, 12, 99, 0, 999, false, false},
        // A piece at 9 may be strengthened, but without a record for level 10 no stones are known.
        {"one at 9 without a next record", 9, 12, 99, 0, 999, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Restarts the fixture so that worn pieces and bag cells of the last case are gone. The
        // framework's own SetUp before the first case and TearDown after the last keep the calls
        // paired.
        TearDown();
        SetUp();
        EnterHero(50, 0, c.armour, c.weapon);
        std::vector<std::pair<int, int>> items;
        // A count of 0 puts no item into the bag at all, not a stack of zero.
        if (c.stones) items.push_back({kStone, c.stones});
        if (c.charm) items.push_back({16026, c.charm});
        Bag(0, c.gold, items);
        EXPECT_EQ(m_hero->GetCanStrength(), c.canStrength);
        EXPECT_EQ(m_hero->HasEquipUp(), c.hasUp);
    }
}

// The hero has the level, zhenqi, money, gold and items the checks ask for, so that the closed
// functions decide the answers. The mount's name comes back empty, which is its way of saying no.
TEST_F(ReadinessTest, AClosedFunctionAnswersFalse) {
    EnterHero(50, 5000, 3, 5);
    Bag(100000, 100000, {{kStone, 99}, {kMountItem, 9}});
    Mount(1);
    // Without a gem record the gem check is false anyway, so one has to be there for the closed
    // function to matter.
    m_hero->AddGemInfo(Dax::GemInfo());
    for (int id : {104, 202, 203, 204, 502}) m_guide->SetFunOpen(id, false);
    EXPECT_FALSE(m_hero->GetCanStrength());
    EXPECT_FALSE(m_hero->HasEquipUp());
    EXPECT_FALSE(m_hero->GetCanGemUp());
    EXPECT_FALSE(m_hero->GetHeartCanAct());
    EXPECT_FALSE(m_hero->GetCanHorseStageUp());
    EXPECT_EQ(m_hero->GetNextHorseName(), "");
}

// Each lit case has one reason: the empty hole has level 9 and is open, the closed one has a gem
// of level 9, and the third has a gem at 5. Level 6 is the first that no longer lights.
TEST_F(ReadinessTest, GemsLightForAnEmptyClosedOrLowHole) {
    struct Case {
        const char* name;
        unsigned long long id;
        int level, activated;
        bool lit;
    } cases[] = {
        {"empty hole", 0, 9, 1, true}, {"closed hole", 5, 9, 0, true}, {"level 5", 5, 5, 1, true},
        {"level 6, open", 5, 6, 1, false},
    };
    EnterHero(50, 0);
    EXPECT_FALSE(m_hero->GetCanGemUp());  // no records
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Dax::GemInfo gem;
        gem.llGemId = c.id;
        gem.cLevel = static_cast<uint8_t>(c.level);
        gem.cActivated = static_cast<uint8_t>(c.activated);
        // Position and place stay the same for each case. With different holes the earlier lit
        // records would remain, and the last case could not come out false.
        gem.cEquipPos = 2;
        gem.cPlace = 1;
        m_hero->AddGemInfo(gem);  // replaces the record of the same hole
        EXPECT_EQ(m_hero->GetCanGemUp(), c.lit);
    }
}

// The check turns stage and points into the key of the next point: 3 and 14 give 3_15, a full
// stage 3 gives 4_1, and 5 and 3 give 5_4, for which no row exists. The last point of stage 9 has
// no successor, so no amount of zhenqi lights it.
TEST_F(ReadinessTest, TheNextHeartMethodPoint) {
    struct Case {
        const char* name;
        int stage, points, zhenqi;
        bool discount;
        bool lit;
    } cases[] = {
        // stage 3 full: the next point is 4_1, costing 1000
        {"stage 3 full, 1000 zhenqi", 3, 15, 1000, false, true},
        {"stage 3 full, 999 zhenqi", 3, 15, 999, false, false},
        {"800 covers 1000 with the buff", 3, 15, 800, true, true},
        {"799 does not", 3, 15, 799, true, false},
        {"stage 3 point 14 asks for 3_15", 3, 14, 10, false, true},
        {"stage 0 counts as stage 1", 0, 0, 10, false, true},
        {"stage 9 full", 9, 25, 100000, false, false},
        {"no record for the point", 5, 3, 100000, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        // The record is built by hand because EnterHero does not set the heart method's stage and
        // points.
        fixtures::HeroEnterRecord r = Record();
        r.level = 50;
        r.zhenqi = c.zhenqi;
        r.longYuanLevel = static_cast<uint8_t>(c.stage);
        r.longYuanCount = static_cast<uint8_t>(c.points);
        ASSERT_TRUE(Enter(r));
        // The buff takes a fifth off the zhenqi cost: 1000 becomes 800, so 800 is enough and 799
        // is not.
        if (c.discount) Buff(1404);
        // Exactly the 100 money a point asks for, which leaves the zhenqi to decide.
        Bag(100, 0, {});
        EXPECT_EQ(m_hero->GetHeartCanAct(), c.lit);
    }
}

TEST_F(ReadinessTest, TheHeartMethodAsksForLevelAndMoneyToo) {
    fixtures::HeroEnterRecord r = Record();
    r.level = 9;  // the points need level 10
    r.zhenqi = 100;
    ASSERT_TRUE(Enter(r));
    Bag(100, 0, {});
    EXPECT_FALSE(m_hero->GetHeartCanAct());
    TearDown();
    SetUp();
    r.level = 10;
    ASSERT_TRUE(Enter(r));
    Bag(99, 0, {});
    EXPECT_FALSE(m_hero->GetHeartCanAct());
    // Nothing but the money changes between the two questions, from 99 to 100, so the answer has
    // to be worked out again on each call and not kept.
    Bag(100, 0, {});
    EXPECT_TRUE(m_hero->GetHeartCanAct());
}

// Fullness selects the rule. A realm not yet full compares zhenqi with its cost of 300 and ignores
// money and items. A full one ignores zhenqi and asks for level, money and items from the
// break-through row, where a single 9198 can stand in for the two items.
TEST_F(ReadinessTest, RealmStrengtheningAndBreakThrough) {
    struct Case {
        const char* name;
        // Zhenqi is signed here: the case with -5 makes sure that a negative amount is not taken
        // for a huge one.
        int level, strengthened, zhenqi, heroLevel, money;
        std::vector<std::pair<int, int>> items;
        bool full, lit;
    } cases[] = {
        {"no realm", 0, 0, 1000, 50, 5000, {}, false, false},
        {"not full, zhenqi covers", 1, 1, 300, 50, 0, {}, false, true},
        {"not full, zhenqi short", 1, 1, 299, 50, 0, {}, false, false},
        {"not full, zhenqi below 0", 1, 1, -5, 50, 0, {}, false, false},
        {"full, the items", 1, 2, 0, 30, 1000, {{kRealmItem, 2}}, true, true},
        {"full, one item short", 1, 2, 0, 30, 1000, {{kRealmItem, 1}}, true, false},
        {"full, the charm", 1, 2, 0, 30, 1000, {{9198, 1}}, true, true},
        {"full, money short", 1, 2, 0, 30, 999, {{kRealmItem, 2}}, true, false},
        {"full, level short", 1, 2, 0, 29, 1000, {{kRealmItem, 2}}, true, false},
        {"full, a requirement without count", 2, 2, 0, 30, 1000, {{9100, 5}, {9198, 1}}, true, false},
        {"level 8 full never lights", 8, 2, 100000, 99, 100000, {{9198, 1}}, true, false},
        {"level 8 not full lights by zhenqi", 8, 1, 300, 50, 0, {}, false, true},
        {"a realm without records", 5, 9, 100000, 99, 100000, {{9198, 1}}, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        EnterHero(c.heroLevel, c.zhenqi);
        Realm(c.level, c.strengthened);
        Bag(c.money, 0, c.items);
        EXPECT_EQ(m_hero->IsRealmFullAttr(), c.full);
        EXPECT_EQ(m_hero->GetRealmCanBreak(), c.lit);
    }
}

TEST_F(ReadinessTest, TheStrengtheningAndBreakThroughChecksOfARoundAllocateNothing) {
    // Every requirement is just met: three stones and 50 gold for the armour, level 30, 1000 money
    // and two items for realm 1.
    EnterHero(30, 0, 3, 5);
    Realm(1, 2);
    Bag(1000, 50, {{kStone, 3}, {kRealmItem, 2}});
    const long before = ThisThreadAllocations();
    // The answers are kept in locals and tested after the count, because the test macros might
    // allocate themselves.
    const bool strengthen = m_hero->HasEquipUp();
    const bool breakThrough = m_hero->GetRealmCanBreak();
    EXPECT_EQ(ThisThreadAllocations() - before, 0) << "the material texts are not split on each check";
    // Both have to be true for the count to mean something: a check that gave up early would not
    // reach the material texts and would allocate nothing either.
    EXPECT_TRUE(strengthen);
    EXPECT_TRUE(breakThrough);
}

// Two answers of different strictness. GetCanHorseStageUp needs the level and a following stage;
// GetNextHorseName also needs money and items and is empty without them. With one item the first
// is true and the name is "". Stage 3 fails because no row for stage 4 follows.
TEST_F(ReadinessTest, MountAdvancement) {
    struct Case {
        const char* name;
        short stage;
        int level, money;
        std::vector<std::pair<int, int>> items;
        bool canStage;
        std::string next;
    } cases[] = {
        {"stage 1 with everything", 1, 10, 500, {{kMountItem, 2}}, true, "赤兔"},
        {"the charm stands in", 1, 10, 500, {{9124, 1}}, true, "赤兔"},
        {"one item short", 1, 10, 500, {{kMountItem, 1}}, true, ""},
        {"money short", 1, 10, 499, {{kMountItem, 2}}, true, ""},
        {"level short", 2, 19, 500, {{kMountItem, 2}}, false, ""},
        {"the last stage", 3, 99, 5000, {{kMountItem, 9}}, false, ""},
        {"an unknown stage", 7, 99, 5000, {{kMountItem, 9}}, false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        EnterHero(c.level, 0);
        EXPECT_FALSE(m_hero->GetCanHorseStageUp());  // no mount record yet
        Mount(c.stage);
        Bag(c.money, 0, c.items);
        EXPECT_EQ(m_hero->GetCanHorseStageUp(), c.canStage);
        EXPECT_EQ(m_hero->GetNextHorseName(), c.next);
    }
}

// Break-through and mount items, and their stand-ins, count only while unexpired;
// strengthening stones and their stand-in count expired or not.
TEST_F(ReadinessTest, ExpiredItemsMeetOnlyTheStrengtheningRequirement) {
    const int64_t nowSeconds = 2000000;
    struct Case {
        const char* name;
        int item;
        int count;
        bool expired;
        bool lit;
    } realm[] = {
        {"break-through items unexpired", kRealmItem, 2, false, true},
        {"break-through items expired", kRealmItem, 2, true, false},
        {"break-through charm expired", 9198, 1, true, false},
    }, mount[] = {
        {"advancement items unexpired", kMountItem, 2, false, true},
        {"advancement items expired", kMountItem, 2, true, false},
        {"advancement charm expired", 9124, 1, true, false},
    }, strength[] = {
        {"stones expired", kStone, 3, true, true},
        {"strengthening charm expired", 16026, 1, true, true},
    };
    // Puts one kind of item into cell 1 and then sets its expiry, ten seconds past or an hour
    // ahead. The ASSERT leaves just this lambda, not the test.
    auto holdOnly = [&](const Case& c, int money, int gold) {
        Bag(money, gold, {{c.item, c.count}});
        Dax::CItem* item = m_bag->GetPackage().GetItem(1);
        ASSERT_NE(item, nullptr);
        item->SetLostTime(c.expired ? nowSeconds - 10 : nowSeconds + 3600);
    };
    for (const Case& c : realm) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        // The clock is given in milliseconds while the items' expiry is in seconds, hence the
        // factor of 1000. It is set again in each case, after the restart and before the hero
        // enters.
        os::SetWallClockForTest([=] { return nowSeconds * 1000; });
        EnterHero(30, 0);
        Realm(1, 2);
        holdOnly(c, 1000, 0);
        EXPECT_EQ(m_hero->GetRealmCanBreak(), c.lit);
    }
    for (const Case& c : mount) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        os::SetWallClockForTest([=] { return nowSeconds * 1000; });
        EnterHero(10, 0);
        Mount(1);
        holdOnly(c, 500, 0);
        // The name is asked for because GetCanHorseStageUp does not look at the items and would be
        // true for expired ones too.
        EXPECT_EQ(m_hero->GetNextHorseName(), c.lit ? "赤兔" : "");
    }
    for (const Case& c : strength) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        os::SetWallClockForTest([=] { return nowSeconds * 1000; });
        EnterHero(30, 0, 3, 5);
        holdOnly(c, 0, 50);
        EXPECT_EQ(m_hero->HasEquipUp(), c.lit);
    }
}

// The first skill in the hero's list whose next level is affordable wins, whatever its kind. At
// hero level 19 kSkillA fails its need of 20, so kSkillB with its need of 10 is named even when it
// comes second.
TEST_F(ReadinessTest, TheFirstSkillThatCanLevelUpInListOrder) {
    struct Case {
        const char* name;
        int level, zhenqi, money;
        std::vector<std::pair<int, int>> skills;
        std::string first;
        int kind;
    } cases[] = {
        {"the active skill first", 40, 50, 100, {{kSkillA, 1}, {kSkillB, 1}}, "破军", 1},
        {"list order decides", 40, 50, 100, {{kSkillB, 1}, {kSkillA, 1}}, "铁壁", 2},
        {"A needs level 20", 19, 50, 100, {{kSkillA, 1}, {kSkillB, 1}}, "铁壁", 2},
        {"B at its top level", 19, 50, 100, {{kSkillB, 2}, {kSkillA, 1}}, "", 0},
        {"zhenqi short", 40, 49, 100, {{kSkillA, 1}}, "", 0},
        {"money short", 40, 50, 99, {{kSkillA, 1}}, "", 0},
        {"an unknown skill", 40, 50, 100, {{4242, 1}}, "", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        EnterHero(c.level, c.zhenqi);
        Bag(c.money, 0, {});
        for (const auto& s : c.skills) Skill(s.first, s.second);
        // -1 is a value no skill row carries, so the checks below can tell whether the kind was
        // written. It has to stay -1 when no skill qualifies.
        m_hero->SetSkillNotifyKind(-1);
        EXPECT_EQ(m_hero->GetCanSkillLevelUp(), !c.first.empty());
        EXPECT_EQ(m_hero->GetSkillNotifyKind(), -1);  // only the name keeps the kind
        EXPECT_EQ(m_hero->GetSkillCanLevUpName(), c.first);
        EXPECT_EQ(m_hero->GetSkillNotifyKind(), c.first.empty() ? -1 : c.kind);
    }
}

// Adds the pet data on top, with a hero of level 30. Tests asking for a proposal add their
// templates first and run m_templates->Init() afterwards.
class PetReadinessTest : public ReadinessTest {
protected:
    void SetUp() override {
        ReadinessTest::SetUp();
        EnterHero(30, 0);
        // Clears what the base fixture loaded, so that the templates a test adds are the ones
        // considered.
        m_templates->Destroy();
        m_pets = Dax::CPetDataMgr::Inst();
        ASSERT_NE(m_pets, nullptr);
    }
    // A pet template any hero of level 30 may appoint, or one needing a higher level.
    static Dax::CPetTemplateAttribute Template(unsigned short roleLevel, unsigned char fits) {
        Dax::CPetTemplateAttribute t;
        t.m_strName = "pet";
        t.m_strSceneRes = "7";
        t.m_nMaxLv = 60;
        t.m_nRoleLv = roleLevel;
        t.m_nNeedTask = -1;
        t.m_nFitTimes = fits;
        t.m_nFitPerDay = 1;
        return t;
    }
    // Instance ids are 8000 plus the template id, so a test can look up the pet of template 3 as
    // 8003.
    void Own(unsigned long templateId, unsigned short fitsDone) {
        Dax::CRolePetInstAttrib pet;
        pet._SetInstID(8000 + templateId);
        pet._SetFitTimesTotal(fitsDone);
        m_pets->AddPetInstData(templateId, pet);
    }
    Dax::CPetDataMgr* m_pets = nullptr;
};

TEST_F(PetReadinessTest, AppointmentSkipsOwnedRefusedAndNeverProposedTemplates) {
    // 1 owned, 2 and 7 never proposed, 3 needs level 40, 8 may be appointed.
    for (unsigned int id : {1u, 2u, 7u, 8u}) m_pets->AddTemplate(id, Template(1, 0));
    m_pets->AddTemplate(3, Template(40, 0));
    Own(1, 0);
    ASSERT_TRUE(m_templates->Init());
    EXPECT_EQ(m_hero->ComputeBeAppointPet(), 8);

    // With the function closed the answer is 0, the same value that stands for no pet to propose.
    m_guide->SetFunOpen(104, false);
    EXPECT_EQ(m_hero->ComputeBeAppointPet(), 0);
}

// Ids at the top of the table's range: the look-up walks the templates there are,
// so one huge id neither hides the smaller ones nor runs the count past its end.
TEST_F(PetReadinessTest, AppointmentWithAHugeTemplateIdStillFindsTheSmallerOnes) {
    m_pets->AddTemplate(5, Template(1, 0));
    // 3000000000 does not fit a signed 32-bit int, and 2147483647 is the largest that does, so
    // counting one past it would overflow. Both need level 40, so neither may be proposed itself.
    m_pets->AddTemplate(3000000000u, Template(40, 0));
    m_pets->AddTemplate(2147483647u, Template(40, 0));
    ASSERT_TRUE(m_templates->Init());
    EXPECT_EQ(m_hero->ComputeBeAppointPet(), 5);
    Own(5, 0);
    EXPECT_EQ(m_hero->ComputeBeAppointPet(), 0);
}

TEST_F(PetReadinessTest, TemplateSevenAloneIsNeverProposed) {
    m_pets->AddTemplate(7, Template(1, 0));
    ASSERT_TRUE(m_templates->Init());
    EXPECT_EQ(m_hero->ComputeBeAppointPet(), 0);
}

// Each template allows two fittings. Pet 1 has used both, pet 3 one and pet 5 none, so the answer
// is 3, the lowest id with room left, and not the one with the most room.
TEST_F(PetReadinessTest, TheFirstOwnedPetThatCanBeFitted) {
    m_pets->AddTemplate(1, Template(1, 2));
    m_pets->AddTemplate(3, Template(1, 2));
    m_pets->AddTemplate(5, Template(1, 2));
    Own(1, 2);  // fitted to the full
    Own(3, 1);
    Own(5, 0);
    ASSERT_TRUE(m_templates->Init());
    EXPECT_EQ(m_hero->ComputeBeFitPet(), 3);
    // The templates stay; with no owned pet left there is nothing to fit.
    m_pets->ClearPetInstData();
    EXPECT_EQ(m_hero->ComputeBeFitPet(), 0);
}

TEST_F(PetReadinessTest, ThePetQuestionsGoToThePetData) {
    m_pets->AddTemplate(3, Template(1, 0));
    Own(3, 0);
    m_pets->SetInScenePetTPID(3);
    EXPECT_EQ(m_hero->GetPetInstData(3ul), m_pets->GetPetInstData(3ul));
    // Rules out that the comparison above passed because both sides were null.
    EXPECT_NE(m_hero->GetPetInstData(3ul), nullptr);
    unsigned long templateId = 0;
    // The argument's type selects the overload: 3ul is a template id, 8003ull an instance id. The
    // latter also writes the template id through the pointer.
    EXPECT_EQ(m_hero->GetPetInstData(8003ull, &templateId), m_pets->GetPetInstData(3ul));
    EXPECT_EQ(templateId, 3ul);
    EXPECT_EQ(m_hero->GetInstDataContainer(), m_pets->GetInstDataContainer());
    EXPECT_EQ(m_hero->GetInScenePetTPID(), 3ul);
}

// ---- reminders ----

TEST_F(ReadinessTest, TheSkillReminderFillsItsTextByPlainSubstitution) {
    struct Case {
        const char* format;
        std::string text;
    } cases[] = {
        {"%s可以升级了(%s)", "破军可以升级了(破军)"},
        // Only the first two "%s" are filled; other sequences are text, never read as formats.
        {"%s %d %n %x %s %s", "破军 %d %n %x 破军 %s"},
        {"100%% %s", "100% 破军"},
        {"no name", "no name"},
    };
    EnterHero(40, 50);
    Bag(100, 0, {});
    Skill(kSkillA, 1);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.format);
        // The hero stays as it is and just the format changes, so the list is emptied before each
        // new table is loaded.
        m_presage->Destroy();
        List(2, c.format);
        Check();
        std::vector<std::pair<int, std::string>> added;
        std::vector<int> removed;
        Reminders(Posted(), added, removed);
        EXPECT_EQ(TextOf(added, 2), c.text);
    }
}

// The full text would be 6 + 200 * 3 = 606 bytes. All characters take three bytes, so under the
// limit of 511 the longest whole text is 510 bytes: the name and 168 more characters. A cut at
// exactly 511 would split one.
TEST_F(ReadinessTest, ALongReminderTextIsCutAtACharacterBoundary) {
    EnterHero(40, 50);
    Bag(100, 0, {});
    Skill(kSkillA, 1);
    std::string format = "%s";
    for (int i = 0; i < 200; ++i) format += "升";  // three bytes each
    List(2, format);
    Check();
    std::vector<std::pair<int, std::string>> added;
    std::vector<int> removed;
    Reminders(Posted(), added, removed);
    const std::string text = TextOf(added, 2);
    EXPECT_LE(text.size(), 511u);
    EXPECT_EQ(text.size() % 3, 0u);  // "破军" and whole "升"
    EXPECT_EQ(text.compare(0, 6, "破军"), 0);
}

// One round tries each outcome: a reminder whose condition fails is removed, the VIP one gets its
// text again though listed, and the listed equipment one is left alone while its condition holds.
TEST_F(ReadinessTest, TheCheckAddsOrRemovesEachReminder) {
    EnterHero(40, 50, 3, 5);
    List(2, "%s");
    List(21, "成为VIP");
    List(13, "强化");
    // Nothing to level up, not VIP, the equipment reminder already listed.
    Bag(100, 50, {{kStone, 3}});
    Check();
    std::vector<std::pair<int, std::string>> added;
    std::vector<int> removed;
    Reminders(Posted(), added, removed);
    EXPECT_EQ(added, (std::vector<std::pair<int, std::string>>{{21, "成为VIP"}}));
    EXPECT_EQ(removed, std::vector<int>{2});

    // A skill can level up; the equipment needs more stones than the bag holds.
    Skill(kSkillA, 1);
    // Writes over cell 1, so the bag now holds two stones where the armour needs three, and the
    // equipment reminder has to go.
    Bag(100, 50, {{kStone, 2}});
    Check();
    added.clear();
    removed.clear();
    Reminders(Posted(), added, removed);
    // Sorted because the test does not fix the order in which the reminders are posted.
    std::sort(added.begin(), added.end());
    EXPECT_EQ(added, (std::vector<std::pair<int, std::string>>{{2, "破军"}, {21, "成为VIP"}}));
    EXPECT_EQ(removed, std::vector<int>{13});
}

TEST_F(ReadinessTest, TheEquipmentReminderIsAddedOnlyWhenNotListed) {
    EnterHero(40, 0, 3, 5);
    Bag(0, 50, {{kStone, 3}});
    Check();
    std::vector<std::pair<int, std::string>> added;
    std::vector<int> removed;
    Reminders(Posted(), added, removed);
    std::sort(added.begin(), added.end());
    // Stops the test on a wrong count, since the next lines index both elements.
    ASSERT_EQ(added.size(), 2u);  // equipment and VIP
    EXPECT_EQ(added[0].first, 13);
    EXPECT_EQ(added[1].first, 21);
}

// The kind stored by the skill check selects the tab: 1 opens tab 1, 2 opens tab 3. Handled taps
// remove their reminder as the last post; 13 posts nothing and so stays listed.
TEST_F(ReadinessTest, TapsOpenTheirPanels) {
    struct Case {
        int reminder, kind;
        std::vector<unsigned int> posted;
        int tab;
    } cases[] = {
        {2, 1, {MsgId::kOpenSkillPanel, MsgId::kSelectSkillTab, MsgId::kPresageDel}, 1},
        {2, 2, {MsgId::kOpenSkillPanel, MsgId::kSelectSkillTab, MsgId::kPresageDel}, 3},
        {21, 1, {MsgId::kOpenVipPanel, MsgId::kPresageDel}, 0},
        {13, 1, {}, 0},
    };
    EnterHero(40, 0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reminder);
        m_hero->SetSkillNotifyKind(c.kind);
        Tap(c.reminder);
        const std::vector<playertest::Posted> posted = Posted();
        EXPECT_EQ(Ids(posted), c.posted);
        for (const playertest::Posted& p : posted) {
            Reader in(p.payload);
            if (p.id == MsgId::kSelectSkillTab) {
                EXPECT_EQ(in.I16(), c.tab);
                // The tab's two bytes have to be the whole payload.
                EXPECT_EQ(in.pos, p.payload.size());
            } else if (p.id == MsgId::kPresageDel) {
                EXPECT_EQ(in.I32(), c.reminder);
            } else {
                EXPECT_TRUE(p.payload.empty());
            }
        }
    }
}

// The notice is put together from the words written in SetUp: name, "升到", the level and "级" on
// success with type 2, name and "升级失败" with type 1 otherwise.
TEST_F(ReadinessTest, TheSkillLevelUpResultIsReported) {
    EnterHero(40, 0);
    m_hero->_NoticeSkillLevelUpResult(kSkillA, 3, true);
    m_hero->_NoticeSkillLevelUpResult(kSkillB, 2, false);
    m_hero->_NoticeSkillLevelUpResult(4242, 2, true);  // no template: nothing
    EXPECT_EQ(m_reports.seen,
              (std::vector<std::pair<std::string, int>>{{"破军升到3级", 2}, {"铁壁升级失败", 1}}));
}

}  // namespace
