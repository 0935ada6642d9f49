// The player interaction menu in the running client: entries, the fourteen buttons
// and the refused fifteenth, the touch outside the used cells (the empty cells of a
// partial last row included), placing, HideForm by entry, the unlock gates, and what
// each general entry sends or posts.

#include "NpcDialogKit.h"

#include "Engine/Log.h"
#include "GuildFeed.h"
#include "Logic/Guild/CGuildManager.h"
#include "Logic/Setting/CSystemSetting.h"
#include "Message/CPublicDispatcher.h"
#include "SDK/core/CEventDispatcher.h"
#include "SDK/core/CObjectBase.h"
#include "SDK/gui/CButton.h"
#include "ShowObject/GameGuide.h"

namespace {

using namespace hudtest;
using Dax::CInterfaceFunEx;

// Runs the menu through its cycle in an entered world: InitShow names the player and the entry
// point, AddFunction appends entries, and FinishShow adds Close, places the form and shows it. The
// tests follow the state from kIdle through kOpened and kAdded to kShown, then tap buttons and
// compare what reaches the server or the message record. InteractMenuTest holds the shared steps,
// while Caller and ReportLog record callbacks and reports. The player id used throughout needs
// more than 32 bits, so a shortened id would show up in the payloads.
const unsigned long long kPlayer = 0x1234567890ULL;

// A caller's own entry: records the player ids it was called with.
class Caller : public CObjectBase {
public:
    // First and Second fill separate lists, so a test can tell which of two callbacks ran.
    void First(unsigned long long id) { first.push_back(id); }
    void Second(unsigned long long id) { second.push_back(id); }
    std::vector<unsigned long long> first, second;
};

// Collects report texts from its construction on, so it is created just before the tap whose
// reports matter.
class ReportLog : public CObjectBase {
public:
    ReportLog() { m_set.Listen(Dax::CPublicDispatcher::GetInstance(), this, &ReportLog::On); }
    void On(CReportMessageEvent& e) { texts.push_back(e.strText); }
    std::vector<std::string> texts;
    CListenerSet m_set;
};

class InteractMenuTest : public NpcDialogTest {
protected:
    // A failed ASSERT leaves only this function, so callers wrap the call in
    // ASSERT_NO_FATAL_FAILURE to stop the test as well.
    void Enter()
    {
        // The labels then read as "t" and the id, for example "t107620011" for Close, which is how
        // the tests find their buttons.
        Words({107620001, 107620002, 107620003, 107620004, 107620005, 107620006, 107620007, 107620008, 107620009,
               107620010, 107620011, 107620012, 107620013});
        ASSERT_NO_FATAL_FAILURE(EnterWorld());
        ASSERT_NE(Menu(), nullptr) << "the game world made the menu";
    }
    static CInterfaceFunEx* Menu() { return CInterfaceFunEx::GetInstance(); }
    static void Gate(int id, bool open) { Dax::CGameGuide::GetInstance()->SetFunOpen(id, open); }

    // A menu of n caller-defined entries (plus Close).
    void OpenWith(int n, int entry = CInterfaceFunEx::kEntryPortrait)
    {
        ASSERT_TRUE(Menu()->InitShow("someone", kPlayer, entry));
        // The cast turns a Caller member pointer into the menu's callback type; that is valid
        // because the object passed along, m_caller, really is a Caller.
        for (int i = 0; i < n; ++i)
            Menu()->AddFunction("u" + std::to_string(i), true, &m_caller,
                                static_cast<CInterfaceFunEx::UserCallback>(&Caller::First));
        Menu()->FinishShow(300.f, 400.f, CInterfaceFunEx::kAlignTop);
        ASSERT_EQ(Menu()->GetState(), CInterfaceFunEx::kShown);
    }
    // A touch offered to the menu at a point of its form (design units, from its corner).
    void TouchMenu(float x, float y)
    {
        ASSERT_NE(Menu()->GetForm(), nullptr);
        // The point goes from form to world coordinates and then to UI coordinates, the system
        // startAt is given here.
        const engine::Vec2 at = Menu()->GetForm()->convertToWorldSpace(engine::Vec2(x, y));
        engine::Touch* touch = new engine::Touch(1);
        touch->startAt(engine::Director::getInstance()->convertToUI(at));
        EXPECT_FALSE(Menu()->ccTouchBegan(touch, nullptr)) << "never takes the touch";
        // Gives up the reference that came with new.
        touch->release();
    }
    // Hidden and null buttons are skipped, so the list holds what the player can see, in button
    // order.
    std::vector<std::string> Labels()
    {
        std::vector<std::string> out;
        for (Dax::CButton* b : Menu()->GetButtons())
            if (b && b->isVisible())
                out.push_back(b->GetText());
        return out;
    }
    // Returns the first visible button with the label, or null if there is none. Of two entries
    // with the same label it can reach only the first.
    Dax::CButton* Entry(const std::string& label)
    {
        for (Dax::CButton* b : Menu()->GetButtons())
            if (b && b->isVisible() && b->GetText() == label)
                return b;
        return nullptr;
    }

    Caller m_caller;
};

TEST_F(InteractMenuTest, ATouchOutsideTheUsedCellsCloses)
{
    // Cells are 100 × 50, five to a row, the top row first; the form is 500 × 150.
    struct Case {
        int entries;  // with Close
        float x, y;
        bool closes;
        // The cell index is (row from the top) * 5 + column, and y grows upwards. With 7 entries
        // the point (250, 75) is row 1, column 2, counted from zero: index 7, past the last used
        // index 6, so it closes. With 14 entries (350, 25) gives 2 * 5 + 3 = 13, the last used
        // cell.
        const char* where;
    } cases[] = {
        {7, 150, 75, false, "row 2, second entry"},
        {7, 250, 75, true, "row 2, the empty cell right of it"},
        {7, 450, 75, true, "row 2, the last empty cell"},
        {7, 250, 125, false, "row 1"},
        {7, 250, 25, true, "row 3, not used"},
        {7, 550, 125, true, "right of the form"},
        {10, 450, 75, false, "row 2, last cell: no partial row"},
        {10, 50, 125, false, "row 1, first cell"},
        {10, 250, 25, true, "row 3, not used"},
        {14, 350, 25, false, "row 3, the fourteenth button"},
        {14, 450, 25, true, "row 3, the one empty cell"},
        {14, 50, 140, false, "row 1"},
    };
    ASSERT_NO_FATAL_FAILURE(Enter());
    for (const Case& c : cases) {
        // The count in the table includes Close, which FinishShow adds, so one entry fewer is
        // requested.
        ASSERT_NO_FATAL_FAILURE(OpenWith(c.entries - 1));
        ASSERT_EQ(Menu()->GetEntryCount(), c.entries);
        TouchMenu(c.x, c.y);
        // State and window are checked together: a closed menu must be idle and its form gone.
        EXPECT_EQ(Menu()->GetState() == CInterfaceFunEx::kIdle, c.closes) << c.entries << ": " << c.where;
        EXPECT_EQ(Window(uiw::kInteractMenuForm) == nullptr, c.closes) << c.where;
    }
}

TEST_F(InteractMenuTest, ThirteenEntriesAndCloseUseEveryButtonAndAFourteenthIsRefused)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    ASSERT_TRUE(Menu()->InitShow("someone", kPlayer, CInterfaceFunEx::kEntryChat));
    // Thirteen is the most a caller can add, because the fourteenth button is kept for Close.
    for (int i = 0; i < 13; ++i)
        Menu()->AddFunction("u" + std::to_string(i), true, &m_caller,
                            static_cast<CInterfaceFunEx::UserCallback>(&Caller::First));
    const size_t boxes = AssertBoxes();
    // Both forms of AddFunction are tried on the full menu, a general entry and a caller's own;
    // each opens one assert box and leaves the count at 13.
    Menu()->AddFunction(CInterfaceFunEx::kView);
    Menu()->AddFunction("late", true, &m_caller, static_cast<CInterfaceFunEx::UserCallback>(&Caller::First));
    EXPECT_EQ(AssertBoxes(), boxes + 2);
    EXPECT_EQ(Menu()->GetEntryCount(), 13);
    Menu()->FinishShow(10.f, 10.f, CInterfaceFunEx::kAlignTop);
    // Close takes the reserved button, raising the count from 13 to 14.
    EXPECT_EQ(Menu()->GetEntryCount(), 14);
    std::vector<std::string> labels = Labels();
    ASSERT_EQ(labels.size(), 14u);
    EXPECT_EQ(labels.back(), "t107620011");
    Dax::CButton* close = Entry("t107620011");
    ASSERT_NE(close, nullptr);
    EXPECT_EQ(close->GetColor(), engine::Color3B(255, 0, 0)) << "Close is red";
    ASSERT_NE(Window(uiw::kInteractMenuForm), nullptr);
    EXPECT_EQ(Window(uiw::kInteractMenuForm)->getZOrder(), 800);
}

TEST_F(InteractMenuTest, CallsInTheWrongStateOpenTheAssertBoxAndAddNothing)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    const size_t boxes = AssertBoxes();
    // Without InitShow the menu is idle, so both calls are refused with one box each and no window
    // appears.
    Menu()->AddFunction(CInterfaceFunEx::kView);
    Menu()->FinishShow(0.f, 0.f, 0);
    EXPECT_EQ(AssertBoxes(), boxes + 2);
    EXPECT_EQ(Menu()->GetState(), CInterfaceFunEx::kIdle);
    EXPECT_EQ(Window(uiw::kInteractMenuForm), nullptr);
}

TEST_F(InteractMenuTest, FinishingWithoutEntriesReportsOnceAndShowsCloseAlone)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    ASSERT_TRUE(Menu()->InitShow("someone", kPlayer, CInterfaceFunEx::kEntryChat));
    const size_t boxes = AssertBoxes();
    // The state is still kOpened here, not kAdded. That costs one assert box, but the menu is
    // shown all the same.
    Menu()->FinishShow(100.f, 300.f, CInterfaceFunEx::kAlignTop);
    EXPECT_EQ(AssertBoxes(), boxes + 1) << "the finish came before any entry";
    EXPECT_EQ(Menu()->GetState(), CInterfaceFunEx::kShown);
    EXPECT_EQ(Labels(), std::vector<std::string>({"t107620011"}));
    EXPECT_NE(Window(uiw::kInteractMenuForm), nullptr);
    ASSERT_TRUE(Menu()->InitShow("another", kPlayer + 1, CInterfaceFunEx::kEntryChat));
    EXPECT_EQ(AssertBoxes(), boxes + 1) << "a shown menu is replaced without a report";
}

TEST_F(InteractMenuTest, TheMenuIsPlacedByItsAlignmentWithoutClamping)
{
    struct Case {
        int entries;  // with Close
        int alignment;
        float top;    // before the display scale
    } cases[] = {
        {4, 1, 400 - 2 * 40}, {5, 1, 400 - 40}, {9, 1, 400 - 40}, {10, 1, 400}, {12, 1, 400},
        {3, 0, 400 - 150},    {3, 7, 0},
    };
    ASSERT_NO_FATAL_FAILURE(Enter());
    // The expected x and y are both divided by this scale before they are compared with the form's
    // position.
    const float scale = Dax::CSystemSetting::GetInstance()->GetScale();
    for (const Case& c : cases) {
        ASSERT_TRUE(Menu()->InitShow("someone", kPlayer, CInterfaceFunEx::kEntryPortrait));
        // Stops one short of the table's count to leave room for Close.
        for (int i = 0; i + 1 < c.entries; ++i)
            Menu()->AddFunction("u" + std::to_string(i), true, &m_caller,
                                static_cast<CInterfaceFunEx::UserCallback>(&Caller::First));
        // Far off the screen's right edge: nothing pulls it back.
        Menu()->FinishShow(2000.f, 400.f, c.alignment);
        ASSERT_NE(Menu()->GetForm(), nullptr) << c.entries;
        EXPECT_FLOAT_EQ(Menu()->GetForm()->getPositionX(), 2000.f / scale) << c.entries;
        EXPECT_FLOAT_EQ(Menu()->GetForm()->getPositionY(), c.top / scale) << c.entries << " " << c.alignment;
    }
}

TEST_F(InteractMenuTest, HideFormClosesOnlyAMenuOfTheSameEntry)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    ASSERT_NO_FATAL_FAILURE(OpenWith(2, CInterfaceFunEx::kEntryChat));
    // The menu was opened from chat, so a hide request from the friends entry must not touch it.
    Menu()->HideForm(CInterfaceFunEx::kEntryFriends);
    EXPECT_EQ(Menu()->GetState(), CInterfaceFunEx::kShown);
    Menu()->HideForm(CInterfaceFunEx::kEntryChat);
    EXPECT_EQ(Menu()->GetState(), CInterfaceFunEx::kIdle);
    // Closing also resets the entry name, so the closed menu no longer belongs to chat.
    EXPECT_EQ(Menu()->GetEntryName(), CInterfaceFunEx::kEntryNone);
    EXPECT_EQ(Window(uiw::kInteractMenuForm), nullptr);
}

TEST_F(InteractMenuTest, GatedEntriesAreLeftOutWhileTheirFunctionIsClosed)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    struct Case {
        int type;
        int gate;
        std::string label;
    } cases[] = {{CInterfaceFunEx::kMarry, 917, "t107620003"}, {CInterfaceFunEx::kStall, 405, "t107620006"},
                 {CInterfaceFunEx::kTeam, 106, "t107620007"},  {CInterfaceFunEx::kGuild, 108, "t107620008"},
                 {CInterfaceFunEx::kFriend, 107, "t107620010"}};
    for (const Case& c : cases) {
        for (bool open : {false, true}) {
            // The gate is set before AddFunction, because that call decides whether the entry goes
            // in.
            Gate(c.gate, open);
            ASSERT_TRUE(Menu()->InitShow("someone", kPlayer, CInterfaceFunEx::kEntryChat));
            Menu()->AddFunction(c.type);
            // A closed Marry returns before the state moves.
            const bool untouched = c.type == CInterfaceFunEx::kMarry && !open;
            // A closed gate leaves the entry out, yet the state still moves to kAdded for the
            // other four types; only Marry stays at kOpened.
            EXPECT_EQ(Menu()->GetState(), untouched ? CInterfaceFunEx::kOpened : CInterfaceFunEx::kAdded) << c.gate;
            // The state lets the next entry in either way.
            Menu()->AddFunction(CInterfaceFunEx::kView);
            Menu()->FinishShow(0.f, 0.f, 0);
            // View follows the gated entry, so the list shows that a refused entry leaves no gap
            // in front of it.
            const std::vector<std::string> expected =
                open ? std::vector<std::string>{c.label, "t107620001", "t107620011"}
                     : std::vector<std::string>{"t107620001", "t107620011"};
            EXPECT_EQ(Labels(), expected) << c.gate << " open " << open;
        }
    }
}

TEST_F(InteractMenuTest, ViewAsksForBothPartsOfThePlayersRecord)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    ASSERT_TRUE(Menu()->InitShow("someone", kPlayer, CInterfaceFunEx::kEntryPortrait));
    Menu()->AddFunction(CInterfaceFunEx::kView);
    Menu()->FinishShow(100.f, 300.f, 0);
    ASSERT_NO_FATAL_FAILURE(Tap(Entry("t107620001")));
    // One tap must produce two requests with the same id: 103203 with 0 and then with 1.
    const std::vector<loopback::ReceivedFrame> got = AtServer(103203, 2);
    ASSERT_EQ(got.size(), 2u);
    // The value serves both as the expected byte in the payload and as the index of the frame,
    // which fixes the order of the two requests.
    for (char which : {0, 1}) {
        Dax::CDataBuff b;
        b.PushUInt64(kPlayer);
        b.PushChar(which);
        EXPECT_EQ(got[static_cast<size_t>(which)].payload, Bytes(b));
    }
    EXPECT_EQ(Menu()->GetState(), CInterfaceFunEx::kIdle);
}

TEST_F(InteractMenuTest, AMenuOpenedOverAShownOneIsAboutTheNewPlayer)
{
    const unsigned long long kOther = 0x77ULL;
    ASSERT_NO_FATAL_FAILURE(Enter());
    ASSERT_NO_FATAL_FAILURE(OpenWith(2, CInterfaceFunEx::kEntryChat));
    ASSERT_TRUE(Menu()->InitShow("other", kOther, CInterfaceFunEx::kEntryGuild));
    // InitShow closes the shown menu on the way, and closing clears the player, so the new id has
    // to be stored after that close.
    EXPECT_EQ(Menu()->GetPlayerId(), kOther) << "the shown menu's close must not wipe the new player";
    EXPECT_EQ(Menu()->GetEntryName(), CInterfaceFunEx::kEntryGuild);
    Menu()->AddFunction(CInterfaceFunEx::kView);
    Menu()->FinishShow(100.f, 300.f, 0);
    ASSERT_NO_FATAL_FAILURE(Tap(Entry("t107620001")));
    const std::vector<loopback::ReceivedFrame> got = AtServer(103203, 2);
    ASSERT_EQ(got.size(), 2u);
    Dax::CDataBuff b;
    b.PushUInt64(kOther);
    b.PushChar(0);
    // The request must carry the second player's id, showing that the tap uses the replaced target
    // and not just the getter.
    EXPECT_EQ(got[0].payload, Bytes(b));
}

TEST_F(InteractMenuTest, TheRequestsOfTheOtherEntries)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    // Marry, Team and Guild are left out while their gates are closed, so these are opened before
    // the entries are added.
    for (int gate : {917, 106, 108})
        Gate(gate, true);
    // Gives the hero guild 77, which the Guild request sends ahead of the player's id.
    guildfeed::HeroGuild(*Dax::CGuildManager::GetInstance(), 77, "g");
    auto id = [](unsigned long long v) {
        Dax::CDataBuff b;
        b.PushUInt64(v);
        return Bytes(b);
    };
    struct Case {
        int type;
        const char* label;
        uint32_t request;
        std::string payload;
    } cases[] = {
        {CInterfaceFunEx::kMarry, "t107620003", 163201, id(kPlayer)},
        {CInterfaceFunEx::kTeam, "t107620007", 118216, id(kPlayer) + Int(0)},
        {CInterfaceFunEx::kGuild, "t107620008", 121205, id(77) + id(kPlayer)},
        {CInterfaceFunEx::kTrade, "t107620002", 122201, id(kPlayer)},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(Menu()->InitShow("someone", kPlayer, CInterfaceFunEx::kEntryPortrait));
        Menu()->AddFunction(c.type);
        Menu()->FinishShow(100.f, 300.f, 0);
        // The log is cleared per case, since a target line left by an earlier one would satisfy
        // the check below.
        engine::Log::clearEntries();
        ASSERT_NO_FATAL_FAILURE(Tap(Entry(c.label)));
        if (c.type == CInterfaceFunEx::kTrade || c.type == CInterfaceFunEx::kTeam) {
            // The whole 64-bit id, not its low half.
            bool logged = false;
            for (const engine::Log::Entry& e : engine::Log::entries())
                logged = logged || (e.tag == "CInterfaceFunEx" && e.text == "targetID: " + std::to_string(kPlayer));
            EXPECT_TRUE(logged) << c.label;
        }
        const std::vector<loopback::ReceivedFrame> got = AtServer(c.request, 1);
        ASSERT_EQ(got.size(), 1u) << c.label;
        EXPECT_EQ(got[0].payload, c.payload) << c.label;
        EXPECT_EQ(Menu()->GetState(), CInterfaceFunEx::kIdle) << c.label;
    }
}

TEST_F(InteractMenuTest, TalkNeedsANameAndAnId)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    struct Case {
        std::string name;
        unsigned long long id;
        bool opens;
    } cases[] = {{"", kPlayer, false}, {"张三", 0, false}, {"张三", kPlayer, true}};
    for (const Case& c : cases) {
        ASSERT_TRUE(Menu()->InitShow(c.name, c.id, CInterfaceFunEx::kEntryChat));
        Menu()->AddFunction(CInterfaceFunEx::kTalk);
        Menu()->FinishShow(100.f, 300.f, 0);
        // Empties the record just before the tap, so the 149 messages counted below come from it.
        TakeHandled();
        ASSERT_NO_FATAL_FAILURE(Tap(Entry("t107620009")));
        Frames(2);
        std::vector<Handled> chats;
        for (const Handled& h : TakeHandled())
            if (h.id == 149)
                chats.push_back(h);
        ASSERT_EQ(chats.size(), c.opens ? 1u : 0u) << c.name;
        if (c.opens) {
            Dax::CDataBuff b;
            // The chat message holds the name first and the id second, the reverse of the stall
            // message.
            b.PushString(c.name);
            b.PushUInt64(c.id);
            EXPECT_EQ(chats[0].payload, Bytes(b));
        }
        EXPECT_EQ(Menu()->GetState() == CInterfaceFunEx::kShown, !c.opens) << "a nameless Talk keeps the menu";
        // A refused Talk leaves the menu shown, so it is closed here by its own entry before the
        // next round.
        Menu()->HideForm(CInterfaceFunEx::kEntryChat);
    }
}

TEST_F(InteractMenuTest, StallAndTeamCheckTheirGateAgainWhenTapped)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    for (int type : {CInterfaceFunEx::kStall, CInterfaceFunEx::kTeam}) {
        // The gates are open while the entry is added and closed before the tap, so only a second
        // check at the tap can refuse it.
        Gate(405, true);
        Gate(106, true);
        ASSERT_TRUE(Menu()->InitShow("someone", kPlayer, CInterfaceFunEx::kEntryPortrait));
        Menu()->AddFunction(type);
        Menu()->FinishShow(100.f, 300.f, 0);
        Gate(405, false);
        Gate(106, false);
        ReportLog reports;
        TakeHandled();
        ASSERT_NO_FATAL_FAILURE(Tap(Entry(type == CInterfaceFunEx::kStall ? "t107620006" : "t107620007")));
        Frames(2);
        if (type == CInterfaceFunEx::kStall) {
            // A refused Stall reports a text and closes the menu, while a refused Team raises
            // notice 109101 and leaves it open.
            EXPECT_EQ(reports.texts, (std::vector<std::string>{"t107620012"}));
            EXPECT_EQ(Menu()->GetState(), CInterfaceFunEx::kIdle);
        } else {
            EXPECT_EQ(TakeHandledOf({109101}).size(), 1u) << "the notice";
            EXPECT_EQ(Menu()->GetState(), CInterfaceFunEx::kShown) << "the menu stays";
            // Team's menu is still up at this point and has to be closed by hand.
            Menu()->HideForm(CInterfaceFunEx::kEntryPortrait);
        }
    }
    // Open: the stall view gets the player.
    Gate(405, true);
    ASSERT_TRUE(Menu()->InitShow("someone", kPlayer, CInterfaceFunEx::kEntryPortrait));
    Menu()->AddFunction(CInterfaceFunEx::kStall);
    Menu()->FinishShow(100.f, 300.f, 0);
    TakeHandled();
    ASSERT_NO_FATAL_FAILURE(Tap(Entry("t107620006")));
    Frames(2);
    std::vector<Handled> stalls;
    for (const Handled& h : TakeHandled())
        if (h.id == 10032)
            stalls.push_back(h);
    ASSERT_EQ(stalls.size(), 1u);
    Dax::CDataBuff b;
    // The stall message carries both the id and the name given to InitShow, in that order.
    b.PushUInt64(kPlayer);
    b.PushString("someone");
    EXPECT_EQ(stalls[0].payload, Bytes(b));
}

TEST_F(InteractMenuTest, TwoEntriesOfOneLabelBothCallTheFirstCallback)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    ASSERT_TRUE(Menu()->InitShow("someone", kPlayer, CInterfaceFunEx::kEntryFriends));
    Menu()->AddFunction("same", true, &m_caller, static_cast<CInterfaceFunEx::UserCallback>(&Caller::First));
    Menu()->AddFunction("same", true, &m_caller, static_cast<CInterfaceFunEx::UserCallback>(&Caller::Second));
    // The false flag keeps this entry off the menu: two entries and Close make the count 3.
    Menu()->AddFunction("hidden", false, &m_caller, static_cast<CInterfaceFunEx::UserCallback>(&Caller::Second));
    Menu()->FinishShow(100.f, 300.f, 0);
    ASSERT_EQ(Menu()->GetEntryCount(), 3) << "a hidden entry takes no button";
    ASSERT_GE(Menu()->GetButtons().size(), 2u);
    // The buttons are tapped by index, because looking up "same" would return the first button
    // both times. The second tap also needs the menu to stay open after the first callback.
    for (int i = 0; i < 2; ++i)
        ASSERT_NO_FATAL_FAILURE(Tap(Menu()->GetButtons()[static_cast<size_t>(i)]));
    EXPECT_EQ(m_caller.first, (std::vector<unsigned long long>{kPlayer, kPlayer}));
    EXPECT_TRUE(m_caller.second.empty());
    EXPECT_EQ(Menu()->GetState(), CInterfaceFunEx::kShown) << "the callback decides about closing";
}

TEST_F(InteractMenuTest, ALayoutWithoutAButtonKeepsTheMenuClosed)
{
    // Has to come before Enter, since entering the game world is what creates the menu from its
    // layout.
    m_menuCuts.without.insert("btn9");
    ASSERT_NO_FATAL_FAILURE(Enter());
    // One missing button fails the whole opening: InitShow returns false and the state stays
    // kIdle.
    EXPECT_FALSE(Menu()->InitShow("someone", kPlayer, CInterfaceFunEx::kEntryChat));
    EXPECT_EQ(Menu()->GetState(), CInterfaceFunEx::kIdle);
    const size_t boxes = AssertBoxes();
    Menu()->AddFunction(CInterfaceFunEx::kView);
    Menu()->FinishShow(0.f, 0.f, 0);
    // The failed InitShow left nothing to add to or finish, so both calls are refused with a box
    // each, as on a menu that was never opened.
    EXPECT_EQ(AssertBoxes(), boxes + 2);
    EXPECT_EQ(Window(uiw::kInteractMenuForm), nullptr);
}

} // namespace
