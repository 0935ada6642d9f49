// The break-through panel inside the skill book: the book makes it from 210, ticks it with
// its own per-frame step (so the automatic timer runs on the world's frame time), and
// deletes it when the panel's 211 comes back after a success or a map change.
#include "BookKit.h"

#include "Logic/Setting/CSystemSetting.h"
#include "Logic/Skill/StartBreakRealm.h"
#include "Message/CPublicDispatcher.h"
#include "fixtures/TableLayouts.h"
#include "ui/BreakRealmLayouts.h"

namespace skillbooktest {
namespace {

class BreakInBook : public BookTest {
protected:
    void WriteAssets() override
    {
        BookTest::WriteAssets();
        ASSERT_TRUE(uiw::WriteBreakRealmAssets(m_assets));
        // Realm 1 (the kit's realm) costs what the kit's hero has; no material is needed.
        fixtures::TableWriter rows(fixtures::RealmBreakTableColumns());
        rows.AddRow(fixtures::LayoutRow(fixtures::RealmBreakTableColumns(),
                                        {{1, 1}, {6, kHeroLevel}, {7, kHeroMoney}, {8, "9100_0"}, {14, 100}}));
        ASSERT_TRUE(rows.WriteFile(Asset("res/d_realm_break.res")));
    }

    void OpenPanel()
    {
        Open();
        ASSERT_NE(Book(), nullptr);
        ASSERT_NO_FATAL_FAILURE(Realm(0));
        Dax::CDataBuff point;
        point.PushFloat(100.f);
        point.PushFloat(120.f);
        Post(210, point);
        Frames(2);
        ASSERT_NE(Panel(), nullptr);
        ASSERT_NE(Panel()->GetWindow(), nullptr);
        EXPECT_EQ(Panel()->GetWindow()->getParent(), Windows());
    }
    Dax::CStartBreakRealm* Panel() { return Book() ? Book()->GetBreakRealmUI() : nullptr; }

    void Answer(int result)
    {
        Dax::CDataBuff b;
        for (int v : {1, 1, 10, result, 0, 10})
            b.PushInt(v);
        b.PushString("");
        const size_t before = CountHandled(158102);
        ServerSends(158102, b);
        ASSERT_TRUE(UntilHandled(158102, before + 1));
    }
    size_t Attempts() { return AtServer(158201).size(); }
};

TEST_F(BreakInBook, TheBooksFramesRunTheSeriesAndASuccessClosesThePanel)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    ASSERT_NO_FATAL_FAILURE(OpenPanel());
    // A second 210 keeps the panel the book holds.
    Dax::CStartBreakRealm* first = Panel();
    Dax::CDataBuff again;
    again.PushFloat(0.f);
    again.PushFloat(0.f);
    Post(210, again);
    Frames(2);
    EXPECT_EQ(Panel(), first);

    Panel()->OnAutoBreakBtnClicked(nullptr);
    ASSERT_EQ(AtServer(158201, 1).size(), 1u);
    ASSERT_NO_FATAL_FAILURE(Answer(0));
    // The hub ticks the book, which ticks the panel: 0.25 s of frames is not enough, 0.35 s is.
    Frames(1, 0.25f);
    EXPECT_GT(Panel()->GetAutoTimer(), 0.f);
    EXPECT_EQ(Attempts(), 1u);
    Frames(1, 0.1f);
    EXPECT_EQ(AtServer(158201, 2).size(), 2u);

    Dax::CSystemSetting::GetInstance()->setAutoBuyItem(18138, true);
    ASSERT_NO_FATAL_FAILURE(Answer(1));
    EXPECT_FALSE(Dax::CSystemSetting::GetInstance()->getAutoBuyItem(18138));
    Frames(2);
    EXPECT_EQ(Panel(), nullptr);
    EXPECT_EQ(Window("wushustate_xia_jinjie"), nullptr);
    EXPECT_NE(Book(), nullptr);
}

TEST_F(BreakInBook, AMapChangeClosesThePanel)
{
    ASSERT_NO_FATAL_FAILURE(Enter());
    ASSERT_NO_FATAL_FAILURE(OpenPanel());
    CCMapChanged changed;
    changed.nPhase = 1;
    Dax::CPublicDispatcher::GetInstance()->DispatchEvent(changed);
    Frames(2);
    EXPECT_EQ(Panel(), nullptr);
    EXPECT_EQ(Window("wushustate_xia_jinjie"), nullptr);
}

}  // namespace
}  // namespace skillbooktest
