// The flower panel and its receiver picker in the running client: the hub opens the panel
// on 39, the logic's reply fills both rankings, the receiver comes from the marriage, the
// friends or the picker, and a bouquet goes through the gold-spend confirmation to the
// server.

#include <algorithm>
#include <cstdio>

#include "MarriageKit.h"

#include "Config/CItem.h"
#include "Eneity/Role/Role.h"
#include "Logic/Friend/FriendsLogic.h"
#include "Logic/Package/BackPackage.h"
#include "Logic/Package/CItemIconBox.h"
#include "Logic/QiXiFlowers/QiXiFlowerFriendList.h"
#include "Logic/QiXiFlowers/QiXiFlowersUI.h"
#include "Logic/Setting/CSystemSetting.h"
#include "Logic/Shop/ConsumeConfirm.h"
#include "Logic/Tips/ItemTips.h"
#include "Logic/Tips/TipsMgr.h"
#include "Message/MsgIds.h"
#include "SDK/core/CDataBuff.h"
#include "SDK/gui/CScrollWidget.h"
#include "ui/ItemTipLayouts.h"
#include "ui/TaskDialogLayouts.h"

namespace marriagetest {
namespace {

using Dax::CQiXiFlowersUI;
using Dax::CWidgetForm;

// Apart from the friends' ids from 9001 on and the ranking ids, so a receiver's id tells where it
// came from.
const unsigned long long kSpouse = 8001;

// Names count from 1 here, so they match the rank: rank r is "花r" with 901 - r flowers, for
// example 898 at rank 3.
std::vector<fixtures::FlowerRank> Ranks(int n, uint64_t firstId)
{
    std::vector<fixtures::FlowerRank> out;
    for (int i = 0; i < n; ++i) {
        fixtures::FlowerRank r;
        r.playerId = firstId + static_cast<uint64_t>(i);
        r.name = "花" + std::to_string(i + 1);
        r.flowers = 900 - i;
        out.push_back(r);
    }
    return out;
}

// Packs the values in order with the client's own buffer, four bytes each, to build payloads and
// the ones expected.
std::string Be(std::initializer_list<int> values)
{
    Dax::CDataBuff b;
    for (int v : values)
        b.PushInt(v);
    return hudtest::Bytes(b);
}

std::string Be64(unsigned long long v)
{
    Dax::CDataBuff b;
    b.PushUInt64(v);
    return hudtest::Bytes(b);
}

// The assets are written while Enter() builds the world, not in SetUp(). A test therefore sets
// m_cuts, m_withoutSheet and the z values before Enter(); later changes have no effect on the
// layouts.
class FlowerPanel : public MarriageTest {
protected:
    void SetUp() override
    {
        MarriageTest::SetUp();
        // These texts read as "t" and their id, which is why an empty place shows "t102810029".
        // The ones set by Word() below have real patterns, because the tests check the numbers
        // filled into them.
        Words({111700001, 111700004, 111700005, 111700006, 111700007, 111700015, 102810029, 111600003,
               Dax::CConsumeConfirm::kConfirmCaption, Dax::CConsumeConfirm::kGoldSecondText});
        Word(111700008, "第%d名");
        Word(111700009, "%d名%d朵");
        Word(111700002, "送出%d朵");
        Word(111700003, "收到%d朵");
        Word(Dax::CConsumeConfirm::kGoldText, "花费%d元宝");
    }
    void WriteAssets() override
    {
        MarriageTest::WriteAssets();
        ASSERT_TRUE(uiw::WriteItemTipAssets(m_assets));
        ASSERT_TRUE(uiw::WriteTaskDialogLayout(uiw::kTaskAskLayout, Asset("ui/960X640/task_ask.ui")));
        // The removal has to succeed: a sheet that was never there under this path would let the
        // test pass for the wrong reason.
        if (m_withoutSheet) {
            ASSERT_EQ(std::remove(Asset(uiw::kFlowerSheet).c_str()), 0);
        }
        // Only the picker's z starts the rewriting, so m_panelZ has no effect while m_pickerZ is
        // 0. The cuts are passed on again, or the new files would lose them.
        if (m_pickerZ) {
            ASSERT_TRUE(uiw::WriteLayoutTree(uiw::FlowerPanelTree(), m_cuts, m_panelZ)
                            .Save(Asset("ui/960X640/qingrenjie_songhua.ui")));
            ASSERT_TRUE(uiw::WriteLayoutTree(uiw::FlowerFriendPickerTree(), m_cuts, m_pickerZ)
                            .Save(Asset("ui/960X640/songhua_duixiang.ui")));
        }
    }

    // Finds the panel by the name of the hub's member and gives null while it is closed. The cast
    // from void* is unchecked, so name and type have to belong together.
    CQiXiFlowersUI* Panel() { return static_cast<CQiXiFlowersUI*>(const_cast<void*>(Hub().FindPanel("m_pQiXiFlowersUI"))); }
    // Null does not mean that the panel is closed: a panel whose layout could not be used exists
    // without a window.
    static CWidgetForm* Form() { return Window("qingrenjie_songhua"); }
    // The picker object belongs to the tips manager and outlives its window, so it can still be
    // asked after closing.
    static Dax::CQiXiFlowerFriendList& Picker() { return Dax::CTipsMgr::GetInstance()->GetFlowerFriendList(); }

    // Checks the panel object alone and not its window, since one test opens a panel that has
    // none.
    void Open()
    {
        Client(MsgId::kFlowersPanelOpen);
        ASSERT_NE(Panel(), nullptr);
    }
    void Close()
    {
        Client(40);
        ASSERT_EQ(Panel(), nullptr);
    }
    // Sets the marriage on the role directly. The panel takes its default receiver when it opens,
    // so this goes before Open(). An id of 0 stands for unmarried.
    static void Marry(unsigned long long id, const std::string& name)
    {
        Dax::SMarryInfo marry;
        marry.llId = id;
        marry.strName = name;
        Dax::CRole::GetInstance()->SetMarryInfo(marry);
    }
    // Friends of friend type 0 by slot.
    static void Friends(const std::vector<std::pair<int, std::pair<unsigned long long, std::string>>>& slots)
    {
        // Changes the friend logic's own list through the reference, replacing what an earlier
        // case left. Key and nSlot are kept equal.
        Dax::CFriendsLogic::SlotList& list = Dax::CFriendsLogic::GetInstance()->GetFriendList()[0];
        list.clear();
        for (const auto& s : slots) {
            Dax::FriendData f;
            f.llPlayerId = s.second.first;
            f.strName = s.second.second;
            f.nSlot = s.first;
            list[s.first] = f;
        }
    }
    // Hands the bag a gold message without the server. A failed assertion leaves only this helper,
    // so callers wrap it in ASSERT_NO_FATAL_FAILURE.
    static void Gold(int gold)
    {
        const std::string g = Be({gold});
        ASSERT_TRUE(Dax::CBackPackage::GetInstance()->MessageProc(MsgId::kBagGold, g.data(), 4));
    }

    // The rows of a scrolled list in the order they were added.
    static std::vector<CWidgetForm*> Rows(CWidgetForm* form, const char* scroll)
    {
        // A missing form, list or container gives no rows instead of a crash, so callers check the
        // size before they index. The pointers hold only until the rows are rebuilt or the window
        // closes.
        std::vector<CWidgetForm*> out;
        Dax::CScrollWidget* s = form ? dynamic_cast<Dax::CScrollWidget*>(form->GetChild(scroll)) : nullptr;
        CWidgetForm* list = s ? s->GetContainer() : nullptr;
        if (!list)
            return out;
        for (engine::Node* child : list->getChildren())
            if (CWidgetForm* row = dynamic_cast<CWidgetForm*>(child))
                out.push_back(row);
        return out;
    }
    // The reward item bound in a ranking row, null without one.
    static Dax::CItem* RewardItem(CWidgetForm* row)
    {
        // The first icon box decides, even if it has no item bound. The row itself must not be
        // null.
        for (engine::Node* child : row->getChildren())
            if (Dax::CItemIconBox* box = dynamic_cast<Dax::CItemIconBox*>(child))
                return box->GetBindingItem();
        return nullptr;
    }
    // The reward item's template in a ranking row, 0 without one.
    static unsigned int Reward(CWidgetForm* row)
    {
        Dax::CItem* item = RewardItem(row);
        return item ? item->GetTempleteId() : 0;
    }
    // The 491 payloads the hub handled since the last take.
    std::vector<std::string> SpendRequests()
    {
        // Takes every handled message and drops those with other ids, so a second call finds
        // nothing of the first, and other ids can't be checked afterwards.
        std::vector<std::string> out;
        for (const Handled& h : TakeHandled())
            if (h.id == MsgId::kGoldSpendConfirm)
                out.push_back(h.payload);
        return out;
    }
    bool m_withoutSheet = false;
    // Layout z values of the panel and the picker; 0 keeps the written ones.
    int m_panelZ = 0, m_pickerZ = 0;

    // Lines of the flower log holding the text.
    int LogLines(const std::string& text) const
    {
        // Counts occurrences that don't overlap, so a line holding the text twice counts as two.
        // The text must not be empty, because the search moves on by its length.
        const std::string log = LogText(CQiXiFlowersUI::kLogFile);
        int n = 0;
        for (size_t at = log.find(text); at != std::string::npos; at = log.find(text, at + text.size()))
            ++n;
        return n;
    }
};

TEST_F(FlowerPanel, TheRankingsShowTheReplyAndPlaceholdersUpToTen)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    ASSERT_NO_FATAL_FAILURE(Open());
    EXPECT_EQ(AtServer(176201, 1).size(), 1u) << "each opening asks";
    ASSERT_NE(Form(), nullptr);
    EXPECT_TRUE(Rows(Form(), "Scroll13").empty()) << "nothing before the reply";

    // One list is shorter than ten and the other longer, so the same reply shows both the filling
    // up and its limit.
    ASSERT_NO_FATAL_FAILURE(Server(176101, fixtures::FlowerTop(Ranks(3, 100), Ranks(12, 200), 5, 6)));
    Frames(2);
    CWidgetForm* form = Form();
    const std::vector<CWidgetForm*> givers = Rows(form, "Scroll13");
    ASSERT_EQ(givers.size(), 10u);
    // Ranks 1 to 3 have a reward each, and ranks 4 to 10 share the fourth.
    const unsigned int giverRewards[10] = {9920, 9921, 9922, 9923, 9923, 9923, 9923, 9923, 9923, 9923};
    for (size_t k = 0; k < givers.size(); ++k) {
        SCOPED_TRACE("giver row " + std::to_string(k + 1));
        const int rank = static_cast<int>(k) + 1;
        EXPECT_EQ(TextOf(givers[k], "StaticText1"), "第" + std::to_string(rank) + "名");
        // The first three rows hold real entries: rank 2 has 901 - 2 = 899 flowers. The seven
        // after them keep their own rank but show the placeholder name and 0.
        if (k < 3) {
            EXPECT_EQ(TextOf(givers[k], "StaticText4"), "花" + std::to_string(rank));
            EXPECT_EQ(TextOf(givers[k], "StaticText3"), std::to_string(rank) + "名" + std::to_string(901 - rank) + "朵");
        } else {
            EXPECT_EQ(TextOf(givers[k], "StaticText4"), "t102810029");
            EXPECT_EQ(TextOf(givers[k], "StaticText3"), std::to_string(rank) + "名0朵");
        }
        EXPECT_EQ(Reward(givers[k]), giverRewards[k]);
        // Guarded because the check above goes on after a failure, and a row without an item would
        // be read through null.
        if (Dax::CItem* item = RewardItem(givers[k])) {
            EXPECT_EQ(item->GetItemCurrentNum(), 1) << "each reward is one item";
        }
        if (k > 0) {
            EXPECT_LT(givers[k]->getPositionY(), givers[k - 1]->getPositionY()) << "the first row on top";
        }
    }
    EXPECT_TRUE(Drawn(givers[0], "StaticText4", "花1"));
    EXPECT_TRUE(Drawn(form, "StaticText23", "送出5朵"));
    EXPECT_TRUE(Drawn(form, "StaticText24", "收到6朵"));

    const std::vector<CWidgetForm*> receivers = Rows(form, "Scroll17");
    ASSERT_EQ(receivers.size(), 12u) << "no placeholders after ten";
    EXPECT_EQ(Reward(receivers[0]), 9924u);
    // The receivers' rewards start at the fifth of kFlowerRewards and skip an id: 9924, 9925 and
    // 9926, then 9928 for ranks 4 to 10.
    EXPECT_EQ(Reward(receivers[3]), 9928u);
    EXPECT_EQ(Reward(receivers[9]), 9928u);
    ASSERT_NE(RewardItem(receivers[9]), nullptr);
    EXPECT_EQ(RewardItem(receivers[9])->GetItemCurrentNum(), 1);
    EXPECT_EQ(Reward(receivers[10]), 0u) << "no reward past rank 10";
    EXPECT_EQ(Reward(receivers[11]), 0u);
    EXPECT_EQ(TextOf(receivers[11], "StaticText4"), "花12");

    // The next reply rebuilds both; a negative count is an empty ranking.
    ASSERT_NO_FATAL_FAILURE(Server(176101, fixtures::FlowerTop({}, Ranks(1, 300), 0, 0, -2)));
    Frames(2);
    // The rows are fetched again because the rebuild has freed those in givers.
    const std::vector<CWidgetForm*> placeholders = Rows(Form(), "Scroll13");
    ASSERT_EQ(placeholders.size(), 10u);
    for (CWidgetForm* row : placeholders)
        EXPECT_EQ(TextOf(row, "StaticText4"), "t102810029");
    // One receiver and nine placeholders.
    EXPECT_EQ(Rows(Form(), "Scroll17").size(), 10u);
}

// A tap on a ranking's reward shows that item's tip, from the flower panel's place.
TEST_F(FlowerPanel, ARewardTapShowsTheTipOfThatRowsItem)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    ASSERT_NO_FATAL_FAILURE(Open());
    ASSERT_NO_FATAL_FAILURE(Server(176101, fixtures::FlowerTop(Ranks(2, 100), Ranks(1, 200), 0, 0)));
    Frames(2);
    std::vector<CWidgetForm*> givers = Rows(Form(), "Scroll13");
    ASSERT_GE(givers.size(), 2u);
    Dax::CItemIconBox* second = nullptr;
    for (engine::Node* child : givers[1]->getChildren())
        if (Dax::CItemIconBox* box = dynamic_cast<Dax::CItemIconBox*>(child))
            second = box;
    ASSERT_NE(second, nullptr);
    const Dax::CItemTips& tip = Dax::CTipsMgr::GetInstance()->GetItemTips();
    // Closed before the tap, so the open tip below can only come from it.
    EXPECT_FALSE(tip.IsOpen());
    Tap(second);
    // The list holds the tap a moment for a drag, then the icon waits for a second tap.
    Pass(0.5f);
    // The first wait lets the list hand the tap on, the second lets the icon's wait for a second
    // tap run out. Without both the tip would not be open yet.
    Pass(0.5f);
    ASSERT_TRUE(tip.IsOpen());
    EXPECT_EQ(tip.GetTemplateId(), 9921) << "the tapped row's reward, not the first";
    EXPECT_EQ(tip.GetFrom(), 10);
    ASSERT_NO_FATAL_FAILURE(Close());
}

// A reward tapped just before the rankings are rebuilt or the panel closes: the tap has no
// icon left to resolve on, and nothing reads the freed rows.
TEST_F(FlowerPanel, ATapPendingWhileTheRowsGoLeavesNothingBehind)
{
    // Both ways of losing the rows run in the same world, so each case has to end with the panel
    // closed.
    const struct {
        const char* what;
        bool close;
    } cases[] = {{"a new reply", false}, {"the close", true}};
    ASSERT_NO_FATAL_FAILURE(Enter());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_NO_FATAL_FAILURE(Open());
        ASSERT_NO_FATAL_FAILURE(Server(176101, fixtures::FlowerTop(Ranks(2, 100), Ranks(1, 200), 0, 0)));
        Frames(2);
        std::vector<CWidgetForm*> givers = Rows(Form(), "Scroll13");
        ASSERT_GE(givers.size(), 2u);
        Dax::CItemIconBox* box = nullptr;
        for (engine::Node* child : givers[0]->getChildren())
            if (Dax::CItemIconBox* b = dynamic_cast<Dax::CItemIconBox*>(child))
                box = b;
        ASSERT_NE(box, nullptr);
        Tap(box);
        Pass(0.5f);
        // Only the list's delay has passed here. If the tap were not pending at this point, the
        // case would prove nothing about a box that goes away.
        ASSERT_TRUE(box->GetRecogniser().IsOncePending()) << "the icon waits for a second tap";
        if (c.close) {
            Client(40);
        } else {
            // From here on box points to a freed row and must not be used again; the same holds
            // after the close above.
            ASSERT_NO_FATAL_FAILURE(Server(176101, fixtures::FlowerTop(Ranks(3, 300), {}, 0, 0)));
        }
        // The same time that opens a tip when the row stays, so a closed tip means that the tap
        // was dropped and not merely late.
        Pass(0.5f);
        Pass(0.5f);
        EXPECT_FALSE(Dax::CTipsMgr::GetInstance()->GetItemTips().IsOpen());
        // After a new reply the panel is still open, and the next case needs a fresh opening.
        if (!c.close) {
            ASSERT_NO_FATAL_FAILURE(Close());
        }
    }
}

// A row layout without its reward place still shows rank, name and count, only no reward.
TEST_F(FlowerPanel, ARowLayoutWithoutItsRewardPlaceStillShowsTheRanking)
{
    // Takes the place for the reward out of the row layout; it has to be set before Enter() writes
    // the layouts.
    m_cuts.without = {"Icon2"};
    ASSERT_NO_FATAL_FAILURE(Enter());
    ASSERT_NO_FATAL_FAILURE(Open());
    ASSERT_NO_FATAL_FAILURE(Server(176101, fixtures::FlowerTop(Ranks(2, 100), {}, 0, 0)));
    Frames(2);
    const std::vector<CWidgetForm*> givers = Rows(Form(), "Scroll13");
    ASSERT_EQ(givers.size(), 10u);
    EXPECT_TRUE(Drawn(givers[0], "StaticText4", "花1"));
    EXPECT_EQ(TextOf(givers[1], "StaticText3"), "2名899朵");
    EXPECT_EQ(TextOf(givers[9], "StaticText1"), "第10名");
    // Holds for the two real rows and the eight placeholders alike.
    for (CWidgetForm* row : givers)
        EXPECT_EQ(Reward(row), 0u);
    ASSERT_NO_FATAL_FAILURE(Close());
}

TEST_F(FlowerPanel, TheDefaultReceiverIsTheSpouseElseTheFirstFriend)
{
    // The spouse wins although another friend has the lower slot. In the second case slot 4 is
    // listed before slot 2, so the slot has to decide and not the order of adding. A receiver of 0
    // means nobody.
    const struct {
        const char* what;
        unsigned long long spouse;
        std::vector<std::pair<int, std::pair<unsigned long long, std::string>>> friends;
        unsigned long long receiver;
        std::string shown;
    } cases[] = {
        {"the spouse, a friend too", kSpouse, {{1, {9001, "阿牛"}}, {2, {kSpouse, "阿秀"}}}, kSpouse, "阿秀"},
        {"the friend of the lowest slot", 0, {{4, {9004, "阿四"}}, {2, {9002, "阿二"}}}, 9002, "阿二"},
        {"nobody", 0, {}, 0, "t111700015"},
    };
    ASSERT_NO_FATAL_FAILURE(Enter());
    // Enough for each bouquet, so that a missing request in the last case comes from the missing
    // receiver and not from a lack of gold.
    ASSERT_NO_FATAL_FAILURE(Gold(100000));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The world is shared by the cases, so an id of 0 also has to wipe out the marriage of the
        // case before.
        Marry(c.spouse, c.spouse ? "阿秀" : "");
        Friends(c.friends);
        ASSERT_NO_FATAL_FAILURE(Open());
        ASSERT_NE(Form(), nullptr);
        Frames(1);
        EXPECT_TRUE(Drawn(Form(), "StaticText19", c.shown));
        EXPECT_EQ(Panel()->GetReceiver(), c.receiver);
        EXPECT_EQ(Panel()->GetBouquet(), 1) << "the first bouquet is chosen";
        // Forgets the messages of the opening, so that SpendRequests() sees only what the tap
        // causes.
        TakeHandled();
        Tap(Form()->GetChild("Button25"));
        Frames(3);
        const std::vector<std::string> spent = SpendRequests();
        if (c.receiver) {
            ASSERT_EQ(spent.size(), 1u);
            // The request carries the amount, 90, then the id of the message to send once
            // confirmed, 176202, and that message's payload: the receiver and the bouquet.
            EXPECT_EQ(spent[0], Be({12, 90, 176202}) + Be64(c.receiver) + Be({1}));
        } else {
            EXPECT_TRUE(spent.empty()) << "no receiver, no giving";
        }
        // A giving that went through leaves the confirmation open; 492 closes it before the next
        // case.
        if (Hub().FindPanel("m_pConsumeConfirm"))
            Client(492);
        ASSERT_NO_FATAL_FAILURE(Close());
    }
}

TEST_F(FlowerPanel, TheBiggestBouquetGoesThroughTheConfirmationToTheServer)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    ASSERT_NO_FATAL_FAILURE(Gold(100000));
    Marry(kSpouse, "阿秀");
    ASSERT_NO_FATAL_FAILURE(Open());
    ASSERT_NE(Form(), nullptr);
    Tap(Form()->GetChild("Button22"));
    Frames(1);
    EXPECT_EQ(Panel()->GetBouquet(), 3);
    TakeHandled();
    Tap(Form()->GetChild("Button25"));
    // Waits for the request itself rather than a fixed number of frames. It stays in the handled
    // list for SpendRequests() to take.
    ASSERT_TRUE(UntilHandled(MsgId::kGoldSpendConfirm));
    Frames(1);
    // The same form as for the first bouquet, with 9990 for bouquet 3.
    const std::string expected = Be({12, 9990, 176202}) + Be64(kSpouse) + Be({3});
    EXPECT_EQ(SpendRequests(), std::vector<std::string>{expected});
    EXPECT_EQ(Panel()->GetBouquet(), 3) << "the kind stays chosen";
    Dax::CConsumeConfirm* box = static_cast<Dax::CConsumeConfirm*>(const_cast<void*>(Hub().FindPanel("m_pConsumeConfirm")));
    ASSERT_NE(box, nullptr);
    // Confirms through the button's handler, without a tap on the window.
    box->OnBtnConfirmClicked();
    const std::vector<loopback::ReceivedFrame> given = AtServer(176202, 1);
    ASSERT_EQ(given.size(), 1u);
    // What reaches the server is the request without its first three numbers, so the confirmation
    // passes the rest on unchanged.
    EXPECT_EQ(given[0].payload, Be64(kSpouse) + Be({3}));
}

TEST_F(FlowerPanel, ThePickerListsTheSpouseOnceThenTheFriendsAndHandsTheChoiceOn)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    Marry(kSpouse, "阿秀");
    // The spouse is a friend as well, so a picker that simply joined both sources would list 13
    // rows instead of 12.
    std::vector<std::pair<int, std::pair<unsigned long long, std::string>>> friends = {{0, {kSpouse, "阿秀"}}};
    for (int i = 1; i <= 11; ++i)
        friends.push_back({i, {9000u + static_cast<unsigned long long>(i), "友" + std::to_string(i)}});
    Friends(friends);
    ASSERT_NO_FATAL_FAILURE(Open());
    ASSERT_NE(Form(), nullptr);
    Tap(Form()->GetChild("Button18"));
    Frames(2);
    CWidgetForm* picker = Window("songhua_duixiang");
    ASSERT_NE(picker, nullptr);
    const std::vector<CWidgetForm*> rows = Rows(picker, "Scroll4");
    ASSERT_EQ(rows.size(), 12u) << "the spouse once";
    EXPECT_EQ(TextOf(rows[0], "StaticText1"), "阿秀");
    // Row k has to hold friend k, which fails if slots are sorted as text: 10 would then come
    // before 2.
    for (size_t k = 1; k < rows.size(); ++k) {
        EXPECT_EQ(TextOf(rows[k], "StaticText1"), "友" + std::to_string(k)) << "index order past ten";
        EXPECT_LT(rows[k]->getPositionY(), rows[k - 1]->getPositionY());
    }
    EXPECT_TRUE(Drawn(rows[0], "StaticText1", "阿秀"));
    EXPECT_EQ(Picker().GetChosenId(), kSpouse) << "the first entry is chosen";

    // The last row is friend 11 with the id 9011, far from the default, so the choice can't be
    // mistaken for it.
    Picker().OnFriendItemClicked(rows[11]);
    EXPECT_EQ(Picker().GetChosenId(), 9011u);
    TakeHandled();
    Tap(picker->GetChild("Button5"));
    Frames(3);
    // The order matters: closing empties the picker's entries, so 42 has to bring the receiver's
    // id and name in its own payload.
    EXPECT_EQ(TakeHandledOf({19, 42}), (std::vector<unsigned int>{19, 42})) << "closed first, then handed on";
    EXPECT_EQ(Window("songhua_duixiang"), nullptr);
    EXPECT_TRUE(Picker().GetEntries().empty());
    EXPECT_EQ(Panel()->GetReceiver(), 9011u);
    EXPECT_TRUE(Drawn(Form(), "StaticText19", "友11"));
}

TEST_F(FlowerPanel, ThePickerStandsAtItsLayoutsDepthAboveALowerPanel)
{
    // Both layouts above the tips' usual 100: the picker still lies over the panel and
    // takes the tap on its confirm button, which lies inside the panel's bounds.
    m_panelZ = 120;
    // Above the panel's 120 and not 0, which is also what makes WriteAssets() rewrite both
    // layouts.
    m_pickerZ = 150;
    ASSERT_NO_FATAL_FAILURE(Enter());
    Friends({{1, {9001, "阿牛"}}});
    ASSERT_NO_FATAL_FAILURE(Open());
    ASSERT_NE(Form(), nullptr);
    ASSERT_TRUE(Dax::CTipsMgr::GetInstance()->ShowFriendList());
    CWidgetForm* picker = Window("songhua_duixiang");
    ASSERT_NE(picker, nullptr);
    // The window keeps the z of its layout instead of being set to the usual 100.
    EXPECT_EQ(picker->getZOrder(), 150);
    TakeHandled();
    Tap(picker->GetChild("Button5"));
    Frames(3);
    // These two messages prove that the picker got the tap. The receiver below can't, since the
    // panel already chose 9001 when it opened.
    EXPECT_EQ(TakeHandledOf({19, 42}), (std::vector<unsigned int>{19, 42}));
    EXPECT_EQ(Panel()->GetReceiver(), 9001u);
}

TEST_F(FlowerPanel, APickerWithNobodyOnlyCloses)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    Friends({});
    ASSERT_NO_FATAL_FAILURE(Open());
    ASSERT_TRUE(Dax::CTipsMgr::GetInstance()->ShowFriendList());
    CWidgetForm* picker = Window("songhua_duixiang");
    ASSERT_NE(picker, nullptr);
    EXPECT_TRUE(Rows(picker, "Scroll4").empty());
    // While the picker is open a second call is refused and says so by its result.
    EXPECT_FALSE(Dax::CTipsMgr::GetInstance()->ShowFriendList()) << "shown once";
    TakeHandled();
    Tap(picker->GetChild("Button5"));
    Frames(3);
    // With no entry chosen there is nothing to hand on, so 42 must not follow the close.
    EXPECT_EQ(TakeHandledOf({19, 42}), (std::vector<unsigned int>{19}));
    EXPECT_EQ(Panel()->GetReceiver(), 0u);
}

TEST_F(FlowerPanel, ALayoutWithoutTheGivingAreaLeavesThePanelInert)
{
    // Removes an area the panel can't do without, unlike the reward place, whose loss only costs
    // the rewards.
    m_cuts.without = {"WidgetForm4"};
    ASSERT_NO_FATAL_FAILURE(Enter());
    Marry(kSpouse, "阿秀");
    ASSERT_NO_FATAL_FAILURE(Open());
    EXPECT_EQ(Form(), nullptr) << "no window kept";
    EXPECT_EQ(LogLines("lacks WidgetForm4"), 1);
    // Both messages that normally fill the window arrive while there is none. The panel has to
    // ignore them without reading a missing widget.
    ASSERT_NO_FATAL_FAILURE(Server(176101, fixtures::FlowerTop(Ranks(3, 100), {}, 1, 2)));
    Client(42, fixtures::FlowerReceiver(9001, "阿牛"));
    // Neither the spouse nor the 42 counts: without a window no receiver is set at all.
    EXPECT_EQ(Panel()->GetReceiver(), 0u);
    EXPECT_EQ(Form(), nullptr);
    ASSERT_NO_FATAL_FAILURE(Close());
}

TEST_F(FlowerPanel, WithoutItsSheetThePanelAsksAndClosesItself)
{
    // The setting decides how the missing sheet is reported: the download message when it is on, a
    // notice when it is off, and never both.
    const struct {
        bool offer;
        size_t downloads, notices;
    } cases[] = {{false, 0, 1}, {true, 1, 0}};
    m_withoutSheet = true;
    ASSERT_NO_FATAL_FAILURE(Enter());
    // AtServer() returns all requests since the start, so the expected number grows from 1 to 2
    // over the cases.
    size_t asked = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.offer);
        Dax::CSystemSetting::GetInstance()->SetFirstShowDownloadUI(c.offer);
        TakeHandled();
        // Posted directly because Open() demands a panel afterwards, and here the panel is gone by
        // then.
        Post(MsgId::kFlowersPanelOpen);
        // The test never sends 40 itself; the panel has to ask for its own closing.
        ASSERT_TRUE(UntilHandled(40));
        Frames(1);
        EXPECT_EQ(Panel(), nullptr);
        EXPECT_EQ(Form(), nullptr);
        EXPECT_EQ(AtServer(176201, ++asked).size(), asked) << "the rankings were asked for first";
        size_t downloads = 0, notices = 0;
        for (const Handled& h : TakeHandled()) {
            downloads += h.id == MsgId::kDownloadReward ? 1 : 0;
            notices += h.id == 109101 ? 1 : 0;
        }
        EXPECT_EQ(downloads, c.downloads);
        EXPECT_EQ(notices, c.notices);
    }
}

TEST_F(FlowerPanel, AReceiverCutAtAnyLengthChangesNothing)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    Marry(kSpouse, "阿秀");
    ASSERT_NO_FATAL_FAILURE(Open());
    const std::string whole = fixtures::FlowerReceiver(9001, "%s%n阿牛");
    // Runs from an empty payload to one byte short of the whole. The id can be complete while the
    // name is still cut, so the panel must not take the id before the name has been read.
    for (size_t n = 0; n < whole.size(); ++n) {
        Post(42, whole.substr(0, n));
        Frames(1);
        ASSERT_EQ(Panel()->GetReceiver(), kSpouse) << n;
        ASSERT_EQ(TextOf(Form(), "StaticText19"), "阿秀") << n;
    }
    // The whole message is accepted right after, so the cuts were refused for their length and not
    // for their content.
    Client(42, whole);
    EXPECT_EQ(Panel()->GetReceiver(), 9001u);
    EXPECT_TRUE(Drawn(Form(), "StaticText19", "%s%n阿牛")) << "a name shows as written";
}

}  // namespace
}  // namespace marriagetest
