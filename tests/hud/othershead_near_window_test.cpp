// The nearby list's window and rows: the button, its slide on 295 / 296, the mark for
// notable non-players, the tabs and the hint, the top alignment of short lists, rows
// that keep their place when one is inserted mid-scroll, drawing only the rows within
// one row of the band, the row colours and texts, and the row taps.
#include <limits>

#include "Logic/Friend/FriendsLogic.h"
#include "GuildFeed.h"
#include "Logic/Guild/CGuildManager.h"
#include "OthersHeadKit.h"
#include "SDK/gui/CButton.h"
#include "SDK/gui/CRadioGroup.h"
#include "SDK/gui/CScrollWidget.h"
#include "SDK/gui/CStaticText.h"

namespace othershead {
namespace {

using Dax::CNearInfoLogic;

// Fixture for the cases that look at the window. Open() and Close() go through the button's
// callback, as a tap does, and the other helpers find a row or a widget in it and return a
// recognisable value when it is missing.
class NearWindowTest : public OthersHeadTest {
protected:
    void Open()
    {
        ASSERT_NE(Near(), nullptr);
        // The callback toggles, so it is called only while the window is closed. Open() on an open
        // window then does nothing instead of closing it.
        if (!Near()->_IsInfoListOpend())
            Near()->_BtnClickedCallBack(nullptr);
        ASSERT_TRUE(Near()->_IsInfoListOpend());
    }
    void Close()
    {
        ASSERT_NE(Near(), nullptr);
        // The same guard the other way round: a toggle on a closed window would open it.
        if (Near()->_IsInfoListOpend())
            Near()->_BtnClickedCallBack(nullptr);
        ASSERT_FALSE(Near()->_IsInfoListOpend());
    }
    Dax::CScrollWidget* Area(const char* name)
    {
        // Looked up anew on each call, since closing the window destroys its widgets. Null when
        // the list or its window is gone, or when the child is no scroll area.
        Dax::CWidgetForm* list = Near() ? Near()->GetListWindow() : nullptr;
        return list ? dynamic_cast<Dax::CScrollWidget*>(list->GetChild(name)) : nullptr;
    }
    // The pointer is borrowed from the entry, which owns its row. It is null both for an id that
    // is not listed and for an entry without a row, so callers check it before use.
    static Dax::CWidgetForm* RowOf(const CNearInfoLogic::NearList& list, uint64_t id)
    {
        for (const Dax::SNearEntityInfo& e : list)
            if (e.llEntityId == id)
                return e.pRow.get();
        return nullptr;
    }
    // A row's top edge in its scroll area's coordinates; NaN, which equals nothing, for a
    // row that is missing or stands in no rows form.
    static float TopInArea(Dax::CWidgetForm* row)
    {
        if (!row || !row->getParent())
            return std::numeric_limits<float>::quiet_NaN();
        // Positions are lower left corners and y grows upwards, so the height is added to reach
        // the top edge. With the rows form at -200 and a row of 69 at 759 in it, the top edge is
        // at 628.
        return row->getParent()->getPosition().y + row->getPosition().y + row->getContentSize().height;
    }
    static std::string TextIn(Dax::CWidgetForm* row, const char* name)
    {
        Dax::CStaticText* t = row ? dynamic_cast<Dax::CStaticText*>(row->GetChild(name)) : nullptr;
        return t ? t->GetText() : "<none>";
    }
    static engine::Color3B ColourIn(Dax::CWidgetForm* row, const char* name)
    {
        Dax::CStaticText* t = row ? dynamic_cast<Dax::CStaticText*>(row->GetChild(name)) : nullptr;
        // A colour that no case expects, so a missing widget fails the comparison.
        return t ? t->GetColor() : engine::Color3B(1, 2, 3);
    }
    // n bosses whose levels fall with the id, so each arrives at the end.
    void Bosses(uint64_t first, int n, int topLevel = 90)
    {
        // Tiles fill lines of 30 from (3, 20), so no two bosses of one call share a tile. With
        // topLevel 90 the eighth has level 83.
        for (int i = 0; i < n; ++i)
            ASSERT_NO_FATAL_FAILURE(AddMonster({first + i, kBoss, topLevel - i, "b"}, 3 + i % 30, 20 + i / 30));
    }
};

TEST_F(NearWindowTest, TheButtonStandsFromTheStartAndOpensAndClosesTheWindow)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    ASSERT_NE(Near(), nullptr);
    ASSERT_NE(Window("main_auxiliary"), nullptr);
    // The button's form exists from the start, but the list window is created by opening it.
    EXPECT_EQ(Window("main_auxiliary_list"), nullptr);
    ASSERT_NO_FATAL_FAILURE(Open());
    Dax::CWidgetForm* list = Window("main_auxiliary_list");
    ASSERT_NE(list, nullptr);
    // Right-aligned above the button.
    Dax::CWidgetForm* button = Near()->GetButtonForm();
    ASSERT_NE(button, nullptr);
    // The list's lower edge lies on the button's upper edge, and the next check does the same for
    // the two right edges.
    EXPECT_FLOAT_EQ(list->getPosition().y, button->getPosition().y + button->getContentSize().height);
    EXPECT_FLOAT_EQ(list->getPosition().x + list->getContentSize().width,
                    button->getPosition().x + button->getContentSize().width);
    // The list and its top row lie on the screen the layouts are drawn for ("ui/960X640",
    // placed unscaled here; y grows upwards from its bottom).
    const engine::Size screen(960.f, 640.f);
    EXPECT_GE(list->getPosition().x, 0.f);
    EXPECT_LE(list->getPosition().x + list->getContentSize().width, screen.width);
    EXPECT_LE(list->getPosition().y + list->getContentSize().height, screen.height);
    Dax::CScrollWidget* area = dynamic_cast<Dax::CScrollWidget*>(list->GetChild("flip_area_else"));
    ASSERT_NE(area, nullptr);
    // Converted to world space because the area's position is relative to its window, while the
    // screen bounds are not.
    const engine::Vec2 areaTop = area->convertToWorldSpace(engine::Vec2(0.f, area->getContentSize().height));
    EXPECT_LE(areaTop.y, screen.height);
    EXPECT_GE(area->convertToWorldSpace(engine::Vec2(0.f, 0.f)).y, 0.f);
    Dax::CStaticText* hint = Near()->GetHint();
    ASSERT_NE(hint, nullptr);
    EXPECT_EQ(hint->GetText(), "t104310004");
    Dax::CStaticText* playersTitle = dynamic_cast<Dax::CStaticText*>(list->GetChild("static_txt_play"));
    ASSERT_NE(playersTitle, nullptr);
    EXPECT_EQ(playersTitle->GetText(), "t104310008");
    ASSERT_NO_FATAL_FAILURE(Close());
    EXPECT_EQ(Window("main_auxiliary_list"), nullptr);
    // The rows forms belong to the open window; after closing, the list must hold no pointer to
    // them.
    EXPECT_EQ(Near()->GetPlayerRows(), nullptr);
}

TEST_F(NearWindowTest, OthersTabFirstAndTheHintWhenTheCurrentTabHasNoRows)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    ASSERT_NO_FATAL_FAILURE(Open());
    Dax::CTab* tab = dynamic_cast<Dax::CTab*>(Near()->GetListWindow()->GetChild("lable_auxiliary"));
    ASSERT_NE(tab, nullptr);
    // Button 312 is the tab of the others, 311 the tab of the players.
    EXPECT_EQ(tab->GetSelectedButton(), "currency_btn312");
    ASSERT_NE(Near()->GetHint(), nullptr);
    EXPECT_TRUE(Near()->GetHint()->isVisible()) << "no others";
    ASSERT_NO_FATAL_FAILURE(AddMonster({5001, kBoss, 10, "b"}));
    // Frames ran while the monster arrived, so the list, its window and the hint are checked again
    // before use.
    ASSERT_NE(Near(), nullptr);
    ASSERT_NE(Near()->GetHint(), nullptr);
    ASSERT_NE(Near()->GetListWindow(), nullptr);
    EXPECT_FALSE(Near()->GetHint()->isVisible());
    Dax::CCheckbox* players = dynamic_cast<Dax::CCheckbox*>(Near()->GetListWindow()->GetChild("currency_btn311"));
    ASSERT_NE(players, nullptr);
    // The selection is set first, so that the callback finds the players tab current. The boss is
    // still listed on the other tab, which shows that the hint depends on the current tab alone.
    tab->SetSelCheckBox(players);
    Near()->_TabClickedCallBack(players);
    EXPECT_TRUE(Near()->GetHint()->isVisible()) << "no players";
    ASSERT_NO_FATAL_FAILURE(AddPlayer(8001, "a", 3));
    ASSERT_NE(Near(), nullptr);
    ASSERT_NE(Near()->GetHint(), nullptr);
    EXPECT_FALSE(Near()->GetHint()->isVisible());
    ASSERT_NO_FATAL_FAILURE(Close());
    ASSERT_NO_FATAL_FAILURE(Open());
    // The earlier tab widget went with the closed window, so it has to be fetched again. The
    // window was closed on the players tab, which makes the default visible.
    tab = dynamic_cast<Dax::CTab*>(Near()->GetListWindow()->GetChild("lable_auxiliary"));
    ASSERT_NE(tab, nullptr);
    EXPECT_EQ(tab->GetSelectedButton(), "currency_btn312") << "every opening starts on the others";
}

TEST_F(NearWindowTest, TheMarkStartsOnceWhileClosedAndGoesWhenOpened)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    ASSERT_NE(Near(), nullptr);
    EXPECT_EQ(Near()->GetEffect(), nullptr);
    ASSERT_NO_FATAL_FAILURE(AddMonster({5001, kBoss, 10, "b"}));
    ASSERT_NE(Near(), nullptr);
    CAniOtherShow* mark = Near()->GetEffect();
    ASSERT_NE(mark, nullptr) << "a boss near while the window is closed";
    // The flag is static and shared by all lists: cleared when the mark starts, set again once the
    // others list is empty.
    EXPECT_FALSE(CNearInfoLogic::GetEffectAllowed());
    ASSERT_NO_FATAL_FAILURE(AddMonster({5002, kBoss, 10, "b"}, 15, 10));
    ASSERT_NE(Near(), nullptr);
    // The same object as before: a second boss must not replace or restart a running mark.
    EXPECT_EQ(Near()->GetEffect(), mark) << "started once";
    ASSERT_NO_FATAL_FAILURE(Open());
    EXPECT_EQ(Near()->GetEffect(), nullptr);
    ASSERT_NO_FATAL_FAILURE(Close());
    // Closing looks at the list again and starts the mark anew, without waiting for another
    // arrival.
    EXPECT_NE(Near()->GetEffect(), nullptr) << "the bosses are still near";
    ASSERT_NO_FATAL_FAILURE(Leaves(101106, 5001));
    ASSERT_NE(Near(), nullptr);
    // One boss is left, so the mark stays. It goes with the last entry, not with the first to
    // leave.
    EXPECT_NE(Near()->GetEffect(), nullptr);
    ASSERT_NO_FATAL_FAILURE(Leaves(101106, 5002));
    ASSERT_NE(Near(), nullptr);
    EXPECT_EQ(Near()->GetEffect(), nullptr) << "the others list is empty";
    EXPECT_TRUE(CNearInfoLogic::GetEffectAllowed());
}

TEST_F(NearWindowTest, ANewListShowsTheMarkEvenWhenTheOneBeforeWentWithItsMarkOn)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    ASSERT_NO_FATAL_FAILURE(AddMonster({5001, kBoss, 10, "b"}));
    ASSERT_NE(Near(), nullptr);
    ASSERT_NE(Near()->GetEffect(), nullptr);
    // Precondition of the case: the list is destroyed while the static flag still forbids a mark.
    // If the flag stayed cleared, the new list could never show one.
    ASSERT_FALSE(CNearInfoLogic::GetEffectAllowed());
    Hub()._DestroyNearInfoLogic();
    Hub()._CreateNearInfoLogic();
    ASSERT_NE(Near(), nullptr);
    // Boss 5001 is still in the world, yet the new list doesn't look for those already present. It
    // takes another arrival, 5002, to bring the mark.
    EXPECT_TRUE(Near()->GetOthers().empty()) << "filled by events only";
    ASSERT_NO_FATAL_FAILURE(AddMonster({5002, kBoss, 10, "b"}, 15, 10));
    ASSERT_NE(Near(), nullptr);
    EXPECT_NE(Near()->GetEffect(), nullptr);
}

TEST_F(NearWindowTest, Message295SlidesTheButtonAwayAndClosesTheWindow296BringsItBack)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    ASSERT_NE(Near(), nullptr);
    // Held: the slide runs over frames and the button is read after them.
    const engine::RefPtr<Dax::CWidgetForm> button = Near()->GetButtonForm();
    ASSERT_NE(button.get(), nullptr);
    // The resting place, read before the slide; the button has to return to exactly this point.
    const engine::Vec2 home = Near()->GetHomePosition();
    EXPECT_EQ(button->getPosition(), home);
    ASSERT_NO_FATAL_FAILURE(Open());
    Post(295);
    ASSERT_TRUE(UntilHandled(295));
    ASSERT_NE(Near(), nullptr);
    // The window is closed when the message has been handled, before the slide has had its time.
    EXPECT_FALSE(Near()->_IsInfoListOpend());
    // Five steps of 0.05 make a quarter of a second, enough for the whole slide. Small steps let
    // the movement run as it does in play.
    for (int i = 0; i < 5; ++i)
        Pass(0.05f);
    EXPECT_FALSE(button->isVisible());
    // The button leaves to the right: x grows and y stays.
    EXPECT_GT(button->getPosition().x, home.x);
    EXPECT_FLOAT_EQ(button->getPosition().y, home.y);
    Post(296);
    ASSERT_TRUE(UntilHandled(296));
    for (int i = 0; i < 5; ++i)
        Pass(0.05f);
    EXPECT_TRUE(button->isVisible());
    EXPECT_FLOAT_EQ(button->getPosition().x, home.x);
    EXPECT_FLOAT_EQ(button->getPosition().y, home.y);
    ASSERT_NE(Near(), nullptr);
    // False tells the caller that a message the list doesn't know was not consumed.
    EXPECT_FALSE(Near()->MessageProc(297, nullptr, 0));
}

TEST_F(NearWindowTest, FiveRowsOrFewerStandAtTheTopOfTheArea)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    const float r = CNearInfoLogic::RowHeight();
    // Five rows of 69 fill the area of 345 exactly, so this is the largest count with nothing to
    // scroll.
    for (int n : {1, 3, 5}) {
        SCOPED_TRACE(n);
        // The count is part of the ids, 5010 for one row and 5050 to 5054 for five, so the rounds
        // never share a monster.
        ASSERT_NO_FATAL_FAILURE(Bosses(5000 + 10 * n, n));
        ASSERT_NO_FATAL_FAILURE(Open());
        Dax::CScrollWidget* area = Area("flip_area_else");
        ASSERT_NE(area, nullptr);
        const float top = area->getContentSize().height;
        int i = 0;
        for (const Dax::SNearEntityInfo& e : Near()->GetOthers()) {
            ASSERT_NE(e.pRow.get(), nullptr);
            // The first row's top edge is the area's top edge and each further one lies a row
            // lower: 345, 276, 207 and so on. Content shorter than the area would otherwise rest
            // at its bottom, as y starts there.
            EXPECT_FLOAT_EQ(TopInArea(e.pRow.get()), top - r * i) << "row " << i;
            EXPECT_TRUE(e.pRow->isVisible());
            ++i;
        }
        // Closed before the monsters leave, so each round builds its rows and places them from a
        // fresh opening.
        ASSERT_NO_FATAL_FAILURE(Close());
        for (int k = 0; k < n; ++k)
            ASSERT_NO_FATAL_FAILURE(Leaves(101106, 5000 + 10 * n + k));
    }
}

TEST_F(NearWindowTest, AnInsertMidScrollKeepsTheRowsAboveAndMovesTheRowsBelowDown)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    const float r = CNearInfoLogic::RowHeight();
    // Eight rows are 552 high in an area of 345, so there is room to scroll both ways from the
    // offset set below.
    ASSERT_NO_FATAL_FAILURE(Bosses(5001, 8));  // levels 90 .. 83
    ASSERT_NO_FATAL_FAILURE(Open());
    Dax::CScrollWidget* area = Area("flip_area_else");
    ASSERT_NE(area, nullptr);
    // Held: its height is read after a monster's arrival.
    const engine::RefPtr<Dax::CWidgetForm> rows = Near()->GetOtherRows();
    ASSERT_NE(rows.get(), nullptr);
    area->SetContainerOffset(engine::Vec2(0.f, -100.f), false);
    // Called by hand after the offset was moved, as the list updates its rows in this callback.
    Near()->OtherScrollMoveCB(-1, -1);
    std::vector<float> before;
    // Index id - 5001: the tops are stored in the order of the ids, which is also the order of the
    // rows.
    for (uint64_t id = 5001; id <= 5008; ++id)
        before.push_back(TopInArea(RowOf(Near()->GetOthers(), id)));
    // Level 86 goes after the one of level 86 already there (5005), before 85.
    ASSERT_NO_FATAL_FAILURE(AddMonster({5100, kBoss, 86, "new"}, 20, 25));
    ASSERT_NE(Near(), nullptr);
    const std::vector<uint64_t> ids = Ids(Near()->GetOthers());
    // Guards the access to ids[5] below, which would read past the end of a shorter list.
    ASSERT_GT(ids.size(), 5u);
    EXPECT_EQ(ids[5], 5100u) << "after 90..86 of arrival order";
    for (uint64_t id = 5001; id <= 5005; ++id)
        EXPECT_FLOAT_EQ(TopInArea(RowOf(Near()->GetOthers(), id)), before[id - 5001]) << "above: " << id;
    // The rows form grows upwards from its lower edge by one row. To keep the rows above in place
    // it has to go down by the same amount, from -100 to -169. The rows below keep their place
    // inside the form and so move down by 69 with it.
    for (uint64_t id = 5006; id <= 5008; ++id)
        EXPECT_FLOAT_EQ(TopInArea(RowOf(Near()->GetOthers(), id)), before[id - 5001] - r) << "below: " << id;
    // Nine rows make 621. The height must follow the number of rows, or the last ones could not be
    // reached by scrolling.
    EXPECT_FLOAT_EQ(rows->getContentSize().height, 9 * r);

    // And a removal closes the gap from below.
    ASSERT_NO_FATAL_FAILURE(Leaves(101106, 5100));
    ASSERT_NE(Near(), nullptr);
    // The offset has to be taken back along with the height, so all eight rows stand where they
    // were before the insert.
    for (uint64_t id = 5001; id <= 5008; ++id)
        EXPECT_FLOAT_EQ(TopInArea(RowOf(Near()->GetOthers(), id)), before[id - 5001]) << id;
}

TEST_F(NearWindowTest, OnlyRowsWithinOneRowOfTheBandAreDrawn)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    const float r = CNearInfoLogic::RowHeight();
    // The numbers in this case are worked out for rows of 69 in a band of 345. On a scaled display
    // they would mean nothing, so the case stops here.
    ASSERT_FLOAT_EQ(r, uiw::kNearRowHeight) << "design pixels on a plain display";
    ASSERT_NO_FATAL_FAILURE(Bosses(5001, 12));
    ASSERT_NO_FATAL_FAILURE(Open());
    Dax::CScrollWidget* area = Area("flip_area_else");
    ASSERT_NE(area, nullptr);
    ASSERT_FLOAT_EQ(area->getContentSize().height, uiw::kNearAreaHeight);
    // 12 rows of 69 (828 high) scrolled so that rows from 200 to 545 of the content
    // are in the 345 band; drawn: rows reaching above 131 and starting below 614.
    area->SetContainerOffset(engine::Vec2(0.f, -200.f), false);
    // The arguments differ from call to call in these cases; the expected rows follow from the
    // offset alone.
    Near()->OtherScrollMoveCB(3, 4);
    std::vector<bool> drawn;
    for (const Dax::SNearEntityInfo& e : Near()->GetOthers()) {
        ASSERT_NE(e.pRow.get(), nullptr);
        drawn.push_back(e.pRow->isVisible());
    }
    // Row i reaches from 828 - 69 * (i + 1) to 828 - 69 * i. Row 2 starts at 621, not below 614,
    // and is hidden; row 3 starts at 552 and is drawn. Row 10 ends at 138, above 131, and is
    // drawn; row 11 ends at 69 and is not.
    EXPECT_EQ(drawn, (std::vector<bool>{false, false, false, true, true, true, true, true, true, true, true, false}));
    // Back at the top: the first rows and one beyond the band.
    area->SetContainerOffset(engine::Vec2(0.f, 345.f - 828.f), false);
    Near()->OtherScrollMoveCB(-1, 0);
    drawn.clear();
    for (const Dax::SNearEntityInfo& e : Near()->GetOthers()) {
        ASSERT_NE(e.pRow.get(), nullptr);
        drawn.push_back(e.pRow->isVisible());
    }
    EXPECT_EQ(drawn, (std::vector<bool>{true, true, true, true, true, true, false, false, false, false, false, false}));
}

TEST_F(NearWindowTest, RowTextsAndColoursByRelationKindAndQuality)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    ASSERT_NE(Dax::CGuildManager::GetInstance(), nullptr);
    ASSERT_NE(Dax::CFriendsLogic::GetInstance(), nullptr);
    guildfeed::HeroGuild(*Dax::CGuildManager::GetInstance(), 100, "own", {200}, {300});
    // Friend and enemy marks and the guild relations are set before the arrivals, so each player
    // is listed with his relation and his row is built from it.
    Dax::CFriendsLogic::GetInstance()->SetListed(8002, 0, true);
    Dax::CFriendsLogic::GetInstance()->SetListed(8003, 1, true);
    // One player for each relation, with the category text and the colour of his row. The stranger
    // has an empty category, which is still a widget with a text and not a missing one.
    const struct {
        uint64_t id;
        uint64_t guild;
        const char* category;
        engine::Color3B colour;
    } players[] = {
        {8001, 0, "", {255, 255, 255}},
        {8002, 0, "t102220002", {0, 255, 127}},
        {8003, 0, "t102220003", {255, 0, 0}},
        {8004, 300, "t102220004", {255, 0, 0}},
        {8005, 100, "t102220005", {0, 0, 255}},
        {8006, 200, "t102220006", {0, 255, 255}},
    };
    int tile = 3;
    for (const auto& p : players)
        ASSERT_NO_FATAL_FAILURE(AddPlayer(p.id, "p" + std::to_string(p.id), 33, p.guild, tile++, 14));
    ASSERT_NO_FATAL_FAILURE(AddMonster({5001, kRenamed, 12, "hidden"}, 3, 16));
    ASSERT_NO_FATAL_FAILURE(AddMonster({5002, kBoss, 13, "boss"}, 4, 16));
    ASSERT_NO_FATAL_FAILURE(AddMonster({5003, kElite, 14, "elite"}, 5, 16));
    ASSERT_NO_FATAL_FAILURE(AddNpc(6001, kListedNpc));
    const struct {
        uint64_t id;
        int templateId;
        uint8_t extras;
        engine::Color3B colour;
    } drops[] = {
        {7001, kDropB, 4, {0, 225, 0}},      {7002, kDropB, 6, {160, 32, 240}}, {7003, kDropB, 1, {225, 225, 225}},
        {7004, kDropA, 0, {225, 225, 0}},    {7005, kFirstDrop, 0, {255, 97, 0}},
        {7006, kDropC, 0, {225, 225, 225}},  // a colour index outside 0 to 5
    };
    for (const auto& d : drops)
        ASSERT_NO_FATAL_FAILURE(AddDrop(d.id, d.templateId, d.extras, 0, tile++, 18));
    ASSERT_NO_FATAL_FAILURE(Open());

    for (const auto& p : players) {
        SCOPED_TRACE(p.id);
        Dax::CWidgetForm* row = RowOf(Near()->GetPlayers(), p.id);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(TextIn(row, "static_txt_mc"), "p" + std::to_string(p.id));
        // The level column is the number followed directly by a text, so level 33 reads
        // "33t102220001".
        EXPECT_EQ(TextIn(row, "static_txt_dj"), "33t102220001");
        EXPECT_EQ(TextIn(row, "static_txt_lb"), p.category);
        // The relation colours all three columns of a player's row, not just the name.
        for (const char* w : {"static_txt_mc", "static_txt_dj", "static_txt_lb"})
            EXPECT_EQ(ColourIn(row, w), p.colour) << w;
    }
    const struct {
        uint64_t id;
        const char *name, *level, *category;
    } monsters[] = {{5001, "t102220011", "12t102220001", "BOSS"},
                    {5002, "boss", "13t102220001", "BOSS"},
                    {5003, "elite", "14t102220001", "t102220007"}};
    for (const auto& m : monsters) {
        SCOPED_TRACE(m.id);
        Dax::CWidgetForm* row = RowOf(Near()->GetOthers(), m.id);
        ASSERT_NE(row, nullptr);
        // Monster 5001 arrived with the name "hidden", but its template kRenamed makes the row
        // show a fixed text instead. It still counts as a boss in the category column.
        EXPECT_EQ(TextIn(row, "static_txt_mc"), m.name);
        EXPECT_EQ(TextIn(row, "static_txt_dj"), m.level);
        EXPECT_EQ(TextIn(row, "static_txt_lb"), m.category);
        EXPECT_EQ(ColourIn(row, "static_txt_mc"), engine::Color3B(255, 0, 0));
    }
    Dax::CWidgetForm* npc = RowOf(Near()->GetOthers(), 6001);
    ASSERT_NE(npc, nullptr);
    EXPECT_EQ(TextIn(npc, "static_txt_mc"), "t105010040");
    EXPECT_EQ(ColourIn(npc, "static_txt_mc"), engine::Color3B(0, 255, 0));
    // An NPC's row shows no level; the column is there and empty.
    EXPECT_EQ(TextIn(npc, "static_txt_dj"), "");
    for (const auto& d : drops) {
        SCOPED_TRACE(d.id);
        Dax::CWidgetForm* row = RowOf(Near()->GetOthers(), d.id);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(ColourIn(row, "static_txt_mc"), d.colour);
        EXPECT_EQ(ColourIn(row, "static_txt_dj"), d.colour);
    }
    EXPECT_EQ(TextIn(RowOf(Near()->GetOthers(), 7004), "static_txt_mc"), "herb");
    EXPECT_EQ(TextIn(RowOf(Near()->GetOthers(), 7004), "static_txt_dj"), "3t102220001");
    // Called directly, as no drop above has 7, 3 or 5 extras.
    EXPECT_EQ(CNearInfoLogic::_GetEquipColorType(7), 0);
    EXPECT_EQ(CNearInfoLogic::_GetEquipColorType(3), 1);
    EXPECT_EQ(CNearInfoLogic::_GetEquipColorType(5), 3);
}

TEST_F(NearWindowTest, CopperAndGoldOnTheGroundHaveTheirRows)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    // Money lies on the ground as a drop whose template id is negative, so a test for "greater
    // than zero" would take it for a missing template and leave it without a row.
    ASSERT_NO_FATAL_FAILURE(AddDrop(7101, kCopperDrop, 0, 0, 3, 18));
    ASSERT_NO_FATAL_FAILURE(AddDrop(7102, kGoldDrop, 0, 0, 4, 18));
    ASSERT_NO_FATAL_FAILURE(Open());
    const struct {
        uint64_t id;
        const char* name;
        engine::Color3B colour;
    } drops[] = {{7101, "copper", {225, 225, 225}}, {7102, "gold", {0, 225, 0}}};
    for (const auto& d : drops) {
        SCOPED_TRACE(d.id);
        Dax::CWidgetForm* row = RowOf(Near()->GetOthers(), d.id);
        ASSERT_NE(row, nullptr) << "a template of a negative id is a template";
        EXPECT_EQ(TextIn(row, "static_txt_mc"), d.name);
        // Both show level 1, and the gold has the green of a better drop while the copper has the
        // plain grey.
        EXPECT_EQ(TextIn(row, "static_txt_dj"), "1t102220001");
        EXPECT_EQ(ColourIn(row, "static_txt_mc"), d.colour);
    }
}

TEST_F(NearWindowTest, TappingAMonsterRowSelectsItAsATouchWould)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    ASSERT_NO_FATAL_FAILURE(AddMonster({5001, kBoss, 13, "boss"}));
    ASSERT_NO_FATAL_FAILURE(Open());
    Dax::CWidgetForm* row = RowOf(Near()->GetOthers(), 5001);
    ASSERT_NE(row, nullptr);
    // The handler is given the button inside the row, not the row itself, just as a real tap would
    // pass it.
    Dax::CButton* tap = dynamic_cast<Dax::CButton*>(row->GetChild("batch_btn_kuang_u1"));
    ASSERT_NE(tap, nullptr);
    Near()->_ListItemClicked(tap);
    // One tap has three results that belong together: the hero's target, the portrait's target and
    // the open portrait window. Checking only one would miss a selection done halfway.
    EXPECT_EQ(Hero()->GetTargetID(), 5001u) << "the hero engages it";
    ASSERT_NE(Portrait(), nullptr);
    EXPECT_EQ(Portrait()->GetTargetID(), 5001u);
    EXPECT_NE(Window("main_npchead"), nullptr);
}

TEST_F(NearWindowTest, TappingAnItemRowWalksTheHeroThereAndSendsThePickUpOnArrival)
{
    ASSERT_NO_FATAL_FAILURE(Enter(10, 10));
    ASSERT_NO_FATAL_FAILURE(AddDrop(7001, kDropA, 0, 0, 13, 10));
    // The hero is busy walking elsewhere.
    Hero()->_SetMoveSpeed(400);
    // A walk towards (30, 25) is under way when the row is tapped. The tap has to replace it, or
    // the hero would end up there instead of at the drop.
    Hero()->StartMove(PathSeek::Position(30, 25), true);
    Frames(2);
    ASSERT_NO_FATAL_FAILURE(Open());
    Dax::CWidgetForm* row = RowOf(Near()->GetOthers(), 7001);
    ASSERT_NE(row, nullptr);
    Near()->_ListItemClicked(dynamic_cast<Dax::CButton*>(row->GetChild("batch_btn_kuang_u1")));
    // Nothing may be sent at the tap itself, since the hero is still three tiles away from the
    // drop.
    EXPECT_TRUE(AtServer(104211).empty()) << "not before the walk";
    // Ends when the hero has no activity left, but after 100 steps of 0.05 at the latest, so a
    // walk that never ends fails the checks below instead of hanging the test.
    for (int i = 0; i < 100 && Hero()->GetCurActivity(); ++i)
        Pass(0.05f);
    std::vector<loopback::ReceivedFrame> picks = AtServer(104211, 1);
    ASSERT_FALSE(picks.empty()) << "the pick-up reached the server";
    // Each request received must name this drop, its id as eight bytes, highest first. The number
    // of requests is left open.
    for (const loopback::ReceivedFrame& f : picks)
        EXPECT_EQ(f.payload, BE64(7001));
    // He stands on the drop's own tile, so the pick-up belongs to the walk started by the tap and
    // not to the earlier one.
    EXPECT_EQ(Hero()->GetTileX(), 13);
    EXPECT_EQ(Hero()->GetTileY(), 10);
}

} // namespace
} // namespace othershead
