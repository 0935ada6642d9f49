// The companion choice panel on its layout: the owned and unavailable companions'
// buttons, the slide-in of a selection, the follow-up messages with their bytes, the
// icons sliding to the first slot under the dimming layer, and the icons restored
// when a follow-up panel reports its close.

#include <memory>

#include "CompanionKit.h"
#include "Engine/Layer.h"
#include "Logic/Companion/GetBeautyGirlUI.h"
#include "SDK/core/Events.h"
#include "SDK/gui/CIcon.h"
#include "SDK/gui/CStaticImage.h"
#include "SDK/gui/CStaticText.h"
#include "Utility/Utility.h"

using Dax::CButton;
using Dax::CGetBeautyGirlUI;
using Dax::CIcon;

namespace companiontest {
namespace {

// Widget names by slot, in the slot order of the uiw::kVavoz position arrays. A test pairs
// kNames[1] with kVavozNameX[1], so the orders have to stay alike.
const char* const kFirst[4] = {"static_txt_byn_01", "static_txt_ldr_01", "static_txt_zq_01", "static_txt_zz_01"};
const char* const kNames[4] = {"vavoz_frame_bynmc1", "vavoz_frame_ldrmc1", "vavoz_frame_zqmc1", "vavoz_frame_zzmc1"};

// Owns one choice panel per test. Open has to come before the other helpers, since each of them
// goes through m_panel, and the slides move on only with advance().
class CompanionChoice : public CompanionTest {
protected:
    void TearDown() override
    {
        // The panel goes while the bag, the world state and the scene of the base fixture still
        // exist.
        m_panel.reset();
        CompanionTest::TearDown();
    }
    bool Open()
    {
        // A new panel is built before the old one is deleted, so two exist for a moment when a
        // loop calls Open again. The window count of 1 checked after such a call shows that the
        // old window went with its panel.
        m_panel.reset(new CGetBeautyGirlUI());
        return m_panel->CreateUI();
    }
    Dax::CWidgetForm* Form() const { return m_panel->GetForm(); }
    CButton* Get(int slot) const { return m_panel->GetGetButton(slot); }
    CIcon* Icon(int slot) const { return m_panel->GetIcon(slot); }
    void Select(int slot)
    {
        // A failed assertion here leaves the helper but not the test that called it, so the checks
        // after Select still run.
        ASSERT_TRUE(Tap(Icon(slot)));
        advance(700);  // a single tap counts once no second one follows, then the slide
    }
    engine::Vec2 IconAt(int slot) const
    {
        return engine::Vec2(uiw::kVavozIconX[slot], uiw::kVavozIconY);
    }

    std::unique_ptr<CGetBeautyGirlUI> m_panel;
};

TEST_F(CompanionChoice, OwnedAndUnavailableCompanionsShowTheirDisabledButtons)
{
    // Pets 2, 7, 10 and 12 belong to slots 0, 1, 2 and 3. Owning {2, 10} therefore disables slots
    // 0 and 2 with the caption 105620001. Platforms 117 and 150 disable slot 3 with 105620002, and
    // that caption wins even when pet 12 is owned.
    const struct {
        const char* what;
        int platform;
        std::initializer_list<uint32_t> owned;
        bool enabled[4];
        std::string captions[4];
    } cases[] = {
        {"pets 2 and 10 owned", 0, {2, 10}, {false, true, false, true},
         {hubtest::T(105620001), "", hubtest::T(105620001), ""}},
        {"platform 117 takes slot 3 away", 117, {}, {true, true, true, false},
         {"", "", "", hubtest::T(105620002)}},
        {"platform 117 even when pet 12 is owned", 117, {12}, {true, true, true, false},
         {"", "", "", hubtest::T(105620002)}},
        {"platform 150", 150, {7}, {true, false, true, false},
         {"", hubtest::T(105620001), "", hubtest::T(105620002)}},
        {"nothing owned on platform 101", 101, {}, {true, true, true, true}, {"", "", "", ""}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        m_login->m_nPlatformId = c.platform;
        // The pets and the platform are set before Open, because the panel is checked just as it
        // was created. Each list has to replace the one before: the second case sends an empty
        // list and expects slots 0 and 2 enabled again.
        Own(c.owned);
        ASSERT_TRUE(Open());
        EXPECT_EQ(Windows(), 1u);
        for (int slot = 0; slot < 4; ++slot) {
            SCOPED_TRACE(slot);
            EXPECT_EQ(Icon(slot)->GetIsEnable(), c.enabled[slot]);
            EXPECT_EQ(Get(slot)->GetIsEnable(), c.enabled[slot]);
            if (c.enabled[slot]) {
                // Hidden below its place, where a selection slides it in from.
                EXPECT_FALSE(Get(slot)->isVisible());
                EXPECT_FLOAT_EQ(Get(slot)->getPositionY(), PixelToPhysical(-15.f));
            } else {
                EXPECT_TRUE(Get(slot)->isVisible());
                EXPECT_EQ(Get(slot)->GetText(), c.captions[slot]);
                EXPECT_FLOAT_EQ(Get(slot)->getPositionY(), uiw::kVavozButtonY);
            }
        }
    }
    // The panel of the last case is still open here, so the fixed captions are read once, outside
    // the loop.
    EXPECT_EQ(Child<Dax::CStaticText>(Form(), "static_txt_bt")->GetText(), hubtest::T(105610001));
    EXPECT_EQ(Child<Dax::CStaticText>(Form(), "static_txt_zz_01")->GetText(), hubtest::T(105610044));
}

TEST_F(CompanionChoice, ASelectionSlidesItsWidgetsInAndHidesTheOthers)
{
    ASSERT_TRUE(Open());
    // Slot 1 comes first so that the second selection has something to undo. Its name image starts
    // at the icon's x and ends at kVavozNameX[1].
    Select(1);
    EXPECT_EQ(m_panel->GetSelected(), 1);
    EXPECT_TRUE(Get(1)->isVisible());
    EXPECT_FLOAT_EQ(Get(1)->getPositionY(), uiw::kVavozButtonY);
    EXPECT_FLOAT_EQ(Child<Dax::CStaticImage>(Form(), kNames[1])->getPositionX(), uiw::kVavozNameX[1]);
    // Slot 3 next: slot 1's widgets go back to their start offsets, hidden.
    Select(3);
    EXPECT_EQ(m_panel->GetSelected(), 3);
    EXPECT_FALSE(Get(1)->isVisible());
    EXPECT_FLOAT_EQ(Get(1)->getPositionY(), PixelToPhysical(-15.f));
    EXPECT_FALSE(Child<Dax::CStaticText>(Form(), kFirst[1])->isVisible());
    EXPECT_FLOAT_EQ(Child<Dax::CStaticText>(Form(), kFirst[1])->getPositionY(), PixelToPhysical(-5.f));
    EXPECT_FLOAT_EQ(Child<Dax::CStaticImage>(Form(), kNames[1])->getPositionX(), uiw::kVavozIconX[1]);
    // The frame names count from 1 and the slots from 0, so slot 3 has 9gg4 and slot 1 has 9gg2.
    EXPECT_TRUE(Child<Dax::CStaticImage>(Form(), "vavoz_frame_9gg4")->isVisible());
    EXPECT_FALSE(Child<Dax::CStaticImage>(Form(), "vavoz_frame_9gg2")->isVisible());
    EXPECT_FLOAT_EQ(Get(3)->getPositionY(), uiw::kVavozButtonY);
    EXPECT_FLOAT_EQ(Child<Dax::CStaticText>(Form(), kFirst[3])->getPositionY(), uiw::kVavozFirstY);
    EXPECT_FLOAT_EQ(Child<Dax::CStaticImage>(Form(), kNames[3])->getPositionX(), uiw::kVavozNameX[3]);
}

TEST_F(CompanionChoice, AGetButtonPostsItsPanelAndSlidesTheIconsUnderTheDimmingLayer)
{
    // x is slot 1's icon in world coordinates over the UI scale (1 here).
    const float x = uiw::kVavozX + uiw::kVavozIconX[1];
    // Slot 0 posts two floats, 8 bytes; the other slots put their own number in front as an Int32.
    // The x is that of slot 1's icon whichever button was tapped. In iconAt the chosen icon goes
    // to place 0, those before it move one place on and those after it stay: slot 2 gives {1, 2,
    // 0, 3}.
    const struct {
        int slot;
        unsigned id;
        std::string payload;
        // Where each icon stands once the slides end.
        int iconAt[4];
    } cases[] = {
        {0, 262, Floats(x, -1.f), {0, 1, 2, 3}},
        {1, 10060, Opening(1, x, -1.f), {1, 0, 2, 3}},
        {2, 10060, Opening(2, x, -1.f), {1, 2, 0, 3}},
        {3, 10072, Opening(3, x, -1.f), {1, 2, 3, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.slot);
        ASSERT_TRUE(Open());
        Select(c.slot);
        // Takes away what the opening and the selection posted, so that the comparison below sees
        // the button's message alone.
        Posted();
        ASSERT_TRUE(Tap(Get(c.slot)));
        EXPECT_EQ(PostedWith(), (std::vector<hubtest::SPosted>{{c.id, c.payload}}));
        advance(350);
        for (int slot = 0; slot < 4; ++slot) {
            EXPECT_FALSE(Icon(slot)->GetIsEnable());
            EXPECT_FALSE(Get(slot)->isVisible());
            EXPECT_FLOAT_EQ(Icon(slot)->getPositionX(), uiw::kVavozIconX[c.iconAt[slot]]) << "icon " << slot;
        }
        // The chosen icon now stands in the first place, so the first place's frame shows,
        // whichever slot was tapped.
        EXPECT_TRUE(Child<Dax::CStaticImage>(Form(), "vavoz_frame_9gg1")->isVisible());
        engine::ColorLayer* dim = m_panel->GetDimmer();
        ASSERT_NE(dim, nullptr);
        EXPECT_EQ(dim->getParent(), Form());
        EXPECT_EQ(dim->getZOrder(), 4);
        // The layer starts at slot 1's x and is three icons wide, so it covers places 1 to 3 and
        // leaves the chosen icon in place 0 uncovered.
        EXPECT_FLOAT_EQ(dim->getContentSize().width, uiw::kVavozIconW * 3);
        EXPECT_FLOAT_EQ(dim->getContentSize().height, uiw::kVavozIconH);
        EXPECT_FLOAT_EQ(dim->getPositionX(), uiw::kVavozIconX[1]);
        EXPECT_EQ(dim->getColor4B().a, 160);
        EXPECT_EQ(m_panel->GetSelected(), -1);
    }
}

TEST_F(CompanionChoice, TheCloseButtonPostsThreeClosesAndMovesNoIcon)
{
    ASSERT_TRUE(Open());
    Posted();
    ASSERT_TRUE(Tap(Child<CButton>(Form(), "btn_close")));
    // The vectors are compared element by element, so the order of the three closes counts as
    // well.
    EXPECT_EQ(Posted(), (std::vector<unsigned>{10059, 10061, 10063}));
    advance(350);
    for (int slot = 0; slot < 4; ++slot)
        EXPECT_FLOAT_EQ(Icon(slot)->getPositionX(), uiw::kVavozIconX[slot]);
    EXPECT_EQ(m_panel->GetDimmer(), nullptr);
}

TEST_F(CompanionChoice, AFollowUpCloseRestoresTheIcons)
{
    // Pet 10 makes slot 2 an owned companion, which has to stay disabled through both closes
    // below.
    Own({10});
    ASSERT_TRUE(Open());
    // Idle: the icons are where they were, and there is no layer to remove.
    ::CSignGetBeautyClose closed;
    Dax::CPublicDispatcher::GetInstance()->DispatchEvent(closed);
    EXPECT_EQ(m_panel->GetDimmer(), nullptr);
    EXPECT_FALSE(Icon(2)->GetIsEnable());

    Select(3);
    ASSERT_TRUE(Tap(Get(3)));
    advance(350);
    ASSERT_NE(m_panel->GetDimmer(), nullptr);
    // The same event as in the idle case, now with the icons moved and the layer up. Restoring
    // must not enable every icon alike: slot 2 was disabled before the slide and has to come back
    // disabled.
    Dax::CPublicDispatcher::GetInstance()->DispatchEvent(closed);
    EXPECT_EQ(m_panel->GetDimmer(), nullptr);
    for (int slot = 0; slot < 4; ++slot) {
        SCOPED_TRACE(slot);
        EXPECT_FLOAT_EQ(Icon(slot)->getPositionX(), uiw::kVavozIconX[slot]);
        EXPECT_EQ(Icon(slot)->GetIsEnable(), slot != 2);
        EXPECT_FALSE(Child<Dax::CStaticImage>(Form(), ("vavoz_frame_9gg" + std::to_string(slot + 1)).c_str())->isVisible());
    }
    // The owned companion's button is back at its place; the others stay hidden.
    EXPECT_TRUE(Get(2)->isVisible());
    EXPECT_FLOAT_EQ(Get(2)->getPositionY(), uiw::kVavozButtonY);
    EXPECT_FALSE(Get(3)->isVisible());
}

TEST_F(CompanionChoice, APetGainedMarksItsCompanionOwned)
{
    ASSERT_TRUE(Open());
    const auto gained = [this](const std::string& payload) {
        m_panel->MessageProc(218, payload.data(), static_cast<unsigned>(payload.size()));
    };
    // The message is the template id alone, so the first four bytes of an opening payload, its
    // Int32, serve for it.
    gained(Opening(5, 0, 0).substr(0, 4));  // not a companion
    gained(std::string("\0\0", 2));          // cut short: logged, dropped
    for (int slot = 0; slot < 4; ++slot)
        EXPECT_TRUE(Get(slot)->GetIsEnable());
    EXPECT_NE(Report().find("218 of 2 bytes"), std::string::npos);
    // Pet 12 belongs to slot 3. Slot 2 is checked afterwards to show that the change stays with
    // the one companion, on a panel that is already open.
    gained(Opening(12, 0, 0).substr(0, 4));
    EXPECT_FALSE(Get(3)->GetIsEnable());
    EXPECT_EQ(Get(3)->GetText(), hubtest::T(105620001));
    EXPECT_TRUE(Get(2)->GetIsEnable());
}

TEST_F(CompanionChoice, AMissingWidgetOpensNothing)
{
    for (const char* name : {"btn_close", "static_txt_bt", "vavoz_frame_zq1", "currency_btn414", "vavoz_frame_9gg3"}) {
        SCOPED_TRACE(name);
        // A fresh set of cuts in each round leaves out one widget at a time, so a round fails for
        // the widget named in its trace. The assets are written again before Open reads them.
        uiw::CompanionCuts cuts;
        cuts.choice.without = {name};
        ASSERT_TRUE(uiw::SaveCompanionAssets(m_root, cuts));
        EXPECT_FALSE(Open());
        // A refused opening must also leave no half-built window with the widget manager.
        EXPECT_EQ(Windows(), 0u);
        m_panel.reset();
    }
}

}  // namespace
}  // namespace companiontest
