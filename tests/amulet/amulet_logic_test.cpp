// The amulet logic: the hero's record follows 166101 and 166103 only when a message is
// whole, the stage-up and appraisal answers become their event and client message, the
// stage arithmetic, and the two reminders.
#include "AmuletKit.h"
#include "Logic/ProtectLection/SkillBookUseUI.h"

namespace amulettest {
namespace {

using fixtures::AmuletRecordMsg;
using fixtures::AmuletSetSkillMsg;
using fixtures::AmuletSkillEntry;

// Stage ids read as layer times ten plus star, so 31 is star 1 of layer 3. The tests change tables
// and hero on top of this setup and then call Start().
class AmuletLogicTest : public AmuletTest {
protected:
    void SetUp() override {
        AmuletTest::SetUp();
        // The ids leave out layer 5 and star 3 of layers 1, 2 and 4, so the stages are not one
        // unbroken run. The table is filled here, ahead of Start(); a test that needs other stages
        // replaces tables.stages before it calls Start().
        for (int id : {10, 11, 12, 20, 21, 22, 30, 31, 32, 33, 40, 41, 42, 60, 61, 62, 63, 70, 71, 72, 73})
            tables.stages.push_back(Stage(id, 3));
    }
    // A whole, valid record. Its numbers differ from one another, so two fields read in the wrong
    // order show up in Fields().
    static AmuletRecordMsg Record() {
        AmuletRecordMsg r;
        // Fields() leaves this value out, so no comparison below depends on it.
        r.value = 77;
        r.fqAmuletId = 20, r.amuletId = 31, r.lostSeconds = 100, r.blessValue = 2500, r.blessSeconds = 3725;
        r.skills = {{1, 501, 2}, {3, 502, 1}};
        return r;
    }
    // Flattens the info to one list: five numbers, then slot, skill id and level for each skill.
    // Record() with its two skills gives 5 + 2 * 3 = 11 numbers, and a lost or extra skill changes
    // the length.
    static std::vector<int> Fields(const Dax::AmuletInfo& i) {
        std::vector<int> out = {i.fqamulet_id, i.amulet_id, i.lost_seconds, i.bless_value, i.bless_seconds};
        for (const Dax::AmuletSkillInfo& s : i.skills) out.insert(out.end(), {s.slot, s.skill_id, s.skill_level});
        return out;
    }
    // Dereferences without a check, so m_logic and its info must exist.
    const Dax::AmuletInfo& Info() { return *m_logic->GetAmuletInfo(); }
    // The to-do list messages about the amulet's kinds (the hero keeps reminders of its own).
    std::vector<hubtest::SPosted> Reminders() {
        std::vector<hubtest::SPosted> out;
        // PostedWith() hands over what was posted since the last call and empties it, so each call
        // of Reminders() sees only the newest check's messages.
        for (const hubtest::SPosted& p : PostedWith()) {
            if (p.id != MsgId::kPresageAdd && p.id != MsgId::kPresageText && p.id != MsgId::kPresageDel) continue;
            // The kind is the int at the front of the payload. A payload shorter than four bytes
            // compares unequal and is passed over.
            if (p.payload.compare(0, 4, Ints({42})) == 0 || p.payload.compare(0, 4, Ints({43})) == 0) out.push_back(p);
        }
        return out;
    }
};

TEST_F(AmuletLogicTest, TheRecordReplacesTheHerosAndRedrawsTheAvatar) {
    ASSERT_NO_FATAL_FAILURE(Start());
    // 70 differs from both ids in the record, so the 31 and 20 checked below can only come from
    // the message.
    m_hero->SetAmuletID(70);
    m_hero->SetFQAmuletID(70);
    ASSERT_TRUE(Feed(MsgId::kAmuletRecord, Record().Encode()));
    EXPECT_EQ(Fields(Info()), std::vector<int>({20, 31, 100, 2500, 3725, 1, 501, 2, 3, 502, 1}));
    EXPECT_EQ(m_hero->GetAmuletID(), 31);
    EXPECT_EQ(m_hero->GetFQAmuletID(), 20);
    EXPECT_EQ(m_log->Names(), std::vector<std::string>({"AmuletUpdate"}));
    // Compares the whole list of posted ids, so a second message posted for the same record would
    // fail here.
    EXPECT_EQ(Posted(), std::vector<unsigned int>({MsgId::kVipShopClose}));

    // No skills: the list empties and both effects are drawn again from the new ids.
    AmuletRecordMsg none = Record();
    none.amuletId = 40, none.fqAmuletId = 10;
    none.skills.clear();
    ASSERT_TRUE(Feed(MsgId::kAmuletRecord, none.Encode()));
    EXPECT_TRUE(Info().skills.empty());
    EXPECT_EQ(m_hero->GetAmuletID(), 40);
    EXPECT_EQ(m_hero->GetFQAmuletID(), 10);
    // The log was not cleared in between: one event for each of the two records.
    EXPECT_EQ(m_log->entries.size(), 2u);
}

TEST_F(AmuletLogicTest, ACutOrGarbledRecordChangesNothing) {
    ASSERT_NO_FATAL_FAILURE(Start());
    ASSERT_TRUE(Feed(MsgId::kAmuletRecord, Record().Encode()));
    const std::vector<int> before = Fields(Info());
    m_log->entries.clear();
    // Called for its side effect: it empties the posted list, so the emptiness check below speaks
    // only of the refused messages.
    Posted();

    const fixtures::Bytes whole = Record().Encode();
    // Runs through every length from 0 to one byte short of whole. The cut message carries id 62,
    // so a handler that stored fields while still reading would show 62 in place of 31.
    for (size_t cut = 0; cut < whole.size(); ++cut) {
        AmuletRecordMsg other = Record();
        other.amuletId = 62;
        fixtures::Bytes bytes = other.Encode();
        bytes.resize(cut);
        Feed(MsgId::kAmuletRecord, bytes);
        EXPECT_EQ(Fields(Info()), before) << "cut at " << cut;
    }
    // Slots count from 1: an entry in slot 0, first or behind a good one, refuses the
    // whole record.
    AmuletRecordMsg slotZero = Record();
    // The good entry comes first on purpose: storing entries one by one would leave a list of one
    // before slot 0 is met. The record has to be read to its end before the hero's copy is
    // touched.
    slotZero.skills = {{1, 501, 2}, {0, 502, 1}};
    AmuletRecordMsg slotZeroFirst = Record();
    slotZeroFirst.skills = {{0, 501, 2}, {2, 502, 1}};
    AmuletRecordMsg tooMany = Record();
    // Announces three entries while two follow.
    tooMany.count = 3;
    AmuletRecordMsg huge = Record();
    // The same mismatch at the top of the signed 16-bit range: the announced count must be held
    // against the bytes that are there.
    huge.count = 32767;
    for (const AmuletRecordMsg& bad : {slotZero, slotZeroFirst, tooMany, huge}) {
        Feed(MsgId::kAmuletRecord, bad.Encode());
        EXPECT_EQ(Fields(Info()), before);
    }
    EXPECT_EQ(m_hero->GetAmuletID(), 31);
    EXPECT_TRUE(m_log->entries.empty());
    EXPECT_TRUE(Posted().empty());
    // A refusal is not silent: the report names the message's number.
    EXPECT_NE(ReportText().find("166101"), std::string::npos);

    // A negative count is an empty list.
    AmuletRecordMsg negative = Record();
    negative.skills.clear();
    negative.count = -4;
    ASSERT_TRUE(Feed(MsgId::kAmuletRecord, negative.Encode()));
    EXPECT_TRUE(Info().skills.empty());
    // The log was cleared before the refused records and they added nothing, so this single event
    // belongs to the negative count.
    EXPECT_EQ(m_log->Names(), std::vector<std::string>({"AmuletUpdate"}));
}

TEST_F(AmuletLogicTest, TheSkillListFollows166103WhenWhole) {
    ASSERT_NO_FATAL_FAILURE(Start());
    ASSERT_TRUE(Feed(MsgId::kAmuletRecord, Record().Encode()));
    m_log->entries.clear();
    AmuletSetSkillMsg set;
    // The message's own slot goes to the event, apart from the slots inside the list.
    set.slot = 2;
    set.skills = {{2, 600, 1}};
    const fixtures::Bytes whole = set.Encode();
    for (size_t cut = 0; cut < whole.size(); ++cut) {
        fixtures::Bytes bytes = whole;
        bytes.resize(cut);
        Feed(MsgId::kAmuletSkillSet, bytes);
    }
    // Still the two skills of Record(); a cut list must not empty or shorten them.
    EXPECT_EQ(Info().skills.size(), 2u);
    // An entry in slot 0 (slots count from 1) refuses the whole list, wherever it stands.
    const std::vector<int> before = Fields(Info());
    // Slot 0 alone, in front of a good entry and behind one, so both the first and the last entry
    // are checked.
    const std::vector<std::vector<fixtures::AmuletSkillEntry>> slotZero = {
        {{0, 600, 1}},
        {{0, 600, 1}, {2, 601, 3}},
        {{2, 601, 3}, {0, 600, 1}},
    };
    for (const std::vector<fixtures::AmuletSkillEntry>& skills : slotZero) {
        AmuletSetSkillMsg bad = set;
        bad.skills = skills;
        Feed(MsgId::kAmuletSkillSet, bad.Encode());
        EXPECT_EQ(Fields(Info()), before) << skills.size() << " entries";
    }
    EXPECT_TRUE(m_log->entries.empty());
    EXPECT_NE(ReportText().find("slot 0"), std::string::npos);

    ASSERT_TRUE(Feed(MsgId::kAmuletSkillSet, whole));
    // The list is replaced, not merged: slots 1 and 3 are gone and only slot 2 is left, while the
    // five numbers in front stay.
    EXPECT_EQ(Fields(Info()), std::vector<int>({20, 31, 100, 2500, 3725, 2, 600, 1}));
    ASSERT_EQ(m_log->Names(), std::vector<std::string>({"AmuletSetSkill"}));
    EXPECT_EQ(m_log->entries[0].slot, 2);
}

TEST_F(AmuletLogicTest, TheStageUpAnswerStoresTheBlessAndRaisesItsEvent) {
    ASSERT_NO_FATAL_FAILURE(Start());
    ASSERT_TRUE(Feed(MsgId::kAmuletRecord, Record().Encode()));
    m_log->entries.clear();
    fixtures::AmuletLevelUpMsg up;
    // blessValue is the new total and blessAdd the gain: 2500 from the record plus 600 is 3100.
    up.result = 2, up.blessValue = 3100, up.blessAdd = 600, up.expAdd = 12, up.blessSeconds = 900;
    const fixtures::Bytes whole = up.Encode();
    for (size_t cut = 0; cut < whole.size(); ++cut) {
        fixtures::Bytes bytes = whole;
        bytes.resize(cut);
        Feed(MsgId::kAmuletLevelUpResult, bytes);
    }
    EXPECT_TRUE(m_log->entries.empty());
    EXPECT_EQ(Info().bless_value, 2500);

    ASSERT_TRUE(Feed(MsgId::kAmuletLevelUpResult, whole));
    ASSERT_EQ(m_log->Names(), std::vector<std::string>({"AmuletLevelUp"}));
    // The first five numbers are the message's fields in the order they were set above.
    EXPECT_EQ(m_log->entries[0].levelUp, std::vector<int>({2, 3100, 600, 12, 900, 1}));
    EXPECT_EQ(Info().bless_value, 3100);
    EXPECT_EQ(Info().bless_seconds, 900);
    EXPECT_EQ(Info().amulet_id, 31);  // the stage comes with 166101
}

TEST_F(AmuletLogicTest, TheAppraisalAnswerPostsTheResultMode) {
    ASSERT_NO_FATAL_FAILURE(Start());
    // Flag 0 gives mode 2; 1 and -1 both give mode 3, so the sign does not matter.
    struct Case {
        int8_t flag;
        int mode;
    } cases[] = {{0, 2}, {1, 3}, {-1, 3}};
    for (const Case& c : cases) {
        ASSERT_TRUE(Feed(MsgId::kAmuletAppraisalAnswer, fixtures::AmuletAppraisalMsg(c.flag, 9269, 9270)));
        const std::vector<hubtest::SPosted> posted = PostedWith();
        // The flag is printed as an int, because an int8_t would go to the stream as a character.
        ASSERT_EQ(posted.size(), 1u) << int(c.flag);
        EXPECT_EQ(posted[0], (hubtest::SPosted{MsgId::kAmuletAppraisalResult, Ints({c.mode, 9269, 9270})}));
    }
    // Whatever the books, also none at all.
    ASSERT_TRUE(Feed(MsgId::kAmuletAppraisalAnswer, fixtures::AmuletAppraisalMsg(0, 0, -5)));
    EXPECT_EQ(PostedWith().size(), 1u);
    fixtures::Bytes cut = fixtures::AmuletAppraisalMsg(0, 9269, 9270);
    // One byte short is enough to post nothing.
    cut.pop_back();
    Feed(MsgId::kAmuletAppraisalAnswer, cut);
    EXPECT_TRUE(Posted().empty());
    // A message id that is not handled here is answered with false, even with a null buffer of
    // length 0.
    EXPECT_FALSE(m_logic->MessageProc(MsgId::kPlayerAmulet, nullptr, 0));
}

TEST_F(AmuletLogicTest, StageArithmetic) {
    tables.stages.clear();
    // Layer 5 is missing, and so are some stars, which shows where a template is needed and where
    // plain arithmetic is enough.
    for (int id : {10, 11, 12, 20, 30, 31, 32, 33, 40, 61, 62, 63, 70, 73, 2147483641})
        tables.stages.push_back(Stage(id, 3));
    tables.stages.push_back(Stage(2147483647, 9));
    ASSERT_NO_FATAL_FAILURE(Start());
    // 62 moves on to 70 while its next star is 63, so the two methods may disagree. 0 and 99 have
    // no template: both start at 10 and have no next star. 2147483641 moves on to 2147483642
    // although the table has no such stage.
    struct Case {
        int hero;
        int next;
        int nextStar;  // 0: none
    } cases[] = {
        {12, 20, 20}, {11, 12, 12}, {73, 73, 63}, {33, 40, 40}, {61, 62, 62}, {62, 70, 63}, {0, 10, 0}, {99, 10, 0},
        // The next star of the last layer that 32 bits hold, and the highest id, which has
        // no next star in 32 bits and stays.
        {2147483641, 2147483642, 63}, {2147483647, 2147483647, 63},
    };
    for (const Case& c : cases) {
        At(c.hero);
        EXPECT_EQ(m_logic->GetNextAmulet(), c.next) << c.hero;
        const Dax::CAmulet* star = m_logic->GetNextStarAmulet();
        // A null star is read as 0, which stands for none in the table above.
        EXPECT_EQ(star ? star->GetAmuletID() : 0, c.nextStar) << c.hero;
    }
    At(31);
    EXPECT_EQ(m_logic->GetNextActivityAmulet(35), 31);  // 40 + 3 is past the hero
    EXPECT_EQ(m_logic->GetNextActivityAmulet(75), 75);
    EXPECT_EQ(m_logic->GetNextActivityAmulet(45), 10);  // no template 50
    EXPECT_EQ(m_logic->GetPreActivityAmulet(15), 15);
    // The layer before 45's starts at 30, and 30 + 3 gives 33.
    EXPECT_EQ(m_logic->GetPreActivityAmulet(45), 33);
    EXPECT_EQ(m_logic->GetPreActivityAmulet(65), 10);  // no template 50
    // From 31 this is the first stage of the next layer, not the next star.
    EXPECT_EQ(m_logic->GetNextFullAmulet(), 40);
}

TEST_F(AmuletLogicTest, TheStagesMaterialAndCopper) {
    tables.stages.clear();
    fixtures::AmuletStageRow a = Stage(10);
    // The material is written as item id, underscore, count: 20516 and 4.
    a.needItem = "20516_4", a.needMoney = 3000;
    fixtures::AmuletStageRow garbled = Stage(11);
    // No underscore and no count: GetNeed_Item must leave its outputs alone.
    garbled.needItem = "20516";
    tables.stages = {a, garbled};
    ASSERT_NO_FATAL_FAILURE(Start());
    // -1 marks an output that was never written. The two failing lookups have to run before the
    // good one, which overwrites both.
    int item = -1, count = -1;
    At(0);
    m_logic->GetNeed_Item(item, count);
    EXPECT_EQ(std::make_pair(item, count), std::make_pair(-1, -1));
    EXPECT_EQ(m_logic->GetStageUpCopper(), 0);
    At(11);
    m_logic->GetNeed_Item(item, count);
    EXPECT_EQ(std::make_pair(item, count), std::make_pair(-1, -1));
    At(10);
    m_logic->GetNeed_Item(item, count);
    EXPECT_EQ(std::make_pair(item, count), std::make_pair(20516, 4));
    EXPECT_EQ(m_logic->GetStageUpCopper(), 3000);
}

TEST_F(AmuletLogicTest, TheRemindersOfTheNextStageAndTheBless) {
    ASSERT_NO_FATAL_FAILURE(Start());
    // Each check runs the bless reminder, then the stage one.
    At(31);
    m_logic->GetAmuletInfo()->bless_value = 1;
    // 3725 = 1 * 3600 + 2 * 60 + 5, shown as 1时2分5秒 below.
    m_logic->GetAmuletInfo()->bless_seconds = 3725;
    Check();
    std::vector<hubtest::SPosted> posted = Reminders();
    ASSERT_EQ(posted.size(), 2u);
    Dax::CDataBuff bless;
    // Kind 43 is the bless reminder and 42 the next stage's; the kind is pushed first, as
    // Reminders() expects.
    bless.PushInt(43);
    bless.PushString("祝福1时2分5秒");
    Dax::CDataBuff next;
    next.PushInt(42);
    // The text is the prefix 下一阶 followed by the name of stage 32, which itself begins with 阶.
    next.PushString("下一阶阶32");
    EXPECT_EQ(posted[0], (hubtest::SPosted{MsgId::kPresageAdd, Str(bless)}));
    EXPECT_EQ(posted[1], (hubtest::SPosted{MsgId::kPresageAdd, Str(next)}));

    // No bless value, no amulet or past the stages: both entries go.
    for (int id : {0, 70}) {
        At(id);
        m_logic->GetAmuletInfo()->bless_value = 0;
        Check();
        EXPECT_EQ(Reminders(), std::vector<hubtest::SPosted>({{MsgId::kPresageDel, Ints({43})},
                                                                {MsgId::kPresageDel, Ints({42})}}))
            << id;
    }
    // With the amulet's function locked nothing is posted.
    m_guide->SetFunOpen(Dax::CProtectLectionLogic::kFunAmulet, false);
    Check();
    EXPECT_TRUE(Reminders().empty());
}

TEST_F(AmuletLogicTest, AConversionInAStageNameStaysAWord) {
    // The name has to be put in as text. Used as a format string it would read arguments that are
    // not there, and %n would write through one.
    tables.stages = {Stage(10, 3), Stage(11, 3, "%s%d%n")};
    ASSERT_NO_FATAL_FAILURE(Start());
    At(10);
    Check();
    Dax::CDataBuff next;
    next.PushInt(42);
    next.PushString("下一阶%s%d%n");
    const std::vector<hubtest::SPosted> posted = Reminders();
    ASSERT_EQ(posted.size(), 2u);
    // The stage's message is the second, since the bless check runs first.
    EXPECT_EQ(posted[1], (hubtest::SPosted{MsgId::kPresageAdd, Str(next)}));
}

TEST_F(AmuletLogicTest, TappingAnAmuletReminderOpensTheWindow) {
    ASSERT_NO_FATAL_FAILURE(Start());
    // 41 is not one of the amulet's kinds and must post nothing, so the listener has to look at
    // the id.
    for (int kind : {42, 43, 41}) {
        CPresageClick click;
        click.nId = kind;
        Dax::CPublicDispatcher::GetInstance()->DispatchEvent(click);
        const std::vector<hubtest::SPosted> want =
            kind == 41 ? std::vector<hubtest::SPosted>()
                       : std::vector<hubtest::SPosted>({{MsgId::kAmuletWindowPage, Ints({0})},
                                                        {MsgId::kWeddingNoticeClose, std::string()}});
        EXPECT_EQ(PostedWith(), want) << kind;
    }
}

TEST_F(AmuletLogicTest, TheLogicLeavesNoListenerBehind) {
    ASSERT_NO_FATAL_FAILURE(Start());
    // From here on a listener left registered would be called on a destroyed object, by the check
    // or by the click.
    m_logic.reset();
    Check();
    EXPECT_TRUE(Reminders().empty());
    CPresageClick click;
    click.nId = 42;
    Dax::CPublicDispatcher::GetInstance()->DispatchEvent(click);
    // Other listeners may still post on a click; only the window's opening is ruled out.
    for (const hubtest::SPosted& p : PostedWith()) EXPECT_NE(p.id, MsgId::kAmuletWindowPage);
}

TEST(AmuletBookTest, EachSkillRunIsTaughtByItsRunOfBooks) {
    // Three runs of skills map to books without a gap between them: 10001 to 10003 give 9269 to
    // 9271, 10010 to 10016 give 9272 to 9278, and 10023 to 10029 give 9279 to 9285. The cases take
    // the ends of each run and the ids just outside, which give 0.
    const std::pair<int, int> cases[] = {{10001, 9269}, {10003, 9271}, {10004, 0}, {10010, 9272}, {10016, 9278},
                                         {10017, 0},    {10022, 0},    {10023, 9279}, {10029, 9285}, {10030, 0},
                                         {10000, 0},    {-10001, 0}};
    for (const auto& c : cases) EXPECT_EQ(Dax::CSkillBookUseUI::ConverSkilIDToBookID(c.first), c.second) << c.first;
}

}  // namespace
}  // namespace amulettest
