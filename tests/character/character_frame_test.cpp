// The character panel's frame through the hub: the toggle, the closing messages and the
// tutorial's operations, the tab requests of 50 with and without the keep byte, the
// close button's bless warning, the role tab on screen, cut payloads and a broken layout.

#include "CharacterKit.h"

#include "Logic/Setting/CSystemSetting.h"
#include "ShowObject/Guide/GameGuide.h"
#include "ShowObject/OneAnimationShow.h"
#include "Utility/CGlobalInstanceMsg.h"

namespace charactertest {
namespace {

using Dax::CRoleUILogic;

// A filter for PostedOf, which reports the listed messages in the order they were posted, not in
// the order of this list. Messages that must not appear belong here as well: an unexpected opening
// is noticed only if it is listed.
const std::initializer_list<unsigned int> kNeighbours = {
    MsgId::kFirstGemOpen,          MsgId::kFirstGemClose,          MsgId::kGemUpClose,
    MsgId::kStrengthLogicOpen,     MsgId::kStrengthLogicClose,     MsgId::kStrengthRecommendClose,
    MsgId::kStrengthPreviewClose,  MsgId::kStrengthBlessOpen,      MsgId::kRoleAttrItemOpen,
    MsgId::kRoleAttrItemClose,     MsgId::kBagWinClose,            MsgId::kHorseSkillPanelClose,
    MsgId::kNextHorseOpen,         MsgId::kNextHorseClose,         MsgId::kHorseLayerUpClose,
    MsgId::kStageUpShowOpen,   MsgId::kStageUpShowClose,   MsgId::kStageUpClose,
    MsgId::kHorseWeaponWarningClose, MsgId::kHorseWeaponGroupClose, MsgId::kCharacterPanelClose};

// Drives the whole panel from outside, mostly with bus messages, and checks three records: the
// messages posted to neighbouring windows, the operations in m_operators.seen, and the state of
// title, help button and tabs. TakeHandled and clearing m_operators.seen mark the start of a step,
// so that opening the panel does not count towards what follows. Open() is a toggle, and a second
// call closes the panel.
class CharacterFrame : public CharacterTest {
protected:
    void SetUp() override
    {
        CharacterTest::SetUp();
        // Gives the captions a text to look up: word 100220017 then reads "t100220017" on the
        // title.
        Words({100220017, 100220018, 100220019, 100220020, 100220021, 100210032, 105820015, 105820016});
    }
};

TEST_F(CharacterFrame, FortyEightTogglesThePanelAndClosingPostsTheNeighboursInOrder)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    Open();
    ASSERT_NE(Panel(), nullptr);
    ASSERT_NE(Window(uiw::kCharacterPanelForm), nullptr) << "the window is in the registry";
    EXPECT_EQ(Text("static_txt"), "t100220017");
    // The second number of a pair is 1 on opening and 2 on closing. Closing reports in reverse,
    // the tab before the panel.
    EXPECT_EQ(m_operators.seen, (std::vector<std::pair<int, int>>{{1000, 1}, {501, 1}}));
    // Opening asks for the strengthening logic.
    EXPECT_EQ(PostedOf({MsgId::kStrengthLogicOpen}), std::vector<unsigned int>{MsgId::kStrengthLogicOpen});

    m_operators.seen.clear();
    Open();
    EXPECT_EQ(Panel(), nullptr);
    EXPECT_EQ(Window(uiw::kCharacterPanelForm), nullptr);
    EXPECT_EQ(m_operators.seen, (std::vector<std::pair<int, int>>{{501, 2}, {1000, 2}}));
    // The panel is gone at once, but the messages it posted while closing are handled in the next
    // frame.
    Frames(1);
    // An exact comparison: it fixes the order and also proves that no other message of the list
    // was posted, such as one of the openings.
    EXPECT_EQ(PostedOf(kNeighbours),
              (std::vector<unsigned int>{MsgId::kFirstGemClose, MsgId::kGemUpClose, MsgId::kStrengthLogicClose,
                                         MsgId::kHorseWeaponWarningClose, MsgId::kHorseWeaponGroupClose,
                                         MsgId::kHorseSkillPanelClose, MsgId::kNextHorseClose,
                                         MsgId::kStageUpShowClose, MsgId::kRoleAttrItemClose}));
}

TEST_F(CharacterFrame, TheRoleTabIsDrawnWithTheWornPieceAndTheFightPowerDigits)
{
    m_worn = {Piece(1)};
    ASSERT_NO_FATAL_FAILURE(Enter());
    Open();
    ASSERT_NE(Window(uiw::kCharacterPanelForm), nullptr);
    Frames(1);
    std::vector<std::string> drawn;
    for (const engine::DrawOp& op : DrawnIn(Window(uiw::kCharacterPanelForm)))
        drawn.push_back(op.kind + ":" + op.detail);
    // Only the last digit is looked for: a power of 1234 would ask for the picture ending in
    // "_4.png". The text of a number is never empty, so taking 1 from its size cannot wrap around.
    const std::string power = std::to_string(Hero()->GetFightPower());
    for (const std::string& want : {"sprite:" + ItemFrame(PieceTemplate(1)), std::string("sprite:currency_grid_mask.png"),
                                    "sprite:currency_no_2_" + power.substr(power.size() - 1) + ".png"})
        EXPECT_NE(std::find(drawn.begin(), drawn.end(), want), drawn.end()) << want << " in "
                                                                            << ::testing::PrintToString(drawn);
}

TEST_F(CharacterFrame, TabRequestsSelectTheirPagesAndTheKeepByteSilencesTheMountWindows)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    const std::initializer_list<unsigned int> quietened = {MsgId::kNextHorseClose, MsgId::kHorseLayerUpClose,
                                                            MsgId::kStageUpShowClose,
                                                            MsgId::kStageUpClose, MsgId::kNextHorseOpen,
                                                            MsgId::kBagWinClose, MsgId::kRoleAttrItemClose};
    struct Case {
        std::string payload;
        std::vector<unsigned int> posted;
    } cases[] = {
        {TabPayload(3, 1), {MsgId::kRoleAttrItemClose}},
        {TabPayload(3),
         {MsgId::kNextHorseClose, MsgId::kHorseLayerUpClose, MsgId::kStageUpShowClose,
          MsgId::kStageUpClose, MsgId::kRoleAttrItemClose, MsgId::kNextHorseOpen, MsgId::kBagWinClose}},
        {TabPayload(2),
         {MsgId::kNextHorseClose, MsgId::kHorseLayerUpClose, MsgId::kStageUpShowClose,
          MsgId::kStageUpClose, MsgId::kRoleAttrItemClose, MsgId::kNextHorseOpen, MsgId::kBagWinClose}},
        // A keep byte other than 1 keeps nothing.
        {TabPayload(3, 2),
         {MsgId::kNextHorseClose, MsgId::kHorseLayerUpClose, MsgId::kStageUpShowClose,
          MsgId::kStageUpClose, MsgId::kRoleAttrItemClose, MsgId::kNextHorseOpen, MsgId::kBagWinClose}},
    };
    // Each round has its own panel, opened here and closed by the second Open() below, so no tab
    // is chosen when the request arrives. Tabs 2 and 3 both lead to the mount page.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.payload.size());
        Open();
        ASSERT_NE(Panel(), nullptr);
        TakeHandled();
        m_operators.seen.clear();
        Post(MsgId::kCharacterPanelPage, c.payload);
        // The first frame handles the request and turns the page; the second handles what the page
        // posted.
        Frames(2);
        EXPECT_EQ(Panel()->GetCurTabName(), "mounts_btn_bqzq_u1");
        EXPECT_EQ(Text("static_txt"), "t100220019");
        // The switch is back at 0 even after a keep byte of 1, so the silence covers that one
        // request and not later tab changes.
        EXPECT_EQ(Panel()->GetQuietSwitch(), 0);
        EXPECT_EQ(PostedOf(quietened), c.posted);
        // The mount page reports itself; the information window that 252 asks for (none
        // here: the hero has no mount) reports its own closing after it.
        EXPECT_EQ(std::count(m_operators.seen.begin(), m_operators.seen.end(), std::pair<int, int>{510, 0}), 1)
            << ::testing::PrintToString(m_operators.seen);
        Open();
        ASSERT_EQ(Panel(), nullptr);
    }
}

TEST_F(CharacterFrame, EachTabTellsItsNeighboursReportsItselfAndSetsTheHelpButton)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    Open();
    ASSERT_NE(Panel(), nullptr);
    Dax::CButton* help = W<Dax::CButton>("currency_btn_bangzhu_d1");
    Dax::CStaticText* title = W<Dax::CStaticText>("static_txt");
    Dax::CTab* tab = W<Dax::CTab>("lable");
    COneAnimationShow* glow = Panel()->GetSlotEffect();
    ASSERT_TRUE(help && title && tab && glow);
    EXPECT_FALSE(help->isVisible());
    EXPECT_EQ(help->getTag(), 103220052);
    EXPECT_EQ(title->GetColor(), engine::Color3B(255, 153, 18));
    EXPECT_FALSE(glow->isVisible());
    EXPECT_EQ(glow->getParent(), Panel()->GetWindow());
    EXPECT_EQ(glow->getZOrder(), 100);

    const std::initializer_list<unsigned int> told = {
        MsgId::kFirstGemOpen,         MsgId::kFirstGemClose,          MsgId::kGemUpClose,
        MsgId::kStrengthRecommendClose, MsgId::kStrengthPreviewClose, MsgId::kRoleAttrItemOpen,
        MsgId::kRoleAttrItemClose,    MsgId::kBagWinClose,            MsgId::kHorseSkillPanelClose,
        MsgId::kNextHorseOpen,        MsgId::kNextHorseClose,         MsgId::kHorseLayerUpClose,
        MsgId::kStageUpShowClose,     MsgId::kStageUpClose};
    // The five closings that start every tab change in the table, in this order. The helper below
    // copies them and adds what the entered page posts itself.
    const std::vector<unsigned int> leaving = {MsgId::kNextHorseClose, MsgId::kHorseLayerUpClose,
                                               MsgId::kStageUpShowClose, MsgId::kStageUpClose,
                                               MsgId::kRoleAttrItemClose};
    auto with = [&leaving](std::initializer_list<unsigned int> more) {
        std::vector<unsigned int> all = leaving;
        all.insert(all.end(), more);
        return all;
    };
    // Pages other than the gem page close the gem windows, and pages other than the strengthen
    // page close the strengthening windows. A row therefore leaves out one pair only for the page
    // it enters.
    const unsigned int gemClose[] = {MsgId::kFirstGemClose, MsgId::kGemUpClose};
    const unsigned int strengClose[] = {MsgId::kStrengthPreviewClose, MsgId::kStrengthRecommendClose};
    // The rows share one panel and run in order, each starting from the tab of the row before, so
    // they cannot be rearranged. The last row shows this: the help button is hidden again but
    // still carries 103220079 from the strengthen tab.
    struct Case {
        const char* box;
        std::vector<unsigned int> posted;
        std::vector<std::pair<int, int>> reported;
        int title;
        int helpTag;
        bool helpShown;
    } cases[] = {
        {"ability_btn_shuxing_u1",
         with({MsgId::kHorseSkillPanelClose, MsgId::kRoleAttrItemOpen, gemClose[0], gemClose[1], strengClose[0],
               strengClose[1]}),
         {{502, 0}}, 100220018, 103220052, false},
        {"player_btn_juese_u1",
         with({MsgId::kHorseSkillPanelClose, gemClose[0], gemClose[1], strengClose[0], strengClose[1]}),
         {{501, 0}}, 100220017, 103220052, false},
        {"mounts_btn_bqzq_u1",
         with({MsgId::kNextHorseOpen, MsgId::kBagWinClose, gemClose[0], gemClose[1], strengClose[0],
               strengClose[1]}),
         {{510, 0}}, 100220019, 103220052, true},
        // No position chosen yet: the first-gem window opens.
        {"gem", with({MsgId::kFirstGemOpen, MsgId::kNextHorseClose, MsgId::kBagWinClose, strengClose[0], strengClose[1]}),
         {}, 100220020, 103220052, false},
        {"qh", with({MsgId::kNextHorseClose, MsgId::kBagWinClose, gemClose[0], gemClose[1]}), {}, 100220021,
         103220079, true},
        // Leaving the strengthen tab closes its windows too.
        {"ability_btn_shuxing_u1",
         with({MsgId::kHorseSkillPanelClose, MsgId::kRoleAttrItemOpen, gemClose[0], gemClose[1], strengClose[0],
               strengClose[1]}),
         {{502, 0}}, 100220018, 103220079, false},
    };
    const int material = 6100;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.box);
        // Lets leftovers of the previous row be handled before the record is emptied, so they are
        // not charged to this one.
        Frames(1);
        TakeHandled();
        m_operators.seen.clear();
        // Switched on again in every round, so that each tab change has to clear the choice
        // itself. The highlight below is shown by hand for the same reason.
        Dax::CSystemSetting::GetInstance()->setAutoBuyItem(material, true);
        glow->setVisible(true);
        // Selects through the tab control, as a tap would, and not through the tab request of the
        // bus.
        tab->SetSelCheckBox(W<Dax::CCheckbox>(c.box));
        Frames(2);
        ASSERT_EQ(Panel()->GetCurTabName(), c.box);
        EXPECT_EQ(PostedOf(told), c.posted);
        // Keeps only the reports of the panel and its tabs; other operations may come in between.
        // The gem and strengthen pages report none of these.
        std::vector<std::pair<int, int>> reported;
        for (const std::pair<int, int>& op : m_operators.seen)
            if (op.first == 501 || op.first == 502 || op.first == 510 || op.first == 1000)
                reported.push_back(op);
        EXPECT_EQ(reported, c.reported);
        EXPECT_EQ(Text("static_txt"), "t" + std::to_string(c.title));
        EXPECT_EQ(help->getTag(), c.helpTag);
        EXPECT_EQ(help->isVisible(), c.helpShown);
        EXPECT_FALSE(Dax::CSystemSetting::GetInstance()->getAutoBuyItem(material)) << "the purchase choices are forgotten";
        // The gem page puts the highlight on the position it opens on; the other pages leave it hidden.
        if (std::string(c.box) != "gem") {
            EXPECT_FALSE(glow->isVisible());
        }
    }
}

TEST_F(CharacterFrame, TabSixShowsTheLockedMountWeaponTabAndTabOneOrSevenDoNothing)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    Open();
    Dax::CCheckbox* box = W<Dax::CCheckbox>("horseweapon");
    ASSERT_NE(box, nullptr);
    // Hidden by hand, so that its appearance further down can only come from the request for tab
    // 6.
    box->setVisible(false);
    // Tab 0 is tried along with 1 and 7; all three leave the panel with no chosen tab, which reads
    // as an empty name.
    for (int tab : {1, 7, 0}) {
        Post(MsgId::kCharacterPanelPage, TabPayload(tab));
        Frames(1);
        EXPECT_EQ(Panel()->GetCurTabName(), "") << tab;
    }
    Post(MsgId::kCharacterPanelPage, TabPayload(6));
    Frames(1);
    EXPECT_TRUE(box->isVisible());
    EXPECT_EQ(Panel()->GetCurTabName(), "horseweapon");
    EXPECT_EQ(Text("static_txt"), "") << "the mount-weapon tab has no title";
    Dax::CButton* help = W<Dax::CButton>("currency_btn_bangzhu_d1");
    ASSERT_NE(help, nullptr);
    EXPECT_TRUE(help->isVisible());
    EXPECT_EQ(help->getTag(), 103220057);
}

TEST_F(CharacterFrame, ACutTabRequestIsDroppedAndAnAbsentPanelIgnoresIt)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    Post(MsgId::kCharacterPanelPage, TabPayload(3));
    Frames(1);
    EXPECT_EQ(Panel(), nullptr) << "50 opens no panel";
    Open();
    // The lone byte is 3, the number of the mount page. Were it taken for a whole tab number, the
    // name below would no longer be empty.
    Post(MsgId::kCharacterPanelPage, std::string(1, '\x03'));
    Frames(1);
    EXPECT_EQ(Panel()->GetCurTabName(), "");
}

TEST_F(CharacterFrame, LeavingTheStrengthenTabSetsManualAndClosesItsWindows)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    Open();
    Post(MsgId::kCharacterPanelPage, TabPayload(4));
    Frames(1);
    ASSERT_EQ(Panel()->GetCurTabName(), "qh");
    EXPECT_EQ(Text("static_txt"), "t100220021");
    // Drops what opening and entering the strengthen tab posted, so that only the change to the
    // gem page is compared.
    TakeHandled();
    Post(MsgId::kCharacterPanelPage, TabPayload(5));
    Frames(2);
    EXPECT_EQ(Panel()->GetCurTabName(), "gem");
    EXPECT_EQ(Panel()->GetAutoMode(), 2);
    // kFirstGemClose is asked for only to show that it does not come: entering the gem page opens
    // that window and does not close it.
    EXPECT_EQ(PostedOf({MsgId::kStrengthPreviewClose, MsgId::kStrengthRecommendClose, MsgId::kFirstGemOpen,
                        MsgId::kFirstGemClose}),
              (std::vector<unsigned int>{MsgId::kFirstGemOpen, MsgId::kStrengthPreviewClose,
                                         MsgId::kStrengthRecommendClose}));
}

TEST_F(CharacterFrame, TheCloseButtonWarnsOfBlessOnlyFromTheStrengthenTab)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    Dax::EquipStrengInfo info;
    // The flag and the bless value are set once and hold for all three rounds, so the tab alone
    // decides between the warning and closing.
    info.blessTipFlag = 1;
    info.strengBless = 5;
    Dax::CGlobalInstanceMsg::GetInstance()->AddEquipStrengInfo(7001, info);
    struct Case {
        int tab;
        unsigned int posted;
    } cases[] = {{4, MsgId::kStrengthBlessOpen}, {5, MsgId::kCharacterPanelClose}, {2, MsgId::kCharacterPanelClose}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tab);
        Open();
        ASSERT_NE(Panel(), nullptr);
        Post(MsgId::kCharacterPanelPage, TabPayload(c.tab));
        Frames(1);
        TakeHandled();
        Panel()->_OnBtnCloseClicked(W<Dax::CWidget>("currency_btn_close_u1"));
        Frames(1);
        EXPECT_EQ(PostedOf({MsgId::kStrengthBlessOpen, MsgId::kCharacterPanelClose}).front(), c.posted);
        // After the warning the panel is still open, and the toggle closes it. After a plain close
        // it is already gone, and a call to Open() would bring up a new one before the next round.
        if (Panel())
            Open();
        // Puts the warning window away, so that the next round starts without it.
        Post(MsgId::kStrengthBlessClose);
        Frames(1);
    }
}

TEST_F(CharacterFrame, ThePanelGoneTheHerosAndTheBussEventsReachNothing)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    Open();
    ASSERT_NE(Panel(), nullptr);
    Post(MsgId::kCharacterPanelClose);
    Frames(1);
    ASSERT_EQ(Panel(), nullptr);
    // The hero and the public dispatcher outlive the panel. A listener left behind on either would
    // be called on a destroyed object, so one event is sent for each kind of change.
    Dax::CRole* hero = Hero();
    CRoleAttrChanged attr;
    attr.nAttr = 1;
    hero->DispatchEvent(attr);
    CRoleEquipChanged equip;
    equip.wearPosition = 1;
    hero->DispatchEvent(equip);
    CRoleFightPowerChgEvt power;
    power.oldFightPower = 10;
    power.newFightPower = 20;
    hero->DispatchEvent(power);
    CPlayerGuildChanged guild;
    // The event names the hero's own id, so it concerns this player and not some other guild
    // member.
    guild.llPlayerId = hero->GetEntityID();
    Dax::CPublicDispatcher::GetInstance()->DispatchEvent(guild);
    CHorseInfoUpdate horse;
    Dax::CPublicDispatcher::GetInstance()->DispatchEvent(horse);
    Frames(2);
    EXPECT_EQ(Panel(), nullptr);
}

// Adds nothing to the fixture; it gathers under a name of their own the cases in which the panel
// cannot be built completely.
class CharacterFrameBroken : public CharacterFrame {};

TEST_F(CharacterFrameBroken, AMissingLabelLeavesTheWindowWithoutTitleListenersOrOperations)
{
    // Has to be set before the panel is opened, since the layout is cut while it is being built.
    m_cuts.without = {"gem6_txt1"};
    ASSERT_NO_FATAL_FAILURE(Enter());
    Open();
    ASSERT_NE(Panel(), nullptr);
    EXPECT_NE(Window(uiw::kCharacterPanelForm), nullptr) << "what was built stays";
    EXPECT_TRUE(m_operators.seen.empty());
    // No tab listener: a tab request changes the page but runs no switch.
    Post(MsgId::kCharacterPanelPage, TabPayload(2));
    Frames(1);
    EXPECT_EQ(Panel()->GetCurTabName(), "");
    // Closing does its whole work all the same.
    Dax::CSystemSetting::GetInstance()->setAutoBuyItem(6100, true);
    Open();
    EXPECT_EQ(Panel(), nullptr);
    // Both closing reports come although opening reported nothing, so closing does not depend on
    // how far the build got.
    EXPECT_EQ(m_operators.seen, (std::vector<std::pair<int, int>>{{501, 2}, {1000, 2}}));
    EXPECT_FALSE(Dax::CSystemSetting::GetInstance()->getAutoBuyItem(6100));
}

TEST_F(CharacterFrameBroken, AHeroWithoutAMainStoryTemplateGetsNoPages)
{
    // Set before Enter(), which creates the hero.
    m_withMainTemplate = false;
    ASSERT_NO_FATAL_FAILURE(Enter());
    Open();
    ASSERT_NE(Panel(), nullptr);
    EXPECT_TRUE(Panel()->GetReels().empty()) << "the role tab stopped before its reels";
    EXPECT_TRUE(m_operators.seen.empty());
    // The label still has the text from the layout file, which shows that the role tab never got
    // as far as filling it in.
    EXPECT_EQ(Text("static_txt1"), "layout static_txt1");
}

} // namespace
} // namespace charactertest
