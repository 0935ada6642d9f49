// The strengthen page's fixed texts when the text table lacks their ids: each label keeps
// its layout's text and the id is reported, in the preview, the recommendation, the bless
// warning and both variants of the automatic-mode confirmation.

#include <iterator>

#include "GrowthKit.h"
#include "Logic/Tips/TipsMgr.h"
#include "SDK/gui/CStaticText.h"

namespace growthtest {
namespace {

// Each row pairs a child widget's name with the text id that the widget asks for. SetUp takes
// those ids out of m_words, then enters the world and opens the role panel. The test opens the
// forms one after another and hands each, with its rows, to ExpectLayoutTexts, which checks the
// widget's text and looks for the id in the log. The ids have to be gone before the world is
// entered, and a form has to be open before its rows are checked.
struct SLabel {
    const char* name;
    int text;
};

const SLabel kPreviewLabels[] = {{"static_txt", 100210047}};
const SLabel kRecommendLabels[] = {
    {"itemintro_txt3", 100210132}, {"itemintro_txt2", 100210133}, {"itemintro_txt1", 100210134},
    {"qhrule_txt3", 100210135},    {"qhrule_txt2", 100210136},    {"qhrule_txt1", 100210137},
    {"qhrule_txt", 100210138},     {"static_txt3", 100210139},    {"intro2_txt", 100210140},
    {"intro1_txt", 100210141},     {"static_txt2", 100210142},    {"static_txt1", 100210143}};
const SLabel kBlessLabels[] = {{"static_txt_wzxx", 103220086}, {"static_txt_1", 103220085},
                               {"static_txt_2", 103220084},    {"static_txt_3", 103220083},
                               {"static_txt_4", 103220082},    {"static_txt_5", 103220081},
                               {"static_txt_6", 103220080}};
const SLabel kConfirmLabels1[] = {{"static_txt1", 100520100}, {"static_txt2", 100520101}, {"static_txt3", 100520102},
                                  {"static_txt4", 100520103}, {"static_txt5", 100520104}, {"static_txt6", 100520105},
                                  {"static_txt7", 100520106}};
// static_txt7 has no row here because a row would demand "layout static_txt7", while this variant
// must leave it empty; the test checks it on its own.
const SLabel kConfirmLabels2[] = {{"static_txt1", 100520108}, {"static_txt2", 100520109}, {"static_txt3", 100520110},
                                  {"static_txt4", 100520111}, {"static_txt5", 100520112}, {"static_txt6", 100520113}};

class StrengthWords : public GrowthTest {
protected:
    void SetUp() override
    {
        GrowthTest::SetUp();
        // Takes a half-open range, so arrays of different lengths share one loop. Erasing an id
        // that isn't there does nothing.
        auto forget = [this](const SLabel* begin, const SLabel* end) {
            for (const SLabel* l = begin; l != end; ++l)
                m_words.erase(l->text);
        };
        forget(std::begin(kPreviewLabels), std::end(kPreviewLabels));
        forget(std::begin(kRecommendLabels), std::end(kRecommendLabels));
        forget(std::begin(kBlessLabels), std::end(kBlessLabels));
        forget(std::begin(kConfirmLabels1), std::end(kConfirmLabels1));
        forget(std::begin(kConfirmLabels2), std::end(kConfirmLabels2));
        // A fatal failure inside EnterWorld returns only from EnterWorld; the wrapper also stops
        // SetUp, so no panel is opened without a world.
        ASSERT_NO_FATAL_FAILURE(EnterWorld());
        OpenRolePanel();
        ASSERT_NE(Strength(), nullptr);
    }
    // N is deduced from the array, so a row added to a table is checked without further change. A
    // fatal assertion here leaves only this helper: the remaining labels are skipped, but the test
    // goes on to the next form.
    template <size_t N>
    void ExpectLayoutTexts(const char* form, const SLabel (&labels)[N])
    {
        Dax::CWidgetForm* window = Window(form);
        ASSERT_NE(window, nullptr) << form;
        // Read once, before the loop, so the reports must already be in the log when this is
        // called.
        const std::string report = LogText("Report.zip");
        for (const SLabel& l : labels) {
            SCOPED_TRACE(l.name);
            Dax::CStaticText* text = dynamic_cast<Dax::CStaticText*>(window->GetChild(l.name));
            ASSERT_NE(text, nullptr);
            EXPECT_EQ(text->GetText(), std::string("layout ") + l.name);
            // The search covers the whole log, not just this form's part. It can still tell the
            // forms apart because no id occurs in two tables.
            EXPECT_NE(report.find("CLanguageWords::GetInstance()->GetLanguageData(" + std::to_string(l.text) +
                                  ")返回空字符串"),
                      std::string::npos);
        }
    }
};

TEST_F(StrengthWords, LabelsWithoutATextKeepTheirLayoutTextAndAreReported)
{
    Post(MsgId::kStrengthPreview, TwoBytes(1, kSwordPos));
    Frames(2);
    ASSERT_NE(Strength(), nullptr);
    ASSERT_NE(Strength()->GetPreview(), nullptr);
    ASSERT_TRUE(Strength()->GetPreview()->IsInited());
    ExpectLayoutTexts(uiw::kStrengthPreviewForm, kPreviewLabels);

    Post(MsgId::kStrengthRecommend, TwoBytes(3, 0));
    Frames(2);
    ASSERT_NE(Strength(), nullptr);
    ASSERT_NE(Strength()->GetRecommend(), nullptr);
    ExpectLayoutTexts(uiw::kStrengthRecommendForm, kRecommendLabels);

    Post(MsgId::kStrengthBlessOpen);
    Frames(2);
    ExpectLayoutTexts(uiw::kBlessTipForm, kBlessLabels);

    Dax::CAutoStrengthConfirm& confirm = Dax::CTipsMgr::GetInstance()->GetAutoStrengConfirm();
    ASSERT_TRUE(confirm.ShowTips(1));
    ExpectLayoutTexts(uiw::kAutoConfirmForm, kConfirmLabels1);
    // Both variants use the same form and widget names, so the first is closed before the second
    // is shown and checked.
    confirm.CloseTips();
    ASSERT_TRUE(confirm.ShowTips(2));
    ExpectLayoutTexts(uiw::kAutoConfirmForm, kConfirmLabels2);
    // The stage-up variant's last line is empty by rule, not for want of a text.
    ASSERT_NE(Window(uiw::kAutoConfirmForm), nullptr);
    Dax::CStaticText* last = dynamic_cast<Dax::CStaticText*>(Window(uiw::kAutoConfirmForm)->GetChild("static_txt7"));
    ASSERT_NE(last, nullptr);
    // Variant 1 showed "layout static_txt7" in this widget, so an empty string means the text was
    // cleared, not left as the layout had it.
    EXPECT_EQ(last->GetText(), "");
    confirm.CloseTips();
}

} // namespace
} // namespace growthtest
