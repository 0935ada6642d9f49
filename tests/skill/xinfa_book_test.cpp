// The heart-method page inside the skill book: the hub's book builds it on the page choice
// 209 {2}, the hero's reports reach it through the book, its button asks for the next star
// and the book's frame runs its display; the book's end takes it down.

#include "XinFaKit.h"

#include "Logic/GameUI/CGameUILogic.h"
#include "SDK/core/CDataBuff.h"
#include "ui/SkillBookLayouts.h"

using namespace xinfatest;

namespace {

class XinFaInBook : public XinFaTest {
protected:
    void SetUp() override
    {
        Words({101110031, 101120017, 103220077, 101120018, 101120019, 101120040, 101120008, 101120009});
        XinFaTest::SetUp();
    }
    void WriteAssets() override
    {
        XinFaTest::WriteAssets();
        ASSERT_TRUE(uiw::WriteSkillBookAssets(m_assets));
        // The book's sheet with the frames the page draws from it.
        std::vector<std::string> frames = uiw::SkillBookSheetFrames();
        for (const std::string& f : uiw::XinFaCommonFrames())
            if (std::find(frames.begin(), frames.end(), f) == frames.end())
                frames.push_back(f);
        ASSERT_TRUE(uiw::WriteXinFaSheet(m_assets, "ui/skill.plist", frames));
    }
    Dax::CSkillUI* Book() { return static_cast<Dax::CSkillUI*>(const_cast<void*>(Hub().FindPanel("m_pSkillUI"))); }
    static std::string Short(short page)
    {
        Dax::CDataBuff b;
        b.PushShort(page);
        return hudtest::Bytes(b);
    }
};

TEST_F(XinFaInBook, ThePageChoiceBuildsThePageAndTheBooksFrameRunsIt)
{
    ASSERT_NO_FATAL_FAILURE(EnterWorld());
    Post(207);
    Frames(2);
    Dax::CSkillUI* book = Book();
    ASSERT_NE(book, nullptr);
    EXPECT_EQ(Access::XfPage(*book), nullptr) << "built on its first choice only";
    Post(209, Short(2));
    Frames(2);
    Dax::CWidgetForm* page = Access::XfPage(*book);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(Requests(115201, 1).size(), 1u);
    EXPECT_FALSE(page->isVisible());

    Report(1, 4);
    EXPECT_TRUE(page->isVisible());
    EXPECT_EQ(Access::XfMap(*book), 1);
    EXPECT_EQ(TextIn(Access::XfTip(*book), "static_txt1"), "星1_5");

    Tap(Access::XfButton(*book));
    Frames(1);
    const std::vector<std::string> sent = Requests(115202, 1);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0], Bytes({1, 5}));
    EXPECT_TRUE(Access::XfBar(*book)->isVisible());
    // The book's frame carries the display to its end.
    for (int i = 0; i < 40; ++i)
        Frames(1, 0.1f);
    EXPECT_FALSE(Access::XfBar(*book)->isVisible());
    EXPECT_EQ(Access::XfFlight(*book), nullptr);

    Post(208);
    Frames(2);
    EXPECT_EQ(Book(), nullptr);
    EXPECT_TRUE(LoadedSheets().empty()) << "the book's end unloads the star-map sheets";
}

} // namespace
