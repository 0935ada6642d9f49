// The controller in the running client: made when function 917 opens, the spouse state of
// 163120 and 163124, the wedding-dress list of 163119, the congratulation's two seconds
// after 163109, and its destruction with every panel open.

#include "MarriageKit.h"

#include "Config/ZoneDataMgr.h"
#include "fixtures/ZoneTipRows.h"

namespace marriagetest {
namespace {

// The map number fits in 32 bits, so a 64-bit location value can carry it in its low half or its
// high half. The spouse steps below try both.
const int kDungeonMap = 4001;

// Adds a zone table to the shared marriage assets, so that the controller can tell a spouse
// standing in a dungeon map from one standing elsewhere.
class MarriageLogic : public MarriageTest {
protected:
    // The base assets are written first and the activity table after them. Its single row gives
    // zone 3002 the map list "[4001]", which is what makes map 4001 count as a zone in the spouse
    // steps.
    void WriteAssets() override
    {
        MarriageTest::WriteAssets();
        fixtures::TableWriter zones(fixtures::CloneActivityTableColumns());
        fixtures::ZoneActivitySpec spec;
        spec.zoneId = 3002;
        spec.more = {{3, "[" + std::to_string(kDungeonMap) + "]"}};
        zones.AddRow(fixtures::ZoneActivityRow(spec));
        ASSERT_TRUE(zones.WriteFile(Asset("res/d_clone_activity.res")));
    }
};

// Counts dress announcements. The event's content is ignored, because the tests read the list
// itself from the controller.
struct DressHeard : public CObjectBase {
    int times = 0;
    CListenerSet listeners;
    void On(CDressUpDataChange&) { ++times; }
};

TEST_F(MarriageLogic, MessagesBeforeTheFunctionOpensAreNotKeptForTheController)
{
    // EnterWorld stops short of opening the marriage function, so there is no controller until
    // OpenMarriage. The other tests use Enter and may call through Logic() at once.
    ASSERT_NO_FATAL_FAILURE(EnterWorld());
    ASSERT_EQ(Logic(), nullptr);
    ServerSends(163124, fixtures::MateLocation(kDungeonMap));
    ServerSends(163119, fixtures::WeddingDress({hudtest::kHeroId}));
    // The wait is on the later of the two messages. Opening the function sooner could let the new
    // controller hear them, and the test would prove nothing.
    ASSERT_TRUE(UntilHandled(163119));
    OpenMarriage();
    ASSERT_NE(Logic(), nullptr);
    Frames(2);
    EXPECT_FALSE(Logic()->IsMateOnline());
    EXPECT_EQ(Logic()->GetMateMapId(), 0);
    EXPECT_TRUE(Logic()->GetWeddingDressList().empty());
}

TEST_F(MarriageLogic, TheSpouseStateFollowsOnlineAndLocationMessages)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    // The two flags are the state expected after the step. State carries over from one step to the
    // next, so the order of the table is part of the test.
    struct Step {
        const char* what;
        unsigned int id;
        std::string payload;
        bool online, inZone;
    };
    // State 1 means online and 2 offline. State 3 is tried once in each condition, so that
    // ignoring it cannot be mistaken for setting either. Only the low 32 bits of a location name
    // the map: (9 << 32) | 4001 gives 4001 and is in a zone, while 4001 << 32 gives 0 and is not.
    const Step steps[] = {
        {"online", 163120, fixtures::MateOnline(1), true, false},
        {"state 3 changes nothing", 163120, fixtures::MateOnline(3), true, false},
        {"offline", 163120, fixtures::MateOnline(2), false, false},
        {"a location sets the spouse online again", 163124, fixtures::MateLocation(3001, 77), true, false},
        {"a dungeon map in the low 32 bits", 163124, fixtures::MateLocation((9ll << 32) | kDungeonMap), true, true},
        {"the dungeon's number in the high bits only", 163124,
         fixtures::MateLocation(static_cast<long long>(kDungeonMap) << 32), true, false},
        {"offline again", 163120, fixtures::MateOnline(2), false, false},
        {"then 3", 163120, fixtures::MateOnline(3), false, false},
        {"a cut location changes nothing", 163124, fixtures::MateLocation(kDungeonMap).substr(0, 8), false, false},
        {"a cut state changes nothing", 163120, std::string(), false, false},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.what);
        ASSERT_NO_FATAL_FAILURE(Server(s.id, s.payload));
        EXPECT_EQ(Logic()->IsMateOnline(), s.online);
        EXPECT_EQ(Logic()->IsMateInZone(), s.inZone);
    }
}

TEST_F(MarriageLogic, TheDressListReplacesTheLastUnblocksTheHeroAwayFromTheHallAndIsAlwaysAnnounced)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    DressHeard heard;
    // Listening starts only after Enter, so the counts below begin at zero with the first list
    // sent here.
    heard.listeners.Listen(Dax::CPublicDispatcher::GetInstance(), &heard, &DressHeard::On);
    ASSERT_NO_FATAL_FAILURE(Server(163119, fixtures::WeddingDress({hudtest::kHeroId, 31})));
    EXPECT_TRUE(Logic()->BeWeddingDress(hudtest::kHeroId));
    EXPECT_TRUE(Logic()->BeWeddingDress(31));
    EXPECT_EQ(heard.times, 1);
    // Outside the wedding hall the hero in dress may still sit, shield and jump.
    Hero()->Enable(7, true);
    ASSERT_NO_FATAL_FAILURE(Server(163119, fixtures::WeddingDress({hudtest::kHeroId})));
    EXPECT_TRUE(Hero()->CanDo(Dax::EOperateSign_Dazuo));
    EXPECT_TRUE(Hero()->CanDo(Dax::EOperateSign_Jump));
    EXPECT_FALSE(Logic()->BeWeddingDress(31));
    EXPECT_EQ(heard.times, 2);

    // Repeated so that the empty list starts from the same hero state as the list before it.
    // Otherwise the check on NeiLiDun would rest on what the earlier message left behind.
    Hero()->Enable(7, true);
    // An empty list is a valid message: it clears the dresses and is announced like any other.
    ASSERT_NO_FATAL_FAILURE(Server(163119, fixtures::WeddingDress({})));
    EXPECT_TRUE(Logic()->GetWeddingDressList().empty());
    EXPECT_TRUE(Hero()->CanDo(Dax::EOperateSign_NeiLiDun));
    EXPECT_EQ(heard.times, 3);

    // A list cut short keeps the one before, unannounced.
    ASSERT_NO_FATAL_FAILURE(Server(163119, fixtures::WeddingDress({31})));
    ASSERT_NO_FATAL_FAILURE(Server(163119, fixtures::WeddingDress({5, 6}).substr(0, 12)));
    EXPECT_EQ(Logic()->GetWeddingDressList(), (std::vector<unsigned long long>{31}));
    // Four and not five: the lists of two, one, none and one ids were announced, the cut one was
    // not.
    EXPECT_EQ(heard.times, 4);
}

TEST_F(MarriageLogic, TheCongratulationStaysTwoSecondsOfFrameTimeThenItsCloseComes)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    ASSERT_NO_FATAL_FAILURE(Server(163109, fixtures::MarrySuccess("阿秀", 2)));
    ASSERT_NE(Window("wedding_cele"), nullptr);
    EXPECT_NE(Logic()->GetMarrySuccessForm(), nullptr) << "the hero is a husband";
    EXPECT_FALSE(AtServer(163209, 1).empty()) << "the spouse record is asked for";
    // A second success neither rebuilds it nor restarts the count.
    const float left = Logic()->GetCongratulationTime();
    ASSERT_NO_FATAL_FAILURE(Server(163109, fixtures::MarrySuccess("阿秀", 2)));
    // Handling the message took some frame time, so a count that runs on must be lower than
    // before. A restart would have put it back up.
    EXPECT_LT(Logic()->GetCongratulationTime(), left);
    // Clears the record of handled events, so that the checks on 352 speak only of the time
    // stepped below.
    TakeHandled();
    // Fifteen steps of 0.1 s make 1.5 s, which leaves a margin under two seconds for the frames
    // already spent on the messages. The eight steps after them bring it to 2.3 s, past the end.
    for (int i = 0; i < 15; ++i)
        Pass(0.1f);
    EXPECT_NE(Window("wedding_cele"), nullptr) << "1.5 s in";
    EXPECT_TRUE(HandledOf(352).empty());
    for (int i = 0; i < 8; ++i)
        Pass(0.1f);
    EXPECT_EQ(Window("wedding_cele"), nullptr);
    EXPECT_FALSE(HandledOf(352).empty());
    // -1 is the value of a count that is not running.
    EXPECT_EQ(Logic()->GetCongratulationTime(), -1.f);
    // Nothing more is posted once it is gone, and the success panel stays.
    Frames(3);
    EXPECT_TRUE(HandledOf(352).empty());
    EXPECT_NE(Logic()->GetMarrySuccessForm(), nullptr);
}

TEST_F(MarriageLogic, TheSuccessPanelNamesTheSpouseAsWrittenAndItsButtonAsksForTheWedding)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    // The name holds printf conversions. Used as part of a format it would read arguments that
    // were never passed, and %n would write through one, so it has to reach the text as plain
    // characters.
    ASSERT_NO_FATAL_FAILURE(Server(163109, fixtures::MarrySuccess("阿%s%n秀", 2)));
    Dax::CWidgetForm* success = Logic()->GetMarrySuccessForm();
    ASSERT_NE(success, nullptr);
    Frames(1);
    EXPECT_TRUE(Drawn(success, "static_txt2", "与阿%s%n秀喜结良缘"));
    EXPECT_TRUE(Drawn(success, "static_txt1", "t109410027"));
    EXPECT_NE(Page(success, 2), nullptr) << "all three pages";
    TakeHandled();
    Tap(Child(success, "currency_btn211"));
    Frames(2);
    // The order matters as well as the set: 345 comes first, and 351 then takes the panel down.
    EXPECT_EQ(TakeHandledOf({345, 351}), (std::vector<unsigned int>{345, 351}));
    EXPECT_EQ(Logic()->GetMarrySuccessForm(), nullptr);
}

TEST_F(MarriageLogic, ASuccessPanelWithoutARequiredTextIsReportedAndNotShown)
{
    // Set before Enter, so that the client comes up with layouts that already lack the widget.
    m_cuts.without = {"static_txt4"};
    ASSERT_NO_FATAL_FAILURE(Enter());
    ASSERT_NO_FATAL_FAILURE(Server(163109, fixtures::MarrySuccess("阿秀", 2)));
    EXPECT_EQ(Window("finish"), nullptr);
    EXPECT_NE(Window("wedding_cele"), nullptr) << "the congratulation goes on";
    // The unseen form is kept: another success builds nothing until 351.
    ASSERT_NO_FATAL_FAILURE(Server(163109, fixtures::MarrySuccess("阿秀", 2)));
    EXPECT_EQ(Window("finish"), nullptr);
}

TEST_F(MarriageLogic, DestroyedWithEveryPanelOpenItLeavesNoWindowAndNoListener)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    ASSERT_NO_FATAL_FAILURE(Server(163101, Card(kSuitor).Target()));
    ASSERT_NO_FATAL_FAILURE(Server(163102, Card(kSuitor + 1).Proposal()));
    // Two proposals are needed: 340 moves one into the received panel, and the other keeps the
    // "weddingrequired" button on screen. With one alone the button would be gone.
    ASSERT_NO_FATAL_FAILURE(Server(163102, Card(kSuitor + 2).Proposal()));
    ASSERT_NO_FATAL_FAILURE(Client(340));
    ASSERT_NO_FATAL_FAILURE(Client(333, Int(18166)));
    ASSERT_NO_FATAL_FAILURE(Client(342, Int(18170)));
    ASSERT_NO_FATAL_FAILURE(Server(163109, fixtures::MarrySuccess("阿秀", 2)));
    for (const char* w : {"offer", "weddingrequired", "ringshop", "ringconfirm", "finish", "wedding_cele"})
        ASSERT_NE(Window(w), nullptr) << w;
    EXPECT_NE(Logic()->GetReceiveForm(), nullptr);
    Hub().DestroyMarryLogic();
    EXPECT_EQ(Logic(), nullptr);
    for (const char* w : {"offer", "weddingrequired", "ringshop", "ringconfirm", "finish", "wedding_cele"})
        EXPECT_EQ(Window(w), nullptr) << w;
    // Its listener is gone: a map change and a dress change reach nobody dead.
    CCMapChanged changed;
    // A registration that outlived the controller would be called here on a destroyed object. The
    // frames that follow run whatever the event may have posted.
    Dax::CPublicDispatcher::GetInstance()->DispatchEvent(changed);
    Frames(3);
}

}  // namespace
}  // namespace marriagetest
