// The mount-weapon tab as the character panel builds it (the panel's calls made by the
// test), its expiry warning and the group-skill window, against the loopback server:
// browse buttons, wear and take-off requests, level caps and attributes, skill slots with
// locks and masks, the warning's countdown, the group skills and their choice, a window
// missing a widget, and the logic deleted with both windows open.

#include "HorseWeaponKit.h"

#include <memory>

#include "Engine/Layer.h"
#include "SDK/gui/CButton.h"
#include "SDK/gui/CIcon.h"
#include "SDK/gui/CProgressUI.h"
#include "SDK/gui/CStaticImage.h"
#include "SDK/gui/CStaticText.h"
#include "Utility/SkillBuffInfo.h"
#include "ui/HorseWeaponLayouts.h"

using namespace mounttest;

namespace {

// Builds the real windows from saved layouts and drives them through the logic's handlers.
// Messages fed directly take effect at once; messages posted to the bus, by the test or by a
// handler, need Frames. The level and the layout cuts are read during SetUp, so derived fixtures
// set them first.
class HorseWeaponWindowTest : public HorseWeaponTest {
protected:
    void SetUp() override
    {
        HorseWeaponTest::SetUp();
        SetUpWords();
        // Each id gets the letter t and its own number as text. Expected strings are therefore
        // joined from parts: t10822000135/40 is the text of 108220001 followed by 35/40.
        Words({108220015, 200020021, 100710018, 100210023, 100210022, 100210021, 100210020, 100210019, 100210018,
               100210017, 108210008, 108210038, 108210009, 108210042, 108210043, 108210044, 108220001, 108220002,
               108220003, 108220004, 108220005, 108220011, 108220012, 108220009, 108220013, 108220010, 108210031,
               108210032, 108210035, 108210036, 108210037});
        ASSERT_NO_FATAL_FAILURE(EnterWorld());
        ASSERT_NE(Weapon(), nullptr);
    }
    void WeaponAssets() override
    {
        ASSERT_TRUE(uiw::SaveHorseWeaponAssets(m_assets));
        // The whole set is saved first and then one layout is written over it without the named
        // widgets, so the other windows stay complete.
        if (!m_cutLayout.empty()) {
            ASSERT_TRUE(uiw::SaveHorseWeaponLayouts(m_assets, m_cutLayout, m_cuts));
        }
    }
    void HeroRecord(fixtures::HeroEnterRecord& hero) override { hero.level = m_level; }

    // The character panel's part: the window built, placed and shown for a record.
    Dax::CWidgetForm* OpenTab(const loopback::HorseWeaponRecord& r)
    {
        // The record goes in before the window is built, so the window is drawn for it from the
        // start. The result is null when the layout lacks a widget the logic needs.
        Feed(MsgId::kHorseWeaponInfo, loopback::HorseWeaponInfoPayload(r));
        Dax::CWidgetForm* form = Weapon()->InitHorseWeaponChildForm();
        // A form that already hangs in the window tree stays where it is, so a test may call
        // OpenTab again.
        if (form && !form->getParent())
            Windows()->addChild(form);
        return form;
    }
    void Feed(unsigned int id, const std::string& payload)
    {
        Weapon()->MessageProc(id, payload.data(), static_cast<unsigned int>(payload.size()));
    }
    // Gives null for a null form, for an unknown name and for a widget of another class, so a
    // result that is not null has the type asked for.
    template <class T>
    static T* In(Dax::CWidgetForm* form, const std::string& name)
    {
        return form ? dynamic_cast<T*>(form->GetChild(name)) : nullptr;
    }
    Dax::CWidgetForm* Form() const { return Weapon()->GetChildForm(); }
    bool Shown(const std::string& name) const
    {
        Dax::CWidget* w = Form() ? Form()->GetChild(name) : nullptr;
        // An absent widget is reported as a failure of its own. Otherwise a mistyped name would
        // read as hidden and satisfy an EXPECT_FALSE.
        EXPECT_NE(w, nullptr) << name;
        return w && w->isVisible();
    }
    std::string TextOf(const std::string& name) const
    {
        Dax::CStaticText* t = In<Dax::CStaticText>(Form(), name);
        EXPECT_NE(t, nullptr) << name;
        return t ? t->GetText() : std::string();
    }
    // The slot icons carry skill names once filled, so they are found through the logic.
    static Dax::CIcon* Slot(int i) { return Weapon()->GetSlotIcon(i); }
    // The 155202 requests at the server: rank and action.
    std::vector<std::pair<int, int>> WearRequests(size_t wait)
    {
        std::vector<std::pair<int, int>> out;
        for (const loopback::ReceivedFrame& f : AtServer(MsgId::kHorseWeaponWear, wait)) {
            Dax::CDataParse in(reinterpret_cast<const char*>(f.payload.data()), static_cast<unsigned int>(f.payload.size()));
            // The request is a 16-bit rank followed by one byte for the action, 1 to wear and 0 to
            // take off. They must be read in that order, as each read moves the parser on.
            const int rank = in.ReadINT16();
            out.push_back({rank, in.ReadINT8()});
        }
        return out;
    }
    // Puts the skill straight into the hero's list, with no message to the logic. The tests do
    // this before opening the group window, which is filled from that list as it opens.
    void GiveSkill(int id, int level)
    {
        Dax::SSkillInfo skill;
        skill.llInstanceId = static_cast<uint64_t>(id);
        skill.nSkillId = id;
        skill.nLevel = level;
        Hero()->GetSkillList().push_back(skill);
    }

    int m_level = 35;
    std::string m_cutLayout;
    uiw::LayoutCuts m_cuts;
};

// ---- the forms ----

TEST_F(HorseWeaponWindowTest, TheNotActivatedFormOpensTheVipShopOnItsFourthPage)
{
    Dax::CWidgetForm* form = Weapon()->InitUnActHorseWeaponForm();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(In<Dax::CStaticText>(form, "static_txt1")->GetText(), "t108220015");
    EXPECT_EQ(In<Dax::CStaticText>(form, "static_txt2")->GetText(), "t200020021");
    Dax::CButton* button = In<Dax::CButton>(form, "currency_btn211");
    EXPECT_EQ(button->GetText(), "t100710018");
    TakeHandled();
    Weapon()->UnAtcBtnClick(button);
    Frames(1);
    // The button's handler only posts a message to the bus, which is why a frame has to pass
    // before it can be counted here.
    EXPECT_EQ(HandledOf(MsgId::kRowVipShopTap), (std::vector<std::string>{IntsPayload({4, 0})}));
}

TEST_F(HorseWeaponWindowTest, TheWindowIsDrawnWithItsRankAndAsksForTheStageUpShow)
{
    TakeHandled();
    Dax::CWidgetForm* form = OpenTab(WeaponRecord(3, 2, 1, 0, 0));
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(Weapon()->GetCurLayer(), 2);  // the worn rank
    Frames(1);
    EXPECT_GE(HandledCount(MsgId::kStageUpShowOpen), 1u);
    // Level 35 under rank 2's cap of 40.
    EXPECT_EQ(TextOf("static_txt_zqdj"), "t10822000135/40");
    // 35 of 40 is 87.5 percent, and the bar holds 87: the share is cut to a whole percent, not
    // rounded.
    EXPECT_FLOAT_EQ(In<Dax::CProgressUI>(form, "currency_frame_lvload1")->GetPercentage(), 87.f);
    // The text of 108220002 followed by 22, the potential of the worn rank 2. The hero's stage is
    // 3, whose row has 33, so this also shows which rank the window reads.
    EXPECT_EQ(TextOf("qianli_txt"), "t10822000222");
    EXPECT_EQ(TextOf("static_txt4"), "t108220004");
    EXPECT_EQ(TextOf("static_txt_zqsm"), "t100210023");
    EXPECT_EQ(TextOf("currency_btn_carmine_d1"), "t108220012");  // worn
    // No attribute row for level 35: the labels hide, the values keep the layout's.
    EXPECT_FALSE(Shown("static_txt_zqgj"));
    EXPECT_EQ(TextOf("static_txt_gjsz"), "layout static_txt_gjsz");
    // The level text and the wear button are drawn.
    EXPECT_FALSE(DrawnIn(In<Dax::CStaticText>(form, "static_txt_zqdj")).empty());
    EXPECT_FALSE(DrawnIn(In<Dax::CButton>(form, "currency_btn_carmine_d1")).empty());
    // The rank's name picture is drawn.
    bool named = false;
    // Looks through what was drawn rather than at the widget, so the picture for rank 2 must
    // really reach the screen.
    for (const engine::DrawOp& op : DrawnIn(form))
        named = named || op.detail == "horseweapon_icon_name_2.png";
    EXPECT_TRUE(named);
}

class CappedHeroWindowTest : public HorseWeaponWindowTest {
protected:
    void SetUp() override
    {
        // Above the cap of 40 at rank 1. It must be set before SetUp, where the hero's record
        // takes it.
        m_level = 60;
        HorseWeaponWindowTest::SetUp();
    }
};

TEST_F(CappedHeroWindowTest, TheLevelStopsAtTheRanksCapAndItsAttributesAreShown)
{
    // The level used is the smaller of 60 and 40. It gives 40/40 and a full bar, and it also picks
    // attribute row 1_40, which exists, unlike one for level 35.
    ASSERT_NE(OpenTab(WeaponRecord(1, 1, 0, 100, 0)), nullptr);
    EXPECT_EQ(TextOf("static_txt_zqdj"), "t10822000140/40");
    EXPECT_FLOAT_EQ(In<Dax::CProgressUI>(Form(), "currency_frame_lvload1")->GetPercentage(), 100.f);
    // Pairs each text with the number of its value in the attribute row. The order on the window
    // is not that of the table: the first text here shows value 5, while value 1 belongs to
    // static_txt_gjsz.
    const struct {
        const char* text;
        int value;
    } values[] = {{"static_txt_smsz", 5}, {"static_txt_nlsz", 6}, {"static_txt_tlsz", 7}, {"static_txt_gjsz", 1},
                  {"static_txt_fysz", 2}, {"static_txt_bjsz", 3}, {"static_txt_sbsz", 4}, {"static_txt_sdsz", 8}};
    for (const auto& v : values)
        EXPECT_EQ(TextOf(v.text), "+" + std::to_string(AttrValue(1, 40, v.value))) << v.text;
    EXPECT_TRUE(Shown("static_txt_zqgj"));
}

TEST_F(HorseWeaponWindowTest, TheBrowseButtonsKeepTheRankBetweenOneAndTheStage)
{
    struct Case {
        int stage, rank;
        bool last, next;
    };
    const Case cases[] = {
        {1, 1, false, false}, {3, 1, false, true}, {3, 3, true, false},
        {3, 2, true, true},   {5, 5, true, false}, {3, 4, true, false},  // above the stage
    };
    ASSERT_NE(OpenTab(WeaponRecord(3, 1)), nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE("stage " + std::to_string(c.stage) + ", rank " + std::to_string(c.rank));
        // Worn is 0 in this record, so the window goes back to the hero's stage, and each case
        // starts browsing from there whatever the last one left.
        Feed(MsgId::kHorseWeaponInfo, loopback::HorseWeaponInfoPayload(WeaponRecord(c.stage, 1)));
        const std::string before = TextOf("static_txt_zqdj");
        // Browse to the rank from the stage by the buttons' handlers.
        while (Weapon()->GetCurLayer() > c.rank)
            Weapon()->LastHorseWeapon(In<Dax::CButton>(Form(), "lastweapon_btn"));
        // The handler is called directly, so it also runs while the button is hidden. It does not
        // stop at the stage itself: from 3 it goes on to 4, and only hiding the button keeps the
        // player from getting there.
        while (Weapon()->GetCurLayer() < c.rank)
            Weapon()->NextHorseWeapon(In<Dax::CButton>(Form(), "nextweapon_btn"));
        EXPECT_EQ(Shown("lastweapon_btn"), c.last);
        EXPECT_EQ(Shown("nextweapon_btn"), c.next);
        if (c.rank > c.stage) {
            // Nothing else of the window changes.
            EXPECT_EQ(TextOf("static_txt_zqdj"), before);
        }
    }
}

TEST_F(HorseWeaponWindowTest, TheWearButtonTakesOffOnlyTheWornRank)
{
    ASSERT_NE(OpenTab(WeaponRecord(3, 2, 1)), nullptr);
    Dax::CButton* wear = In<Dax::CButton>(Form(), "currency_btn_carmine_d1");
    // Rank 2 is on show and is the worn one, so this asks to take it off. Sending changes nothing
    // in the record; only the server's 155102 does, as the end of the test shows.
    Weapon()->WearOrTakeOff(wear);
    Weapon()->NextHorseWeapon(In<Dax::CButton>(Form(), "nextweapon_btn"));
    EXPECT_EQ(wear->GetText(), "t108220011");
    Weapon()->WearOrTakeOff(wear);
    // Above the stage nothing is sent.
    Weapon()->NextHorseWeapon(In<Dax::CButton>(Form(), "nextweapon_btn"));
    EXPECT_EQ(Weapon()->GetCurLayer(), 4);
    Weapon()->WearOrTakeOff(wear);
    // Waits for two requests: rank 2 off, then rank 3 on. The next line looks again, so a late
    // third one, for rank 4, would be caught.
    EXPECT_EQ(WearRequests(2), (std::vector<std::pair<int, int>>{{2, 0}, {3, 1}}));
    EXPECT_EQ(AtServer(MsgId::kHorseWeaponWear).size(), 2u);

    // The hero's 155102 moves the rank shown and the button's text.
    Feed(MsgId::kHorseWeaponWorn, loopback::HorseWeaponWornPayload(hudtest::kHeroId, 3, 1));
    EXPECT_EQ(Weapon()->GetCurLayer(), 3);
    EXPECT_EQ(wear->GetText(), "t108220012");
    Feed(MsgId::kHorseWeaponWorn, loopback::HorseWeaponWornPayload(hudtest::kHeroId, 3, 0));
    EXPECT_EQ(wear->GetText(), "t108220011");
}

TEST_F(HorseWeaponWindowTest, TheHerosWornStateRedrawsTheWindowForTheRankItNames)
{
    ASSERT_NE(OpenTab(WeaponRecord(3, 3, 1)), nullptr);
    Dax::CButton* wear = In<Dax::CButton>(Form(), "currency_btn_carmine_d1");
    // The player browses down while the take-off of rank 3 is under way.
    Weapon()->LastHorseWeapon(In<Dax::CButton>(Form(), "lastweapon_btn"));
    ASSERT_EQ(TextOf("static_txt_zqdj"), "t10822000135/40");
    ASSERT_TRUE(Shown("nextweapon_btn"));
    Feed(MsgId::kHorseWeaponWorn, loopback::HorseWeaponWornPayload(hudtest::kHeroId, 3, 0));
    EXPECT_EQ(Weapon()->GetCurLayer(), 3);
    // The window shows rank 3 again: its cap, its browse buttons, its wear text.
    EXPECT_EQ(TextOf("static_txt_zqdj"), "t10822000135/50");
    EXPECT_TRUE(Shown("lastweapon_btn"));
    EXPECT_FALSE(Shown("nextweapon_btn"));
    EXPECT_EQ(wear->GetText(), "t108220011");
    // Wearing now wears the rank on show.
    Weapon()->WearOrTakeOff(wear);
    // The request names rank 3, the rank the answer brought back on show, and not rank 2, where
    // the player had browsed to.
    EXPECT_EQ(WearRequests(1), (std::vector<std::pair<int, int>>{{3, 1}}));
    // Another player's state leaves the window alone.
    Weapon()->LastHorseWeapon(In<Dax::CButton>(Form(), "lastweapon_btn"));
    Feed(MsgId::kHorseWeaponWorn, loopback::HorseWeaponWornPayload(4242, 3, 1));
    EXPECT_EQ(Weapon()->GetCurLayer(), 2);
    EXPECT_EQ(TextOf("static_txt_zqdj"), "t10822000135/40");
}

TEST_F(HorseWeaponWindowTest, TheExpiryShowsOnlyAtStageOne)
{
    struct Case {
        int stage, seconds;
        bool expired, warning;
    };
    // At stage 1 the warning mark shows with or without time left, and the three expiry texts only
    // at 0 seconds. From stage 2 on, 0 seconds means nothing has expired, so neither shows.
    const Case cases[] = {{1, 0, true, true}, {1, 50, false, true}, {2, 0, false, false}};
    ASSERT_NE(OpenTab(WeaponRecord(1, 1)), nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE("stage " + std::to_string(c.stage) + ", " + std::to_string(c.seconds) + " s");
        Feed(MsgId::kHorseWeaponInfo, loopback::HorseWeaponInfoPayload(WeaponRecord(c.stage, 1, 0, c.seconds)));
        for (const char* t : {"static_txt5", "static_txt6", "static_txt7"})
            EXPECT_EQ(Shown(t), c.expired) << t;
        EXPECT_EQ(Shown("warning"), c.warning);
    }
    EXPECT_EQ(TextOf("static_txt5"), "t108210042");
}

TEST_F(HorseWeaponWindowTest, SlotsShowLocksMasksAndTheChosenGroupSkill)
{
    // Stage 3: slot 4 (index 3) unlocks at 3 and acts from 4; slots 5 and 6 stay locked.
    loopback::HorseWeaponRecord r = WeaponRecord(3, 3);
    // Only the first two slots have a choice. The third and fourth fall back to the default 25004
    // at level 1, which the table below expects.
    r.skills = {{25001, 4}, {25002, 2}};
    ASSERT_NE(OpenTab(r), nullptr);
    // A slot is locked below its unlock stage and masked between that and its active stage. The
    // inactive text goes with the mask only while the rank on show is the hero's own stage.
    struct Expect {
        bool lock, mask, inactive;
        const char* name;  // nullptr: not checked
        const char* level;
    };
    const Expect expect[6] = {
        {false, false, false, "25001_4", "4"},  {false, false, false, "25002_2", "2"},
        {false, false, false, "25004_1", "1"},  {false, true, true, "25004_1", "1"},
        {true, false, false, nullptr, nullptr}, {true, false, false, nullptr, nullptr},
    };
    for (int i = 0; i < 6; ++i) {
        SCOPED_TRACE("slot index " + std::to_string(i));
        const std::string n = std::to_string(i + 1);
        EXPECT_EQ(Shown("horseweapon_icon_lock" + n), expect[i].lock);
        ASSERT_NE(Weapon()->GetSlotMask(i), nullptr);
        EXPECT_EQ(Weapon()->GetSlotMask(i)->isVisible(), expect[i].mask);
        EXPECT_EQ(Shown("skilllv" + n + "_txt2"), expect[i].inactive);
        // The level text is hidden together with a locked slot, while a masked one still shows it:
        // index 3 has its mask and level 1 at the same time.
        EXPECT_EQ(Shown("skilllv" + n + "_txt1"), !expect[i].lock);
        if (expect[i].name) {
            EXPECT_EQ(Slot(i)->GetName(), expect[i].name);
            EXPECT_EQ(TextOf("skilllv" + n + "_txt1"), expect[i].level);
            EXPECT_EQ(Slot(i)->getKey(), i);
        }
    }
    EXPECT_EQ(TextOf("skilllv4_txt2"), "t108220005");
    EXPECT_TRUE(Shown("currency_icon_add21"));
    // Browsing down to rank 2: slot index 3 locks and its plus mark goes.
    Weapon()->LastHorseWeapon(In<Dax::CButton>(Form(), "lastweapon_btn"));
    // Locks follow the rank on show, not the hero's stage. The hero is at stage 3, but rank 2 is
    // below this slot's unlock stage of 3.
    EXPECT_TRUE(Shown("horseweapon_icon_lock4"));
    EXPECT_FALSE(Shown("currency_icon_add22"));
    // Below the hero's stage a masked slot has no "not yet" text.
    EXPECT_TRUE(Weapon()->GetSlotMask(1)->isVisible());  // slot 2 acts from 3
    EXPECT_FALSE(Shown("skilllv2_txt2"));
}

TEST_F(HorseWeaponWindowTest, TappingASlotOpensGroupSkillsOnlyWhereItIsOpen)
{
    ASSERT_NE(OpenTab(WeaponRecord(3, 3)), nullptr);
    TakeHandled();
    // Index 3 is masked, 4 locked: nothing.
    Weapon()->SkillIconOnceClick(Slot(3));
    Weapon()->SkillIconOnceClick(Slot(4));
    Frames(1);
    EXPECT_EQ(HandledCount(MsgId::kHorseWeaponGroupToggle), 0u);
    Weapon()->SkillIconOnceClick(Slot(2));
    Frames(1);
    // The payload is the slot index counted from 0, so the third slot sends 2. The logic handles
    // its own message, stores the index and opens the group window in the same frame.
    EXPECT_EQ(HandledOf(MsgId::kHorseWeaponGroupToggle), (std::vector<std::string>{IntsPayload({2})}));
    EXPECT_EQ(Weapon()->GetGroupSlot(), 2);
    EXPECT_NE(Weapon()->GetGroupForm(), nullptr);
}

// ---- the expiry warning ----

TEST_F(HorseWeaponWindowTest, TheWarningCountsDownWhileOpenAndTogglesOnItsMessage)
{
    // 86402 seconds are one day and two seconds. The frame run while the warning opens may already
    // count one second off, so the check below accepts 2 or 1.
    Feed(MsgId::kHorseWeaponInfo, loopback::HorseWeaponInfoPayload(WeaponRecord(1, 1, 0, 86402)));
    Post(MsgId::kHorseWeaponWarningToggle);
    Frames(1);
    Dax::CWidgetForm* warning = Weapon()->GetWarningForm();
    ASSERT_NE(warning, nullptr);
    EXPECT_EQ(In<Dax::CStaticText>(warning, "time_txt")->GetText(), "t1082200091t108220013");
    EXPECT_EQ(In<Dax::CStaticText>(warning, "static_txt3")->GetText(), "t108210031");
    Dax::CStaticText* time = In<Dax::CStaticText>(warning, "static_txt5");
    const std::string first = time->GetText();
    EXPECT_TRUE(first == "t1082200101天0时0分2秒" || first == "t1082200101天0时0分1秒") << first;
    Weapon()->Update(0.6f);
    // Together 1.2 s, just over the second the countdown needs, so the text has to change.
    Weapon()->Update(0.6f);
    EXPECT_NE(time->GetText(), first);
    Frames(1);
    EXPECT_FALSE(DrawnIn(time).empty());
    // The text follows the record every frame, not only when a second is counted: a new
    // record shows in the next frame; one with nothing left keeps the last text.
    Feed(MsgId::kHorseWeaponInfo, loopback::HorseWeaponInfoPayload(WeaponRecord(1, 1, 0, 3661)));
    Weapon()->Update(0.01f);
    EXPECT_EQ(time->GetText(), "t1082200101时1分1秒");
    Feed(MsgId::kHorseWeaponInfo, loopback::HorseWeaponInfoPayload(WeaponRecord(1, 1, 0, 0)));
    Weapon()->Update(0.01f);
    Weapon()->Update(2.f);
    EXPECT_EQ(time->GetText(), "t1082200101时1分1秒");

    // Its close button asks for 10095; a second 10094 also closes it.
    TakeHandled();
    // The click only posts the close message. The form is gone after the next frame, not when the
    // handler returns.
    Weapon()->OnCloseClick(In<Dax::CButton>(warning, "currency_btn_close_d11"));
    Frames(1);
    EXPECT_EQ(Weapon()->GetWarningForm(), nullptr);
    Post(MsgId::kHorseWeaponWarningToggle);
    Frames(1);
    EXPECT_NE(Weapon()->GetWarningForm(), nullptr);
    Post(MsgId::kHorseWeaponWarningToggle);
    Frames(1);
    EXPECT_EQ(Weapon()->GetWarningForm(), nullptr);
}

class BrokenWarningTest : public HorseWeaponWindowTest {
protected:
    void SetUp() override
    {
        // Layout and widget are named before SetUp, because the layouts are saved while it runs.
        m_cutLayout = uiw::kHorseWeaponWarningLayout;
        m_cuts.without = {"static_txt5"};
        HorseWeaponWindowTest::SetUp();
    }
};

TEST_F(BrokenWarningTest, AWarningMissingAWidgetStaysClosedAndAsksToClose)
{
    TakeHandled();
    Post(MsgId::kHorseWeaponWarningToggle);
    // The close request is posted while the toggle is being handled, so a second frame makes sure
    // it is delivered too.
    Frames(2);
    EXPECT_EQ(Weapon()->GetWarningForm(), nullptr);
    EXPECT_EQ(HandledCount(MsgId::kHorseWeaponWarningClose), 1u);
}

class BrokenWindowTest : public HorseWeaponWindowTest {
protected:
    void SetUp() override
    {
        m_cutLayout = uiw::kHorseWeaponLayout;
        m_cuts.without = {"skilllv6_txt2"};
        HorseWeaponWindowTest::SetUp();
    }
};

TEST_F(BrokenWindowTest, AWindowMissingAWidgetIsNotBuilt)
{
    EXPECT_EQ(OpenTab(WeaponRecord(2, 1)), nullptr);
    EXPECT_EQ(Weapon()->GetChildForm(), nullptr);
    // Asked again before any Destroy, it is still not built.
    EXPECT_EQ(Weapon()->InitHorseWeaponChildForm(), nullptr);
    // The window was refused, yet Destroy can still be called. The record after it is kept as
    // usual, stage 3, so storing a record does not depend on a window to show it.
    Weapon()->Destroy();
    // A record afterwards refreshes nothing.
    Feed(MsgId::kHorseWeaponInfo, loopback::HorseWeaponInfoPayload(WeaponRecord(3, 1)));
    EXPECT_EQ(Weapon()->GetRoleHorseWeaponInfo().info.stage, 3);
}

// ---- the group-skill window ----

TEST_F(HorseWeaponWindowTest, WithoutGroupSkillsEveryRowIsGreyAndNothingReacts)
{
    GiveSkill(20001, 3);  // not a group skill
    Post(MsgId::kHorseWeaponGroupToggle, IntsPayload({2}));
    Frames(1);
    Dax::CWidgetForm* group = Weapon()->GetGroupForm();
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(In<Dax::CStaticText>(group, "static_txt9")->GetText(), "t108210036");
    for (int row = 0; row < 8; ++row) {
        SCOPED_TRACE(row);
        ASSERT_NE(Weapon()->GetGroupMask(row), nullptr);
        // Seven rows belong to skills 10010 to 10016, so the rows 0 to 6 are grey when none is
        // learned. The eighth row belongs to no skill and its mask stays hidden, which is why a
        // tap on it is tried as well.
        EXPECT_EQ(Weapon()->GetGroupMask(row)->isVisible(), row < 7);
        if (row < 7) {
            EXPECT_EQ(In<Dax::CStaticText>(group, "skilllv_txt" + std::to_string(row + 1))->GetText(), "1");
            EXPECT_EQ(Weapon()->GetGroupIcon(row)->GetName(),
                      std::to_string(10010 + row) + "_1");
        }
    }
    Dax::CIcon* first = Weapon()->GetGroupIcon(0);
    Dax::CIcon* eighth = Weapon()->GetGroupIcon(7);
    Weapon()->SkillIconGCLickTwice(first);
    Weapon()->SkillIconGCLickTwice(eighth);
    Weapon()->SkillIconGCLickOnce(first);
    Frames(1);
    EXPECT_TRUE(AtServer(MsgId::kHorseWeaponGroupSkill).empty());
    EXPECT_NE(Weapon()->GetGroupForm(), nullptr);
    // A second 10096 closes it.
    Post(MsgId::kHorseWeaponGroupToggle, IntsPayload({3}));
    Frames(1);
    EXPECT_EQ(Weapon()->GetGroupForm(), nullptr);
    // The message that closes the window still stores its slot, so the kept slot is the last one
    // sent and not the one the window was opened for.
    EXPECT_EQ(Weapon()->GetGroupSlot(), 3);
}

TEST_F(HorseWeaponWindowTest, ADoubleTapOnALearnedGroupSkillChoosesItForTheSlot)
{
    GiveSkill(10013, 4);
    // Given in the reverse of the row order. A row is found by skill id, 10010 plus the row, so
    // 10013 lights row 3 and 10010 row 0 whatever their place in the hero's list.
    GiveSkill(10010, 2);
    Post(MsgId::kHorseWeaponGroupToggle, IntsPayload({2}));
    Frames(1);
    Dax::CWidgetForm* group = Weapon()->GetGroupForm();
    ASSERT_NE(group, nullptr);
    Dax::CIcon* icon = Weapon()->GetGroupIcon(3);
    EXPECT_FALSE(Weapon()->GetGroupMask(3)->isVisible());
    EXPECT_FALSE(Weapon()->GetGroupMask(0)->isVisible());
    EXPECT_TRUE(Weapon()->GetGroupMask(1)->isVisible());
    EXPECT_EQ(In<Dax::CStaticText>(group, "skilllv_txt4")->GetText(), "4");
    EXPECT_EQ(icon->GetName(), "10013_4");
    TakeHandled();
    Weapon()->SkillIconGCLickTwice(icon);
    std::vector<loopback::ReceivedFrame> sent = AtServer(MsgId::kHorseWeaponGroupSkill, 1);
    ASSERT_EQ(sent.size(), 1u);
    // The request is the slot index and then the skill id, without the level. The window closes as
    // soon as it is sent; no answer from the server is fed here.
    EXPECT_EQ(std::string(sent[0].payload.begin(), sent[0].payload.end()), IntsPayload({2, 10013}));
    Frames(1);
    EXPECT_EQ(Weapon()->GetGroupForm(), nullptr);
}

TEST_F(HorseWeaponWindowTest, ADoubleTapWithoutASlotSendsNothing)
{
    GiveSkill(10013, 4);
    // Opens the window by a direct call. The slot is set only by the toggle message, so it stays
    // -1, and a double tap on a learned skill has no slot to send.
    ASSERT_TRUE(Weapon()->OpenGroupSkill());
    EXPECT_EQ(Weapon()->GetGroupSlot(), -1);
    Weapon()->SkillIconGCLickTwice(Weapon()->GetGroupIcon(3));
    Frames(1);
    EXPECT_TRUE(AtServer(MsgId::kHorseWeaponGroupSkill).empty());
    EXPECT_NE(Weapon()->GetGroupForm(), nullptr);
    // A second opening while open fails.
    EXPECT_FALSE(Weapon()->OpenGroupSkill());
}

// The eighth row is never filled, yet the window needs it like every other.
class BrokenGroupSkillTest : public HorseWeaponWindowTest {
protected:
    void SetUp() override
    {
        m_cutLayout = uiw::kHorseWeaponSkillLayout;
        m_cuts.without = {"icon8"};
        HorseWeaponWindowTest::SetUp();
    }
};

TEST_F(BrokenGroupSkillTest, AGroupWindowMissingAWidgetStaysClosedAndAsksToClose)
{
    GiveSkill(10013, 4);
    TakeHandled();
    Post(MsgId::kHorseWeaponGroupToggle, IntsPayload({2}));
    Frames(2);
    EXPECT_EQ(Weapon()->GetGroupForm(), nullptr);
    // Looked up in the window tree as well: clearing the logic's own pointer would not be enough
    // if the half-built window had stayed on screen.
    EXPECT_EQ(Window("horseweapon_skill"), nullptr);
    EXPECT_EQ(HandledCount(MsgId::kHorseWeaponGroupClose), 1u);
    // The slot is stored before the window is built, so it remains even though the opening failed.
    EXPECT_EQ(Weapon()->GetGroupSlot(), 2);
    bool logged = false;
    for (const engine::Log::Entry& e : engine::Log::entries())
        logged = logged || e.text == "OpenGroupSkill get child is null";
    EXPECT_TRUE(logged);
    // Only icon8 is cut from the layout, but the seven icons that were found must be null as well.
    // They went with the refused window, and a kept pointer would lead to a widget that no longer
    // exists.
    for (int row = 0; row < 8; ++row) {
        EXPECT_EQ(Weapon()->GetGroupIcon(row), nullptr) << row;
        EXPECT_EQ(Weapon()->GetGroupMask(row), nullptr) << row;
    }
}

// ---- lifetimes ----

TEST_F(HorseWeaponWindowTest, DeletingTheLogicWithBothWindowsOpenTakesThemDown)
{
    ASSERT_NE(OpenTab(WeaponRecord(3, 2)), nullptr);
    Feed(MsgId::kHorseWeaponWarningToggle, std::string());
    Feed(MsgId::kHorseWeaponGroupToggle, IntsPayload({2}));
    ASSERT_NE(Weapon()->GetWarningForm(), nullptr);
    ASSERT_NE(Weapon()->GetGroupForm(), nullptr);
    Dax::CWidgetForm* tab = Form();
    // Holds the tab with a reference of the test's own, so the pointer stays valid through the
    // deletion and the frames after it, whatever the logic lets go of.
    tab->retain();
    delete Weapon();
    // Frames run with the logic gone, so a window that still called it, or a message still waiting
    // for it, would show up here.
    Frames(2);
    // The character panel's page stays; its buttons reach no logic.
    EXPECT_EQ(Window("horseweapon_warning"), nullptr);
    EXPECT_EQ(Window("horseweapon_skill"), nullptr);
    tab->removeFromParent();
    // Gives back the reference taken above. It comes last because the tab may be freed by it, so
    // nothing may touch the pointer afterwards.
    tab->release();
}

} // namespace
