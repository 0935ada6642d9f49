// The low-memory notice in the game world: once per world for a hero below level 45
// (the default when the global constants lack 501), its texts, and its two buttons.
#include "ActivityKit.h"

#include "SDK/gui/CStaticText.h"

namespace hudtest {
namespace {

using Dax::CMemNoticeUI;

// Drives the notice through posted messages: 51 goes in, and the handled 473 and 474 tell that it
// opened and closed. The hero's level is written into the enter record, so a test that wants
// another level sets m_level before Enter. Two tests then tap a button found by its widget name,
// while the last one leaves the hub aside and opens notices of its own against rewritten layouts.
class MemNoticeTest : public ActivityTest {
protected:
    void HeroRecord(fixtures::HeroEnterRecord& record) override { record.level = m_level; }
    CMemNoticeUI* Notice() { return static_cast<CMemNoticeUI*>(const_cast<void*>(Hub().FindPanel("m_pMemNoticeUI"))); }
    // The memory monitor's report of short memory.
    void MemoryShort()
    {
        Post(51);
        Frames(2);
    }
    // Gives null while the window is closed, and the callers' dynamic_cast keeps it null, so their
    // assertions catch a closed window and a missing or mistyped widget alike.
    Dax::CWidget* Child(const char* name)
    {
        Dax::CWidgetForm* form = Window("neicunbuzu");
        return form ? form->GetChild(name) : nullptr;
    }
    int m_level = 44;
};

TEST_F(MemNoticeTest, ALowLevelHeroSeesItOncePerWorld)
{
    Words({107110001, 107110002, 107110003, 107110004, 107110005, 107110006});
    ASSERT_NO_FATAL_FAILURE(Enter());
    MemoryShort();
    EXPECT_EQ(TakeHandledOf({473}), (std::vector<unsigned int>{473}));
    ASSERT_NE(Notice(), nullptr);
    ASSERT_NE(Window("neicunbuzu"), nullptr);
    const struct {
        const char* name;
        const char* text;
    } texts[] = {{"shezi_btn", "t107110001"}, {"txt_1", "t107110002"}, {"txt_2", "t107110003"},
                 {"txt_3", "t107110004"}, {"txt_4", "t107110005"}, {"txt_5", "t107110006"}};
    for (const auto& t : texts) {
        Dax::CStaticText* text = dynamic_cast<Dax::CStaticText*>(Child(t.name));
        ASSERT_NE(text, nullptr) << t.name;
        EXPECT_EQ(text->GetText(), t.text) << t.name;
    }
    MemoryShort();
    // The 473 of the opening was already taken above, so an empty list means that the second
    // report added none.
    EXPECT_TRUE(TakeHandledOf({473}).empty()) << "not while it is shown";
    ASSERT_TRUE(Tap(dynamic_cast<Dax::CButton*>(Child("currency_btn_close_u1"))));
    Frames(1);
    // 175 is in the filter to prove that closing this way does not open the settings.
    EXPECT_EQ(TakeHandledOf({474, 175}), (std::vector<unsigned int>{474}));
    EXPECT_EQ(Notice(), nullptr);
    EXPECT_EQ(Window("neicunbuzu"), nullptr);
    MemoryShort();
    MemoryShort();
    EXPECT_TRUE(TakeHandledOf({473}).empty()) << "never again in this world";
    EXPECT_EQ(Notice(), nullptr);
}

TEST_F(MemNoticeTest, AtLevelFortyFiveItNeverOpens)
{
    // One above the fixture's 44, which does open the notice, so the two tests pin both sides of
    // the limit.
    m_level = 45;
    ASSERT_NO_FATAL_FAILURE(Enter());
    for (int i = 0; i < 3; ++i)
        MemoryShort();
    EXPECT_TRUE(TakeHandledOf({473}).empty());
    EXPECT_EQ(Notice(), nullptr);
    EXPECT_EQ(Window("neicunbuzu"), nullptr);
}

TEST_F(MemNoticeTest, TheSettingsButtonClosesTheNoticeBeforeTheSettingsToggle)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    MemoryShort();
    ASSERT_NE(Window("neicunbuzu"), nullptr);
    TakeHandled();
    ASSERT_TRUE(Tap(dynamic_cast<Dax::CButton*>(Child("shezi_btn"))));
    Frames(1);
    EXPECT_EQ(TakeHandledOf({474, 175}), (std::vector<unsigned int>{474, 175}));
    EXPECT_EQ(Notice(), nullptr);
    EXPECT_EQ(Window("neicunbuzu"), nullptr);
    EXPECT_NE(Hub().FindPanel("m_pSettingUI"), nullptr) << "175 opened the settings";
}

TEST_F(MemNoticeTest, ALayoutMissingAPieceBuildsNothingAndReportsIt)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    // Two buttons and one text: the lack of a single piece is enough to make OpenUI fail.
    for (const char* missing : {"shezi_btn", "currency_btn_close_u1", "txt_3"}) {
        SCOPED_TRACE(missing);
        ASSERT_TRUE(uiw::WriteMemNoticeLayout(Asset("ui/960X640/neicunbuzu.ui"), {missing}));
        CMemNoticeUI notice;
        EXPECT_FALSE(notice.OpenUI());
        EXPECT_EQ(notice.GetForm(), nullptr);
        EXPECT_EQ(Window("neicunbuzu"), nullptr);
    }
    // With the whole layout back OpenUI succeeds, which ties the failures above to the missing
    // pieces.
    ASSERT_TRUE(uiw::WriteMemNoticeLayout(Asset("ui/960X640/neicunbuzu.ui")));
    CMemNoticeUI notice;
    EXPECT_TRUE(notice.OpenUI());
    EXPECT_FALSE(notice.OpenUI()) << "already open";
    EXPECT_NE(Window("neicunbuzu"), nullptr) << "the open one stays";
    notice.CloseUI();
    EXPECT_EQ(Window("neicunbuzu"), nullptr);
    EXPECT_NE(LogText("Report.zip").find("内存不足界面有误"), std::string::npos);
}

} // namespace
} // namespace hudtest
