// The world player search: its request bytes, the lists it keeps per panel type, the
// replies it refuses and its life with the game world.

#include "../world/WorldFixture.h"

#include <cstdio>
#include <memory>

#include "LogLines.h"
#include "Logic/WorldSearch/WorldSearch.h"
#include "Message/MsgIds.h"
#include "SDK/core/CLoging.h"
#include "SDK/core/Events.h"
#include "fixtures/SearchRecords.h"

using namespace worldtest;

namespace {

// Expected in Report.zip when a panel type is out of range. A reply that is merely cut short
// writes to WorldSearch.log and not here.
const char* const kReport = "世界搜索功能有误，请把WorldSearch.log发给Torvik";

// The level is a signed 16-bit number, and the tests use that to send -1.
fixtures::FoundPlayer Player(int64_t id, int16_t level, const std::string& name, uint8_t flag = 1)
{
    fixtures::FoundPlayer p;
    p.id = id;
    p.level = level;
    p.name = name;
    p.flag = flag;
    return p;
}

// panelByte is the number on the wire, one more than the panel type the client works with: byte 2
// fills the list of type 1, and bytes 1 to 4 stand for types 0 to 3.
fixtures::WorldSearchList List(uint8_t panelByte, std::vector<fixtures::FoundPlayer> players)
{
    fixtures::WorldSearchList list;
    list.panelByte = panelByte;
    list.players = std::move(players);
    return list;
}

// Works on a search object owned by the test, without a game world. Replies enter through Deliver,
// the lists are read back through Stored, and m_types notes the panel type of each event raised,
// so a case can tell a stored reply from a refused one.
class WorldSearch : public WorldTest {
protected:
    void SetUp() override
    {
        WorldTest::SetUp();
        if (HasFatalFailure()) return;
        CLoging::Inst().SetRootPath(m_root);
        m_search.reset(new Dax::CWorldSearch());
        m_bus->AddEventListener(CWorldSearchOKEvt::EventName, &m_recorder, &BusRecorder::OnEvent);
        m_listened.push_back(CWorldSearchOKEvt::EventName);
        // The cast relies on this recorder being registered for that one event. The number is
        // copied out, so nothing refers to the event after the call.
        m_recorder.onEvent = [this](Event& e) {
            m_types.push_back(static_cast<CWorldSearchOKEvt&>(e).nPanelType);
        };
    }
    void TearDown() override
    {
        // Released before the base fixture takes down what it set up, in the reverse order of
        // SetUp.
        m_search.reset();
        WorldTest::TearDown();
    }

    // True means that the id was handled. Refused replies give true as well, so the cases look at
    // the lists, events and logs instead.
    bool Deliver(const fixtures::Bytes& payload)
    {
        return m_search->MessageProc(MsgId::kWorldSearchList, payload.data(), static_cast<unsigned int>(payload.size()));
    }

    // Pass false to check that no list is stored for a type; the vector returned is then empty and
    // can be ignored.
    std::vector<Dax::SearchPlayerInfo> Stored(int type, bool expectFound = true)
    {
        std::vector<Dax::SearchPlayerInfo> out;
        EXPECT_EQ(m_search->GetSearchList(type, out), expectFound) << "panel type " << type;
        return out;
    }

    // Closes the loggers and removes what they wrote, so a count sees one case only.
    void ClearLogs()
    {
        // Must come before the removal, since it is the count that closes the loggers. Removing a
        // file that was not written yet fails without harm.
        testsupport::CountLogLines(m_root, "WorldSearch.log", "");
        for (const char* file : {"WorldSearch.log", "Report.zip"})
            std::remove((m_root + "/LogFiles/" + file).c_str());
    }

    std::unique_ptr<Dax::CWorldSearch> m_search;
    std::vector<int> m_types;
};

TEST_F(WorldSearch, RequestsCarryTheirFieldsInOrder)
{
    struct Case {
        const char* what;
        int mode;
        int panel;
        std::string name;
        fixtures::Bytes expected;
    };
    // The expected bytes carry the panel type plus one, the same shift as in the replies: type 1
    // is sent as 2 and type 2 as 3.
    const Case cases[] = {
        {"the default request", 1, 1, "", fixtures::WorldSearchAskPayload(1, 2, "")},
        {"the guild member list's search", 0, 2, "张三丰", fixtures::WorldSearchAskPayload(0, 3, "张三丰")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Forgets the previous case's request, so that exactly one can be expected.
        m_requests.clear();
        Dax::ReqSearchInfo request;
        request.nSearchMode = c.mode;
        request.nPanelType = c.panel;
        request.strName = c.name;
        m_search->SearchToWorld(request);
        const std::vector<Request> sent = RequestsWithId(MsgId::kWorldSearchAsk);
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_EQ(sent[0].body, std::string(c.expected.begin(), c.expected.end()));
    }
    // Spelled out once, so the writer itself is held to the layout.
    const std::string head("\x01\x02\x00\x00\x00\x00\x00\x00\x00\x00\x01", 11);
    // The length 11 given above is needed, because without it the string would end at its first
    // zero byte. A default request has mode 1 and panel type 1, hence the leading 01 02.
    m_requests.clear();
    Dax::CWorldSearch::GetInstance()->SearchToWorld(Dax::ReqSearchInfo());
    ASSERT_EQ(RequestsWithId(MsgId::kWorldSearchAsk).size(), 1u);
    EXPECT_EQ(RequestsWithId(MsgId::kWorldSearchAsk)[0].body, head);
    EXPECT_TRUE(m_types.empty()) << "a request stores and raises nothing";
}

TEST_F(WorldSearch, AReplyReplacesTheListOfItsPanelTypeOnly)
{
    // Starts with one entry, so that a refused fetch can be told from one that empties the vector.
    std::vector<Dax::SearchPlayerInfo> out(1);
    EXPECT_FALSE(m_search->GetSearchList(1, out)) << "no reply yet";
    EXPECT_EQ(out.size(), 1u) << "out untouched";

    // The first id has eight different bytes, so a wrong byte order or a shortened read would
    // show. The second player's negative id and level check that signs are kept.
    ASSERT_TRUE(Deliver(List(2, {Player(0x1122334455667788LL, 35, "张三"), Player(-5, -1, "李四", 0)}).Encode()));
    ASSERT_TRUE(Deliver(List(3, {Player(9, 60, "王五")}).Encode()));
    // One event for each reply, in order of arrival, carrying the client's panel type and not the
    // wire byte.
    EXPECT_EQ(m_types, (std::vector<int>{1, 2}));

    const std::vector<Dax::SearchPlayerInfo> first = Stored(1);
    ASSERT_EQ(first.size(), 2u);
    EXPECT_EQ(first[0].llPlayerid, 0x1122334455667788LL);
    EXPECT_EQ(first[0].nLevel, 35);
    EXPECT_EQ(first[0].strPlayername, "张三");
    EXPECT_EQ(first[0].cFlag, 1);
    EXPECT_EQ(first[1].llPlayerid, -5);
    EXPECT_EQ(first[1].nLevel, -1);
    EXPECT_EQ(first[1].strPlayername, "李四");
    EXPECT_EQ(first[1].cFlag, 0);
    EXPECT_EQ(Stored(1).size(), 2u) << "fetching leaves the list stored";
    ASSERT_EQ(Stored(2).size(), 1u);
    EXPECT_EQ(Stored(2)[0].strPlayername, "王五");

    // An empty answer for type 1 replaces its list and leaves type 2's.
    m_types.clear();
    ASSERT_TRUE(Deliver(List(2, {}).Encode()));
    EXPECT_EQ(m_types, (std::vector<int>{1}));
    // Three stale entries go in. An empty list that was received gives true and clears them,
    // whereas a type without a reply gives false and leaves the vector alone.
    out.assign(3, Dax::SearchPlayerInfo());
    EXPECT_TRUE(m_search->GetSearchList(1, out));
    EXPECT_TRUE(out.empty());
    EXPECT_EQ(Stored(2).size(), 1u);

    // Types 0 and 3 are kept like the others; 4 is never asked for.
    ASSERT_TRUE(Deliver(List(1, {Player(1, 1, "a")}).Encode()));
    // Wire bytes 1 and 4 are the ends of the valid range and land in types 0 and 3.
    ASSERT_TRUE(Deliver(List(4, {Player(2, 2, "b")}).Encode()));
    EXPECT_EQ(Stored(0).size(), 1u);
    EXPECT_EQ(Stored(3).size(), 1u);
}

TEST_F(WorldSearch, ANegativeCountIsAnEmptyList)
{
    fixtures::WorldSearchList list = List(2, {});
    // Set after List, which leaves the count alone. Unlike a refused reply, this one is stored as
    // an empty list and raises its event.
    list.count = -3;
    ASSERT_TRUE(Deliver(list.Encode()));
    EXPECT_EQ(m_types, (std::vector<int>{1}));
    EXPECT_TRUE(Stored(1).empty());
}

TEST_F(WorldSearch, BadRepliesChangeNothingAndRaiseNothing)
{
    // The list that has to survive each bad reply. Its event is cleared so that m_types stays
    // empty unless one of them raises another.
    ASSERT_TRUE(Deliver(List(2, {Player(7, 10, "留下")}).Encode()));
    m_types.clear();

    struct Case {
        const char* what;
        fixtures::Bytes payload;
        const char* logLine;
    };
    fixtures::WorldSearchList overCount = List(2, {Player(8, 10, "多")});
    // Two players announced, one present, so the data ends before the second can be read.
    overCount.count = 2;
    std::vector<Case> cases = {
        {"panel byte 0", List(0, {Player(8, 10, "零")}).Encode(), "the panel type readed form net date is wrong."},
        {"panel byte 5", List(5, {Player(8, 10, "五")}).Encode(), "the panel type readed form net date is wrong."},
        {"a count past the data", overCount.Encode(), "the player list readed from net is cut short."},
    };
    // Every cut of a whole reply.
    const fixtures::Bytes whole = List(2, {Player(8, 10, "切"), Player(9, 11, "断")}).Encode();
    // Starts at the empty payload and stops one byte short of the whole. Where the panel byte is
    // present it is a valid 2, so the expected complaint is the cut, not the panel type.
    for (size_t n = 0; n < whole.size(); ++n)
        cases.push_back({"a cut reply", fixtures::Bytes(whole.begin(), whole.begin() + n),
                         "the player list readed from net is cut short."});

    for (const Case& c : cases) {
        // The size is part of the trace because the cut replies share one label.
        SCOPED_TRACE(c.what + std::string(" of ") + std::to_string(c.payload.size()) + " bytes");
        ClearLogs();
        EXPECT_TRUE(Deliver(c.payload));
        EXPECT_EQ(testsupport::CountLogLines(m_root, "WorldSearch.log", c.logLine), 1);
        // An empty search text matches each line, which makes this the total for the file.
        EXPECT_EQ(testsupport::CountLogLines(m_root, "WorldSearch.log", ""), 1) << "one line, no other";
        // The label decides whether a report is expected, so a new case with a bad panel byte must
        // begin with the same words.
        const bool wrongPanel = std::string(c.what).find("panel byte") == 0;
        EXPECT_EQ(testsupport::CountLogLines(m_root, "Report.zip", kReport), wrongPanel ? 1 : 0);
        EXPECT_TRUE(m_types.empty());
        const std::vector<Dax::SearchPlayerInfo> kept = Stored(1);
        ASSERT_EQ(kept.size(), 1u);
        EXPECT_EQ(kept[0].strPlayername, "留下");
        for (int type : {0, 2, 3})
            Stored(type, false);
    }
}

TEST_F(WorldSearch, OtherIdsAreNotRead)
{
    const fixtures::Bytes payload = List(2, {Player(1, 1, "x")}).Encode();
    // The payload is a complete, valid reply, so it is refused for its id alone.
    EXPECT_FALSE(m_search->MessageProc(118112, payload.data(), static_cast<unsigned int>(payload.size())));
    EXPECT_TRUE(m_types.empty());
    Stored(1, false);
}

TEST_F(WorldSearch, AskingForAPanelTypeOutsideTheRangeIsRefused)
{
    // With one list stored, the refusals below cannot be put down to an empty store.
    ASSERT_TRUE(Deliver(List(2, {Player(1, 1, "x")}).Encode()));
    // The nearest values outside 0 to 3 on either side.
    for (int type : {-1, 4}) {
        SCOPED_TRACE(type);
        std::vector<Dax::SearchPlayerInfo> out(2);
        EXPECT_FALSE(m_search->GetSearchList(type, out));
        EXPECT_EQ(out.size(), 2u);
    }
    // The logs are not cleared between the two types, so both refusals add up here.
    EXPECT_EQ(testsupport::CountLogLines(m_root, "WorldSearch.log", "the panel type is wrong when want to get."), 2);
    EXPECT_EQ(testsupport::CountLogLines(m_root, "Report.zip", kReport), 2);
}

TEST_F(WorldSearch, AListenerFetchesItsListInsideTheEvent)
{
    std::vector<Dax::SearchPlayerInfo> fetched;
    // Takes the place of the handler from SetUp, so m_types is not filled in this case.
    m_recorder.onEvent = [&](Event& e) {
        if (static_cast<CWorldSearchOKEvt&>(e).nPanelType == 2)
            Dax::CWorldSearch::GetInstance()->GetSearchList(2, fetched);
    };
    // Wire byte 3 becomes type 2. The fetch runs while the event is being raised, so it succeeds
    // only if the list is stored before the event goes out.
    ASSERT_TRUE(Deliver(List(3, {Player(4, 4, "帮众")}).Encode()));
    ASSERT_EQ(fetched.size(), 1u);
    EXPECT_EQ(fetched[0].strPlayername, "帮众");
}

// Built on WorldTest directly, not on WorldSearch, so no instance of the test's own stands beside
// the one the world creates.
class WorldSearchInTheWorld : public WorldTest {};

TEST_F(WorldSearchInTheWorld, ReenteringTheWorldStartsWithoutLists)
{
    // Written before the world is created here.
    WriteLoadingAssets();
    ASSERT_NE(CreateWorld(), nullptr);
    ASSERT_NE(Dax::CWorldSearch::GetInstance(), nullptr);
    const fixtures::Bytes reply = List(2, {Player(1, 1, "旧")}).Encode();
    m_world->MessageProc(MsgId::kWorldSearchList, reply.data(), static_cast<unsigned int>(reply.size()));
    std::vector<Dax::SearchPlayerInfo> out;
    EXPECT_TRUE(Dax::CWorldSearch::GetInstance()->GetSearchList(1, out)) << "the world routes the reply";
    EXPECT_EQ(out.size(), 1u);

    DestroyWorld();
    // The instance lives and dies with the world, so code that may run outside one has to expect
    // null.
    EXPECT_EQ(Dax::CWorldSearch::GetInstance(), nullptr);
    ASSERT_NE(CreateWorld(), nullptr);
    ASSERT_NE(Dax::CWorldSearch::GetInstance(), nullptr);
    out.clear();
    // Covers the whole valid range, including type 1, which held a list in the previous world.
    for (int type = 0; type <= 3; ++type)
        EXPECT_FALSE(Dax::CWorldSearch::GetInstance()->GetSearchList(type, out)) << type;
}

}  // namespace
