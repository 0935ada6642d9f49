// The rename card's logic: the records and open type of 103142, the cooldown of 103143
// and its countdown, and the replies it drops.

#include "../world/WorldFixture.h"

#include <memory>

#include "LogLines.h"
#include "Logic/ChangeName/ChangeNameCardLogic.h"
#include "Message/MsgIds.h"
#include "SDK/core/CLoging.h"
#include "fixtures/SearchRecords.h"

using namespace worldtest;

namespace {

// The value defaults to 0, so cases that do not look at nValue can leave it out.
fixtures::RenameCardRecord Record(int32_t type, const std::string& a, const std::string& b, int32_t value = 0)
{
    fixtures::RenameCardRecord r;
    r.changeType = type;
    r.name1 = a;
    r.name2 = b;
    r.value = value;
    return r;
}

// The count field is not set here. A test that wants a count at odds with its records assigns
// list.count afterwards, before Encode.
fixtures::RenameCardList Reply(int32_t openType, std::vector<fixtures::RenameCardRecord> records)
{
    fixtures::RenameCardList list;
    list.openType = openType;
    list.records = std::move(records);
    return list;
}

// Runs one logic object owned by the test, with no game world around it. Messages go in through
// Deliver, time through Update, and the ids it posts come out through PostedIds.
class RenameCard : public WorldTest {
protected:
    void SetUp() override
    {
        WorldTest::SetUp();
        // A fatal assertion in the base SetUp returns from that function alone, so its outcome has
        // to be checked here before m_root is used.
        if (HasFatalFailure()) return;
        CLoging::Inst().SetRootPath(m_root);
        m_logic.reset(new Dax::CChangeNameCardLogic());
        // The frame-time gatherer is the process's: start every test from an empty one.
        m_logic->Update(1.5f);
    }
    void TearDown() override
    {
        // The logic goes first, while what the base fixture set up still exists.
        m_logic.reset();
        WorldTest::TearDown();
    }

    // The result tells whether the id was claimed, not whether the payload was good: a cut list or
    // cooldown still gives true, an id that is not handled gives false.
    bool Deliver(unsigned int id, const fixtures::Bytes& payload)
    {
        return m_logic->MessageProc(id, payload.data(), static_cast<unsigned int>(payload.size()));
    }

    // Takes the messages out as it reads them, so the next call reports just what was posted
    // since. The ids keep their posting order.
    std::vector<unsigned int> PostedIds()
    {
        std::vector<unsigned int> ids;
        for (const Posted& p : Drain())
            ids.push_back(p.id);
        return ids;
    }

    std::unique_ptr<Dax::CChangeNameCardLogic> m_logic;
};

TEST_F(RenameCard, StartsCleared)
{
    const Dax::ResPlayerChangeNameInfo info = m_logic->GetResPlayerChangeNameInfo();
    EXPECT_EQ(info.nOpenType, 0);
    EXPECT_TRUE(info.vInfoList.empty());
    // SetUp has already passed 1.5 s through Update, so this also shows that a cooldown of zero
    // does not count down.
    EXPECT_EQ(m_logic->GetChangeNameSurplusTime(), 0.0);
}

TEST_F(RenameCard, RecordsAreKeptInTheReverseOfTheirWireOrder)
{
    ASSERT_TRUE(Deliver(MsgId::kRenameCardList,
                        Reply(0, {Record(1, "甲", "乙", 7), Record(2, "丙", "丁"), Record(9, "A", "B", -1)}).Encode()));
    const Dax::ResPlayerChangeNameInfo info = m_logic->GetResPlayerChangeNameInfo();
    EXPECT_EQ(info.nOpenType, 0);
    // Fatal, because the iterator below is dereferenced and advanced for three entries. Sent as
    // types 1, 2, 9, they must come out as 9, 2, 1.
    ASSERT_EQ(info.vInfoList.size(), 3u);
    auto it = info.vInfoList.begin();
    EXPECT_EQ(it->nChangeType, 9);
    EXPECT_EQ(it->strName1, "A");
    EXPECT_EQ(it->strName2, "B");
    EXPECT_EQ(it->nValue, -1);
    ++it;
    EXPECT_EQ(it->strName1, "丙");
    ++it;
    EXPECT_EQ(it->nChangeType, 1);
    EXPECT_EQ(it->strName1, "甲");
    EXPECT_EQ(it->strName2, "乙");
    EXPECT_EQ(it->nValue, 7);

    // A later reply replaces the list whole; a negative count is an empty one.
    fixtures::RenameCardList negative = Reply(0, {});
    // Set after Reply so that it overrides the number of records. The three records stored above
    // must be gone afterwards, not merely left without additions.
    negative.count = -4;
    ASSERT_TRUE(Deliver(MsgId::kRenameCardList, negative.Encode()));
    EXPECT_TRUE(m_logic->GetResPlayerChangeNameInfo().vInfoList.empty());
}

TEST_F(RenameCard, TheOpenTypePostsTheButtonOrThePanel)
{
    const struct {
        int32_t openType;
        std::vector<unsigned int> posted;
    } cases[] = {
        {1, {MsgId::kRenameCardButtonMake}},
        {2, {MsgId::kRenameCardPanelOpen}},
        {0, {}},
        {3, {}},
    };
    // Drops whatever set-up posted, so that the first case compares its own messages alone.
    Drain();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.openType);
        // The cases share one logic and each open type differs from the one before, so a value
        // left over from the previous case would show.
        ASSERT_TRUE(Deliver(MsgId::kRenameCardList, Reply(c.openType, {Record(1, "a", "b")}).Encode()));
        EXPECT_EQ(PostedIds(), c.posted);
        EXPECT_EQ(m_logic->GetResPlayerChangeNameInfo().nOpenType, c.openType) << "stored in every case";
    }
}

TEST_F(RenameCard, ACutReplyKeepsTheStoredOneAndPostsNothing)
{
    // The stored reply has open type 1 and the bad ones carry 2, so even a half-applied reply
    // would be noticed.
    ASSERT_TRUE(Deliver(MsgId::kRenameCardList, Reply(1, {Record(3, "旧名", "新名")}).Encode()));
    Drain();
    fixtures::RenameCardList over = Reply(2, {Record(1, "x", "y")});
    // Two records announced and one present: reading the second runs out of data.
    over.count = 2;
    std::vector<fixtures::Bytes> bad = {over.Encode()};
    const fixtures::Bytes whole = Reply(2, {Record(1, "张三", "李四", 5), Record(2, "c", "d")}).Encode();
    // Takes each prefix from the empty payload up to one byte short. The whole reply is left out,
    // since it would be accepted.
    for (size_t n = 0; n < whole.size(); ++n)
        bad.push_back(fixtures::Bytes(whole.begin(), whole.begin() + n));
    for (const fixtures::Bytes& payload : bad) {
        SCOPED_TRACE(payload.size());
        EXPECT_TRUE(Deliver(MsgId::kRenameCardList, payload));
        const Dax::ResPlayerChangeNameInfo info = m_logic->GetResPlayerChangeNameInfo();
        EXPECT_EQ(info.nOpenType, 1);
        ASSERT_EQ(info.vInfoList.size(), 1u);
        EXPECT_EQ(info.vInfoList.front().strName1, "旧名");
        // Open type 2 would post the panel message, so an empty result shows that nothing is
        // posted before the records have been read to the end.
        EXPECT_TRUE(PostedIds().empty());
    }
    // One line for each bad payload: the over-counted reply plus one for each prefix. The good
    // reply at the start must not add to it.
    EXPECT_EQ(testsupport::CountLogLines(m_root, "ChangeNameCard.log", "the rename records are cut short"),
              static_cast<int>(bad.size()));
}

TEST_F(RenameCard, TheCooldownCountsDownOnceASecondAndStopsAtZero)
{
    ASSERT_TRUE(Deliver(MsgId::kRenameCooldown, fixtures::RenameCooldownPayload(3725)));
    EXPECT_EQ(m_logic->GetChangeNameSurplusTime(), 3725.0);
    // The comparison is strict: 1.0 s gathered is not enough, and the 0.01 s that follows makes
    // 1.01 and takes one second off, 3725 to 3724.
    m_logic->Update(1.0f);
    EXPECT_EQ(m_logic->GetChangeNameSurplusTime(), 3725.0) << "exactly a second does not tick";
    m_logic->Update(0.01f);
    EXPECT_EQ(m_logic->GetChangeNameSurplusTime(), 3724.0);
    // The excess went with the tick: another 1.01 s ticks once more, not twice.
    m_logic->Update(1.01f);
    EXPECT_EQ(m_logic->GetChangeNameSurplusTime(), 3723.0);
    // Sixty frames of 0.02 s are 1.2 s. The tick falls shortly after the fiftieth frame, and the
    // 0.2 s or so that follow are too little for another.
    for (int i = 0; i < 60; ++i)
        m_logic->Update(0.02f);
    EXPECT_EQ(m_logic->GetChangeNameSurplusTime(), 3722.0) << "sixty short frames make one tick";

    // Replaces the 3722 still running. The first 1.5 s takes 1 to 0 and the second must leave it
    // there.
    ASSERT_TRUE(Deliver(MsgId::kRenameCooldown, fixtures::RenameCooldownPayload(1)));
    m_logic->Update(1.5f);
    m_logic->Update(1.5f);
    EXPECT_EQ(m_logic->GetChangeNameSurplusTime(), 0.0) << "never below zero";

    // Zero and negative values are stored as sent. The update afterwards must not move them, so
    // -30 stays -30 and is not raised to 0.
    for (int32_t seconds : {0, -30}) {
        SCOPED_TRACE(seconds);
        ASSERT_TRUE(Deliver(MsgId::kRenameCooldown, fixtures::RenameCooldownPayload(seconds)));
        m_logic->Update(1.5f);
        EXPECT_EQ(m_logic->GetChangeNameSurplusTime(), static_cast<double>(seconds)) << "not counted";
    }
}

TEST_F(RenameCard, ACutCooldownKeepsTheRunningOne)
{
    ASSERT_TRUE(Deliver(MsgId::kRenameCooldown, fixtures::RenameCooldownPayload(90)));
    const fixtures::Bytes whole = fixtures::RenameCooldownPayload(5);
    // Had a prefix been accepted, the 5 would have replaced the 90. No Update runs in between, so
    // 90 can be compared exactly.
    for (size_t n = 0; n < whole.size(); ++n) {
        EXPECT_TRUE(Deliver(MsgId::kRenameCooldown, fixtures::Bytes(whole.begin(), whole.begin() + n)));
        EXPECT_EQ(m_logic->GetChangeNameSurplusTime(), 90.0) << n << " bytes";
    }
}

TEST_F(RenameCard, TheNameInfoChangesNothingAndOtherIdsAreNotRead)
{
    // Both stores are filled first so that an unwanted change can be seen. Open type 2 posts a
    // message, which the Drain below removes.
    ASSERT_TRUE(Deliver(MsgId::kRenameCardList, Reply(2, {Record(1, "a", "b")}).Encode()));
    ASSERT_TRUE(Deliver(MsgId::kRenameCooldown, fixtures::RenameCooldownPayload(10)));
    Drain();
    EXPECT_TRUE(Deliver(MsgId::kRenameNameInfo, fixtures::Bytes{1, 2}));
    EXPECT_TRUE(Deliver(MsgId::kRenameNameInfo, fixtures::Bytes{1}));
    // The payload is a well-formed cooldown of 3 s, so the refusal rests on the id alone. Had it
    // been read, the check below would find 3 instead of 10.
    EXPECT_FALSE(Deliver(103144, fixtures::RenameCooldownPayload(3)));
    EXPECT_EQ(m_logic->GetChangeNameSurplusTime(), 10.0);
    EXPECT_EQ(m_logic->GetResPlayerChangeNameInfo().vInfoList.size(), 1u);
    EXPECT_TRUE(PostedIds().empty());
}

TEST_F(RenameCard, TheGameWorldRoutesItsMessages)
{
    // The fixture's own instance is released before the world is created, so that the one fetched
    // through GetInstance below belongs to the world.
    m_logic.reset();
    WriteLoadingAssets();
    ASSERT_NE(CreateWorld(), nullptr);
    Dax::CChangeNameCardLogic* logic = Dax::CChangeNameCardLogic::GetInstance();
    ASSERT_NE(logic, nullptr);
    const fixtures::Bytes cooldown = fixtures::RenameCooldownPayload(600);
    m_world->MessageProc(MsgId::kRenameCooldown, cooldown.data(), static_cast<unsigned int>(cooldown.size()));
    // Open type 0 stores the record without asking for a button or a panel, which keeps this case
    // to the routing.
    const fixtures::Bytes list = Reply(0, {Record(4, "a", "b")}).Encode();
    m_world->MessageProc(MsgId::kRenameCardList, list.data(), static_cast<unsigned int>(list.size()));
    EXPECT_EQ(logic->GetChangeNameSurplusTime(), 600.0);
    EXPECT_EQ(logic->GetResPlayerChangeNameInfo().vInfoList.size(), 1u);
}

}  // namespace
