// The cumulative-recharge rewards: the list and claim readers on their own, and the panel
// through the hub against the loopback server.
#include <string>
#include <algorithm>
#include <map>
#include <vector>

#include "Logic/Package/CItemIconBox.h"
#include "Config/CEquipment.h"
#include "Config/CItem.h"
#include "Logic/Shop/MultiCharge.h"
#include "Logic/Tips/TipsMgr.h"
#include "SDK/core/CDataParse.h"
#include "SDK/Animation/NewAnimation.h"
#include "SDK/gui/CButton.h"
#include "ShopDialogKit.h"
#include "ShowObject/OneAnimationShow.h"
#include "ShopKit.h"
#include "Utility/Utility.h"
#include "anim/FigureWriter.h"
#include "fixtures/MultiChargeMessages.h"
#include "fixtures/ResWriter.h"
#include "fixtures/TableLayouts.h"
#include "ui/HubLayouts.h"
#include "ui/ItemTipLayouts.h"
#include "ui/ImageFixture.h"

namespace shoptest {
namespace {

using Dax::CMultiCharge;
using fixtures::MultiChargeItem;
using fixtures::MultiChargeLevel;
using fixtures::MultiChargeListMsg;

// Items are numbered by position, so a mix-up shows: position 0 is item 5001 with count 1,
// position 11 is item 5012 with count 12. With items at 0 the level is empty.
MultiChargeLevel Level(int threshold, int state, int items = 1)
{
    MultiChargeLevel l;
    l.threshold = threshold;
    l.state = state;
    for (int j = 0; j < items; ++j) {
        MultiChargeItem item;
        item.itemId = 5001 + j;
        item.count = j + 1;
        item.pairs = {{8, 1}};
        item.text = "x";
        l.items.push_back(item);
    }
    return l;
}

// Feeds encoded messages straight into MessageProc, without a panel, so the reading of bytes and
// the decisions made on them are tested on their own.
class MultiChargeModel : public ShopWire {
protected:
    void List(const MultiChargeListMsg& msg)
    {
        const fixtures::Bytes b = msg.Encode();
        m_charge.MessageProc(MsgId::kMultiChargeList, b.data(), Len(b));
    }
    void Result(int level, int state)
    {
        const fixtures::Bytes b = fixtures::MultiChargeResultMsg(level, state);
        m_charge.MessageProc(MsgId::kMultiChargeResult, b.data(), Len(b));
    }
    CMultiCharge m_charge;
};

TEST_F(MultiChargeModel, TheListTheGoldToTheNextLevelAndTheHudButton)
{
    const struct {
        const char* what;
        int recharged;
        std::vector<MultiChargeLevel> levels;
        // The distance to the lowest threshold above the total. The comparison is strict: with
        // 1000 recharged the level of 1000 is behind, and 5000 - 1000 = 4000 remain. Past the last
        // threshold it is 0.
        int needed;
        // The button stays while some level has state 0, whether or not it has been reached. State
        // 2 does not count as open, yet its threshold still enters the gold needed.
        bool button;
    } cases[] = {
        {"500 of 100, 1000, 5000", 500, {Level(100, 0), Level(1000, 0), Level(5000, 0)}, 500, true},
        {"at a threshold", 1000, {Level(100, 1), Level(1000, 0), Level(5000, 0)}, 4000, true},
        {"past every threshold", 9000, {Level(100, 1), Level(1000, 0)}, 0, true},
        {"every level claimed", 9000, {Level(100, 1), Level(1000, 1)}, 0, false},
        {"a state neither 0 nor 1 is not open", 50, {Level(100, 2)}, 50, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        MultiChargeListMsg msg;
        msg.recharged = c.recharged;
        msg.levels = c.levels;
        List(msg);
        EXPECT_EQ(m_charge.GetRecharged(), c.recharged);
        EXPECT_EQ(m_charge.GetLevelCount(), static_cast<int>(c.levels.size()));
        EXPECT_EQ(m_charge.NeededGoldToNextLv(), c.needed);
        EXPECT_EQ(m_charge.CanShowMainBtn(), c.button);
        // A list without open levels posts the hide message exactly once. One with an open level
        // must not post it at all.
        const std::vector<unsigned int> posted = PostedIds();
        EXPECT_EQ(std::count(posted.begin(), posted.end(), static_cast<unsigned int>(MsgId::kMultiRechargeBtnHide)),
                  c.button ? 0 : 1);
    }
}

TEST_F(MultiChargeModel, AListCutAtAnyOffsetOrWithCountsPastItsBytesChangesNothing)
{
    MultiChargeListMsg kept;
    kept.recharged = 70;
    kept.levels = {Level(100, 0, 2), Level(200, 1)};
    // The state that has to survive what follows: total 70, two levels, two items in the first.
    // The list sent next differs in all three.
    List(kept);
    // Empties the record here, so the later check that nothing was posted covers the damaged lists
    // alone.
    PostedIds();
    MultiChargeListMsg other;
    other.recharged = 5;
    other.levels = {Level(10, 1, 3)};
    const fixtures::Bytes whole = other.Encode();
    for (size_t cut = 0; cut < whole.size(); ++cut) {
        SCOPED_TRACE(cut);
        // The buffer stays whole and just the stated length shrinks, so the reader must stop at
        // the length it is told and not at what happens to follow in memory.
        m_charge.MessageProc(MsgId::kMultiChargeList, whole.data(), static_cast<unsigned int>(cut));
        ASSERT_EQ(m_charge.GetRecharged(), 70);
        ASSERT_EQ(m_charge.GetLevelCount(), 2);
        ASSERT_EQ(m_charge.GetLevels().at(0).items.size(), 2u);
    }
    MultiChargeListMsg lying = other;
    // Each attempt starts from an intact copy and falsifies one count: items, levels, then
    // attribute pairs. Counts that are negative or promise more than the bytes hold must cause the
    // whole list to be dropped.
    lying.levels[0].itemCount = 30000;
    List(lying);
    lying = other;
    lying.levelCount = -2;
    List(lying);
    lying = other;
    lying.levels[0].items[0].pairCount = 9000;
    List(lying);
    EXPECT_EQ(m_charge.GetRecharged(), 70);
    EXPECT_TRUE(PostedIds().empty()) << "nothing decided on a dropped list";
    // The whole one replaces it, its attribute pairs read.
    List(other);
    EXPECT_EQ(m_charge.GetRecharged(), 5);
    ASSERT_EQ(m_charge.GetLevels().at(0).items.size(), 3u);
    // The third item was written with count 3 and pair 8 to 1, so reading both back shows that the
    // positions after the nested lists are right.
    EXPECT_EQ(m_charge.GetLevels().at(0).items[2].nCount, 3);
    EXPECT_EQ(m_charge.GetLevels().at(0).items[0].mapAppend.at(8), 1);
}

TEST_F(MultiChargeModel, MoreLevelsThanASignedByteGiveNoList)
{
    MultiChargeListMsg msg;
    msg.recharged = 1;
    // 128 is one more than a signed byte can hold. The levels carry no items, which keeps the
    // message short and leaves the number of levels as the sole special thing about it.
    for (int i = 0; i < 128; ++i)
        msg.levels.push_back(Level(100 + i, 0, 0));
    List(msg);
    // This is not the same as a dropped list: the new total of 1 is stored, while the levels come
    // out empty.
    EXPECT_EQ(m_charge.GetRecharged(), 1);
    EXPECT_EQ(m_charge.GetLevelCount(), 0);
    EXPECT_TRUE(m_charge.GetLevels().empty());
    // With one level fewer the count is 127, the largest that fits, and the list is accepted in
    // full.
    msg.levels.pop_back();
    List(msg);
    EXPECT_EQ(m_charge.GetLevelCount(), 127);
}

TEST_F(MultiChargeModel, AClaimMarksItsLevelAndTheLastOneHidesTheButton)
{
    MultiChargeListMsg msg;
    msg.levels = {Level(100, 0), Level(200, 0)};
    List(msg);
    PostedIds();
    // The first number is the level's position in the list, not its threshold: 0 means the level
    // of 100.
    Result(0, 1);
    EXPECT_EQ(m_charge.GetLevels().at(0).cState, 1);
    // Level 1 still has state 0, so the button stays and no hide message is posted.
    EXPECT_TRUE(m_charge.CanShowMainBtn());
    Result(7, 1);  // not in the list: nothing stored
    EXPECT_EQ(m_charge.GetLevels().count(7), 0u);
    EXPECT_TRUE(PostedIds().empty());
    // 0x101 is 257; its low byte is 1, so the level counts as claimed. It was the last open one,
    // and the hide message follows.
    Result(1, 0x101);  // the low byte
    EXPECT_EQ(m_charge.GetLevels().at(1).cState, 1);
    EXPECT_FALSE(m_charge.CanShowMainBtn());
    EXPECT_EQ(PostedIds(), (std::vector<unsigned int>{MsgId::kMultiRechargeBtnHide}));
    // A short result is dropped.
    const fixtures::Bytes b = fixtures::MultiChargeResultMsg(1, 0);
    m_charge.MessageProc(MsgId::kMultiChargeResult, b.data(), 7);
    EXPECT_EQ(m_charge.GetLevels().at(1).cState, 1);
}

TEST_F(MultiChargeModel, TheOpeningAsksTheListAndTheClaimButtonSendsItsLevel)
{
    // The message needs no body, so null and length 0 are valid here. It requests the list and
    // sets the flag by which the arriving list opens the panel; closing clears that flag.
    m_charge.MessageProc(MsgId::kMultiRechargeOpen, nullptr, 0);
    ASSERT_EQ(SentIds(), (std::vector<unsigned int>{MsgId::kMultiChargeRequest}));
    EXPECT_TRUE(m_charge.GetOpenOnList());
    m_charge.MessageProc(MsgId::kMultiRechargeClose, nullptr, 0);
    EXPECT_FALSE(m_charge.GetOpenOnList());
}

}  // namespace
}  // namespace shoptest

namespace shoptest {
namespace {

// Lies outside the numbers that Level gives its items, so the sword appears just where a test puts
// it.
const int kSword = 6001;

// Drives the real window through the hub. The requests go to the loopback server, while the lists
// are handed to the panel directly, so a test decides their content and the moment they arrive.
class MultiChargePanel : public ShopDialogTest {
protected:
    void WriteAssets() override
    {
        ShopDialogTest::WriteAssets();
        // Small blank-sized images of 64 by 64 stand in for the sheets that the icons and buttons
        // refer to.
        for (const char* sheet : {"/ui/currency2.pvr", "/icon/icon_01.pvr.ccz", "/ui/currency1.pvr"})
            ASSERT_TRUE(uiw::SaveBytes(m_assets + sheet, uiw::TinyImage(64, 64)));
        ASSERT_TRUE(uiw::SaveItemBoxGridSheet(m_assets));
        const std::vector<fixtures::Column> columns = fixtures::ItemTableColumns();
        fixtures::TableWriter items(columns);
        // 5001 to 5012 cover a level of twelve items, the most a test here asks Level for. 9487
        // and 9493 are the two that wear the ring.
        for (int id : {5001, 5002, 5003, 5004, 5005, 5006, 5007, 5008, 5009, 5010, 5011, 5012, 9487, 9493})
            items.AddRow(fixtures::LayoutRow(columns, {{1, id}, {2, "item" + std::to_string(id)}, {3, 2}, {6, 20}, {46, 1}}));
        // A sword: item type 1, made as equipment.
        items.AddRow(fixtures::LayoutRow(
            columns, {{1, kSword}, {2, "sword"}, {3, 1}, {4, 1}, {6, 1}, {14, 4}, {15, 1}, {16, 10}, {18, 0}, {19, 0},
                      {20, 0}, {21, 0}, {22, 0}, {23, 0}, {24, 0}, {25, 0}, {26, 0}, {27, 0}, {46, 1}, {47, "301"}}));
        ASSERT_TRUE(items.WriteFile(m_assets + "/res/d_item.res"));
        ASSERT_TRUE(uiw::WriteItemTipAssets(m_assets));
        // The ring drawn over the icons of items 9487 and 9493 (no effect record: action 47).
        ASSERT_TRUE(animw::WriteFigureSet(m_assets, "", {"animation/effect/ui/tx_yuan_xz/"}));
    }
    void TearDown() override
    {
        // The tips manager is reached through a global instance, so a tip left open by a tapped
        // icon is closed before the base class takes the rest down.
        if (Dax::CTipsMgr* tips = Dax::CTipsMgr::GetInstance())
            tips->CloseAllTips();
        ShopDialogTest::TearDown();
    }
    CMultiCharge* Charge() { return Panel<CMultiCharge>("m_pMultiCharge"); }
    // Opens the panel on a list through 10125.
    void OpenOn(const MultiChargeListMsg& msg)
    {
        ASSERT_NE(Charge(), nullptr);
        // The order matters: the open message sets the flag, and the list that follows finds it
        // set and opens the window. A list on its own would just be stored. The asserts leave this
        // helper alone, so callers wrap it in ASSERT_NO_FATAL_FAILURE.
        ASSERT_NO_FATAL_FAILURE(Send(MsgId::kMultiRechargeOpen));
        const fixtures::Bytes b = msg.Encode();
        Charge()->MessageProc(MsgId::kMultiChargeList, b.data(), Len(b));
        Frames(1);
        ASSERT_NE(Window("rechargegift"), nullptr);
    }
    // The reward icon of a level's position, found by its tag on the window.
    static Dax::CWidget* Icon(int level, int position)
    {
        Dax::CWidgetForm* form = Window("rechargegift");
        if (!form)
            return nullptr;
        for (engine::Node* n : form->getChildren())
            if (Dax::CItemIconBox* box = dynamic_cast<Dax::CItemIconBox*>(n))
                if (box->getTag() == 300 + 10 * level + position)
                    return box;
        return nullptr;
    }
};

TEST_F(MultiChargePanel, TheListOpensThePanelWithItsLevelsAndAtMostTenIconsALevel)
{
    Word(109320001, "已充值%d");
    Word(109320002, "还差%d");
    ASSERT_NO_FATAL_FAILURE(Enter({109320005, 109320006, 109320007, 109310001}));
    ASSERT_NE(Charge(), nullptr);
    ASSERT_NO_FATAL_FAILURE(Send(MsgId::kMultiRechargeOpen));
    ASSERT_EQ(AtServer(MsgId::kMultiChargeRequest, 1).empty(), false);
    EXPECT_EQ(Window("rechargegift"), nullptr) << "the panel waits for the list";
    MultiChargeListMsg msg;
    msg.recharged = 500;
    // With 500 recharged, one level for each button state: 100 is reached and open, 1000 is not
    // reached, and 5000 is already claimed. The claimed state decides in the last case, although
    // 500 is below the threshold.
    msg.levels = {Level(100, 0, 12), Level(1000, 0, 2), Level(5000, 1, 1)};
    const fixtures::Bytes b = msg.Encode();
    Charge()->MessageProc(MsgId::kMultiChargeList, b.data(), Len(b));
    Frames(1);
    ASSERT_NE(Window("rechargegift"), nullptr);
    EXPECT_FALSE(DrawnIn(Window("rechargegift")).empty());
    EXPECT_EQ(TextOf("rechargegift", "static_txt1"), "已充值500");
    EXPECT_EQ(TextOf("rechargegift", "static_txt2"), "还差500");
    EXPECT_EQ(TextOf("rechargegift", "static_txt11"), "t109310001");
    const struct {
        const char* button;
        const char* text;
        bool enabled;
    } buttons[] = {{"currency_btn211", "t109320005", true},
                   {"currency_btn212", "t109320007", false},
                   {"currency_btn213", "t109320006", false}};
    for (const auto& c : buttons) {
        SCOPED_TRACE(c.button);
        EXPECT_EQ(TextOf("rechargegift", c.button), c.text);
        Dax::CButton* button = Child<Dax::CButton>("rechargegift", c.button);
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->GetIsEnable(), c.enabled);
    }
    // Level 0's twelve items: ten shown, keyed 0-9, each its own; level 1 from key 10.
    std::vector<int> keys;
    for (const auto& item : Charge()->GetRewardItems())
        keys.push_back(item.first);
    // Keys are ten times the level plus the position. Items 11 and 12 of level 0 would get the
    // keys 10 and 11, which belong to level 1, so they have to be left out.
    EXPECT_EQ(keys, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 20}));
    ASSERT_NE(Charge()->GetRewardItems().at(9), nullptr);
    EXPECT_EQ(Charge()->GetRewardItems().at(9)->GetItemCurrentNum(), 10);
    ASSERT_NE(Charge()->GetRewardItems().at(11), nullptr);
    // Key 11 is level 1, position 1, with count 2. Had the twelfth item of level 0 landed there,
    // the count would be 12.
    EXPECT_EQ(Charge()->GetRewardItems().at(11)->GetItemCurrentNum(), 2);
    // Level 0's row stands on icon3_1, the highest.
    Dax::CWidget* first = nullptr;
    for (engine::Node* n : Window("rechargegift")->getChildren())
        if (Dax::CWidget* w = dynamic_cast<Dax::CWidget*>(n))
            if (w->getTag() == 300)
                first = w;
    ASSERT_NE(first, nullptr);
    // A larger y is higher up, so the row of level 0 stands above the row at icon2_1.
    EXPECT_GT(first->getPositionY(), Child("rechargegift", "icon2_1")->getPositionY());

    // The claimable level's button sends its level; the result marks it claimed.
    Tap(Child<Dax::CButton>("rechargegift", "currency_btn211"));
    const std::vector<loopback::ReceivedFrame> claims = AtServer(MsgId::kMultiChargeClaim, 1);
    ASSERT_EQ(claims.size(), 1u);
    // The claim carries the level's position, 0, and not its threshold of 100.
    EXPECT_EQ(claims[0].payload, IntsPayload({0}));
    const fixtures::Bytes r = fixtures::MultiChargeResultMsg(0, 1);
    Charge()->MessageProc(MsgId::kMultiChargeResult, r.data(), Len(r));
    // The result changes the open window in place: the button takes the claimed text and is
    // disabled without a new list.
    EXPECT_EQ(TextOf("rechargegift", "currency_btn211"), "t109320006");
    ASSERT_NE(Child<Dax::CButton>("rechargegift", "currency_btn211"), nullptr);
    EXPECT_FALSE(Child<Dax::CButton>("rechargegift", "currency_btn211")->GetIsEnable());
    // Close: 10126, the window goes and the next list does not open it.
    TakeHandled();
    Tap(Child<Dax::CButton>("rechargegift", "currency_btn_close_u1"));
    ASSERT_TRUE(UntilHandled(MsgId::kMultiRechargeClose));
    Frames(1);
    EXPECT_EQ(Window("rechargegift"), nullptr);
    // The very list that opened the window before. Closing has cleared the flag, so this time it
    // must not bring the window back.
    Charge()->MessageProc(MsgId::kMultiChargeList, b.data(), Len(b));
    Frames(1);
    EXPECT_EQ(Window("rechargegift"), nullptr);
}

TEST_F(MultiChargePanel, TwelveItemsShowTenAndEachIconTapsItsOwnItemsTip)
{
    ASSERT_NO_FATAL_FAILURE(Enter({109320005, 109320006, 109320007}));
    MultiChargeListMsg msg;
    msg.recharged = 500;
    // Two levels that both begin with item 5001, so an icon wired to the wrong level's item can be
    // noticed at the later positions.
    msg.levels = {Level(100, 0, 12), Level(1000, 0, 3)};
    ASSERT_NO_FATAL_FAILURE(OpenOn(msg));
    // Ten icons of level 0's twelve and level 1's three, each tag once.
    std::vector<int> tags;
    for (engine::Node* n : Window("rechargegift")->getChildren())
        if (Dax::CItemIconBox* box = dynamic_cast<Dax::CItemIconBox*>(n))
            tags.push_back(box->getTag());
    std::sort(tags.begin(), tags.end());
    // 300 to 309 are the ten icons of level 0, 310 to 312 the three of level 1. The sorted list
    // would also reveal a tag used twice.
    EXPECT_EQ(tags, (std::vector<int>{300, 301, 302, 303, 304, 305, 306, 307, 308, 309, 310, 311, 312}));
    Dax::CTipsMgr* tips = Dax::CTipsMgr::GetInstance();
    ASSERT_NE(tips, nullptr);
    // Held by reference, so it shows the tip's current state after each tap in the loop.
    const Dax::CItemTips& shown = tips->GetItemTips();
    const struct {
        // The expected item is 5001 plus the position within the level: level 0, position 9 gives
        // 5010, and level 1 starts again at 5001.
        int level, position, templateId;
    } taps[] = {{0, 0, 5001}, {0, 4, 5005}, {0, 9, 5010}, {1, 0, 5001}, {1, 2, 5003}};
    for (const auto& t : taps) {
        SCOPED_TRACE(std::to_string(t.level) + "/" + std::to_string(t.position));
        // Closes the previous tip first; otherwise IsOpen could be true from the last round
        // although this tap did nothing.
        tips->CloseAllTips();
        Dax::CWidget* icon = Icon(t.level, t.position);
        ASSERT_NE(icon, nullptr);
        Tap(icon);
        Frames(24);  // a single tap lands once the double tap's wait (0.3 s) has passed
        ASSERT_TRUE(shown.IsOpen());
        EXPECT_EQ(shown.GetTemplateId(), t.templateId);
        EXPECT_EQ(shown.GetFrom(), 5);
    }
    // The last icon of level 0 stands 9 pitches right of its first, on one row.
    EXPECT_NEAR(Icon(0, 9)->getPositionX() - Icon(0, 0)->getPositionX(), 9 * PixelToPhysical(74.f), 0.5f);
    EXPECT_FLOAT_EQ(Icon(0, 9)->getPositionY(), Icon(0, 0)->getPositionY());
}

TEST_F(MultiChargePanel, RingItemsWearTheRingAndEquipmentKeepsTheRewardsAppends)
{
    ASSERT_NO_FATAL_FAILURE(Enter({109320005, 109320006, 109320007}));
    MultiChargeListMsg msg;
    msg.recharged = 300;
    msg.levels = {Level(100, 0, 3), Level(300, 0, 1)};
    // The ring items take position 0 of both levels, which gives the keys 0 and 10 looked up
    // further down.
    msg.levels[0].items[0].itemId = 9487;
    // A reference into the message, so the changes reach the list that is sent. It holds as long
    // as the level's items are not resized.
    MultiChargeItem& sword = msg.levels[0].items[1];
    sword.itemId = kSword;
    sword.bind = 1;
    sword.strengthen = 7;
    sword.attributeCount = 4;
    sword.fullAppend = 1;
    // A negative time is deliberate input: it must arrive in the equipment unchanged, neither
    // clamped nor read as unsigned.
    sword.lostTime = -5;
    sword.pairs = {{3, 2}, {5, 1}};
    msg.levels[1].items[0].itemId = 9493;
    ASSERT_NO_FATAL_FAILURE(OpenOn(msg));
    // A total equal to a threshold makes that level claimable.
    EXPECT_EQ(TextOf("rechargegift", "currency_btn212"), "t109320005");
    ASSERT_NE(Child<Dax::CButton>("rechargegift", "currency_btn212"), nullptr);
    EXPECT_TRUE(Child<Dax::CButton>("rechargegift", "currency_btn212")->GetIsEnable());

    // One ring on each of the two ring items' icons, looping action 47 in front of them.
    std::vector<engine::Vec2> rings;
    for (engine::Node* n : Window("rechargegift")->getChildren())
        if (COneAnimationShow* ring = dynamic_cast<COneAnimationShow*>(n)) {
            EXPECT_EQ(ring->getZOrder(), 5);
            EXPECT_TRUE(ring->isVisible());
            ASSERT_NE(ring->GetAnimation(), nullptr);
            EXPECT_EQ(ring->GetAnimation()->GetCurAniId(), 47);
            EXPECT_FLOAT_EQ(ring->GetAnimation()->GetInterval(), 0.2f);
            rings.push_back(ring->getPosition());
        }
    ASSERT_EQ(rings.size(), 2u);
    for (int key : {0, 10}) {
        SCOPED_TRACE(key);
        // Takes the key apart again: 10 is level 1, position 0.
        Dax::CWidget* icon = Icon(key / 10, key % 10);
        ASSERT_NE(icon, nullptr);
        // A ring belongs to an icon by standing at the same position. Exactly one match per icon
        // excludes two rings on one of them and none on the other.
        EXPECT_EQ(std::count(rings.begin(), rings.end(), icon->getPosition()), 1);
    }

    // The sword is made as equipment and carries what the reward says.
    const auto& items = Charge()->GetRewardItems();
    // Key 1 is level 0, position 1, where the sword was placed.
    ASSERT_EQ(items.count(1), 1u);
    Dax::CEquipment* piece = dynamic_cast<Dax::CEquipment*>(items.at(1));
    ASSERT_NE(piece, nullptr);
    EXPECT_EQ(piece->GetIntensifyLV(), 7);
    // The append level comes from the attribute count of the message, 4, and not from the number
    // of pairs, which is 2.
    EXPECT_EQ(piece->GetAppendLevel(), 4);
    EXPECT_EQ(piece->GetIsFullAppend(), 1);
    EXPECT_EQ(piece->GetIsBind(), 1);
    EXPECT_EQ(piece->GetLostTime(), -5);
    EXPECT_EQ(piece->GetExpandAttrOriginal(), (std::multimap<int, int>{{3, 2}, {5, 1}}));
    ASSERT_NE(items.at(2), nullptr);
    // The neighbour at position 2 is the plain item 5003; it must not be made as equipment just
    // because the sword next to it was.
    EXPECT_EQ(dynamic_cast<Dax::CEquipment*>(items.at(2)), nullptr) << "an item stays an item";
}

TEST_F(MultiChargePanel, TheRechargeButtonOpensTheRechargeAndThePanelStays)
{
    ASSERT_NO_FATAL_FAILURE(Enter({109320005, 109320006, 109320007}));
    Platform(1);
    MultiChargeListMsg msg;
    msg.levels = {Level(100, 0, 1)};
    ASSERT_NO_FATAL_FAILURE(OpenOn(msg));
    Dax::CWidgetForm* form = Window("rechargegift");
    // Forgets the messages handled while opening, so the checks below speak of the tap alone.
    TakeHandled();
    Tap(Child<Dax::CButton>("rechargegift", "currency_btn_go_d1"));
    ASSERT_TRUE(UntilHandled(MsgId::kBagWinRecharge));
    Frames(1);
    // The same pointer as before the tap: the window was neither closed nor built anew. The flag
    // is still set as well, and no close message was handled.
    EXPECT_EQ(Window("rechargegift"), form);
    EXPECT_TRUE(Charge()->GetOpenOnList());
    EXPECT_TRUE(HandledOf(MsgId::kMultiRechargeClose).empty());
}

}  // namespace
}  // namespace shoptest
