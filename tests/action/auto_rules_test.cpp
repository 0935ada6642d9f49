// The auto-play rules: the settings record the server plays (131101) and the one
// the client sends (131201), the monster and loot choices, the potion choice and
// the sell filter.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AutoPlayKit.h"
#include "Engine/Alert.h"
#include "Message/MsgIds.h"

namespace {

using namespace autoplaytest;
using Dax::CAutoMachineRule;
using loopback::BE32;

// Values are narrowed to single bytes and appended one by one, so zero bytes inside a record
// survive; building the string from a C literal would stop at the first zero.
std::string Bytes(std::initializer_list<int> values) {
    std::string s;
    for (int v : values) s.push_back(static_cast<char>(v));
    return s;
}

// A whole 131101 record: flags, five bytes, the 1, type, pick-up bits, the trailing 0.
std::string WholeRecord(unsigned flags, int hp, int mp, int sp, int colour, int level, int type, int pickUp) {
    // The sum is 4 + 5 + 4 + 2 + 4 = 19 bytes: flags at offset 0, health percent at 4, level at 8,
    // the 1 at 9, type at 13, pick-up bits at 14 and the trailing 0 from 15. The cut lengths used
    // further down are counted against these offsets.
    return BE32(flags) + Bytes({hp, mp, sp, colour, level}) + BE32(1) + Bytes({type, pickUp}) + BE32(0);
}

// Fixture for tests that call the rules object directly. A typical test moves the settings away
// from the defaults with Unusual(), feeds a record through Play(), then compares the getters, or
// Saved() as one string, with what the record should have done.
class AutoRules : public AutoPlayTest {
protected:
    // The server plays 131101; the client hands it to the rules as the game world does.
    bool Play(const std::string& payload) {
        // What arrives starts with the 4-byte message id. It is checked here and skipped for the
        // parser, which expects to begin at the flag word. The check is an EXPECT because gtest's
        // ASSERT macros cannot be used in a function that returns a value.
        const std::string got = m_link.Play(MsgId::kAutomationRules, payload);
        EXPECT_EQ(got.substr(0, 4), BE32(MsgId::kAutomationRules));
        Dax::CDataParse in(got.data() + 4, static_cast<unsigned int>(got.size() - 4));
        return m_rule->InitByParser(in);
    }
    // Settings far from the defaults, to see which ones a record changes.
    void Unusual() {
        // Health becomes 25 where the default is 50, so a reset to the default is visible. The
        // potion, task item, equipment and material switches are not touched here and keep
        // whatever value they had before the call.
        m_rule->SetRevertHpPercent(25);
        m_rule->SetRevertMpPercent(80);
        m_rule->SetRevertSpPercent(25);
        m_rule->SetAutoSellItemColor(4);
        m_rule->SetAutoSellItemLv(7);
        m_rule->SetAutoMachineType(Dax::EAutoPlug_WholeMap);
        m_rule->SetAutoPickUpMoney(false);
        m_rule->SetAutoPickUpOther(false);
    }
    // What 131201 says of the settings now (payload after the id).
    std::string Saved() {
        // Built from the getters and not from the code that sends 131201, so comparing the two
        // checks the encoder as well. Auto-sell alone gives a flag word of 16; auto-sell with
        // auto-relive gives 144.
        std::string out = BE32((m_rule->GetAutoSell() ? 16 : 0) | (m_rule->GetAutoBackCity() ? 32 : 0) |
                               (m_rule->GetAutoRelive() ? 128 : 0));
        out += Bytes({m_rule->GetRevertHpPercent(), m_rule->GetRevertMpPercent(), m_rule->GetRevertSpPercent(),
                      m_rule->GetAutoSellItemColor(), m_rule->GetAutoSellItemLv()});
        int bits = 0;
        // The order of this array is the bit order of the pick-up byte: money 1, potions 2, task
        // items 4, equipment 8, materials 16, others 32. With money and others off and the rest
        // on, the byte is 2 + 4 + 8 + 16 = 30.
        const bool pick[] = {m_rule->GetAutoPickUpMoney(), m_rule->GetAutoPickUpMedcine(),
                             m_rule->GetAutoPickUpTaskItem(), m_rule->GetAutoPickUpEquip(),
                             m_rule->GetAutoPickUpStuff(), m_rule->GetAutoPickUpOther()};
        for (int i = 0; i < 6; ++i)
            if (pick[i]) bits |= 1 << i;
        return out + BE32(1) + Bytes({m_rule->GetAutoMachineType(), bits}) + BE32(0);
    }
    // Selling runs as a concurrent activity beside the hero's current one, so it is looked up in
    // the concurrent manager by its type.
    bool AutoSellRunning() { return m_hero->GetConcurActivityMgr().HasLiveActivity(Dax::EActivity_AutoSell); }
};

TEST_F(AutoRules, DefaultSettingsGoToTheServerByteForByte) {
    ASSERT_TRUE(m_rule->SaveDataByServer());
    const std::vector<std::string> sent = m_link.Payloads(MsgId::kAutomationRulesSave, 1);
    ASSERT_EQ(sent.size(), 1u);
    // The bytes are spelled out here instead of taken from Saved(), so a changed default fails
    // too. The five bytes are the three percents, colour 1 and level 3; then come type 1 and 0x3F,
    // which is 63, all six pick-up bits.
    EXPECT_EQ(sent[0], BE32(0) + Bytes({50, 50, 50, 1, 3}) + BE32(1) + Bytes({1, 0x3F}) + BE32(0));
}

TEST_F(AutoRules, ARecordWithoutHealthPercentMeansTheServerHoldsNoSettings) {
    struct Case {
        const char* what;
        std::string payload;
        bool autoSell, backCity;
    } cases[] = {
        // The rest of the record is not read: its odd values must not show up.
        {"health percent 0", BE32(16) + Bytes({0, 9, 9, 9, 9}) + BE32(1) + Bytes({2, 0}) + BE32(0), true, false},
        {"ends after the flag word", BE32(32), false, true},
        {"ends inside the flag word", Bytes({0, 0}), false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The same rules object serves all rounds, and the round before left its own flags and a
        // health percent of 50 in it, so the start is laid down again for each case.
        Unusual();
        m_hero->EnableAutoSell(false);
        // Payloads of earlier rounds stay in the list, so each round counts from what is already
        // there: in the third round two records exist and the third is awaited.
        const size_t before = m_link.Payloads(MsgId::kAutomationRulesSave, 0).size();
        // A missing health percent counts as success, not as a short record. Even two bytes of a
        // flag word give true, with both checked flags off.
        EXPECT_TRUE(Play(c.payload));
        EXPECT_EQ(m_rule->GetAutoSell(), c.autoSell);
        EXPECT_EQ(m_rule->GetAutoBackCity(), c.backCity);
        // Unusual() had set 25, so 50 means the default was put back. The other settings below
        // keep their unusual values, which shows that this road resets the health percent and
        // leaves the rest alone.
        EXPECT_EQ(m_rule->GetRevertHpPercent(), 50);
        EXPECT_EQ(m_rule->GetRevertMpPercent(), 80);
        EXPECT_EQ(m_rule->GetAutoSellItemColor(), 4);
        EXPECT_EQ(m_rule->GetAutoSellItemLv(), 7);
        EXPECT_EQ(m_rule->GetAutoMachineType(), Dax::EAutoPlug_WholeMap);
        EXPECT_FALSE(m_rule->GetAutoPickUpMoney());
        // Still on, because Unusual() does not touch it. In the first case the record's pick-up
        // byte is 0, which would have switched it off had it been read.
        EXPECT_TRUE(m_rule->GetAutoPickUpMedcine());
        // The client's settings go back at once; selling does not start on this road.
        const std::vector<std::string> sent = m_link.Payloads(MsgId::kAutomationRulesSave, before + 1);
        ASSERT_EQ(sent.size(), before + 1);
        // Saved() is taken after the record was handled, so the answer must already hold the flags
        // just received: in the first case its flag word is 16.
        EXPECT_EQ(sent.back(), Saved());
        EXPECT_FALSE(AutoSellRunning());
    }
}

TEST_F(AutoRules, AWholeRecordReplacesEverySettingAndStartsSelling) {
    Unusual();
    // Flags 16 | 128 mean auto-sell and auto-relive without the return to the city. Type 0 is the
    // attack range, and pick-up bits 1 | 8 leave money and equipment on and turn the other kinds
    // off.
    EXPECT_TRUE(Play(WholeRecord(16 | 128, 80, 25, 50, 2, 5, 0, 1 | 8)));
    EXPECT_TRUE(m_rule->GetAutoSell());
    EXPECT_FALSE(m_rule->GetAutoBackCity());
    EXPECT_TRUE(m_rule->GetAutoRelive());
    EXPECT_EQ(m_rule->GetRevertHpPercent(), 80);
    EXPECT_EQ(m_rule->GetRevertMpPercent(), 25);
    EXPECT_EQ(m_rule->GetRevertSpPercent(), 50);
    EXPECT_EQ(m_rule->GetAutoSellItemColor(), 2);
    EXPECT_EQ(m_rule->GetAutoSellItemLv(), 5);
    EXPECT_EQ(m_rule->GetAutoMachineType(), Dax::EAutoPlug_AttackRange);
    EXPECT_TRUE(m_rule->GetAutoPickUpMoney());
    EXPECT_FALSE(m_rule->GetAutoPickUpMedcine());
    EXPECT_TRUE(m_rule->GetAutoPickUpEquip());
    EXPECT_FALSE(m_rule->GetAutoPickUpOther());
    EXPECT_TRUE(AutoSellRunning());
    // A whole record is taken over silently. Sending the settings back belongs to the road where
    // the server holds none.
    EXPECT_EQ(m_link.CountSettled(MsgId::kAutomationRulesSave), 0u);
}

TEST_F(AutoRules, ARecordCutAfterItsHealthPercentChangesNothing) {
    const std::string whole = WholeRecord(16 | 32, 80, 25, 50, 2, 5, 0, 1);
    // The cuts fall after the health percent (5), the mana percent (6), the level (9), the
    // constant 1 (13) and the type (14). The health percent of 80 is present in all of them, so
    // none counts as a record without settings.
    for (size_t cut : {5u, 6u, 9u, 13u, 14u}) {
        SCOPED_TRACE(cut);
        Unusual();
        // The snapshot includes the flags. They are complete in every cut and ask for auto-sell
        // and return to city, yet must not be applied: the settings may change after the whole
        // record has been read, not while it is being read.
        const std::string before = Saved();
        EXPECT_FALSE(Play(whole.substr(0, cut)));
        EXPECT_EQ(Saved(), before);
        EXPECT_FALSE(AutoSellRunning());
    }
    // One line in the log for each of the five cuts, so a dropped record leaves a trace although
    // the settings stay as they were.
    EXPECT_EQ(LogLines("AutoMachineRule.log", "short record dropped"), 5);
    EXPECT_EQ(m_link.CountSettled(MsgId::kAutomationRulesSave), 0u);
}

// ---- the monster choice ----

TEST_F(AutoRules, EqualDistancesKeepTheLowerIdFirstAndTheDrawPicksAmongTheThreeNearest) {
    // Distances count from this base, by the larger axis. The sorted order is 5001, 5003, 5002,
    // 5004, and the draw is taken modulo 3 over the first three: draw 3 wraps to 5001, draw 5
    // gives index 2, which is 5002. The monster 5004 in fourth place is out of reach for any draw.
    m_rule->SetPlugBasicPos(PathSeek::Position(40, 40));
    // Ids registered out of order; 5003 and 5001 both 2 tiles away, 5002 3 tiles, 5004 4 tiles.
    AddMonster(5003, monstertest::kTemplateId, 42, 40);
    AddMonster(5001, monstertest::kTemplateId, 40, 38);
    AddMonster(5002, monstertest::kTemplateId, 37, 40);
    AddMonster(5004, monstertest::kTemplateId, 44, 44);
    struct Case {
        long draw;
        unsigned long long id;
    } cases[] = {{0, 5001}, {1, 5003}, {2, 5002}, {3, 5001}, {5, 5002}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.draw);
        // The rule takes its random numbers from this queue, which makes the choice repeatable.
        // The queue being empty afterwards shows that the search used up its draw.
        m_ruleDraws = {c.draw};
        unsigned long long id = 1;
        EXPECT_EQ(m_rule->FindAttackable(id), CAutoMachineRule::kFound);
        EXPECT_EQ(id, c.id);
        EXPECT_TRUE(m_ruleDraws.empty());
    }
}

TEST_F(AutoRules, WithTwoCandidatesTheDrawChoosesBetweenBoth) {
    m_rule->SetPlugBasicPos(PathSeek::Position(40, 40));
    AddMonster(5001, monstertest::kTemplateId, 41, 40);
    AddMonster(5002, monstertest::kTemplateId, 45, 40);
    // With fewer than three candidates the divisor is the size of the list: draw 2 wraps to 5001
    // and draw 3 to 5002. Dividing by 3 here would let draw 2 point past the end.
    for (long draw : {0L, 1L, 2L, 3L}) {
        m_ruleDraws = {draw};
        unsigned long long id = 0;
        ASSERT_EQ(m_rule->FindAttackable(id), CAutoMachineRule::kFound);
        EXPECT_EQ(id, draw % 2 == 0 ? 5001u : 5002u) << draw;
    }
}

TEST_F(AutoRules, InAZoneTheNearestIsTakenWithoutADraw) {
    // The links are set on the class, not on one hero, and are replaced as a whole. Starting from
    // the fixture's set keeps the other links working while only the zone type is swapped.
    Dax::SRoleLinks links = Dax::HeroFeatureLinks();
    links.zoneType = [] { return 3; };
    Dax::CRole::SetRoleLinks(links);
    m_rule->SetPlugBasicPos(PathSeek::Position(40, 40));
    AddMonster(5001, monstertest::kTemplateId, 45, 40);
    AddMonster(5002, monstertest::kTemplateId, 41, 41);
    AddMonster(5003, monstertest::kTemplateId, 43, 40);
    unsigned long long id = 0;
    // No draw is queued. The distances are 5, 1 and 3 tiles, and the nearest monster has neither
    // the lowest id nor the first place in the registering order, so only distance explains the
    // result.
    EXPECT_EQ(m_rule->FindAttackable(id), CAutoMachineRule::kFound);
    EXPECT_EQ(id, 5002u);
}

TEST_F(AutoRules, ThePreferredTemplateComesFirstAndOthersServeWithoutIt) {
    m_rule->SetPlugBasicPos(PathSeek::Position(40, 40));
    AddMonster(5001, monstertest::kTemplateId, 41, 40);
    AddMonster(5002, 7002, 46, 40);
    m_rule->SetDefaultMonsterTempId(7002);
    // The preferred template narrows the list before the draw, so one candidate is left and draw 0
    // picks it although 5001 is five tiles nearer.
    m_ruleDraws = {0};
    unsigned long long id = 0;
    ASSERT_EQ(m_rule->FindAttackable(id), CAutoMachineRule::kFound);
    EXPECT_EQ(id, 5002u);  // farther, but of the preferred template

    m_rule->SetDefaultMonsterTempId(7003);  // none of it on the map
    m_ruleDraws = {1};
    ASSERT_EQ(m_rule->FindAttackable(id), CAutoMachineRule::kFound);
    EXPECT_EQ(id, 5002u);  // draw 1 of the two others, nearest first
}

TEST_F(AutoRules, MonstersTheChoiceNeverTakes) {
    m_rule->SetPlugBasicPos(PathSeek::Position(40, 40));
    // Four reasons to refuse, all within two tiles of the base: a template that is never attacked,
    // both ends of the flag monster range, and a dead monster of an otherwise ordinary template.
    AddMonster(5001, CAutoMachineRule::kNeverAttacked, 41, 40);
    AddMonster(5002, CAutoMachineRule::kFlagMonsterFirst, 41, 41);
    AddMonster(5003, CAutoMachineRule::kFlagMonsterLast, 40, 41);
    AddMonster(5004, monstertest::kTemplateId, 42, 42)->SetState(Dax::EStateType_Dead);
    // Starts at 7 so that the 0 checked below must have been written by the failed search.
    unsigned long long id = 7;
    EXPECT_EQ(m_rule->FindAttackable(id), CAutoMachineRule::kNoMonster);
    EXPECT_EQ(id, 0u);

    // While the guild plants flags, flag monsters may be fought.
    Dax::SRoleLinks links = Dax::HeroFeatureLinks();
    links.flagWar = [] { return true; };
    Dax::CRole::SetRoleLinks(links);
    m_ruleDraws = {0};
    ASSERT_EQ(m_rule->FindAttackable(id), CAutoMachineRule::kFound);
    // 5001 is just as near and has a lower id, so draw 0 would have picked it if the flag war
    // lifted its ban too. Of the two flag monsters the lower id comes first.
    EXPECT_EQ(id, 5002u);
}

TEST_F(AutoRules, TheAreaOfEachTypeIsMeasuredFromTheBase) {
    // Base at pixel (1013, 1013); the hero stands elsewhere.
    m_rule->SetPlugBasicPos(PathSeek::Position(40, 40));
    // From here the first case would be 68 tiles away and fail, so it passes only if the base is
    // the centre. The bounds in pixels: 38 * 25 = 950 is under 960, 25 * 25 = 625 is under 640,
    // and 26 * 25 = 650 is over it.
    PlaceHero(10, 10);
    struct Case {
        const char* what;
        Dax::EAutoPlugType type;
        int x, y;
        bool found;
    } cases[] = {
        {"view size: 38 tiles across is within 960 pixels", Dax::EAutoPlug_ViewSize, 78, 40, true},
        {"view size: 26 tiles down is beyond 640 pixels", Dax::EAutoPlug_ViewSize, 40, 66, false},
        {"view size: 25 tiles down is within", Dax::EAutoPlug_ViewSize, 40, 65, true},
        {"attack range without a default skill rejects all", Dax::EAutoPlug_AttackRange, 41, 40, false},
        {"whole map", Dax::EAutoPlug_WholeMap, 79, 79, true},
    };
    unsigned long long next = 5001;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Removes the monster of the round before, so that the one under test stands alone. In the
        // first round no 5000 has been added and there is nothing to remove.
        m_registry->DeleteEntity(next - 1);
        AddMonster(next, monstertest::kTemplateId, c.x, c.y);
        m_rule->SetAutoMachineType(c.type);
        // A draw is queued for the accepted monsters only; a rejected one leaves an empty list,
        // from which nothing is drawn.
        if (c.found) m_ruleDraws = {0};
        unsigned long long id = 0;
        EXPECT_EQ(m_rule->FindAttackable(id) == CAutoMachineRule::kFound, c.found);
        EXPECT_EQ(id, c.found ? next : 0u);
        ++next;
    }
}

// The attack-range area: the default skill's range in 25-pixel tiles around the base,
// the larger axis counting, the hero's own place not.
TEST_F(AutoRules, TheAttackRangeAreaIsTheDefaultSkillsRangeAroundTheBase) {
    // A range of 2 tiles makes 2 * 25 = 50 pixels, and the edge belongs to the area: 50 is
    // accepted, 75 is not. The monster at (38, 38) is 50 away on both axes and still counts,
    // although the straight line to it is about 71 pixels.
    LearnDefaultSkill(2);
    m_rule->SetPlugBasicPos(PathSeek::Position(40, 40));
    m_rule->SetAutoMachineType(Dax::EAutoPlug_AttackRange);
    PlaceHero(10, 10);
    struct Case {
        const char* what;
        int x, y;
        bool found;
    } cases[] = {
        {"50 pixels right of the base", 42, 40, true},
        {"50 pixels up and left", 38, 38, true},
        {"75 pixels down", 40, 43, false},
        {"75 pixels on the larger axis", 41, 37, false},
    };
    unsigned long long next = 5001;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        AddMonster(next, monstertest::kTemplateId, c.x, c.y);
        if (c.found) m_ruleDraws = {0};
        unsigned long long id = 0;
        EXPECT_EQ(m_rule->FindAttackable(id) == CAutoMachineRule::kFound, c.found);
        EXPECT_EQ(id, c.found ? next : 0u);
        m_registry->DeleteEntity(next);
        ++next;
    }
}

// ---- the loot choice ----

TEST_F(AutoRules, GoodsAreTakenByKindWithin170Pixels) {
    // Goods stand at tile centres; the hero stands off its tile centre (1013, 1013) by hx
    // pixels, so the distance is the larger of |tx * 25 - hx| and |ty * 25|.
    struct Case {
        // Seven tiles are 175 pixels, so hx 6 gives 169 and hx 5 gives 170, which is already too
        // far: the limit itself is excluded. With tx 1 and ty 7 the vertical 175 decides, however
        // near the goods are sideways.
        const char* what;
        int templateId;
        int tx, ty, hx;
        bool otherOn, kindOn;
        bool found;
    } cases[] = {
        {"money 169 away", kGoodsMoney, 7, 0, 6, true, true, true},
        {"money exactly 170 away", kGoodsMoney, 7, 0, 5, true, true, false},
        {"the larger axis counts", kGoodsMoney, 1, 7, 6, true, true, false},
        {"equipment switched off", kGoodsEquip, 1, 1, 0, true, false, false},
        {"equipment switched on", kGoodsEquip, 1, 1, 0, false, true, true},
        {"potion switched off", kGoodsPotion, 1, 1, 0, true, false, false},
        {"task item switched off", kGoodsTask, 1, 1, 0, true, false, false},
        {"material switched off", kGoodsStuff, 1, 1, 0, true, false, false},
        {"another kind with others on", kGoodsOther, 1, 1, 0, true, false, true},
        {"another kind with others off", kGoodsOther, 1, 1, 0, false, true, false},
        {"kind 20 never, others on", kGoodsBeyond, 1, 1, 0, true, true, false},
    };
    unsigned long long next = 8001;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        m_registry->DeleteEntity(next - 1);
        m_hero->SetPixel(1013.f + c.hx, 1013.f);
        Dax::CSceneItem* goods = AddGoods(next, c.templateId, (40 + c.tx) * 25 + 13, (40 + c.ty) * 25 + 13);
        ASSERT_NE(goods, nullptr);
        // The distances in the table hold only if the goods stay at the pixel they were given, so
        // a moved position stops the test before the choice is judged.
        ASSERT_EQ(goods->GetPixelX(), (40 + c.tx) * 25 + 13.f);
        m_rule->SetAutoPickUpOther(c.otherOn);
        // One column drives all five named kinds, while the switch for others has its own. That
        // way goods of a named kind can be tested with others on, to show that the general switch
        // does not let them in.
        m_rule->SetAutoPickUpMoney(c.kindOn);
        m_rule->SetAutoPickUpEquip(c.kindOn);
        m_rule->SetAutoPickUpMedcine(c.kindOn);
        m_rule->SetAutoPickUpTaskItem(c.kindOn);
        m_rule->SetAutoPickUpStuff(c.kindOn);
        unsigned long long id = 3;
        EXPECT_EQ(m_rule->FindPickUp(id), c.found ? CAutoMachineRule::kFound : CAutoMachineRule::kNoGoods);
        EXPECT_EQ(id, c.found ? next : 0u);
        ++next;
    }
}

TEST_F(AutoRules, TheNearestGoodsWinAndTheLowerIdAmongEqualOnes) {
    // Seen from (1013, 1013), 8003 and 8002 are both 50 pixels away and 8001 is 90. The lowest id
    // of all loses on distance, and 8002 beats 8003 although it was added later.
    AddGoods(8003, kGoodsMoney, 1013 + 50, 1013);
    AddGoods(8002, kGoodsMoney, 1013, 1013 - 50);
    AddGoods(8001, kGoodsMoney, 1013 + 90, 1013);
    unsigned long long id = 0;
    ASSERT_EQ(m_rule->FindPickUp(id), CAutoMachineRule::kFound);
    EXPECT_EQ(id, 8002u);
}

// ---- potions ----

TEST_F(AutoRules, APotionIsNeededBelowItsThresholdOnly) {
    // The first column selects the bar: 0 health, 1 mana, 2 power. The comparison is strict, so 80
    // of 100 needs nothing at 80, while 799 of 1000 does, since 79.9 percent must not be rounded
    // up. A maximum of 0 means no need, with no division by it.
    struct Case {
        int which, value, maximum, threshold;
        bool need;
    } cases[] = {
        {0, 79, 100, 80, true}, {0, 80, 100, 80, false}, {0, 799, 1000, 80, true}, {1, 49, 100, 50, true},
        {1, 50, 100, 50, false}, {2, 24, 100, 25, true}, {2, 0, 0, 25, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.which << ": " << c.value << "/" << c.maximum);
        SetValue(c.which, c.value, c.maximum);
        m_rule->SetRevertHpPercent(static_cast<char>(c.threshold));
        m_rule->SetRevertMpPercent(static_cast<char>(c.threshold));
        m_rule->SetRevertSpPercent(static_cast<char>(c.threshold));
        const bool need = c.which == 0 ? m_rule->NeedRevertHP() : c.which == 1 ? m_rule->NeedRevertMP() : m_rule->NeedRevertSP();
        EXPECT_EQ(need, c.need);
    }
}

TEST_F(AutoRules, TheWeakestPotionJustUnderAHighThresholdAndTheStrongestWhenLow) {
    // The level rules out the potion for level 90, so the strongest usable one is in cell 3. Cells
    // are filled out of order to show that the choice follows strength and then cell, not the
    // order of arrival.
    SetLevel(30);
    PutItem(3, 103, kHpLarge);
    PutItem(1, 101, kNoBuffItem);
    PutItem(2, 102, kHpSmall);
    PutItem(4, 104, kHpHigh);    // the strongest, but for level 90
    PutItem(5, 105, kMpPotion);  // not health
    PutItem(6, 106, kHpSmall);   // as weak as cell 2: the lower cell wins
    struct Case {
        int hp, threshold;
        unsigned long long id;
    } cases[] = {{75, 80, 102}, {40, 50, 103}, {70, 80, 103}, {71, 80, 102}};
    // At threshold 80 the change lies between 71, which still takes the weak potion, and 70, which
    // takes the strong one. 40 under a threshold of 50 takes the strong one as well.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hp);
        SetValue(0, c.hp, 100);
        m_rule->SetRevertHpPercent(static_cast<char>(c.threshold));
        ASSERT_TRUE(m_rule->NeedRevertHP());
        unsigned long long id = 0;
        EXPECT_EQ(m_rule->FindRevertHPMedic(id), CAutoMachineRule::kFound);
        EXPECT_EQ(id, c.id);
    }
}

TEST_F(AutoRules, WithoutAQualifyingPotionOrTheBuffTableNothingIsChosen) {
    // Mana is at 10 of 100 and the bag holds just a health potion, so the search ends with no
    // potion and must clear the 9 in id.
    SetValue(1, 10, 100);
    PutItem(1, 101, kHpLarge);
    unsigned long long id = 9;
    EXPECT_EQ(m_rule->FindRevertMPMedic(id), CAutoMachineRule::kNoPotion);
    EXPECT_EQ(id, 0u);
    PutItem(2, 102, kMpPotion);
    EXPECT_EQ(m_rule->FindRevertMPMedic(id), CAutoMachineRule::kFound);
    EXPECT_EQ(id, 102u);
    // The mana potion is still in the bag, but its effect can no longer be looked up. This has a
    // result code of its own, and id must drop from 102 to 0 and not keep the last find.
    m_buffs.reset();
    EXPECT_EQ(m_rule->FindRevertMPMedic(id), CAutoMachineRule::kNoTableOrHero);
    EXPECT_EQ(id, 0u);
}

// ---- the sell filter ----

TEST_F(AutoRules, OnlyEquipmentWithinColourAndLevelIsSold) {
    // Colour is derived from the number of appended attributes: 1 gives 0, 2 and 3 give 1, 4 gives
    // 2, 5 gives 3, 6 gives 4, and 7 and 9 both give 5. An item sells when its colour and its
    // strengthening are at or below the two limits, so both limits are inclusive.
    struct Case {
        const char* what;
        bool autoSell;
        int colour, level, append, strengthen;
        bool sell;
    } cases[] = {
        {"defaults: append 3, strengthening 3", true, 1, 3, 3, 3, true},
        {"defaults: append 4 is colour 2", true, 1, 3, 4, 3, false},
        {"defaults: strengthening 4", true, 1, 3, 3, 4, false},
        {"auto-sell off", false, 1, 3, 3, 3, false},
        {"append 1 is colour 0", true, 0, 3, 1, 0, true},
        {"append 2 is colour 1", true, 0, 3, 2, 0, false},
        {"append 5 is colour 3", true, 3, 3, 5, 0, true},
        {"append 6 is colour 4", true, 3, 3, 6, 0, false},
        {"append 7 is colour 5", true, 5, 3, 7, 0, true},
        {"append 9 is colour 5 too", true, 4, 3, 9, 0, false},
    };
    int cell = 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        m_rule->SetAutoSell(c.autoSell);
        m_rule->SetAutoSellItemColor(static_cast<char>(c.colour));
        m_rule->SetAutoSellItemLv(static_cast<char>(c.level));
        // A fresh cell and id per case, 201 in cell 1 up to 210 in cell 10, so no case replaces
        // the equipment of another.
        Dax::CEquipment* equip = PutEquip(cell, 200 + cell, c.append, c.strengthen);
        ++cell;
        ASSERT_NE(equip, nullptr);
        EXPECT_EQ(m_rule->CanSell(equip), c.sell);
    }
}

TEST_F(AutoRules, PlainItemsAndNoItemAreNeverSold) {
    m_rule->SetAutoSell(true);
    // Auto-sell is on and the colour limit is at 5, so the refusal can only come from the potion
    // not being equipment.
    m_rule->SetAutoSellItemColor(5);
    EXPECT_FALSE(m_rule->CanSell(PutItem(1, 101, kHpSmall)));
    // A null item is refused and also raises an assert box. The boxes are counted before and
    // after, since earlier ones may already be in the count.
    const size_t boxes = engine::Alert::countWithTitle("Assert error");
    EXPECT_FALSE(m_rule->CanSell(nullptr));
    EXPECT_EQ(engine::Alert::countWithTitle("Assert error"), boxes + 1);
}

}  // namespace
