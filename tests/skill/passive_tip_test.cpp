// The passive-skill tip: one level of a passive skill where its layout puts it, one tip
// at a time until the tips close, its close button closing every tip, and refusals that
// leave nothing behind so that the next show works without a close of all tips.
#include "SkillBookTipsKit.h"

#include <sstream>

#include "Utility/Utility.h"

namespace skillbooktest {
namespace {

// Fixture for the passive-skill tip. Show() turns an "id_level" key into the payload that the tips
// manager takes, and its result tells whether the tip opened. The tests then read the window, or
// the log files when a layout was cut.
class PassiveTip : public SkillBookTipsTest {
protected:
    Dax::CPassiveSkillTipsUI& Tip() { return Tips().GetPassSkillTips(); }
    bool Show(const std::string& key)
    {
        const std::string payload = KeyPayload(key);
        return Tips().ShowPassSkillTips(payload.data(), static_cast<unsigned int>(payload.size()));
    }
    // Lines of this run's log file that hold text.
    int LogLinesWith(const std::string& file, const std::string& text) const
    {
        // Counts lines, not finds: a line holding the text twice adds one.
        std::istringstream lines(LogText(file));
        int n = 0;
        for (std::string line; std::getline(lines, line);)
            n += line.find(text) != std::string::npos ? 1 : 0;
        return n;
    }
};

TEST_F(PassiveTip, TheKeyNamesTheSkillAndLevelShown)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    struct Case {
        const char* key;
        const char* nameLevel;
    };
    for (const Case& c : {Case{"25027_1", "静心 1"}, Case{"25027_2", "静心 2"}}) {
        SCOPED_TRACE(c.key);
        ASSERT_TRUE(Show(c.key));
        Dax::CWidgetForm* form = Tip().GetWindow();
        ASSERT_TRUE(Registered(form));
        EXPECT_EQ(TextOf(form, "namelevel_txt"), c.nameLevel);
        EXPECT_EQ(TextOf(form, "skilltype_txt"), T(101120010));
        EXPECT_EQ(TextOf(form, "intro_txt"), "静心的描述");
        EXPECT_EQ(TextOf(form, "intro_txt1"), T(101110016));
        EXPECT_EQ(In<Dax::CStaticText>(form, "intro_txt")->GetReturnWidth(), PixelToPhysical(275));
        Dax::CIcon* icon = In<Dax::CIcon>(form, "icon");
        ASSERT_NE(icon, nullptr);
        // The key is the skill's id without the level, so both levels expect the same one. It says
        // nothing about the picture, which is why the foreground image is checked on its own.
        EXPECT_EQ(icon->getKey(), kCalm);
        ASSERT_NE(icon->GetForeImage(), nullptr);
        EXPECT_TRUE(icon->GetForeImage()->isVisible());
        // Needed between the cases: while a tip is open the next Show() is refused, and the second
        // key would fail.
        Tips().CloseAllTips();
        EXPECT_FALSE(Tip().IsOpen());
        EXPECT_EQ(Tip().GetWindow(), nullptr);
    }
}

TEST_F(PassiveTip, CaptionsTheTableLacksAreSetEmpty)
{
    // An id the text table lacks reads as an empty text: the layout's words go, and
    // nothing is reported.
    const struct {
        const char* widget;
        int id;
    } cases[] = {{"intro_txt1", 101110016}, {"skilltype_txt", 101120010}};
    for (const auto& c : cases)
        m_words.erase(c.id);
    ASSERT_NO_FATAL_FAILURE(Enter());
    ASSERT_TRUE(Show("25027_1"));
    for (const auto& c : cases)
        EXPECT_EQ(TextOf(Tip().GetWindow(), c.widget), "") << c.widget;
    // Unlike the level-up tip, which reports the ids of its missing captions, this one must add no
    // such line to the report.
    EXPECT_EQ(LogLinesWith("Report.zip", "返回空字符串"), 0);
}

TEST_F(PassiveTip, ASecondRequestWaitsUntilATouchOutsideClosesTheFirst)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    ASSERT_TRUE(Show("25027_1"));
    Dax::CWidgetForm* first = Tip().GetWindow();
    // The second request is refused, not queued. Nothing opens by itself when the first tip
    // closes, so the test has to ask again at the end.
    EXPECT_FALSE(Show("25027_2"));
    EXPECT_EQ(Tip().GetWindow(), first);
    EXPECT_EQ(TextOf(first, "namelevel_txt"), "静心 1");

    // Taken while the window exists and used again after it has closed, when the same point must
    // no longer count as inside the tip.
    const engine::Vec2 inside = Middle(first);
    EXPECT_TRUE(Tip().IsContainsPoint(inside));
    TouchAt(inside);
    Frames(1);
    EXPECT_TRUE(Tip().IsOpen());
    TouchAt(engine::Vec2(5.f, 5.f));
    Frames(1);
    EXPECT_FALSE(Tip().IsOpen());
    EXPECT_FALSE(Tip().IsContainsPoint(inside));

    ASSERT_TRUE(Show("25027_2"));
    EXPECT_EQ(TextOf(Tip().GetWindow(), "namelevel_txt"), "静心 2");
}

TEST_F(PassiveTip, TheCloseButtonClosesEveryTip)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    const std::string active = KeyPayload("1001_1");
    // An active-skill tip is opened as well, to show that the button closes more than the tip it
    // sits on.
    ASSERT_TRUE(Tips().ShowActSkillTips(active.data(), static_cast<unsigned int>(active.size())));
    ASSERT_TRUE(Show("25027_1"));
    Tap(In<Dax::CButton>(Tip().GetWindow(), "currency_btn_close_u1"));
    Frames(2);
    EXPECT_FALSE(Tip().IsOpen());
    EXPECT_FALSE(Tips().GetActSkillTips().IsOpen());
}

TEST_F(PassiveTip, ARefusedShowLeavesNothingAndTheNextShowWorks)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    struct Case {
        const char* what;
        std::string widget;  // left out of the layout; empty: the key fails
        std::string key;
    };
    // Two ways to fail: the first three cases have a whole layout and a bad key, the last three a
    // good key and a layout without one required widget.
    const Case cases[] = {
        {"unknown level", "", "25027_3"},
        {"unknown skill", "", "4242_1"},
        {"not a key", "", "25027"},
        {"no type line", "skilltype_txt", "25027_1"},
        {"no caption", "intro_txt1", "25027_1"},
        {"no icon", "icon", "25027_1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const size_t before = Windows()->getChildren().size();
        if (!c.widget.empty()) {
            ASSERT_TRUE(uiw::SaveSkillBookTipLayout(m_assets, "passiveskilltips.ui", {c.widget}));
        }
        EXPECT_FALSE(Show(c.key));
        if (!c.widget.empty()) {
            // Each widget is cut in one case only, so the count over the whole log file stays 1
            // however many cases ran before.
            EXPECT_EQ(LogLinesWith("CPassiveSkillTipsUI.log", "ui/passiveskilltips.ui lacks " + c.widget), 1)
                << "one line names the widget";
        }
        EXPECT_FALSE(Tip().IsOpen());
        EXPECT_EQ(Tip().GetWindow(), nullptr);
        EXPECT_EQ(Windows()->getChildren().size(), before);
        // The whole layout has to be back before the next show, which would otherwise fail for the
        // missing widget and say nothing about what the refusal left behind.
        ASSERT_TRUE(uiw::SaveSkillBookTipLayout(m_assets, "passiveskilltips.ui"));
        // No close of all tips in between.
        EXPECT_TRUE(Show("25027_1"));
        // Closed through the tip itself, not through CloseAllTips(), so the following case also
        // starts without a close of all tips.
        Tip().CloseTips();
    }
}

TEST_F(PassiveTip, APayloadCutShortOpensNothing)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    const std::string payload = KeyPayload("25027_1");
    // The buffer is whole and only the size given is two bytes short, so the refusal has to come
    // from respecting the size. No payload at all is refused in the same way.
    EXPECT_FALSE(Tips().ShowPassSkillTips(payload.data(), static_cast<unsigned int>(payload.size() - 2)));
    EXPECT_FALSE(Tips().ShowPassSkillTips(nullptr, 0));
    EXPECT_FALSE(Tip().IsOpen());
}

}  // namespace
}  // namespace skillbooktest
