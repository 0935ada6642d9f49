// The loading screen: one window however often it is put up, the name lists read
// again on every load, and the post feed (drawn names cut at whole characters, four
// lines at most, newest at the bottom).

#include "Config/UITextFormat.h"
#include "LoginWindowsFixture.h"
#include "Logic/Login/CLoadingUI.h"
#include "SDK/gui/CStaticImage.h"
#include "ui/LoadingAssets.h"

namespace {

class LoadingWindowTest : public logintest::LoginWindowsTest
{
protected:
    void SetUp() override
    {
        LoginWindowsTest::SetUp();
        // Created after the base set-up, so the window manager is there when a test initializes
        // the screen.
        m_loading.reset(new Dax::CLoadingUI());
    }
    void TearDown() override
    {
        // The loading screen goes first, while the window manager its form hangs in still exists.
        m_loading.reset();
        LoginWindowsTest::TearDown();
    }
    void Names(const std::vector<std::string>& lists)
    {
        // Each string is one list with its names separated by commas: list 0 holds the family
        // names, list 1 the given names for gender 1 and list 2 those for gender 0.
        ASSERT_TRUE(uiw::SaveText(asset("Config/database/randname.xml"), uiw::RandNameXml(lists)));
    }
    size_t LoadWindows() const
    {
        size_t n = 0;
        for (engine::Node* child : m_mgr->getChildren()) {
            // Children of the manager need not be widgets, hence the checked cast before the name
            // is asked for.
            Dax::CWidget* w = dynamic_cast<Dax::CWidget*>(child);
            n += w && w->GetName() == "form_load" ? 1 : 0;
        }
        return n;
    }

    std::unique_ptr<Dax::CLoadingUI> m_loading;
};

TEST_F(LoadingWindowTest, InitializeTwiceBuildsOneWindowAndReloadsTheNames)
{
    Names({"赵,钱", "云", "月"});
    ASSERT_TRUE(m_loading->Initialize());
    Dax::CWidgetForm* first = m_loading->GetForm();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(m_loading->GetNameList(0), (std::vector<std::string>{"赵", "钱"}));

    // The file changes between the two calls, so the second one has to read it again and replace
    // the lists, not add to them.
    Names({"孙", "风,山", ""});
    EXPECT_TRUE(m_loading->Initialize());
    EXPECT_EQ(m_loading->GetForm(), first);
    EXPECT_EQ(LoadWindows(), 1u);
    EXPECT_EQ(m_loading->GetNameList(0), (std::vector<std::string>{"孙"}));
    EXPECT_EQ(m_loading->GetNameList(1), (std::vector<std::string>{"风", "山"}));
    // An empty text gives an empty list and not a list with one empty name.
    EXPECT_TRUE(m_loading->GetNameList(2).empty());
}

TEST_F(LoadingWindowTest, ShowingDoesNothingAndHidingWithoutAWindowDoesNothing)
{
    // Hiding before a window was built must neither fail nor create one.
    m_loading->OnSetIsVisible(false);
    EXPECT_EQ(LoadWindows(), 0u);
    ASSERT_TRUE(m_loading->Initialize());
    Dax::CWidgetForm* form = m_loading->GetForm();
    const bool visible = form->isVisible();
    // The visibility was noted first because showing is expected to leave it as it is, whichever
    // state that was.
    m_loading->OnSetIsVisible(true);
    EXPECT_EQ(m_loading->GetForm(), form);
    EXPECT_EQ(form->isVisible(), visible);
    EXPECT_EQ(LoadWindows(), 1u);
    // Hiding does more than make the form invisible: the form leaves the manager and the pointer
    // becomes null, so a form taken earlier must not be used after this.
    m_loading->OnSetIsVisible(false);
    EXPECT_EQ(m_loading->GetForm(), nullptr);
    EXPECT_EQ(LoadWindows(), 0u);
    // A new load builds a fresh window.
    ASSERT_TRUE(m_loading->Initialize());
    EXPECT_EQ(LoadWindows(), 1u);
}

TEST_F(LoadingWindowTest, DesignWidthOf960ScalesThePictureByTheInverseUiScale)
{
    m_settings->SetScale(1920, 1280);
    const float scale = m_settings->GetScale();
    ASSERT_GT(scale, 0.f);
    ASSERT_NE(scale, 1.f) << "the case needs a scale other than 1";
    ASSERT_TRUE(m_loading->Initialize());
    Dax::CStaticImage* picture = dynamic_cast<Dax::CStaticImage*>(m_loading->GetForm()->GetChild("currency_frame_71"));
    ASSERT_NE(picture, nullptr);
    // The picture's scale times the interface scale comes to 1.
    EXPECT_FLOAT_EQ(picture->getScale(), 1.f / scale);
}

TEST_F(LoadingWindowTest, PostTextFollowsTheDrawnGenderAndIsCutAtWholeCharacters)
{
    // A family name long enough that the text passes 199 bytes inside a character.
    std::string longName = "x";
    // Each pass adds three UTF-8 bytes, so the name ends at 1 + 3 * 80 = 241 bytes and passes the
    // limit of 199 without the rest of the text.
    while (longName.size() < 240)
        longName += "长";
    struct Case {
        std::vector<std::string> lists;
    } cases[] = {{{"赵", "云", "月"}}, {{longName, longName, longName}}};
    for (const Case& c : cases) {
        Names(c.lists);
        m_loading->LoadConfig();
        // -1 is no valid gender, so the check below proves that the call filled it in.
        int gender = -1;
        const std::string text = m_loading->_OnRandName(gender);
        // The draw is random, so the expected text follows the gender returned. The two forms
        // differ in the tag, the given-name list and the space at the end, which gender 1 alone
        // has.
        ASSERT_TRUE(gender == 0 || gender == 1);
        const std::string full = gender == 1 ? "[GG]:<" + c.lists[0] + c.lists[1] + "> 进入游戏... "
                                             : "[MM]:<" + c.lists[0] + c.lists[2] + "> 进入游戏...";
        EXPECT_LE(text.size(), 199u);
        EXPECT_EQ(text, Dax::CutUTF8(full, 199));
        // Cutting at the full length would shorten a text that ended in half a character; an
        // unchanged text ends in a whole one.
        EXPECT_EQ(Dax::CutUTF8(text, text.size()), text);
        // Drawn again within the second: the same text.
        int again = -1;
        EXPECT_EQ(m_loading->_OnRandName(again), text);
        EXPECT_EQ(again, gender);
    }
}

TEST_F(LoadingWindowTest, EmptyListGivesAnEmptyPostText)
{
    // Both given-name lists empty: whichever gender is drawn, nothing to join.
    for (const std::vector<std::string>& lists :
         {std::vector<std::string>{"", "云", "月"}, std::vector<std::string>{"赵", "", ""}}) {
        // In the first case only the family names are missing, and the given names must not be
        // posted by themselves.
        Names(lists);
        m_loading->LoadConfig();
        int gender = -1;
        EXPECT_EQ(m_loading->_OnRandName(gender), "");
    }
}

TEST_F(LoadingWindowTest, FeedKeepsFourLinesStackedUpwardsNewestFirst)
{
    engine::Color3B white(255, 255, 255);
    // Without a window there is no area to hang the line in, so the post is dropped and not kept
    // for later.
    m_loading->_NewPost("before the window", white);
    EXPECT_TRUE(m_loading->GetPosts().empty());

    ASSERT_TRUE(m_loading->Initialize());
    m_loading->SetPostGap(3.f);
    const char* lines[] = {"一", "二", "三", "四", "五"};
    for (const char* line : lines)
        m_loading->_NewPost(line, white);
    const std::deque<engine::Node*>& posts = m_loading->GetPosts();
    // Five lines were posted, so the first had to make room.
    ASSERT_EQ(posts.size(), 4u);
    Dax::CWidgetForm* area = m_loading->GetPostForm();
    // Index 0 is the newest line, at the bottom of the area.
    EXPECT_FLOAT_EQ(posts[0]->getPositionY(), 0.f);
    for (size_t i = 0; i < posts.size(); ++i) {
        EXPECT_EQ(posts[i]->getParent(), area);
        EXPECT_FLOAT_EQ(posts[i]->getPositionX(), area->getContentSize().width);
        if (i > 0) {
            // Each older line stands on the one below it: that line's position plus its height
            // plus the gap of 3.
            EXPECT_FLOAT_EQ(posts[i]->getPositionY(),
                            posts[i - 1]->getPositionY() + posts[i - 1]->getContentSize().height + 3.f);
        }
    }
    // The dropped line must leave the area as well as the queue, or it would stay on the screen.
    EXPECT_EQ(area->getChildren().size(), 4u);
}

} // namespace
