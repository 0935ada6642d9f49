// The showcase's readers: its configuration "Config/database/Exhibit.xml" (first
// byte 0: the rest is the file) and the local fight result 102102 handed to a
// standing showcase (1: the rest is the payload). Whatever the bytes, no more groups
// or monsters are kept than the file can hold, nothing reads past the payload, and
// deleting the showcase leaves none of its singletons behind.

#include <string>
#include <vector>

#include "Eneity/EntityManager/EntityManager.h"
#include "Eneity/Role/Role.h"
#include "Eneity/TempletMgr.h"
#include "fixtures/ExhibitConfig.h"
#include "fixtures/ResWriter.h"
#include "fixtures/TableLayouts.h"
#include "FuzzSupport.h"
#include "Logic/Login/CExhibit.h"
#include "maps/ExhibitMap.h"
#include "Message/CPublicDispatcher.h"
#include "Message/MsgIds.h"
#include "SDK/gui/CWidgetMgr.h"
#include "ShowObject/SceneMgr.h"
#include "ui/ExhibitLayouts.h"
#include "World/GameMap.h"

namespace {

std::string DefaultConfig()
{
    fixtures::ExhibitConfigWriter config;
    config.Skill("10003,2_10011,3");
    fixtures::ExhibitMonsterInfo a;
    a.templateId = 501, a.x = 94, a.y = 46, a.direction = 1, a.speed = 100, a.group = 1;
    config.Monster("m1", a);
    fixtures::ExhibitMonsterInfo b = a;
    b.x = 96, b.group = 2;
    config.Monster("m2", b);
    return config.Xml();
}

void SetUp()
{
    static bool s_done = [] {
        fuzz::SetUpEngine();
        const std::string& root = fuzz::AssetRoot();
        Dax::CSceneMgr* scenes = new Dax::CSceneMgr();
        if (!scenes->Init()) fuzz::Fail("no scene");
        (new Dax::CPublicDispatcher())->InitEventListener();
        if (!mapw::WriteExhibitMap(root)) fuzz::Fail("map 42101 not written");
        if (!uiw::SaveExhibitAssets(root)) fuzz::Fail("showcase layouts not written");
        const std::vector<fixtures::Column> columns = fixtures::MonsterTableColumns();
        fixtures::TableWriter table(columns);
        for (int id : {430, 330, 501})
            table.AddRow(fixtures::LayoutRow(columns, {{1, id}, {2, "m"}, {5, 1}, {7, "wolf"}, {14, 0}}));
        if (!table.WriteFile(root + "/res/d_monster.res")) fuzz::Fail("monster table not written");
        new Dax::CTempletMgr();
        new Dax::CWidgetMgr();
        return true;
    }();
    (void)s_done;
}

void CheckNothingLeft()
{
    fuzz::Check(Dax::CRole::GetInstance() == nullptr, "the hero outlived the showcase");
    fuzz::Check(Dax::CEntityManager::GetInstance() == nullptr, "the registry outlived the showcase");
    fuzz::Check(Dax::GameMap::GetInstance() == nullptr, "the map outlived the showcase");
    fuzz::Check(Dax::CWidgetMgr::GetInstance()->getChildren().empty(), "a window outlived the showcase");
}

// What the showcase's messages may move.
std::vector<long long> ShowState(const Dax::CExhibit& e)
{
    return {static_cast<long long>(e.GetExhibitState()), e.GetStep(), e.GetJumpStep(), e.GetShieldStep(),
            e.GetSkillGroup(), e.IsSkillCasting(), e.GetTouchTarget(), static_cast<long long>(e.GetStoryCount()),
            static_cast<long long>(e.GetBuffInstId())};
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    SetUp();
    fuzz::InputCursor in(data, size);
    const uint8_t kind = in.Byte();
    if (kind % 2 == 0) {
        fuzz::WriteAsset(Dax::CExhibit::kConfigFile, in.Rest(), in.RestSize());
        if (Dax::CExhibit* exhibit = Dax::CExhibit::Create()) {
            // Every group and every monster section takes bytes of the file.
            fuzz::Check(exhibit->GetSkillAttacks().size() <= in.RestSize(), "more groups than the file holds");
            fuzz::Check(exhibit->GetMonsterCreates().size() <= in.RestSize(), "more monsters than the file holds");
            if (!exhibit->GetSkillAttacks().empty() || !exhibit->GetMonsterCreates().empty()) fuzz::Reached();
            delete exhibit;
        }
    } else {
        fuzz::WriteAsset(Dax::CExhibit::kConfigFile, DefaultConfig());
        Dax::CExhibit* exhibit = Dax::CExhibit::Create();
        if (!exhibit) fuzz::Fail("the showcase does not build on its own configuration");
        // Copied so that a read past the input is a read past an allocation.
        std::vector<unsigned char> payload(in.Rest(), in.Rest() + in.RestSize());
        const std::vector<long long> before = ShowState(*exhibit);
        exhibit->MessageProc(MsgId::kHeroFightResult, payload.empty() ? nullptr : payload.data(),
                             static_cast<unsigned int>(payload.size()));
        exhibit->MessageProc(MsgId::kExhibitSkillGrid, payload.empty() ? nullptr : payload.data(),
                             static_cast<unsigned int>(payload.size()));
        if (ShowState(*exhibit) != before) fuzz::Reached();
        delete exhibit;
    }
    CheckNothingLeft();
    fuzz::AfterInput();
    return 0;
}
