// The routing rows that decide something: toggles that depend on the payload, the
// task and pet pages, the recharge groups, the skill slots, the main buttons, the
// panels replaced or kept on a second message, the switches that silence a row, and
// server messages cut short.

#include "Logic/zone/MiGongPassUI.h"
#include "Logic/ProtectLection/SkillBookUseUI.h"
#include "Logic/Shop/BuyConfirm.h"
#include "Logic/EquipLogic/GemLogic.h"
#include "Logic/EquipLogic/StrengthLogic.h"
#include "ShowObject/PlayerDieUI.h"
#include "ui/ReviveLayouts.h"
#include "ActivityPanels/OpenServerMain.h"
#include "ui/ActivityRoomLayouts.h"
#include "HubRouteFixture.h"
#include "../task/BookKit.h"
#include "Activity/Task/TaskMgr.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "Activity/Task/RoleTask.h"
#include "SDK/core/CDataParse.h"
#include "fixtures/TaskMessages.h"
#include "fixtures/BagRecords.h"
#include "fixtures/OtherPlayerMessages.h"
#include "Logic/OtherPlayer/SeeOtherInfo.h"
#include "Activity/TaskUI/TaskUI.h"
#include "Eneity/Role/Role.h"
#include "LogLines.h"
#include "Logic/DaZuo/NingQuanLuNotice.h"
#include "Logic/DownloadReward/CLoadResRewardUI.h"
#include "Logic/MainLogicUI/MainBtnsLogic.h"
#include "Logic/MainLogicUI/MultiRechargeBtn.h"
#include "Logic/Shop/MultiCharge.h"
#include "Logic/Skill/SkillGridUI.h"
#include "SDK/core/CEventDispatcher.h"
#include "SDK/core/Events.h"
#include "ShowObject/CPresageLogic.h"
#include "Logic/ChatLogic/ChatDateMgr.h"
#include "ui/HubLayouts.h"
#include "fixtures/PresageTable.h"

namespace hubtest {
namespace {

// Fixture for the routing rows whose outcome depends on payload, switches or open panels. A test
// feeds message ids through Send, then reads the result from which panels exist, what was posted
// or requested, what the journal noted, which reports reached the spy and which lines were logged.
// NewHub gives each table row a fresh start inside one test.
class HubRouteCases : public HubRouteTest
{
protected:
    // The id is added in the constructor because gtest runs it before SetUp, so the base set-up
    // already sees the longer list. The VIP rows compare reports against this text.
    HubRouteCases() { m_textIds.push_back(105310023); }

    void SetUp() override
    {
        // The base goes first, as the listener registered below needs the bus to exist.
        HubRouteTest::SetUp();
        // The main-buttons test relies on starting without this singleton: it asserts a null
        // instance after its first message.
        Sweep<Dax::CMainBtnsLogic>();
        m_reports.Listen(m_bus.get(), &m_spy, &Spy::OnReport);
    }
    void TearDown() override
    {
        // Order matters here. The listener is cut off while the bus still exists, then the hub
        // goes while a hero made by a test is still there, then the hero, then the base. Deleting
        // a null hero is harmless, so tests that make none can share this path.
        m_reports.Clear();
        DropHub();
        delete Dax::CRole::GetInstance();
        HubRouteTest::TearDown();
    }

    // Keeps the type and text of each report in arrival order, as copies, so a test can compare
    // them after the event itself has gone.
    struct Spy : CObjectBase {
        std::vector<std::pair<int, std::string> > reports;
        void OnReport(CReportMessageEvent& e) { reports.emplace_back(e.nType, e.strText); }
    };

    // The count is cumulative over the whole test: NewHub does not reset it. A loop of three fresh
    // hubs that each log one line therefore expects 3 at its end.
    int Lines(const std::string& text) { return testsupport::CountLogLines(m_root, "Report.zip", text); }

    Spy m_spy;
    // Declared after the spy on purpose to keep: members are destroyed in reverse order, so the
    // listener set goes before the object it calls.
    CListenerSet m_reports;
};

// For 48 the presence of a payload decides, not its value: an empty message toggles, a message
// with bytes means open. The sends build on each other's state, so their order cannot be changed
// freely.
TEST_F(HubRouteCases, RolePanelTogglesWithoutPayloadAndStaysOpenWithOne)
{
    Send(48);
    ASSERT_TRUE(Has("CRoleUILogic"));
    // The address is remembered because Has alone could not tell a panel that stayed open from one
    // closed and built again.
    const void* panel = Panel("CRoleUILogic");
    // With a payload (here one the panel drops as cut) the open panel stays.
    Send(48, Int(2));
    EXPECT_EQ(Panel("CRoleUILogic"), panel);
    // Without one it closes.
    Send(48);
    EXPECT_FALSE(Has("CRoleUILogic"));
    // A payload opens a closed panel as well.
    Send(48, Int(2));
    EXPECT_TRUE(Has("CRoleUILogic"));
}

// Each case sends the same 146 twice: the first finds the window closed and opens it, the second
// finds it open and closes it unless the flag is true. An empty payload counts as false.
TEST_F(HubRouteCases, ChatWindowOpensClosedAndClosesUnlessTheFlagKeepsIt)
{
    const struct {
        const char* what;
        std::string payload;
        bool open;
    } cases[] = {
        {"keep", Bool(true), true},
        {"do not keep", Bool(false), false},
        {"no payload reads false", "", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The "keep" case ends with its window open, so without a new hub the next case's first
        // message would close it instead of opening it.
        NewHub();
        Send(146, c.payload);
        ASSERT_TRUE(Has("CChatForm")) << "a closed window opens whatever the payload";
        Send(146, c.payload);
        EXPECT_EQ(Has("CChatForm"), c.open);
    }
}

// 155 carries two numbers, the page and then the toggle. Toggle 1 opens or closes the panel and
// ignores the page; toggle 0 leaves it open and changes the page if that page's condition holds.
TEST_F(HubRouteCases, TaskPanelTogglesOnPageZeroOrOpensThePageItsConditionAllows)
{
    ASSERT_NO_FATAL_FAILURE(booktest::WriteDailyGoal(m_root));
    // The goal file is written before the templates are initialised so that Init can find it under
    // the test's root.
    Dax::CTaskMgr templates;
    templates.Init();
    Dax::CRoleTask tasks;
    // Looks the panel up afresh on each call, since messages close and rebuild it. A closed panel
    // gives -1 and so cannot be mistaken for the main page 0.
    auto page = [this]() {
        const Dax::CTaskUI* ui = static_cast<const Dax::CTaskUI*>(Panel("CTaskUI"));
        return ui ? ui->GetPage() : -1;
    };
    // Toggle 1: closed opens on page 0, open closes.
    Send(155, Int(2) + Int(1));
    ASSERT_TRUE(Has("CTaskUI"));
    EXPECT_EQ(page(), 0);
    Send(155, Int(2) + Int(1));
    EXPECT_FALSE(Has("CTaskUI"));

    struct Case {
        const char* what;
        int page;
        int dailyAccepted;
        bool lastOpen;
        bool conquer;
        int shown;  // the page after the message, starting from the main page 0
    };
    // The daily page is refused once the day's work is done: 20 accepted shows page 2 while the
    // last one is still open, but stays on 0 when it is finished, and 21 accepted stays on 0 even
    // with an open one. The conquer page opens with or without a conquer task, and page 7 leaves
    // the main page showing.
    const Case cases[] = {
        {"conquer page with a conquer task", 1, 0, false, true, 1},
        {"conquer page without one", 1, 0, false, false, 1},
        {"daily page, 20 accepted, the last open", 2, 20, true, false, 2},
        {"daily page, 5 accepted", 2, 5, false, false, 2},
        {"daily page, 20 accepted, all done", 2, 20, false, false, 0},
        {"daily page, 21 accepted", 2, 21, true, false, 0},
        {"main page", 0, 0, false, false, 0},
        {"unknown page", 7, 0, false, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        NewHub();
        // The task object is shared by all cases, so its daily state is set anew each time. The
        // HasTaFaTask check below also proves that the conquer task fed in the first case has gone
        // before the second.
        ASSERT_NO_FATAL_FAILURE(booktest::SetDailyState(tasks, c.dailyAccepted, c.lastOpen));
        if (c.conquer) {
            ASSERT_TRUE(booktest::Feed(tasks, MsgId::kTaskList, booktest::Snapshot({}, c.dailyAccepted, {77}).Encode()));
        }
        ASSERT_EQ(tasks.HasTaFaTask(), c.conquer);
        // Every case starts on page 0, so a refused page shows as 0 and an accepted one as its own
        // number.
        Send(155, Int(0) + Int(1));  // open on the main page
        ASSERT_EQ(page(), 0);
        Send(155, Int(c.page) + Int(0));
        ASSERT_TRUE(Has("CTaskUI")) << "toggle 0 never closes";
        EXPECT_EQ(page(), c.shown);
    }
    // Toggle 0 on a closed panel opens it.
    NewHub();
    Send(155, Int(0) + Int(0));
    EXPECT_TRUE(Has("CTaskUI"));
}

// The amount is raised to the next multiple of ten and held between 100 and 99999990. So 101 gives
// 110 and 291 gives 300, while 99999991 would round to 100000000 and is held at the upper bound.
// Negative amounts end at 100.
TEST_F(HubRouteCases, RechargeAmountIsBoundedAndRaisedToWholeTens)
{
    const struct {
        int amount;
        int rounded;
    } cases[] = {
        {5, 100}, {99, 100}, {100, 100}, {101, 110}, {291, 300}, {299, 300}, {300, 300},
        {99999989, 99999990}, {99999991, 99999990}, {2000000000, 99999990}, {-7, 100},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.amount);
        const std::string payload = Int(c.amount);
        EXPECT_EQ(H::RechargeAmount(payload.data(), static_cast<unsigned>(payload.size())), c.rounded);
    }
    // A null pointer with length 0 is a valid call: the amount reads as 0 and the lower bound
    // makes it 100.
    EXPECT_EQ(H::RechargeAmount(nullptr, 0), 100) << "no amount reads 0";
}

// The choice between the two panels is made on the rounded amount. 291 becomes 300 and opens the
// gold purchase, 290 is already a whole ten and opens the pay panel.
TEST_F(HubRouteCases, RechargeOnTheAmountChannelOpensGoldPurchaseFrom300)
{
    // The channel is derived from the group and mapped back, so the test follows the hub's channel
    // table instead of fixing a channel number of its own.
    m_login->m_nPlatformId = H::RechargeChannel(H::kRechargeG4);
    ASSERT_EQ(H::RechargeGroup(m_login->m_nPlatformId), H::kRechargeG4);
    const struct {
        int amount;
        bool gold;
    } cases[] = {{5, false}, {291, true}, {300, true}, {2000000000, true}, {290, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.amount);
        NewHub();
        Send(173, Int(c.amount));
        EXPECT_EQ(Has("CBuyGold"), c.gold);
        EXPECT_EQ(Has("CPayUI"), !c.gold);
        Send(174);
        EXPECT_FALSE(Has("CBuyGold"));
        EXPECT_FALSE(Has("CPayUI"));
    }
    NewHub();
    // The length is given explicitly because the text starts with zero bytes, which would end an
    // ordinary C string at once. Three bytes are one short of a number.
    Send(173, std::string("\0\0\1", 3));
    EXPECT_FALSE(Has("CBuyGold")) << "a payload too short for an amount opens nothing";
    EXPECT_FALSE(Has("CPayUI"));
}

// The group of the amount channel is left out, as its result depends on the amount and has its own
// test above. The other groups open and close a fixed set, and the two sets need not match: group
// G1 opens only the gold purchase on 173 and on 174 closes that one but leaves the pay panel.
TEST_F(HubRouteCases, RechargeGroupsOpenAndCloseTheirPanels)
{
    struct Case {
        H::ERechargeGroup group;
        bool pay, gold;          // after 173
        bool payAfter, goldAfter;  // after 174 with both open
    };
    const Case cases[] = {
        {H::kRechargeG0, true, true, false, false},
        {H::kRechargeG1, false, true, true, false},
        {H::kRechargeG2, true, false, false, true},
        {H::kRechargeG3, false, false, false, true},
        {H::kRechargeG5, false, false, true, true},
        {H::kRechargeG6, false, false, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.group));
        m_login->m_nPlatformId = H::RechargeChannel(c.group);
        ASSERT_EQ(H::RechargeGroup(m_login->m_nPlatformId), c.group);
        NewHub();
        Send(173, std::string("\0\1", 2));
        EXPECT_FALSE(Has("CPayUI")) << "a payload too short for an amount opens nothing";
        EXPECT_FALSE(Has("CBuyGold"));
        Send(173, Int(500));
        EXPECT_EQ(Has("CPayUI"), c.pay);
        EXPECT_EQ(Has("CBuyGold"), c.gold);
        // Both panels are made directly, so 174 is also tested against a panel that 173 did not
        // open for this group. Without this, the rows that expect a panel to survive 174 would
        // have nothing to look at.
        m_hub->_CreatePayUI();
        m_hub->_CreateBuyGold();
        Send(174);
        EXPECT_EQ(Has("CPayUI"), c.payAfter);
        EXPECT_EQ(Has("CBuyGold"), c.goldAfter);
    }
    // Channel 0 and an unlisted channel fall into different groups: the first opens both panels on
    // 173, the second only the gold purchase.
    EXPECT_EQ(H::RechargeGroup(0), H::kRechargeG0);
    EXPECT_EQ(H::RechargeGroup(987654), H::kRechargeG1) << "an unlisted channel";
}

// The panel closes in just one combination, a true flag that finds it open. The same flag on a
// closed panel opens it, so the flag is not a plain close command.
TEST_F(HubRouteCases, SkillPanelOpensUnlessAClosingFlagFindsItOpen)
{
    const struct {
        const char* what;
        bool openBefore;
        std::string payload;
        bool openAfter;
    } cases[] = {
        {"empty, closed", false, "", true},
        {"empty, open: stays", true, "", true},
        {"close flag, open", true, Bool(true), false},
        {"close flag, closed: opens", false, Bool(true), true},
        {"no close flag, open", true, Bool(false), true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        NewHub();
        if (c.openBefore)
            Send(207);
        // Null when the case starts closed. The address is compared only where the panel is open
        // both before and after, the one situation in which it must be the same object.
        const void* before = Panel("CSkillUI");
        Send(207, c.payload);
        EXPECT_EQ(Has("CSkillUI"), c.openAfter);
        if (c.openBefore && c.openAfter) {
            EXPECT_EQ(Panel("CSkillUI"), before) << "the open panel is kept";
        }
    }
}

// An empty 216 opens the panel without a template and four bytes name one, but two bytes are
// neither and open nothing. The cut message has to come first, while the panel is closed, or its
// refusal could not be seen.
TEST_F(HubRouteCases, PetPanelOpensOnlyWhenClosedAndOnlyOnAWholeTemplateId)
{
    Send(216, std::string("\x00\x03", 2));
    EXPECT_FALSE(Has("CPetUILogic")) << "a cut template id opens nothing";
    Send(216);
    ASSERT_TRUE(Has("CPetUILogic"));
    const void* first = Panel("CPetUILogic");
    Send(216, Int(3));
    EXPECT_EQ(Panel("CPetUILogic"), first) << "an open panel is left alone";
    Send(217);
    EXPECT_FALSE(Has("CPetUILogic"));
    Send(217);  // nothing to close
    EXPECT_FALSE(Has("CPetUILogic"));
}

// 222 inverts each slot's state. With five slots enabled, one flip swaps them with the disabled
// ones and a second flip brings back the first picture.
TEST_F(HubRouteCases, FlippingTheSkillSlotsTwiceRestoresThem)
{
    m_hub->_CreateSkillGridUI();
    // A slot whose panel is missing counts as disabled. The count of five enabled slots and the
    // slot-by-slot comparison below would then expose it, as a missing slot cannot flip.
    auto enabled = [this]() {
        std::vector<bool> states;
        for (int slot = 0; slot < H::kSkillGridCount; ++slot) {
            const void* grid = Panel("CSkillGridUI#" + std::to_string(slot));
            states.push_back(grid && static_cast<const Dax::CSkillGridUI*>(grid)->GetIsEnable());
        }
        return states;
    };
    const std::vector<bool> first = enabled();
    ASSERT_EQ(std::count(first.begin(), first.end(), true), 5) << "one page of five slots shows";
    Send(222);
    const std::vector<bool> flipped = enabled();
    for (int slot = 0; slot < H::kSkillGridCount; ++slot)
        EXPECT_NE(flipped[slot], first[slot]) << "slot " << slot;
    Send(222);
    EXPECT_EQ(enabled(), first);
}

TEST_F(HubRouteCases, SkillChangeClosesThenFeedsEverySlotInOrder)
{
    m_hub->_CreateSkillGridUI();
    Send(10081);
    ASSERT_TRUE(Has("CSkillChangeUI"));
    // Each slot is fed after the change panel has gone, in slot order.
    std::vector<bool> changeOpenAtFeed;
    // Replaces the journal hook to sample, at the moment each slot is fed, whether the change
    // panel still exists; looking after Send returns would only show the final state. Entries
    // still go to the fixture's journal.
    Dax::SetPanelJournal([this, &changeOpenAtFeed](const char* entry) {
        if (std::string(entry) == "CSkillGridUI::MessageProc")
            changeOpenAtFeed.push_back(Has("CSkillChangeUI"));
        m_journal.emplace_back(entry);
        return true;
    });
    Send(10082);
    EXPECT_FALSE(Has("CSkillChangeUI"));
    // One comparison checks two things: the length proves that the slots were fed once each in
    // number, and the values prove that no feed happened while the change panel was open.
    EXPECT_EQ(changeOpenAtFeed, std::vector<bool>(H::kSkillGridCount, false));
}

// 235 carries a mode, an expand flag and a short. A true flag overrides the mode: it posts 301 and
// makes no row. Otherwise mode 1 makes the row if there is none, and mode 0 starts its removal.
TEST_F(HubRouteCases, MainButtonsExpandCreateOrPrepareToGo)
{
    // Expanding asks the collapse switch, whatever else holds.
    Send(235, Int(0) + Bool(true) + Short(0));
    // Posted hands over what came since the last call, which is why each later comparison lists
    // just the newest id.
    EXPECT_EQ(Posted(), std::vector<unsigned>{301});
    EXPECT_EQ(Dax::CMainBtnsLogic::GetInstance(), nullptr);
    // Without the row it is made.
    Send(235, Int(1) + Bool(false) + Short(0));
    ASSERT_NE(Dax::CMainBtnsLogic::GetInstance(), nullptr);
    // This hub has no layouts: the build fails and asks for its own removal.
    EXPECT_EQ(Posted(), std::vector<unsigned>{236});
    // The posted 236 is not delivered to the hub here, so the row still stands for the next two
    // messages.
    m_journal.clear();
    // Mode 1 with the row present changes nothing; mode 0 prepares its removal.
    Send(235, Int(1) + Bool(false) + Short(0));
    EXPECT_TRUE(m_journal.empty()) << Joined(m_journal);
    Send(235, Int(0) + Bool(false) + Short(0));
    // The row starts sliding away: 285 goes out, and it stays until its 236.
    EXPECT_EQ(Posted(), std::vector<unsigned>{285});
    EXPECT_NE(Dax::CMainBtnsLogic::GetInstance(), nullptr);
}

// The first pass is deleted (a leak of it fails the sanitizer build) and the member
// holds the newer one; a record cut short replaces nothing.
TEST_F(HubRouteCases, ASecondMazePassReplacesTheFirst)
{
    // A whole record is 32 bytes, zero apart from the id, so the 31 bytes sent later are short by
    // exactly one.
    const auto record = [](char id) {
        std::string r(32, '\0');
        r[0] = id;  // the id's low byte on a little-endian host
        return r;
    };
    // Must be asked again after each message: replacing the pass deletes the old object, and a
    // pointer kept from before would dangle.
    const auto held = [this]() {
        return static_cast<const Dax::CMiGongPassUI*>(Panel("CMiGongPassUI"));
    };
    Send(10054, record(1));
    ASSERT_NE(held(), nullptr);
    Send(10054, record(2));
    ASSERT_NE(held(), nullptr);
    EXPECT_EQ(held()->GetId() & 0xFF, 2);
    // The id would be 3 if the cut record were taken. Still reading 2 shows that the length is
    // checked before the held pass is given up.
    Send(10054, record(3).substr(0, 31));
    ASSERT_NE(held(), nullptr);
    EXPECT_EQ(held()->GetId() & 0xFF, 2);
    Send(10055);
    EXPECT_FALSE(Has("CMiGongPassUI"));
}

// While a replay is open, a second 177102 is ignored and the first panel stays. After 45 has
// closed it, the same message opens a panel again, so the refusal depends on the open panel and
// not on an earlier message.
TEST_F(HubRouteCases, FightReplayKeepsTheOpenOneAndOpensAgainAfterItsClose)
{
    Send(177102, Int(1));
    const void* first = Panel("CzhandouUI");
    ASSERT_NE(first, nullptr);
    Send(177102, Int(2));
    EXPECT_EQ(Panel("CzhandouUI"), first);
    Send(45);
    EXPECT_FALSE(Has("CzhandouUI"));
    Send(177102, Int(3));
    EXPECT_TRUE(Has("CzhandouUI"));
}

// Unlike the maze pass, the view is kept and refilled: the second record changes the name inside
// the same object. That is why the pointer taken after the first message may still be read after
// the second.
TEST_F(HubRouteCases, OtherPlayerViewIsMadeOnceAndReused)
{
    fixtures::OtherPlayerRecord record;
    record.name = "甲";
    Send(103108, fixtures::AsString(record.Encode()));
    const void* view = Panel("CSeeOtherInfo");
    ASSERT_NE(view, nullptr);
    record.name = "乙";
    Send(103108, fixtures::AsString(record.Encode()));
    EXPECT_EQ(Panel("CSeeOtherInfo"), view);
    EXPECT_EQ(static_cast<const Dax::CSeeOtherInfo*>(view)->GetOtherInfo().strPlayername, "乙");
    Send(510);
    EXPECT_FALSE(Has("CSeeOtherInfo"));
}

// The message is a text followed by two numbers. A whole one replaces what is shown; an incomplete
// one must leave all of it as it was.
TEST_F(HubRouteCases, PillNoticeIsReplacedByTheNewFieldsAndACutOneIsDropped)
{
    auto notice = [this]() { return static_cast<const Dax::CNingQuanLuNotice*>(Panel("CNingQuanLuNotice")); };
    Send(136105, Str("first") + Int(1) + Int(2));
    ASSERT_NE(notice(), nullptr);
    EXPECT_EQ(notice()->GetText(), "first");
    Send(136105, Str("second") + Int(3) + Int(4));
    ASSERT_NE(notice(), nullptr);
    EXPECT_EQ(notice()->GetText(), "second");
    EXPECT_EQ(notice()->GetFirst(), 3);
    EXPECT_EQ(notice()->GetSecond(), 4);
    // Cut short at each field: the shown notice stays, a line tells.
    const std::string whole = Str("third") + Int(5) + Int(6);
    // The cuts run from an empty message to one that lacks just the last byte of the second
    // number. Each must log its own line, hence 5 below.
    for (size_t cut : {size_t(0), size_t(3), size_t(9), size_t(12), whole.size() - 1}) {
        SCOPED_TRACE(cut);
        Send(136105, whole.substr(0, cut));
        ASSERT_NE(notice(), nullptr);
        EXPECT_EQ(notice()->GetText(), "second");
    }
    EXPECT_EQ(Lines("pill notice cut short"), 5);
    Send(136106);
    EXPECT_FALSE(Has("CNingQuanLuNotice"));
}

TEST_F(HubRouteCases, StrengthMessagesNeedTheRolePanel)
{
    // 63 makes the recommendation, 65 the preview: neither while the role panel is closed.
    struct Case {
        unsigned int id;
        bool recommend;
    } cases[] = {{63u, true}, {65u, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        NewHub();
        // Made directly because 61, the message that would make it, is itself refused while the
        // role panel is closed.
        m_hub->_CreateStrengthLogic();
        ASSERT_TRUE(Has("CStrengthLogic"));
        auto* logic = static_cast<const Dax::CStrengthLogic*>(Panel("CStrengthLogic"));
        auto made = [&] { return c.recommend ? logic->GetRecommend() != nullptr : logic->GetPreview() != nullptr; };
        Send(c.id, std::string("\1\2", 2));
        EXPECT_FALSE(made()) << "dropped while the role panel is closed";
        // An empty 48 toggles, and on the new hub it opens the role panel. The message after it
        // has the same bytes as the dropped one, so the role panel is the only difference between
        // the two results.
        Send(48);
        Send(c.id, std::string("\1\2", 2));
        EXPECT_TRUE(made());
    }
    // 61 makes the page only beside the role panel.
    NewHub();
    Send(61);
    EXPECT_FALSE(Has("CStrengthLogic"));
    Send(48);
    Send(61);
    EXPECT_TRUE(Has("CStrengthLogic"));
}

TEST_F(HubRouteCases, GemMessagesTellTheGemPanelWhetherTheRolePanelIsOpen)
{
    for (unsigned int id : {54u, 58u}) {
        SCOPED_TRACE(id);
        NewHub();
        m_hub->_CreateGemLogic();
        auto* gems = static_cast<Dax::CGemLogic*>(const_cast<void*>(Panel("CGemLogic")));
        // Set to the wrong value first: the false read after the message then proves that the
        // message wrote the flag, not that it was false from the start.
        gems->SetRoleUIOpen(true);
        Send(id);
        EXPECT_FALSE(gems->GetRoleUIOpen());
        Send(48);
        Send(id);
        EXPECT_TRUE(gems->GetRoleUIOpen());
    }
    // Server gem messages set the flag the same way, from the role panel as it stands
    // now, whatever the last local message left.
    for (unsigned int id : {132101u, 132105u, 132106u}) {
        for (bool open : {false, true}) {
            SCOPED_TRACE(std::to_string(id) + (open ? " role panel open" : " role panel closed"));
            NewHub();
            m_hub->_CreateGemLogic();
            auto* gems = static_cast<Dax::CGemLogic*>(const_cast<void*>(Panel("CGemLogic")));
            if (open)
                Send(48);
            // The flag starts as the opposite of the expected value in both passes, so a message
            // that leaves it alone fails either way.
            gems->SetRoleUIOpen(!open);
            Send(id);
            EXPECT_EQ(gems->GetRoleUIOpen(), open);
        }
    }
}

TEST_F(HubRouteCases, DownloadRewardRowsFollowTheUpdateSwitch)
{
    ASSERT_TRUE(uiw::SaveDownloadRewardAssets(m_root));
    // This makes the object without opening its window. The test therefore looks at the forms
    // inside it, not at whether the panel exists.
    m_hub->_CreateDownLoadRewardUI();
    auto window = [this]() { return static_cast<const Dax::CLoadResRewardUI*>(Panel("CLoadResRewardUI")); };
    ASSERT_NE(window(), nullptr);

    // Hidden: the claimed state opens nothing, 481 asks nothing.
    m_settings->SetHideUpdate(true);
    Send(138104, Int(1));
    EXPECT_EQ(window()->GetForm(), nullptr);
    Send(481);
    EXPECT_TRUE(m_sent.empty());
    Send(483);
    EXPECT_EQ(window()->GetNoticeForm(), nullptr);

    // Shown: a state cut short opens nothing and is reported; a whole one opens.
    m_settings->SetHideUpdate(false);
    Send(138104, Int(1).substr(0, 3));
    EXPECT_EQ(window()->GetForm(), nullptr);
    EXPECT_EQ(Lines("download reward state cut short"), 1);
    Send(138104, Int(1));
    EXPECT_NE(window()->GetForm(), nullptr);
    Send(482);
    EXPECT_EQ(window()->GetForm(), nullptr);
    // The list holds exactly one request, so neither opening nor closing the window may have asked
    // for anything. With the update switch hidden, the same 481 sent nothing.
    Send(481);
    EXPECT_EQ(Requests(), std::vector<unsigned>{138205});
}

TEST_F(HubRouteCases, VipRowsReportInsteadWhileVipIsHidden)
{
    // While VIP is hidden, both messages turn into a report of type 1 with the fixed text, and
    // neither opens a window nor sends a request.
    m_settings->setHideVip(true);
    Send(485);
    Send(487);
    EXPECT_FALSE(Has("CToBeVipUI"));
    EXPECT_TRUE(m_sent.empty());
    ASSERT_EQ(m_spy.reports.size(), 2u);
    for (const auto& report : m_spy.reports)
        EXPECT_EQ(report, std::make_pair(1, T(105310023)));

    // The two earlier reports are dropped so that the last check can demand that the shown rows
    // report nothing.
    m_spy.reports.clear();
    m_settings->setHideVip(false);
    m_hub->_CreateReceiveVipRewardUI();
    Send(485);
    Send(487);
    EXPECT_TRUE(Has("CToBeVipUI"));
    // The reward window's object asks once when made, the hub once more on 487.
    EXPECT_EQ(Requests(), (std::vector<unsigned>{147202, 147202}));
    EXPECT_TRUE(m_spy.reports.empty());
}

TEST_F(HubRouteCases, RequestsOfTheRowsCarryTheirFields)
{
    const struct {
        unsigned int id;
        std::vector<std::string> requests;  // id and fields, in order
        const char* panel;
    } cases[] = {
        // The rank panel asks for the activity list as it is made, then the hub asks
        // for the VIP reward state.
        {113, {Int(138202), Int(147202)}, "CRankTaskUI"},
        {313, {Int(142201) + Byte(1)}, "CRankingList"},
        {458, {Int(118213) + Str("")}, "CAddTeamMemberUI"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        NewHub();
        Send(c.id);
        // The whole list is compared, ids and fields together and in order, so an extra request, a
        // missing one or a changed field fails.
        EXPECT_EQ(m_sent, c.requests);
        EXPECT_TRUE(Has(c.panel));
    }
}

TEST_F(HubRouteCases, UserCentreButtonRowsOnlyOnItsChannel)
{
    // Both conditions also guard the removal. On channel 121 with the button hidden, 32 makes
    // nothing and 33 leaves a button that was made by other means, just as on channel 103.
    const struct {
        int channel;
        bool hidden;
        bool made;
    } cases[] = {{121, false, true}, {121, true, false}, {103, false, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.channel);
        m_login->m_nPlatformId = c.channel;
        m_settings->SetHideFaceBook(c.hidden);
        NewHub();
        Send(32);
        EXPECT_EQ(Has("CFaceBookButton"), c.made);
        // Where 32 made nothing, the button is made directly, so that 33 has something it could
        // wrongly remove.
        if (!c.made)
            m_hub->CreateFaceBookBtn();
        Send(33);
        EXPECT_EQ(Has("CFaceBookButton"), !c.made) << "33 removes it only on its channel";
    }
}

TEST_F(HubRouteCases, MeditationTotalsGoToThePanelOrAreClearedOnTheHero)
{
    Send(154, Byte(3));  // no hero: nothing
    EXPECT_TRUE(m_journal.empty());
    // Not deleted in the test: TearDown deletes the hero through its singleton.
    Dax::CRole* hero = new Dax::CRole();
    hero->SetDuration(12.0f);
    hero->SetDazuoexp(40);
    hero->SetDazuozq(50);
    Send(154, Byte(3));
    EXPECT_EQ(Noted("CDaZuoUILogic::SaveDazuoInfo"), 0) << "no panel";
    EXPECT_EQ(hero->GetDazuoexp(), 40);
    Send(152);
    // 77 is a marker written after the panel opened. The next message must overwrite it with the
    // panel's own total, whose exact value the test leaves open.
    hero->SetDazuoexp(77);
    Send(154, Byte(3));
    EXPECT_NE(hero->GetDazuoexp(), 77) << "the panel handed its totals back";
    // Zero is the clearing value: with it the totals on the hero go to 0 although the panel is
    // still open.
    Send(154, Byte(0));
    EXPECT_EQ(hero->GetDazuoexp(), 0);
    EXPECT_EQ(hero->GetDazuozq(), 0);
    EXPECT_EQ(hero->GetDuration(), 0.0f);
}

TEST_F(HubRouteCases, LoginGiftButtonNeedsAHeroOutsideZones)
{
    // The button needs its layout and an unclaimed gift in the activity list.
    ASSERT_TRUE(uiw::SaveLoginGiftAssets(m_root));
    m_hub->_CreateOpenServerActivity();
    ASSERT_NE(Dax::COpenServerMain::GetInstance(), nullptr);
    // One activity is written by hand in the order in which DealActivityInfo reads it, starting
    // with a count of 1. The pushes have no names on the wire, so adding, dropping or swapping one
    // shifts every field after it.
    Dax::CDataBuff list;
    list.PushShort(1);
    list.PushInt(Dax::COpenServerMain::kLoginGiftActivity);
    list.PushInt(1);
    list.PushString("gift");
    list.PushString("1001,1");
    for (int i = 0; i < 8; ++i)
        list.PushInt(i == 0 ? 1 : 0);
    list.PushString("");
    list.PushString("");
    list.PushShort(0);
    list.PushString("");
    Dax::COpenServerMain::GetInstance()->DealActivityInfo(list.GetData(), static_cast<unsigned>(list.GetLength()));
    // The same message is sent before and after the hero exists. The layout and the gift are
    // already in place, so the missing hero is what holds the button back the first time.
    Send(325);
    EXPECT_FALSE(Has("CLoginGiftBtn"));
    new Dax::CRole();
    Send(325);
    EXPECT_TRUE(Has("CLoginGiftBtn"));
}

TEST_F(HubRouteCases, DeathPanelClosesOn201)
{
    Send(201);
    EXPECT_TRUE(m_journal.empty()) << "no death panel";
    m_hub->_CreatePlayerDieUI();
    // The skill-revive overlay stands in for an open dialog; 201 takes it away.
    for (const char* at : {"/ui/hintmap_huadong.ui", "/ui/1024X768/hintmap_huadong.ui", "/ui/960X640/hintmap_huadong.ui"})
        ASSERT_TRUE(uiw::WriteReviveOverlay(m_root + at));
    Dax::CPlayerDieUI* dialog = Dax::CPlayerDieUI::GetInstance();
    ASSERT_NE(dialog, nullptr);
    dialog->DealLocalRevive();
    // Checked before 201 is sent, as a missing overlay would let the final null check pass without
    // 201 having done anything.
    ASSERT_NE(dialog->GetOverlay(), nullptr);
    Send(201);
    EXPECT_EQ(dialog->GetOverlay(), nullptr);
    EXPECT_TRUE(m_journal.empty()) << "the dialog is built whole: it notes nothing";
}

TEST_F(HubRouteCases, RemindersReachTheListAndTheReminderButton)
{
    Dax::CPresageLogic reminders;
    ASSERT_TRUE(fixtures::WritePresageTable(m_root, fixtures::GamePresageRows()));
    reminders.Init();
    Send(411, Int(34) + Str("stronger"));
    EXPECT_TRUE(reminders.HasItem(34));
    // 412 changes the text of the item that 411 added: the count stays 1 and the text is the new
    // one.
    Send(412, Int(34) + Str("stronger now"));
    ASSERT_EQ(reminders.GetDataCount(), 1);
    EXPECT_EQ(reminders.GetAllUserData()[0].text, "stronger now");
    // These two messages put the reminder button and the reminder list in place; the journal
    // entries expected below come from them.
    Send(395);
    Send(409, Int(1));
    m_journal.clear();
    Send(413, Int(34));
    EXPECT_FALSE(reminders.HasItem(34));
    EXPECT_EQ(Noted("CProphetNotifyUI::NotifyDataChanged"), 1) << "34 resets the button's picture";
    // 35 must not touch the button's picture. The journal is not cleared in between, so the count
    // simply stays at 1.
    Send(413, Int(35));
    EXPECT_EQ(Noted("CProphetNotifyUI::NotifyDataChanged"), 1);
    m_journal.clear();
    // The first number picks the reaction: 2 moves the list's offset and then refreshes it, 1
    // refreshes the list and then the button. The exact comparison fixes the order as well.
    Send(414, Int(2) + Str("a.png") + Str("b.png") + Int(3));
    EXPECT_EQ(m_journal, (std::vector<std::string>{"CPresageUI::ReSetOffsetPoint", "CPresageUI::OnDataChange"}));
    m_journal.clear();
    Send(414, Int(1) + Str("a.png") + Str("b.png") + Int(3));
    EXPECT_EQ(m_journal,
              (std::vector<std::string>{"CPresageUI::OnDataChange", "CProphetNotifyUI::NotifyDataChanged"}));
}

TEST_F(HubRouteCases, MultiRechargeButtonShowsOnlyWhenTheRewardsAllowIt)
{
    // Without the recharge rewards panel there is nothing to forbid the button, so it shows. With
    // the panel made, its own flag decides.
    const struct {
        bool charge;
        bool canShow;
        bool shown;
    } cases[] = {{false, false, true}, {true, true, true}, {true, false, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.charge) + std::to_string(c.canShow));
        NewHub();
        A::Make(*m_hub, A::MultiRechargeBtn());
        if (c.charge) {
            A::Make(*m_hub, A::MultiCharge());
            A::Of(*m_hub, A::MultiCharge())->SetCanShowMainBtn(c.canShow);
        }
        // The button is hidden and checked first, so that a visible button afterwards is the work
        // of 10129 and not the state it was built in.
        Send(10128);
        ASSERT_TRUE(A::Of(*m_hub, A::MultiRechargeBtn())->IsHidden());
        Send(10129);
        EXPECT_EQ(A::Of(*m_hub, A::MultiRechargeBtn())->IsHidden(), !c.shown);
    }
}

// A page number the window has no page for still opens it: the frame alone.
TEST_F(HubRouteCases, AmuletWindowOpensOnAnyPage)
{
    // A negative number and a very large one, 1073741824, are among the pages, so using the number
    // as an index without a range check would show up here.
    for (int page : {0, 3, -1, 4, 1 << 30}) {
        SCOPED_TRACE(page);
        NewHub();
        Send(399, Int(page));
        EXPECT_TRUE(Has("CProtectLectionUI"));
    }
}

// The quick-buy dialog (171) and the amulet study (10135) are made only while none
// is held. A cut opening that the panel drops must not leave one behind: it would
// stand without a window and turn every later whole opening away.
TEST_F(HubRouteCases, ACutOpeningLeavesNoPanelToTurnTheNextAway)
{
    // Both panels share one test body: the function reads the first field the panel took, and each
    // whole payload starts with 41, so a single expectation serves both.
    struct Case {
        unsigned int id;
        const char* panel;
        std::string whole;
        const char* line;                               // the report of a dropped one
        std::function<long long(const void*)> opened;  // the first field the panel took
    };
    const Case cases[] = {
        {171, "CBuyConfirm", Int(41) + Int(2), "quick-buy opening cut short",
         [](const void* p) { return static_cast<const Dax::CBuyConfirm*>(p)->GetItemId(); }},
        {10135, "CSkillBookUseUI", Int(41) + Int64(555), "amulet study opening cut short",
         [](const void* p) { return static_cast<const Dax::CSkillBookUseUI*>(p)->GetBookId(); }},
    };
    for (const Case& c : cases) {
        // The three cuts are an empty message, one that ends inside the first number and one that
        // lacks only the last byte.
        for (size_t cut : {size_t(0), size_t(3), c.whole.size() - 1}) {
            SCOPED_TRACE(std::to_string(c.id) + " cut to " + std::to_string(cut));
            NewHub();
            Send(c.id, c.whole.substr(0, cut));
            EXPECT_FALSE(Has(c.panel)) << "a dropped opening holds no panel";
            // Sent to the same hub as the cut message, with no NewHub between them. If the dropped
            // opening had left a panel behind, this one would be turned away and the 41 would not
            // arrive.
            Send(c.id, c.whole);
            const void* held = Panel(c.panel);
            ASSERT_NE(held, nullptr);
            EXPECT_EQ(c.opened(held), 41) << "the whole opening reached a panel";
        }
        // Three cuts give three lines, and the whole openings add none.
        EXPECT_EQ(Lines(c.line), 3);
    }
}

// 109102 reaches the chat strip always, the chat store only for the kinds the game
// world does not store itself.
TEST_F(HubRouteCases, ChatNoticesReachTheStoreOnlyForKindsSixAndThirtyOne)
{
    Dax::CChatDateMgr store;
    m_hub->_CreatChatPromptUI();
    const struct {
        int kind;
        int stored;
    } cases[] = {{6, 1}, {31, 1}, {30, 0}, {32, 0}, {33, 0}, {34, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        // Noted counts entries since the last clear, so without this the strip's count would grow
        // from case to case.
        m_journal.clear();
        Send(109102, Byte(c.kind) + Str("notice"));
        EXPECT_EQ(Noted("CChatPrompt::MessageProc"), 1);
        EXPECT_EQ(Noted("CChatDateMgr::MessageProc"), c.stored);
    }
    m_journal.clear();
    // With no byte to tell the kind, the notice is not stored, and one line in the log says so.
    Send(109102);
    EXPECT_EQ(Noted("CChatDateMgr::MessageProc"), 0);
    EXPECT_EQ(Lines("chat notice 109102 without its kind"), 1);
}

TEST_F(HubRouteCases, SkillPanelServerMessagesNeedTheirNumber)
{
    // The star-map tip's message is two bytes, which the book reads itself; the realm
    // message needs its number.
    const struct {
        unsigned int id;
        int reachesCut;
    } cases[] = {{115104u, 1}, {158104u, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        NewHub();
        Send(207);
        ASSERT_TRUE(Has("CSkillUI"));
        m_journal.clear();
        // Two of the number's four bytes are sent. 115104 passes them on to the panel, while
        // 158104 is dropped before it.
        Send(c.id, Int(9).substr(0, 2));
        EXPECT_EQ(Noted("CSkillUI::MessageProc"), c.reachesCut);
        Send(c.id, Int(9));
        // The journal still holds the first send, so the counts add up: 1 and then 2 for 115104, 0
        // and then 1 for 158104.
        EXPECT_EQ(Noted("CSkillUI::MessageProc"), c.reachesCut + 1);
    }
    EXPECT_EQ(Lines("skill message 115104 cut short"), 0);
    EXPECT_EQ(Lines("skill message 158104 cut short"), 1);
}

}  // namespace
}  // namespace hubtest
