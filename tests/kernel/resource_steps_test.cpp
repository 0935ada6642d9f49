// The ordered manager lists of the login-world entry, the repair update and the exit.

#include <functional>
#include <string>
#include <vector>

#include "BoxFixture.h"
#include "ManagerTable.h"
#include "SDK/core/Events.h"
#include "Utility/CMemoryMonitor.h"
#include "World/ResourceSteps.h"

using namespace Dax;
namespace steps = Dax::ResourceSteps;

namespace {

using lifecycletest::Everything;
using lifecycletest::LateManagers;
using lifecycletest::SManager;
using lifecycletest::Tables;

class ResourceStepsTest : public lifecycletest::BoxWorldTest {
protected:
    void TearDown() override
    {
        steps::Run(steps::DeleteTables());
        steps::Run(steps::DeleteLate());
        delete CMemoryMonitor::GetInstance();
        BoxWorldTest::TearDown();
    }

    bool CreateAll() { return steps::Run(steps::CreateTables()) && steps::Run(steps::CreateLate()); }

    static void ExpectAll(const std::vector<SManager>& managers, bool exist)
    {
        for (const SManager& m : managers)
            EXPECT_EQ(m.instance() != nullptr, exist) << m.name;
    }
};

TEST_F(ResourceStepsTest, CreationMakesEveryManagerOnce)
{
    ExpectAll(Everything(), false);
    size_t before = AssertBoxes();
    ASSERT_TRUE(CreateAll());
    ExpectAll(Everything(), true);

    std::vector<const void*> first;
    for (const SManager& m : Everything())
        first.push_back(m.instance());
    for (int again = 0; again < 2; ++again) {
        ASSERT_TRUE(CreateAll());
        std::vector<SManager> all = Everything();
        for (size_t i = 0; i < all.size(); ++i)
            EXPECT_EQ(all[i].instance(), first[i]) << all[i].name << " made twice";
    }
    EXPECT_EQ(AssertBoxes(), before) << "a manager was constructed a second time";
}

TEST_F(ResourceStepsTest, QuestionBoxListensOnceCreated)
{
    ASSERT_TRUE(steps::Run(steps::CreateTables()));
    uiw::UiWriter w;
    uiw::Common root;
    root.name = "updatanews";
    root.width = 400, root.height = 200;
    w.Root(root, 0);
    SaveLayout("updatanews.ui", w);
    CMessageBoxYesNoEvent ask;
    ask.nMsgId = 23;
    ask.strText = "退出";
    m_bus->DispatchEvent(ask);
    ASSERT_NE(CMessageBoxYesNo::Getinstance(), nullptr);
    EXPECT_NE(CMessageBoxYesNo::Getinstance()->GetWindow(), nullptr);
    EXPECT_EQ(CMessageBoxYesNo::Getinstance()->GetAnswerMsg(), 23);
}

TEST_F(ResourceStepsTest, RepairUpdateDeletesWhatCreationMade)
{
    ASSERT_TRUE(CreateAll());
    new CHorseWeaponLogic();  // made by the game world, released with the tables
    new CMemoryMonitor();     // made at start-up, must survive
    ASSERT_TRUE(steps::Run(steps::DeleteTables()));
    ExpectAll(Tables(), false);
    EXPECT_EQ(CHorseWeaponLogic::GetInstance(), nullptr);
    ExpectAll(LateManagers(), true);
    ASSERT_TRUE(steps::Run(steps::DeleteLate()));
    ExpectAll(Everything(), false);
    EXPECT_NE(CMemoryMonitor::GetInstance(), nullptr);
    EXPECT_NE(CSystemSetting::GetInstance(), nullptr);
    EXPECT_NE(CLanguageWords::GetInstance(), nullptr);

    // The next entry makes them again.
    ASSERT_TRUE(CreateAll());
    ExpectAll(Everything(), true);
}

TEST_F(ResourceStepsTest, DeletionListsTolerateAbsentManagers)
{
    const std::vector<SResourceStep>* lists[] = {&steps::DeleteTables(), &steps::DeleteLate(),
                                                 &steps::DeleteTablesAtExit()};
    for (const std::vector<SResourceStep>* list : lists) {
        EXPECT_TRUE(steps::Run(*list));
        EXPECT_TRUE(steps::Run(*list));
    }
    ExpectAll(Everything(), false);
}

TEST_F(ResourceStepsTest, ExitListsDeleteTheStartUpSingletonsToo)
{
    ASSERT_TRUE(CreateAll());
    new CMemoryMonitor();
    ASSERT_TRUE(steps::Run(steps::DeleteTablesAtExit()));
    // Tables the exit drops later are still there after the first exit list.
    EXPECT_NE(CHorseDataMgr::GetInstance(), nullptr);
    EXPECT_NE(CRoleTeam::GetInstance(), nullptr);
    EXPECT_EQ(CSkillDataMgr::GetInstance(), nullptr);
    EXPECT_EQ(CRealmBasicDataMgr::GetInstance(), nullptr);

    // The fixture's settings and text table are deleted by the exit list.
    m_settings = nullptr;
    m_words = nullptr;
    ASSERT_TRUE(steps::Run(steps::DeleteRestAtExit()));
    EXPECT_EQ(CMemoryMonitor::GetInstance(), nullptr);
    EXPECT_EQ(CSystemSetting::GetInstance(), nullptr);
    EXPECT_EQ(CLanguageWords::GetInstance(), nullptr);
    EXPECT_EQ(CExchangeFileMgr::GetInstance(), nullptr);
    // The question box goes with the event bus, not in these lists.
    EXPECT_NE(CMessageBoxYesNo::Getinstance(), nullptr);
    delete CMessageBoxYesNo::Getinstance();
    // The template table and the animation keep-alive have exit steps of their own.
    std::vector<SManager> rest;
    for (const SManager& m : Everything()) {
        std::string name = m.name;
        if (name != "CTempletMgr" && name != "CAniAutoReleaseMgr")
            rest.push_back(m);
    }
    ExpectAll(rest, false);
    EXPECT_NE(CTempletMgr::GetInstance(), nullptr);
    EXPECT_NE(CAniAutoReleaseMgr::GetInstance(), nullptr);
}

} // namespace
