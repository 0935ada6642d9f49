// The strengthening recommendation by 63's kind: the piece with the strengthen or the
// stage-up caption, the introduction for any other kind or an empty position, the
// caption images across refreshes, and the glow quality of an append level.

#include "GrowthKit.h"
#include "SDK/gui/CIcon.h"
#include "SDK/gui/CStaticImage.h"
#include "SDK/gui/CStaticText.h"

namespace growthtest {
namespace {

class StrengthRecommend : public GrowthTest {
protected:
    void SetUp() override
    {
        GrowthTest::SetUp();
        ASSERT_NO_FATAL_FAILURE(EnterWorld());
        OpenRolePanel();
        ASSERT_NE(Strength(), nullptr);
    }
    Dax::CStrengthRecommend* Panel() { return Strength() ? Strength()->GetRecommend() : nullptr; }
    // What shows: the piece (icon and cell), the introduction, the two captions.
    std::vector<bool> Shows()
    {
        Dax::CStrengthRecommend* p = Panel();
        if (!p || !p->GetIcon() || !p->GetCell() || !p->GetIntro1() || !p->GetIntro2() || !p->GetStrengthenCaption() ||
            !p->GetStageUpCaption()) {
            ADD_FAILURE() << "the recommendation lacks a widget";
            return {};
        }
        return {p->GetIcon()->isVisible(),           p->GetCell()->isVisible(),
                p->GetIntro1()->isVisible(),         p->GetIntro2()->isVisible(),
                p->GetStrengthenCaption()->isVisible(), p->GetStageUpCaption()->isVisible()};
    }
};

TEST_F(StrengthRecommend, TheKindPicksThePieceOrTheIntroductionAndTheCaptionsFollow)
{
    const struct {
        const char* what;
        int kind, position;
        std::vector<bool> shows;  // icon, cell, intro 1, intro 2, strengthen, stage-up caption
    } steps[] = {
        {"kind 1: the sword to strengthen", 1, kSwordPos, {true, true, false, false, true, false}},
        {"kind 2 swaps the captions", 2, kSwordPos, {true, true, false, false, false, true}},
        {"kind 1 swaps them back", 1, kArmourPos, {true, true, false, false, true, false}},
        {"kind 3: the introduction beside the caption left as it was", 3, kSwordPos,
         {false, false, true, true, true, false}},
        {"kind 1 on an empty position: the introduction", 1, 7, {false, false, true, true, true, false}},
    };
    for (const auto& s : steps) {
        Post(MsgId::kStrengthRecommend, TwoBytes(s.kind, s.position));
        Frames(2);
        ASSERT_NE(Panel(), nullptr) << s.what;
        EXPECT_EQ(Shows(), s.shows) << s.what;
    }
    EXPECT_FALSE(DrawnIn(Window(uiw::kStrengthRecommendForm)).empty());
}

TEST_F(StrengthRecommend, TheGlowQualityOfAnAppendLevel)
{
    const int qualities[] = {0, 0, 1, 1, 2, 3, 4, 5};
    for (int level = 0; level <= 7; ++level)
        EXPECT_EQ(Dax::CStrengthRecommend::GlowQuality(level), qualities[level]) << level;
}

} // namespace
} // namespace growthtest
