// Weddings in the running client: the list of 163108 kept in type order and built into the
// feast page, the row choice and the give-gift request, the request panel that books a
// wedding, the default gift amounts of constant 178, and the list's date in local time.

#include "MarriageKit.h"

#include "LogLines.h"

#include <cstdlib>
#include <ctime>

#include "Logic/Marriage/MarriageUI.h"
#include "Engine/RefPtr.h"
#include "Message/MsgIds.h"

namespace marriagetest {
namespace {

class MarriageWedding : public MarriageTest {
protected:
    // The base set-up runs first, then the strings are added. The expectations below show a word
    // given through Words reading as "t" plus its id, for example "t109420047". The two date words
    // need their real characters, because the date test compares the finished text.
    void SetUp() override
    {
        MarriageTest::SetUp();
        Words({109410020, 109410021, 109410022, 109410023, 109410024, 109410025, 109420008, 109420009, 109420010,
               109420045, 109420046, 109420047, 109420048, 109420049, 109420050, 109410125, 109420021, 109410106,
               109410107, 109420011, 109420012, 109420013, 109410124});
        Word(101020014, "月");
        Word(101020015, "日");
    }
    // The id drives the other values, so a row can be traced back to its wedding: id 2 gives 新郎2,
    // 新娘2 and the value 20. The start time is the same in all entries and cannot influence their
    // order.
    static fixtures::WeddingEntry Entry(uint64_t id, uint8_t type, uint8_t state = 0)
    {
        fixtures::WeddingEntry e;
        e.id = id;
        e.type = type;
        e.state = state;
        e.first = "新郎" + std::to_string(id);
        e.second = "新娘" + std::to_string(id);
        e.value = static_cast<int32_t>(id * 10);
        e.startTime = 1700000000;
        return e;
    }
    // The page as the amulet window takes it, kept for the test.
    Dax::CWidgetForm* BuildPage()
    {
        // InitWeddingList may return null, and then nothing is added to the window. Assigning to
        // m_page drops the reference to an earlier page but does not take that page off the
        // screen, so a test that builds twice removes the old one first.
        m_page = Logic()->InitWeddingList();
        if (m_page)
            Windows()->addChild(m_page.get());
        Frames(1);
        return m_page.get();
    }
    // Collects the forms under the scroll area's first child, in child order, which is the order
    // of the wedding list: index 0 is the lowest row on screen. A missing or childless scroll area
    // gives an empty vector, so callers check the size before indexing.
    std::vector<Dax::CWidgetForm*> Rows()
    {
        std::vector<Dax::CWidgetForm*> out;
        Dax::CWidget* scroll = Child(m_page.get(), "flip_area_list");
        if (!scroll || scroll->getChildren().empty())
            return out;
        for (engine::Node* n : scroll->getChildren().front()->getChildren())
            if (Dax::CWidgetForm* row = dynamic_cast<Dax::CWidgetForm*>(n))
                out.push_back(row);
        return out;
    }
    // The page leaves its parent and the reference is released before the base fixture tears down.
    // Tests that built no page skip the removal.
    void TearDown() override
    {
        if (m_page)
            m_page->removeFromParentAndCleanup(true);
        m_page.reset();
        MarriageTest::TearDown();
    }
    // Holds a reference, so the page outlives its removal from the window until this is reset or
    // replaced.
    engine::RefPtr<Dax::CWidgetForm> m_page;
};

TEST_F(MarriageWedding, TheListIsKeptInTypeOrderAndThePageShowsTheBiggestTypesOnTop)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    // The types arrive as 3, 1, 2, 1. Sorted by type, that puts weddings 2 and 4 (type 1) first,
    // then 3 (type 2), then 1 (type 3).
    ASSERT_NO_FATAL_FAILURE(Server(163108, fixtures::WeddingList({Entry(1, 3), Entry(2, 1), Entry(3, 2), Entry(4, 1, 2)})));
    std::vector<unsigned long long> ids;
    for (const Dax::SMarriageWeddingInfo& w : Logic()->GetWeddingList())
        ids.push_back(w.llWeddingId);
    EXPECT_EQ(ids, (std::vector<unsigned long long>{2, 4, 3, 1})) << "equal types keep the order they came in";
    ASSERT_NE(BuildPage(), nullptr);
    std::vector<Dax::CWidgetForm*> rows = Rows();
    ASSERT_EQ(rows.size(), 4u);
    // The first of the list lies at the bottom.
    EXPECT_LT(rows[0]->getPositionY(), rows[3]->getPositionY());
    EXPECT_TRUE(Drawn(rows[3], "static_txt2", "t109420047")) << "type 3 on top";
    // The label ids do not follow the type numbers: type 1 shows 109420046, type 2 shows 109420045
    // and type 3 shows 109420047.
    EXPECT_EQ(TextOf(rows[0], "static_txt2"), "t109420046");
    EXPECT_EQ(TextOf(rows[2], "static_txt2"), "t109420045");
    // Row 1 is wedding 4, the only entry sent with a state other than 0.
    EXPECT_EQ(TextOf(rows[1], "static_txt3"), "t109420050") << "state 2";
    EXPECT_EQ(TextOf(rows[0], "static_txt4"), "新郎2");
    EXPECT_EQ(TextOf(rows[0], "static_txt6"), "20");
}

TEST_F(MarriageWedding, AnUnknownTypeOrStateKeepsTheLayoutsLabel)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    // Type 4 and state 3 have no text of their own. The row is still built, with both labels left
    // as the layout wrote them.
    ASSERT_NO_FATAL_FAILURE(Server(163108, fixtures::WeddingList({Entry(1, 4, 3)})));
    ASSERT_NE(BuildPage(), nullptr);
    ASSERT_EQ(Rows().size(), 1u);
    EXPECT_EQ(TextOf(Rows()[0], "static_txt2"), "layout static_txt2");
    EXPECT_EQ(TextOf(Rows()[0], "static_txt3"), "layout static_txt3");
}

TEST_F(MarriageWedding, ARowChosenGivesItsWeddingToTheGiftRequestUntilThePageIsRebuilt)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    ASSERT_NO_FATAL_FAILURE(Server(163108, fixtures::WeddingList({Entry(11, 1), Entry(12, 2)})));
    ASSERT_NE(BuildPage(), nullptr);
    Logic()->OnFormWeddingItemClicked(Rows()[1]);
    // The selection is an index into the sorted list, not a wedding id: row 1 stands for wedding
    // 12.
    EXPECT_EQ(Logic()->GetSelWedding(), 1);
    // The selection mark moved onto the row chosen.
    int marks = 0;
    for (engine::Node* n : Rows()[1]->getChildren()) {
        Dax::CWidget* w = dynamic_cast<Dax::CWidget*>(n);
        marks += w && w->GetName() == "currency_btn21" && w->isVisible() ? 1 : 0;
    }
    EXPECT_EQ(marks, 1);
    Tap(Child(m_page.get(), "currency_btn212"));
    std::vector<loopback::ReceivedFrame> asked = AtServer(163215, 1);
    ASSERT_EQ(asked.size(), 1u);
    Dax::CDataParse in(asked[0].payload.data(), static_cast<unsigned int>(asked[0].payload.size()), true);
    // The request carries the 64-bit wedding id looked up from the selection, so 12 is expected
    // here and not the index 1.
    EXPECT_EQ(in.ReadINT_64(), 12u);
    // A rebuild forgets the choice: the button then only says so.
    m_page->removeFromParentAndCleanup(true);
    ASSERT_NE(BuildPage(), nullptr);
    EXPECT_EQ(Logic()->GetSelWedding(), -1);
    TakeHandled();
    Tap(Child(m_page.get(), "currency_btn212"));
    Frames(2);
    // The count still includes the request from the first tap; staying at 1 means the second tap
    // sent nothing.
    EXPECT_EQ(AtServer(163215).size(), 1u);
    EXPECT_FALSE(HandledOf(109101).empty()) << "the notice 109410125";
}

TEST_F(MarriageWedding, AnEmptyListBuildsAnEmptyPageAndACutListIsDropped)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    ASSERT_NO_FATAL_FAILURE(Server(163108, fixtures::WeddingList({Entry(1, 1)})));
    const std::string cut = fixtures::WeddingList({Entry(5, 1), Entry(6, 2)});
    // The cuts are 0, 7, 14 bytes and so on, always short of the full length. None may replace the
    // list, not even with wedding 5 alone when the cut falls after the first entry.
    for (size_t n = 0; n < cut.size(); n += 7)
        ASSERT_NO_FATAL_FAILURE(Server(163108, cut.substr(0, n)));
    ASSERT_EQ(Logic()->GetWeddingList().size(), 1u);
    EXPECT_EQ(Logic()->GetWeddingList()[0].llWeddingId, 1u);
    // A complete message with zero entries is valid, unlike a cut one, and does replace the list.
    ASSERT_NO_FATAL_FAILURE(Server(163108, fixtures::WeddingList({})));
    EXPECT_TRUE(Logic()->GetWeddingList().empty());
    ASSERT_NE(BuildPage(), nullptr);
    EXPECT_TRUE(Rows().empty());
}

TEST_F(MarriageWedding, APageWithoutAButtonIsReportedAndGivesNothing)
{
    m_cuts.without = {"currency_btn213"};
    ASSERT_NO_FATAL_FAILURE(Enter());
    // The page is all or nothing: one missing button gives null. The request panel behaves
    // differently and stays on screen partly built.
    EXPECT_EQ(Logic()->InitWeddingList(), nullptr);
}

TEST_F(MarriageWedding, TheRequestPanelBooksATypeAndAsksForTheListAgain)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    ASSERT_NO_FATAL_FAILURE(Client(345));
    Dax::CWidgetForm* request = Window("wedding_feast_re");
    ASSERT_NE(request, nullptr);
    Dax::CWidget* scroll = Child(request, "flip_area1");
    ASSERT_NE(scroll, nullptr);
    ASSERT_FALSE(scroll->getChildren().empty());
    std::vector<Dax::CWidgetForm*> cards;
    // Unlike Rows, this keeps failed casts as null, so a child that is not a form would upset the
    // count of three.
    for (engine::Node* n : scroll->getChildren().front()->getChildren())
        cards.push_back(dynamic_cast<Dax::CWidgetForm*>(n));
    ASSERT_EQ(cards.size(), 3u);
    EXPECT_EQ(TextOf(cards[1], "static_txt1"), "t109420012");
    Logic()->OnBtnRequestClicked(Child(cards[1], "currency_btn211"));
    std::vector<loopback::ReceivedFrame> booked = AtServer(163207, 1);
    ASSERT_EQ(booked.size(), 1u);
    // The payload is a single byte holding the type: the card at index 1 books type 2.
    EXPECT_EQ(std::string(booked[0].payload.begin(), booked[0].payload.end()), std::string(1, '\2'));
    EXPECT_EQ(AtServer(MsgId::kWeddingListQuery, 1).size(), 1u);
    EXPECT_NE(Window("wedding_feast_re"), nullptr) << "booking keeps it open";
    Tap(Child(request, "currency_btn_close_u21"));
    Frames(3);
    EXPECT_EQ(Window("wedding_feast_re"), nullptr);
}

// A widget the request panel needs and its layout lacks: reported once, the panel stays
// on screen built as far as the widget, and the build says it failed.
struct RequestLacking {
    // Also serves as the suffix of the test's name, so it has to be unique among the parameters
    // and valid in a test name.
    const char* widget;
    bool cardsShown;  // the scroll area got its cards before the missing widget
};

class MarriageWeddingRequestLacking : public MarriageWedding, public ::testing::WithParamInterface<RequestLacking> {};

TEST_P(MarriageWeddingRequestLacking, ThePanelIsReportedAndKeptAsFarAsBuilt)
{
    m_cuts.without = {GetParam().widget};
    ASSERT_NO_FATAL_FAILURE(Enter());
    // Called directly, not through message 345, because the return value is under test.
    EXPECT_FALSE(Logic()->InitWeddingRequest());
    Dax::CWidgetForm* request = Window("wedding_feast_re");
    ASSERT_NE(request, nullptr) << "stays on screen";
    // The logic keeps hold of the panel even after a failed build, which lets
    // DestroyWeddingRequest remove it below.
    EXPECT_EQ(Logic()->GetWeddingRequest(), request);
    Dax::CWidget* scroll = Child(request, "flip_area1");
    // With flip_area1 itself cut there is no scroll area to look into, so cardsShown is not read
    // for that parameter.
    if (scroll) {
        EXPECT_EQ(!scroll->getChildren().empty(), GetParam().cardsShown);
    }
    EXPECT_EQ(testsupport::CountLogLines(m_storage + "/", "Report.zip", Dax::CMarriageLogic::kReportLine), 1);
    Logic()->DestroyWeddingRequest();
    EXPECT_EQ(Window("wedding_feast_re"), nullptr);
}

// A missing icon leaves the scroll area present but empty, while a missing close button is noticed
// only after the cards are in.
INSTANTIATE_TEST_SUITE_P(Widgets, MarriageWeddingRequestLacking,
                         ::testing::Values(RequestLacking{"flip_area1", false}, RequestLacking{"currency_icon_left1", false},
                                           RequestLacking{"currency_icon_right1", false},
                                           RequestLacking{"currency_btn_close_u21", true}),
                         [](const ::testing::TestParamInfo<RequestLacking>& info) { return std::string(info.param.widget); });

TEST_F(MarriageWedding, TheDateIsTheLocalMonthAndDay)
{
    const char* before = std::getenv("TZ");
    // Copied because setenv may invalidate the pointer from getenv; afterwards that pointer only
    // tells whether TZ was set at all.
    const std::string saved = before ? before : "";
    // POSIX counts offsets westward, so "CST-8" means eight hours ahead of UTC. The tzset call
    // makes the time functions take up the change.
    setenv("TZ", "CST-8", 1);
    tzset();
    ASSERT_NO_FATAL_FAILURE(Enter());
    // 14 November 2023, 22:13:20 UTC is the 15th at UTC+8.
    EXPECT_EQ(Dax::marriage::WeddingDateText(1700000000), "11月15日");
    // Month and day are both padded to two digits.
    EXPECT_EQ(Dax::marriage::WeddingDateText(1677805500), "03月03日") << "09:05 on 3 March 2023 at UTC+8";
    if (before)
        setenv("TZ", saved.c_str(), 1);
    else
        unsetenv("TZ");
    tzset();
}

class MarriageGiftAmounts : public MarriageTest {
protected:
    // The base assets are written first, then d_global.res is replaced by a table holding just
    // these constants.
    void WriteAssets() override
    {
        MarriageTest::WriteAssets();
        fixtures::TableWriter globals(fixtures::layouts::GlobalData());
        if (m_gate)
            globals.AddRow({177, 0, ""});
        globals.AddRow({178, 0, m_amounts});
        ASSERT_TRUE(globals.WriteFile(Asset("res/d_global.res")));
    }
    // Read when WriteAssets runs, which happens after the test body has begun, so a test changes
    // these fields before calling Enter.
    bool m_gate = true;
    // Four amounts for three types: a lookup that used type 4 as a plain index would show up as
    // 400.
    std::string m_amounts = "100|200|300|400";
};

TEST_F(MarriageGiftAmounts, Constant178GivesTheThreeAmounts)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    EXPECT_EQ(Logic()->GetDefaultGiftNum(1), 100);
    EXPECT_EQ(Logic()->GetDefaultGiftNum(2), 200);
    EXPECT_EQ(Logic()->GetDefaultGiftNum(3), 300);
    // A type the server invents takes type 1's amount, never a fourth entry of the constant.
    for (int type : {0, 4, 255, -1})
        EXPECT_EQ(Logic()->GetDefaultGiftNum(type), 100) << type;
}

TEST_F(MarriageGiftAmounts, WithoutConstant177NothingIsLoaded)
{
    m_gate = false;
    ASSERT_NO_FATAL_FAILURE(Enter());
    // Row 178 still holds its amounts here, so the zeros come from the absence of row 177 alone.
    EXPECT_EQ(Logic()->GetDefaultGiftNum(1), 0);
    EXPECT_EQ(Logic()->GetDefaultGiftNum(3), 0);
}

}  // namespace
}  // namespace marriagetest
