// The map-name cluster and the server line list in the game world: the labels that
// follow the hero's line, the taps that open and close the list through the hub, the
// list built from the server's answer (rows, places, a cap of 20, a cut answer
// dropped whole) and the touches that close it.
#include "HudMapKit.h"

#include "Engine/Alert.h"
#include "Engine/Log.h"
#include "Logic/MapLogic/Maplogic.h"
#include "SDK/gui/CButton.h"
#include "SDK/gui/CStaticText.h"
#include "Utility/Utility.h"

namespace hudtest {
namespace {

using Dax::CLineBtnUI;
using Dax::CLineMapUILogic;

// The operation events raised on the public bus.
struct OperatorRecorder : public CObjectBase {
    // Keeps the ids in the order of dispatch. The tests compare the whole vector, so an extra
    // event fails them as surely as a missing one.
    void On(COperatorEvent& e) { seen.push_back(e.nOperateId); }
    // Survives a Clear of the listeners. A test that listens more than once must empty it itself,
    // or ids of the earlier pass stay in front.
    std::vector<int> seen;
    CListenerSet listeners;
};

// Fixture for the cluster and its list. The tests drive both from outside, with taps, posted
// messages and server frames, and then read the widgets, the messages handled and the frames that
// reached the server.
class LineMap : public HudMapTest {
protected:
    // Both tests that use this call it after EnterWorld, so operation events raised while the
    // world is built are not in the record.
    void ListenOperators()
    {
        m_ops.listeners.Listen(Dax::CPublicDispatcher::GetInstance(), &m_ops, &OperatorRecorder::On);
    }
    // The cluster and the widgets these tests read.
    void ClusterBuilt()
    {
        // A fatal assertion in a helper leaves just the helper. Callers wrap the call in
        // ASSERT_NO_FATAL_FAILURE, otherwise the test would run on with null widgets.
        ASSERT_NE(Cluster(), nullptr);
        ASSERT_NE(Cluster()->GetLineButton(), nullptr);
        ASSERT_NE(Cluster()->GetLineText(), nullptr);
        ASSERT_NE(Cluster()->GetMapNameText(), nullptr);
        ASSERT_NE(Cluster()->GetMapButton(), nullptr);
    }
    void TearDown() override
    {
        // Detached before the base fixture comes down, so no operation event raised during that
        // teardown reaches the recorder.
        m_ops.listeners.Clear();
        HudMapTest::TearDown();
    }

    // Taps the line button and answers with the server's list.
    void OpenList(const std::string& answer)
    {
        // The tap toggles the list, so this helper needs a closed list to start from. With one
        // open it would close it and the check on Lines() would fail.
        ASSERT_TRUE(Tap(Cluster()->GetLineButton()));
        // The list object is made when 135 is handled, not in the tap itself. The answer is sent
        // after that, so that there is a list to fill.
        ASSERT_TRUE(UntilHandled(135));
        ASSERT_NE(Lines(), nullptr);
        ServerSends(101124, answer);
        ASSERT_TRUE(UntilHandled(101124));
        // Empties the record of handled messages, so that later waits and comparisons do not meet
        // the 135 and 101124 of the opening.
        TakeHandled();
    }

    std::vector<std::string> RowNames() const
    {
        std::vector<std::string> names;
        if (Lines())
            for (Dax::CWidgetForm* row : Lines()->GetRows())
                names.push_back(row ? row->GetName() : "<none>");
        return names;
    }

    OperatorRecorder m_ops;
};

TEST_F(LineMap, TheClusterNamesTheMapAndTheHerosLineFromTheFirstLabelOn)
{
    ASSERT_NO_FATAL_FAILURE(EnterWorld());
    CLineMapUILogic* cluster = Cluster();
    ASSERT_NE(cluster, nullptr);
    ASSERT_NE(cluster->GetForm(), nullptr);
    EXPECT_EQ(Window(CLineMapUILogic::kFormName), cluster->GetForm());
    EXPECT_EQ(Hero()->GetLineNum(), 0) << "no transfer seen yet";
    EXPECT_EQ(cluster->GetLineText()->GetText(), "线1");
    EXPECT_EQ(cluster->GetLineText()->GetColor(), engine::Color3B(0, 255, 0));
    EXPECT_EQ(cluster->GetMapNameText()->GetText(), "map3001");
    EXPECT_EQ(cluster->GetMapNameText()->GetColor(), engine::Color3B(156, 102, 31));
    // The line text stands 5 left and 2 up of its layout place; the texts take no touches.
    EXPECT_FLOAT_EQ(cluster->GetLineText()->getPositionX(), 20.f - PixelToPhysical(5.f));
    EXPECT_FLOAT_EQ(cluster->GetLineText()->getPositionY(), 15.f + PixelToPhysical(2.f));
    EXPECT_FALSE(cluster->GetLineText()->GetIsEnable());
    EXPECT_FALSE(cluster->GetMapNameText()->GetIsEnable());
}

TEST_F(LineMap, LineLabelsComeFromTheTableUpToLine21AndAreTheNumberAbove)
{
    ASSERT_NO_FATAL_FAILURE(EnterWorld());
    // 21 and 22 stand on the two sides of the table's end: 21 still gets the worded label, 22
    // falls back to the bare number. 0 lies below the table and falls back the same way.
    const struct {
        int line;
        const char* label;
    } cases[] = {{1, "线1"}, {2, "线2"}, {21, "线21"}, {22, "22"}, {100, "100"}, {0, "0"}};
    for (const auto& c : cases)
        EXPECT_EQ(CLineMapUILogic::LineLabel(c.line), c.label) << c.line;
}

TEST_F(LineMap, ATransferToLine3ShowsItsLabelAtBothMapChangedEventsAndTheLoadEndClosesTheList)
{
    ASSERT_NO_FATAL_FAILURE(EnterWorld());
    ASSERT_NO_FATAL_FAILURE(ClusterBuilt());
    std::vector<std::string> shown;
    // Notes what the line text reads at the moment of each map-changed event, which a check after
    // the frames have run could not tell.
    struct Watch : public CObjectBase {
        void On(CCMapChanged&)
        {
            texts->push_back(cluster && cluster->GetLineText() ? cluster->GetLineText()->GetText() : "<none>");
        }
        std::vector<std::string>* texts = nullptr;
        CLineMapUILogic* cluster = nullptr;
        CListenerSet listeners;
    } watch;
    watch.texts = &shown;
    watch.cluster = Cluster();
    // Registered after the cluster, so it is called first: it sees the text before the
    // cluster changes it, and the next event shows what the cluster wrote.
    watch.listeners.Listen(Dax::CPublicDispatcher::GetInstance(), &watch, &Watch::On);
    ASSERT_TRUE(m_game.send(fixtures::TransferStartFrame(kMapId)));
    ASSERT_TRUE(m_game.send(fixtures::TransferEndFrame(3, 262, 262)));
    ASSERT_TRUE(FramesUntil([&] { return Hero()->GetLineNum() == 3; }));
    // Two entries mean that the event came twice. The first wait ends as soon as the hero's line
    // is 3, which may be before the second event.
    ASSERT_TRUE(FramesUntil([&] { return shown.size() >= 2; }));
    EXPECT_EQ(Cluster()->GetLineText()->GetText(), "线3");
    EXPECT_EQ(Cluster()->GetLineButton()->GetColor(), engine::Color3B(156, 102, 31));
    // The watcher is a local object, so it must leave the dispatcher before the test body ends and
    // the fixture tears the world down.
    watch.listeners.Clear();

    // Dropped first, so that the 136 awaited below can only come from the load-complete event and
    // not from the transfer.
    TakeHandled();
    CCLoadMapComplete loaded;
    Dax::CPublicDispatcher::GetInstance()->DispatchEvent(loaded);
    ASSERT_TRUE(UntilHandled(136));
    EXPECT_EQ(Cluster()->GetMapNameText()->GetText(), "map3001");
}

TEST_F(LineMap, TwoLineTapsOpenThenCloseTheListAndAskTheServerOnce)
{
    ASSERT_NO_FATAL_FAILURE(EnterWorld());
    ListenOperators();
    ASSERT_TRUE(Tap(Cluster()->GetLineButton()));
    ASSERT_TRUE(UntilHandled(135));
    EXPECT_NE(Lines(), nullptr);
    EXPECT_EQ(AtServer(101211, 1).size(), 1u);
    EXPECT_EQ(AtServer(101211)[0].payload, "") << "the id alone";
    // 48 is raised once by the tap that opens the list. Row taps are told apart by 49.
    EXPECT_EQ(m_ops.seen, std::vector<int>{48});
    TakeHandled();
    ASSERT_TRUE(Tap(Cluster()->GetLineButton()));
    ASSERT_TRUE(UntilHandled(135));
    // The same message 135 closes the list when one is open. The request count stays at 1, which
    // shows that closing does not ask the server again.
    EXPECT_EQ(Lines(), nullptr);
    EXPECT_EQ(AtServer(101211).size(), 1u);
}

TEST_F(LineMap, TheMapButtonOpensTheMapPanelAndClosesTheList)
{
    ASSERT_NO_FATAL_FAILURE(EnterWorld());
    ASSERT_NO_FATAL_FAILURE(OpenList(LineList(3)));
    ASSERT_TRUE(Tap(Cluster()->GetMapButton()));
    ASSERT_TRUE(UntilHandled(136));
    // The filter keeps the order of handling: the map panel's 132 comes first, then the 136 that
    // closes the list. 135 is in the filter to prove that the map button does not toggle the list.
    EXPECT_EQ(TakeHandledOf({132, 135, 136}), (std::vector<unsigned int>{132, 136}));
    EXPECT_EQ(Lines(), nullptr);
}

TEST_F(LineMap, Hide291DisablesTheLineButtonAndHidesTheTextsUntil292)
{
    ASSERT_NO_FATAL_FAILURE(EnterWorld());
    ASSERT_NO_FATAL_FAILURE(ClusterBuilt());
    CLineMapUILogic* cluster = Cluster();
    Post(291);
    ASSERT_TRUE(UntilHandled(291));
    EXPECT_FALSE(cluster->GetLineButton()->GetIsEnable());
    EXPECT_FALSE(cluster->GetLineText()->isVisible());
    EXPECT_FALSE(cluster->GetMapNameText()->isVisible());
    EXPECT_TRUE(cluster->GetMapButton()->GetIsEnable()) << "the map button keeps working";
    TakeHandled();
    ASSERT_TRUE(Tap(cluster->GetLineButton()));
    // There is nothing to wait for when no message is expected, so a few frames are run to give a
    // wrongly posted 135 time to be handled.
    Frames(3);
    EXPECT_EQ(TakeHandledOf({135}), std::vector<unsigned int>{});
    EXPECT_EQ(Lines(), nullptr);

    Post(292);
    ASSERT_TRUE(UntilHandled(292));
    EXPECT_TRUE(cluster->GetLineButton()->GetIsEnable());
    EXPECT_TRUE(cluster->GetLineText()->isVisible());
    // A tap that works again is the real proof of 292. The enabled flag alone would not show that
    // the tap reaches the hub.
    ASSERT_TRUE(Tap(cluster->GetLineButton()));
    EXPECT_TRUE(UntilHandled(135));
}

TEST_F(LineMap, ThreeLinesHangBelowTheClusterTopDownEachShiftedUpByTwiceItsPlace)
{
    ASSERT_NO_FATAL_FAILURE(EnterWorld());
    ASSERT_NO_FATAL_FAILURE(OpenList(LineList(3)));
    CLineBtnUI* lines = Lines();
    ASSERT_NE(lines, nullptr);
    ASSERT_NE(lines->GetListForm(), nullptr);
    EXPECT_EQ(lines->GetLineCount(), 3);
    EXPECT_EQ(RowNames(), (std::vector<std::string>{"one", "two", "three"}));
    Dax::CWidgetForm* list = lines->GetListForm();
    EXPECT_TRUE(list->isVisible());
    EXPECT_EQ(list->getParent(), Windows()) << "registered";
    const float h = uiw::kLineRowH;
    EXPECT_FLOAT_EQ(list->getContentSize().width, uiw::kLineRowW);
    EXPECT_FLOAT_EQ(list->getContentSize().height, 3 * h);
    EXPECT_FLOAT_EQ(list->getPositionX(), uiw::kClusterX + 7.f);
    // The list's position is its lower edge. Adding its height 3 * h gives kClusterY + 7, so the
    // top edge stays at the same place whatever the number of rows.
    EXPECT_FLOAT_EQ(list->getPositionY(), uiw::kClusterY - 3 * h + 7.f);
    // The upper edge of each row, counted from the bottom of the list. Row 0 starts at 3h and so
    // stands at 2h plus 2 pixels, row 1 at h plus 4 pixels and row 2 at 0 plus 6 pixels.
    const float cursor[] = {3 * h, 2 * h, h};
    ASSERT_EQ(lines->GetRows().size(), 3u);
    for (int i = 0; i < 3; ++i) {
        Dax::CWidgetForm* row = lines->GetRows()[i];
        EXPECT_EQ(row->getParent(), list);
        EXPECT_FLOAT_EQ(row->getPositionX(), 0.f);
        EXPECT_FLOAT_EQ(row->getPositionY(), cursor[i] - h + PixelToPhysical(2.f * (i + 1))) << i;
        auto* text = dynamic_cast<Dax::CStaticText*>(row->GetChild("static_txt"));
        ASSERT_NE(text, nullptr);
        EXPECT_EQ(text->GetText(), "线" + std::to_string(i + 1));
        EXPECT_EQ(text->GetColor(), engine::Color3B(0, 255, 0));
        EXPECT_FALSE(text->GetIsTouched());
    }
}

TEST_F(LineMap, ARowTapSendsItsLineClosesTheListAndRaisesTheChangeOnlyForAnotherLine)
{
    const struct {
        int heroLine;  // set by a transfer end first; 0: none
        std::vector<int> ops;
    } cases[] = {{0, {49}}, {2, {}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.heroLine);
        // The world is entered on the first pass and kept for the second, so the second case
        // starts from the state that the first one left.
        if (!Hero()) {
            ASSERT_NO_FATAL_FAILURE(EnterWorld());
        }
        if (c.heroLine) {
            ASSERT_TRUE(m_game.send(fixtures::TransferStartFrame(kMapId)));
            ASSERT_TRUE(m_game.send(fixtures::TransferEndFrame(c.heroLine, 262, 262)));
            ASSERT_TRUE(FramesUntil([&] { return Hero()->GetLineNum() == c.heroLine; }));
        }
        ASSERT_NO_FATAL_FAILURE(OpenList(LineList(3)));
        // Requests of earlier passes stay in the server's record, so the new one is counted from
        // here.
        const size_t before = AtServer(101212).size();
        // Attached after the list is open, otherwise the 48 of the opening tap would stand in
        // front of the expected ids.
        ListenOperators();
        ASSERT_NE(Lines(), nullptr);
        ASSERT_GE(Lines()->GetRows().size(), 2u);
        ASSERT_TRUE(Tap(Lines()->GetRows()[1]));
        // Attached anew on each pass, so it is detached here. A second registration on top of this
        // one could record the event twice.
        m_ops.listeners.Clear();
        ASSERT_TRUE(UntilHandled(136));
        EXPECT_EQ(Lines(), nullptr);
        EXPECT_EQ(AtServer(101212, before + 1).size(), before + 1);
        EXPECT_EQ(AtServer(101212).back().payload, Int32(2));
        EXPECT_EQ(m_ops.seen, c.ops);
        // The fixture's recorder outlives the pass. Without this the 49 of the first case would
        // still be there when the second expects nothing.
        m_ops.seen.clear();
    }
}

TEST_F(LineMap, ATouchOutsideTheListAndTheClusterClosesTheListAndOneOnTheClusterDoesNot)
{
    ASSERT_NO_FATAL_FAILURE(EnterWorld());
    ASSERT_NO_FATAL_FAILURE(OpenList(LineList(2)));
    // On the cluster's map frame: inside, nothing posted by the list.
    Dax::CWidgetForm* cluster = Cluster()->GetForm();
    engine::Touch on(0);
    const engine::Vec2 frame = cluster->convertToWorldSpace(engine::Vec2(150.f, 2.f));
    // convertToWorldSpace gives a point with y pointing up, while a touch starts in screen
    // coordinates with y pointing down, so the point has to be converted.
    on.startAt(engine::Director::getInstance()->convertToUI(frame));
    // The touch is given straight to the list, so its own answer can be read. TapAt below goes the
    // usual way through the touch handling.
    EXPECT_TRUE(Lines()->ccTouchBegan(&on, nullptr));
    Frames(2);
    EXPECT_EQ(TakeHandledOf({136}), std::vector<unsigned int>{});
    ASSERT_NE(Lines(), nullptr);

    TapAt(engine::Vec2(100.f, 100.f));
    ASSERT_TRUE(UntilHandled(136));
    EXPECT_EQ(Lines(), nullptr);
}

TEST_F(LineMap, TheCountDecidesTheRows)
{
    ASSERT_NO_FATAL_FAILURE(EnterWorld());
    const struct {
        short n;
        size_t rows;
        const char* last;  // the last row's name
    } cases[] = {
        {0, 0, ""},
        {1, 1, "one"},
        {20, 20, "twenty"},
        // More lines than the row names: the rest is read and left out.
        {25, 20, "twenty"},
        {-3, 0, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.n);
        // The second argument is the number of line values written after the count. It cannot be
        // negative, so the -3 case sends the bare count and no values.
        ASSERT_NO_FATAL_FAILURE(OpenList(LineList(c.n, c.n < 0 ? 0 : c.n)));
        CLineBtnUI* lines = Lines();
        ASSERT_NE(lines->GetListForm(), nullptr);
        // The count is kept as the server sent it, even where it does not match the rows: 25 lines
        // give a count of 25 and 20 rows, and -3 gives -3 and none.
        EXPECT_EQ(lines->GetLineCount(), c.n);
        ASSERT_EQ(lines->GetRows().size(), c.rows);
        if (c.rows) {
            EXPECT_EQ(lines->GetRows().back()->GetName(), c.last);
            auto* text = dynamic_cast<Dax::CStaticText*>(lines->GetRows().back()->GetChild("static_txt"));
            ASSERT_NE(text, nullptr);
            EXPECT_EQ(text->GetText(), "线" + std::to_string(c.rows));
        }
        // Even an empty list stands at the cluster, shown.
        EXPECT_TRUE(lines->GetListForm()->isVisible());
        EXPECT_EQ(lines->GetListForm()->getParent(), Windows());
        // Sized by the rows built and not by the count. With 25 lines the height is 20 rows, with
        // -3 it is 0 and not negative.
        EXPECT_FLOAT_EQ(lines->GetListForm()->getContentSize().height, c.rows * uiw::kLineRowH);
        EXPECT_FLOAT_EQ(lines->GetListForm()->getPositionY(), uiw::kClusterY - c.rows * uiw::kLineRowH + 7.f);
        // Closed at the end of each pass, because OpenList taps the same button and would close a
        // list left open.
        Post(136);
        ASSERT_TRUE(UntilHandled(136));
        ASSERT_EQ(Lines(), nullptr);
        TakeHandled();
    }
}

TEST_F(LineMap, AnAnswerShorterThanItsCountIsDroppedAndTheOpenListStays)
{
    ASSERT_NO_FATAL_FAILURE(EnterWorld());
    ASSERT_NO_FATAL_FAILURE(OpenList(LineList(3)));
    // The reference keeps the form alive after the list has let go of it, so its parent can still
    // be asked for at the end.
    const engine::RefPtr<Dax::CWidgetForm> list = Lines()->GetListForm();  // kept to look at later
    ASSERT_NE(list, nullptr);
    // Each element is a vector holding one string, read as cut[0]. The half count is built with an
    // explicit length, because a plain literal would end at its zero byte and give the empty case
    // again.
    const std::vector<std::string> cuts[] = {
        {LineList(5, 3)},
        {LineList(1, 0)},
        {LineList(2, 1) + "\x01\x02"},  // one value and half of the next
        {std::string("\x00", 1)},       // half a count
        {std::string()},
    };
    for (const auto& cut : cuts) {
        SCOPED_TRACE(cut[0].size());
        ServerSends(101124, cut[0]);
        ASSERT_TRUE(UntilHandled(101124));
        TakeHandled();
        ASSERT_NE(Lines(), nullptr);
        // The same form object, not just equal rows: a cut answer must be found out before the old
        // list is taken down.
        EXPECT_EQ(Lines()->GetListForm(), list);
        EXPECT_EQ(RowNames(), (std::vector<std::string>{"one", "two", "three"}));
        EXPECT_EQ(Lines()->GetLineCount(), 3);
        EXPECT_EQ(list->getParent(), Windows());
    }
    // A whole answer still replaces the list.
    ServerSends(101124, LineList(2));
    // The list handles a whole answer while it is already open, so no tap is needed and the rows
    // change in place from three to two.
    ASSERT_TRUE(UntilHandled(101124));
    EXPECT_EQ(RowNames(), (std::vector<std::string>{"one", "two"}));
    EXPECT_EQ(list->getParent(), nullptr) << "the earlier list is taken down";
}

TEST_F(LineMap, AListDeletedAfterAnotherTookItsPlaceReportsItAndClearsTheRegistration)
{
    ASSERT_EQ(Lines(), nullptr);
    // Alerts of earlier work may still be counted, so the checks compare with the number taken
    // before the first construction.
    const auto boxes = [] { return engine::Alert::countWithTitle("Assert error"); };
    const size_t before = boxes();
    // The second constructor finds the first list registered, reports it and takes the place.
    // Deleting the first then finds the second there, reports that and clears the registration,
    // although the second still lives. Deleting the second finds nothing registered and stays
    // silent. The boxes go up by 1, then to 2, and stay there.
    CLineBtnUI* first = new CLineBtnUI();
    CLineBtnUI* second = new CLineBtnUI();
    EXPECT_EQ(boxes(), before + 1) << "the second construction";
    EXPECT_EQ(Lines(), second);
    delete first;
    EXPECT_EQ(boxes(), before + 2) << "the instance was another list";
    EXPECT_EQ(Lines(), nullptr);
    delete second;
    EXPECT_EQ(boxes(), before + 2) << "no other list is registered";
    EXPECT_EQ(Lines(), nullptr);
}

TEST_F(LineMap, WithoutAWidgetTheClusterLogsAndStaysInertButTheMapPanelStillGetsItsMessages)
{
    // Must be set before EnterWorld, since the cluster is built while the world is entered.
    m_layoutOptions.without = {"static_txt_dtmc"};
    // Cleared so that a match below comes from this build of the cluster and not from earlier log
    // entries.
    engine::Log::clearEntries();
    ASSERT_NO_FATAL_FAILURE(EnterWorld());
    CLineMapUILogic* cluster = Cluster();
    ASSERT_NE(cluster, nullptr);
    // One missing widget is enough to give up the whole form: neither the cluster nor the window
    // registry holds a partly wired one.
    EXPECT_EQ(cluster->GetForm(), nullptr);
    EXPECT_EQ(Window(CLineMapUILogic::kFormName), nullptr);
    bool logged = false;
    for (const auto& e : engine::Log::entries())
        logged = logged || e.text.find("线路地图界面CLineMapUILogic有指针为NULL") != std::string::npos;
    EXPECT_TRUE(logged);
    // 291 would hide texts and disable a button that are not there. The call must return 1, as for
    // a handled message, without touching them.
    EXPECT_EQ(cluster->MessageProc(291, nullptr, 0), 1);
    EXPECT_NE(Dax::CMaplogic::GetInstance(), nullptr) << "the map panel logic is made all the same";
}

} // namespace
} // namespace hudtest
