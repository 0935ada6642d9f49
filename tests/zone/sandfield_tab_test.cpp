// The sand-field page of the country window: opened through the country window's tab, the
// record selecting the next battle, the boss list with its limits and scrolling, the
// information panel by kill type, the four buttons and their requests, the boss figure
// and the first-pass reward strip, the hero's dressed figure, and closing with the window.

#include <gtest/gtest.h>

#include "SandFieldKit.h"
#include "Config/CItem.h"
#include "Engine/Sprite.h"
#include "Logic/Challenge/zhandouUI.h"
#include "Logic/Package/CItemIconBox.h"
#include "Logic/Setting/CSystemSetting.h"
#include "Logic/Tips/TipsMgr.h"
#include "SDK/Animation/NewAnimation.h"
#include "SDK/core/CDataBuff.h"
#include "SDK/gui/CScrollWidget.h"
#include "ShowObject/COtherShow.h"
#include "ShowObject/DressUpAnimationShow.h"
#include "ShowObject/OneAnimationShow.h"
#include "Utility/Utility.h"

namespace {

using namespace sandfield;
using fixtures::Bytes;
using fixtures::ByteWriter;

// The two colours the panel's lines are compared with. ColourOf returns neither of them when a
// widget is missing.
const engine::Color3B kGreen(0, 255, 0);
const engine::Color3B kRed(255, 0, 0);

// Tests act through the country window and server records, then read the page back by widget name.
// The helpers turn a missing widget into a failure or into a value no check expects, so an absent
// widget cannot pass for a hidden or disabled one.
class SandFieldTab : public SandFieldTest {
protected:
    void SetUp() override
    {
        SandFieldTest::SetUp();
        // 111300002, 111300004, 111300012 and 103520026 stay out: their defaults show.
        Words({111300001, 111300005, 111300006, 111300007, 111300010, 111300011, 111300013, 111300014, 111300015,
               111300016, 111300017, 111300018, 110810001, 106210017});
        // These three take a number, so the tests see the filled text, such as 挑战3次 for a record
        // with 3 challenges.
        Word(111300019, "挑战%d次");
        Word(111300020, "求援%d次");
        Word(101410119, "等级%d");
    }

    // The country window, then its sand-field tab by code, as the to-do entry chooses it.
    void OpenTab()
    {
        ASSERT_NO_FATAL_FAILURE(Client(MsgId::kCountryPanelOpen));
        Frames(1);
        ASSERT_NE(Window("country"), nullptr);
        // The page message carries a short that picks the tab, and 3 is the sand field.
        Dax::CDataBuff tab;
        tab.PushShort(3);
        ASSERT_NO_FATAL_FAILURE(Client(MsgId::kCountryPanelPage, hudtest::Bytes(tab)));
        Frames(1);
        ASSERT_NE(Tab(), nullptr);
    }
    // Sends a whole record. highest is the id of the last battle passed, 0 for none. A first pass
    // ends with the battle and its seconds, as in 5001 and 70. An own result is the battle, its
    // seconds and 1 for killed alone or 0 for passed with help.
    void Record(int highest, int challenges, int helps, const std::vector<fixtures::ScbzFirstPass>& pass = {},
                const std::vector<fixtures::ScbzSelf>& self = {})
    {
        ASSERT_NO_FATAL_FAILURE(
            Server(MsgId::kScbzInfo, fixtures::ScbzInfoMessage(highest, challenges, helps, pass, self)));
    }

    // Null while the page is closed, which the tests use to tell that it is gone. Fetch it anew
    // after closing and reopening.
    static Dax::CWidgetForm* Tab() { return Logic()->GetMainForm(); }
    static Dax::CWidgetForm* Row(int index)
    {
        // Rows are found by an index from 0, so battle 5000 is row 0. The spelling of the prefix
        // is part of the child's name and has to match it exactly.
        Dax::CWidgetForm* list = Logic()->GetBossList();
        return list ? dynamic_cast<Dax::CWidgetForm*>(list->GetChild("#chanlleng_" + std::to_string(index))) : nullptr;
    }
    // Whether a row of the list is enabled; a row the list lacks fails the test instead of being read.
    static bool RowEnabled(int index)
    {
        // The false returned for a missing row would satisfy an EXPECT_FALSE by itself, hence the
        // extra failure.
        Dax::CWidgetForm* row = Row(index);
        if (!row) ADD_FAILURE() << "no row " << index;
        return row && row->GetIsEnable();
    }
    template <class T>
    static T* In(const char* name)
    {
        // Null stands for a closed page, a missing child or a child of another type, and the
        // helpers below build on that.
        return Tab() ? dynamic_cast<T*>(Tab()->GetChild(name)) : nullptr;
    }
    static std::string TabText(const char* name)
    {
        // Records a failure for a missing widget but still returns a text, so the test goes on
        // without reading through a null pointer.
        Dax::CStaticText* t = In<Dax::CStaticText>(name);
        EXPECT_NE(t, nullptr) << name;
        return t ? t->GetText() : std::string("<none>");
    }
    static engine::Color3B ColourOf(const char* name)
    {
        // The fallback (1, 2, 3) equals neither kGreen nor kRed, so a comparison with either fails
        // when the widget is missing.
        Dax::CStaticText* t = In<Dax::CStaticText>(name);
        return t ? t->GetColor() : engine::Color3B(1, 2, 3);
    }
    static bool Shown(const char* name)
    {
        // The check here matters for the hidden case: without it a widget missing from the layout
        // would count as not shown.
        Dax::CWidget* w = In<Dax::CWidget>(name);
        EXPECT_NE(w, nullptr) << name;
        return w && w->isVisible();
    }
    static float ListOffset()
    {
        // The expected offsets are 0 or negative, so the fallback of 1 matches none of them.
        Dax::CScrollWidget* flip = In<Dax::CScrollWidget>("flip_area1");
        return flip && flip->GetContainer() ? flip->GetContainer()->getPosition().y : 1.f;
    }
    // A touch on a list row; a tap goes through the scroll area after its click delay.
    void TapRow(int index)
    {
        Dax::CWidgetForm* row = Row(index);
        ASSERT_NE(row, nullptr) << index;
        // Brings the row into the visible part of the scroll area first, as a touch on a row
        // scrolled out of sight would not reach it. The position is given as a battle id, so row 8
        // is 5008.
        Logic()->SetFlipPosition(5000 + index);
        Frames(1);
        Tap(row);
        Pass(0.5f);
        Frames(1);
    }
    // For buttons outside the scroll areas: two frames are enough and no click delay has to pass.
    void TapButton(const char* name)
    {
        Dax::CButton* button = In<Dax::CButton>(name);
        ASSERT_NE(button, nullptr) << name;
        Tap(button);
        Frames(2);
    }
};

// Follows one page through its life: opened without a choice, filled by the first record, asked
// for again while open, and closed with its window. The selected battle is the one thing checked
// to outlive the close.
TEST_F(SandFieldTab, TheCountryWindowsTabOpensThePageAndTheFirstRecordSelectsBattleOne)
{
    ASSERT_NO_FATAL_FAILURE(EnterWorld());
    Requests(MsgId::kScbzInfoRequest);
    ASSERT_NO_FATAL_FAILURE(OpenTab());
    Dax::CWidgetForm* country = Window("country");
    EXPECT_EQ(Tab()->getParent(), country->GetChild("form_shachang"));
    ASSERT_TRUE(WaitAtServer(MsgId::kScbzInfoRequest, 1));
    EXPECT_EQ(Requests(MsgId::kScbzInfoRequest), (std::vector<std::string>{std::string()})) << "the id alone";
    EXPECT_EQ(Logic()->GetSelectZoneID(), 0) << "nothing chosen before the record";
    // A hundred rows with their captions, tags and names.
    for (int i : {0, 1, 57, 99}) {
        ASSERT_NE(Row(i), nullptr) << i;
        // The tag carries the battle id, while the caption counts from 1: row 57 has tag 5057,
        // shows battle 58 and lies at 57 * 48 = 2736.
        EXPECT_EQ(Row(i)->getTag(), 5000 + i);
        EXPECT_EQ(Text(Row(i), "currency_btn211"), "第" + std::to_string(i + 1) + "战");
        EXPECT_FLOAT_EQ(Row(i)->getPositionY(), 48.f * static_cast<float>(i));
    }
    ASSERT_NE(Logic()->GetBossList(), nullptr);
    // The height is that of 100 rows of 48.
    EXPECT_FLOAT_EQ(Logic()->GetBossList()->getContentSize().height, 4800.f);
    EXPECT_EQ(dynamic_cast<Dax::CButton*>(Tab()->GetChild("currency_btn411"))->GetText(), "t111300016");
    EXPECT_EQ(TabText("static_txt6"), "t111300001");
    EXPECT_EQ(TabText("static_txt14"), "t111300010");
    ASSERT_NE(Logic()->GetSelectSprite(), nullptr);
    // The selection frame exists from the start but stays hidden until a battle is chosen.
    EXPECT_FALSE(Logic()->GetSelectSprite()->isVisible());

    // Nothing passed: battle 1 is next, every later row is closed to touch.
    ASSERT_NO_FATAL_FAILURE(Record(0, 3, 0));
    // A highest battle of 0 means none passed, so the choice falls on the first id, 5000, and not
    // on 0 + 1.
    EXPECT_EQ(Logic()->GetSelectZoneID(), 5000);
    EXPECT_TRUE(RowEnabled(0));
    for (int i : {1, 2, 50, 99})
        EXPECT_FALSE(RowEnabled(i)) << i;
    EXPECT_TRUE(Shown("currency_btn_banner4_u1"));
    EXPECT_TRUE(Shown("currency_btn_banner4_u2"));
    EXPECT_FALSE(Shown("static_txt15"));
    EXPECT_FALSE(Shown("shachangbaizhan_die1"));
    Dax::CButton* help = In<Dax::CButton>("currency_btn_banner4_u2");
    // The tag holds the mode of this button: 0 asks for help, 1 sweeps the battle. Tag and caption
    // change together.
    EXPECT_EQ(help->getTag(), 0);
    EXPECT_EQ(help->GetText(), "t111300015");
    EXPECT_EQ(TabText("static_txt7"), "尚未击杀");
    EXPECT_EQ(ColourOf("static_txt7"), kRed);
    EXPECT_EQ(TabText("static_txt11"), "无");
    EXPECT_EQ(TabText("static_txt12"), "无");
    EXPECT_EQ(TabText("static_txt5"), "挑战3次");
    // The colour goes by the counter: 3 challenges left show green, while the 0 below shows red.
    EXPECT_EQ(ColourOf("static_txt5"), kGreen);
    EXPECT_EQ(TabText("static_txt4"), "求援0次");
    EXPECT_EQ(ColourOf("static_txt4"), kRed) << "a counter of 0";
    // The boss and the first-pass reward of battle 1.
    EXPECT_EQ(TabText("static_txt1"), "等级42");
    EXPECT_EQ(TabText("static_txt3"), "沙场守将");
    EXPECT_EQ(TabText("static_txt2"), "t104420059沙场5000");
    ASSERT_NE(Logic()->GetBossShow(), nullptr);
    EXPECT_EQ(Logic()->GetBossShow()->getParent(), Tab()->GetChild("form_boss"));
    ASSERT_EQ(Logic()->GetRewardIcons().size(), 1u);
    EXPECT_EQ(Logic()->GetRewardIcons().front()->GetBindingItem()->GetTempleteId(), 7u);
    // Two of item 7 come from the second of the battle's reward lists, which is the one the strip
    // reads.
    EXPECT_EQ(Logic()->GetRewardIcons().front()->GetBindingItem()->GetItemCurrentNum(), 2) << "list 2, not list 1";
    // The frame sits on the chosen row; the hero stands in his area.
    ASSERT_NE(Logic()->GetSelectSprite(), nullptr);
    ASSERT_NE(Row(0), nullptr);
    EXPECT_TRUE(Logic()->GetSelectSprite()->isVisible());
    // Compared for exact equality, because the frame is expected to take over the row's own y.
    EXPECT_EQ(Logic()->GetSelectSprite()->getPosition().y, Row(0)->getPosition().y);
    ASSERT_NE(Logic()->GetRoleSprite(), nullptr);
    EXPECT_EQ(Logic()->GetRoleSprite()->getParent(), Tab()->GetChild("form_wanjia"));
    Frames(1);
    EXPECT_TRUE(Drawn(Tab(), "static_txt7"));
    EXPECT_TRUE(Drawn(Tab(), "static_txt3"));
    EXPECT_FALSE(DrawnIn(Logic()->GetRoleSprite()).empty()) << "the hero is drawn";
    // The boss's pages load in the background; its first tick after them shows it.
    ASSERT_TRUE(FramesUntil([] {
        // Both conditions are needed: the animation may not be there yet, and its page size is
        // unknown until the background load is done.
        const CNewAnimation* boss = Logic()->GetBossShow()->GetAnimation();
        return boss && boss->IsPageSizeKnown();
    }));
    // One interval of the animation brings the first tick after loading, without which nothing of
    // the boss would be drawn yet.
    Pass(Logic()->GetBossShow()->GetAnimation()->GetInterval());
    EXPECT_FALSE(DrawnIn(Logic()->GetBossShow()).empty()) << "the boss is drawn";

    // The tab again: only the request; the page stays.
    Dax::CWidgetForm* page = Tab();
    Dax::CDataBuff again;
    again.PushShort(3);
    ASSERT_NO_FATAL_FAILURE(Client(MsgId::kCountryPanelPage, hudtest::Bytes(again)));
    ASSERT_TRUE(WaitAtServer(MsgId::kScbzInfoRequest, 1));
    // The same pointer shows that choosing the tab again did not build a second page.
    EXPECT_EQ(Tab(), page);

    // The window's close takes the page, the figures and the strip away; the choice stays.
    Tap(country->GetChild("currency_btn_close_u1"));
    ASSERT_TRUE(UntilHandled(MsgId::kCountryPanelClose));
    Frames(2);
    EXPECT_EQ(Window("country"), nullptr);
    // The logic has to drop its pointers together with the window that held these widgets,
    // otherwise they would point at destroyed objects. Each getter is therefore checked for null.
    EXPECT_EQ(Tab(), nullptr);
    EXPECT_EQ(Logic()->GetBossList(), nullptr);
    EXPECT_EQ(Logic()->GetBossShow(), nullptr);
    EXPECT_EQ(Logic()->GetRoleSprite(), nullptr);
    EXPECT_EQ(Logic()->GetSelectSprite(), nullptr);
    EXPECT_TRUE(Logic()->GetRewardIcons().empty());
    // The choice is a plain id and not part of the page, so it can survive the close.
    EXPECT_EQ(Logic()->GetSelectZoneID(), 5000);
}

// Walks through the kinds of battle the panel tells apart: killed alone, passed with help, passed
// without an own result, and not yet reached. The order matters, since the third kind leaves marks
// and buttons as the battle before it set them.
TEST_F(SandFieldTab, ThePanelFollowsTheKillTypeAndTheButtonsSendTheirRequests)
{
    ASSERT_NO_FATAL_FAILURE(EnterWorld());
    ASSERT_NO_FATAL_FAILURE(OpenTab());
    ASSERT_NO_FATAL_FAILURE(Record(5003, 2, 1, {{4, "先锋", 5001, 70}, {5, "次锋", 5001, 90}},
                                   {{5000, 65, 1}, {5001, 80, 0}}));
    // The highest battle passed is 5003, so the next one is 5003 + 1. Rows up to index 4 stay open
    // and index 5 is the first closed one.
    EXPECT_EQ(Logic()->GetSelectZoneID(), 5004) << "the next battle";
    EXPECT_TRUE(RowEnabled(4));
    EXPECT_FALSE(RowEnabled(5));
    Dax::CButton* help = In<Dax::CButton>("currency_btn_banner4_u2");

    // Killed alone: the own time, the marks, and sweeping.
    ASSERT_NO_FATAL_FAILURE(TapRow(0));
    EXPECT_EQ(Logic()->GetSelectZoneID(), 5000);
    // The own result of 65 seconds is split into 1 minute and 5 seconds.
    EXPECT_EQ(TabText("static_txt7"), "1分5秒");
    EXPECT_EQ(ColourOf("static_txt7"), kGreen);
    EXPECT_EQ(TabText("static_txt15"), "已获取");
    EXPECT_TRUE(Shown("static_txt15"));
    EXPECT_TRUE(Shown("shachangbaizhan_die1"));
    EXPECT_EQ(help->getTag(), 1);
    EXPECT_EQ(help->GetText(), "t111300014");
    Requests(MsgId::kScbzSweepRequest);
    // With tag 1 the button sends a sweep request holding the battle id alone. The same button
    // with tag 0 leads to the help list further down.
    ASSERT_NO_FATAL_FAILURE(TapButton("currency_btn_banner4_u2"));
    ASSERT_TRUE(WaitAtServer(MsgId::kScbzSweepRequest, 1));
    EXPECT_EQ(Requests(MsgId::kScbzSweepRequest).back(), Str(ByteWriter().I32(5000).bytes()));

    // Passed with help: asking for help again; the first passer's name and time.
    ASSERT_NO_FATAL_FAILURE(TapRow(1));
    EXPECT_EQ(TabText("static_txt7"), "求援通关");
    EXPECT_EQ(ColourOf("static_txt7"), kGreen);
    EXPECT_EQ(help->getTag(), 0);
    EXPECT_EQ(help->GetText(), "t111300015");
    // The record holds two first-pass entries for battle 5001. The panel shows the first one, with
    // 70 seconds, and not the later one with 90.
    EXPECT_EQ(TabText("static_txt11"), "先锋");
    EXPECT_EQ(TabText("static_txt12"), "1分10秒");
    TakeHandled();
    ASSERT_NO_FATAL_FAILURE(TapButton("currency_btn_banner4_u2"));
    EXPECT_TRUE(UntilHandled(MsgId::kScbzHelpListAsk)) << "the hub asks for the candidates";

    // Passed without an own result: an empty red line, marks and buttons as they were.
    ASSERT_NO_FATAL_FAILURE(TapRow(2));
    EXPECT_EQ(Logic()->GetSelectZoneID(), 5002);
    // Battle 5002 lies below the highest one, 5003, but the record has no own result for it.
    EXPECT_EQ(TabText("static_txt7"), "");
    EXPECT_EQ(ColourOf("static_txt7"), kRed);
    EXPECT_TRUE(Shown("shachangbaizhan_die1"));
    EXPECT_TRUE(Shown("currency_btn_banner4_u1"));
    // Still the 0 from battle 5001. Had battle 5000 been viewed just before, the tag would be 1
    // here.
    EXPECT_EQ(help->getTag(), 0);
    Requests(MsgId::kScbzEnterRequest);
    ASSERT_NO_FATAL_FAILURE(TapButton("currency_btn_banner4_u1"));
    ASSERT_TRUE(WaitAtServer(MsgId::kScbzEnterRequest, 1));
    // The battle is followed by a 64-bit zero when the hero enters by his own challenge button.
    EXPECT_EQ(Requests(MsgId::kScbzEnterRequest).back(), Str(ByteWriter().I32(5002).U64(0).bytes()));

    // A closed row does not answer a touch.
    Dax::CWidgetForm* closed = Row(8);
    Logic()->SetFlipPosition(5008);
    Frames(1);
    Tap(closed);
    Pass(0.5f);
    EXPECT_EQ(Logic()->GetSelectZoneID(), 5002);

    // Not passed and not next: no marks, no buttons.
    Logic()->OnAutoBossItemClicked(5006);
    // The automatic choice does not ask whether the row is enabled, unlike a touch. That is how
    // the reward view can show a later battle.
    EXPECT_EQ(Logic()->GetSelectZoneID(), 5006) << "an automatic choice reaches a closed row";
    EXPECT_FALSE(Shown("currency_btn_banner4_u1"));
    EXPECT_FALSE(Shown("currency_btn_banner4_u2"));
    EXPECT_FALSE(Shown("static_txt15"));
    EXPECT_FALSE(Shown("shachangbaizhan_die1"));
}

// The choice is 0 between opening the page and the first record. A tap on the challenge button in
// that time must not send a battle of 0.
TEST_F(SandFieldTab, ChallengeWithoutAChoiceSendsNothing)
{
    ASSERT_NO_FATAL_FAILURE(EnterWorld());
    ASSERT_NO_FATAL_FAILURE(OpenTab());
    Requests(MsgId::kScbzEnterRequest);
    ASSERT_EQ(Logic()->GetSelectZoneID(), 0);
    ASSERT_NO_FATAL_FAILURE(TapButton("currency_btn_banner4_u1"));
    // Leaves time for a request to arrive, so that the empty result means none was sent.
    Frames(3);
    EXPECT_TRUE(Requests(MsgId::kScbzEnterRequest).empty());
}

// The toggle switches between the next battle and the last battle of the ten that hold it, and the
// back button returns from that view. Both ways back must restore the tag, the caption and the
// choice.
TEST_F(SandFieldTab, TheNextRewardToggleAndTheBackButton)
{
    ASSERT_NO_FATAL_FAILURE(EnterWorld());
    ASSERT_NO_FATAL_FAILURE(OpenTab());
    Dax::CButton* toggle = In<Dax::CButton>("currency_btn411");
    ASSERT_NE(toggle, nullptr);
    // With 5009 passed the next battle is 5010, whose ten end at 5019. With 5094 passed the next
    // is 5095 and its ten end at 5099, the last battle of the list.
    const struct {
        int highest, next, reward;
    } cases[] = {{0, 5000, 5009}, {5009, 5010, 5019}, {5094, 5095, 5099}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.highest);
        ASSERT_NO_FATAL_FAILURE(Record(c.highest, 1, 1));
        EXPECT_EQ(Logic()->GetSelectZoneID(), c.next);
        ASSERT_NO_FATAL_FAILURE(TapButton("currency_btn411"));
        EXPECT_EQ(Logic()->GetSelectZoneID(), c.reward);
        EXPECT_EQ(toggle->getTag(), 1);
        EXPECT_EQ(toggle->GetText(), "t111300017");
        EXPECT_EQ(TabText("static_txt14"), "t111300011") << "the caption matches the new mode";
        // The target lies after the next battle, so it may be looked at but not challenged.
        EXPECT_FALSE(Shown("currency_btn_banner4_u1")) << "a later battle has no buttons";
        ASSERT_NO_FATAL_FAILURE(TapButton("currency_btn411"));
        EXPECT_EQ(Logic()->GetSelectZoneID(), c.next);
        EXPECT_EQ(toggle->getTag(), 0);
        EXPECT_EQ(TabText("static_txt14"), "t111300010");
        // Back from the reward view.
        ASSERT_NO_FATAL_FAILURE(TapButton("currency_btn411"));
        ASSERT_NO_FATAL_FAILURE(TapButton("currency_btn_carmine_u1"));
        // The back button also resets the toggle, so the next tap on it leads to the reward view
        // again.
        EXPECT_EQ(Logic()->GetSelectZoneID(), c.next);
        EXPECT_EQ(toggle->getTag(), 0);
        EXPECT_EQ(toggle->GetText(), "t111300016");
        EXPECT_TRUE(Shown("currency_btn_banner4_u1"));
    }
    // The next battle after 5010 is 5011; the last one cleared keeps 5099 and locks the toggle.
    ASSERT_NO_FATAL_FAILURE(Record(5010, 1, 1));
    EXPECT_EQ(Logic()->GetSelectZoneID(), 5011);
    EXPECT_TRUE(Shown("currency_btn_banner4_u1"));
    EXPECT_TRUE(toggle->GetIsEnable());
    ASSERT_NO_FATAL_FAILURE(Record(5099, 1, 1));
    // Passing 5099 would make 5100 the next battle, which has no row, so the choice stays on the
    // last one. With no later reward to show, the toggle is disabled.
    EXPECT_EQ(Logic()->GetSelectZoneID(), 5099);
    EXPECT_FALSE(toggle->GetIsEnable());
}

// A record whose highest battle lies far beyond the ladder selects no row and so never
// locks the toggle; the next reward target is then worked out past the int range.
TEST_F(SandFieldTab, TheNextRewardToggleWithAHighestBattleAtTheTopOfTheRange)
{
    // The record with 0 comes first so that 5000 is chosen, which gives the following records a
    // known choice to leave untouched.
    ASSERT_NO_FATAL_FAILURE(EnterWorld());
    ASSERT_NO_FATAL_FAILURE(OpenTab());
    Dax::CButton* toggle = In<Dax::CButton>("currency_btn411");
    ASSERT_NE(toggle, nullptr);
    ASSERT_NO_FATAL_FAILURE(Record(0, 1, 1));
    ASSERT_EQ(Logic()->GetSelectZoneID(), 5000);
    // For 2147483639 the next battle, 2147483640, still fits an int but the end of its ten,
    // 2147483649, does not. For 2147483647 even the next battle is out of range.
    for (int highest : {2147483639, 2147483647}) {
        SCOPED_TRACE(highest);
        ASSERT_NO_FATAL_FAILURE(Record(highest, 1, 1));
        EXPECT_EQ(Logic()->GetSelectZoneID(), 5000) << "no row has the record's index";
        ASSERT_TRUE(toggle->GetIsEnable());
        // The toggle must still change its mode although there is no battle to show, and the
        // second tap must bring the mode back.
        ASSERT_NO_FATAL_FAILURE(TapButton("currency_btn411"));
        EXPECT_EQ(toggle->getTag(), 1);
        EXPECT_EQ(toggle->GetText(), "t111300017");
        EXPECT_EQ(Logic()->GetSelectZoneID(), 5000) << "the target is no battle of the list";
        ASSERT_NO_FATAL_FAILURE(TapButton("currency_btn411"));
        EXPECT_EQ(toggle->getTag(), 0);
    }
}

// A record closes the rows after its next battle but does not open rows that were closed earlier.
// The same open page therefore behaves differently after two records than after the second one
// alone.
TEST_F(SandFieldTab, RowsClosedUnderAnEarlierNextBattleStayClosed)
{
    ASSERT_NO_FATAL_FAILURE(EnterWorld());
    ASSERT_NO_FATAL_FAILURE(OpenTab());
    ASSERT_NO_FATAL_FAILURE(Record(0, 1, 1));
    // The first record closed rows 1 to 99. This one makes row 4 the next battle, yet rows 1 to 4
    // stay closed; row 0 was not closed by either record.
    ASSERT_NO_FATAL_FAILURE(Record(5003, 1, 1));
    EXPECT_EQ(Logic()->GetSelectZoneID(), 5004);
    for (int i : {1, 4, 5})
        EXPECT_FALSE(RowEnabled(i)) << i;
    EXPECT_TRUE(RowEnabled(0));
    // Out of range: nothing changes.
    Logic()->SetBossListIsEnable(0);
    // The ids of the list run from 5000 to 5099, so 0 lies below it and 5100 is the first id after
    // it.
    Logic()->SetBossListIsEnable(5100);
    EXPECT_TRUE(RowEnabled(0));
    // Reopened, the rows are fresh.
    ASSERT_NO_FATAL_FAILURE(Client(MsgId::kCountryPanelClose));
    Frames(2);
    ASSERT_EQ(Tab(), nullptr);
    ASSERT_NO_FATAL_FAILURE(OpenTab());
    // Row 4 was closed on the old page. It is open here because the rows were built anew.
    EXPECT_TRUE(RowEnabled(4));
}

// A record that ends too early must be dropped as a whole, even where its first fields could still
// be read.
TEST_F(SandFieldTab, AShortRecordLeavesTheChoiceAndTheRows)
{
    ASSERT_NO_FATAL_FAILURE(EnterWorld());
    ASSERT_NO_FATAL_FAILURE(OpenTab());
    ASSERT_NO_FATAL_FAILURE(Record(5003, 1, 1));
    ASSERT_NO_FATAL_FAILURE(TapRow(0));
    ASSERT_EQ(Logic()->GetSelectZoneID(), 5000);
    // Taken in full, this record would name no passed battle and close the rows after the first
    // one, as in the tests above.
    const Bytes whole = fixtures::ScbzInfoMessage(0, 1, 1, {{4, "甲", 5001, 30}}, {{5001, 40, 1}});
    // Cuts the record to nothing, to its first bytes, and to everything but the last byte. The
    // last length shows that even a nearly whole record is not applied in part.
    for (size_t n : {size_t(0), size_t(5), whole.size() - 1}) {
        ASSERT_NO_FATAL_FAILURE(Server(MsgId::kScbzInfo, fixtures::ScbzCut(whole, n)));
        EXPECT_EQ(Logic()->GetSelectZoneID(), 5000) << n;
        // Row 3 tells whether the record was applied: it is open after 5003 and would be closed by
        // a highest battle of 0.
        EXPECT_TRUE(RowEnabled(3)) << n;
    }
}

// The offset is minus the row index times 48, but not beyond -95 * 48 = -4560. With 4800 of rows
// that leaves 240 in view, the last five rows.
TEST_F(SandFieldTab, TheListScrollsToABattleAndTheLastPageStaysFilled)
{
    ASSERT_NO_FATAL_FAILURE(EnterWorld());
    ASSERT_NO_FATAL_FAILURE(OpenTab());
    // 5095 lands on the limit exactly. 5099 would need -99 * 48 = -4752 and is held at -4560.
    const struct {
        int zone;
        float offset;
    } cases[] = {{5000, 0.f}, {5003, -3 * 48.f}, {5094, -94 * 48.f}, {5095, -95 * 48.f}, {5099, -95 * 48.f}};
    for (const auto& c : cases) {
        Logic()->SetFlipPosition(c.zone);
        EXPECT_FLOAT_EQ(ListOffset(), c.offset) << c.zone;
    }
    // The automatic choice scrolls the list as well, by the same limit.
    Logic()->OnAutoBossItemClicked(5099);
    EXPECT_EQ(Logic()->GetSelectZoneID(), 5099);
    EXPECT_FLOAT_EQ(ListOffset(), -95 * 48.f);
}

// Goes through battles whose reward lists are partly good, empty, and wholly failing. An empty
// list leaves the strip alone, while a list whose entries fail clears it.
TEST_F(SandFieldTab, TheRewardStripAndTheBossFollowTheChosenBattle)
{
    // Entries are an item and its number joined by an underscore and separated by semicolons. From
    // 8_2;99_1;9_3 the strip shows two of item 8 and three of item 9, as 99 has no template here.
    m_rewards[5001] = {"7_1", "8_2;99_1;9_3", ""};
    m_rewards[5002] = {"", "10_1", ""};
    m_rewards[5003] = {"7_1", "99_1;98_2", ""};
    ASSERT_NO_FATAL_FAILURE(EnterWorld());
    ASSERT_NO_FATAL_FAILURE(OpenTab());
    ASSERT_NO_FATAL_FAILURE(Record(5008, 1, 1));
    Dax::CScrollWidget* strip = In<Dax::CScrollWidget>("flip_area2");
    ASSERT_NE(strip, nullptr);

    // A missing template takes no place; boxes side by side from the left.
    Logic()->OnAutoBossItemClicked(5001);
    // A reference to the logic's own list, so the later checks see its content after each new
    // choice.
    const std::list<Dax::CItemIconBox*>& icons = Logic()->GetRewardIcons();
    ASSERT_EQ(icons.size(), 2u);
    const float g = PixelToPhysical(10.f);
    // The positions below are written as plain numbers, which holds just when one pixel is one
    // physical unit.
    ASSERT_FLOAT_EQ(g, 10.f);
    std::vector<float> xs;
    for (Dax::CItemIconBox* box : icons) {
        xs.push_back(box->getPositionX());
        EXPECT_FLOAT_EQ(box->getPositionY(), 30.f);
    }
    // Boxes stand 70 apart starting at 30. Had item 99 kept its place, the second box would stand
    // at 170.
    EXPECT_EQ(xs, (std::vector<float>{30.f, 100.f}));
    EXPECT_EQ(icons.back()->GetBindingItem()->GetItemCurrentNum(), 3);
    ASSERT_NE(strip->GetContainer(), nullptr);
    // Two boxes of 70 make 140. The failed entry does not widen the container.
    EXPECT_FLOAT_EQ(strip->GetContainer()->getContentSize().width, 140.f);
    EXPECT_FLOAT_EQ(strip->GetMinDistance().width, 70.f);
    EXPECT_EQ(strip->GetDirection(), 0);

    // A tap on a box shows its item's tip from the sand field.
    Frames(1);
    // The frame before this lets the new boxes be laid out and drawn once before the touch. The
    // two half seconds after it cover the delay until the tip opens.
    Tap(icons.front());
    Pass(0.5f);
    Pass(0.5f);
    ASSERT_NE(Dax::CTipsMgr::GetInstance(), nullptr);
    EXPECT_EQ(Dax::CTipsMgr::GetInstance()->GetItemTips().GetFrom(), 10);

    // An empty ordinary list: the strip keeps the last battle's boxes.
    Dax::CItemIconBox* kept = icons.front();
    Logic()->OnAutoBossItemClicked(5002);
    EXPECT_EQ(Logic()->GetSelectZoneID(), 5002);
    ASSERT_EQ(icons.size(), 2u);
    EXPECT_EQ(icons.front(), kept);

    // Every entry failing: an empty strip.
    Logic()->OnAutoBossItemClicked(5003);
    // Both 99 and 98 lack a template. The list is not empty as text, so the old boxes are removed,
    // and nothing takes their place.
    EXPECT_TRUE(icons.empty());
    EXPECT_FLOAT_EQ(strip->GetContainer()->getContentSize().width, 0.f);

    // A battle without a boss list removes the figure; the boss texts stay.
    ASSERT_NE(Logic()->GetBossShow(), nullptr);
    Logic()->OnAutoBossItemClicked(5099);
    EXPECT_EQ(Logic()->GetBossShow(), nullptr);
    EXPECT_EQ(TabText("static_txt3"), "沙场守将");
    // The text still names 5003, the last chosen battle that had a boss.
    EXPECT_EQ(TabText("static_txt2"), "t104420059沙场5003");
    // And back to a battle with a boss.
    Logic()->OnAutoBossItemClicked(5004);
    ASSERT_NE(Logic()->GetBossShow(), nullptr);
    EXPECT_EQ(TabText("static_txt2"), "t104420059沙场5004");
}

// One missing widget stops the filling of the information panel, but must not stop the choice, the
// boss or the list.
TEST_F(SandFieldTab, APageWithoutItsPanelsWidgetsStillListsTheBattles)
{
    // Names are left out per layout, and this has to be set before the page is built from it.
    m_omit[uiw::kSandFieldMainTabLayout] = {"static_txt15", "form_wanjia"};
    ASSERT_NO_FATAL_FAILURE(EnterWorld());
    ASSERT_NO_FATAL_FAILURE(OpenTab());
    ASSERT_NO_FATAL_FAILURE(Record(0, 1, 1));
    EXPECT_EQ(Logic()->GetSelectZoneID(), 5000);
    EXPECT_NE(Logic()->GetBossShow(), nullptr);
    // The text from the layout is still there, which shows that the panel gave up before writing
    // this line.
    EXPECT_EQ(TabText("static_txt7"), "layout static_txt7") << "the panel stops at a missing widget";
    ASSERT_NE(Logic()->GetRoleSprite(), nullptr);
    // The hero's figure is created although form_wanjia is missing, but no widget holds it.
    EXPECT_EQ(Logic()->GetRoleSprite()->getParent(), nullptr) << "nowhere to stand";
    // Without the page layout nothing opens, and the request still went out.
    ASSERT_NO_FATAL_FAILURE(Client(MsgId::kCountryPanelClose));
    Frames(2);
    // With no parent, the figure is not removed along with the widgets, so the logic has to let go
    // of it by itself.
    EXPECT_EQ(Logic()->GetRoleSprite(), nullptr);
}

// The request does not depend on the page: it goes out even when there is no layout to build from.
// The record that answers it must then find no page and choose nothing.
TEST_F(SandFieldTab, WithoutThePageLayoutTheTabStaysEmpty)
{
    m_absent.insert(uiw::kSandFieldMainTabLayout);
    ASSERT_NO_FATAL_FAILURE(EnterWorld());
    ASSERT_NO_FATAL_FAILURE(Client(MsgId::kCountryPanelOpen));
    Requests(MsgId::kScbzInfoRequest);
    Dax::CDataBuff tab;
    tab.PushShort(3);
    ASSERT_NO_FATAL_FAILURE(Client(MsgId::kCountryPanelPage, hudtest::Bytes(tab)));
    EXPECT_EQ(Tab(), nullptr);
    ASSERT_TRUE(WaitAtServer(MsgId::kScbzInfoRequest, 1));
    ASSERT_NO_FATAL_FAILURE(Record(0, 1, 1));
    EXPECT_EQ(Logic()->GetSelectZoneID(), 0);
}

// ---- the hero's figure ----

std::string Folder(CLWAnimationShow* figure, EDressUp_Animation part)
{
    // A dash stands for no figure as well as for a part that is not worn, so the tests can compare
    // a bare part like a folder name.
    CNewAnimation* animation = figure ? figure->GetPart(part) : nullptr;
    return animation ? animation->GetFolder() : std::string("-");
}

// Dresses the hero in one look after another and reads the folder each part's animation was loaded
// from. The star array is checked apart, because it is a show attached to the figure and not one
// of its parts.
TEST_F(SandFieldTab, TheHerosFigureWearsHisMountCloakMountWeaponAndStarArray)
{
    ASSERT_NO_FATAL_FAILURE(EnterWorld());
    ASSERT_NO_FATAL_FAILURE(OpenTab());
    // The hero on foot without armour or weapon.
    CLWAnimationShow* hero = Logic()->GetRoleSprite();
    ASSERT_NE(hero, nullptr);
    EXPECT_EQ(Folder(hero, EDressUp_Body), "animation/playerwalk/1/");
    EXPECT_EQ(Folder(hero, EDressUp_Weapon), "-");
    EXPECT_EQ(Folder(hero, EDressUp_MountUp), "-");

    // The fields up to cloak are what goes into the appearance, and the strings are the folders
    // expected from it, with a dash for a part that must be absent.
    struct Case {
        const char* what;
        unsigned char sex;
        int grade;
        short level;
        int weapon, horseWeapon, cloak;
        std::string up, down, hand, handle, mountWeapon, cloakLook;
    };
    // The mount's model changes with its level: grade 1 shows model 5 at level 49, 23 at level 50
    // and 24 at level 100. On foot the mount weapon and the cloak are ignored although both are
    // set, and mounted the hand weapon gives way.
    const Case cases[] = {
        {"on foot: hand weapon, no cloak, no mount weapon", 1, 0, 0, kWeapon, 9, 35, "-", "-",
         "animation/weaponwalk/male/1/", "-", "-", "-"},
        {"level 49: the grade's model", 1, 1, 49, 0, 0, 35, "animation/mountup/5/", "animation/mountdown/5/", "-",
         "-", "-", "animation/Cloak/3/"},
        {"level 50", 1, 1, 50, 0, 0, 0, "animation/mountup/23/", "animation/mountdown/23/", "-", "-", "-", "-"},
        {"level 100, the lower layer's fallback, the shared handle", 1, 1, 100, kWeapon, 9, 0,
         "animation/mountup/24/", "animation/mountdown/0/", "-", "animation/horseweapon/male/handle/",
         "animation/horseweapon/male/9/", "-"},
        {"mount weapon 8 has no handle", 1, 1, 0, 0, 8, 0, "animation/mountup/5/", "animation/mountdown/5/", "-", "-",
         "animation/horseweapon/male/8/", "-"},
        {"a grade without its record", 1, 2, 0, 0, 9, 35, "-", "-", "-", "-", "-", "-"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Built anew for each case, so a field the case does not set cannot carry over from the
        // one before.
        Dax::SPlayerAppearInfo look;
        look.cSex = c.sex;
        look.nHorseId = c.grade;
        look.nHorseLevel = c.level;
        look.nWeaponId = c.weapon;
        look.nHorseWeaponId = c.horseWeapon;
        look.nCloakId = c.cloak;
        EXPECT_TRUE(Logic()->InitPlayerSprite(look));
        // Fetched again after each call, since the figure is replaced and the earlier pointer no
        // longer counts.
        CLWAnimationShow* figure = Logic()->GetRoleSprite();
        ASSERT_NE(figure, nullptr);
        EXPECT_EQ(figure->getParent(), Tab()->GetChild("form_wanjia"));
        EXPECT_EQ(Folder(figure, EDressUp_MountUp), c.up);
        EXPECT_EQ(Folder(figure, EDressUp_MountDown), c.down);
        EXPECT_EQ(Folder(figure, EDressUp_Weapon), c.hand);
        EXPECT_EQ(Folder(figure, EDressUp_HorseWeaponHandle), c.handle);
        EXPECT_EQ(Folder(figure, EDressUp_HorseWeapon), c.mountWeapon);
        EXPECT_EQ(Folder(figure, EDressUp_Cloak), c.cloakLook);
    }
    // After six looks in a row, the area holds one child: the old figure is taken out when the new
    // one comes in.
    EXPECT_EQ(Tab()->GetChild("form_wanjia")->getChildrenCount(), 1u) << "one figure at a time";

    // Star arrays: level = id / 10, outside 1-7 taken as 7; behind the figure, following it.
    const struct {
        // Integer division gives 35 / 10 = 3 and 12 / 10 = 1. The ids 1 and 9 give 0, and 80 gives
        // 8; both lie outside 1 to 7 and are shown as 7.
        int id;
        int level;
    } stars[] = {{35, 3}, {1, 7}, {9, 7}, {79, 7}, {80, 7}, {12, 1}};
    for (const auto& s : stars) {
        SCOPED_TRACE(s.id);
        Dax::SPlayerAppearInfo look;
        look.cSex = 1;
        look.nStarArrayId = s.id;
        ASSERT_TRUE(Logic()->InitPlayerSprite(look));
        CLWAnimationShow* figure = Logic()->GetRoleSprite();
        ASSERT_EQ(figure->CountOtherShow("stararrayeffect"), 1);
        CAniOtherShow* aura = nullptr;
        // Keeps the first animated show found among those attached to the figure and passes over
        // shows of other types.
        for (COtherShow* show : figure->GetOtherShows())
            aura = aura ? aura : dynamic_cast<CAniOtherShow*>(show);
        ASSERT_NE(aura, nullptr);
        ASSERT_NE(aura->GetAnimation(), nullptr);
        EXPECT_EQ(aura->GetAnimation()->GetFolder(), "animation/effect/other/xzr_" + std::to_string(s.level) + "/");
        // A negative order draws the aura before its siblings of order 0, which places it behind
        // the figure.
        EXPECT_EQ(aura->GetNode()->getZOrder(), -1);
        EXPECT_FLOAT_EQ(aura->GetNode()->getScale(), 1.5f) << "the effect table's scale";
        EXPECT_TRUE(aura->GetIsFollow());
    }
    // A second aura on the same figure replaces the first.
    Dax::SPlayerAppearInfo look;
    look.cSex = 1;
    look.nStarArrayId = 35;
    // Called directly, without building a new figure, so the aura from the last case above is
    // still attached when the new one is made.
    Logic()->CreateStarArray(look);
    EXPECT_EQ(Logic()->GetRoleSprite()->CountOtherShow("stararrayeffect"), 1);
}

// Covers looks whose files are missing: what is worn instead, and that the player is told exactly
// once for each look.
TEST_F(SandFieldTab, AMissingBodyOrWeaponFallsBackAndTellsThePlayer)
{
    ASSERT_NO_FATAL_FAILURE(EnterWorld());
    ASSERT_NO_FATAL_FAILURE(OpenTab());
    // The same armour has a look on foot but none for riding. The riding fallback then differs by
    // sex: a man gets a riding folder, a woman a walking one. A woman riding without armour has a
    // look of her own and needs no fallback.
    const struct {
        const char* what;
        unsigned char sex;
        int grade, armour;
        std::string body, base;
    } cases[] = {
        {"its own look on foot", 1, 0, kArmour, "animation/playerwalk/4/", "animation/playerwalk/21/"},
        {"male riding: the riding fallback", 1, 1, kArmour, "animation/playerride/0/", "animation/playerwalk/21/"},
        {"female riding: the fallback goes by sex", 2, 1, kArmour, "animation/playerwalk/0/",
         "animation/playerwalk/22/"},
        {"female without armour, riding", 2, 1, 0, "animation/playerride/2/", "animation/playerwalk/22/"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Dax::SPlayerAppearInfo look;
        look.cSex = c.sex;
        look.nHorseId = c.grade;
        look.nArmorId = c.armour;
        ASSERT_TRUE(Logic()->InitPlayerSprite(look));
        EXPECT_EQ(Folder(Logic()->GetRoleSprite(), EDressUp_Body), c.body);
    }
    // A weapon without its look: the download offer or the notice, by the setting; the
    // default weapon is worn. A mount weapon without its look is left off, and told.
    for (bool offer : {true, false}) {
        SCOPED_TRACE(offer);
        Dax::CSystemSetting::GetInstance()->SetFirstShowDownloadUI(offer);
        // The setting decides which of the two messages is sent. Comparing against a list with one
        // id proves that the other was not sent and that this one was not repeated.
        const unsigned int told = offer ? MsgId::kDownloadReward : MsgId::kNoticeClient;
        Dax::SPlayerAppearInfo look;
        look.cSex = 1;
        look.nWeaponId = kWeapon;
        TakeHandled();
        ASSERT_TRUE(Logic()->InitPlayerSprite(look));
        Frames(1);
        EXPECT_EQ(TakeHandledOf({MsgId::kDownloadReward, MsgId::kNoticeClient}), (std::vector<unsigned int>{told}));
        EXPECT_EQ(Folder(Logic()->GetRoleSprite(), EDressUp_Weapon), "animation/weaponwalk/male/1/");
        // The hand weapon stays set in the look but is not worn when mounted. So the single
        // message that follows belongs to the mount weapon, not to the hand weapon again.
        look.nHorseId = 1;
        look.nHorseWeaponId = 4;
        ASSERT_TRUE(Logic()->InitPlayerSprite(look));
        Frames(1);
        EXPECT_EQ(TakeHandledOf({MsgId::kDownloadReward, MsgId::kNoticeClient}), (std::vector<unsigned int>{told}));
        EXPECT_EQ(Folder(Logic()->GetRoleSprite(), EDressUp_HorseWeapon), "-");
        EXPECT_EQ(Folder(Logic()->GetRoleSprite(), EDressUp_Weapon), "-");
        // Reading it back guards against a dressing step that switches the offer off after showing
        // it once.
        EXPECT_EQ(Dax::CSystemSetting::GetInstance()->GetFirstShowDownloadUI(), offer) << "the setting is only read";
    }
    // A look that exists tells nothing.
    TakeHandled();
    Dax::SPlayerAppearInfo plain;
    plain.cSex = 1;
    // This armour has a look on foot, so nothing is replaced and neither message may appear.
    plain.nArmorId = kArmour;
    ASSERT_TRUE(Logic()->InitPlayerSprite(plain));
    Frames(1);
    EXPECT_TRUE(TakeHandledOf({MsgId::kDownloadReward, MsgId::kNoticeClient}).empty());
}

} // namespace

namespace {

// Adds nothing to its base; it gives the text test a suite name of its own.
class SandFieldTabTexts : public SandFieldTab {
};

// The words come from a table and may hold whatever marks someone wrote there. They must be
// treated as text with a place for a number, since %s or %n given to a printf-like function
// without a matching argument is undefined behaviour.
TEST_F(SandFieldTabTexts, TableTextsAreFilledNeverRunAsFormatsAndCutAtAWholeCharacter)
{
    // The first mark here is %s, which does not fit a number, so the text is shown as it stands
    // and the later %d is not filled either.
    Word(111300019, "%s%n次%d");
    std::string wide;
    for (int i = 0; i < 300; ++i)
        wide += "沙";
    // The character takes three bytes in UTF-8, so 300 of them make 900 bytes, well past the
    // length at which the text is cut.
    Word(111300020, wide + "%d");
    Word(111300021, "%s第%d战%n");
    ASSERT_NO_FATAL_FAILURE(EnterWorld());
    ASSERT_NO_FATAL_FAILURE(OpenTab());
    ASSERT_NO_FATAL_FAILURE(Record(0, 3, 4));
    EXPECT_EQ(TabText("static_txt5"), "%s%n次%d") << "a word's place is not given a number";
    const std::string cut = TabText("static_txt4");
    // 510 bytes are 170 whole characters of three bytes. A cut at 511 would leave a broken
    // character at the end. The number at the end of the word falls away with the rest.
    EXPECT_EQ(cut.size(), 510u);
    EXPECT_EQ(cut, wide.substr(0, 510));
    // The row captions are made from a table word as well and follow the same rule.
    EXPECT_EQ(Text(Row(0), "currency_btn211"), "%s第%d战%n");
}

} // namespace
