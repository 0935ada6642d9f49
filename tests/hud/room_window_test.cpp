// The activity room's window: opening and closing through the hub, the page a 290
// picks, the gift-code tabs by platform, and a build that fails at each of its steps.

#include "RoomKit.h"

#include <cstdio>

#include "Config/ActivitionItem.h"
#include "Engine/Alert.h"
#include "Engine/SpriteFrameCache.h"
#include "Logic/DianJiangChun/ListenProphetNotifyCheck.h"
#include "Logic/MainLogicUI/TopUI/LayerWebView.h"
#include "Logic/Setting/CSystemSetting.h"
#include "Message/CPublicDispatcher.h"
#include "SDK/core/Singleton.h"
#include "Utility/CLoginData.h"

namespace hudtest {
namespace {

using Dax::CActivityRoomUI;

// The room's operator events (1048) as they are raised.
class OperatorLog : public CObjectBase {
public:
    // The subscription starts with construction, so a log made after the world is entered and
    // before the room opens holds the room's events from its opening on.
    OperatorLog() { m_set.Listen(Dax::CPublicDispatcher::GetInstance(), COperatorEvent::EventName, this, &OperatorLog::On); }
    void On(Event& e)
    {
        // The cast gives null for an event of another class, and the id test drops other
        // operators, so values keeps just the room's numbers in the order they were raised.
        COperatorEvent* op = dynamic_cast<COperatorEvent*>(&e);
        if (op && op->nOperateId == CActivityRoomUI::kOperation)
            values.push_back(op->nValue);
    }
    std::vector<int> values;
    // Declared after values, so it is destroyed before the vector that On writes to.
    CListenerSet m_set;
};

class RoomWindow : public RoomTest {};

TEST_F(RoomWindow, OpensOnceOnTheDailyPageAndA290SwitchesPages)
{
    ASSERT_NO_FATAL_FAILURE(EnterWorld());
    // Made before Open, because the opening itself raises the 1 checked below.
    OperatorLog ops;
    ASSERT_NO_FATAL_FAILURE(Open());
    EXPECT_NE(Window("activity_form"), nullptr);
    EXPECT_EQ(AtServer(152201, 1).size(), 1u);
    EXPECT_EQ(ops.values, std::vector<int>{1});
    Dax::CTab* tabs = Main<Dax::CTab>("lable");
    ASSERT_NE(tabs, nullptr);
    EXPECT_EQ(tabs->GetSelectedButton(), "dailycheck");
    EXPECT_NE(Room()->GetWebView(), nullptr);
    EXPECT_FALSE(Room()->GetWebView()->isVisible());

    // A second 288 builds nothing and asks nothing.
    CActivityRoomUI* first = Room();
    // The two frames after a post give the hub time to handle it; checking straight away would
    // prove nothing about a message that is meant to have no effect.
    Post(288);
    Frames(2);
    EXPECT_EQ(Room(), first);
    EXPECT_EQ(AtServer(152201).size(), 1u);
    EXPECT_EQ(ops.values, std::vector<int>{1});

    // The rows run in order on one room, so selected is the tab left standing after that row.
    // Pages 3 and 0 change nothing and therefore still show the dailycheck that the row for page 1
    // selected.
    const struct {
        int page;
        const char* selected;
        unsigned int asks;  // 0: nothing
    } pages[] = {{2, "onlinegift", 152204}, {1, "dailycheck", 152201}, {3, "dailycheck", 0}, {0, "dailycheck", 0}};
    for (const auto& c : pages) {
        SCOPED_TRACE(c.page);
        // Both counts are taken before the post, so a row checks its own increase and not a total.
        // Page 2 takes 152204 up by one and leaves 152201 alone; page 1 does the reverse.
        const size_t daily = AtServer(152201).size();
        const size_t online = AtServer(152204).size();
        Post(290, PageOf(c.page));
        Frames(2);
        EXPECT_EQ(tabs->GetSelectedButton(), c.selected);
        EXPECT_EQ(AtServer(152201, c.asks == 152201 ? daily + 1 : 0).size(), daily + (c.asks == 152201 ? 1 : 0));
        EXPECT_EQ(AtServer(152204, c.asks == 152204 ? online + 1 : 0).size(), online + (c.asks == 152204 ? 1 : 0));
    }
    EXPECT_TRUE(Room()->IsPolling() == false) << "the daily page stops the polling";

    // A 290 shorter than its page is dropped.
    Post(290, std::string("\x00\x00", 2));
    Frames(2);
    EXPECT_EQ(tabs->GetSelectedButton(), "dailycheck");

    // A 289 takes down the room, its window and its sprite sheet, and adds a 2 after the 1 of the
    // opening.
    Post(289);
    Frames(2);
    EXPECT_EQ(Room(), nullptr);
    EXPECT_EQ(Window("activity_form"), nullptr);
    EXPECT_EQ(ops.values, (std::vector<int>{1, 2}));
    EXPECT_EQ(engine::SpriteFrameCache::getInstance()->spriteFrameByName("daycheck_icon_redtick.png"), nullptr)
        << "the sheet leaves with the room";

    // Without a room a 290 reaches nothing.
    const size_t online = AtServer(152204).size();
    Post(290, PageOf(2));
    Frames(2);
    EXPECT_EQ(AtServer(152204).size(), online);

    // The next 288 builds everything again and asks again.
    ASSERT_NO_FATAL_FAILURE(Open());
    // Three in all: the first opening, the 290 for page 1 and this second opening.
    EXPECT_EQ(AtServer(152201, 3).size(), 3u);
}

TEST_F(RoomWindow, AskingForTheRoomWhenThereIsNoneReportsIt)
{
    ASSERT_NO_FATAL_FAILURE(EnterWorld());
    // A baseline, since the check is about the one box this call adds and not about boxes raised
    // earlier.
    const size_t boxes = engine::Alert::countWithTitle("Assert error");
    EXPECT_EQ(CActivityRoomUI::GetInstance(), nullptr);
    EXPECT_EQ(engine::Alert::countWithTitle("Assert error"), boxes + 1);
    // With a room standing the same call returns it and the count stays at boxes + 1.
    ASSERT_NO_FATAL_FAILURE(Open());
    EXPECT_NE(CActivityRoomUI::GetInstance(), nullptr);
    EXPECT_EQ(engine::Alert::countWithTitle("Assert error"), boxes + 1) << "a standing room is given quietly";
}

TEST_F(RoomWindow, TheTabsAskTheirPagesAndTheCloseButtonPosts289)
{
    ASSERT_NO_FATAL_FAILURE(EnterWorld());
    // The reminder checker asks the wage on its own checks; this counts the room's asks alone.
    delete Dax::CListenProphetNotifyCheck::GetInstance();
    ASSERT_NO_FATAL_FAILURE(Open());
    // This tap both asks 152204 and starts the polling; the next tap, on activationcode, stops it.
    ASSERT_TRUE(Tap(Main<Dax::CCheckbox>("onlinegift")));
    EXPECT_EQ(AtServer(152204, 1).size(), 1u);
    EXPECT_TRUE(Room()->IsPolling());
    ASSERT_TRUE(Tap(Main<Dax::CCheckbox>("activationcode")));
    EXPECT_FALSE(Room()->IsPolling());
    // The countdown depends on the tab that was tapped: it reads 50 after activationcode and 60
    // after dailycheck.
    EXPECT_FLOAT_EQ(Room()->GetPollCountdown(), 50.f);
    ASSERT_TRUE(Tap(Main<Dax::CCheckbox>("dailycheck")));
    // One ask came from the opening and one from this tap.
    EXPECT_EQ(AtServer(152201, 2).size(), 2u);
    EXPECT_FLOAT_EQ(Room()->GetPollCountdown(), 60.f);

    // Drops what was handled so far, so that the 289 found below comes from the close button.
    TakeHandled();
    ASSERT_TRUE(Tap(Main<Dax::CButton>("currency_btn_close_u1")));
    Frames(2);
    EXPECT_EQ(TakeHandledOf({289}), std::vector<unsigned int>{289});
    EXPECT_EQ(Room(), nullptr);
}

// One platform with one hide setting, and whether both gift-code tabs are then expected to show.
struct TabCase {
    int platform;
    bool hideVip;
    bool shown;
};

class RoomTabs : public RoomTest, public ::testing::WithParamInterface<TabCase> {};

TEST_P(RoomTabs, TheGiftCodeTabsFollowThePlatformAndTheHideSetting)
{
    ASSERT_NO_FATAL_FAILURE(EnterWorld());
    // Platform and hide setting go in before Open, because the tabs take their visibility while
    // the room is built.
    Dax::CLoginData::GetInstance()->m_nPlatformId = GetParam().platform;
    Dax::CSystemSetting::GetInstance()->setHideVip(GetParam().hideVip);
    ASSERT_NO_FATAL_FAILURE(Open());
    for (const char* tab : {"activationcode", "getactivationgcode"}) {
        SCOPED_TRACE(tab);
        // A missing tab fails here, before the next line would use a null pointer.
        ASSERT_NE(Main<Dax::CCheckbox>(tab), nullptr);
        EXPECT_EQ(Main<Dax::CCheckbox>(tab)->isVisible(), GetParam().shown);
    }
}

// On 103 and 114 the tabs show just when hideVip is off; on 117 they show even with it on.
INSTANTIATE_TEST_SUITE_P(Platforms, RoomTabs,
                         ::testing::Values(TabCase{103, true, false}, TabCase{103, false, true},
                                           TabCase{114, true, false}, TabCase{114, false, true},
                                           TabCase{117, true, true}));

TEST_F(RoomWindow, OnPlatform114TheTabsShowEvenWhenTheLayoutHidesThem)
{
    ASSERT_NO_FATAL_FAILURE(EnterWorld());
    // With hideVip off, 114 is a platform where both tabs are expected, so the hidden tab must
    // come back with the second build.
    Dax::CLoginData::GetInstance()->m_nPlatformId = 114;
    Dax::CSystemSetting::GetInstance()->setHideVip(false);
    ASSERT_NO_FATAL_FAILURE(Open());
    // The layout's own state is what a rebuild starts from: hide them, then build again.
    Main<Dax::CCheckbox>("activationcode")->setVisible(false);
    Post(289);
    Frames(2);
    ASSERT_NO_FATAL_FAILURE(Open());
    EXPECT_TRUE(Main<Dax::CCheckbox>("activationcode")->isVisible());
    EXPECT_TRUE(Main<Dax::CCheckbox>("getactivationgcode")->isVisible());
}

// ---- a build that fails at each step ----

struct BuildFault {
    // Names the case; with its blanks replaced it also becomes the test's name, so two rows must
    // not share one.
    const char* step;
    std::string file;  // the layout that is cut ("" none)
    // Names handed to the layout cuts: without is for widgets left out, asText for widgets that
    // keep their name but come as another kind.
    std::vector<std::string> without;
    std::vector<std::string> asText;
    bool removeFile;  // the cut file is not there at all
    bool noTable;
    // Empty keeps the fixture's own days; a filled list replaces them.
    std::vector<int> tableDays;
    bool noCodeList;
    bool noWebView;
};

class RoomBuildFault : public RoomTest, public ::testing::WithParamInterface<BuildFault> {
protected:
    // The parameters are copied before the base set-up runs, so that its preparation already sees
    // the cuts and the table settings.
    void SetUp() override
    {
        const BuildFault& f = GetParam();
        m_cutFile = f.file;
        m_cuts.without.insert(f.without.begin(), f.without.end());
        m_cuts.asText.insert(f.asText.begin(), f.asText.end());
        m_writeTable = !f.noTable;
        if (!f.tableDays.empty())
            m_tableDays = f.tableDays;
        RoomTest::SetUp();
    }
    // Takes the layout file away altogether, which tests a window that cannot be loaded and not
    // one with a widget missing.
    void WriteMoreAssets() override
    {
        if (GetParam().removeFile)
            std::remove(Asset("ui/960X640/" + GetParam().file).c_str());
    }
    // Both switches outlive the fixture, so they are reset for every case, even one that did not
    // set them. GoogleTest runs this after a failed assertion too, which keeps a fault from
    // reaching the next test.
    void TearDown() override
    {
        Dax::CLayerWebView::FailCreationForTest(false);
        Dax::SetSingletonCreateFault(nullptr);
        RoomTest::TearDown();
    }
};

// Matches exactly one type, so the other singletons are still created while the fault is set.
bool NoCodeList(const std::type_info& type) { return type == typeid(Dax::CActivitionItem); }

TEST_P(RoomBuildFault, LeavesNoRoomNoWindowAndRaisesTheClosingOperator)
{
    ASSERT_NO_FATAL_FAILURE(EnterWorld());
    // The faults are switched on once the world is entered and before the 288, so they strike the
    // room's build and not the entry.
    if (GetParam().noWebView)
        Dax::CLayerWebView::FailCreationForTest(true);
    if (GetParam().noCodeList)
        Dax::SetSingletonCreateFault(&NoCodeList);
    OperatorLog ops;
    // Counted before the post, so a window left behind under another name would show up as well.
    const size_t windows = Windows()->getChildren().size();
    Post(288);
    Frames(2);
    EXPECT_EQ(Room(), nullptr);
    EXPECT_EQ(Window("activity_form"), nullptr);
    EXPECT_EQ(Windows()->getChildren().size(), windows) << "nothing of the room stays registered";
    // A single 2 with no 1 before it: the build gives up before the opening is reported, and its
    // clean-up reports the closing.
    EXPECT_EQ(ops.values, std::vector<int>{2});
    EXPECT_TRUE(AtServer(152201).empty());
    EXPECT_EQ(engine::SpriteFrameCache::getInstance()->spriteFrameByName("daycheck_icon_redtick.png"), nullptr);
    EXPECT_EQ(Dax::CActivitionItem::GetInstance(), nullptr) << "a list the room made goes with it";
}

// A row with a file name breaks that layout by removing it, dropping a widget or changing a
// widget's kind. A row with an empty file name leaves the layouts whole and breaks the table, its
// days, the code list or the web view. The initialisers are positional, so a new field in
// BuildFault must go into every row.
INSTANTIATE_TEST_SUITE_P(
    Steps, RoomBuildFault,
    ::testing::Values(
        BuildFault{"window", "activity.ui", {}, {}, true, false, {}, false, false},
        BuildFault{"tab", "activity.ui", {"onlinegift_form"}, {}, false, false, {}, false, false},
        BuildFault{"tab kind", "activity.ui", {}, {"dailycheck"}, false, false, {}, false, false},
        BuildFault{"table", "", {}, {}, false, true, {}, false, false},
        BuildFault{"entry controls", "activity.ui", {"edit_box"}, {}, false, false, {}, false, false},
        BuildFault{"reward page", "activity.ui", {"getactivationgcode_form"}, {}, false, false, {}, false, false},
        BuildFault{"code list", "", {}, {}, false, false, {}, true, false},
        BuildFault{"daily window", "activity_dailycheck.ui", {}, {}, true, false, {}, false, false},
        BuildFault{"daily widget", "activity_dailycheck.ui", {"payvip_btn"}, {}, false, false, {}, false, false},
        BuildFault{"weekday", "activity_dailycheck.ui", {"weekicon4"}, {}, false, false, {}, false, false},
        BuildFault{"reward row", "", {}, {}, false, false, {2, 5, 10, 26}, false, false},
        BuildFault{"gift window", "activity_gift.ui", {}, {}, true, false, {}, false, false},
        BuildFault{"gift widget", "activity_gift.ui", {"onlinegift_frame_loadingup3"}, {}, false, false, {}, false,
                   false},
        BuildFault{"caption", "activity.ui", {"static_txt9"}, {}, false, false, {}, false, false},
        BuildFault{"web view", "", {}, {}, false, false, {}, false, true}),
    [](const ::testing::TestParamInfo<BuildFault>& info) {
        // GoogleTest accepts letters, digits and underscores in a parameter's name, so "tab kind"
        // becomes "tab_kind".
        std::string name = info.param.step;
        for (char& c : name)
            if (c == ' ')
                c = '_';
        return name;
    });

} // namespace
} // namespace hudtest
