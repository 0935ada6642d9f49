// The dev server's skill-book answers under the client: the hero's readers take what the
// play writes for each heart-method and realm request, the hero's events carry the kept
// state, the printed lines say what was answered, and the demo tables the play writes are
// the ones its rules count with.
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "../hud/HudFixture.h"
#include "Config/EffectInfoMgr.h"
#include "Config/LYXinFaDataMgr.h"
#include "Config/SkillDataMgr.h"
#include "Engine/SpriteFrameCache.h"
#include "Logic/Skill/RealmBasicDataMgr.h"
#include "Logic/Skill/RealmBreakDataMgr.h"
#include "Message/CPublicDispatcher.h"
#include "SDK/core/CDataParse.h"
#include "SDK/core/CEventDispatcher.h"
#include "SDK/core/CObjectBase.h"
#include "SDK/core/Events.h"
#include "ShowObject/Guide/GameGuide.h"
#include "World/CLoadResource.h"
#include "devserver/SkillBookPlay.h"
#include "devserver/SkillGridPlay.h"
#include "fixtures/TransferWorld.h"
#include "ui/RealmTipLayouts.h"
#include "ui/SkillXinFaLayouts.h"

namespace skilltest {
namespace {

using devserver::SkillBookPlay;

// The hero's heart-method and realm events, in the order raised.
class BookEvents : public CObjectBase {
public:
    // Heart-method panel events are taken from the hero's own dispatcher, while the three realm
    // events come from the public one. Listening for a realm event on the hero would record
    // nothing in these tests' expectations.
    explicit BookEvents(CEventDispatcher* hero)
    {
        m_listeners.Listen(hero, this, &BookEvents::OnPanel);
        CEventDispatcher* bus = Dax::CPublicDispatcher::GetInstance();
        m_listeners.Listen(bus, this, &BookEvents::OnRecord);
        m_listeners.Listen(bus, this, &BookEvents::OnBreak);
        m_listeners.Listen(bus, this, &BookEvents::OnStrong);
    }
    void OnPanel(CUpdateLongYuanPanel& e)
    {
        // The kind comes first, then map/stars: "panel 1 2/2" is kind 1 with star 2 of map 2 lit.
        // The tests compare these texts whole, so a change of spacing or field order here breaks
        // every expected list.
        seen.push_back("panel " + std::to_string(e.nKind) + " " + std::to_string(e.nLevel) + "/" +
                       std::to_string(e.nCount));
    }
    void OnRecord(CSCReturnRealmEvt& e)
    {
        seen.push_back("record " + std::to_string(e.nRealmLevel) + " " + std::to_string(e.nRealmSkillLevel) + " " +
                       std::to_string(e.nBless));
    }
    void OnBreak(CBreakRealmEvt& e)
    {
        seen.push_back("break " + std::to_string(e.nResult) + " " + std::to_string(e.nNoticeFlag) + " " +
                       std::to_string(e.nAddValue));
    }
    void OnStrong(CStrongRealmEvt& e) { seen.push_back("strong " + std::to_string(e.nResult)); }
    std::vector<std::string> Take()
    {
        // Swapping with an empty vector hands over the events and clears the record in one go, so
        // each step compares only what was raised since the previous Take.
        std::vector<std::string> out;
        out.swap(seen);
        return out;
    }

    std::vector<std::string> seen;

private:
    CListenerSet m_listeners;
};

class BookDevServerTest : public hudtest::HudTest {
protected:
    // As the demo writes them: the world's (before this), the skill grid's with the book's
    // skills, then the book's.
    void WriteAssets() override
    {
        ASSERT_TRUE(devserver::SkillGridPlay::WriteContent(m_assets, {}, SkillBookPlay::DragonSkills()));
        ASSERT_TRUE(SkillBookPlay::WriteContent(m_assets));
    }

    void Enter(SkillBookPlay* play)
    {
        // Enters the world, has the play answer the entry's state request and only then starts
        // recording. The entry's own panel event therefore never shows up in a test's first Take.
        ASSERT_NO_FATAL_FAILURE(EnterWorld());
        // The play is borrowed, not owned: it lives on the test body's stack and has to be
        // declared before Enter and stay alive for every later Tick.
        m_play = play;
        // The hero asks for the heart-method state with its entry.
        ASSERT_TRUE(AtServerAtLeast(115201, 1));
        m_play->Tick(m_game, m_reports);
        // The wait is given the raised count of answers for the id, 1 here, 2 for the next state
        // and so on. Passing a fixed 1 would let an earlier message satisfy a later wait.
        ASSERT_TRUE(UntilHandled(115101, ++m_answered[115101]));
        m_events.reset(new BookEvents(Hero()));
    }

    // Waits (a cap, not a delay) until the server holds n frames of the id in all.
    bool AtServerAtLeast(uint32_t id, size_t n)
    {
        // A steady clock keeps the ten-second cap independent of changes to the wall clock.
        const auto until = std::chrono::steady_clock::now() + hudtest::milliseconds(10000);
        // The count is looked at before the deadline, so frames that are already there give true
        // at once. The server's list is polled every 2 ms, and only a cap that runs out gives
        // false.
        while (m_game.framesWithId(id).size() < n) {
            if (std::chrono::steady_clock::now() >= until)
                return false;
            std::this_thread::sleep_for(hudtest::milliseconds(2));
        }
        return true;
    }

    // The client sends the request; the play answers it on its next pass, and the frames
    // run until the answers (server ids in order) reached the main loop. Returns what the
    // play printed.
    std::string Ask(uint32_t id, const std::string& payload, const std::vector<unsigned int>& answers)
    {
        // A request frame is the message id followed by the payload bytes, so a request without
        // fields, such as 115201, is the id alone.
        Dax::CDataBuff request;
        request.PushInt(static_cast<int>(id));
        std::string frame = hudtest::Bytes(request) + payload;
        // Counted before sending, so the wait below needs this very request to arrive. Earlier
        // requests of the same id, like the repeated 115202 ones, do not count for it.
        const size_t before = m_game.framesWithId(id).size();
        EXPECT_GE(::SendMsgToServer(frame.data(), static_cast<unsigned int>(frame.size())), 0);
        EXPECT_TRUE(AtServerAtLeast(id, before + 1)) << id;
        // Capturing starts once the request is at the server and ends right after the pass, so the
        // text holds just what the play printed for it. googletest allows one stdout capture at a
        // time, so a caller must not have its own running around Ask.
        testing::internal::CaptureStdout();
        m_play->Tick(m_game, m_reports);
        const std::string printed = testing::internal::GetCapturedStdout();
        // Each expected answer raises its own counter, so a list such as {115102, 115101} waits
        // for one new message of both ids. An answer that does not come fails here with its id,
        // and the test goes on.
        for (unsigned int answer : answers)
            EXPECT_TRUE(UntilHandled(answer, ++m_answered[answer])) << answer;
        Frames(1);
        return printed;
    }

    // The payload of the last handled message of an id.
    std::string LastOf(unsigned int id) const
    {
        // Searches from the newest message backwards. With no message of the id it returns an
        // empty string, which a caller's size check then reports.
        for (auto it = m_handled.rbegin(); it != m_handled.rend(); ++it)
            if (it->id == id)
                return it->payload;
        return std::string();
    }
    bool NoticeSays(const std::string& text) const
    {
        // Any handled 109101 message that contains the text will do, whichever step it came from.
        // A substring is looked for, so other bytes around the text in the payload do not matter.
        for (const hudtest::Handled& h : m_handled)
            if (h.id == 109101 && h.payload.find(text) != std::string::npos)
                return true;
        return false;
    }

    std::string Read(const std::string& file) const
    {
        // Binary mode keeps the bytes as they are on disk, which the exact before-and-after
        // comparisons need. A file that cannot be opened reads as an empty string.
        std::ifstream in(m_assets + "/" + file, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }

    // Builds a payload of one byte per value, so values belong in 0-255: U8s({9, 25}) is the two
    // bytes 0x09 0x19, and U8s({2}) is a star request that lacks its second byte.
    static std::string U8s(std::initializer_list<int> values)
    {
        std::string out;
        for (int v : values)
            out.push_back(static_cast<char>(v));
        return out;
    }

    SkillBookPlay* m_play = nullptr;
    std::unique_ptr<BookEvents> m_events;
    // How many answers of each server id the test has waited for so far. Code that waits for one
    // outside Ask has to raise the count as well, or the next Ask for that id accepts the old
    // message.
    std::map<unsigned int, size_t> m_answered;
    // The number of map-content reports handed to every Tick. While it is 0 the play sends no
    // realm record by itself; raising it to 1 brings one.
    size_t m_reports = 0;
};

TEST_F(BookDevServerTest, TheHeartMethodFollowsTheKeptMapAndStars)
{
    loopback::HeartMethodState start;
    start.map = 1;
    start.stars = 14;
    // The 3 makes the third attempt fail. {1, 15} and {2, 1} are attempts one and two, {2, 3} is
    // refused without being counted, the first {2, 2} is the third and fails, and the second {2,
    // 2} is the fourth and lights.
    SkillBookPlay play(start, SkillBookPlay::DemoRealm(), 3);
    ASSERT_NO_FATAL_FAILURE(Enter(&play));

    // The steps form one chain: the play keeps its map and stars between them, so each row's
    // expectation rests on the rows before it, and moving or dropping one changes the rest.
    struct Step {
        const char* what;
        uint32_t id;
        std::string payload;
        std::vector<unsigned int> answers;
        std::vector<std::string> events;
        int map, stars;  // the hero's after the answer
        std::string line;
    } steps[] = {
        {"state", 115201, "", {115101}, {"panel 0 1/14"}, 1, 14,
         "devserver: heart method 115201: state 115101 {map 1, stars 14, rounds 0}\n"},
        {"the map's last star", 115202, U8s({1, 15}), {115102}, {"panel 1 1/15"}, 1, 15,
         "devserver: heart method 115202 {1, 15}: lit (115102 {1, 15, 0})\n"},
        {"the next map's first", 115202, U8s({2, 1}), {115102}, {"panel 1 2/1"}, 2, 1,
         "devserver: heart method 115202 {2, 1}: lit (115102 {2, 1, 0})\n"},
        {"a star further on", 115202, U8s({2, 3}), {115102}, {"panel 2 2/1"}, 2, 1,
         "devserver: heart method 115202 {2, 3}: not the next star (115102 {2, 1, 1})\n"},
        {"the third attempt fails", 115202, U8s({2, 2}), {115102}, {"panel 2 2/1"}, 2, 1,
         "devserver: heart method 115202 {2, 2}: the attempt fails (115102 {2, 1, 1})\n"},
        {"and the fourth lights it", 115202, U8s({2, 2}), {115102}, {"panel 1 2/2"}, 2, 2,
         "devserver: heart method 115202 {2, 2}: lit (115102 {2, 2, 0})\n"},
        {"the state again", 115201, "", {115101}, {"panel 0 2/2"}, 2, 2,
         "devserver: heart method 115201: state 115101 {map 2, stars 2, rounds 0}\n"},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.what);
        // Ask has to come before the other checks, because it runs the frames in which the answer
        // reaches the hero and raises the events.
        EXPECT_EQ(Ask(s.id, s.payload, s.answers), s.line);
        EXPECT_EQ(m_events->Take(), s.events);
        EXPECT_EQ(Hero()->GetLongYuanLevel(), s.map);
        EXPECT_EQ(Hero()->GetLongYuanNum(), s.stars);
    }
    EXPECT_EQ(play.lightAttempts(), 4);  // the star further on is no attempt
    EXPECT_EQ(play.heart().map, 2);
    EXPECT_EQ(play.heart().stars, 2);

    // A request cut short is not answered and changes nothing.
    testing::internal::CaptureStdout();
    // The play is asked directly, without the client. One byte holds the map but no star, so no
    // frame comes back, and the kept state stays at map 2, star 2.
    EXPECT_TRUE(play.Answer(115202, U8s({2})).empty());
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "devserver: heart method 115202 cut short: not answered\n");
    EXPECT_EQ(play.heart().stars, 2);
}

TEST_F(BookDevServerTest, TheLastStarSendsTheStateWithTheStrengtheningRecord)
{
    // One star short of the end: map 9 has 25 stars and 24 are lit. The strengthening record uses
    // the differing values 2, 3 and 4, so two swapped fields would show in the checks below.
    loopback::HeartMethodState start;
    start.map = 9;
    start.stars = 24;
    start.rounds = 2;
    start.roundMap = 3;
    start.roundStar = 4;
    SkillBookPlay play(start, SkillBookPlay::DemoRealm(), 0);
    ASSERT_NO_FATAL_FAILURE(Enter(&play));

    // Lighting the final star brings two answers, the lit star (115102) and then the whole state
    // (115101). The second carries the strengthening record, which is why the hero raises two
    // panel events, kind 1 before kind 0.
    Ask(115202, U8s({9, 25}), {115102, 115101});
    EXPECT_EQ(m_events->Take(), (std::vector<std::string>{"panel 1 9/25", "panel 0 9/25"}));
    // The hero's nLevel takes the rounds, nValue1 the round's map and nValue2 its star.
    EXPECT_EQ(Hero()->GetLongYuanStrengthInfo().nLevel, 2);
    EXPECT_EQ(Hero()->GetLongYuanStrengthInfo().nValue1, 3);
    EXPECT_EQ(Hero()->GetLongYuanStrengthInfo().nValue2, 4);
    // Nothing is left to light: every further request fails.
    EXPECT_EQ(Ask(115202, U8s({10, 1}), {115102}),
              "devserver: heart method 115202 {10, 1}: not the next star (115102 {9, 25, 1})\n");
    EXPECT_EQ(m_events->Take(), std::vector<std::string>{"panel 2 9/25"});
}

TEST_F(BookDevServerTest, AStarMapTapIsAnsweredWithItsStateThroughTheHub)
{
    loopback::HeartMethodState start;
    start.map = 3;
    start.stars = 15;  // map 3 complete, map 4 not begun
    SkillBookPlay play(start, SkillBookPlay::DemoRealm());
    ASSERT_NO_FATAL_FAILURE(Enter(&play));

    // State 1 stands for a completed map and 0 for one without a lit star. The pairs 3 and 4 sit
    // on both sides of the hero's progress, 1 and 9 at the ends of the range.
    const struct {
        int map;
        int state;
    } cases[] = {{1, 1}, {3, 1}, {4, 0}, {9, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.map);
        EXPECT_EQ(Ask(115204, U8s({c.map}), {115104}),
                  "devserver: star map 115204 {" + std::to_string(c.map) + "}: 115104 {" + std::to_string(c.map) +
                      ", " + std::to_string(c.state) + "}\n");
        // Two bytes and no more, as the hub passes them whole to the tip that reads them.
        const std::string payload = LastOf(115104);
        EXPECT_EQ(payload.size(), 2u);
        // Reads the payload as the tip does: map first, then state. Failed catches a payload that
        // is too short, End one with bytes left over.
        Dax::CDataParse tip(payload.data(), static_cast<unsigned int>(payload.size()));
        EXPECT_EQ(tip.ReadUINT8(), c.map);
        EXPECT_EQ(tip.ReadUINT8(), c.state);
        EXPECT_FALSE(tip.Failed());
        EXPECT_TRUE(tip.End());
    }
    // The values just outside the range on both sides, and a request with no byte at all. Each is
    // refused with a printed line and without a frame, so the client would get no answer.
    for (const std::string& bad : {U8s({0}), U8s({10}), std::string()}) {
        testing::internal::CaptureStdout();
        EXPECT_TRUE(play.Answer(115204, bad).empty());
        EXPECT_EQ(testing::internal::GetCapturedStdout(),
                  "devserver: star map 115204 without a map of 1-9: not answered\n");
    }
}

TEST_F(BookDevServerTest, TheRealmStrengthensToFullThenBreaksThroughAtTheBlessLimit)
{
    loopback::RealmRecord start;
    start.level = 1;
    start.strengthenings = 3;  // realm 1 is full after 4
    SkillBookPlay play(SkillBookPlay::DemoHeart(), start);
    ASSERT_NO_FATAL_FAILURE(Enter(&play));

    // After a map's content the hero gets the kept record.
    m_reports = 1;
    // The record is sent without a request, so Ask cannot be used. Both passes run inside one
    // capture, and the exact single line proves that the second pass sent nothing more for the
    // same report count.
    testing::internal::CaptureStdout();
    m_play->Tick(m_game, m_reports);
    m_play->Tick(m_game, m_reports);  // once per map
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "devserver: realm record 158101 {realm 1, strengthenings 3, bless 0}\n");
    ASSERT_TRUE(UntilHandled(158101, ++m_answered[158101]));
    EXPECT_EQ(m_events->Take(), std::vector<std::string>{"record 1 3 0"});

    // A chain again, starting from realm 1 with 3 strengthenings. A request that changes the level
    // or the strengthenings is followed by the record 158101; a refused one, or a failed
    // break-through, has its own answer alone.
    struct Step {
        const char* what;
        uint32_t id;
        std::vector<unsigned int> answers;
        std::vector<std::string> events;
        int level, strengthenings, bless;  // the hero's record after the answer
        const char* notice;
    } steps[] = {
        {"no break-through before full", 158201, {158102}, {"break 0 1 0"}, 1, 3, 0, "境界属性未满，无法突破"},
        {"the last strengthening", 158202, {158103, 158101}, {"strong 1", "record 1 4 0"}, 1, 4, 0, "强化成功"},
        {"none beyond the limit", 158202, {158103}, {"strong 0"}, 1, 4, 0, "境界属性已达上限"},
        {"bless 10", 158201, {158102}, {"break 0 1 10"}, 1, 4, 10, "突破失败，祝福值+10"},
        {"bless 20", 158201, {158102}, {"break 0 1 10"}, 1, 4, 20, "突破失败，祝福值+10"},
        {"the limit of 30: realm 2", 158201, {158102, 158101}, {"break 1 1 10", "record 2 0 0"}, 2, 0, 0,
         "突破成功"},
        {"realm 2 strengthens again", 158202, {158103, 158101}, {"strong 1", "record 2 1 0"}, 2, 1, 0, "强化成功"},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.what);
        const std::string line = Ask(s.id, "", s.answers);
        // rfind with position 0 matches at the very start only, so this checks the line's prefix.
        // The rest is checked loosely, by the notice text it has to contain.
        EXPECT_EQ(line.rfind("devserver: realm " + std::to_string(s.id) + ": ", 0), 0u) << line;
        EXPECT_NE(line.find(s.notice), std::string::npos) << line;
        EXPECT_EQ(m_events->Take(), s.events);
        const Dax::SRealmInfo realm = Hero()->GetRealmInfo();
        EXPECT_EQ(realm.nRealmLevel, s.level);
        EXPECT_EQ(realm.nRealmSkillLevel, s.strengthenings);
        // No record follows a failed break-through, so the hero's bless value has to grow by the
        // amount in the 158102 answer: 0 + 10 = 10, then 20. The third attempt reaches 30, realm
        // 1's limit, and the record that follows sets the value back to 0 for realm 2.
        EXPECT_EQ(realm.nBless, s.bless);
        EXPECT_TRUE(NoticeSays(s.notice));
    }
    EXPECT_EQ(play.realm().level, 2);
}

TEST_F(BookDevServerTest, NeitherRequestMovesARealmNotYetActiveOrTheLast)
{
    // Realm 0 is not yet active and realm 8 is the last. A null strongText selects the message for
    // a full realm, as the 4 strengthenings below leave realm 8 nothing to gain.
    const struct {
        int level;
        const char* breakText;
        const char* strongText;
    } cases[] = {{0, "当前境界无法突破", "境界尚未激活"}, {8, "当前境界无法突破", nullptr}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.level);
        loopback::RealmRecord start;
        start.level = c.level;
        start.strengthenings = 4;  // realm 8 full
        SkillBookPlay play(SkillBookPlay::DemoHeart(), start);
        testing::internal::CaptureStdout();
        // The play is asked directly, so this test enters no world. A refusal is still answered,
        // with exactly one frame, unlike a request cut short, which gets none.
        EXPECT_EQ(play.Answer(158201, "").size(), 1u);
        const std::vector<std::string> strong = play.Answer(158202, "");
        const std::string printed = testing::internal::GetCapturedStdout();
        EXPECT_EQ(strong.size(), 1u);
        EXPECT_NE(printed.find(c.breakText), std::string::npos) << printed;
        EXPECT_NE(printed.find(c.strongText ? c.strongText : "境界属性已达上限"), std::string::npos) << printed;
        // The whole record is compared, bless included, since a refused break-through must not add
        // to it either.
        EXPECT_EQ(play.realm().level, c.level);
        EXPECT_EQ(play.realm().strengthenings, 4);
        EXPECT_EQ(play.realm().bless, 0);
    }
}

TEST_F(BookDevServerTest, TheDemoTablesAreTheOnesTheRulesCountWith)
{
    SkillBookPlay play;
    ASSERT_NO_FATAL_FAILURE(Enter(&play));
    Dax::CLYXinFaDataMgr* stars = Dax::CLYXinFaDataMgr::GetInstance();
    ASSERT_NE(stars, nullptr);
    for (int map = 1; map <= SkillBookPlay::kMaps; ++map) {
        SCOPED_TRACE(map);
        const int count = SkillBookPlay::StarCount(map);
        // Table keys are map_star. For map 1 with its 15 stars, 1_1 to 1_15 have to exist and 1_16
        // must not, which ties StarCount to the table from both sides: a wrong count would let the
        // play ask for a star the client does not know.
        for (int star = 1; star <= count; ++star)
            ASSERT_NE(stars->GetLYXinFaData(std::to_string(map) + "_" + std::to_string(star)), nullptr) << star;
        EXPECT_EQ(stars->GetLYXinFaData(std::to_string(map) + "_" + std::to_string(count + 1)), nullptr);
        // Its last star is special, the fifth teaches a skill; the rounds have plain stars to stop at.
        EXPECT_FALSE(stars->GetLYXinFaData(std::to_string(map) + "_" + std::to_string(count))->strText21.empty());
        EXPECT_TRUE(stars->GetLYXinFaData(std::to_string(map) + "_1")->strText21.empty());
        EXPECT_NE(stars->GetLYXinFaData(std::to_string(map) + "_5")->nValue18, 0);
    }
    // The first map's stars ask nothing of the demo hero (no true qi, level 1, 1000 copper).
    for (int star = 1; star <= SkillBookPlay::StarCount(1); ++star) {
        const Dax::SLYXinFaData* record = stars->GetLYXinFaData("1_" + std::to_string(star));
        EXPECT_EQ(record->nZhenQi, 0);
        EXPECT_LE(record->nNeedLevel, 1);
        EXPECT_LE(record->nMoney, 1000);
    }
    ASSERT_NE(Dax::CLYXinFaExpDataMgr::GetInstance(), nullptr);
    EXPECT_NE(Dax::CLYXinFaExpDataMgr::GetInstance()->GetLYXinFaExpData(1), nullptr);

    Dax::CRealmBasicDataMgr* basic = Dax::CRealmBasicDataMgr::GetInstance();
    Dax::CRealmBreakDataMgr* breaks = Dax::CRealmBreakDataMgr::GetInstance();
    ASSERT_NE(basic, nullptr);
    ASSERT_NE(breaks, nullptr);
    for (const SkillBookPlay::Realm& r : SkillBookPlay::DemoRealms()) {
        SCOPED_TRACE(r.level);
        const Dax::SRealmBasicData* row = basic->GetRealmBasicData(r.level);
        ASSERT_NE(row, nullptr);
        // Full after four strengthenings, as the play refuses a fifth and a break-through before.
        EXPECT_FALSE(row->IsFull(3));
        EXPECT_TRUE(row->IsFull(4));
        EXPECT_EQ(row->m_strongCost, static_cast<unsigned>(r.strongCost));
        const Dax::SRealmBreakData* out = breaks->GetRealmBreakData(r.level);
        // The last realm has a basic row but no break row, as there is no realm to break through
        // to. The loop skips its bless checks, which would otherwise use a null row.
        if (r.level == 8) {
            EXPECT_EQ(out, nullptr);
            continue;
        }
        ASSERT_NE(out, nullptr);
        EXPECT_EQ(out->m_blessMax, r.blessMax);
        // The limit is a multiple of the step, so repeated failures land on it exactly: with a
        // step of 10 and a limit of 30, the values are 10, 20 and 30.
        EXPECT_EQ(out->m_blessMax % SkillBookPlay::kBlessStep, 0);
    }
    EXPECT_EQ(basic->GetRealmBasicData(1)->m_strongCost, 0u);  // the demo hero has no true qi
}

TEST_F(BookDevServerTest, TheBooksEffectsJoinTheWorldsTablesAndItsSheetHoldsWhatThePagesDraw)
{
    SkillBookPlay play;
    ASSERT_NO_FATAL_FAILURE(Enter(&play));
    Dax::CLoadResource* textures = Dax::CLoadResource::GetInstance();
    Dax::CEffectInfoMgr* effects = Dax::CEffectInfoMgr::GetInstance();
    ASSERT_NE(textures, nullptr);
    ASSERT_NE(effects, nullptr);
    // The world's effects stay beside the book's: the heart-method page's marker, lit and
    // failed star and flight, the realm page's selection and realm effects, the
    // break-through panel's.
    std::vector<std::string> keys(std::begin(fixtures::kTransferEffectKeys), std::end(fixtures::kTransferEffectKeys));
    for (const char* key : {"ui/activate", "ui/259", "ui/284", "ui/267", "ui/mb_jjhq", "ui/mb_chu", "ui/mb_gao",
                            "ui/mb_wu", "ui/mb_xia", "ui/mb_yi", "ui/mb_ying", "ui/mb_zun", "ui/mb_sheng", "ui/272",
                            "ui/271", "ui/270"})
        keys.push_back(key);
    for (const std::string& key : keys) {
        SCOPED_TRACE(key);
        std::string folder = "animation/effect/" + key + "/";
        EXPECT_TRUE(textures->HasResourceForKey(folder));
        Dax::SEffectInfo info;
        EXPECT_TRUE(effects->GetEffectInfoByKey(key, info));
    }
    // The hero's own figures are still listed.
    std::string figure = "animation/playerwalk/0/";
    EXPECT_TRUE(textures->HasResourceForKey(figure));

    // Written again (the packaged assets and the update's both get them), each table keeps
    // one entry per effect.
    const std::string xml = Read("Config/database/effect.xml");
    const std::string table = Read("res/d_texture.res");
    ASSERT_TRUE(SkillBookPlay::WriteEffects(m_assets));
    EXPECT_EQ(Read("Config/database/effect.xml"), xml);
    EXPECT_EQ(Read("res/d_texture.res"), table);
    // The installed version's table, which the client reads after an update, is the same.
    ASSERT_TRUE(SkillBookPlay::WriteEffects(m_assets, "1.0.0"));
    EXPECT_EQ(Read("res/d_texture1.0.0.res"), table);
    EXPECT_EQ(Read("res/d_texture.res"), table);

    engine::SpriteFrameCache* cache = engine::SpriteFrameCache::getInstance();
    ASSERT_TRUE(cache->addSpriteFramesWithFile("ui/skill.plist"));
    std::vector<std::string> frames = uiw::XinFaCommonFrames();
    frames.push_back(uiw::kRealmBlessBarFrame);
    for (const std::string& frame : frames)
        EXPECT_NE(cache->spriteFrameByName(frame), nullptr) << frame;
    // The frame cache is a singleton that outlives this test, so the sheet is taken out again.
    // Left in, its frames could be found by a later test that expects them to be absent.
    cache->removeSpriteFramesFromFile("ui/skill.plist");
}

TEST_F(BookDevServerTest, TheHerosListCarriesADragonOriginSkillForTheBooksThirdLabel)
{
    SkillBookPlay play;
    ASSERT_NO_FATAL_FAILURE(Enter(&play));
    // The skill list comes without a request, so its frames are sent straight from the server. The
    // dragon-origin ids have to be passed along with the grid's, or the list would lack the skill
    // counted below.
    for (const std::string& frame : devserver::SkillGridPlay::EntryFrames(SkillBookPlay::DragonSkillIds()))
        m_game.send(frame);
    ASSERT_TRUE(UntilHandled(107101, 1));
    Dax::CSkillDataMgr* table = Dax::CSkillDataMgr::GetInstance();
    ASSERT_NE(table, nullptr);
    int dragon = 0, sword = 0;
    for (const Dax::SSkillInfo& skill : Hero()->GetSkillList()) {
        const Dax::SkillData_add* record = table->GetSkillData(skill.nSkillId);
        ASSERT_NE(record, nullptr) << skill.nSkillId;
        // Category 2 counts as dragon-origin and 1 as a sword method; a skill of another category
        // is in neither count. The assertion above also requires every listed skill to have a row
        // in the table.
        if (record->cCategory == 2)
            ++dragon;
        else if (record->cCategory == 1)
            ++sword;
    }
    EXPECT_EQ(dragon, 1);
    EXPECT_GT(sword, 0) << "the grid's skills stay sword methods";
}

TEST_F(BookDevServerTest, TheDemoContentBuildsTheBookWithItsThreeLabelsAndBothPages)
{
    SkillBookPlay play;
    ASSERT_NO_FATAL_FAILURE(Enter(&play));
    for (const std::string& frame : devserver::SkillGridPlay::EntryFrames(SkillBookPlay::DragonSkillIds()))
        m_game.send(frame);
    ASSERT_TRUE(UntilHandled(107101, 1));
    // Set before the book opens, because the heart-method and realm labels are shown by these two
    // functions. The dragon-origin label depends on the skill list sent above instead.
    Dax::CGameGuide::GetInstance()->SetFunOpen(502, true);
    Dax::CGameGuide::GetInstance()->SetFunOpen(504, true);
    // As the row's skill button asks for it.
    Dax::CDataBuff flag;
    flag.PushBool(true);
    Post(207, hudtest::Bytes(flag));
    Frames(2);
    ASSERT_NE(Hub().FindPanel("m_pSkillUI"), nullptr);
    for (const char* label : {"skill_btn_jineng_u2", "skill_btn_jineng_u3", "skill_btn_jingjie_u1"})
        EXPECT_NE(Windows()->FindShownWidget(label), nullptr) << label;

    // The heart-method page shows once the server's state came (its effects and frames are
    // in the demo content, or the page would not build).
    Dax::CDataBuff heart;
    heart.PushShort(2);
    Post(209, hudtest::Bytes(heart));
    Frames(2);
    // The hero's entry already sent one 115201, so a total of two means that choosing the page
    // asked for the state again. The play then has to answer it before the page's button can be
    // expected.
    ASSERT_TRUE(AtServerAtLeast(115201, 2));
    m_play->Tick(m_game, m_reports);
    ASSERT_TRUE(UntilHandled(115101, ++m_answered[115101]));
    Frames(2);
    EXPECT_NE(Windows()->FindShownWidget("skill_btn_jihuo_u1"), nullptr);

    Dax::CDataBuff realm;
    realm.PushShort(4);
    Post(209, hudtest::Bytes(realm));
    Frames(2);
    EXPECT_NE(Windows()->FindShownWidget("currency_btn711"), nullptr);
}

} // namespace
} // namespace skilltest

