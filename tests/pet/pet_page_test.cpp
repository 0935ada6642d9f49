// The companion web page against the stand-in Java classes: the window's web area
// becomes the web view's rectangle in device pixels, and the "ViewBeauty" template is
// filled only when it holds a text, an integer and two reals. The JVM needs its own
// SIGSEGV handling, so the cases run in a child of this binary.

#include <memory>

#include "Engine/Director.h"
#include "JvmChild.h"
#include "JvmHost.h"
#include "Logic/Bulletin/Bulletin.h"
#include "Logic/Pet/PetViewBeautyGirl.h"
#include "PetDataKit.h"
#include "fixtures/BulletinConfig.h"
#include "ui/PetLayouts.h"

using Dax::CPetViewBeautyGirl;

namespace {

// Opens the companion page and compares the calls that reach the Java side with the expected text.
// The same binary plays two parts: the parent runs one test that starts a child with kChildMark,
// and the PetPage cases skip themselves unless they run in that child. There, a case writes a
// bulletin file holding its address pattern, sets the frame size, opens the page and drains the
// recorded calls.
const char* const kChildMark = "VALTO_PET_PAGE_JVM_CHILD";
const char* const kPattern = "http://v.example/beauty?pets=%s&n=%d&w=%.0f&h=%.1f";

TEST(PetPageWebView, CasesPassInAChildWithTheJvm)
{
    // Without this, a marked child run with a wider filter would start a child of its own, and so
    // on.
    if (jvmchild::InChild(kChildMark))
        GTEST_SKIP() << "the parent's case";
    // The dot in the filter keeps it to the PetPage fixture; this suite's own name does not match.
    EXPECT_EQ(jvmchild::RunChild(kChildMark, "PetPage.*"), 0) << "see the child's output above";
}

class PetPage : public pettest::PetDataTest {
protected:
    // Done in the constructor so the id is in the list before the base SetUp runs.
    PetPage() { m_textIds.push_back(static_cast<int>(CPetViewBeautyGirl::kCloseText)); }

    void SetUp() override {
        PetDataTest::SetUp();
        // The skip returns from SetUp, so the parent never reaches the JVM. TearDown still runs
        // then, with both pointers empty.
        if (!jvmchild::InChild(kChildMark))
            GTEST_SKIP() << "runs in the child that starts the JVM";
        ASSERT_NE(bridgetest::Env(), nullptr) << "JVM did not start with " << bridgetest::ClassPath();
        bridgetest::DrainCalls();
        ASSERT_TRUE(uiw::SavePetAssets(m_root));
        director()->setFrameSize(800, 480);
    }
    void TearDown() override {
        m_page.reset();
        m_bulletin.reset();
        PetDataTest::TearDown();
    }

    void Configure(const std::string& pattern) {
        // The old bulletin goes first; resetting straight to a new one would build the new before
        // destroying the old.
        m_bulletin.reset();
        ASSERT_TRUE(fixtures::BulletinConfigWriter().Platform("0").Set("ViewBeauty", pattern).Write(m_root));
        m_bulletin.reset(new Dax::CBulletin());
    }
    void Own(std::initializer_list<uint32_t> templates) {
        std::vector<fixtures::PetInstRecord> list;
        for (uint32_t t : templates) list.push_back(Pet(t, 7000 + t));
        ASSERT_TRUE(Proc(110101, fixtures::PetListMessage(list)));
    }
    bool Open(int petTemplate) {
        // An existing page is reused, so a second call to Open reaches the same object. A test
        // that wants a fresh page resets m_page first.
        if (!m_page) m_page.reset(new CPetViewBeautyGirl());
        const std::string payload = {0, 0, 0, static_cast<char>(petTemplate)};
        return m_page->CreateUI(payload.data(), static_cast<unsigned>(payload.size()));
    }

    std::unique_ptr<Dax::CBulletin> m_bulletin;
    std::unique_ptr<CPetViewBeautyGirl> m_page;
};

TEST_F(PetPage, TheAreaBecomesTheWebViewRectangle)
{
    // At 1280 the area is 300 by 200 at 300,290. At 800 each number is divided by 1.2 and its
    // fraction cut for the rectangle: 290 gives 241 and 200 gives 166, while the address shows the
    // height as 166.7. The pets text is the owned ids followed by the opened one, hence "2,7,7",
    // or just "7" for a hero without pets.
    const struct {
        const char* what;
        float frameWidth;
        std::initializer_list<uint32_t> owned;
        std::string calls;
    } cases[] = {
        {"an 800-pixel frame divides the scale by 1.2", 800, {2, 7},
         "openWebView(http://v.example/beauty?pets=2,7,7&n=1&w=250&h=166.7,250,241,250,166)"},
        {"a 1280-pixel frame keeps the scale", 1280, {2, 7},
         "openWebView(http://v.example/beauty?pets=2,7,7&n=1&w=300&h=200.0,300,290,300,200)"},
        {"a hero without pets", 1280, {},
         "openWebView(http://v.example/beauty?pets=7&n=1&w=300&h=200.0,300,290,300,200)"},
    };
    Configure(kPattern);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        director()->setFrameSize(c.frameWidth, 480);
        Own(c.owned);
        m_page.reset();
        // Drops the close call of the page just destroyed, which would otherwise stand in front of
        // this case's open call.
        bridgetest::DrainCalls();
        ASSERT_TRUE(Open(7));
        EXPECT_EQ(Windows(), 1u);
        EXPECT_EQ(bridgetest::DrainCalls(), c.calls);
    }
}

TEST_F(PetPage, OnlyTheExpectedTemplateOpensAWebView)
{
    // The pattern is only 509 characters long. Filled in at this frame size it grows to 523,
    // because each %f becomes ten characters, so the limit has to hold for the finished address.
    const std::string longPath(480, 'a');
    const struct {
        const char* what;
        std::string pattern;
    } cases[] = {
        {"a fifth conversion", "http://v/?p=%s&n=%d&w=%f&h=%f&x=%d"},
        {"three conversions", "http://v/?p=%s&n=%d&w=%f"},
        {"the order changed", "http://v/?n=%d&p=%s&w=%f&h=%f"},
        {"an integer for a real", "http://v/?p=%s&n=%d&w=%d&h=%f"},
        {"a pointer write", "http://v/?p=%s&n=%d&w=%f&h=%n"},
        {"longer than 511 characters", "http://v/" + longPath + "?p=%s&n=%d&w=%f&h=%f"},
        {"empty", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Configure(c.pattern);
        m_page.reset();
        bridgetest::DrainCalls();
        ASSERT_TRUE(Open(7));
        // The window shows without a web view.
        EXPECT_EQ(Windows(), 1u);
        EXPECT_EQ(bridgetest::DrainCalls(), "");
    }
    // The conversions may differ in form as long as their kinds and order fit: %e serves for a
    // real as well as %f.
    EXPECT_EQ(CPetViewBeautyGirl::FillAddress("%s|%d|%.2f|%e", "1,", 3.5f, 2.0f), "1,|1|3.50|2.000000e+00");
}

TEST_F(PetPage, ASecondOpenChangesNothingAndClosingClosesTheWebView)
{
    Configure(kPattern);
    director()->setFrameSize(1280, 720);
    ASSERT_TRUE(Open(7));
    bridgetest::DrainCalls();
    // Asks for pet 3 while the page for 7 is open; the close call at the end still carries the
    // address with 7.
    ASSERT_TRUE(Open(3));
    EXPECT_EQ(bridgetest::DrainCalls(), "");
    EXPECT_EQ(Windows(), 1u);
    Posted();
    director()->setFrameSize(960, 640);  // the tap is placed on the design screen
    ASSERT_TRUE(Tap(dynamic_cast<Dax::CWidget*>(m_page->GetForm()->GetChild("currency_btn_close_u1"))));
    EXPECT_EQ(Posted(), std::vector<unsigned>{249});
    m_page.reset();
    EXPECT_EQ(Windows(), 0u);
    EXPECT_EQ(bridgetest::DrainCalls(), "closeWebView(http://v.example/beauty?pets=7&n=1&w=300&h=200.0)");
}

TEST_F(PetPage, WithoutItsCloseButtonThePageFails)
{
    Configure(kPattern);
    uiw::LayoutCuts cuts;
    cuts.without = {"currency_btn_close_u1"};
    ASSERT_TRUE(uiw::SavePetAssets(m_root, uiw::LayoutCuts(), cuts));
    EXPECT_FALSE(Open(7));
    EXPECT_EQ(Windows(), 0u);
    // A page that failed to open has no web view, so destroying it must not send a close call.
    m_page.reset();
    EXPECT_EQ(bridgetest::DrainCalls(), "");
}

}  // namespace
