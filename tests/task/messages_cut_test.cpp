// Every task message of modules 117 and 120 from the loopback game server cut at every
// length short of its whole: the book, the task events and notices, the posts and the
// completion sound stay as they were. The whole message afterwards does act, so each
// cut was dropped for being short, not for being of no effect.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BookWorldKit.h"
#include "fixtures/WaitingItems.h"

namespace {

using namespace booktest;

// Plays each message first in all its shortened forms and then whole, against one book that lives
// through the entire table. The whole messages build on each other: 120114 opens the rank task
// that 120115 advances and 120116 finishes, and 120101 brings the conquer task 78 that 120107
// removes.
class TaskMessagesCut : public BookWorld {};

TEST_F(TaskMessagesCut, EveryShortMessageIsDroppedWhole) {
    ASSERT_NO_FATAL_FAILURE(Enter());
    Dax::CRoleTask& book = *Book();

    fixtures::WaitingItemRecord herb;
    herb.templateId = kHerb;
    // Attributes and a text give the item record parts of varying length, so cuts also fall inside
    // a list and inside a string.
    herb.attributes = {{1, 2}, {3, 4}};
    herb.text = "签";
    fixtures::TaskSnapshot login;
    login.dailyAcceptCount = 3;
    login.conquerAcceptCount = 4;
    fixtures::DailyTaskRecord daily = Daily(11, kDailyWolves, {{kWolf, 1}}, {{kHerb, 0}}, kHerb);
    daily.progress.ints = {7, 8};
    login.daily = {daily};
    login.conquer = {Conquer(77, kConquerTiger, {{kTiger, 0}}, kHerb), Conquer(78, kConquerDragon, {{kDragon, 0}})};
    login.main = {Main(kHunt, {{kWolf, 0}}, {{kHerb, 1}})};
    fixtures::TreasureHuntTaskRecord hunt = Hunt(5, kPalace, {{kWolf, 0}});
    hunt.rewardItems = {herb};
    login.hunt = {hunt};
    login.ableAct = {herb};
    login.loginExtraValue = 9;
    fixtures::RankTaskLists ranks;
    fixtures::RankTaskRecord open;
    open.rankTaskId = kRankTask;
    open.progress = {{0, 2}, {1, 3}};
    ranks.open = {open};
    ranks.finished = {600, 599};
    fixtures::DailyTaskUpdate dailyUpdate{4, Daily(12, kDailyWolves, {{kWolf, 2}}, {}, kHerb)};
    fixtures::ConquerTaskUpdate conquerUpdate{{5, 1, 2}, Conquer(77, kConquerTiger, {{kTiger, 3}}, kHerb)};
    fixtures::ConquerTaskList conquerList{{6, 1, 2}, {Conquer(90, kConquerWolf, {{kWolf, 0}}, kHerb), Conquer(91, kConquerTiger, {{kTiger, 0}})}};
    fixtures::TargetMonsterList statuses;
    statuses.monsters = {Status(kDragon, 1, "甲"), Status(kTiger, 2, "乙")};
    fixtures::WaitingItemList package;
    package.items = {herb, herb};

    // Order matters, since a whole message acts only if the rows before it left the book in a
    // state it can change.
    const struct {
        unsigned int id;
        fixtures::Bytes whole;
        bool acts;  // 117103, 120117 and 120118 are read and change nothing
    } messages[] = {
        {117101, Ints({3, 40, 5}), true},
        {117102, Ints({50, 7, 9}), true},
        {117103, fixtures::ByteWriter().U64(1).I32(2).I32(3).bytes(), false},
        {120114, ranks.Encode(), true},
        {120115, Rank(kRankTask, {{0, 5}}), true},
        {120116, Ints({kRankTask, 0}), true},
        {120101, login.Encode(), true},
        {120104, Main(kHunt, {{kWolf, 2}}, {{kHerb, 1}}).Encode(), true},
        {120105, dailyUpdate.Encode(), true},
        {120106, conquerUpdate.Encode(), true},
        {120107, fixtures::ByteWriter().U64(78).bytes(), true},
        {120109, conquerList.Encode(), true},
        {120110, One(Status(kWolf, 3, "丁")), true},
        {120113, statuses.Encode(), true},
        {120111, One(Hunt(5, kPalace, {{kWolf, 2}})), true},
        {120103, package.Encode(), true},
        {120117, Ints({1}), false},
        {120118, Ints({1, 2}), false},
        {120102, Finished(0, kHunt), true},
    };
    for (const auto& m : messages) {
        SCOPED_TRACE(m.id);
        // Taken anew for each message, because the previous whole message has usually changed the
        // book.
        const std::string before = Describe(book);
        std::vector<std::pair<unsigned int, fixtures::Bytes>> cuts;
        // Lengths run from 0 to one byte short of the whole. The 120107 payload is a single 64-bit
        // id, so it is cut at 0 to 7 bytes.
        for (size_t n = 0; n < m.whole.size(); ++n) cuts.push_back({m.id, fixtures::Cut(m.whole, n)});
        // All cuts of a message are played before anything is compared, so a failure names the
        // message id but not the length that caused it.
        ASSERT_NO_FATAL_FAILURE(Play(cuts));
        EXPECT_EQ(Describe(book), before);
        EXPECT_EQ(m_events.Take(), std::vector<std::string>{});
        EXPECT_EQ(TakePosts(), std::vector<std::string>{});
        EXPECT_EQ(TakeSounds(), 0);

        ASSERT_NO_FATAL_FAILURE(Play(m.id, m.whole));
        const bool changed = Describe(book) != before;
        const bool raised = !m_events.Take().empty();
        const bool posted = !TakePosts().empty();
        // Any one sign is enough, as some messages show just one: the rank lists of 120114 change
        // the book but raise no event and post nothing.
        const bool acted = changed || raised || posted;
        EXPECT_EQ(acted, m.acts) << Describe(book);
        // Empties the sound count, so a sound played by the whole message is not charged to the
        // next message's cuts.
        TakeSounds();
    }
}

}  // namespace
