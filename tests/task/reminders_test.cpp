// The to-do reminders the task book keeps: for each message, function gate and count,
// which of 411 (add), 412 (change) or 413 (remove) it posts for the daily, conquer and
// military-rank lines, and the text formed from the to-do formats. The main line's
// thresholds and texts are in messages_world_test.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "BookWorldKit.h"
#include "SDK/core/CDataBuff.h"

namespace {

using namespace booktest;
using Strings = std::vector<std::string>;
using Messages = std::vector<std::pair<unsigned int, fixtures::Bytes>>;

// Server messages are played into a world that holds the task book, and the to-do posts that come
// out are compared with the expected lines. The helpers after the fixture encode the payloads. In
// the table test a case plays its preparing messages with the gates open, drops the entries these
// made, sets its own gates and then plays the message under test. The world is entered once for
// the whole table, so a case that depends on earlier state replays it first. The other test keeps
// an entry between two messages and gets 412 instead of 411.
class TaskReminders : public BookWorld {
protected:
    // The to-do entries of the book's lines go, so that every case starts from none.
    void ClearEntries() {
        // A line still standing would be refreshed with 412, so a case that expects 411 needs it
        // gone. The book's own counts and tasks must survive this, since cases such as finishing
        // the last task build on them.
        for (int sub : {14, 15, 16, 19}) RemoveEntry(sub);
        // The removals get a few frames to run before the record of handled messages is emptied,
        // so that they are not mixed up with the message played next.
        Frames(3);
        TakeHandled();
    }
    // The guide is a singleton, so a gate stays as set until the next call; that is why the table
    // test sets all three twice for each case.
    static void Gates(bool daily, bool conquer, bool rank) {
        Dax::CGameGuide* guide = Dax::CGameGuide::GetInstance();
        guide->SetFunOpen(303, daily);
        guide->SetFunOpen(302, conquer);
        guide->SetFunOpen(205, rank);
    }
};

// The conquer count and the tasks held are independent: Login(1, 7) reports seven taken with none
// in hand. The tasks are tiger tasks, which is what makes the text 讨虎.
fixtures::Bytes Login(int daily, int conquer, std::vector<uint64_t> tasks = {}) {
    fixtures::TaskSnapshot s;
    s.dailyAcceptCount = daily;
    s.conquerAcceptCount = conquer;
    for (uint64_t id : tasks) s.conquer.push_back(Conquer(id, kConquerTiger, {{kTiger, 0}}));
    return s.Encode();
}
// The id decides the case: 70 after a login that held 70 updates a held task, while 5 matches
// none, so the count alone decides the text.
fixtures::Bytes ConquerUpdate(int accepted, uint64_t id) {
    fixtures::ConquerTaskUpdate u{{accepted, 0, 0}, Conquer(id, kConquerTiger, {{kTiger, 1}})};
    return u.Encode();
}
// Wolf tasks here, unlike the login's tiger tasks, so 讨狼 can come from this list but not from a
// task left by an earlier login.
fixtures::Bytes ConquerList(int accepted, std::vector<uint64_t> tasks) {
    fixtures::ConquerTaskList l;
    l.counters.acceptCount = accepted;
    for (uint64_t id : tasks) l.tasks.push_back(Conquer(id, kConquerWolf, {{kWolf, 0}}));
    return l.Encode();
}
fixtures::Bytes DailyUpdate(int accepted) {
    fixtures::DailyTaskUpdate u{accepted, Daily(11, kDailyWolves, {{kWolf, 1}})};
    return u.Encode();
}
// The expected text puts the finished tasks over both lists together: RankLists(2, 1) reads 1/3.
fixtures::Bytes RankLists(int open, int finished) {
    fixtures::RankTaskLists l;
    for (int i = 0; i < open; ++i) {
        fixtures::RankTaskRecord r;
        r.rankTaskId = kRankTask + i;
        r.progress = {{0, 1}};
        l.open.push_back(r);
    }
    for (int i = 0; i < finished; ++i) l.finished.push_back(700 + i);
    return l.Encode();
}

TEST_F(TaskReminders, EachMessageRefreshesItsLinesUnderItsGate) {
    ASSERT_NO_FATAL_FAILURE(Enter());
    // Free conquer places are 10 less the count, so 7 taken gives 可接3. In the list message free
    // places win over a held task; in the login the task wins. The updates 120106 and 120105 post
    // even with their gate shut, while login, list, finish and rank progress then post nothing for
    // the line. Empty posts mean silence on that sub alone.
    const struct Case {
        const char* what;
        bool daily, conquer, rank;  // the function gates 303, 302, 205
        Messages before;
        unsigned int id;
        fixtures::Bytes payload;
        int sub;
        Strings posts;
    } cases[] = {
        // conquer (16)
        {"login, 7 taken, no task", 1, 1, 1, {}, 120101, Login(1, 7), 16, {"411 16 可接3"}},
        {"login, 10 taken, no task", 1, 1, 1, {}, 120101, Login(1, 10), 16, {"413 16"}},
        {"login with a task", 1, 1, 1, {}, 120101, Login(1, 3, {70}), 16, {"411 16 讨虎"}},
        {"login, conquer locked", 1, 0, 1, {}, 120101, Login(1, 7), 16, {}},
        {"update, 10 taken, no task", 1, 1, 1, {{120101, Login(1, 10)}}, 120106, ConquerUpdate(10, 5), 16, {}},
        {"update, 7 taken, no task, locked", 1, 0, 1, {{120101, Login(1, 10)}}, 120106, ConquerUpdate(7, 5), 16,
         {"411 16 可接3"}},
        {"update with a task, locked", 1, 0, 1, {{120101, Login(1, 2, {70})}}, 120106, ConquerUpdate(2, 70), 16,
         {"411 16 讨虎"}},
        {"list, 5 taken, with tasks", 1, 1, 1, {}, 120109, ConquerList(5, {71}), 16, {"411 16 可接5"}},
        {"list, 12 taken, with tasks", 1, 1, 1, {}, 120109, ConquerList(12, {71}), 16, {"411 16 讨狼"}},
        {"list, 12 taken, empty", 1, 1, 1, {}, 120109, ConquerList(12, {}), 16, {}},
        {"list, locked", 1, 0, 1, {}, 120109, ConquerList(5, {71}), 16, {}},
        {"the last task done, 10 taken", 1, 1, 1, {{120101, Login(1, 10, {70})}}, 120102, Finished(1, 401, 70), 16,
         {"413 16"}},
        {"the last task done, 4 taken", 1, 1, 1, {{120101, Login(1, 4, {70})}}, 120102, Finished(1, 401, 70), 16,
         {"411 16 可接6"}},
        {"one of two done", 1, 1, 1, {{120101, Login(1, 4, {70, 71})}}, 120102, Finished(1, 401, 71), 16,
         {"411 16 讨虎"}},
        {"a task done, locked", 1, 0, 1, {{120101, Login(1, 4, {70})}}, 120102, Finished(1, 401, 70), 16, {}},
        // daily (15)
        {"login, 19 taken", 1, 1, 1, {}, 120101, Login(19, 0), 15, {"411 15 日常19"}},
        {"login, 20 taken", 1, 1, 1, {}, 120101, Login(20, 0), 15, {"413 15"}},
        {"login, daily locked", 0, 1, 1, {}, 120101, Login(19, 0), 15, {}},
        {"update, 19 taken, locked", 0, 1, 1, {}, 120105, DailyUpdate(19), 15, {"411 15 日常19"}},
        {"update, 20 taken", 1, 1, 1, {}, 120105, DailyUpdate(20), 15, {}},
        {"finished at 20", 1, 1, 1, {{120101, Login(20, 0)}}, 120102, Finished(2, 501), 15, {"413 15"}},
        {"finished at 19", 1, 1, 1, {{120101, Login(19, 0)}}, 120102, Finished(2, 501), 15, {}},
        {"finished at 20, locked", 0, 1, 1, {{120101, Login(20, 0)}}, 120102, Finished(2, 501), 15, {}},
        // military rank (19)
        {"login, no open rank task", 1, 1, 1, {{120114, RankLists(0, 2)}}, 120101, Login(1, 0), 19, {"413 19"}},
        {"login, open rank tasks", 1, 1, 1, {{120114, RankLists(2, 1)}}, 120101, Login(1, 0), 19, {"411 19 军1/3"}},
        {"login, rank locked", 1, 1, 0, {{120114, RankLists(2, 1)}}, 120101, Login(1, 0), 19, {}},
        {"progress", 1, 1, 1, {{120114, RankLists(1, 1)}}, 120115, Rank(kRankTask, {{0, 4}}), 19, {"411 19 军1/2"}},
        {"progress, locked", 1, 1, 0, {{120114, RankLists(1, 1)}}, 120115, Rank(kRankTask, {{0, 4}}), 19, {}},
        {"the last open one finished", 1, 1, 1, {{120114, RankLists(1, 0)}}, 120116, Ints({kRankTask, 0}), 19,
         {"413 19"}},
        {"one of two finished", 1, 1, 1, {{120114, RankLists(2, 0)}}, 120116, Ints({kRankTask, 0}), 19, {}},
        {"the last one finished, locked", 1, 1, 0, {{120114, RankLists(1, 0)}}, 120116, Ints({kRankTask, 0}), 19, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Gates(true, true, true);
        // Played with all gates open; only the message under test meets the case's own gates.
        for (const auto& m : c.before) ASSERT_NO_FATAL_FAILURE(Play(m.first, m.second));
        ClearEntries();
        Gates(c.daily, c.conquer, c.rank);
        ASSERT_NO_FATAL_FAILURE(Play(c.id, c.payload));
        Strings posts;
        const std::string prefix = " " + std::to_string(c.sub);
        // One message may refresh several lines, so posts for other subs are dropped. After the
        // three-digit id must come the sub and then a space or the end: "413 16" has no text, and
        // a sub of 160 must not pass for 16.
        for (const std::string& p : TakePosts())
            if (p.rfind("41", 0) == 0 && p.compare(3, prefix.size(), prefix) == 0 &&
                (p.size() == 3 + prefix.size() || p[3 + prefix.size()] == ' '))
                posts.push_back(p);
        EXPECT_EQ(posts, c.posts);
        m_events.Take();
    }
}

TEST_F(TaskReminders, AnExistingLineIsChangedNotAddedAgain) {
    ASSERT_NO_FATAL_FAILURE(Enter());
    ASSERT_NO_FATAL_FAILURE(Play(120101, Login(3, 0)));
    // Searched rather than compared whole, because a login may post for other lines too. Taking
    // the posts also empties them, so the next comparison sees just the update's.
    Strings posts = TakePosts();
    EXPECT_NE(std::find(posts.begin(), posts.end(), "411 15 日常3"), posts.end());
    ASSERT_NO_FATAL_FAILURE(Play(120105, DailyUpdate(4)));
    EXPECT_EQ(TakePosts(), Strings{"412 15 日常4"});
    // With the entry gone the same kind of update must add again, so the choice between 411 and
    // 412 follows the entry and not the message.
    ClearEntries();
    ASSERT_NO_FATAL_FAILURE(Play(120105, DailyUpdate(5)));
    EXPECT_EQ(TakePosts(), Strings{"411 15 日常5"});
}

}  // namespace
