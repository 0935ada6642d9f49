// The to-do panel and the reminder button in the game world: opened, refreshed and fed
// through the hub's messages, the highlight of the newest entry and the list's offset,
// row taps, the zone reward's request at the server, the button's images, ring and
// cool-down, and short payloads of 409 and 411-414 dropped.

#include "PresageKit.h"

#include <set>

#include "Logic/zone/ZoneManager.h"

namespace presagetest {
namespace {

// Looks up the panel, its list and its rows afresh by widget name on each call, because message
// 410 takes the panel away and a kept pointer would outlive it. A lookup yields null as soon as a
// link in the chain is absent, which lets the same helpers serve the tests that leave widgets out
// of the layouts.
class PresagePanel : public PresageTest {
protected:
    // Opens the panel as the button does.
    void Open(int sub)
    {
        // A fatal assertion returns only from the helper it stands in, so tests wrap Open in
        // ASSERT_NO_FATAL_FAILURE before they dereference Panel().
        ASSERT_NO_FATAL_FAILURE(Client(409, Int(sub)));
        ASSERT_NE(Panel(), nullptr);
        ASSERT_NE(Panel()->GetForm(), nullptr);
    }
    // Null when there is no panel, no form, no child of that name, or a child of another type; the
    // cast covers the last two.
    Dax::CScrollWidget* ListWidget()
    {
        CPresageUI* panel = Panel();
        Dax::CWidgetForm* form = panel ? panel->GetForm() : nullptr;
        return form ? dynamic_cast<Dax::CScrollWidget*>(form->GetChild("flip_area1")) : nullptr;
    }
    Dax::CWidgetForm* Container() { return ListWidget() ? ListWidget()->GetContainer() : nullptr; }
    Dax::CButton* RowButton(int sub)
    {
        CPresageUI* panel = Panel();
        Dax::CWidgetForm* row = panel ? panel->GetRow(sub) : nullptr;
        return row ? dynamic_cast<Dax::CButton*>(row->GetChild("currency_frame_91")) : nullptr;
    }
    // Hands the row's button straight to the panel's handler instead of simulating a touch, so the
    // row need not be scrolled into view. The two frames let messages posted by the click be
    // handled before the caller checks the results.
    void ClickRow(int sub)
    {
        Dax::CButton* button = RowButton(sub);
        ASSERT_NE(button, nullptr) << sub;
        Panel()->OnItemClick(button);
        Frames(2);
    }
    // Row texts of the container, bottom row first.
    std::vector<std::string> RowTexts()
    {
        std::vector<std::string> out;
        Dax::CWidgetForm* box = Container();
        if (!box)
            return out;
        std::vector<std::pair<float, std::string>> rows;
        // Children that are not forms, or rows without a "static_txt1" text, are left out, so the
        // result can be shorter than the container's child list.
        for (engine::Node* child : box->getChildren())
            if (Dax::CWidgetForm* row = dynamic_cast<Dax::CWidgetForm*>(child))
                if (Dax::CStaticText* t = dynamic_cast<Dax::CStaticText*>(row->GetChild("static_txt1")))
                    rows.emplace_back(row->getPositionY(), t->GetText());
        // Sorting by the y position makes the result independent of the order in which the
        // children were attached. Rows at 0, 50 and 100 come out bottom, middle, top.
        std::sort(rows.begin(), rows.end());
        for (const auto& r : rows)
            out.push_back(r.second);
        return out;
    }
};

TEST_F(PresagePanel, OpeningRightAfterAnAddHighlightsThatRowAndScrollsToIt)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    struct Case {
        const char* what;
        std::vector<int> adds;  // the last is the newest
        float offsetY;
    };
    const float h = uiw::kPresageListH, row = uiw::kPresageRowH;
    const std::vector<Case> cases = {
        // Six rows of 50 in a list of 200: the bottom row shows at offset 0.
        {"newest is the bottom row of six", {10, 11, 12, 13, 14, 1}, 0.f},
        {"newest is the top row of six", {1, 10, 11, 12, 13, 14}, h - 6 * row},
        {"three entries, newest in the middle", {10, 14, 12}, h - 3 * row},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case needs an empty list: an entry left from the case before would add a row and
        // change both the offset and the content height checked below.
        List().Init();
        for (int sub : c.adds)
            ASSERT_NO_FATAL_FAILURE(Add(sub, "text" + std::to_string(sub)));
        ASSERT_NO_FATAL_FAILURE(Open(c.adds.back()));
        EXPECT_EQ(Panel()->GetHighlightSubType(), c.adds.back());
        ASSERT_NE(Panel()->GetHighlight(), nullptr);
        // The effect must hang on the row itself, so that it moves with the row when the list
        // scrolls.
        EXPECT_EQ(Panel()->GetHighlight()->getParent(), Panel()->GetRow(c.adds.back()));
        ASSERT_NE(Container(), nullptr);
        // The offset is the container's y inside the list. Six rows are 300 high in a list of 200,
        // so 200 - 300 = -100 brings the top row into view, while 0 shows the bottom one. Three
        // rows are 150 high and give 200 - 150 = 50: they fit, so the newest in the middle moves
        // nothing and the rows stay aligned to the top.
        EXPECT_FLOAT_EQ(Container()->getPositionY(), c.offsetY);
        EXPECT_FLOAT_EQ(Container()->getContentSize().height, row * static_cast<float>(c.adds.size()));
        ASSERT_NO_FATAL_FAILURE(Client(410));
        EXPECT_EQ(Panel(), nullptr);
    }
}

TEST_F(PresagePanel, WithoutAHighlightTheTopRowSitsAtTheTopOfTheList)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    // Added out of order on purpose: the rows must come out by priority, not by arrival.
    for (int sub : {3, 1, 2})
        ASSERT_NO_FATAL_FAILURE(Add(sub, "text" + std::to_string(sub)));
    // After the loop entry 2 counts as the newest and would be highlighted on opening. Clearing
    // that mark leaves the entries in the list but gives the panel nothing to highlight.
    List().ResetAddSubType();
    ASSERT_NO_FATAL_FAILURE(Open(-1));
    EXPECT_EQ(Panel()->GetHighlight(), nullptr);
    ASSERT_NE(Container(), nullptr);
    EXPECT_FLOAT_EQ(Container()->getPositionY(), uiw::kPresageListH - 3 * uiw::kPresageRowH);
    EXPECT_EQ(RowTexts(), (std::vector<std::string>{"text1", "text2", "text3"})) << "ascending priority, bottom up";
    Dax::CWidgetForm* top = Panel()->GetRow(3);
    ASSERT_NE(top, nullptr);
    Dax::CStaticText* title = dynamic_cast<Dax::CStaticText*>(top->GetChild("static_txt2"));
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->GetText(), "title3");
    Dax::CStaticImage* icon = dynamic_cast<Dax::CStaticImage*>(top->GetChild("icon1"));
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon->GetStrImage(), "icon_row.png");
}

TEST_F(PresagePanel, ClickingTheHighlightedRowEndsTheHighlightUntilAnotherAdd)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    ASSERT_NO_FATAL_FAILURE(Add(1));
    ASSERT_NO_FATAL_FAILURE(Add(2));
    ASSERT_NO_FATAL_FAILURE(Open(2));
    ASSERT_NE(Panel()->GetHighlight(), nullptr);
    ClickRow(2);
    ASSERT_NE(Panel(), nullptr);
    EXPECT_EQ(Panel()->GetHighlight(), nullptr);
    // -2 in the list marks that there is no newest entry. The click sets it, and the next add
    // replaces it with its own sub type.
    EXPECT_EQ(List().GetAddSubType(), -2);
    EXPECT_EQ(m_clicks.subs, std::vector<int>{2}) << "a row the panel does not handle goes to the bus";
    // 409 again: the newest is none.
    ASSERT_NO_FATAL_FAILURE(Client(409, Int(2)));
    ASSERT_NE(Panel(), nullptr);
    EXPECT_EQ(Panel()->GetHighlight(), nullptr);
    // The payload of 409 named 2 and entry 2 is still in the list, yet the panel reports -2: the
    // highlight follows the list's newest mark, not the number in the message.
    EXPECT_EQ(Panel()->GetHighlightSubType(), -2);
    ASSERT_NO_FATAL_FAILURE(Add(6));
    ASSERT_NO_FATAL_FAILURE(Client(409, Int(6)));
    ASSERT_NE(Panel(), nullptr);
    ASSERT_NE(Panel()->GetHighlight(), nullptr);
    EXPECT_EQ(Panel()->GetHighlight()->getParent(), Panel()->GetRow(6));
}

TEST_F(PresagePanel, ARemovalRefreshesTheTabAndKeepsTheHighlight)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    for (int sub : {1, 2, 3})
        ASSERT_NO_FATAL_FAILURE(Add(sub, "text" + std::to_string(sub)));
    ASSERT_NO_FATAL_FAILURE(Open(3));
    // Entry 1 is not the newest, so its removal must leave the mark on 3. The parent is then
    // compared with row 3 as the panel holds it after the refresh.
    ASSERT_NO_FATAL_FAILURE(Remove(1));
    Frames(2);  // the 414 of the removal
    EXPECT_EQ(RowTexts(), (std::vector<std::string>{"text2", "text3"}));
    ASSERT_NE(Panel(), nullptr);
    EXPECT_EQ(Panel()->GetHighlightSubType(), 3);
    ASSERT_NE(Panel()->GetHighlight(), nullptr);
    EXPECT_EQ(Panel()->GetHighlight()->getParent(), Panel()->GetRow(3));
}

TEST_F(PresagePanel, TheTabsShowTheirMainTypeAndAnEmptyTabAnEmptyList)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    // Tabs by sub type modulo 4: 5 and 9 are tasks, 4 strengthening, 6 activity.
    for (int sub : {9, 5, 4, 6})
        ASSERT_NO_FATAL_FAILURE(Add(sub, "text" + std::to_string(sub)));
    ASSERT_NO_FATAL_FAILURE(Open(6));
    struct Case {
        // The tab handlers are called through member pointers with a null sender, so they must not
        // depend on the widget that was tapped.
        void (CPresageUI::*tab)(Dax::CWidget*);
        int current;
        std::vector<std::string> rows;
    };
    const std::vector<Case> cases = {
        {&CPresageUI::OnTaskInfo, 1, {"text5", "text9"}},
        {&CPresageUI::OnBianQiangInfo, 0, {"text4"}},
        {&CPresageUI::OnHuoDongInfo, 2, {"text6"}},
        {&CPresageUI::OnBeiWangInfo, 3, {}},
        {&CPresageUI::OnAllInfo, 4, {"text4", "text5", "text6", "text9"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.current);
        ASSERT_NE(Panel(), nullptr);
        (Panel()->*c.tab)(nullptr);
        EXPECT_EQ(Panel()->GetCurrentTab(), c.current);
        EXPECT_EQ(RowTexts(), c.rows);
    }
    // A refresh keeps the tab.
    ASSERT_NE(Panel(), nullptr);
    // The panel stands on "all" after the loop, so the task tab is chosen first. Entry 13 belongs
    // there (13 modulo 4 is 1) and joins as the third row; 4 and 6 would show up too if the
    // refresh fell back to "all".
    Panel()->OnTaskInfo(nullptr);
    ASSERT_NO_FATAL_FAILURE(Add(13, "text13"));
    EXPECT_EQ(RowTexts(), (std::vector<std::string>{"text5", "text9", "text13"}));
}

TEST_F(PresagePanel, AZoneRewardRowClaimsTheRewardAtTheServerAndRemovesTheEntry)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    Dax::CZoneManager* zones = Dax::CZoneManager::GetInstance();
    ASSERT_NE(zones, nullptr);
    // Both values start out non-zero so that the zeros at the end prove the claim cleared them.
    zones->SetRewardCount(3);
    zones->SetZoneSaodangType(2);
    ASSERT_NO_FATAL_FAILURE(Add(34, "reward"));
    ASSERT_NO_FATAL_FAILURE(Open(34));
    ClickRow(34);
    const std::vector<loopback::ReceivedFrame> claims = AtServer(128214, 1);
    ASSERT_EQ(claims.size(), 1u);
    // The explicit length of 4 is needed: built from the literal alone, the string would end at
    // its first zero byte and be empty. The expected bytes are a big-endian 1.
    EXPECT_EQ(claims[0].payload, std::string("\0\0\0\1", 4));
    // The entry leaves through message 413, so the list is checked only once that has been
    // handled.
    ASSERT_TRUE(UntilHandled(413));
    Frames(2);
    EXPECT_FALSE(List().HasItem(34));
    EXPECT_EQ(zones->GetRewardCount(), 0);
    EXPECT_EQ(zones->GetZoneSaodangType(), 0);
    // The panel deals with this row itself, so the click is not passed on to the bus.
    EXPECT_TRUE(m_clicks.subs.empty());
}

TEST_F(PresagePanel, RowsThePanelHandlesPostTheirWindowsMessages)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    struct Case {
        int sub;
        std::vector<unsigned int> posted;
        short tab;  // of 50, when posted
    };
    // Rows 7, 12 and 13 post the same three messages in the same order and differ only in the tab
    // carried by 50. For the other rows no 50 is expected, so their tab of 0 is not compared.
    const std::vector<Case> cases = {
        {7, {49, 48, 50}, 3}, {12, {49, 48, 50}, 5}, {13, {49, 48, 50}, 4}, {9, {10076}, 0},
        {23, {10125}, 0},     {24, {262}, 0},        {27, {515}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sub);
        List().Init();
        ASSERT_NO_FATAL_FAILURE(Add(c.sub));
        ASSERT_NO_FATAL_FAILURE(Open(c.sub));
        // Drops the messages that adding and opening produced, so that only those caused by the
        // click are compared.
        TakeHandled();
        ClickRow(c.sub);
        std::vector<unsigned int> ids;
        for (const hudtest::Handled& h : Of({48, 49, 50, 10076, 10125, 262, 515})) {
            ids.push_back(h.id);
            if (h.id == 50) {
                EXPECT_EQ(Reader(h).ReadINT16(), c.tab);
            }
        }
        EXPECT_EQ(ids, c.posted);
        EXPECT_TRUE(List().HasItem(c.sub)) << "only a zone reward leaves on a click";
        ASSERT_NO_FATAL_FAILURE(Client(410));
    }
    EXPECT_EQ(AtServer(126209, 1).size(), 1u) << "the mount row asks the stage";
    EXPECT_TRUE(m_clicks.subs.empty());
}

TEST_F(PresagePanel, TheButtonShowsTheNewestEntryWithItsRingAndATapOpensThePanelOnIt)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    CProphetNotifyUI* button = Button();
    ASSERT_NE(button, nullptr);
    ASSERT_NE(button->GetButton(), nullptr);
    EXPECT_FALSE(button->GetButton()->isVisible()) << "nothing to announce yet";

    // The second add shows, though the first has the higher place in the list.
    ASSERT_NO_FATAL_FAILURE(Add(9));
    ASSERT_NO_FATAL_FAILURE(Add(5));
    Frames(2);
    EXPECT_TRUE(button->GetButton()->isVisible());
    EXPECT_EQ(button->GetButton()->GetStrImage(), "todo_a5.png");
    EXPECT_EQ(button->GetButton()->GetTouchImg(), "todo_b5.png");
    EXPECT_NE(button->GetRing(), nullptr);
    EXPECT_EQ(button->GetShownSubType(), 5);

    TakeHandled();
    Tap(button->GetButton());
    Frames(2);
    std::vector<hudtest::Handled> opens = Of({409});
    ASSERT_EQ(opens.size(), 1u);
    // The tap passes on the sub type the button was showing, which is how the panel opens on that
    // entry.
    EXPECT_EQ(Reader(opens[0]).ReadINT(), 5);
    // The tap uses up the announcement: the ring goes, and both the normal and the pressed image
    // return to the default.
    EXPECT_EQ(button->GetRing(), nullptr);
    EXPECT_EQ(button->GetButton()->GetStrImage(), "dongtai_bianqiang_btn.png");
    EXPECT_EQ(button->GetButton()->GetTouchImg(), "dongtai_bianqiang_btn.png");
    ASSERT_NE(Panel(), nullptr);

    // 1.5 s later the cool-down holds; at 2 s a tap opens again, on none.
    Pass(1.5f);
    Tap(button->GetButton());
    Frames(1);
    // The first tap's 409 was already taken by the earlier Of call, so an empty result means that
    // this second tap posted nothing.
    EXPECT_TRUE(Of({409}).empty());
    Pass(0.5f);
    Tap(button->GetButton());
    Frames(2);
    opens = Of({409});
    ASSERT_EQ(opens.size(), 1u);
    // Nothing was added since the first tap, so there is no entry to name and the payload is -1.
    EXPECT_EQ(Reader(opens[0]).ReadINT(), -1);
}

TEST_F(PresagePanel, ARemovedEntryKeepsItsImagesOnTheButtonExceptAZoneReward)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    CProphetNotifyUI* button = Button();
    ASSERT_NE(button, nullptr);
    ASSERT_NO_FATAL_FAILURE(Add(5));
    // Changing the text of an announced entry must not disturb its images or ring, which are
    // checked after the removal.
    ASSERT_NO_FATAL_FAILURE(Client(412, Int(5) + Str("changed")));
    ASSERT_NO_FATAL_FAILURE(Remove(5));
    Frames(2);
    ASSERT_NE(button->GetButton(), nullptr);
    EXPECT_EQ(button->GetButton()->GetStrImage(), "todo_a5.png");
    EXPECT_NE(button->GetRing(), nullptr);
    EXPECT_EQ(button->GetShownSubType(), 5);

    ASSERT_NO_FATAL_FAILURE(Add(34));
    ASSERT_NO_FATAL_FAILURE(Remove(34));
    Frames(2);
    EXPECT_EQ(button->GetButton()->GetStrImage(), "dongtai_bianqiang_btn.png");
    EXPECT_EQ(button->GetRing(), nullptr);
    EXPECT_EQ(button->GetShownSubType(), -1);

    // 396 takes the button away; 395 brings it back showing the top entry.
    ASSERT_NO_FATAL_FAILURE(Add(3));
    ASSERT_NO_FATAL_FAILURE(Add(8));
    // The button object goes with 396, so from here on the test asks Button() again instead of
    // using the pointer taken at the start.
    ASSERT_NO_FATAL_FAILURE(Client(396));
    EXPECT_EQ(Button(), nullptr);
    ASSERT_NO_FATAL_FAILURE(Client(395));
    ASSERT_NE(Button(), nullptr);
    EXPECT_EQ(Button()->GetShownSubType(), 8);
    ASSERT_NE(Button()->GetButton(), nullptr);
    EXPECT_EQ(Button()->GetButton()->GetStrImage(), "todo_a8.png");
}

TEST_F(PresagePanel, ShortPayloadsOfTheToDoMessagesAreDropped)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    ASSERT_NO_FATAL_FAILURE(Add(5, "kept"));
    const std::string cutText = Int(7) + Str("abc").substr(0, 5);
    struct Case {
        unsigned int id;
        std::string payload;
    };
    // Each payload stops inside or just before a field its message needs: 409 has no number or
    // three bytes of one, 411 and 412 lack the text, and 414 lacks its second image or most of its
    // last number. 412 and 413 are aimed at the kept entry 5, so a handler that acted on a partial
    // read could alter or remove it.
    const std::vector<Case> cases = {
        {409, ""},          {409, Int(1).substr(0, 3)},     {411, Int(7)},
        {411, cutText},     {412, Int(5)},                  {413, Int(5).substr(0, 2)},
        {414, Int(1) + Str("a.png")}, {414, Int(1) + Str("a.png") + Str("b.png") + Int(5).substr(0, 1)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        ASSERT_NO_FATAL_FAILURE(Client(c.id, c.payload));
        EXPECT_EQ(Entries(), std::vector<int>{5});
        ASSERT_EQ(List().GetDataCount(), 1);
        EXPECT_EQ(List().GetAllUserData()[0].text, "kept");
        EXPECT_EQ(Panel(), nullptr);
    }
    ASSERT_NE(Button(), nullptr);
    EXPECT_EQ(Button()->GetShownSubType(), 5) << "a cut 414 announces nothing";
}

// Layouts without a widget, without the row container, or without the effect folders:
// the panel and the button do what they still can, and nothing touches freed memory on
// the way through opening, refreshing, the tabs, a row tap, closing and 396/395.
struct MissingCase {
    const char* what;
    // Names of widgets to leave out of the written layouts.
    std::set<std::string> without;
    bool container;
    bool effects;
    bool list;       // the panel's list shows a row container
    size_t rows;     // rows in it
    // Needs both a row to hang on and the effect folders, so it is false when either is absent.
    bool highlight;  // the newest row carries the effect
    bool button;     // the reminder button has its tap target
    // False without the effect folders, and also without the button the ring belongs to.
    bool ring;
};

// GoogleTest prints a parameter through this operator, so a failing case shows its description
// instead of raw bytes.
std::ostream& operator<<(std::ostream& out, const MissingCase& c) { return out << c.what; }

class PresageMissing : public PresagePanel, public ::testing::WithParamInterface<MissingCase> {
protected:
    // The layout options have to be set before anything is written. With effects the base class
    // writes the full set; without them only the layouts, both images of each table row and the
    // table itself are written, so the effects are the one thing absent.
    void WriteAssets() override
    {
        m_layoutOptions.without = GetParam().without;
        m_layoutOptions.container = GetParam().container;
        if (GetParam().effects) {
            PresagePanel::WriteAssets();
            return;
        }
        std::vector<std::string> images;
        for (const fixtures::PresageRow& r : m_rows) {
            images.push_back(r.showImage1);
            images.push_back(r.showImage2);
        }
        ASSERT_TRUE(uiw::SavePresageAssets(m_assets, images, m_layoutOptions));
        ASSERT_TRUE(fixtures::WritePresageTable(m_assets, m_rows));
    }
};

TEST_P(PresageMissing, ThePanelAndTheButtonKeepWhatTheyCanShow)
{
    const MissingCase& c = GetParam();
    ASSERT_NO_FATAL_FAILURE(Enter());
    ASSERT_NO_FATAL_FAILURE(Add(1, "a"));
    ASSERT_NO_FATAL_FAILURE(Add(2, "b"));
    ASSERT_NO_FATAL_FAILURE(Open(2));
    EXPECT_EQ(Container() != nullptr, c.list);
    if (Container()) {
        EXPECT_EQ(Container()->getChildren().size(), c.rows);
    }
    EXPECT_EQ(Panel()->GetHighlight() != nullptr, c.highlight);
    // The panel remembers which entry is newest even when it has no row or effect to show it with.
    EXPECT_EQ(Panel()->GetHighlightSubType(), 2);

    // Every tab, a refresh from the list, back to "all", then a tap on the newest row.
    for (void (CPresageUI::*tab)(Dax::CWidget*) : {&CPresageUI::OnTaskInfo, &CPresageUI::OnBianQiangInfo,
                                                   &CPresageUI::OnHuoDongInfo, &CPresageUI::OnBeiWangInfo})
        (Panel()->*tab)(nullptr);
    // Added while the last of the four tabs is open, where 5 does not belong (5 modulo 4 is 1).
    // Going back to "all" must then bring up its row and move the highlight to it.
    ASSERT_NO_FATAL_FAILURE(Add(5, "c"));
    Frames(2);
    ASSERT_NE(Panel(), nullptr);
    Panel()->OnAllInfo(nullptr);
    EXPECT_EQ(Panel()->GetHighlight() != nullptr, c.highlight);
    // Layouts without the list, the row container or the row's button offer nothing to tap, so the
    // click is skipped there.
    if (RowButton(5)) {
        ClickRow(5);
        ASSERT_NE(Panel(), nullptr);
        EXPECT_EQ(Panel()->GetHighlight(), nullptr);
    }
    ASSERT_NO_FATAL_FAILURE(Client(410));
    EXPECT_EQ(Panel(), nullptr);

    CProphetNotifyUI* button = Button();
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->GetButton() != nullptr, c.button);
    EXPECT_EQ(button->GetShownSubType(), 5) << "the announced entry is kept without a button too";
    EXPECT_EQ(button->GetRing() != nullptr, c.ring);
    if (button->GetButton()) {
        TakeHandled();
        Tap(button->GetButton());
        Frames(2);
        const std::vector<hudtest::Handled> opens = Of({409});
        ASSERT_EQ(opens.size(), 1u);
        // Still 5 although the row may have been clicked above: that click ends the panel's
        // highlight, while the button keeps its own announcement until it is tapped.
        EXPECT_EQ(Reader(opens[0]).ReadINT(), 5);
        EXPECT_EQ(button->GetRing(), nullptr);
        // The tap opened the panel again; it is closed so that 396 and 395 act on the button
        // alone.
        ASSERT_NO_FATAL_FAILURE(Client(410));
    }
    ASSERT_NO_FATAL_FAILURE(Client(396));
    EXPECT_EQ(Button(), nullptr);
    ASSERT_NO_FATAL_FAILURE(Client(395));
    ASSERT_NE(Button(), nullptr);
    EXPECT_EQ(Button()->GetButton() != nullptr, c.button);
}

// After the name and the omitted widgets, the values are container, effects, list, rows,
// highlight, button, ring. Losing the list or only its row container has the same result: no rows
// and no highlight, but a working button with its ring. Leaving out "currency_btn311" costs both
// the "all" tab and the reminder button, since they share that widget name. Without effect folders
// the two rows and the button remain, and only highlight and ring are gone.
INSTANTIATE_TEST_SUITE_P(
    Assets, PresageMissing,
    ::testing::Values(
        MissingCase{"everything", {}, true, true, true, 2, true, true, true},
        MissingCase{"no list", {"flip_area1"}, true, true, false, 0, false, true, true},
        MissingCase{"no row container", {}, false, true, false, 0, false, true, true},
        MissingCase{"rows without their button", {"currency_frame_91"}, true, true, true, 2, true, true, true},
        MissingCase{"rows without their texts", {"static_txt1", "static_txt2", "icon1"}, true, true, true, 2, true,
                    true, true},
        MissingCase{"no all tab and no reminder button", {"currency_btn311"}, true, true, true, 2, true, false, false},
        MissingCase{"no close button", {"currency_btn_close_u21"}, true, true, true, 2, true, true, true},
        MissingCase{"no effect folders", {}, true, false, true, 2, false, true, false}));

} // namespace
} // namespace presagetest
