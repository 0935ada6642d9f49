// The ways-to-get-true-qi panel the hub makes on 212: its texts and the two captions that
// follow the contest island and the country war, and what each way's button posts or
// requests before the panel closes (213), with the two stops that leave it open.
#include "SkillBookTipsKit.h"

#include <sstream>

#include "Activity/Task/RoleTask.h"
#include "Logic/Skill/GetZhenQiPath.h"
#include "Message/CPublicDispatcher.h"
#include "ShowObject/Guide/GameGuide.h"
#include "Utility/CGlobalInstanceMsg.h"
#include "fixtures/TaskMessages.h"
#include "ui/RealmTipLayouts.h"

namespace skillbooktest {
namespace {

// Press keeps 213 in its filter, so a test can tell a way that closes the panel from one that
// leaves it open.
const unsigned int kOpenPanel = 212, kClosePanel = 213;
const int kIslandMap = 42123, kWarMap = 20017;

// Counts CCLoadMapResError events from its construction on. The tests create it after the panel is
// open and just before the tap, so the count belongs to that press.
class MapResErrors : public CObjectBase {
public:
    MapResErrors() { m_listeners.Listen(Dax::CPublicDispatcher::GetInstance(), this, &MapResErrors::On); }
    void On(CCLoadMapResError&) { ++seen; }
    int seen = 0;

private:
    CListenerSet m_listeners;
};

class ZhenQiPath : public SkillBookTipsTest {
protected:
    void WriteAssets() override
    {
        SkillBookTipsTest::WriteAssets();
        ASSERT_TRUE(uiw::WriteRealmTipAssets(m_assets));
        // Each cut is a list of widget names applied to the same layout. With panelCuts empty the
        // loop does nothing and the layout stays as WriteRealmTipAssets wrote it.
        for (const auto& cut : panelCuts)
            ASSERT_TRUE(uiw::SaveRealmTipLayout(m_assets, uiw::kZhenQiPathLayout, cut));
    }

    // The hero's map first; the contest island's map (with its images) when asked.
    std::vector<mapw::MapEntry> Maps() const override
    {
        std::vector<mapw::MapEntry> maps;
        // 0 stands for "no island" and is skipped below. By default the list holds the hero's map
        // alone; with islandImages set it holds that map, then 42123.
        for (int id : {heroMap, islandImages ? kIslandMap : 0}) {
            if (!id)
                continue;
            mapw::MapEntry m;
            m.id = id;
            m.name = "map" + std::to_string(id);
            m.grid = mapw::MapGrid(40, 30);
            maps.push_back(m);
        }
        return maps;
    }

    // The lookup goes by member name and yields an untyped pointer, so the name and the cast type
    // must agree. It is null while no panel exists. Call it again after a close instead of keeping
    // the old pointer.
    Dax::CGetZhenQiPath* Panel()
    {
        return static_cast<Dax::CGetZhenQiPath*>(const_cast<void*>(Hub().FindPanel("m_pGetZhenQiPath")));
    }

    // A fatal assertion returns only from this helper, not from the test, so callers wrap it in
    // ASSERT_NO_FATAL_FAILURE to stop before they use a null panel.
    void Open()
    {
        Post(kOpenPanel);
        Frames(2);
        ASSERT_NE(Panel(), nullptr);
        ASSERT_TRUE(Registered(Panel()->GetWindow()));
    }

    // Sets both event states directly on the global instance, without a server message. The tests
    // call it before Open, so the panel is made with the states already in place.
    static void Events(bool islandUnderWay, int warState)
    {
        Dax::CGlobalInstanceMsg* global = Dax::CGlobalInstanceMsg::GetInstance();
        ASSERT_NE(global, nullptr);
        global->SetRaceIslandUnderWay(islandUnderWay);
        global->SetCountryBattleState(static_cast<unsigned char>(warState));
    }

    // Takes the message path instead of a setter: the snapshot is encoded, sent as 120101 and
    // handled by the client. The last check proves the count is stored before any button is
    // pressed.
    void DailyTasksAccepted(int count)
    {
        fixtures::TaskSnapshot s;
        s.dailyAcceptCount = count;
        const fixtures::Bytes bytes = s.Encode();
        ServerSends(120101, std::string(bytes.begin(), bytes.end()));
        ASSERT_TRUE(UntilHandled(120101));
        ASSERT_NE(Dax::CRoleTask::GetInstance(), nullptr);
        ASSERT_EQ(Dax::CRoleTask::GetInstance()->GetDaylyTaskacceptcount(), count);
    }

    // Taps the way's button; the client messages among the ways' posts handled after it.
    std::vector<hudtest::Handled> Press(int key)
    {
        // Drops what was handled earlier, such as the 212 from Open, so the result covers this tap
        // alone.
        TakeHandled();
        if (!Panel()) {
            ADD_FAILURE() << "no panel to press " << key << " on";
            return {};
        }
        Tap(Panel()->GetWayButton(key));
        Frames(3);
        std::vector<hudtest::Handled> out;
        // Handling order is kept, so an expected {369, 213} also checks that the post comes before
        // the close. Ids outside the list are dropped; a way that posts a new id needs it added
        // here to be seen.
        for (const hudtest::Handled& h : TakeHandled())
            for (unsigned int id : {155u, 369u, 497u, 499u, 515u, 303u, kClosePanel})
                if (h.id == id)
                    out.push_back(h);
        return out;
    }
    static std::vector<unsigned int> Ids(const std::vector<hudtest::Handled>& handled)
    {
        std::vector<unsigned int> ids;
        for (const hudtest::Handled& h : handled)
            ids.push_back(h.id);
        return ids;
    }

    // Lines of this run's log file that hold text.
    int LogLinesWith(const std::string& file, const std::string& text) const
    {
        std::istringstream lines(LogText(file));
        int n = 0;
        // Counts lines, not occurrences: a line that holds the text twice adds one.
        for (std::string line; std::getline(lines, line);)
            n += line.find(text) != std::string::npos ? 1 : 0;
        return n;
    }

    // Maps and WriteAssets read these three fields, so derived fixtures assign them before calling
    // ZhenQiPath::SetUp.
    int heroMap = hudtest::kMapId;
    bool islandImages = false;
    std::vector<std::vector<std::string>> panelCuts;
};

TEST_F(ZhenQiPath, ShowsTheSevenWaysWithTheirDefaultTexts)
{
    // The one table text given here: static_txt4 must show it, while the other widgets show their
    // defaults.
    Word(108310400, "表中的打坐");
    ASSERT_NO_FATAL_FAILURE(Enter());
    ASSERT_NO_FATAL_FAILURE(Open());
    Dax::CWidgetForm* form = Panel()->GetWindow();
    struct Case {
        const char* widget;
        const char* text;
    };
    // currency_btn316 and currency_btn317 are left out because their captions depend on the event
    // states; the next test covers them.
    const Case cases[] = {
        {"static_txt1", "真气主要获得途径建议"}, {"static_txt2", "1.完成日常任务获得"},
        {"currency_btn311", "前  往"},          {"currency_btn312", "前  往"},
        {"static_txt4", "表中的打坐"},           {"currency_btn313", "打  坐"},
        {"static_txt5", "4.从灵树上摘取灵果有几率获得"}, {"currency_btn314", "摘  取"},
        {"static_txt6", "5.点绛唇活动获得"},     {"currency_btn315", "参  加"},
        {"static_txt7", "6.参加比武岛活动获得"}, {"static_txt8", "7.参加攻城战活动获得"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TextOf(form, c.widget), c.text) << c.widget;
    // A button's own key must equal the index it is fetched by, since Press picks ways by that
    // number.
    for (int key = 0; key < Dax::CGetZhenQiPath::kWayCount; ++key) {
        ASSERT_NE(Panel()->GetWayButton(key), nullptr);
        EXPECT_EQ(Panel()->GetWayButton(key)->getKey(), key);
    }
    // A second 212 keeps the panel.
    Dax::CGetZhenQiPath* first = Panel();
    Post(kOpenPanel);
    Frames(2);
    EXPECT_EQ(Panel(), first);
}

TEST_F(ZhenQiPath, TheLastTwoCaptionsFollowTheirEvents)
{
    // The table's own captions of the two buttons, which the events replace.
    Word(108310470, "比武岛");
    Word(108310490, "攻城战");
    ASSERT_NO_FATAL_FAILURE(Enter());
    struct Case {
        bool island;
        int war;
        const char* islandCaption;
        const char* warCaption;
    };
    // War state 1 gives 参加 and 0 gives 查看, but 2 replaces nothing, so button 317 keeps the table's
    // 攻城战. The island flag has no such third value, so 比武岛 is replaced in each case.
    const Case cases[] = {
        {true, 1, "参  加", "参  加"},
        {false, 0, "查  看", "查  看"},
        {false, 2, "查  看", "攻城战"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.island) + " " + std::to_string(c.war));
        ASSERT_NO_FATAL_FAILURE(Events(c.island, c.war));
        ASSERT_NO_FATAL_FAILURE(Open());
        EXPECT_EQ(TextOf(Panel()->GetWindow(), "currency_btn316"), c.islandCaption);
        EXPECT_EQ(TextOf(Panel()->GetWindow(), "currency_btn317"), c.warCaption);
        // An open panel survives another 212, so it has to go before the next case can check a
        // newly made one.
        Post(kClosePanel);
        Frames(2);
        ASSERT_EQ(Panel(), nullptr);
    }
}

TEST_F(ZhenQiPath, TheTableCaptionsOfTheEventsWin)
{
    Word(101120082, "快参加");
    Word(101120083, "去看看");
    ASSERT_NO_FATAL_FAILURE(Enter());
    // The mixed states show both texts in one panel: the island under way takes 101120082, and war
    // state 0 takes 101120083.
    ASSERT_NO_FATAL_FAILURE(Events(true, 0));
    ASSERT_NO_FATAL_FAILURE(Open());
    EXPECT_EQ(TextOf(Panel()->GetWindow(), "currency_btn316"), "快参加");
    EXPECT_EQ(TextOf(Panel()->GetWindow(), "currency_btn317"), "去看看");
}

TEST_F(ZhenQiPath, EachWayPostsItsMessageAndCloses)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    ASSERT_NO_FATAL_FAILURE(DailyTasksAccepted(5));
    // Ways 2, 4 and 5 need these functions open; without them a press only closes the panel.
    for (int id : {909, 109, 912})
        Dax::CGameGuide::GetInstance()->SetFunOpen(id, true);
    // With neither event under way, ways 6 and 7 post 515 and 303 instead of sending an entry
    // request to the server.
    ASSERT_NO_FATAL_FAILURE(Events(false, 0));
    struct Case {
        int key;
        std::vector<unsigned int> posted;
    };
    // Key 0 is the close button, so it posts nothing but 213. Key 3 is absent because it sends a
    // server request, which has its own test.
    const Case cases[] = {
        {0, {kClosePanel}},      {1, {155, kClosePanel}}, {2, {369, kClosePanel}}, {4, {497, kClosePanel}},
        {5, {499, kClosePanel}}, {6, {515, kClosePanel}}, {7, {303, kClosePanel}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        ASSERT_NO_FATAL_FAILURE(Open());
        const std::vector<hudtest::Handled> handled = Press(c.key);
        EXPECT_EQ(Ids(handled), c.posted);
        // EXPECT_EQ above does not stop the test, so the size is checked again before the first
        // message is read. Message 155 must carry two ints, 2 and then 0.
        if (c.key == 1 && handled.size() == 2) {
            Dax::CDataBuff page;
            page.PushInt(2);
            page.PushInt(0);
            EXPECT_EQ(handled[0].payload, hudtest::Bytes(page));
        }
        EXPECT_EQ(Panel(), nullptr);
    }
}

TEST_F(ZhenQiPath, ALockedOrSpentWayOnlyCloses)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    // Over 20 daily tasks today; the three functions locked; a war state with no action.
    ASSERT_NO_FATAL_FAILURE(DailyTasksAccepted(21));
    ASSERT_NO_FATAL_FAILURE(Events(false, 2));
    // Way 1 is stopped by the count of 21, ways 2, 4 and 5 by their locked functions, and way 7 by
    // war state 2.
    for (int key : {1, 2, 4, 5, 7}) {
        SCOPED_TRACE(key);
        ASSERT_NO_FATAL_FAILURE(Open());
        EXPECT_EQ(Ids(Press(key)), std::vector<unsigned int>{kClosePanel});
        EXPECT_EQ(Panel(), nullptr);
    }
    EXPECT_TRUE(AtServer(146201).empty());
}

TEST_F(ZhenQiPath, MeditationAsksTheServerToSitDown)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    ASSERT_NO_FATAL_FAILURE(Open());
    EXPECT_EQ(Ids(Press(3)), std::vector<unsigned int>{kClosePanel});
    // The request goes straight to the server, so Press reports only the close and the frame has
    // to be looked for here.
    EXPECT_EQ(AtServer(136201, 1).size(), 1u);
}

TEST_F(ZhenQiPath, TheCountryWarIsEnteredFromAnotherMap)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    ASSERT_NO_FATAL_FAILURE(Events(false, 1));
    ASSERT_NO_FATAL_FAILURE(Open());
    // War state 1 sends the entry request in place of the 303 that state 0 posts.
    EXPECT_EQ(Ids(Press(7)), std::vector<unsigned int>{kClosePanel});
    const std::vector<loopback::ReceivedFrame> requests = AtServer(146201, 1);
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].payload, std::string("\x01", 1));
}

// Puts the hero on the war's own map; the rest of the setup is inherited.
class ZhenQiPathOnWarMap : public ZhenQiPath {
protected:
    void SetUp() override
    {
        heroMap = kWarMap;
        ZhenQiPath::SetUp();
    }
};

TEST_F(ZhenQiPathOnWarMap, TheWarButtonDoesNothingAndThePanelStays)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    ASSERT_EQ(Hero()->GetMapID(), kWarMap);
    ASSERT_NO_FATAL_FAILURE(Events(false, 1));
    ASSERT_NO_FATAL_FAILURE(Open());
    // Same war state as in the test above, so the hero's map alone makes the difference. An empty
    // result means that not even 213 was posted.
    EXPECT_TRUE(Press(7).empty());
    EXPECT_NE(Panel(), nullptr);
    EXPECT_TRUE(AtServer(146201).empty());
    // The close button still closes it.
    EXPECT_EQ(Ids(Press(0)), std::vector<unsigned int>{kClosePanel});
    EXPECT_EQ(Panel(), nullptr);
}

TEST_F(ZhenQiPath, TheIslandWithoutItsMapImagesRaisesMapResErrAndStays)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    ASSERT_NO_FATAL_FAILURE(Events(true, 0));
    ASSERT_NO_FATAL_FAILURE(Open());
    MapResErrors errors;
    // The island is under way, but islandImages is false, so Maps wrote nothing for 42123 and the
    // press ends in the error event instead of a request.
    EXPECT_TRUE(Press(6).empty());
    EXPECT_EQ(errors.seen, 1);
    EXPECT_NE(Panel(), nullptr);
    EXPECT_TRUE(AtServer(157201).empty());
}

// Adds map 42123 to the assets, which is the only difference from the failing case above.
class ZhenQiPathWithIsland : public ZhenQiPath {
protected:
    void SetUp() override
    {
        islandImages = true;
        ZhenQiPath::SetUp();
    }
};

TEST_F(ZhenQiPathWithIsland, TheIslandUnderWayIsEntered)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    ASSERT_NO_FATAL_FAILURE(Events(true, 0));
    ASSERT_NO_FATAL_FAILURE(Open());
    MapResErrors errors;
    EXPECT_EQ(Ids(Press(6)), std::vector<unsigned int>{kClosePanel});
    // Entry must both send the request and raise no map error.
    EXPECT_EQ(errors.seen, 0);
    const std::vector<loopback::ReceivedFrame> requests = AtServer(157201, 1);
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].payload, std::string(4, '\0'));
}

class ZhenQiPathLayout : public ZhenQiPath, public ::testing::WithParamInterface<const char*> {
protected:
    void SetUp() override
    {
        // One cut holding one name: each parameter removes a single widget from the layout.
        panelCuts = {{GetParam()}};
        ZhenQiPath::SetUp();
    }
};

TEST_P(ZhenQiPathLayout, AMissingWidgetOpensNothing)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    // Counted before the post, so a half-built window left attached after the failure would show
    // as a higher number.
    const size_t windows = Windows()->getChildren().size();
    Post(kOpenPanel);
    Frames(2);
    EXPECT_EQ(Panel(), nullptr);
    EXPECT_EQ(Windows()->getChildren().size(), windows);
    EXPECT_EQ(LogLinesWith("CGetZhenQiPath.log", std::string("ui/wushustate_zhenqihuoqutujing.ui lacks ") + GetParam()),
              1)
        << "one line names the widget";
}

// The close button, the first and last way buttons, and the first and last texts, so a check that
// skips either end of a range is noticed.
INSTANTIATE_TEST_SUITE_P(Widgets, ZhenQiPathLayout,
                         ::testing::Values("currency_btn_close_u21", "currency_btn311", "currency_btn317", "static_txt1",
                                           "static_txt8"));

}  // namespace
}  // namespace skillbooktest
