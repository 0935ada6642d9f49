// The dev server's VIP, treasure-hunt and promoter plays and its two HTTP documents,
// each answer read back with the client's own readers: the VIP state, a throw walked
// cell by cell through a fork, the promoter's data, lists, bind and claims as the
// client's requests reach the play, the promoter list and the lottery codes. The hunt
// task the board names and its end.

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "Activity/Task/TaskRecords.h"
#include "Logic/GodTree/FruitRewardInfo.h"
#include "Logic/Promotion/PlatformActivity.h"
#include "Logic/Promotion/PromotionShared.h"
#include "Logic/TreasureHunt/HuntMessages.h"
#include "Logic/Vip/ReceiveVipRewards.h"
#include "PromoterKit.h"
#include "SDK/core/CDataParse.h"
#include "devserver/BagPlay.h"
#include "devserver/VipHuntPlay.h"
#include "fixtures/ResWriter.h"
#include "fixtures/TransferWorld.h"
#include "loopback/ProtocolServer.h"

namespace activitytest {
namespace {

// Sends requests to the dev server's responders in process, cuts each reply into frames and
// decodes the payloads with the client's readers, so both sides of the format are checked against
// each other. A test usually sets a responder's State, calls Answer() with a message id and
// payload, and then compares the frames, the new State and the list of requests taken. Split() and
// Ids() carry this for the frame-based tests, and ReadTurn() gathers a whole hunt throw. The
// PromoterPlay fixture goes further: it takes the requests the client really sent and hands the
// answers back to it.
struct ServerFrame {
    uint32_t id = 0;
    std::string payload;
};

// The frames of a reply in order; a frame cut short ends the list with id 0.
std::vector<ServerFrame> Split(const std::string& reply)
{
    std::vector<ServerFrame> out;
    for (size_t at = 0; at < reply.size();) {
        if (reply.size() - at < 8) {
            out.push_back(ServerFrame());
            break;
        }
        const unsigned char* p = reinterpret_cast<const unsigned char*>(reply.data() + at);
        // Bytes 1 to 3 hold the length, high byte first, and it counts the four id bytes plus the
        // payload. A payload of 5 bytes has length 9 and the whole frame takes 13 bytes.
        const size_t length = (size_t(p[1]) << 16) | (size_t(p[2]) << 8) | p[3];
        // The check for 8 remaining bytes above keeps this subtraction from wrapping. A length
        // below 4 is refused because length - 4 is used as the payload size below and would wrap
        // to a huge number.
        if (length < 4 || reply.size() - at - 4 < length) {
            out.push_back(ServerFrame());
            break;
        }
        ServerFrame f;
        f.id = (uint32_t(p[4]) << 24) | (uint32_t(p[5]) << 16) | (uint32_t(p[6]) << 8) | p[7];
        f.payload = reply.substr(at + 8, length - 4);
        out.push_back(f);
        at += 4 + length;
    }
    return out;
}

// Comparing the whole id list catches a missing, extra or misplaced frame at once, and also the id
// 0 that Split() leaves for a broken one.
std::vector<uint32_t> Ids(const std::vector<ServerFrame>& frames)
{
    std::vector<uint32_t> ids;
    for (const ServerFrame& f : frames)
        ids.push_back(f.id);
    return ids;
}

std::string Be32(int32_t v)
{
    // The shifts work on the unsigned value, so a negative number gives its two's complement
    // bytes: -1 becomes four bytes of FF and 3 becomes 00 00 00 03. The string is built from a
    // list of chars, so zero bytes stay in it.
    const uint32_t u = static_cast<uint32_t>(v);
    return std::string{char(u >> 24), char(u >> 16), char(u >> 8), char(u)};
}

TEST(VipPlay, TheStateAndEachClaimReadBackAsTheWindowReadsThem)
{
    devserver::VipResponder play;
    devserver::VipResponder::State s;
    s.vipType = 3;
    s.leftSeconds = 3600;
    s.dailyState = 1;
    s.topState = 1;
    play.SetState(s);
    // The rows run in order on one responder and build on each other: the daily reward taken in
    // the second row is still gone in the third and fourth.
    const struct {
        uint32_t ask;
        int daily;
        int top;
    } cases[] = {
        {147202, 1, 1},  // the state as it is
        {147201, 0, 1},  // the daily reward taken
        {147202, 0, 1},
        {147203, 0, 0},  // the top reward taken
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.ask);
        const std::vector<ServerFrame> frames = Split(play.Answer(c.ask));
        // A question and a claim get the same kind of answer, the full state, so every row can
        // check all four fields.
        ASSERT_EQ(Ids(frames), std::vector<uint32_t>{147101});
        Dax::DaxVipInfo info;
        ASSERT_TRUE(Dax::ReadVipInfo(frames[0].payload.data(), unsigned(frames[0].payload.size()), info));
        EXPECT_EQ(info.vipType, 3);
        EXPECT_EQ(info.leftSeconds, 3600);
        EXPECT_EQ(info.dailyState, c.daily);
        EXPECT_EQ(info.topState, c.top);
    }
    EXPECT_TRUE(play.Answer(147204).empty()) << "not a VIP request";
    // The claims and questions are listed in the order they came, and the refused 147204 is not
    // among them.
    EXPECT_EQ(play.taken(), (std::vector<uint32_t>{147202, 147201, 147202, 147203}));
}

// One reply of the hunt play, read with the board's readers.
struct Turn {
    Dax::SHuntThrow thrown;
    std::vector<Dax::SHuntStep> steps;
    std::vector<std::pair<size_t, Dax::SHuntFork>> forks;  // before the step of that index
    // Stays 0 when the reply has no reward frame.
    int rewardKind = 0;
    // The nItemId of each reward record, in the order read.
    std::vector<int> rewardKinds;
};

// Any frame id outside the four of a throw fails the test, so a reply that also carries a task
// record has to be read with Split() instead. The checks are EXPECT and not ASSERT because a
// function that returns a value cannot use the latter.
Turn ReadTurn(const std::string& reply)
{
    Turn t;
    for (const ServerFrame& f : Split(reply)) {
        const void* p = f.payload.data();
        const unsigned n = unsigned(f.payload.size());
        if (f.id == 143102) {
            EXPECT_TRUE(Dax::ReadHuntThrow(p, n, t.thrown));
        } else if (f.id == 143101) {
            Dax::SHuntStep step;
            EXPECT_TRUE(Dax::ReadHuntStep(p, n, step));
            t.steps.push_back(step);
        } else if (f.id == 143105) {
            Dax::SHuntFork fork;
            EXPECT_TRUE(Dax::ReadHuntFork(p, n, fork));
            // The number of steps read so far is the index of the step that comes next, so a wheel
            // sent after two steps is stored with 2.
            t.forks.emplace_back(t.steps.size(), fork);
        } else if (f.id == 143106) {
            Dax::SHuntReward reward;
            EXPECT_TRUE(Dax::ReadHuntReward(p, n, reward));
            t.rewardKind = reward.nKind;
            for (const Dax::SFruitRewardinfo* r : reward.records)
                t.rewardKinds.push_back(r->nItemId);
            // The records are pointers, so their ids are copied out above before the list is given
            // up here.
            Dax::ClearFruitInfo(reward.records);
        } else {
            ADD_FAILURE() << "unexpected frame " << f.id;
        }
    }
    return t;
}

// Only the cells stepped onto are listed; the cell the figure starts from is not part of it.
std::vector<int> Cells(const Turn& t)
{
    std::vector<int> cells;
    for (const Dax::SHuntStep& s : t.steps)
        cells.push_back(s.cCell);
    return cells;
}

TEST(HuntPlay, TheBoardAndEachThrowReadBackAsTheBoardReadsThem)
{
    devserver::HuntResponder play;
    devserver::HuntResponder::State s;
    s.cell = 1;
    s.throws = 12;
    s.elapsed = 30;
    s.sex = 2;
    play.SetState(s);
    // The throws below use these numbers in turn. Setting the state later does not start the row
    // again, which is why the third throw is a 2.
    play.SetDice({3, 6, 2});

    const std::vector<ServerFrame> board = Split(play.Answer(143202, ""));
    ASSERT_EQ(Ids(board), std::vector<uint32_t>{143103});
    Dax::SHuntBoardInfo info;
    ASSERT_TRUE(Dax::ReadHuntBoard(board[0].payload.data(), unsigned(board[0].payload.size()), info));
    EXPECT_EQ(info.nElapsed, 30);
    EXPECT_LT(info.nTask, 0) << "no task: the die shows";
    EXPECT_EQ(info.cCell, 1);
    EXPECT_EQ(info.cThrows, 12);
    EXPECT_EQ(info.look.cSex, 2);

    // 3 from cell 1: through the fork on cell 3, whose wheel turns before the step out
    // of it; the step onto it says a wheel follows. Cell 4 is a free-throws cell.
    Turn t = ReadTurn(play.Answer(143201, ""));
    EXPECT_EQ(t.thrown.cNumber, 3);
    // The reply gives the throws left after this one, 12 - 1, before the free throws of the cell
    // reached are added.
    EXPECT_EQ(t.thrown.cThrows, 11);
    EXPECT_EQ(t.thrown.nElapsed, 30);
    EXPECT_EQ(Cells(t), (std::vector<int>{2, 3, 4}));
    ASSERT_EQ(t.steps.size(), 3u);
    EXPECT_EQ(t.steps[0].cFollow, -1);
    EXPECT_EQ(t.steps[1].cFollow, 2) << "the wheel follows the step onto the fork";
    EXPECT_EQ(t.steps[2].cFollow, -1);
    for (const Dax::SHuntStep& step : t.steps)
        EXPECT_EQ(step.cDirection, 2) << "along the bottom row to the right";
    ASSERT_EQ(t.forks.size(), 1u);
    // Index 2 places the wheel after the steps to cells 2 and 3 and before the step to cell 4.
    EXPECT_EQ(t.forks[0].first, 2u);
    EXPECT_EQ(t.forks[0].second.cForkId, 3);
    EXPECT_EQ(t.forks[0].second.cDirection, 2) << "one of the directions of fork 3 (0, 2, 4)";
    EXPECT_EQ(t.rewardKind, 1002);
    EXPECT_TRUE(t.rewardKinds.empty());
    // The throw leaves 11, the cell adds two, and the sum of 13 is held at 12.
    EXPECT_EQ(play.GetState().throws, 12) << "two free throws, no more than twelve";

    // 6 from cell 4 turns up the right side at cell 10.
    t = ReadTurn(play.Answer(143201, ""));
    EXPECT_EQ(Cells(t), (std::vector<int>{5, 6, 7, 8, 9, 10}));
    // The step onto the corner cell still goes to the right; the new direction would show only
    // with the next step.
    EXPECT_EQ(t.steps.back().cDirection, 2);
    EXPECT_TRUE(t.forks.empty());
    EXPECT_EQ(t.rewardKind, 1004);
    EXPECT_EQ(t.rewardKinds, std::vector<int>{-1});

    // The ring closes: 2 from cell 36 goes to 1 and 2.
    s = play.GetState();
    s.cell = 36;
    play.SetState(s);
    t = ReadTurn(play.Answer(143201, ""));
    EXPECT_EQ(Cells(t), (std::vector<int>{1, 2}));
    EXPECT_EQ(t.steps.front().cDirection, 4) << "down the left side";
    EXPECT_EQ(t.rewardKind, 1004);

    // Without throws left a throw is not answered; other ids are not the play's.
    s.throws = 0;
    play.SetState(s);
    EXPECT_TRUE(play.Answer(143201, "").empty());
    // The payload starts with zero bytes, so its length is given: without the 5 the string would
    // end at once and be empty.
    EXPECT_TRUE(play.Answer(143203, std::string("\0\0\0\0\1", 5)).empty());
    // Only the board request and the three answered throws are recorded.
    EXPECT_EQ(play.taken(), (std::vector<uint32_t>{143202, 143201, 143201, 143201}));
}

TEST(HuntPlay, EveryForkTurnsTheWheelToADirectionOfItsSet)
{
    const std::vector<std::pair<int, std::vector<int>>> forks = {
        {3, {0, 2, 4}}, {17, {0, 2, 6}}, {20, {2, 4, 6}}, {34, {0, 4, 6}}};
    for (const auto& fork : forks) {
        SCOPED_TRACE(fork.first);
        // Each fork gets a responder of its own, so no throw depends on the one before. The throws
        // are left at the State's default, which is enough for one.
        devserver::HuntResponder play;
        devserver::HuntResponder::State s;
        s.cell = static_cast<uint8_t>(fork.first);
        play.SetState(s);
        // A throw of 1 from the fork itself gives exactly one wheel and one step, so the two
        // directions can be compared directly.
        play.SetDice({1});
        const Turn t = ReadTurn(play.Answer(143201, ""));
        ASSERT_EQ(t.forks.size(), 1u);
        EXPECT_EQ(t.forks[0].first, 0u) << "before the step out of the fork";
        EXPECT_EQ(t.forks[0].second.cForkId, fork.first);
        const int chosen = t.forks[0].second.cDirection;
        // Any direction of the fork's set is accepted here, because the test does not fix which
        // one the wheel picks. What has to hold is that the step below uses the same one.
        EXPECT_NE(std::find(fork.second.begin(), fork.second.end(), chosen), fork.second.end()) << chosen;
        ASSERT_EQ(t.steps.size(), 1u);
        EXPECT_EQ(t.steps[0].cDirection, chosen) << "the figure goes the way the wheel shows";
    }
}

// The task held comes as the hero's record before the board that names it; 143203 ends
// only the task held, handed in with its kills made or paid at any time.
TEST(HuntPlay, TheHeldTaskComesBeforeItsBoardAndEndsOnlyAsTheHuntAllows)
{
    // The shared responder is only read. The test plays on its own object, so nothing it changes
    // reaches the shared state.
    EXPECT_EQ(devserver::HuntResponder::Shared().GetState().task, devserver::HuntResponder::kHuntTask)
        << "the dev server's hero holds the hunt task";
    devserver::HuntResponder play;
    devserver::HuntResponder::State s;
    s.task = devserver::HuntResponder::kHuntTask;
    s.kills = 1;
    play.SetState(s);

    std::vector<ServerFrame> board = Split(play.Answer(143202, ""));
    ASSERT_EQ(Ids(board), (std::vector<uint32_t>{120111, 143103})) << "the record first: the board looks it up";
    {
        Dax::CDataParse in(board[0].payload.data(), unsigned(board[0].payload.size()));
        Dax::TreasureHuntTaskInfo record;
        ASSERT_TRUE(Dax::ReadTreasureHuntTaskInfo(in, record));
        // Reading to the exact end shows that the record has no more bytes than the client's
        // reader takes.
        EXPECT_TRUE(in.End()) << "read whole";
        EXPECT_EQ(record.palaceTaskId, devserver::HuntResponder::kHuntTask);
        EXPECT_EQ(record.instanceId, devserver::HuntResponder::kHuntInstance);
        ASSERT_EQ(record.killProgress.size(), 1u);
        EXPECT_EQ(record.killProgress[0].id, devserver::HuntResponder::kHuntMonster);
        EXPECT_EQ(record.killProgress[0].count, 1);
        Dax::SHuntBoardInfo info;
        ASSERT_TRUE(Dax::ReadHuntBoard(board[1].payload.data(), unsigned(board[1].payload.size()), info));
        EXPECT_EQ(info.nTask, devserver::HuntResponder::kHuntTask);
    }

    // The request that ends a task is one mode byte, 0 for a hand-in and 1 for a paid end,
    // followed by the task id in four bytes. The first row below is cut to 4 of these 5 bytes.
    const std::string task = Be32(devserver::HuntResponder::kHuntTask);
    const struct {
        const char* what;
        std::string payload;
        int kills;
        bool ends;
    } cases[] = {
        {"cut inside the task id", std::string("\1", 1) + task.substr(0, 3), 1, false},
        {"a hand-in short of the kills", std::string("\0", 1) + task, 2, false},
        {"another task", std::string("\1", 1) + Be32(devserver::HuntResponder::kHuntTask + 1), 1, false},
        {"an unknown mode", std::string("\2", 1) + task, 1, false},
        {"a hand-in with the kills made", std::string("\0", 1) + task, 3, true},
        {"paid before the kills", std::string("\1", 1) + task, 0, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The state is set anew for each row, because a row that ends the task would leave nothing
        // for the next one to end. The list of requests taken is not reset by this.
        s.task = devserver::HuntResponder::kHuntTask;
        s.kills = c.kills;
        play.SetState(s);
        const std::vector<ServerFrame> end = Split(play.Answer(143203, c.payload));
        if (!c.ends) {
            EXPECT_TRUE(end.empty());
            // A refused request must leave the state alone as well as give no answer.
            EXPECT_EQ(play.GetState().task, devserver::HuntResponder::kHuntTask) << "still held";
            continue;
        }
        ASSERT_EQ(Ids(end), std::vector<uint32_t>{120102});
        Dax::CDataParse in(end[0].payload.data(), unsigned(end[0].payload.size()));
        EXPECT_EQ(in.ReadUINT8(), 3) << "a palace-hunt task";
        EXPECT_EQ(in.ReadINT(), devserver::HuntResponder::kHuntTask);
        EXPECT_EQ(in.ReadINT_64(), devserver::HuntResponder::kHuntInstance);
        // The last number is read only to reach the end of the payload; its value is not checked.
        in.ReadINT();
        EXPECT_FALSE(in.Failed());
        EXPECT_TRUE(in.End());
        // A negative id stands for no task, as in the board's answer further down.
        EXPECT_LT(play.GetState().task, 0);
        EXPECT_TRUE(play.Answer(143203, c.payload).empty()) << "ended once";
    }
    board = Split(play.Answer(143202, ""));
    ASSERT_EQ(Ids(board), std::vector<uint32_t>{143103}) << "no task: the die";
    Dax::SHuntBoardInfo info;
    ASSERT_TRUE(Dax::ReadHuntBoard(board[0].payload.data(), unsigned(board[0].payload.size()), info));
    EXPECT_LT(info.nTask, 0);
    // Two boards and the two requests that ended a task: the four refused rows and both repeated
    // requests leave no entry.
    EXPECT_EQ(play.taken(), (std::vector<uint32_t>{143202, 143203, 143203, 143202}));
}

// The hero's kills of the task's monster count, one record each, up to the task's kills,
// which then lets the hand-in end it; the throw after an end hands out the next task as a
// new instance, after the cell's rewards, and only that one throw does.
TEST(HuntPlay, KillsCountForTheHeldTaskAndTheThrowAfterItsEndHandsOutTheNext)
{
    using devserver::HuntResponder;
    HuntResponder play;
    HuntResponder::State s;
    s.task = HuntResponder::kHuntTask;
    play.SetState(s);
    // Fails the test unless the payload is a task record read to its last byte. It returns the
    // record in every case, so it uses EXPECT.
    auto record = [](const ServerFrame& f) {
        Dax::CDataParse in(f.payload.data(), unsigned(f.payload.size()));
        Dax::TreasureHuntTaskInfo info;
        EXPECT_TRUE(Dax::ReadTreasureHuntTaskInfo(in, info) && in.End());
        return info;
    };
    // The rows share one responder and the count grows from row to row, so their order matters. A
    // kill that does not count gives no frame at all, not a record with the old count.
    const struct {
        const char* what;
        int monster;
        int counted;  // the record's count; -1 no record
    } kills[] = {
        {"another monster", HuntResponder::kHuntMonster + 1, -1},
        {"the first", HuntResponder::kHuntMonster, 1},
        {"the second", HuntResponder::kHuntMonster, 2},
        {"the third", HuntResponder::kHuntMonster, 3},
        {"one past the task's kills", HuntResponder::kHuntMonster, -1},
    };
    for (const auto& k : kills) {
        SCOPED_TRACE(k.what);
        const std::vector<ServerFrame> frames = Split(play.Killed(k.monster));
        if (k.counted < 0) {
            EXPECT_TRUE(frames.empty());
            continue;
        }
        ASSERT_EQ(Ids(frames), std::vector<uint32_t>{120111});
        const Dax::TreasureHuntTaskInfo info = record(frames[0]);
        EXPECT_EQ(info.palaceTaskId, HuntResponder::kHuntTask);
        EXPECT_EQ(info.instanceId, HuntResponder::kHuntInstance);
        ASSERT_EQ(info.killProgress.size(), 1u);
        EXPECT_EQ(info.killProgress[0].count, k.counted);
    }
    EXPECT_EQ(play.GetState().kills, HuntResponder::kHuntKills);
    // No kills were set by hand here: the hand-in is accepted only because the three counted kills
    // above reached the task's number.
    ASSERT_EQ(Ids(Split(play.Answer(143203, std::string("\0", 1) + Be32(HuntResponder::kHuntTask)))),
              std::vector<uint32_t>{120102})
        << "handed in with the kills the play counted";
    EXPECT_TRUE(play.Killed(HuntResponder::kHuntMonster).empty()) << "no task held";

    // The dice are not set, so the number of steps is not known and the frames are checked from
    // the back.
    const std::vector<ServerFrame> thrown = Split(play.Answer(143201, ""));
    // Guards the access to the last two frames below.
    ASSERT_GE(thrown.size(), 3u);
    EXPECT_EQ(thrown[thrown.size() - 2].id, 143106u);
    ASSERT_EQ(thrown.back().id, 120111u) << "the next task after the cell's rewards";
    const Dax::TreasureHuntTaskInfo next = record(thrown.back());
    EXPECT_EQ(next.palaceTaskId, HuntResponder::kHuntTask);
    // The next task has the same task id as the ended one, so the instance id is what tells the
    // two apart.
    EXPECT_NE(next.instanceId, HuntResponder::kHuntInstance) << "a task of its own";
    ASSERT_EQ(next.killProgress.size(), 1u);
    EXPECT_EQ(next.killProgress[0].count, 0);
    EXPECT_EQ(play.GetState().task, HuntResponder::kHuntTask);
    // The reply ends with the cell's reward again, so the task handed out before is not followed
    // by another while it is still held.
    EXPECT_EQ(Split(play.Answer(143201, "")).back().id, 143106u) << "one task per end";
    // The new task's kills count from none.
    const std::vector<ServerFrame> again = Split(play.Killed(HuntResponder::kHuntMonster));
    ASSERT_EQ(Ids(again), std::vector<uint32_t>{120111});
    EXPECT_EQ(record(again[0]).killProgress[0].count, 1);
    // The kill belongs to the instance that the throw handed out, not to the first one.
    EXPECT_EQ(record(again[0]).instanceId, next.instanceId);
}

// A paid end takes the task's price from the purse and says what is left before the
// completion; a purse short of it gets no answer and keeps the task; a hand-in is free.
TEST(HuntPlay, APaidEndTakesThePriceFromThePurseAndAShortPurseIsNotAnswered)
{
    using devserver::HuntResponder;
    const std::string task = Be32(HuntResponder::kHuntTask);
    // An empty id list marks a refusal. The rows sit on both sides of the limit: a purse with
    // exactly the price pays and ends at 0, one with a single gold less keeps all it has.
    const struct {
        const char* what;
        int32_t gold;
        uint8_t mode;
        int32_t kills;
        std::vector<uint32_t> ids;
        int32_t left;
    } cases[] = {
        {"paid from 100", 100, 1, 0, {104106, 120102}, 100 - HuntResponder::kHuntPrice},
        {"paid from the price exactly", HuntResponder::kHuntPrice, 1, 0, {104106, 120102}, 0},
        {"one gold short", HuntResponder::kHuntPrice - 1, 1, 0, {}, HuntResponder::kHuntPrice - 1},
        {"handed in with the kills", 100, 0, HuntResponder::kHuntKills, {120102}, 100},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The purse is declared before the play that gets its address, so it is destroyed after
        // it. Only the paid ends touch it.
        devserver::BagResponder purse(40, {}, 0, c.gold);
        HuntResponder play;
        play.SetPurse(&purse);
        HuntResponder::State s;
        s.task = HuntResponder::kHuntTask;
        s.kills = c.kills;
        play.SetState(s);
        // The one-byte string is built by count and character, which keeps a mode of 0 as a real
        // byte.
        const std::vector<ServerFrame> end = Split(play.Answer(143203, std::string(1, char(c.mode)) + task));
        ASSERT_EQ(Ids(end), c.ids);
        EXPECT_EQ(purse.gold(), c.left);
        if (c.ids.empty()) {
            EXPECT_EQ(play.GetState().task, HuntResponder::kHuntTask) << "still held";
            continue;
        }
        // Two frames mean a paid end, with the purse's message first. The hand-in has the
        // completion alone and nothing to read here.
        if (c.ids.size() == 2) {
            Dax::CDataParse in(end[0].payload.data(), unsigned(end[0].payload.size()));
            EXPECT_EQ(in.ReadINT(), c.left) << "the gold left, as the bag reads it";
            EXPECT_TRUE(in.End());
        }
        EXPECT_LT(play.GetState().task, 0);
    }
}

// A VIP's flight to the goal: on the hero's map the server moves him (101128, to the tile's
// middle pixel), to another map it transfers him there; a cut request, another instance's
// or one while no task is held gets nothing.
TEST(HuntPlay, AFlightMovesTheHeroToTheGoalOrTransfersHimToItsMap)
{
    using devserver::HuntResponder;
    const uint64_t hero = 900;
    const int goalMap = 10001, otherMap = 10002;
    auto flight = [](uint64_t instance, int map) {
        const fixtures::Bytes b = fixtures::ByteWriter().U64(instance).I32(map).I32(14).I32(9).I32(1).bytes();
        return std::string(b.begin(), b.end());
    };
    // A tile is 25 pixels wide and high, so its middle is 12 in from its edge: column 14 gives 350
    // + 12 = 362 and row 9 gives 225 + 12 = 237.
    const int px = 14 * 25 + 12, py = 9 * 25 + 12;
    const std::string moved = loopback::EncodeServerFrame(
        101128, [&] {
            const fixtures::Bytes b = fixtures::ByteWriter().U64(hero).I16(px).I16(py).bytes();
            return std::string(b.begin(), b.end());
        }());
    const struct {
        const char* what;
        bool held;
        std::string payload;
        int heroMap;
        std::vector<std::string> frames;
    } cases[] = {
        {"on the goal's map", true, flight(HuntResponder::kHuntInstance, goalMap), goalMap, {moved}},
        {"from another map", true, flight(HuntResponder::kHuntInstance, goalMap), otherMap,
         {fixtures::TransferStartFrame(goalMap), fixtures::TransferEndFrame(1, px, py)}},
        {"cut before the line", true, flight(HuntResponder::kHuntInstance, goalMap).substr(0, 23), goalMap, {}},
        {"another instance", true, flight(HuntResponder::kHuntInstance + 1, goalMap), goalMap, {}},
        {"no task held", false, flight(HuntResponder::kHuntInstance, goalMap), goalMap, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        HuntResponder play;
        HuntResponder::State s;
        s.task = c.held ? int32_t(HuntResponder::kHuntTask) : -1;
        play.SetState(s);
        // Fly() gives the goal back through these three, and they are checked only for a flight
        // that was answered.
        int target = 0, column = 0, row = 0;
        EXPECT_EQ(play.Fly(c.payload, c.heroMap, hero, target, column, row), c.frames);
        if (c.frames.empty())
            continue;
        EXPECT_EQ(target, goalMap);
        EXPECT_EQ(column, 14);
        EXPECT_EQ(row, 9);
    }
    // The move reads back as the hero's handler reads it.
    const std::vector<ServerFrame> read = Split(moved);
    ASSERT_EQ(Ids(read), std::vector<uint32_t>{101128});
    Dax::CDataParse in(read[0].payload.data(), unsigned(read[0].payload.size()));
    EXPECT_EQ(in.ReadINT_64(), hero);
    EXPECT_EQ(in.ReadINT16(), px);
    EXPECT_EQ(in.ReadINT16(), py);
    EXPECT_TRUE(in.End());
}

// Ties the client's promoter hub to a responder without a socket. Each test gets a new fixture
// object and with it a new m_play, so claims and binds do not carry over from test to test.
class PromoterPlay : public PromoterTest {
protected:
    // The client's requests sent since the last call, answered by the play, the answers
    // handed to the hub; the ids of the answers.
    std::vector<uint32_t> Exchange()
    {
        std::vector<uint32_t> ids;
        // The requests are taken out once, before any answer is delivered. What the client asks in
        // reaction to an answer therefore waits for the next call, and the bind test relies on
        // that.
        for (const std::string& r : TakeSent()) {
            loopback::ReceivedFrame f;
            const unsigned char* p = reinterpret_cast<const unsigned char*>(r.data());
            // A client's request has no length in front, unlike a server frame: its first four
            // bytes are the id, high byte first, and the payload starts right behind them.
            f.messageId = (uint32_t(p[0]) << 24) | (uint32_t(p[1]) << 16) | (uint32_t(p[2]) << 8) | p[3];
            f.payload = r.substr(4);
            for (const ServerFrame& answer : Split(m_play.answer(f))) {
                ids.push_back(answer.id);
                Send(answer.id, answer.payload);
            }
        }
        return ids;
    }
    // Pairs each tier's id with the number of rewards still to be claimed, in the order of the
    // list.
    static std::vector<std::pair<int, int>> Claimable(const std::vector<Dax::RewardInfo*>& list)
    {
        std::vector<std::pair<int, int>> out;
        for (const Dax::RewardInfo* t : list)
            out.emplace_back(t->nRewardId, t->nCanGetNum);
        return out;
    }
    devserver::PromoterResponder m_play;
};

TEST_F(PromoterPlay, TheClientsRequestsReachThePlayAndItsAnswersReadBack)
{
    Dax::promotion::SendInts(198201, {0});
    EXPECT_EQ(Exchange(), std::vector<uint32_t>{198101});
    EXPECT_EQ(Promo().GetInfo().strPromId, "P900");
    EXPECT_EQ(Promo().GetInfo().nInviteNum, 2);
    EXPECT_EQ(Promo().GetInfo().nSmsNum, 1);
    EXPECT_EQ(Promo().GetInfo().llFromRoleId, 0u);

    // The lists, read each tier to the list's front; a claim takes its count off.
    Dax::promotion::SendInts(198201, {1});
    EXPECT_EQ(Exchange(), std::vector<uint32_t>{198102});
    // The tiers arrive as 1, 2, 3 and each is put in front of the others, so the list reads 3, 2,
    // 1.
    EXPECT_EQ(Claimable(Promo().GetToRewards()), (std::vector<std::pair<int, int>>{{3, 0}, {2, 0}, {1, 3}}));
    // The rows share the counts. Tier 1 starts with 3: the first claim leaves 1, the second asks
    // for 2 and is refused, and the sixth takes the last one. Refused rows must not change the
    // count, or that sixth row would fail.
    const struct {
        const char* what;
        unsigned id;
        int count;
        int tier;
        bool answered;
    } claims[] = {
        {"two of three", 198204, 2, 1, true},
        {"more than is left", 198204, 2, 1, false},
        {"none", 198204, 0, 1, false},
        {"an unknown tier", 198204, 1, 99, false},
        {"the invited player's tier on the promoter's list", 198204, 1, 11, false},
        {"the last one", 198204, 1, 1, true},
        {"the invited player's", 198205, 1, 11, true},
    };
    for (const auto& c : claims) {
        SCOPED_TRACE(c.what);
        // A claim sends the count before the tier, while the responder's own list below holds the
        // tier first.
        Dax::promotion::SendInts(c.id, {c.count, c.tier});
        EXPECT_EQ(Exchange(), c.answered ? std::vector<uint32_t>{198102} : std::vector<uint32_t>{});
    }
    EXPECT_EQ(Claimable(Promo().GetToRewards()), (std::vector<std::pair<int, int>>{{3, 0}, {2, 0}, {1, 0}}));
    EXPECT_EQ(Claimable(Promo().GetFromRewards()), (std::vector<std::pair<int, int>>{{11, 0}}));
    EXPECT_EQ(m_play.claims(), (std::vector<std::pair<int32_t, int32_t>>{{1, 2}, {1, 1}, {11, 1}}));

    // The invitation text's data, read as its form reads it.
    Dax::promotion::SendInts(198202, {});
    // This request is answered by hand and not with Exchange(), because the test needs the payload
    // itself to read it field by field.
    loopback::ReceivedFrame sms;
    sms.messageId = 198202;
    const std::vector<ServerFrame> smsFrames = Split(m_play.answer(sms));
    // Drops the request the client sent above, so that the next Exchange() does not answer it a
    // second time.
    TakeSent();
    ASSERT_EQ(Ids(smsFrames), std::vector<uint32_t>{198103});
    Dax::CDataParse in(smsFrames[0].payload.data(), unsigned(smsFrames[0].payload.size()));
    EXPECT_EQ(in.ReadString(), "P900");
    EXPECT_EQ(in.ReadINT(), 1);
    EXPECT_FALSE(in.Failed());

    // A bind to a known promoter is taken once; the client asks its data again and
    // finds its inviter there. Its own id, an unknown one or a second bind are refused.
    Dax::promotion::SendStrings(198203, {"dev-1", "P900"});
    EXPECT_EQ(Exchange(), std::vector<uint32_t>{198104});
    EXPECT_TRUE(TakeSent().empty()) << "a refusal asks nothing";
    Dax::promotion::SendStrings(198203, {"dev-1", "P404"});
    EXPECT_EQ(Exchange(), std::vector<uint32_t>{198104});
    EXPECT_TRUE(TakeSent().empty());
    Dax::promotion::SendStrings(198203, {"dev-1", "P100"});
    EXPECT_EQ(Exchange(), std::vector<uint32_t>{198104});
    // The second call answers the question that the client sent while it took in the bind's
    // answer.
    EXPECT_EQ(Exchange(), std::vector<uint32_t>{198101}) << "taken: the client asks its data again";
    EXPECT_EQ(Promo().GetInfo().strFromPromId, "P100");
    EXPECT_EQ(Promo().GetInfo().llFromRoleId, 901u);
    EXPECT_EQ(Promo().GetInfo().strFromName, "引路人");
    Dax::promotion::SendStrings(198203, {"dev-1", "P100"});
    EXPECT_EQ(Exchange(), std::vector<uint32_t>{198104});
    EXPECT_TRUE(TakeSent().empty()) << "bound already";
}

TEST(PromoterPlayInput, ACutOrUnknownRequestIsNotAnswered)
{
    devserver::PromoterResponder play;
    // The strings of a bind each follow a 4-byte length, so the rows can cut the data between two
    // strings, promise 50 bytes where 4 are left, or give a negative length. The last two ids lie
    // just outside 198201 to 198205.
    const struct {
        const char* what;
        uint32_t id;
        std::string payload;
    } cases[] = {
        {"a list without its kind", 198201, std::string("\0\0", 2)},
        {"a list of kind 3", 198201, Be32(3)},
        {"a bind without its promoter", 198203, Be32(3) + "dev"},
        {"a bind whose length runs past the end", 198203, Be32(1) + "d" + Be32(50) + "P100"},
        {"a bind of a negative length", 198203, Be32(-1) + "d"},
        {"a claim without its tier", 198204, Be32(1)},
        {"another module", 198206, Be32(0)},
        {"below the range", 198200, Be32(0)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_TRUE(play.Answer(c.id, c.payload).empty());
    }
    // The responder is shared by all rows, so this also shows that no refused request left a claim
    // or a bind behind.
    EXPECT_TRUE(play.claims().empty());
    EXPECT_EQ(play.GetState().fromPromId, "");
}

TEST_F(PromoterPlay, ThePromoterListNamesTheDemoPlatformsTextAndLink)
{
    // The platform id is set before the document is parsed, because it chooses the entry that the
    // name and the link are taken from.
    m_login->m_nPlatformId = 0;
    Promo().ParseDownloadUrl(devserver::PromoterListDocument("http://127.0.0.1:81"));
    EXPECT_EQ(Promo().GetName(), "演示侠客");
    EXPECT_EQ(Promo().GetUrl(), "http://127.0.0.1:81/valto/invite");
}

TEST(LotteryPlay, TheCodesAnswerTheAddressTheClientFillsIn)
{
    const std::string origin = "http://127.0.0.1:81";
    const std::string pattern = devserver::LotteryKeyTemplate(origin);
    // The user name holds an ampersand, a space and quotes on purpose. Unless they are encoded in
    // the address, the ampersand would end the value early and the key below could not hold the
    // whole name.
    const std::string address =
        Dax::CPlatformActivity::FillAddress(pattern, "a&b \"c\"", 42, 0, "valto", 7);
    // The origin has to stand at the front, as the line below cuts it off by its length and passes
    // on only the path and query.
    ASSERT_EQ(address.compare(0, origin.size(), origin), 0) << address;
    bool found = false;
    const std::string reply = devserver::LotteryReply(address.substr(origin.size()), &found);
    ASSERT_TRUE(found);
    Dax::CPlatformActivity activity;
    activity.ParseInfoRet(reply);
    EXPECT_EQ(activity.GetRoleKey(), "R-42");
    EXPECT_EQ(activity.GetAccountKey(), "A-a&b \"c\"") << "the user name as typed, its quotes escaped in the reply";
    EXPECT_EQ(activity.GetPoint(), 100);

    // The targets lack the query, lack the role, give a role that is not all digits, or name a
    // path that differs, once by a single letter.
    for (const char* target : {"/valto/lottery/key", "/valto/lottery/key?user=a", "/valto/lottery/key?role=4x2",
                               "/valto/lottery/keys?role=42", "/other?role=42"}) {
        SCOPED_TRACE(target);
        // Set to true first, so that the check below proves the call itself cleared it.
        found = true;
        EXPECT_TRUE(devserver::LotteryReply(target, &found).empty());
        EXPECT_FALSE(found);
    }
}

}  // namespace
}  // namespace activitytest
