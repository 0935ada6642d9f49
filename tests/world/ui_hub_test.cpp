// The UI hub's own messages in a started world: the download-reward request, the
// low-memory notice at most once and only for a low-level hero, the notice box.

#include "WorldFixture.h"

#include "Eneity/Role/Role.h"
#include "Utility/CGlobalData.h"
#include "Utility/CMessageBox.h"
#include "fixtures/Layouts.h"
#include "fixtures/ResWriter.h"

using namespace worldtest;

namespace {

// Starts each test with the requests and posted messages of world creation thrown away, so the
// counts below hold only what the hub itself caused.
class UIHub : public WorldTest {
protected:
    void SetUp() override
    {
        WorldTest::SetUp();
        WriteLoadingAssets();
        ASSERT_NE(CreateWorld(), nullptr);
        m_requests.clear();
        Drain();
    }

    // Looked up on each call because some tests destroy and recreate the world; a kept reference
    // would point into the old one.
    Dax::CGameUILogic& Hub() { return m_world->GetUILogic(); }

    // Draining empties the queue, so a second call sees only what was posted since the first.
    std::vector<unsigned int> PostedIds()
    {
        std::vector<unsigned int> ids;
        for (const Posted& p : Drain())
            ids.push_back(p.id);
        return ids;
    }
};

TEST_F(UIHub, DownloadRewardIsAskedForUnlessUpdatesAreHidden)
{
    Hub().MessageProc(481, nullptr, 0);
    ASSERT_EQ(RequestsWithId(138205).size(), 1u);
    EXPECT_TRUE(RequestsWithId(138205)[0].body.empty()) << "the id alone";
    m_settings->SetHideUpdate(true);
    Hub().MessageProc(481, nullptr, 0);
    // Requests pile up and are not cleared in between: a count still at 1 means the second message
    // sent nothing.
    EXPECT_EQ(RequestsWithId(138205).size(), 1u);
}

TEST_F(UIHub, LowMemoryNoticeOnceAndOnlyBelowTheLevelThreshold)
{
    struct Case {
        const char* what;
        int level;
        int row501;  // 0: no row
        bool notice;
    };
    // The notice needs a level strictly below the limit. Row 501 of the table sets the limit, and
    // 45 applies without that row: 44 gets the notice, 45 does not.
    const Case cases[] = {
        {"below the default 45", 44, 0, true},
        {"at the default 45", 45, 0, false},
        {"below the table's 60", 59, 60, true},
        {"at the table's 10", 10, 10, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh world for each: the notice is once per hub.
        DestroyWorld();
        ASSERT_NE(CreateWorld(), nullptr);
        Drain();
        fixtures::TableWriter table(fixtures::layouts::GlobalData());
        if (c.row501)
            table.AddRow({501, c.row501, ""});
        table.AddRow({1, 1, ""});
        ASSERT_TRUE(table.WriteFile(m_root + "/res/d_global.res"));
        // Init must come after the table is written, and the object stays in scope while the hub
        // handles both messages.
        CGlobalData globals;
        globals.Init();
        // _AddLevel takes a difference, so the current level is subtracted from the one wanted.
        Dax::CRole::GetInstance()->_AddLevel(c.level - Dax::CRole::GetInstance()->GetLevel());
        ASSERT_EQ(Dax::CRole::GetInstance()->GetLevel(), c.level);
        Hub().MessageProc(51, nullptr, 0);
        // The message is sent twice on purpose; one notice at most may come of it.
        Hub().MessageProc(51, nullptr, 0);
        const std::vector<unsigned int> ids = PostedIds();
        EXPECT_EQ(std::count(ids.begin(), ids.end(), 473u), c.notice ? 1 : 0);
    }
}

TEST_F(UIHub, WithoutAHeroMemoryShortPostsNothing)
{
    delete Dax::CRole::GetInstance();
    Hub().MessageProc(51, nullptr, 0);
    EXPECT_TRUE(PostedIds().empty());
}

TEST_F(UIHub, InitTakesTheNoticeBoxInUseOrMakesOneAndDeletesWhatItHolds)
{
    // Init adopts this box, so the test does not delete it: destroying the world does, as the null
    // instance afterwards shows. The second world then starts without a box and has to make its
    // own.
    Dax::CMessageBox* existing = new Dax::CMessageBox();
    Hub().Init();
    EXPECT_TRUE(Hub().IsInited());
    EXPECT_EQ(Hub().GetMessageBox(), existing);
    DestroyWorld();
    EXPECT_EQ(Dax::CMessageBox::GetInstance(), nullptr);

    ASSERT_NE(CreateWorld(), nullptr);
    Hub().Init();
    ASSERT_NE(Hub().GetMessageBox(), nullptr);
    EXPECT_EQ(Dax::CMessageBox::GetInstance(), Hub().GetMessageBox());
    DestroyWorld();
    EXPECT_EQ(Dax::CMessageBox::GetInstance(), nullptr);
}

} // namespace
