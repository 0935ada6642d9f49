// The first-recharge gift's reward list, read when the hub starts in the running client.
#include <cstdio>
#include <string>
#include <vector>

#include "Config/CEquipment.h"
#include "Config/CItem.h"
#include "Logic/Package/CItemIconBox.h"
#include "Logic/Shop/FirstRechargeReward.h"
#include "Logic/Shop/FirstRechargeUI.h"
#include "Logic/Setting/CSystemSetting.h"
#include "Logic/Tips/TipsMgr.h"
#include "SDK/Animation/NewAnimation.h"
#include "SDK/gui/CButton.h"
#include "ShopDialogKit.h"
#include "Utility/Utility.h"
#include "anim/AnimWriter.h"
#include "fixtures/FirstRechargeList.h"
#include "fixtures/ResWriter.h"
#include "fixtures/TableLayouts.h"
#include "ui/EquipTipLayouts.h"
#include "ui/HubLayouts.h"
#include "ui/ItemTipLayouts.h"
#include "ui/TipsLayouts.h"
#include "ui/TipsPetLayouts.h"
#include "ui/ImageFixture.h"

namespace shoptest {
namespace {

using Dax::CFirstRechargeReward;
using Dax::CRewardTempData;
using fixtures::FirstRechargeRewardRow;

// Sex is 0 for a reward open to all, otherwise 1 or 2. The row's omit field isn't set here; a test
// names a key there to have it left out of the file.
FirstRechargeRewardRow Row(const std::string& section, int id, int type, const std::string& icon, int num, int sex)
{
    FirstRechargeRewardRow r;
    r.section = section;
    r.id = id;
    r.type = type;
    r.icon = icon;
    r.num = num;
    r.sex = sex;
    return r;
}

// Flattens each reward to id/type/icon/num/sex, so one comparison covers order and content. An
// empty icon leaves two slashes together, as in 3001/1//5/1. The strings stay usable after the
// list is read again.
std::vector<std::string> Listed()
{
    std::vector<std::string> out;
    for (const CRewardTempData* r : CFirstRechargeReward::GetInstance()->GetReward())
        out.push_back(std::to_string(r->GetTempleteId()) + "/" + std::to_string(r->GetTempleteType()) + "/" +
                      r->GetIcon() + "/" + std::to_string(r->GetNum()) + "/" + std::to_string(r->GetSex()));
    return out;
}

class FirstRechargeList : public ShopDialogTest {
protected:
    // The list is written from m_rows as it stands at this moment, so a derived fixture has to
    // replace the rows before calling this.
    void WriteAssets() override
    {
        ShopDialogTest::WriteAssets();
        ASSERT_TRUE(fixtures::WriteFirstRechargeList(m_assets, m_rows));
    }
    std::string File() const { return m_assets + "/Config/database/firtchargelist.xml"; }
    // The sections are named b, a, c on purpose: a reader that sorted them by name would put 3001
    // first and fail the order test.
    std::vector<FirstRechargeRewardRow> m_rows = {Row("b", 2, 13, "pet_2.png", 1, 0), Row("a", 3001, 1, "", 5, 1),
                                                  Row("c", 6001, 2, "", 1, 2)};
};

TEST_F(FirstRechargeList, TheHubReadsTheSectionsInTheFilesOrder)
{
    ASSERT_NO_FATAL_FAILURE(Enter({}));
    EXPECT_EQ(Listed(), (std::vector<std::string>{"2/13/pet_2.png/1/0", "3001/1//5/1", "6001/2//1/2"}));
}

TEST_F(FirstRechargeList, ASectionShortOfAKeyEndsTheListThereAndAMissingFileKeepsIt)
{
    ASSERT_NO_FATAL_FAILURE(Enter({}));
    // Each of the five keys is left out in turn, so none of them may be treated as optional.
    for (const char* key : {"id", "type", "icon", "num", "sex"}) {
        SCOPED_TRACE(key);
        std::vector<FirstRechargeRewardRow> rows = m_rows;
        // A complete fourth row follows the damaged third. It must not show up either, which tells
        // ending the list from skipping one section.
        rows.push_back(Row("d", 7, 1, "", 1, 0));
        rows[2].omit = key;
        ASSERT_TRUE(fixtures::WriteFirstRechargeList(m_assets, rows));
        // Reads the file again in the running client. Exactly two entries in each round also shows
        // that the old list is replaced; appending would make it grow with every key.
        CFirstRechargeReward::GetInstance()->Init();
        EXPECT_EQ(Listed(), (std::vector<std::string>{"2/13/pet_2.png/1/0", "3001/1//5/1"}));
    }
    // A file that can't be read leaves the two entries of the last round in place, whereas the
    // readable but empty one below clears them.
    ASSERT_EQ(std::remove(File().c_str()), 0);
    CFirstRechargeReward::GetInstance()->Init();
    EXPECT_EQ(Listed().size(), 2u) << "no file: the list as it was";
    ASSERT_TRUE(fixtures::WriteFirstRechargeList(m_assets, {}));
    CFirstRechargeReward::GetInstance()->Init();
    EXPECT_TRUE(Listed().empty()) << "an empty dictionary empties it";
}

}  // namespace
}  // namespace shoptest

namespace shoptest {
namespace {

// Both ids have a row in the item table written below; the reward rows refer to them.
const int kPotion = 5001;
const int kSword = 6001;

// The panel through the hub (262) over the list above, for a hero of sex 1.
class FirstRechargePanel : public FirstRechargeList {
protected:
    void WriteAssets() override
    {
        // The position in this list is the reward's index. For a hero of sex 1, index 1 drops out
        // by sex and index 2 because its id isn't equipment, which leaves 0, 3 and 4.
        m_rows = {Row("1", 2, 13, "item_1.png", 1, 0),     // pet, for all
                  Row("2", kPotion, 1, "", 5, 2),           // not for sex 1
                  Row("3", kPotion, 2, "", 1, 0),           // "equipment" that is an item: no icon
                  Row("4", kSword, 2, "", 1, 1),            // shown
                  Row("5", kPotion, 1, "", 7, 0)};          // shown
        // Has to follow the assignment above, since this call writes the reward file from m_rows.
        FirstRechargeList::WriteAssets();
        // The icon boxes' three layers.
        for (const char* sheet : {"/ui/currency2.pvr", "/icon/icon_01.pvr.ccz", "/ui/currency1.pvr"})
            ASSERT_TRUE(uiw::SaveBytes(m_assets + sheet, uiw::TinyImage(64, 64)));
        ASSERT_TRUE(uiw::SaveItemBoxGridSheet(m_assets));
        const std::vector<fixtures::Column> columns = fixtures::ItemTableColumns();
        fixtures::TableWriter items(columns);
        // The two rows differ in column 3, and the sword also fills the equipment columns. The
        // panel can build a bound item only for ids found in this table.
        items.AddRow(fixtures::LayoutRow(columns, {{1, kPotion}, {2, "药"}, {3, 2}, {6, 20}, {46, 1}}));
        items.AddRow(fixtures::LayoutRow(
            columns, {{1, kSword}, {2, "剑"}, {3, 1}, {4, 1}, {6, 1}, {14, 4}, {15, 1}, {16, 10}, {18, 0}, {19, 0},
                      {20, 0}, {21, 0}, {22, 0}, {23, 0}, {24, 0}, {25, 0}, {26, 0}, {27, 0}, {46, 1}, {47, "301"}}));
        ASSERT_TRUE(items.WriteFile(m_assets + "/res/d_item.res"));
    }
    // Decides which rewards are shown: rows with sex 0 or 1 pass, a row with sex 2 doesn't.
    void HeroRecord(fixtures::HeroEnterRecord& hero) override { hero.sex = 1; }
    Dax::CFirstRechargeUI* Panel() { return ShopDialogTest::Panel<Dax::CFirstRechargeUI>("m_pFirstRechargeUI"); }
    // The payload is optional: empty opens the panel without a given position, eight bytes from
    // Floats carry one. The check asks only that a panel stands, so the call also passes when one
    // was already open.
    void Open(const std::string& payload = std::string())
    {
        ASSERT_NO_FATAL_FAILURE(Send(MsgId::kFirstRechargeOpen, payload));
        Frames(1);
        ASSERT_NE(Panel(), nullptr);
    }
    // Writes x, then y, four bytes each, so cutting the result at 4 loses y and cutting at 7
    // spoils it.
    static std::string Floats(float x, float y)
    {
        Dax::CDataBuff b;
        b.PushFloat(x);
        b.PushFloat(y);
        return hudtest::Bytes(b);
    }
};

TEST_F(FirstRechargePanel, ShowsTheRewardsForTheHerosSexClosingUpTheIcons)
{
    ASSERT_NO_FATAL_FAILURE(Enter({Dax::CFirstRechargeUI::kClaimText}));
    ASSERT_NO_FATAL_FAILURE(Open());
    ASSERT_NE(Window("firstrecharge_form"), nullptr);
    EXPECT_EQ(TextOf("firstrecharge_form", "currency_btn211"), "t102810103");
    EXPECT_FALSE(DrawnIn(Window("firstrecharge_form")).empty());
    // These are indices into the reward list, while GetIcons is keyed by shown position; reward 3
    // is therefore icon 1.
    EXPECT_EQ(Panel()->GetShownRewards(), (std::vector<int>{0, 3, 4}));
    // Needed before the loop below, whose at() calls rely on the keys 0 to 2.
    ASSERT_EQ(Panel()->GetIcons().size(), 3u);
    // The pitch is given in layout pixels and the icons' positions are physical, so it is
    // converted before comparing.
    const float pitch = PixelToPhysical(Dax::CFirstRechargeUI::kIconPitch);
    // Neighbours must be one pitch apart although the indices jump from 0 to 3; a gap would mean
    // that a skipped reward had kept its place.
    for (int n = 1; n < 3; ++n)
        EXPECT_NEAR(Panel()->GetIcons().at(n)->getPositionX() - Panel()->GetIcons().at(n - 1)->getPositionX(), pitch, 0.5f);
    // The item shows its count bound; the equipment is a +10 piece with six appended grades.
    Dax::CItem* potion = Panel()->GetIcons().at(2)->GetBindingItem();
    ASSERT_NE(potion, nullptr);
    // The 7 comes from the fifth row. The second row offers the same potion with a count of 5, so
    // a mix-up of the two would show here.
    EXPECT_EQ(potion->GetItemCurrentNum(), 7);
    EXPECT_EQ(potion->GetIsBind(), 1);
    // The cast gives null unless the bound item really is equipment, and the next check stops the
    // test in that case.
    Dax::CEquipment* sword = dynamic_cast<Dax::CEquipment*>(Panel()->GetIcons().at(1)->GetBindingItem());
    ASSERT_NE(sword, nullptr);
    EXPECT_EQ(sword->GetIntensifyLV(), 10);
    EXPECT_EQ(sword->GetIsFullAppend(), 1);
    EXPECT_EQ(sword->GetAppendLevel(), 6);
    EXPECT_EQ(sword->GetExpandAttrOriginal().size(), 6u);
    EXPECT_EQ(Panel()->GetIcons().at(0)->GetBindingItem(), nullptr) << "the pet shows its picture only";
}

// The claim button's caption is a text of the table: without it the panel still opens.
TEST_F(FirstRechargePanel, OpensWithoutTheClaimCaptionInTheTextTable)
{
    // Enters with no texts registered, so looking up the caption finds nothing in the table.
    ASSERT_NO_FATAL_FAILURE(Enter({}));
    ASSERT_NO_FATAL_FAILURE(Open());
    ASSERT_NE(Window("firstrecharge_form"), nullptr);
    EXPECT_EQ(Panel()->GetIcons().size(), 3u) << "the icons are built after the caption";
}

TEST_F(FirstRechargePanel, ThePositionTheClaimOnEveryTapAndTheClose)
{
    ASSERT_NO_FATAL_FAILURE(Enter({Dax::CFirstRechargeUI::kClaimText}));
    // A position cut short opens nothing.
    for (const std::string& cut : {Floats(-1.f, 300.f).substr(0, 4), Floats(-1.f, 300.f).substr(0, 7)}) {
        // Sent directly because Open would insist on a panel.
        ASSERT_NO_FATAL_FAILURE(Send(MsgId::kFirstRechargeOpen, cut));
        Frames(1);
        EXPECT_EQ(Panel(), nullptr) << cut.size();
    }
    // The negative x asks for no horizontal move: y becomes 300 while x stays at the layout's 130,
    // converted to physical units.
    ASSERT_NO_FATAL_FAILURE(Open(Floats(-1.f, 300.f)));
    Dax::CWidgetForm* form = Window("firstrecharge_form");
    ASSERT_NE(form, nullptr);
    EXPECT_FLOAT_EQ(form->getPositionY(), 300.f);
    EXPECT_FLOAT_EQ(form->getPositionX(), PixelToPhysical(130.f)) << "the layout's x";
    // A second 262 while it stands changes nothing.
    ASSERT_NO_FATAL_FAILURE(Open(Floats(5.f, 5.f)));
    EXPECT_EQ(Window("firstrecharge_form"), form);
    EXPECT_FLOAT_EQ(form->getPositionY(), 300.f);

    Dax::CButton* claim = Child<Dax::CButton>("firstrecharge_form", "currency_btn211");
    ASSERT_NE(claim, nullptr);
    // Two taps must give two claims: the button is neither disabled nor blocked while the first
    // one is under way.
    Tap(claim);
    Tap(claim);
    Dax::CDataBuff body;
    body.PushInt(1201);
    body.PushInt(1);
    // The empty string is still pushed, since it is a field of the request and belongs in the
    // bytes that are compared.
    body.PushString("");
    const std::vector<loopback::ReceivedFrame> claims = AtServer(MsgId::kFirstRechargeClaim, 2);
    ASSERT_EQ(claims.size(), 2u);
    for (const auto& c : claims)
        EXPECT_EQ(c.payload, hudtest::Bytes(body));
    // A 103131 changes nothing, whole or cut.
    EXPECT_EQ(Panel()->MessageProc(MsgId::kDrillGroundRanking, "\x00\x01", 2), 1);
    EXPECT_EQ(Window("firstrecharge_form"), form);

    // Go recharge on an ordinary platform opens the recharge (173).
    TakeHandled();
    Tap(Child<Dax::CButton>("firstrecharge_form", "activity_btn_go_u1"));
    EXPECT_TRUE(UntilHandled(MsgId::kBagWinRecharge));
    // Close: 263, the hub takes the panel and its window down.
    TakeHandled();
    Tap(Child<Dax::CButton>("firstrecharge_form", "currency_btn_close_u21"));
    ASSERT_TRUE(UntilHandled(MsgId::kFirstRechargeClose));
    Frames(1);
    EXPECT_EQ(Panel(), nullptr);
    EXPECT_EQ(Window("firstrecharge_form"), nullptr);
}

// The same panel with the tips' layouts and the gift pet's animation in the assets.
class FirstRechargeTaps : public FirstRechargePanel {
protected:
    void WriteAssets() override
    {
        FirstRechargePanel::WriteAssets();
        ASSERT_TRUE(uiw::WriteItemTipAssets(m_assets));
        ASSERT_TRUE(uiw::SaveEquipTipLayouts(m_assets));
        ASSERT_TRUE(uiw::SaveTipsPetLayouts(m_assets));
        ASSERT_TRUE(uiw::SaveTipsSheet(m_assets));
        // The equipment tip of a +10 piece reads the sword's strengthening at 10.
        const std::vector<fixtures::Column> streng = fixtures::ItemStrengthTableColumns();
        fixtures::TableWriter strengthen(streng);
        // The key joins the item's id and its level, here 6001_10. It has to match the +10 that
        // the panel gives the sword.
        std::vector<std::pair<int, fixtures::Cell>> cells = {{1, std::to_string(kSword) + "_10"}, {16, 30}, {17, 0}};
        for (int c = 18; c <= 25; ++c)
            cells.push_back({c, 0});
        strengthen.AddRow(fixtures::LayoutRow(streng, cells));
        ASSERT_TRUE(strengthen.WriteFile(m_assets + "/res/d_item_strength.res"));
        // The mount (action 60) and the pet; the pet's 47 lasts six ticks, at 0.15 s a tick
        // its single play takes 0.9 s.
        animw::BSpriteWriter anim;
        const int module = anim.AddModule(0, 0, 60, 80);
        // Actions are added without a number and so count up in order; everything from 0 to 60 is
        // added to make 47 and 60 exist. Three frames of two ticks give the six ticks.
        for (int action = 0; action <= 60; ++action)
            anim.AddSimpleAnimation({{module, 0, 0, 0}}, {2, 2, 2});
        for (const char* folder : {"animation/mountdown/14/", "animation/effect/ui/roleshow/pet/620/"})
            ASSERT_TRUE(animw::WriteAnimFolder(m_assets, folder, anim, 1, 64));
    }
    void TearDown() override
    {
        // The tips belong to a singleton and not to the panel, so they are closed here, before the
        // base class takes the client down. Without a manager there is nothing to close.
        if (Dax::CTipsMgr* tips = Dax::CTipsMgr::GetInstance())
            tips->CloseAllTips();
        FirstRechargePanel::TearDown();
    }
    // An icon's single tap lands once the double tap's wait (0.3 s) has passed.
    void TapIcon(int shown)
    {
        // Stops with a clear failure if the icon isn't there, before at() would throw.
        ASSERT_EQ(Panel()->GetIcons().count(shown), 1u);
        Tap(Panel()->GetIcons().at(shown));
        // 24 frames are 0.4 s at 60 a second, enough to outlast the 0.3 s wait.
        Frames(24);
    }
};

TEST_F(FirstRechargeTaps, ARewardIconOpensItsOwnTip)
{
    ASSERT_NO_FATAL_FAILURE(Enter({Dax::CFirstRechargeUI::kClaimText}));
    ASSERT_NO_FATAL_FAILURE(Open());
    ASSERT_EQ(Panel()->GetShownRewards(), (std::vector<int>{0, 3, 4}));
    Dax::CTipsMgr* tips = Dax::CTipsMgr::GetInstance();
    ASSERT_NE(tips, nullptr);
    // Shown position 0 is the pet (reward 0), 1 the +10 sword (reward 3), 2 the potion (reward 4).
    tips->CloseAllTips();
    // All tips are closed before each tap, so a tip found open afterwards comes from this icon and
    // not from the previous one.
    TapIcon(0);
    ASSERT_TRUE(tips->GetPetInfoTips().IsOpen()) << "the pet's tip";
    EXPECT_FALSE(tips->GetEquipTips().IsOpen());
    EXPECT_FALSE(tips->GetItemTips().IsOpen());
    // At the icon, in world space.
    const engine::Vec2 at = Window("firstrecharge_form")->convertToWorldSpace(Panel()->GetIcons().at(0)->getPosition());
    const float scale = Dax::CSystemSetting::GetInstance()->GetScale();
    const float s = scale > 0.f ? scale : 1.f;
    EXPECT_NEAR(tips->GetPetInfoTips().GetWindow()->getPositionX(), at.x / s, 0.5f);
    EXPECT_NEAR(tips->GetPetInfoTips().GetWindow()->getPositionY(), at.y / s, 0.5f);

    tips->CloseAllTips();
    TapIcon(1);
    const Dax::CEquipTips& equip = tips->GetEquipTips();
    ASSERT_TRUE(equip.IsOpen()) << "the equipment tip";
    EXPECT_FALSE(tips->GetPetInfoTips().IsOpen());
    EXPECT_EQ(equip.GetTemplateId(), kSword);
    EXPECT_EQ(equip.GetFrom(), 8) << "no comparison with the worn piece";
    // The sword is shown second but is reward 3, so this tells the list index from the shown
    // position, which would give 1.
    EXPECT_EQ(equip.GetValue(), 3) << "the reward's index in the list";
    EXPECT_FALSE(tips->GetCompareTips().IsOpen());

    tips->CloseAllTips();
    TapIcon(2);
    const Dax::CItemTips& item = tips->GetItemTips();
    ASSERT_TRUE(item.IsOpen()) << "the item tip";
    EXPECT_EQ(item.GetTemplateId(), kPotion);
    EXPECT_EQ(item.GetFrom(), 8);
    EXPECT_FALSE(equip.IsOpen());

    // A widget that is no icon of the panel opens nothing.
    tips->CloseAllTips();
    // Calls the handler directly with the form itself, a real widget that matches none of the
    // icons.
    Panel()->_OnIconClick(Window("firstrecharge_form"));
    EXPECT_FALSE(tips->GetPetInfoTips().IsOpen());
    EXPECT_FALSE(tips->GetEquipTips().IsOpen());
    EXPECT_FALSE(tips->GetItemTips().IsOpen());
}

TEST_F(FirstRechargeTaps, ASecondQuickTapOnThePetIsIgnoredUntilItsSinglePlayEnds)
{
    ASSERT_NO_FATAL_FAILURE(Enter({Dax::CFirstRechargeUI::kClaimText}));
    ASSERT_NO_FATAL_FAILURE(Open());
    CNewAnimation* pet = Panel()->GetPetShow();
    Dax::CWidgetForm* area = Panel()->GetPetArea();
    ASSERT_NE(pet, nullptr);
    ASSERT_NE(area, nullptr);
    const int action = Dax::CFirstRechargeUI::kPetAction;
    EXPECT_EQ(pet->GetCurAniId(), action);
    Frames(20);  // 0.33 s of the endless loop
    EXPECT_FALSE(pet->IsFinish());
    // The animation has to have left its first frame, or the restart checked after the tap
    // couldn't be seen.
    ASSERT_GT(pet->GetCurFrameId(), 0);

    Tap(area);
    EXPECT_EQ(pet->GetCurFrameId(), 0) << "the tap replays 47 from its start";
    // The disabled area is what blocks further taps while the single play runs.
    EXPECT_FALSE(area->GetIsEnable());
    Frames(24);  // 0.4 s: the single play is half through
    const int tick = pet->GetCurFrameId();
    // With the frame still at 0, an ignored tap and a restart would look the same.
    ASSERT_GT(tick, 0);
    Tap(area);
    EXPECT_EQ(pet->GetCurFrameId(), tick) << "the second tap is ignored";
    EXPECT_FALSE(area->GetIsEnable());

    // Together with the 24 frames before, this makes 84 frames or 1.4 s since the tap, beyond the
    // 0.9 s of the play.
    Frames(60);  // past the end of the single play: the pet loops and takes taps again
    EXPECT_TRUE(area->GetIsEnable());
    EXPECT_EQ(pet->GetCurAniId(), action);
    // Two more seconds cover over two full plays, so an animation that was still set to play once
    // would have finished by now.
    Frames(120);
    EXPECT_FALSE(pet->IsFinish()) << "endless again";
    // A loop passes through frame 0 again and again; if it is there right now, a few frames move
    // it on so that the restart below can be seen.
    if (pet->GetCurFrameId() == 0)
        Frames(5);
    ASSERT_GT(pet->GetCurFrameId(), 0);
    // The pet must react to this tap exactly as to the first, restarting and blocking again, so
    // the cycle can be repeated.
    Tap(area);
    EXPECT_EQ(pet->GetCurFrameId(), 0);
    EXPECT_FALSE(area->GetIsEnable());
}

}  // namespace
}  // namespace shoptest
