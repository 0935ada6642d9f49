// The ordered manager tables of the login-world entry, the repair update and the exit.

#include <set>
#include <string>
#include <typeindex>
#include <vector>

#include "BoxFixture.h"
#include "ManagerTable.h"
#include "Config/BuffDataMgr.h"
#include "Config/ChatTuiGao.h"
#include "Logic/EquipLogic/CollectLogic.h"
#include "SDK/Animation/AniAutoReleaseMgr.h"
#include "Logic/HorseWeapon/HorseWeaponLogic.h"
#include "Logic/Skill/RealmBasicDataMgr.h"
#include "Logic/Skill/RealmBreakDataMgr.h"
#include "Logic/Team/RoleTeam.h"
#include "Logic/zone/ZoneManager.h"
#include "SDK/core/Events.h"
#include "Utility/CMemoryMonitor.h"
#include "Utility/CMessageBox.h"
#include "World/ResourceSteps.h"

using namespace Dax;
namespace steps = Dax::ResourceSteps;

namespace {

using lifecycletest::Contains;
using lifecycletest::Everything;
using lifecycletest::Rows;
using lifecycletest::SManager;

// Stands in for the main logic: records its steps.
class CHostRecorder : public IResourceHost {
public:
    // Only notes the step and performs nothing, so a test can compare exactly what the tables
    // asked of the host and in which order.
    void RunHostStep(EHostStep step) override { steps.push_back(step); }
    std::vector<EHostStep> steps;
};

// The creation of one type fails while a test runs.
std::type_index g_failing = typeid(void);
// The fault hook is a plain function that cannot capture anything, so the type to fail is passed
// through the global. Its initial value, void, matches no manager.
bool FailOne(const std::type_info& type)
{
    return std::type_index(type) == g_failing;
}

class ResourceStepsTest : public lifecycletest::BoxWorldTest {
protected:
    void TearDown() override
    {
        // The fault is lifted first, in case a failed ASSERT left the test while it was still set.
        SetSingletonCreateFault(nullptr);
        steps::Run(steps::UnInitRes(), m_host);
        // The deletion table leaves the memory monitor alone, so it is destroyed separately; most
        // tests never made one.
        CMemoryMonitor::DestroyInstance();
        BoxWorldTest::TearDown();
    }

    bool CreateAll() { return steps::Run(steps::InitRes(), m_host); }

    // Uses EXPECT with the manager's name, so one run lists every manager in the wrong state
    // instead of stopping at the first.
    static void ExpectAll(const std::vector<SManager>& managers, bool exist)
    {
        for (const SManager& m : managers)
            EXPECT_EQ(m.instance() != nullptr, exist) << m.name;
    }

    CHostRecorder m_host;
};

TEST_F(ResourceStepsTest, CreationMakesEveryManagerOnce)
{
    // With an empty list all the loops below would pass without checking anything.
    ASSERT_FALSE(Everything().empty());
    ExpectAll(Everything(), false);
    size_t before = AssertBoxes();
    ASSERT_TRUE(CreateAll());
    ExpectAll(Everything(), true);

    std::vector<const void*> first;
    for (const SManager& m : Everything())
        first.push_back(m.instance());
    // Running the table again must keep the existing objects. Equal addresses show that none was
    // replaced, and the unchanged assertion count shows that none was constructed twice.
    for (int again = 0; again < 2; ++again) {
        ASSERT_TRUE(CreateAll());
        std::vector<SManager> all = Everything();
        for (size_t i = 0; i < all.size(); ++i)
            EXPECT_EQ(all[i].instance(), first[i]) << all[i].name << " made twice";
    }
    EXPECT_EQ(AssertBoxes(), before) << "a manager was constructed a second time";
    EXPECT_TRUE(m_host.steps.empty()) << "creation needs nothing of the main logic";
}

TEST_F(ResourceStepsTest, TheTablesDeleteWhatTheyMake)
{
    // A manager added to the creation table and forgotten in a deletion table fails here.
    std::vector<SManager> repair = Rows(steps::UnInitRes(), EStepKind::kDelete);
    std::vector<SManager> exit = Rows(steps::UnInit(), EStepKind::kDelete);
    for (const SManager& m : Everything()) {
        EXPECT_TRUE(Contains(repair, m.name)) << m.name << " survives the repair update";
        EXPECT_TRUE(Contains(exit, m.name)) << m.name << " survives the exit";
    }
    // No table names a manager twice.
    for (const std::vector<SResourceStep>* table : {&steps::InitRes(), &steps::UnInitRes(), &steps::UnInit()}) {
        std::set<std::string> seen;
        for (const SResourceStep& step : *table)
            EXPECT_TRUE(seen.insert(step.name).second) << step.name << " twice";
    }
}

// The test calls neither the constructor nor Init of the question box, so running the creation
// table must be enough to make it answer its event.
TEST_F(ResourceStepsTest, QuestionBoxListensOnceCreated)
{
    ASSERT_TRUE(CreateAll());
    uiw::UiWriter w;
    uiw::Common root;
    root.name = "updatanews";
    root.width = 400, root.height = 200;
    // No children are needed, as the test looks only at the window and the answer id.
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

// Covers three groups: managers from the creation table, which must go; the weapon logic, made
// elsewhere but released here too; and the monitor, settings and language words, which must stay.
TEST_F(ResourceStepsTest, RepairUpdateDeletesWhatCreationMade)
{
    ASSERT_TRUE(CreateAll());
    new CHorseWeaponLogic();  // made by the game world, released with the tables
    new CMemoryMonitor();     // made at start-up, must survive
    ASSERT_TRUE(steps::Run(steps::UnInitRes(), m_host));
    ExpectAll(Everything(), false);
    EXPECT_EQ(CHorseWeaponLogic::GetInstance(), nullptr);
    // The whole list is compared, so the repair update must ask the host for this one step and
    // nothing else.
    EXPECT_EQ(m_host.steps, std::vector<EHostStep>{EHostStep::kClearResFlag});
    EXPECT_NE(CMemoryMonitor::GetInstance(), nullptr);
    EXPECT_NE(CSystemSetting::GetInstance(), nullptr);
    EXPECT_NE(CLanguageWords::GetInstance(), nullptr);

    // The next entry makes them again.
    ASSERT_TRUE(CreateAll());
    ExpectAll(Everything(), true);
}

// The first run already finds nothing to delete, and the second shows that repeating it is
// harmless as well.
TEST_F(ResourceStepsTest, DeletionToleratesAbsentManagers)
{
    EXPECT_TRUE(steps::Run(steps::UnInitRes(), m_host));
    EXPECT_TRUE(steps::Run(steps::UnInitRes(), m_host));
    ExpectAll(Everything(), false);
}

// A failed creation either ends the run or is passed over, depending on the row. For the zone
// manager Run returns false and the later CChatTuoGao stays absent; for the buff table Run returns
// true and the later CRoleTeam exists. Both open one assertion box.
TEST_F(ResourceStepsTest, OnlyTheLoginRoadsManagersStopCreation)
{
    struct Case {
        const char* what;
        std::type_index type;
        bool stops;
        const void* (*after)();  // made only when creation went on
    } cases[] = {
        {"realm break table", typeid(CRealmBreakDataMgr), true,
         [] { return static_cast<const void*>(CRealmBasicDataMgr::GetInstance()); }},
        {"realm basic table", typeid(CRealmBasicDataMgr), true,
         [] { return static_cast<const void*>(CAniAutoReleaseMgr::GetInstance()); }},
        {"zone manager", typeid(CZoneManager), true,
         [] { return static_cast<const void*>(CChatTuoGao::GetInstance()); }},
        {"buff table", typeid(CBuffDataMgr), false,
         [] { return static_cast<const void*>(CRoleTeam::GetInstance()); }},
        {"team list", typeid(CRoleTeam), false,
         [] { return static_cast<const void*>(CCollectLogic::GetInstance()); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        g_failing = c.type;
        SetSingletonCreateFault(&FailOne);
        size_t boxes = AssertBoxes();
        EXPECT_EQ(CreateAll(), !c.stops);
        EXPECT_EQ(AssertBoxes(), boxes + 1) << "a failed creation opens the assertion box";
        EXPECT_EQ(c.after() != nullptr, !c.stops);
        SetSingletonCreateFault(nullptr);

        // Once memory is back the next entry completes.
        EXPECT_TRUE(CreateAll());
        ExpectAll(Everything(), true);
        // Clears the managers for the next case: a type that still existed would not be created
        // again, and its fault would never fire.
        steps::Run(steps::UnInitRes(), m_host);
    }
}

} // namespace
