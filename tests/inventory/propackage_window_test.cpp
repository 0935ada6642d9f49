// The provisional package window over the task state's waiting items: whole pages of six
// cells, the items shown by their templates, their tips, the collect button, refills
// and closing by the task messages, the units of the strip, the task messages that are
// cut or garbled, and the builds that leave the window closed.
#include "OpenCellKit.h"

#include "Logic/Tips/TipsMgr.h"
#include "Utility/Utility.h"

namespace invtest {
namespace {

using Msgs = std::vector<std::pair<unsigned int, std::string>>;

const char* const kWindow = "form_bag_numenbag";

class ProPackage : public OpenCellTest {
protected:
    // Counts the matching forms instead of looking one up by name, so a second window opened by a
    // refill shows as 2. Children that are not forms fail the cast and add 0.
    int WindowCount()
    {
        int n = 0;
        for (engine::Node* child : Windows()->getChildren()) {
            Dax::CWidgetForm* form = dynamic_cast<Dax::CWidgetForm*>(child);
            n += form && form->GetName() == kWindow ? 1 : 0;
        }
        return n;
    }
    // Sends the list and runs frames until the task state's 259 or 261 was handled.
    void Waiting(const std::vector<int>& templates, unsigned int answer = 259)
    {
        // Forgets what was handled earlier; otherwise a 259 from the previous list could satisfy
        // the wait before this one is read.
        TakeHandled();
        ServerSends(120103, WaitingList(templates));
        ASSERT_TRUE(UntilHandled(answer));
        Frames(2);
    }
    // Walks through seven different templates and starts over at the eighth item, so neighbouring
    // cells always differ and items shown in the wrong order are noticed.
    static std::vector<int> Templates(int n)
    {
        const int pool[] = {kPotion, kBuffScroll, kSeal, kGoldBox, kTreeFruit, kPetEgg, kPage3};
        std::vector<int> ids;
        for (int i = 0; i < n; ++i)
            ids.push_back(pool[i % 7]);
        return ids;
    }
    // Reads the strip from first box to last, with 0 for a box that has no item, so that padding
    // cells can be compared along with the filled ones.
    std::vector<int> BoundTemplates()
    {
        std::vector<int> ids;
        for (Dax::CItemIconBox* box : StripBoxes())
            ids.push_back(box->GetBindingItem() ? static_cast<int>(box->GetBindingItem()->GetTempleteId()) : 0);
        return ids;
    }
};

TEST_F(ProPackage, TheStripHoldsWholePagesOfSixWithTheItemsFirstAndOneWindowThroughRefills)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    // The cell count is the item count rounded up to a multiple of six: 6 stays 6, while 7 needs a
    // second page and gives 12. The last case falls from 18 cells to 6, so boxes left over from
    // the longer list would be found.
    struct Case {
        int items, cells;
    } cases[] = {{1, 6}, {6, 6}, {7, 12}, {13, 18}, {2, 6}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.items) + " items");
        ASSERT_NO_FATAL_FAILURE(Waiting(Templates(c.items)));
        ASSERT_NE(Package(), nullptr);
        EXPECT_EQ(WindowCount(), 1) << "a refill shows the new list in the same window";
        std::vector<int> expected = Templates(c.items);
        expected.resize(static_cast<size_t>(c.cells), 0);
        EXPECT_EQ(BoundTemplates(), expected);
        const std::vector<Dax::CItemIconBox*> boxes = StripBoxes();
        ASSERT_EQ(boxes.size(), static_cast<size_t>(c.cells));
        for (size_t i = 0; i < boxes.size(); ++i) {
            // Positions are box centres in cells 74 wide: box 0 stands at 37, box 1 at 111, and
            // the height 37 is the middle of the row.
            EXPECT_FLOAT_EQ(boxes[i]->getPositionX(), (static_cast<float>(i) + 0.5f) * 74.f) << i;
            EXPECT_FLOAT_EQ(boxes[i]->getPositionY(), 37.f) << i;
        }
        Dax::CScrollWidget* strip = Package()->GetStrip();
        const engine::Size content = strip->GetContainer()->getContentSize();
        EXPECT_FLOAT_EQ(content.width, 74.f * static_cast<float>(c.cells));
        EXPECT_FLOAT_EQ(content.height, 74.f);
        // The step is one page of six cells, 6 * 74 = 444, and does not grow with the content.
        EXPECT_FLOAT_EQ(strip->GetMinDistance().width, 444.f);
        EXPECT_FLOAT_EQ(strip->GetMinDistance().height, 74.f);
    }
    // The records' other values are not shown: the task state keeps them as they came.
    Dax::CRoleTask* tasks = Dax::CRoleTask::GetInstance();
    ASSERT_NE(tasks, nullptr);
    // The list now holds the two items of the last case, so its front is record r0 and its back
    // r1.
    const Dax::ItemInfo* first = tasks->GetAbleActList().front();
    EXPECT_EQ(first->llInstanceId, 1000u);
    EXPECT_EQ(first->nCount, 1);
    ASSERT_EQ(first->vecAttributes.size(), 2u);
    EXPECT_EQ(first->vecAttributes[1].nValue, 50);
    EXPECT_EQ(first->strText, "r0");
    EXPECT_EQ(tasks->GetAbleActList().back()->strText, "r1");

    const std::pair<const char*, const char*> labels[] = {{"static_txt_anwz", "t100710001"},
                                                          {"static_txt_tishi02", "t100710002"},
                                                          {"static_txt_tishi01", "t100710003"},
                                                          {"static_txt_biaotou", "t100710004"}};
    for (const auto& l : labels)
        EXPECT_EQ(TextOf(Package(), l.first), l.second) << l.first;
}

TEST_F(ProPackage, AnItemTapShowsItsTipAnEmptyCellNothingAndCollectTogglesTheBagAndAsks)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    ASSERT_NO_FATAL_FAILURE(Waiting({kSeal, kPotion}));
    ASSERT_NE(Package(), nullptr);
    Dax::CTipsMgr* tips = Dax::CTipsMgr::GetInstance();
    ASSERT_NE(tips, nullptr);
    std::vector<Dax::CItemIconBox*> boxes = StripBoxes();
    ASSERT_EQ(boxes.size(), 6u);

    const Dax::CItemTips& tip = tips->GetItemTips();
    tips->CloseAllTips();
    // The strip hands a tap on to its content after its own click delay, the box reports
    // a single tap after its own.
    ASSERT_NO_FATAL_FAILURE(Tap(boxes[4]));
    // The same two waits are enough to open the tip for the filled cell below, so a closed tip
    // here is not just a check made too early.
    Pass(0.4f);
    Pass(0.4f);
    EXPECT_FALSE(tip.IsOpen()) << "an empty cell shows no tip";

    ASSERT_NO_FATAL_FAILURE(Tap(boxes[1]));
    Pass(0.4f);
    Pass(0.4f);
    EXPECT_TRUE(tip.IsOpen());
    EXPECT_EQ(tip.GetTemplateId(), kPotion);
    EXPECT_EQ(tip.GetFrom(), 7);
    // The tap was on box 1, yet the tip reports cell 0: the place in the strip is not passed on as
    // a cell.
    EXPECT_EQ(tip.GetCell(), 0);
    tips->CloseAllTips();

    Mark();
    ASSERT_NO_FATAL_FAILURE(Tap(Child<Dax::CButton>(Package(), "currency_btn_long_u1")));
    Frames(2);
    // 261 is in the filter to show that the button does not post the closing message itself; only
    // the bag toggle with its single byte 1 may appear.
    EXPECT_EQ(PostedOf({143, 261}), (Msgs{{143, std::string(1, '\x01')}}));
    EXPECT_EQ(SentOf({120205}, 1), (Msgs{{120205, ""}}));
    EXPECT_NE(Package(), nullptr) << "the window waits for the server's answer";
    EXPECT_EQ(WindowCount(), 1);
}

TEST_F(ProPackage, AnEmptyListAndTheEndMessageCloseTheWindowAndTheListStays)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    // The steps run in order on one state. The list column is what the task state must hold
    // afterwards: an empty list or the end message closes the window but leaves the last items
    // that were read.
    struct Step {
        const char* what;
        unsigned int id;
        std::string payload;
        unsigned int answer;
        bool open;
        std::vector<int> list;
    } steps[] = {
        {"two waiting items", 120103, WaitingList({kSeal, kPotion}), 259, true, {kSeal, kPotion}},
        {"an empty list", 120103, WaitingList({}), 261, false, {kSeal, kPotion}},
        {"an empty list while closed", 120103, WaitingList({}), 261, false, {kSeal, kPotion}},
        {"one item", 120103, WaitingList({kGoldBox}), 259, true, {kGoldBox}},
        {"the end message", 120108, "", 261, false, {kGoldBox}},
        {"a negative count", 120103, P().i16(-1), 120103, false, {kGoldBox}},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.what);
        // Consecutive steps wait for the same 261, so the earlier one has to be cleared first.
        TakeHandled();
        ServerSends(s.id, s.payload);
        // The negative count is answered by neither 259 nor 261, so that step waits for 120103
        // itself.
        ASSERT_TRUE(UntilHandled(s.answer));
        Frames(2);
        EXPECT_EQ(Package() != nullptr, s.open);
        EXPECT_EQ(WindowCount(), s.open ? 1 : 0);
        EXPECT_EQ(WaitingTemplates(), s.list);
    }
}

TEST_F(ProPackage, ACutOrGarbledWaitingListChangesNothingAndOpensNothing)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    // One known item waits first. Its template differs from those in the damaged messages, so even
    // a partly read record would show in the list.
    ASSERT_NO_FATAL_FAILURE(Waiting({kGoldBox}));
    ASSERT_NO_FATAL_FAILURE(Frames(1));
    const std::string full = WaitingList({kSeal, kPotion});
    std::vector<std::string> bad;
    // Takes every proper prefix, from the empty message to the one lacking its last byte. The full
    // message is left out and sent at the end.
    for (size_t cut = 0; cut < full.size(); ++cut)
        bad.push_back(full.substr(0, cut));
    // A negative attribute count in the first record.
    std::string negative = full;
    // The offset skips the 2-byte record count and 28 bytes of the first record, so bytes 30 and
    // 31 are overwritten. With the high byte first, ff fe reads as -2.
    negative[2 + 8 + 4 + 4 + 4 + 4 + 4] = '\xff';
    negative[2 + 8 + 4 + 4 + 4 + 4 + 4 + 1] = '\xfe';
    bad.push_back(negative);
    for (const std::string& payload : bad) {
        SCOPED_TRACE(std::to_string(payload.size()) + " bytes");
        TakeHandled();
        ServerSends(120103, payload);
        ASSERT_TRUE(UntilHandled(120103));
        // One more frame, so that a 259 or 261 posted while reading the message would be handled
        // before the check.
        Frames(1);
        EXPECT_EQ(TakeHandledOf({259, 261}), std::vector<unsigned int>{});
        EXPECT_EQ(WaitingTemplates(), (std::vector<int>{kGoldBox}));
    }
    ASSERT_NO_FATAL_FAILURE(Waiting({kSeal, kPotion}));
    EXPECT_EQ(WaitingTemplates(), (std::vector<int>{kSeal, kPotion})) << "the whole message still reads";
}

// Sizes and steps are design pixels like the boxes' positions: on a high-density display
// all of them halve together.
TEST_F(ProPackage, OnAHighDensityDisplayTheContentAndTheStepHalveWithThePositions)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    // Has to be on before the list arrives, because the strip is laid out when the window fills.
    SetRetina(true);
    ASSERT_NO_FATAL_FAILURE(Waiting(Templates(7)));
    const std::vector<Dax::CItemIconBox*> boxes = StripBoxes();
    Dax::CScrollWidget* strip = Package() ? Package()->GetStrip() : nullptr;
    // The values are copied out under this flag, without asserting yet, so that a missing strip
    // does not end the test before the display is set back.
    const bool built = strip && boxes.size() == 12u;
    const engine::Size content = built ? strip->GetContainer()->getContentSize() : engine::Size();
    const engine::Size step = built ? strip->GetMinDistance() : engine::Size();
    const float last = built ? boxes.back()->getPositionX() : 0.f;
    SetRetina(false);
    ASSERT_TRUE(built);
    EXPECT_FLOAT_EQ(content.width, 12 * 37.f);
    EXPECT_FLOAT_EQ(content.height, 37.f);
    // Half of the 444 step. Likewise a cell is 37 wide, which puts the centre of the twelfth box
    // at 11.5 * 37 = 425.5.
    EXPECT_FLOAT_EQ(step.width, 222.f);
    EXPECT_FLOAT_EQ(step.height, 37.f);
    EXPECT_FLOAT_EQ(last, 11.5f * 37.f);
}

// The parameter is the name of the one widget that the layout is built without.
class ProPackageBuild : public ProPackage, public ::testing::WithParamInterface<const char*> {};

TEST_P(ProPackageBuild, WithoutTheStripOrTheCollectButtonTheWindowStaysClosed)
{
    // Chosen before Enter, so that the layout already lacks the widget when the window is first
    // asked for.
    m_packageLayout.without = {GetParam()};
    ASSERT_NO_FATAL_FAILURE(Enter());
    ASSERT_NO_FATAL_FAILURE(Waiting({kSeal}));
    EXPECT_EQ(WindowCount(), 0);
    EXPECT_EQ(StripBoxes().size(), 0u);
    // The hub's next 259 tries again; the end closes what stands.
    ASSERT_NO_FATAL_FAILURE(Waiting({kPotion}));
    EXPECT_EQ(WindowCount(), 0);
    TakeHandled();
    // The end message is still answered with 261 when no window stands, and handling it must leave
    // everything closed.
    ServerSends(120108);
    ASSERT_TRUE(UntilHandled(261));
    Frames(2);
    EXPECT_EQ(Package(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Cuts, ProPackageBuild, ::testing::Values("flip_area_huodong", "currency_btn_long_u1"));

} // namespace
} // namespace invtest
