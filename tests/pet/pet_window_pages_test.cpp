// The pet window's pages: the appointment page's rows, which close up, and its request
// sent whether the client's check holds or not; the owned pet's fit view (first fit,
// later fits, the daily and total limits), the training view, the skill grid and its
// double tap, the level of a pet whose template has no highest level, and the fit
// effect whose fade counts frames and whose steps reach the debug log.

#include <algorithm>
#include <cstdio>
#include <filesystem>

#include "Engine/Sprite.h"
#include "PetWindowKit.h"
#include "Engine/Log.h"
#include "SDK/Animation/NewAnimation.h"
#include "SDK/core/Events.h"
#include "SDK/gui/CIcon.h"
#include "SDK/gui/CProgressUI.h"
#include "SDK/gui/CScrollWidget.h"
#include "SDK/gui/CWidgetForm.h"
#include "Utility/Utility.h"

namespace pettest {
namespace {

class PetPages : public PetWindowTest {
protected:
    void SetUp() override
    {
        PetWindowTest::SetUp();
        ASSERT_NO_FATAL_FAILURE(EnterWorld());
    }
    void OpenOn(int pet)
    {
        Open(IntsPayload({pet}));
        ASSERT_NE(Window(), nullptr);
        ASSERT_NE(Page(), nullptr);
    }
    // The page's row form of that name, or null when it was removed.
    Dax::CWidgetForm* Row(const char* name) { return InPage<Dax::CWidgetForm>(name); }
};

TEST_F(PetPages, TheAppointmentRowsThatAreShownCloseUpFromTheTop)
{
    ASSERT_NO_FATAL_FAILURE(Own({Pet(2)}));
    OpenOn(3);
    // 3 needs level 35 (row 3) and money (row 6): they take rows 1 and 2's places.
    const float y1 = 200.f, step = -36.f;
    ASSERT_NE(Row("form3"), nullptr);
    ASSERT_NE(Row("form6"), nullptr);
    EXPECT_FLOAT_EQ(Row("form3")->getPositionY(), ::PixelToPhysical(y1));
    EXPECT_FLOAT_EQ(Row("form6")->getPositionY(), ::PixelToPhysical(y1 + step));
    for (const char* gone : {"form1", "form2", "form4", "form5"})
        EXPECT_EQ(Row(gone), nullptr) << gone;
    EXPECT_EQ(PageText("static_txt6"), "35");
    EXPECT_EQ(PageText("static_txt11"), "500");
    Dax::CStaticText* level = InPage<Dax::CStaticText>("static_txt6");
    Dax::CStaticText* money = InPage<Dax::CStaticText>("static_txt11");
    EXPECT_EQ(level->GetColor().r, 227) << "level 30 is below 35";
    EXPECT_EQ(money->GetColor().g, 201) << "the hero has the money";
    EXPECT_EQ(PageText("static_txt10"), "t101310015");
    EXPECT_NE(Window()->GetPetShow(), nullptr) << "the figure falls back to folder 610";

    // A template that needs nothing shows no rows.
    Post(MsgId::kPetWindowClose);
    Frames(1);
    OpenOn(1);
    for (const char* gone : {"form1", "form2", "form3", "form4", "form5", "form6"})
        EXPECT_EQ(Row(gone), nullptr) << gone;
    EXPECT_NE(InPage<Dax::CButton>("pet_btn_qindian_u1"), nullptr);
}

// Row 1 names the rank needed by its text, 103520012 + rank; a table's rank past the
// last text id names no text, and the hero below it sees the row in red.
class PetPagesRanked : public PetPages, public ::testing::WithParamInterface<int> {
protected:
    void SetUp() override
    {
        PetWindowTest::SetUp();
        Word(103520014, "校尉");
        ASSERT_NO_FATAL_FAILURE(EnterWorld());
    }
    void Templates(std::vector<fixtures::PetInfoRow>& rows) override { rows[2].rank = GetParam(); }
};

TEST_P(PetPagesRanked, TheRankRowNamesTheRanksText)
{
    ASSERT_NO_FATAL_FAILURE(Own({Pet(2)}));
    OpenOn(3);
    ASSERT_NE(Row("form1"), nullptr);
    EXPECT_EQ(PageText("static_txt2"), GetParam() == 2 ? "校尉" : "");
    EXPECT_EQ(InPage<Dax::CStaticText>("static_txt2")->GetColor().r, 227) << "the hero holds no rank";
    EXPECT_FLOAT_EQ(Row("form3")->getPositionY(), ::PixelToPhysical(200.f - 36.f)) << "level follows one step lower";
}

INSTANTIATE_TEST_SUITE_P(Ranks, PetPagesRanked, ::testing::Values(2, 2147483647 - 103520012 + 1, 2147483647));

TEST_F(PetPages, AppointIsSentWhenTheCheckFailsButPlaysNoEffect)
{
    ASSERT_NO_FATAL_FAILURE(Own({Pet(2)}));
    OpenOn(3);
    Tap(Window()->GetAppointButton());
    Frames(1);
    EXPECT_EQ(Requests(MsgId::kPetAppoint, 1), (std::vector<std::string>{IntsPayload({3})}));
    EXPECT_EQ(Window()->GetPageState(), 0);
    EXPECT_EQ(Window()->GetShadeShow(), nullptr);

    // Template 1 needs nothing: the request and the effect; the figure's end ends it.
    Select(1);
    Tap(Window()->GetAppointButton());
    Frames(1);
    const std::vector<std::string> appoints = Requests(MsgId::kPetAppoint, 2);
    ASSERT_FALSE(appoints.empty());
    EXPECT_EQ(appoints.back(), IntsPayload({1}));
    EXPECT_EQ(Window()->GetPageState(), 1);
    EXPECT_NE(Window()->GetShadeShow(), nullptr);
    EXPECT_FALSE(Window()->GetFlipArea()->GetIsEnable());
    for (int i = 0; i < 60 && Window()->GetPageState() == 1; ++i)
        Pass(1.0f / 60.0f);
    EXPECT_EQ(Window()->GetPageState(), 0);
    EXPECT_EQ(Window()->GetShadeShow(), nullptr);
    EXPECT_TRUE(Window()->GetFlipArea()->GetIsEnable());
}

TEST_F(PetPages, TheCompanionsButtonsLeadToTheirPanels)
{
    ASSERT_NO_FATAL_FAILURE(Own({Pet(5)}));
    OpenOn(2);
    TakeHandled();
    Tap(Window()->GetAppointButton());
    Frames(2);
    EXPECT_EQ(TakeHandledOf({MsgId::kPetWindowClose, MsgId::kFirstRechargeOpen}),
              (std::vector<unsigned int>{MsgId::kPetWindowClose, MsgId::kFirstRechargeOpen}));
    EXPECT_TRUE(AtServer(MsgId::kPetAppoint).empty());
}

TEST_F(PetPages, TheFitViewShowsFirstThenLaterAmountsUntilTheLimits)
{
    const struct {
        const char* what;
        int total, today;
        bool blockShown;
        std::string added, limit;
    } cases[] = {
        {"no fit yet: the first-fit amounts", 0, 0, true, "20", ""},
        {"after one fit: the later amounts", 1, 0, true, "5", ""},
        {"the daily limit", 1, 2, false, "", "t101320002"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        fixtures::PetInstRecord five = Pet(5);
        five.fitTotal = c.total;
        five.fitToday = c.today;
        five.added = {{11, 40}};
        ASSERT_NO_FATAL_FAILURE(Own({five}));
        OpenOn(5);
        EXPECT_EQ(Window()->GetPageKind(), 2);
        EXPECT_EQ(PageText("static_txt1"), "t10132000540") << "caption and accumulated attack";
        EXPECT_EQ(PageText("static_txt2"), "t1013200060");
        EXPECT_EQ(PageText("time_txt"), std::to_string(c.total));
        Dax::CWidgetForm* block = InPage<Dax::CWidgetForm>("form1");
        ASSERT_NE(block, nullptr);
        EXPECT_EQ(block->isVisible(), c.blockShown);
        Dax::CButton* fit = InPage<Dax::CButton>("pet_btn_sex");
        EXPECT_TRUE(fit->isVisible());
        EXPECT_FALSE(InPage<Dax::CButton>("pet_btn_happy")->isVisible());
        EXPECT_EQ(fit->GetIsEnable(), c.blockShown);
        if (c.blockShown)
            EXPECT_EQ(PageText("static_txt7"), c.added);
        else
            EXPECT_EQ(PageText("sexed_txt"), c.limit);
        EXPECT_EQ(PageText("require_txt1"), "t104420022100");
        EXPECT_EQ(PageText("petmax_txt"), "[紫貂t1013200033t101320013");
        EXPECT_EQ(PageText("static_txt11"), "1/40");
        EXPECT_EQ(PageText("static_txt19"), "1005");
        Post(MsgId::kPetWindowClose);
        Frames(1);
    }
}

TEST_F(PetPages, AfterTheLastFitTheTrainingViewShowsItsFirstThreeAttributes)
{
    const struct {
        const char* what;
        int today, total;
        bool blockShown;
        std::string limit;
    } cases[] = {
        {"trainings left", 0, 0, true, ""},
        {"the daily limit", 1, 1, false, "t101320017"},
        {"the total limit", 0, 5, false, "t101320016"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        fixtures::PetInstRecord five = Pet(5);
        five.fitTotal = 3;
        five.mlToday = c.today;
        five.mlTotal = c.total;
        ASSERT_NO_FATAL_FAILURE(Own({five}));
        OpenOn(5);
        ASSERT_NE(Window(), nullptr);
        EXPECT_EQ(Window()->GetPageKind(), 3);
        // Crit, dodge and max HP; max MP gets no row.
        EXPECT_EQ(PageText("static_txt1"), "t1013200070");
        EXPECT_EQ(PageText("static_txt2"), "t1013200080");
        EXPECT_EQ(PageText("static_txt3"), "t1013200090");
        Dax::CButton* happy = InPage<Dax::CButton>("pet_btn_happy");
        Dax::CButton* sex = InPage<Dax::CButton>("pet_btn_sex");
        Dax::CWidgetForm* block = InPage<Dax::CWidgetForm>("form1");
        ASSERT_NE(happy, nullptr);
        ASSERT_NE(sex, nullptr);
        ASSERT_NE(block, nullptr);
        EXPECT_TRUE(happy->isVisible());
        EXPECT_FALSE(sex->isVisible());
        EXPECT_EQ(block->isVisible(), c.blockShown);
        if (c.blockShown) {
            EXPECT_EQ(PageText("static_txt7"), "7");
            EXPECT_EQ(PageText("static_txt9"), "9");
        } else {
            EXPECT_EQ(PageText("sexed_txt"), c.limit);
        }
        EXPECT_EQ(PageText("petmax_txt"), "紫貂灵修5次");
        EXPECT_EQ(PageText("require_txt2"), "真气50");
        EXPECT_EQ(PageText("require_txt1"), "t104420022200");
        Post(MsgId::kPetWindowClose);
        Frames(1);
    }
}

TEST_F(PetPages, FitAndTrainingAreSentWhenTheCheckFails)
{
    fixtures::PetInstRecord five = Pet(5);
    five.fitTotal = 1;
    five.fitToday = 2;  // no fit left today
    ASSERT_NO_FATAL_FAILURE(Own({five}));
    OpenOn(5);
    Window()->_OnFitBtnClicked(nullptr);
    EXPECT_EQ(Requests(MsgId::kPetFit, 1), (std::vector<std::string>{Int64Payload(7005)}));
    EXPECT_EQ(Window()->GetPageState(), 0);
    EXPECT_EQ(Window()->GetShadeShow(), nullptr);
    Window()->OnMLBtnClicked(nullptr);
    EXPECT_EQ(Requests(MsgId::kPetTrain, 1), (std::vector<std::string>{Int64Payload(7005)}));
    EXPECT_EQ(Window()->GetPageState(), 0);
}

TEST_F(PetPages, TheFitEffectFadesOutInTwentySixFramesThenBackAndEnds)
{
    ASSERT_NO_FATAL_FAILURE(Own({Pet(5)}));
    OpenOn(5);
    Tap(InPage<Dax::CButton>("pet_btn_sex"));
    Frames(1);
    EXPECT_EQ(Requests(MsgId::kPetFit, 1).size(), 1u);
    ASSERT_EQ(Window()->GetPageState(), 2);
    ASSERT_NE(Window()->GetShadeShow(), nullptr);
    EXPECT_FALSE(Window()->GetFlipArea()->GetIsEnable());
    int guard = 0;
    while (!Window()->IsFadeStarted() && ++guard < 120)
        Pass(1.0f / 60.0f);
    ASSERT_TRUE(Window()->IsFadeStarted());
    EXPECT_EQ(Window()->GetFadeOpacity(), 255);
    int frames = 0;
    while (Window()->GetFadeOpacity() > 0 && frames < 100) {
        Pass(1.0f / 60.0f);
        ++frames;
    }
    EXPECT_EQ(frames, 26);
    EXPECT_EQ(Window()->GetPetShow()->getOpacity(), 0);
    // The pause is timed, the fade in counted: done well within two seconds.
    for (int i = 0; i < 120 && Window()->GetPageState() != 0; ++i)
        Pass(1.0f / 60.0f);
    EXPECT_TRUE(Window()->IsFadeDone());
    EXPECT_EQ(Window()->GetFadeOpacity(), 255);
    EXPECT_EQ(Window()->GetPageState(), 0);
    EXPECT_TRUE(Window()->GetFlipArea()->GetIsEnable());
}

// The lines of one text in the engine's debug log.
long DebugLines(const char* text)
{
    const std::vector<engine::Log::Entry> lines = engine::Log::entries();
    return std::count_if(lines.begin(), lines.end(), [text](const engine::Log::Entry& e) { return e.text == text; });
}

const char* const kFitNoFigure = "_UpdateFit the m_pPetShow is NULL!!!!!";
const char* const kFitChange = "_UpdateFit Change state!!!!!";
const char* const kFitDelete = "_UpdateFit Delete m_pShadeShow!!!!!";

// The fit effect's state change and the removal of its effect go to the engine's debug
// log; spirit training writes neither.
TEST_F(PetPages, TheFitEffectWritesItsStepsToTheDebugLog)
{
    const struct {
        const char* what;
        int fits;
        bool training;
        long lines;
    } cases[] = {
        {"a fit", 0, false, 1},
        {"a spirit training", 3, true, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        fixtures::PetInstRecord five = Pet(5);
        five.fitTotal = c.fits;
        ASSERT_NO_FATAL_FAILURE(Own({five}));
        OpenOn(5);
        engine::Log::clearEntries();
        if (c.training)
            Window()->OnMLBtnClicked(nullptr);
        else
            Window()->_OnFitBtnClicked(nullptr);
        ASSERT_EQ(Window()->GetPageState(), c.training ? 3 : 2);
        for (int i = 0; i < 240 && Window()->GetPageState() != 0; ++i)
            Pass(1.0f / 60.0f);
        EXPECT_EQ(Window()->GetPageState(), 0);
        EXPECT_EQ(DebugLines(kFitChange), c.lines);
        EXPECT_EQ(DebugLines(kFitDelete), c.lines);
        EXPECT_EQ(DebugLines(kFitNoFigure), 0);
        Post(MsgId::kPetWindowClose);
        Frames(1);
    }
}

// Without a figure the fit waits, and says so in the debug log every frame.
TEST_F(PetPages, AFitWithoutAFigureWaitsAndSaysSoEveryFrame)
{
    std::filesystem::remove_all(Asset("animation/effect/ui/roleshow/pet/610"));
    ASSERT_NO_FATAL_FAILURE(Own({Pet(5)}));
    OpenOn(5);
    ASSERT_EQ(Window()->GetPetShow(), nullptr);
    engine::Log::clearEntries();
    Window()->_OnFitBtnClicked(nullptr);
    for (int i = 0; i < 10; ++i)
        Pass(1.0f / 60.0f);
    EXPECT_EQ(Window()->GetPageState(), 2);
    EXPECT_EQ(DebugLines(kFitNoFigure), 10);
    EXPECT_EQ(DebugLines(kFitChange), 0);
}

TEST_F(PetPages, TheSkillGridShowsTheTemplatesSkillsAndFramesThePetsOwn)
{
    fixtures::PetInstRecord five = Pet(5);
    fixtures::SkillRecord learned;
    learned.instanceId = 11;
    learned.skillId = kShiftB;
    five.skills = {learned};
    ASSERT_NO_FATAL_FAILURE(Own({five}));
    OpenOn(5);
    for (int cell = 0; cell < 3; ++cell)
        EXPECT_NE(Window()->GetSkillIcon(cell), nullptr) << cell;
    EXPECT_EQ(Window()->GetSkillIcon(3), nullptr);
    // The pet's first skill is 303, in cell 2: the green frame stands there.
    ASSERT_NE(Window()->GetSkillFrame(0), nullptr);
    EXPECT_TRUE(Window()->GetSkillFrame(0)->isVisible());
    EXPECT_FLOAT_EQ(Window()->GetSkillFrame(0)->getPositionX(), Window()->GetSkillIcon(2)->getPositionX());
    EXPECT_FALSE(Window()->GetSkillFrame(1)->isVisible());

    // A double tap on the talent cell sends nothing; on cell 1 slot 2 (one skill held,
    // four slots) and the yellow frame moves there.
    Window()->_OnSkillBtnDubbleClicked(Window()->GetSkillIcon(0));
    EXPECT_TRUE(AtServer(MsgId::kPetChooseSkill).empty());
    Window()->_OnSkillBtnDubbleClicked(Window()->GetSkillIcon(1));
    std::vector<std::string> sent = Requests(MsgId::kPetChooseSkill, 1);
    ASSERT_EQ(sent.size(), 1u);
    Dax::CDataParse in(sent[0].data(), static_cast<unsigned>(sent[0].size()));
    EXPECT_EQ(in.ReadINT_64(), 7005);
    EXPECT_EQ(in.ReadINT(), 2);
    EXPECT_EQ(in.ReadINT(), kShiftA);
    EXPECT_TRUE(Window()->GetSkillFrame(2)->isVisible());
    EXPECT_FLOAT_EQ(Window()->GetSkillFrame(2)->getPositionX(), Window()->GetSkillIcon(1)->getPositionX());
}

// The chosen skill goes to the slot after the pet's skills while that is below the last of
// the template's four slots, else to slot 1; slots 1 and 2 move the purple and the yellow
// frame to the tapped cell, any other slot moves none.
TEST_F(PetPages, ADoubleTapChoosesTheNextSlotBelowTheLastElseTheFirst)
{
    const struct {
        size_t held;
        int slot;
        int frame;  // the frame that moves, -1 none
    } cases[] = {{0, 1, 1}, {1, 2, 2}, {2, 3, -1}, {3, 1, 1}};
    const int learned[] = {kTalent, kShiftB, kShiftA};
    size_t sentSoFar = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.held);
        fixtures::PetInstRecord five = Pet(5);
        for (size_t i = 0; i < c.held; ++i) {
            fixtures::SkillRecord s;
            s.instanceId = 11 + i;
            s.skillId = learned[i];
            five.skills.push_back(s);
        }
        ASSERT_NO_FATAL_FAILURE(Own({five}));
        OpenOn(5);
        ASSERT_NE(Window()->GetSkillIcon(1), nullptr);
        std::vector<engine::Vec2> before;
        std::vector<bool> shown;
        for (int i = 0; i < 3; ++i) {
            ASSERT_NE(Window()->GetSkillFrame(i), nullptr) << i;
            before.push_back(Window()->GetSkillFrame(i)->getPosition());
            shown.push_back(Window()->GetSkillFrame(i)->isVisible());
        }

        Window()->_OnSkillBtnDubbleClicked(Window()->GetSkillIcon(1));
        const std::vector<std::string> sent = Requests(MsgId::kPetChooseSkill, sentSoFar + 1);
        ASSERT_EQ(sent.size(), sentSoFar + 1);
        sentSoFar = sent.size();
        Dax::CDataParse in(sent.back().data(), static_cast<unsigned>(sent.back().size()));
        EXPECT_EQ(in.ReadINT_64(), 7005u);
        EXPECT_EQ(in.ReadINT(), c.slot);
        EXPECT_EQ(in.ReadINT(), kShiftA);
        for (int i = 0; i < 3; ++i) {
            SCOPED_TRACE(i);
            engine::Sprite* frame = Window()->GetSkillFrame(i);
            if (i == c.frame) {
                EXPECT_TRUE(frame->isVisible());
                EXPECT_FLOAT_EQ(frame->getPositionX(), Window()->GetSkillIcon(1)->getPositionX());
                EXPECT_FLOAT_EQ(frame->getPositionY(), Window()->GetSkillIcon(1)->getPositionY());
            } else {
                EXPECT_EQ(frame->isVisible(), shown[static_cast<size_t>(i)]);
                EXPECT_FLOAT_EQ(frame->getPositionX(), before[static_cast<size_t>(i)].x);
                EXPECT_FLOAT_EQ(frame->getPositionY(), before[static_cast<size_t>(i)].y);
            }
        }
        Post(MsgId::kPetWindowClose);
        Frames(1);
    }
}

TEST_F(PetPages, TheHerosLevelRedrawsTheLevelUpToThePetsMaximum)
{
    ASSERT_NO_FATAL_FAILURE(Own({Pet(5)}));
    OpenOn(5);
    auto levelUp = [this](int level) {
        CDeffenderAttrChanged e;
        e.llEntityId = Hero()->GetEntityID();
        e.nKind = 4;
        e.nValue = level;
        Hero()->DispatchEvent(e);
    };
    levelUp(41);
    EXPECT_EQ(PageText("static_txt11"), "1/40") << "above the maximum changes nothing";
    levelUp(40);
    EXPECT_EQ(PageText("static_txt11"), "40/40");
    Dax::CProgressUI* bar = InPage<Dax::CProgressUI>("currency_frame_load1");
    ASSERT_NE(bar, nullptr);
    EXPECT_FLOAT_EQ(bar->GetPercentage(), 100.f);

    // On the appointment page the needed level turns green at 35.
    Select(3);
    ASSERT_EQ(PageText("static_txt6"), "35");
    levelUp(35);
    EXPECT_EQ(InPage<Dax::CStaticText>("static_txt6")->GetColor().g, 201);
    levelUp(34);
    EXPECT_EQ(InPage<Dax::CStaticText>("static_txt6")->GetColor().r, 227);
}

// A template whose highest level is 0 leaves the level bar as laid out and still
// writes the level.
class PetPagesWithoutLevelCap : public PetPages {
protected:
    // The reading stops at that row: its later columns, the portrait among them, stay 0.
    void Templates(std::vector<fixtures::PetInfoRow>& rows) override { rows[4].maxLevel = 0; }
    void WriteAssets() override
    {
        ASSERT_NO_FATAL_FAILURE(PetPages::WriteAssets());
        ASSERT_TRUE(uiw::SaveBytes(Asset("head/pet/pethead_0.png.bt"), uiw::TinyImage(16, 16)));
    }
};

TEST_F(PetPagesWithoutLevelCap, TheLevelIsWrittenAndTheBarKeepsItsLayoutValue)
{
    ASSERT_NO_FATAL_FAILURE(Own({Pet(5)}));
    OpenOn(5);
    EXPECT_EQ(PageText("static_txt11"), "1/0");
    Dax::CProgressUI* bar = InPage<Dax::CProgressUI>("currency_frame_load1");
    ASSERT_NE(bar, nullptr);
    EXPECT_FLOAT_EQ(bar->GetPercentage(), 0.f) << "as laid out";
    EXPECT_EQ(PageText("static_txt19"), "1005") << "the fight values are drawn on their own";
}

TEST_F(PetPages, WithoutAPageWidgetNoPageIsBuilt)
{
    uiw::LayoutCuts cuts;
    cuts.without = {"sexed_txt"};
    ASSERT_TRUE(uiw::SavePetWindowAssets(m_assets, cuts));
    ASSERT_NO_FATAL_FAILURE(Own({Pet(5)}));
    OpenOn(5);
    EXPECT_EQ(InPage<Dax::CButton>("pet_btn_sex"), nullptr) << "the first page area stays";
    EXPECT_EQ(Window()->GetPageKind(), 0);
}

// Without the grid's layout the skill grid is not drawn, and the page keeps no skill
// frame that no node holds.
TEST_F(PetPages, WithoutTheGridLayoutNoSkillFrameIsKept)
{
    ASSERT_EQ(std::remove((m_assets + "/ui/960X640/itemsbar.ui").c_str()), 0);
    ASSERT_NO_FATAL_FAILURE(Own({Pet(5)}));
    OpenOn(5);
    Frames(2);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(Window()->GetSkillFrame(i), nullptr) << i;
    EXPECT_EQ(Window()->GetSkillIcon(0), nullptr);
    EXPECT_EQ(PageText("static_txt11"), "1/40") << "the level is drawn on its own";
}

}  // namespace
}  // namespace pettest
