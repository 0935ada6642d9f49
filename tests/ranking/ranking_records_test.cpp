// The ranking reply's records: which entries each ranking type keeps, the fields a
// snapshot fills, the mount's added attributes, the hero's remaining worships, and
// replies that are cut or garbled.

#include "RankingKit.h"

#include "Config/CEquipment.h"

#include <limits>

using namespace rankingtest;
using Dax::CRankingDataMgr;
using Dax::RankingDataBase;

namespace {

// What a test compares of a list: ids, names and worship totals in order.
std::vector<std::string> Summary(const std::vector<RankingDataBase*>& list)
{
    // Each line reads "id:name:worships:type", for example "11:[S1]甲:0:2". The type comes from the
    // record itself, so comparing summaries also checks which record class was made.
    std::vector<std::string> out;
    for (const RankingDataBase* r : list)
        out.push_back(std::to_string(r->llPlayerid) + ":" + r->strPlayername + ":" + std::to_string(r->nAllworshipnum) +
                      ":" + std::to_string(r->RankingType()));
    return out;
}

}  // namespace

// Each case sends the same lists under another type. A zero in the value that type relies on, or a
// zero player id, drops that one entry without failing the reply.
TEST_F(RankingTest, TheReplysTypeChoosesTheRecordClassAndTheValueThatMustNotBeZero)
{
    // A fatal failure inside a helper returns only from the helper. The macro stops the test as
    // well, so nothing below runs without a hero in the world.
    ASSERT_NO_FATAL_FAILURE(Enter());
    struct Case {
        int type;
        int rankingType;
        // A plain function pointer is enough because the lambdas below capture nothing.
        void (*zeroKey)(loopback::RankingSnapshot&);
    };
    // Type 1 gives a record whose RankingType() is 0; the other types here report their own
    // number. Types 4 and 8 are left to the next test, where they keep nothing.
    const Case cases[] = {
        {1, 0, [](loopback::RankingSnapshot& s) { s.playerId = 0; }},
        {2, 2, [](loopback::RankingSnapshot& s) { s.mountGrade = 0; }},
        {3, 3, [](loopback::RankingSnapshot& s) { s.skill[0] = 0; }},
        {5, 5, [](loopback::RankingSnapshot& s) { s.maxKill = 0; }},
        {6, 6, [](loopback::RankingSnapshot& s) { s.petModel = 0; }},
        {7, 7, [](loopback::RankingSnapshot& s) { s.fightPower = 0; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        // Player 12 differs from a good entry in the zeroed field alone, so its absence can have
        // no other cause. For type 1 that field is the player id itself.
        loopback::RankingSnapshot dropped = Player(12);
        c.zeroKey(dropped);
        loopback::RankingSnapshot noPlayer = Player(0);
        CRankingDataMgr mgr;
        // The reply carries four lists. The first comes back from GetTop5(), the second from
        // GetNear5(), and the other two from GetList() with indexes 2 and 3, counted from zero.
        ASSERT_TRUE(Read(mgr, Reply(0, static_cast<uint8_t>(c.type),
                                    {{Player(11), dropped, noPlayer}, {Player(13)}, {Player(14)}, {Player(15)}})));
        EXPECT_EQ(mgr.GetRankingType(), c.type);
        // Entries 12 and 0 are gone and 11 stays. The two rejected entries must still be read to
        // their end, or the lists after them would start at the wrong place.
        EXPECT_EQ(Summary(mgr.GetTop5()),
                  (std::vector<std::string>{"11:[S1]甲:0:" + std::to_string(c.rankingType)}));
        // The size is asserted, not just expected, because the next line indexes the list.
        ASSERT_EQ(mgr.GetNear5().size(), 1u);
        EXPECT_EQ(mgr.GetNear5()[0]->llPlayerid, 13u);
        ASSERT_EQ(mgr.GetList(2).size(), 1u);
        ASSERT_EQ(mgr.GetList(3).size(), 1u);
        EXPECT_EQ(mgr.GetList(3)[0]->llPlayerid, 15u);
        // The clone of a record is an empty one of its class.
        std::unique_ptr<RankingDataBase> copy(mgr.GetTop5()[0]->clone());
        // The caller owns the clone, hence the unique_ptr. The class carries over but the contents
        // do not: the id is 0, not 11.
        EXPECT_EQ(copy->RankingType(), c.rankingType);
        EXPECT_EQ(copy->llPlayerid, 0u);
    }
}

TEST_F(RankingTest, TheWorshippedByteSetsTheHerosRemainingWorshipsAlsoForAnUnknownType)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    struct Case {
        // left is a byte because the remainder wraps as one. kept serves twice: as the length of
        // each list and, compared with 1, as the result expected from Read().
        uint8_t used, type;
        unsigned char left;
        size_t kept;
    };
    // A byte above 10 wraps as a byte.
    const Case cases[] = {{0, 1, 10, 1}, {3, 1, 7, 1}, {10, 1, 0, 1}, {11, 1, 255, 1}, {2, 4, 8, 0}, {5, 8, 5, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.used) + " type " + std::to_string(c.type));
        CRankingDataMgr mgr;
        // This first reply stores a record, so a top list of size 0 after an unknown type shows
        // that the old entries were cleared as well as the new ones refused.
        ASSERT_TRUE(Read(mgr, Reply(0, 1, {{Player(1)}})));
        // No case expects 42, so a matching value below must have been written by the second
        // reply.
        Hero()->SetLeftWorshipNum(42);
        // For an unknown type Read() returns false although the worship count, the type and the
        // emptied lists have already taken effect. A false result therefore does not mean that
        // nothing changed.
        EXPECT_EQ(Read(mgr, Reply(c.used, c.type, {{Player(21)}, {Player(22)}})), c.kept == 1);
        EXPECT_EQ(LeftWorships(), c.left);
        EXPECT_EQ(mgr.GetWorshipedNum(), c.used);
        EXPECT_EQ(mgr.GetTop5().size(), c.kept);
        EXPECT_EQ(mgr.GetNear5().size(), c.kept);
        EXPECT_EQ(mgr.GetRankingType(), c.type);
    }
}

TEST_F(RankingTest, ASnapshotFillsTheBaseFields)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    // The id uses all 64 bits and its bytes all differ, so a cut or swapped half would show.
    loopback::RankingSnapshot s = Player(0x1122334455667788ull, "[S12]英雄");
    s.webVip = 3;
    s.mapModel = 1001;
    s.topType = 1;
    s.worshipped = 2;
    s.worshipNum = 4;
    s.allWorship = 321;
    s.topIdx = 5;
    s.sex = 2;
    s.country = 3;
    s.exp = (5ll << 32) + 77;  // only the low 32 bits stay
    // The first and last of the seven values are set, so a run read one place off would miss at
    // least one of them.
    s.base7[0] = 61;
    s.base7[6] = 67;
    // Attribute 8 comes twice and the later value wins: 250 replaces 100, leaving two entries.
    s.attributes = {{8, 100}, {11, 20}, {8, 250}};
    // The first number is the map key. Key 1 comes twice, and its second entry, skill 503 at level
    // 4, replaces skill 501.
    s.amulets = {{1, 501, 2}, {2, 502, 3}, {1, 503, 4}};
    s.guildName = "天下会";
    s.guildBanner = "旗";
    s.boneLevel = 12;
    s.spouse = "伴";
    s.ring = 88;
    s.married = 99;
    // The gem, weapon skill, cloak and star lists are not compared below. What the test shows is
    // that a snapshot carrying them still yields the fields checked here.
    s.gemPlaces = {{1, 2}, {3, 0}};
    s.mountWeaponSkills = {{1, 2}};
    s.cloakStones = {{1, 2}};
    s.starStones = {{3, 4}, {5, 6}};
    std::unique_ptr<RankingDataBase> r = One(1, s);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->llPlayerid, 0x1122334455667788ull);
    EXPECT_EQ(r->nWebvip, 3);
    EXPECT_EQ(r->strPlayername, "[S12]英雄");
    EXPECT_EQ(r->nMapModelId, 1001);
    EXPECT_TRUE(r->cWorship);
    EXPECT_EQ(r->cWorshipnum, 4);
    EXPECT_EQ(r->nAllworshipnum, 321);
    EXPECT_EQ(r->nTopidx, 5);
    // This test does not set the level, the fight power of 5000 or the mount layer of 1; they are
    // what Player() fills in.
    EXPECT_EQ(r->nLevel, 30);
    EXPECT_EQ(r->cSex, 2);
    EXPECT_EQ(r->nCountry, 3);
    EXPECT_EQ(r->llExp, 77);
    EXPECT_EQ(r->nZhenqi, 61);
    EXPECT_EQ(r->nMoney, 67);
    EXPECT_EQ(r->nFightPower, 5000);
    EXPECT_EQ(r->nHorselayer, 1);
    EXPECT_EQ(r->vAttributes, (std::map<int, int>{{8, 250}, {11, 20}}));
    ASSERT_EQ(r->vAmuletSkillInf.size(), 2u);
    EXPECT_EQ(r->vAmuletSkillInf.at(1).nSkill, 503);
    EXPECT_EQ(r->vAmuletSkillInf.at(1).nLevel, 4);
    EXPECT_EQ(r->vAmuletSkillInf.at(2).nSkill, 502);
    EXPECT_EQ(r->strGuildName, "天下会");
    EXPECT_EQ(r->strGuildBanner, "旗");
    EXPECT_EQ(r->nHorseduangu, 12);
    EXPECT_EQ(r->strSpousename, "伴");
    EXPECT_EQ(r->nRingmodelid, 88);
    EXPECT_EQ(r->nMarriedtime, 99);

    // A fresh record is empty.
    RankingDataBase fresh;
    EXPECT_EQ(fresh.llPlayerid, 0u);
    EXPECT_FALSE(fresh.cWorship);
    EXPECT_TRUE(fresh.strPlayername.empty());
    EXPECT_TRUE(fresh.vEquipInf.empty());
}

TEST_F(RankingTest, WornEquipmentKeepsItsInstanceAttributesAndSkipsAnEntryWithoutTemplate)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    loopback::RankingSnapshot s = Player(5);
    // 200 does not fit in a signed byte, where it would read as -56, so it tells the two readings
    // apart.
    const std::vector<std::pair<uint8_t, uint8_t>> six = {{1, 200}, {2, 2}, {3, 3}, {4, 4}, {5, 5}, {6, 6}};
    fixtures::EquipmentRecord bound = Piece(901, kSword, 7, six);
    bound.bound = 1;
    bound.expiry = 123456;
    // Piece 902 has no template and must vanish. Pieces 903 and 904 carry five and seven
    // attributes, one below and one above the sword's six, and neither counts as fully appended.
    s.worn = {bound, Piece(902, kNoTemplate, 1, {{1, 1}}), Piece(903, kArmour, 0, {{1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}}),
              Piece(904, kArmour, 0, {{1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}, {6, 6}, {7, 7}})};
    std::unique_ptr<RankingDataBase> r = One(1, s);
    ASSERT_NE(r, nullptr);
    // The remaining pieces keep their order and close the gap, so index 1 is 903. An index here is
    // not a position in the reply.
    ASSERT_EQ(r->vEquipInf.size(), 3u);
    Dax::CEquipment* sword = r->vEquipInf[0];
    EXPECT_EQ(sword->GetItemInstanceID(), 901u);
    EXPECT_EQ(sword->GetKind(), 1);
    EXPECT_EQ(sword->GetIntensifyLV(), 7);
    EXPECT_EQ(sword->GetIsFullAppend(), 1);
    EXPECT_EQ(sword->GetIsBind(), 1);
    EXPECT_EQ(sword->GetLostTime(), 123456);
    ASSERT_EQ(sword->GetExpandAttrOriginal().size(), 6u);
    // Worn pieces read their attribute bytes unsigned.
    EXPECT_EQ(sword->GetExpandAttrOriginal().find(1)->second, 200);
    EXPECT_EQ(r->vEquipInf[1]->GetItemInstanceID(), 903u);
    EXPECT_EQ(r->vEquipInf[1]->GetIsFullAppend(), 0);
    EXPECT_EQ(r->vEquipInf[2]->GetItemInstanceID(), 904u);
    EXPECT_EQ(r->vEquipInf[2]->GetIsFullAppend(), 0);
    // The fields after the list are read where they stand.
    EXPECT_EQ(r->nRingmodelid, s.ring);
}

TEST_F(RankingTest, APieceFromAnItemTemplateWithANegativeIdIsKeptLikeAnyOther)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    // Copper (-1) is an item template: the equipment object made from it is kept, worn
    // or on the mount, and the mount's snapshot stays.
    loopback::RankingSnapshot s = Player(5);
    s.worn = {Piece(905, kCopper), Piece(906, kSword)};
    s.mountEquip = {Piece(0, kCopper), Piece(0, kSaddle)};
    std::unique_ptr<RankingDataBase> r = One(2, s);
    // The cast gives null if the reply's type made another class. The pointer is borrowed: r still
    // owns the record and its equipment.
    auto* horse = dynamic_cast<Dax::RankingDataHorse*>(r.get());
    ASSERT_NE(horse, nullptr);
    ASSERT_EQ(horse->vEquipInf.size(), 2u);
    EXPECT_EQ(horse->vEquipInf[0]->GetItemInstanceID(), 905u);
    // The getter returns an unsigned number, so -1 comes back as 4294967295 and the expected value
    // is cast to match.
    EXPECT_EQ(horse->vEquipInf[0]->GetTempleteId(), static_cast<unsigned int>(kCopper));
    EXPECT_EQ(horse->vEquipInf[1]->GetItemInstanceID(), 906u);
    ASSERT_EQ(horse->vHorseequipinfo.size(), 2u);
    EXPECT_EQ(horse->vHorseequipinfo[1]->GetKind(), 20);
    // The saddle's HP of 40 and the bonus row's 100 make 140; the copper piece adds nothing.
    EXPECT_EQ(horse->mapHorseAddAtt.at(8), 140);
}

TEST_F(RankingTest, APetKeepsItsPositiveAddedValuesAndItsSkillsUpToAnEntryWithoutIds)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    struct Case {
        int adds[6];
        std::vector<std::pair<int, int>> listed;
    };
    // The six values belong, in order, to attributes 8, 9, 11, 12, 14 and 13. Zero and negative
    // ones are left out: {1, 0, 7, -2, 3, 1} keeps 1, 7, 3 and 1. The result is a vector, so 14
    // before 13 matters.
    const Case cases[] = {
        {{0, -3, 0, 0, -1, 0}, {}},
        {{1, 0, 7, -2, 3, 1}, {{8, 1}, {11, 7}, {14, 3}, {13, 1}}},
        {{5, 6, 7, 8, 9, 10}, {{8, 5}, {9, 6}, {11, 7}, {12, 8}, {14, 9}, {13, 10}}},
    };
    for (const Case& c : cases) {
        loopback::RankingSnapshot s = Player(6);
        std::copy(std::begin(c.adds), std::end(c.adds), std::begin(s.petAdds));
        std::unique_ptr<RankingDataBase> r = One(6, s);
        auto* pet = dynamic_cast<Dax::RankingDataPet*>(r.get());
        ASSERT_NE(pet, nullptr);
        EXPECT_EQ(pet->vPetAddAttr, c.listed);
    }

    loopback::RankingSnapshot s = Player(6);
    s.petLevel = 44;
    s.petHt = 2;
    loopback::RankingPetSkill a;
    a.id = 71;
    a.templateId = 3001;
    a.level = 2;
    a.adds = {{1, 10}, {2, 20}};
    // One zero id is enough to reject the entry, even though its template id is set.
    loopback::RankingPetSkill stop;
    stop.id = 0;
    stop.templateId = 3002;
    s.petSkills = {a, stop};
    s.attributes = {{9, 31}};
    std::unique_ptr<RankingDataBase> r = One(6, s);
    auto* pet = dynamic_cast<Dax::RankingDataPet*>(r.get());
    ASSERT_NE(pet, nullptr);
    EXPECT_EQ(pet->nPetmodelId, 401);
    EXPECT_EQ(pet->nPetlevel, 44);
    EXPECT_EQ(pet->nPethtcount, 2);
    ASSERT_EQ(pet->vPetskillinfolist.size(), 1u);
    // The record keeps the template id, 3001, and not the skill's own id, 71.
    EXPECT_EQ(pet->vPetskillinfolist[0].nSkillId, 3001);
    EXPECT_EQ(pet->vPetskillinfolist[0].effects, (std::vector<std::pair<int32_t, int32_t>>{{1, 10}, {2, 20}}));
    // The snapshot goes on right after the rejected entry's two ids.
    EXPECT_EQ(pet->vAttributes, (std::map<int, int>{{9, 31}}));
    // The message says that parsing skill data failed. It is expected once, for the entry with id
    // 0; the pets in the loop above must not cause it.
    EXPECT_EQ(Lines("Report.zip", "解析技能数据失败"), 1);
}

TEST_F(RankingTest, AMultiKillKeepsItsPlaceAndItsCalendarDate)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    loopback::RankingSnapshot s = Player(8);
    s.maxKill = 57;
    // Noon UTC is still 1 May in zones from UTC-12 to just short of UTC+12, so the expected date
    // does not depend on the machine's zone within that range.
    s.maxKillTime = 1398945600;  // 1 May 2014, 12:00 UTC
    s.killPlace[0] = 1001;
    s.killPlace[1] = 2002;
    s.killPlace[2] = 33;
    s.killPlace[3] = 44;
    std::unique_ptr<RankingDataBase> r = One(5, s);
    auto* mk = dynamic_cast<Dax::RankingDataMK*>(r.get());
    ASSERT_NE(mk, nullptr);
    EXPECT_EQ(mk->nMaxEventcut, 57);
    // The field is a text, despite standing beside integers. Month and day have no leading zero.
    EXPECT_EQ(mk->nMaxEventcutTime, "2014年5月1日");
    EXPECT_EQ(mk->nEvencutmapid, 1001);
    EXPECT_EQ(mk->nEvencutmonid, 2002);
    EXPECT_EQ(mk->nEvencutmapx, 33);
    EXPECT_EQ(mk->nEvencutmapy, 44);
}

// Adds nothing to RankingTest but a suite name of its own. Its test sets a table text first and
// then calls EnterWorld() itself.
class RankingDateText : public RankingTest {};

TEST_F(RankingDateText, TheDateTextIsNeverAFormatAndIsHeldWithinItsBuffer)
{
    // A table text with a word conversion and a long tail: the numbers fill only the
    // integer conversions and the result stays within 511 bytes at a whole character.
    std::string text = "%s%d-%d-%d";
    // 300 characters of three bytes each make 900 bytes, well past the limit.
    for (int i = 0; i < 300; ++i) text += "年";
    Word(101720125, text);
    ASSERT_NO_FATAL_FAILURE(EnterWorld());
    loopback::RankingSnapshot s = Player(8);
    s.maxKillTime = 1398945600;
    std::unique_ptr<RankingDataBase> r = One(5, s);
    auto* mk = dynamic_cast<Dax::RankingDataMK*>(r.get());
    ASSERT_NE(mk, nullptr);
    // The 13 bytes compared are "%s" (2), "2014-5-1" (8) and the first 年 (3).
    EXPECT_EQ(mk->nMaxEventcutTime.compare(0, 13, "%s2014-5-1年"), 0) << mk->nMaxEventcutTime;
    // ten bytes and 167 three-byte characters
    EXPECT_EQ(mk->nMaxEventcutTime.size(), 511u);
}

TEST_F(RankingTest, TheSkillAndFightPowerPartsAreKept)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    loopback::RankingSnapshot s = Player(9);
    // The seven levels differ, so two swapped fields would show. The first must not be zero, since
    // type 3 drops a snapshot with a zero there.
    for (int i = 0; i < 7; ++i) s.skill[i] = 10 + i;
    s.fp3[0] = 1;
    s.fp3[1] = 2;
    s.fp3[2] = 3;
    std::unique_ptr<RankingDataBase> r3 = One(3, s);
    auto* skill = dynamic_cast<Dax::RankingDataSkill*>(r3.get());
    ASSERT_NE(skill, nullptr);
    EXPECT_EQ(std::vector<int>({skill->nTotalSkillLevel, skill->nMoziSkillLevel, skill->nMozibackSkillLevel,
                                skill->nLongyuanSkillLevel, skill->nLongyuanbackSkillLevel, skill->nLysection,
                                skill->nLylevel}),
              std::vector<int>({10, 11, 12, 13, 14, 15, 16}));
    // The same snapshot is read again as type 7: the reply's type decides which part lands in the
    // record.
    std::unique_ptr<RankingDataBase> r7 = One(7, s);
    auto* fp = dynamic_cast<Dax::RankingDataFP*>(r7.get());
    ASSERT_NE(fp, nullptr);
    EXPECT_EQ(std::vector<int>({fp->nFightPower, fp->nAttrfightPower, fp->nEquipfightPower, fp->nSkillfightPower}),
              std::vector<int>({5000, 1, 2, 3}));
}

TEST_F(RankingTest, AMountsAddedAttributesComeFromItsPiecesItsBonusRowAndItsBoneForging)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    struct Case {
        const char* what;
        int grade, level, bone;
        std::map<int, int> added;
    };
    // Pieces: saddle HP 40, reins HP 5 and attack 3. Bonus row 1_5: attack 20, crit 2,
    // HP 100, SP 8, move speed 6.
    const Case cases[] = {
        {"plain sum", 1, 5, 0, {{7, 8}, {8, 145}, {9, 0}, {11, 23}, {12, 0}, {13, 0}, {14, 2}, {17, 6}}},
        {"bone 25: bonuses 1.5 times, move speed plain", 1, 5, 25,
         {{7, 12}, {8, 195}, {9, 0}, {11, 33}, {12, 0}, {13, 0}, {14, 3}, {17, 6}}},
        {"no bonus row: the pieces alone", 1, 6, 25, {{7, 0}, {8, 45}, {9, 0}, {11, 3}, {12, 0}, {13, 0}, {14, 0}, {17, 0}}},
        {"no basic record: nothing", 3, 5, 0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        loopback::RankingSnapshot s = Player(10);
        s.mountGrade = c.grade;
        s.mountLevel = c.level;
        s.boneLevel = static_cast<int16_t>(c.bone);
        // The attribute id 0xFF is 255 as an unsigned byte and -1 as a signed one, so the key
        // found below shows which reading was used.
        s.mountEquip = {Piece(0, kSaddle), Piece(0, kReins, 0, {{0xFF, 1}})};
        std::unique_ptr<RankingDataBase> r = One(2, s);
        auto* horse = dynamic_cast<Dax::RankingDataHorse*>(r.get());
        ASSERT_NE(horse, nullptr);
        EXPECT_EQ(horse->nHorselayer, c.grade);
        EXPECT_EQ(horse->nHorselevel, c.level);
        EXPECT_EQ(horse->mapHorseAddAtt, c.added);
        ASSERT_EQ(horse->vHorseequipinfo.size(), 2u);
        // Mount pieces get no instance id and read their bytes signed.
        EXPECT_EQ(horse->vHorseequipinfo[0]->GetItemInstanceID(), 0u);
        EXPECT_EQ(horse->vHorseequipinfo[1]->GetExpandAttrOriginal().count(-1), 1u);
    }

    // The worked case by itself: an HP bonus of 100 over pieces of 40 at bone 25 gives 190.
    std::map<int, int> out{{99, 1}};
    // Declared outside the block because the pieces are used after it. The snapshot may go, but
    // the record that holds the pieces must live until the last call below.
    std::unique_ptr<RankingDataBase> saddleOnly;
    {
        loopback::RankingSnapshot s = Player(10);
        s.mountEquip = {Piece(0, kSaddle)};
        saddleOnly = One(2, s);
    }
    auto* horse = dynamic_cast<Dax::RankingDataHorse*>(saddleOnly.get());
    ASSERT_NE(horse, nullptr);
    // The arguments are grade, level, the pieces, the map to fill and the bone level.
    Dax::GetHorseAddAttToPlayer(1, 5, horse->vHorseequipinfo, out, 25);
    EXPECT_EQ(out.at(8), 190);
    // On success the map is replaced, so callers cannot gather several mounts in one map.
    EXPECT_EQ(out.count(99), 0u);
    std::map<int, int> untouched{{99, 1}};
    // Grade 7 has no basic record, so the call returns before it touches the map. A caller that
    // reuses a map keeps the old values in that case.
    Dax::GetHorseAddAttToPlayer(7, 5, horse->vHorseequipinfo, untouched, 25);
    EXPECT_EQ(untouched, (std::map<int, int>{{99, 1}}));
}

TEST_F(RankingTest, AMountsAddedAttributesHoldAtTheEndsOfTheIntRange)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    // Two heavy saddles: HP and move speed 2e9 each, attack -2e9 each; bonus row 1_5 on top.
    struct Case {
        int bone;
        std::map<int, int> added;
    };
    const int most = std::numeric_limits<int>::max();
    const int least = std::numeric_limits<int>::min();
    // Two saddles give 4e9 HP, above the int maximum of 2147483647, and the result stops there.
    // Attack must be exactly the minimum: adding the bonus of 20 to an already limited sum would
    // end 20 above it. The sum therefore has to be held in a wider type and limited last.
    const Case cases[] = {
        {0, {{7, 8}, {8, most}, {9, 0}, {11, least}, {12, 0}, {13, 0}, {14, 2}, {17, most}}},
        {25, {{7, 12}, {8, most}, {9, 0}, {11, least}, {12, 0}, {13, 0}, {14, 3}, {17, most}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bone);
        loopback::RankingSnapshot s = Player(10);
        s.boneLevel = static_cast<int16_t>(c.bone);
        // It takes two saddles: 2e9 alone still fits in an int.
        s.mountEquip = {Piece(0, kHeavySaddle), Piece(0, kHeavySaddle)};
        std::unique_ptr<RankingDataBase> r = One(2, s);
        auto* horse = dynamic_cast<Dax::RankingDataHorse*>(r.get());
        ASSERT_NE(horse, nullptr);
        EXPECT_EQ(horse->mapHorseAddAtt, c.added);
    }
}

TEST_F(RankingTest, MountSkillsSortByTheGradeThatUnlocksThemAndAMissingPieceDropsTheSnapshot)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    auto skills = [](std::vector<int> ids) {
        std::vector<loopback::RankingMountSkill> out;
        for (int id : ids) {
            loopback::RankingMountSkill k;
            k.modelId = id;
            k.level = static_cast<int16_t>(id % 10);
            out.push_back(k);
        }
        return out;
    };
    // Reads back the ids in stored order, so the comparison is about sequence and not just
    // content.
    auto order = [](const Dax::RankingDataHorse& h) {
        std::vector<int> ids;
        for (const Dax::SHorseSkillInfo& k : h.vSkillinfolist) ids.push_back(k.nSkill);
        return ids;
    };
    struct Case {
        std::vector<int> given, sorted;
    };
    // Skills come out by rising unlock grade, whatever order the reply gave. A skill without a
    // table row goes ahead of grade 2. Lists of one and of none must pass through unchanged.
    const Case cases[] = {
        {{kSkillGrade3, kSkillGrade1, kSkillGrade2}, {kSkillGrade1, kSkillGrade2, kSkillGrade3}},
        {{kSkillGrade2, kSkillNoRow}, {kSkillNoRow, kSkillGrade2}},
        {{kSkillGrade3}, {kSkillGrade3}},
        {{}, {}},
    };
    for (const Case& c : cases) {
        loopback::RankingSnapshot s = Player(11);
        s.mountSkills = skills(c.given);
        std::unique_ptr<RankingDataBase> r = One(2, s);
        auto* horse = dynamic_cast<Dax::RankingDataHorse*>(r.get());
        ASSERT_NE(horse, nullptr);
        EXPECT_EQ(order(*horse), c.sorted);
    }

    // A mount piece that cannot be made fails the whole snapshot; the next entry reads on.
    loopback::RankingSnapshot broken = Player(12);
    // The bad piece stands between two good ones. The reins after it must still be consumed, or
    // player 13 would be read from the middle of player 12.
    broken.mountEquip = {Piece(0, kSaddle), Piece(0, kNoTemplate), Piece(0, kReins)};
    CRankingDataMgr mgr;
    // Losing one snapshot does not fail the reply: the result is true and the list simply has one
    // entry fewer.
    ASSERT_TRUE(Read(mgr, Reply(0, 2, {{broken, Player(13)}})));
    ASSERT_EQ(mgr.GetTop5().size(), 1u);
    EXPECT_EQ(mgr.GetTop5()[0]->llPlayerid, 13u);
    // Worn equipment without a template only drops that piece.
    loopback::RankingSnapshot wornBroken = Player(14);
    wornBroken.worn = {Piece(1, kNoTemplate), Piece(2, kSword)};
    ASSERT_TRUE(Read(mgr, Reply(0, 1, {{wornBroken}})));
    ASSERT_EQ(mgr.GetTop5().size(), 1u);
    ASSERT_EQ(mgr.GetTop5()[0]->vEquipInf.size(), 1u);
    EXPECT_EQ(mgr.GetTop5()[0]->vEquipInf[0]->GetItemInstanceID(), 2u);
}

TEST_F(RankingTest, AReplyCutAtEveryLengthOrGarbledLeavesTheStoredListsAndWorshipsAsTheyWere)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    CRankingDataMgr mgr;
    loopback::RankingSnapshot first = Player(31, "[S2]乙");
    first.allWorship = 5;
    // Four used worships leave 10 - 4 = 6. This is the state that each cut reply below must leave
    // alone.
    ASSERT_TRUE(Read(mgr, Reply(4, 6, {{first}, {first}})));
    const std::vector<std::string> top = Summary(mgr.GetTop5());
    const std::vector<std::string> near = Summary(mgr.GetNear5());
    // Holds the address of a record that mgr owns, to prove that the stored object itself stays
    // and is not rebuilt with equal contents. It may dangle once a reply is accepted, so it is
    // compared in the loop over cuts and not later.
    const RankingDataBase* kept = mgr.GetTop5()[0];
    ASSERT_EQ(LeftWorships(), 6);

    // The two snapshots fill many of the nested lists, so that cuts can also fall inside a list
    // and not just between plain fields.
    loopback::RankingSnapshot a = Player(41);
    a.worn = {Piece(1, kSword, 2, {{1, 1}})};
    a.mountEquip = {Piece(0, kSaddle)};
    a.petSkills = {loopback::RankingPetSkill()};
    a.petSkills[0].adds = {{1, 2}};
    a.attributes = {{8, 1}};
    a.amulets = {{1, 2, 3}};
    a.gemPlaces = {{1, 1}};
    loopback::RankingSnapshot b = Player(42);
    b.mountSkills = {loopback::RankingMountSkill()};
    b.cloakStones = {{1, 1}};
    // Type 2 and one used worship both differ from the stored 6 and 4, so a header applied before
    // the rest was checked would show up.
    const std::string whole = Reply(1, 2, {{a, b}, {b}});
    for (const std::string& cut : loopback::NoticeCuts(whole)) {
        SCOPED_TRACE(cut.size());
        // In contrast to an unknown type, a cut reply must change nothing: neither the lists, nor
        // the type, nor the hero's count.
        EXPECT_FALSE(Read(mgr, cut));
        ASSERT_EQ(mgr.GetTop5().size(), 1u);
        EXPECT_EQ(mgr.GetTop5()[0], kept);
        EXPECT_EQ(Summary(mgr.GetTop5()), top);
        EXPECT_EQ(Summary(mgr.GetNear5()), near);
        EXPECT_EQ(mgr.GetRankingType(), 6);
        EXPECT_EQ(mgr.GetWorshipedNum(), 4);
        EXPECT_EQ(LeftWorships(), 6);
    }
    // The result is not looked at, because a garbled reply may still be well formed and be
    // accepted. From here on the stored lists may have been replaced.
    for (const std::string& garbled : loopback::NoticeGarbled(whole, 72, 40)) Read(mgr, garbled);

    // After all the damaged input the same manager must still take the whole reply, which replaces
    // both lists and leaves 10 - 1 = 9 worships.
    ASSERT_TRUE(Read(mgr, whole));
    EXPECT_EQ(Summary(mgr.GetTop5()), (std::vector<std::string>{"41:[S1]甲:0:2", "42:[S1]甲:0:2"}));
    EXPECT_EQ(mgr.GetNear5().size(), 1u);
    EXPECT_EQ(LeftWorships(), 9);
}
