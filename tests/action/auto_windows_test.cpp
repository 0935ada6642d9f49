// The auto-play windows through the UI hub: the settings window (187/188), the sell
// filter (189/190) and the auto-sell confirmation (237/238/239), with the requests
// they send read at a loopback server.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AutoPlayKit.h"
#include "Logic/AutoMachine/CAutoSellBag.h"
#include "Logic/AutoMachine/CAutoSellSetUI.h"
#include "Logic/AutoMachine/CPlugSetUI.h"
#include "Engine/FileFilter.h"
#include "Engine/SpriteFrameCache.h"
#include "Logic/GameUI/CGameUILogic.h"
#include "Logic/Package/CItemIconBox.h"
#include "Logic/Setting/CSystemSetting.h"
#include "Message/CPublicDispatcher.h"
#include "Message/MsgIds.h"
#include "SDK/core/Events.h"
#include "SDK/gui/CButton.h"
#include "SDK/gui/CRadioGroup.h"
#include "SDK/gui/CStaticText.h"
#include "SDK/gui/CWidgetForm.h"
#include "SDK/gui/CWidgetMgr.h"
#include "ui/AutoPlayLayouts.h"
#include "ui/HubLayouts.h"

namespace {

using namespace autoplaytest;
using loopback::BE32;

// Collects what the code under test announces through the public dispatcher: the texts shown to
// the player and the operator events. Tests clear the lists just before the step they want to
// observe.
class Reports : public CObjectBase {
public:
    void OnReport(CReportMessageEvent& e) { texts.push_back(e.strText); }
    // Id and value are packed into one number so that a list of events compares in one go: id 1011
    // with value 2 becomes 10112. The two stay apart as long as the value is below 10.
    void OnOperator(COperatorEvent& e) { operations.push_back(e.nOperateId * 10 + e.nValue); }
    std::vector<std::string> texts;
    std::vector<int> operations;
    // The dispatcher is shared and outlives the fixture, so this set has to be cleared in
    // TearDown, before the object that receives the events is destroyed.
    CListenerSet listeners;
};

// Fixture that runs the windows through the hub as the game does: a test posts a message, Pump()
// hands it to the hub, and the window that results is read or operated through its form. Settings
// land in m_rule of the base fixture, and requests to the server are read from m_link.
class AutoWindows : public AutoPlayTest {
protected:
    void SetUp() override {
        AutoPlayTest::SetUp();
        m_widgets = new Dax::CWidgetMgr();
        // The layouts are written to disk before the hub can open a window, because the windows
        // load them by file when they open. A test may later overwrite one of them to open a
        // damaged window.
        ASSERT_TRUE(uiw::WriteBotLayout(Layout("ui/bot.ui")));
        ASSERT_TRUE(uiw::WriteBotSellLayout(Layout("ui/botsell.ui")));
        ASSERT_TRUE(uiw::WriteAutoSellBagLayout(Layout("ui/bag_zidongchushou.ui")));
        ASSERT_TRUE(uiw::WriteItemsBarLayout(Layout("ui/itemsbar.ui")));
        ASSERT_TRUE(uiw::WriteGuajiSheet(m_root + "/ui/guaji.plist"));
        // Item boxes need the cell grid that the login's sheet carries in the game.
        ASSERT_TRUE(uiw::SaveRewardIconSheets(m_root));
        ASSERT_TRUE(engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("ui/currency2.plist"));
        m_hub.reset(new Dax::CGameUILogic());
        m_hub->Init();
        m_reports.listeners.Listen(Dax::CPublicDispatcher::GetInstance(), &m_reports, &Reports::OnReport);
        m_reports.listeners.Listen(Dax::CPublicDispatcher::GetInstance(), &m_reports, &Reports::OnOperator);
        // Throws away whatever Init() posted, so the lists that Pump() returns hold just what the
        // test itself caused.
        Drain();
    }
    void TearDown() override {
        // The order matters: listeners go first so that nothing is reported during the teardown,
        // then the hub, whose windows hang in the widget manager, then the messages posted
        // meanwhile. The manager follows, and the base fixture with the hero and the rules goes
        // last.
        m_reports.listeners.Clear();
        m_hub.reset();
        Drain();
        m_widgets->removeAllChildrenWithCleanup(true);
        // The manager was made with new and is reference counted, so the fixture gives its own
        // reference back here instead of deleting it.
        m_widgets->release();
        AutoPlayTest::TearDown();
    }

    // The name is converted in the same way as the game converts layout names, so the file lies
    // where the window will look for it.
    std::string Layout(const char* file) { return m_root + "/" + Dax::ConvertUIFile(file); }

    // One pass of the main loop for the hub: what was posted goes to it, in order.
    std::vector<unsigned int> Pump() {
        std::vector<unsigned int> ids;
        // Drain() is evaluated once, before the loop. What a handler posts while the loop runs
        // waits for the next Pump(), so a chain of messages takes one call per link, and the
        // returned ids tell which pass a message belonged to.
        for (const entitytest::Posted& m : Drain()) {
            ids.push_back(m.id);
            m_hub->MessageProc(m.id, m.payload.data(), static_cast<unsigned int>(m.payload.size()));
        }
        return ids;
    }
    // The settings window when it opened with its layout, else null.
    Dax::CPlugSetUI* Open() {
        Post(MsgId::kPlugSetOpen);
        Pump();
        Dax::CPlugSetUI* ui = m_hub->GetPlugSetUI();
        EXPECT_NE(ui, nullptr);
        EXPECT_TRUE(ui && ui->GetForm()) << "the window has its layout";
        // A window object without a form counts as not opened, so callers that check for null may
        // use the form without a second check. Tests about missing layouts therefore ask the hub
        // directly.
        return ui && ui->GetForm() ? ui : nullptr;
    }
    static void Post(unsigned int id) { SendMsg(id, nullptr, 0); }
    template <class T>
    T* Child(Dax::CWidgetForm* form, const char* name) {
        // A missing form, an unknown name and a widget of another type all end as null with a
        // failed expectation that carries the name.
        T* child = form ? dynamic_cast<T*>(form->GetChild(name)) : nullptr;
        EXPECT_NE(child, nullptr) << name;
        return child;
    }
    std::string Selected(Dax::CWidgetForm* form, const char* group) {
        Dax::CRadioGroup* g = Child<Dax::CRadioGroup>(form, group);
        return g ? g->GetSelectedButton() : std::string();
    }
    // A tap on a radio button of a group.
    template <class T>
    void Choose(Dax::CWidgetForm* form, const char* group, const char* box) {
        Dax::CRadioGroup* g = Child<Dax::CRadioGroup>(form, group);
        ASSERT_NE(g, nullptr);
        // Calls the group's own selection handler with the box, so the group updates its selection
        // and passes the choice on to the window.
        g->_OnBoxSelected(g->GetChild(box));
    }
    // A tap on a check box: it flips, then its handler runs.
    void Tick(Dax::CWidgetForm* form, const char* name, bool on) {
        Dax::CCheckbox* box = Child<Dax::CCheckbox>(form, name);
        ASSERT_NE(box, nullptr);
        // Sets the state of the box. The tests call the window's handler themselves afterwards,
        // which lets several boxes be ticked first and then read in one call.
        box->SetIsSelected(on);
    }
    std::string Saved() {
        // Unlike the fields before it, the pick-up byte is fixed at 0x3F, so this string matches a
        // sent record only while all six kinds are switched on.
        return BE32((m_rule->GetAutoSell() ? 16 : 0) | (m_rule->GetAutoBackCity() ? 32 : 0) |
                    (m_rule->GetAutoRelive() ? 128 : 0)) +
               std::string{char(m_rule->GetRevertHpPercent()), char(m_rule->GetRevertMpPercent()),
                           char(m_rule->GetRevertSpPercent()), char(m_rule->GetAutoSellItemColor()),
                           char(m_rule->GetAutoSellItemLv())} +
               BE32(1) + std::string{char(m_rule->GetAutoMachineType()), char(0x3F)} + BE32(0);
    }

    Dax::CWidgetMgr* m_widgets = nullptr;
    std::unique_ptr<Dax::CGameUILogic> m_hub;
    Reports m_reports;
};

TEST_F(AutoWindows, OpeningSelectsTheButtonsOfTheStoredSettings) {
    // The box names follow no order of percent: for health, 25, 50 and 80 are grid118, grid120 and
    // grid119. Each group meets all its three values once over the cases, and the last two cases
    // mix the percents so that a window reading the wrong bar would show.
    struct Case {
        int hp, mp, sp;
        Dax::EAutoPlugType type;
        const char *hpBox, *mpBox, *spBox, *areaBox;
    } cases[] = {
        {80, 80, 80, Dax::EAutoPlug_ViewSize, "currency_checkbox_grid119", "currency_checkbox_grid124",
         "currency_checkbox_grid128", "currency_checkbox_grid17"},
        {50, 50, 25, Dax::EAutoPlug_AttackRange, "currency_checkbox_grid120", "currency_checkbox_grid123",
         "currency_checkbox_grid126", "currency_checkbox_grid56"},
        {25, 25, 50, Dax::EAutoPlug_WholeMap, "currency_checkbox_grid118", "currency_checkbox_grid122",
         "currency_checkbox_grid127", "currency_checkbox_grid18"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hp);
        m_rule->SetRevertHpPercent(static_cast<char>(c.hp));
        m_rule->SetRevertMpPercent(static_cast<char>(c.mp));
        m_rule->SetRevertSpPercent(static_cast<char>(c.sp));
        m_rule->SetAutoMachineType(c.type);
        // The settings are stored before this call because the window picks its buttons from them
        // when it opens.
        Dax::CPlugSetUI* ui = Open();
        ASSERT_NE(ui, nullptr);
        Dax::CWidgetForm* form = ui->GetForm();
        ASSERT_NE(form, nullptr);
        EXPECT_TRUE(form->isVisible());
        EXPECT_EQ(Selected(form, "radio_group1"), c.hpBox);
        EXPECT_EQ(Selected(form, "radio_group3"), c.mpBox);
        EXPECT_EQ(Selected(form, "radio_group4"), c.spBox);
        EXPECT_EQ(Selected(form, "radio_group2"), c.areaBox);
        // Closing destroys the window, so the next round builds a new one and cannot show a
        // selection left over from this one.
        Post(MsgId::kPlugSetClose);
        Pump();
        EXPECT_EQ(m_hub->GetPlugSetUI(), nullptr);
    }
}

TEST_F(AutoWindows, TheWindowEditsTheRulesAndShowsTheSellSummary) {
    m_rule->SetAutoSellItemColor(3);
    m_rule->SetAutoSellItemLv(6);
    Dax::CPlugSetUI* ui = Open();
    ASSERT_NE(ui, nullptr);
    Dax::CWidgetForm* form = ui->GetForm();
    // Colour 3 is shown as the word for blue, and level 6 with a plus sign in front.
    EXPECT_EQ(Child<Dax::CStaticText>(form, "static_txt37")->GetText(), "蓝色");
    EXPECT_EQ(Child<Dax::CStaticText>(form, "static_txt38")->GetText(), "+6");

    // A choice in a radio group is written to the rules at once, without waiting for the window to
    // close.
    Choose<Dax::CRadioGroup>(form, "radio_group1", "currency_checkbox_grid119");
    EXPECT_EQ(m_rule->GetRevertHpPercent(), 80);
    Choose<Dax::CRadioGroup>(form, "radio_group2", "currency_checkbox_grid18");
    EXPECT_EQ(m_rule->GetAutoMachineType(), Dax::EAutoPlug_WholeMap);
    Tick(form, "currency_checkbox_grid19", false);
    Tick(form, "currency_checkbox_grid116", true);
    Tick(form, "currency_checkbox_grid129", true);
    // One call covers all three boxes ticked above. The handler gets no sender, so it has to read
    // the boxes themselves. What it finds goes to two places: the rules, and the client switches
    // in the system settings.
    ui->PlugBoxChecked(nullptr);
    EXPECT_FALSE(m_rule->GetAutoPickUpMoney());
    EXPECT_TRUE(m_rule->GetAutoPickUpEquip());
    EXPECT_TRUE(m_rule->GetAutoRelive());
    EXPECT_TRUE(Dax::CSystemSetting::GetInstance()->getClientValue(Dax::CLIENT_PLUG_DOUBLE_CLICK));

    // The sell filter changes the colour; 191 refreshes the summary.
    ui->OnSellSetBtnClicked(nullptr);
    Pump();
    Dax::CAutoSellSetUI* filter = m_hub->GetAutoSellSetUI();
    ASSERT_NE(filter, nullptr);
    // Selecting the stored buttons while opening must not count as a choice by the player;
    // otherwise a summary message would be waiting here.
    EXPECT_TRUE(Pump().empty());  // showing the stored settings sends nothing
    Choose<Dax::CRadioGroup>(filter->GetForm(), "radio_group1", "currency_checkbox_grid12");
    EXPECT_EQ(m_rule->GetAutoSellItemColor(), 2);
    // The settings window is still open behind the filter. Its text changes when this message is
    // delivered, so the check of the new word, green for colour 2, has to come after the pass.
    EXPECT_EQ(Pump(), std::vector<unsigned int>{MsgId::kPlugSetSellSummary});
    EXPECT_EQ(Child<Dax::CStaticText>(form, "static_txt37")->GetText(), "绿色");
    // Nothing reaches the server before the window closes.
    EXPECT_EQ(m_link.CountSettled(MsgId::kAutomationRulesSave), 0u);
}

TEST_F(AutoWindows, ClosingSendsTheSettingsWithTheBaseAtTheHeroAndTheSwitchWords) {
    // The place is picked so that the base checked below can be recognised as the hero's tile at
    // the time of closing.
    PlaceHero(31, 32);
    Dax::CPlugSetUI* ui = Open();
    ASSERT_NE(ui, nullptr);
    m_reports.operations.clear();
    ui->OnCloseBtnClicked(nullptr);
    EXPECT_EQ(m_rule->GetPlugBasicPos(), PathSeek::Position(31, 32));
    // The settings leave inside the click handler, before any pass of the main loop, while the
    // window itself is still there.
    const std::vector<std::string> saved = m_link.Payloads(MsgId::kAutomationRulesSave, 1);
    ASSERT_EQ(saved.size(), 1u);
    EXPECT_EQ(saved[0], Saved());
    // 188 closes it on the next pass; its end closes the sell filter too (190) and saves the switches.
    EXPECT_EQ(Pump(), std::vector<unsigned int>{MsgId::kPlugSetClose});
    EXPECT_EQ(m_hub->GetPlugSetUI(), nullptr);
    EXPECT_EQ(m_reports.operations, std::vector<int>{10112});
    // Posted while 188 was being handled, so it turns up one pass later and not together with it.
    EXPECT_EQ(Pump(), std::vector<unsigned int>{MsgId::kAutoSellSetClose});
    Dax::CSystemSetting* settings = Dax::CSystemSetting::GetInstance();
    const std::vector<std::string> words = m_link.Payloads(MsgId::kSwitchWordsRequest, 1);
    ASSERT_EQ(words.size(), 1u);
    // Two 4-byte words, the client's switches first and then the server's.
    EXPECT_EQ(words[0], BE32(settings->GetClientWord()) + BE32(settings->GetServerWord()));
}

TEST_F(AutoWindows, StartingInWaterOnlyShowsTheNotice) {
    // The tile lies in water, where auto-play may not start. The notice must be the sole effect:
    // the button keeps its start label, nothing is posted, and the window stays open so that the
    // player can move and try again.
    PlaceHero(12, playertest::kWaterY);
    Dax::CPlugSetUI* ui = Open();
    ASSERT_NE(ui, nullptr);
    Dax::CButton* start = Child<Dax::CButton>(ui->GetForm(), "currency_btn_banner_u1");
    m_reports.texts.clear();
    ui->OnStartPlugBtnClicked(start);
    EXPECT_EQ(m_reports.texts, std::vector<std::string>{"水中不能挂机"});
    EXPECT_EQ(start->GetText(), "开始挂机");
    EXPECT_FALSE(m_hero->IsOpenAutoFight());
    EXPECT_TRUE(Pump().empty());
    EXPECT_NE(m_hub->GetPlugSetUI(), nullptr);
}

TEST_F(AutoWindows, StartingSendsTheSettingsClosesAndSwitchesAutoFightOn) {
    PlaceHero(30, 30);
    // A preferred monster left from before, put here to show that starting from this window clears
    // it to 0, so that any template is welcome.
    m_rule->SetDefaultMonsterTempId(7002);
    Dax::CPlugSetUI* ui = Open();
    ASSERT_NE(ui, nullptr);
    Dax::CButton* start = Child<Dax::CButton>(ui->GetForm(), "currency_btn_banner_u1");
    ui->OnStartPlugBtnClicked(start);
    // The label is switched to the word for stop inside the handler, though the window closes on
    // the next pass.
    EXPECT_EQ(start->GetText(), "停止挂机");
    EXPECT_TRUE(m_hero->IsOpenAutoFight());
    EXPECT_EQ(m_rule->GetDefaultMonsterTempId(), 0);
    // As on a plain close, the base moves to the hero's tile, here before the fight begins, since
    // the search for monsters measures from it.
    EXPECT_EQ(m_rule->GetPlugBasicPos(), PathSeek::Position(30, 30));
    EXPECT_EQ(m_hero->GetCurActivity()->GetActivityType(), Dax::EActivity_State);
    const std::vector<std::string> saved = m_link.Payloads(MsgId::kAutomationRulesSave, 1);
    ASSERT_EQ(saved.size(), 1u);
    EXPECT_EQ(Pump(), std::vector<unsigned int>{MsgId::kPlugSetClose});
    EXPECT_EQ(m_hub->GetPlugSetUI(), nullptr);

    // Opened again, the start button stops it.
    ui = Open();
    ASSERT_NE(ui, nullptr);
    start = Child<Dax::CButton>(ui->GetForm(), "currency_btn_banner_u1");
    // This is a new window with a new button, so the label must come from the hero's auto-fight
    // state and not from the earlier click.
    EXPECT_EQ(start->GetText(), "停止挂机");
    // The same handler works as a toggle: with auto-fight on it switches it off and restores the
    // start label.
    ui->OnStartPlugBtnClicked(start);
    EXPECT_FALSE(m_hero->IsOpenAutoFight());
    EXPECT_EQ(start->GetText(), "开始挂机");
}

// Without its layout the window keeps no widgets: its handlers, run all the same, change nothing.
TEST_F(AutoWindows, WithoutItsLayoutTheWindowsHandlersDoNothing) {
    // Hides the file whose path ends in the 7 characters of "/bot.ui" and lets the others through.
    // Shorter paths are let through first, because for them the subtraction would wrap around.
    engine::SetFileFilterForTest([](const std::string& full) {
        return full.size() < 7 || full.compare(full.size() - 7, 7, "/bot.ui") != 0;
    });
    Post(MsgId::kPlugSetOpen);
    Pump();
    // Taken away right after the window has tried to load and before the first ASSERT, so a
    // failing test cannot leave the filter on for the ones that follow.
    engine::SetFileFilterForTest(nullptr);
    Dax::CPlugSetUI* ui = m_hub->GetPlugSetUI();
    ASSERT_NE(ui, nullptr) << "the window stays without its layout";
    EXPECT_EQ(ui->GetForm(), nullptr);
    const std::string before = Saved();
    const int type = static_cast<int>(m_rule->GetAutoMachineType());
    typedef void (Dax::CPlugSetUI::*Handler)(Dax::CWidget*);
    const Handler handlers[] = {
        &Dax::CPlugSetUI::AutoSellBoxChecked, &Dax::CPlugSetUI::PlugBoxChecked,  &Dax::CPlugSetUI::PlugAreaBoxChecked,
        &Dax::CPlugSetUI::BloodBoxChecked,    &Dax::CPlugSetUI::NeiLiBoxChecked, &Dax::CPlugSetUI::PowerBoxChecked,
    };
    // The handlers share one signature, so they can be run from a table. Each gets a null sender
    // and finds no widgets, and must return without writing an empty choice into the rules.
    for (Handler handler : handlers) (ui->*handler)(nullptr);
    EXPECT_EQ(Saved(), before);
    EXPECT_EQ(static_cast<int>(m_rule->GetAutoMachineType()), type);
}

TEST_F(AutoWindows, TheAutoSellBoxOpensTheConfirmationWhoseCancelClearsItAgain) {
    // Three appended attributes make colour 1, within the default limit, so there is something to
    // confirm. With an empty list the confirmation would not open and selling would start instead.
    PutEquip(1, 301, 3, 0);
    Dax::CPlugSetUI* ui = Open();
    ASSERT_NE(ui, nullptr);
    Tick(ui->GetForm(), "currency_checkbox_grid15", true);
    ui->AutoSellBoxChecked(nullptr);
    // The setting is switched on as soon as the box is ticked, before the player has confirmed.
    // That is why cancelling has to switch it off again.
    EXPECT_TRUE(m_rule->GetAutoSell());
    EXPECT_EQ(Pump(), std::vector<unsigned int>{MsgId::kAutoSellBagOpen});
    Dax::CAutoSellBag* bag = m_hub->GetAutoSellBag();
    ASSERT_NE(bag, nullptr);
    ASSERT_NE(bag->GetForm(), nullptr);
    EXPECT_EQ(bag->GetSellableIds(), std::vector<unsigned long long>{301});

    bag->_OnClickCancelBtn(nullptr);
    EXPECT_FALSE(m_rule->GetAutoSell());
    // Cancelling posts both messages in one go: the first closes the confirmation, the second
    // makes the settings window clear its box.
    EXPECT_EQ(Pump(), (std::vector<unsigned int>{MsgId::kAutoSellBagClose, MsgId::kPlugSetSellCancelled}));
    // The hub keeps this object after closing and just drops its form, so the pointer taken
    // earlier is still good here. The settings window behaves differently: its pointer becomes
    // null.
    EXPECT_EQ(bag->GetForm(), nullptr);
    EXPECT_FALSE(Child<Dax::CCheckbox>(ui->GetForm(), "currency_checkbox_grid15")->GetIsSelected());
    EXPECT_FALSE(m_hero->GetConcurActivityMgr().HasLiveActivity(Dax::EActivity_AutoSell));
    EXPECT_EQ(m_link.CountSettled(MsgId::kSellItemsRequest), 0u);
}

TEST_F(AutoWindows, NothingSellableStartsAutoSellAtOnce) {
    PutEquip(1, 301, 4, 0);  // colour 2, above the default 1
    PutItem(2, 302, kHpSmall);
    m_rule->SetAutoSell(true);
    Post(MsgId::kAutoSellBagOpen);
    Pump();
    // The equipment is above the colour limit and the potion is not equipment, so the list is
    // empty. The message then shows no window and goes straight on to selling.
    EXPECT_EQ(m_hub->GetAutoSellBag()->GetForm(), nullptr);
    EXPECT_TRUE(m_hero->GetConcurActivityMgr().HasLiveActivity(Dax::EActivity_AutoSell));
}

TEST_F(AutoWindows, AFullBagFillsEveryBoxAndSellsEveryListedItem) {
    m_rule->SetAutoSell(true);
    // Two appended attributes give colour 1, so all the cells qualify. The ids run from 1001 in
    // cell 1 upwards, which makes the order in the boxes and in the request easy to check.
    for (int cell = 1; cell <= Dax::CBackPackage::kMaxCells; ++cell) PutEquip(cell, 1000 + cell, 2, 0);
    Post(MsgId::kAutoSellBagOpen);
    Pump();
    Dax::CAutoSellBag* bag = m_hub->GetAutoSellBag();
    ASSERT_NE(bag->GetForm(), nullptr);
    ASSERT_EQ(bag->GetItemBoxes().size(), static_cast<size_t>(Dax::CAutoSellBag::kBoxCount));
    for (int i = 0; i < Dax::CAutoSellBag::kBoxCount; ++i) {
        Dax::CItem* item = bag->GetItemBoxes()[i]->GetBindingItem();
        ASSERT_NE(item, nullptr) << i;
        EXPECT_EQ(item->GetItemInstanceID(), 1001u + i);
    }
    // Box 0 top left, 7 to a row.
    EXPECT_EQ(bag->GetItemBoxes()[0]->getPosition(), engine::Vec2(37.f, 19 * 74 + 37.f));
    EXPECT_EQ(bag->GetItemBoxes()[8]->getPosition(), engine::Vec2(74 + 37.f, 18 * 74 + 37.f));

    bag->_OnClickSellBtn(nullptr);
    const std::vector<std::string> sold = m_link.Payloads(MsgId::kSellItemsRequest, 1);
    ASSERT_EQ(sold.size(), 1u);
    // The request is a 2-byte count followed by one 8-byte id per item, in the order of the cells.
    std::string expected = BE16(Dax::CBackPackage::kMaxCells);
    for (int cell = 1; cell <= Dax::CBackPackage::kMaxCells; ++cell) expected += BE64(1000 + cell);
    EXPECT_EQ(sold[0], expected);
    EXPECT_TRUE(m_hero->GetConcurActivityMgr().HasLiveActivity(Dax::EActivity_AutoSell));
    // Confirming posts the close alone. The message that clears the box in the settings window
    // belongs to cancelling, and auto-sell stays on.
    EXPECT_EQ(Pump(), std::vector<unsigned int>{MsgId::kAutoSellBagClose});
    EXPECT_EQ(bag->GetForm(), nullptr);
}

TEST_F(AutoWindows, BagChangesWhileTheConfirmationIsOpenFollowTheBag) {
    m_rule->SetAutoSell(true);
    PutEquip(1, 301, 2, 0);
    PutEquip(2, 302, 2, 0);
    Post(MsgId::kAutoSellBagOpen);
    Pump();
    Dax::CAutoSellBag* bag = m_hub->GetAutoSellBag();
    ASSERT_NE(bag->GetForm(), nullptr);
    // There is no Pump() between these changes and the checks: the open window follows the bag
    // directly. With 301 gone, 302 moves up into the first box.
    m_bag->RemoveItem(1);   // sold elsewhere
    PutEquip(3, 303, 3, 2);  // a new sellable one goes to the end
    PutEquip(4, 304, 5, 0);  // not sellable
    // A changed count of an item already listed must neither add it a second time nor move it to
    // the end.
    m_bag->ChangeItemCount(2, 3);
    EXPECT_EQ(bag->GetSellableIds(), (std::vector<unsigned long long>{302, 303}));
    EXPECT_EQ(bag->GetItemBoxes()[0]->GetBindingItem()->GetItemInstanceID(), 302u);
    EXPECT_EQ(bag->GetItemBoxes()[1]->GetBindingItem()->GetItemInstanceID(), 303u);
    // Two items are left, so the third box must be empty; 304 has five appended attributes, colour
    // 3, and gets no place.
    EXPECT_EQ(bag->GetItemBoxes()[2]->GetBindingItem(), nullptr);
}

TEST_F(AutoWindows, TheFilterShowsAndStoresColourAndLevel) {
    // The level boxes in the second group stand for single levels: grid15 is 1, grid120 is 6, and
    // grid124 is 10.
    struct Case {
        int colour, level;
        const char *colourBox, *levelBox;
    } cases[] = {
        {5, 10, "currency_checkbox_grid14", "currency_checkbox_grid124"},
        {0, 1, "currency_checkbox_grid11", "currency_checkbox_grid15"},
        {2, 6, "currency_checkbox_grid12", "currency_checkbox_grid120"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.colour);
        m_rule->SetAutoSellItemColor(static_cast<char>(c.colour));
        m_rule->SetAutoSellItemLv(static_cast<char>(c.level));
        Post(MsgId::kAutoSellSetOpen);
        Pump();
        Dax::CAutoSellSetUI* filter = m_hub->GetAutoSellSetUI();
        ASSERT_NE(filter, nullptr);
        EXPECT_EQ(Selected(filter->GetForm(), "radio_group1"), c.colourBox);
        EXPECT_EQ(Selected(filter->GetForm(), "radio_group2"), c.levelBox);
        filter->OnCloseBtnClicked(nullptr);
        Pump();
        // Gone after one pass, so the next round has to open a new filter, which reads the values
        // stored for it.
        EXPECT_EQ(m_hub->GetAutoSellSetUI(), nullptr);
    }
    // A stored 5 shows as the fourth colour and stays 5; choosing that one stores 4.
    m_rule->SetAutoSellItemColor(5);
    Post(MsgId::kAutoSellSetOpen);
    // The opening message must be alone: nothing may be left over from the loop above. Showing 5
    // on the button that stands for 4 must not write 4 back, which the next line checks.
    EXPECT_EQ(Pump(), std::vector<unsigned int>{MsgId::kAutoSellSetOpen});
    EXPECT_EQ(m_rule->GetAutoSellItemColor(), 5);
    Dax::CAutoSellSetUI* filter = m_hub->GetAutoSellSetUI();
    ASSERT_NE(filter, nullptr);
    Dax::CRadioGroup* colours = Child<Dax::CRadioGroup>(filter->GetForm(), "radio_group1");
    ASSERT_NE(colours, nullptr);
    // The stored 5 has already selected grid14, so the selection is cleared first; that way the
    // tap is a real change and stores 4.
    colours->ClearSelect();
    Choose<Dax::CRadioGroup>(filter->GetForm(), "radio_group1", "currency_checkbox_grid14");
    EXPECT_EQ(m_rule->GetAutoSellItemColor(), 4);
    Choose<Dax::CRadioGroup>(filter->GetForm(), "radio_group2", "currency_checkbox_grid122");
    EXPECT_EQ(m_rule->GetAutoSellItemLv(), 8);
    // One summary message for each of the two choices; they are not merged, although both refresh
    // the same texts.
    EXPECT_EQ(Pump(), (std::vector<unsigned int>{MsgId::kPlugSetSellSummary, MsgId::kPlugSetSellSummary}));
}

TEST_F(AutoWindows, AWindowWithoutItsWidgetsStaysEmpty) {
    // Replaces the complete layout from SetUp with one that lacks the start button. The file loads
    // this time, but a widget the window needs is not in it.
    ASSERT_TRUE(uiw::WriteBotLayout(Layout("ui/bot.ui"), {"currency_btn_banner_u1"}));
    Post(MsgId::kPlugSetOpen);
    Pump();
    Dax::CPlugSetUI* ui = m_hub->GetPlugSetUI();
    ASSERT_NE(ui, nullptr);
    EXPECT_EQ(ui->GetForm(), nullptr);
    // The window gives up its form as a whole, and nothing half built may stay behind in the
    // widget manager, where it would still be on the screen.
    EXPECT_TRUE(m_widgets->getChildren().empty());
    // A window without a form must still close like any other, with the hub letting go of it.
    Post(MsgId::kPlugSetClose);
    Pump();
    EXPECT_EQ(m_hub->GetPlugSetUI(), nullptr);
}

}  // namespace
