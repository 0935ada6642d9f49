// The game world's start, first map, map change and teardown.

#include "WorldFixture.h"
#include "Engine/RefPtr.h"

#include <cstring>

#include "Logic/AutoMachine/AutoMachineRule.h"
#include "Activity/Task/TaskMgr.h"
#include "Config/ShopDataMgr.h"
#include "Config/StrengDataMgr.h"
#include "Config/ZoneDataMgr.h"
#include "Eneity/EntityManager/EntityManager.h"
#include "Eneity/Role/Role.h"
#include "Logic/Bulletin/Bulletin.h"
#include "Logic/ChangeName/ChangeNameCardLogic.h"
#include "Logic/ChatLogic/ChatDateMgr.h"
#include "Logic/Cloak/CLoakLogic.h"
#include "Logic/FourBeasts/FourBeastsLogic.h"
#include "Logic/Friend/FriendManager.h"
#include "Logic/Friend/FriendsLogic.h"
#include "Logic/Guild/CGuildManager.h"
#include "Logic/MainLogicUI/InterfaceFunEx.h"
#include "Logic/QiXiFlowers/QiXiFlowerLogic.h"
#include "Logic/Tips/TipsMgr.h"
#include "Logic/Trade/TradeSystem.h"
#include "Logic/WorldSearch/WorldSearch.h"
#include "Logic/scriptsManager/ScriptsManager.h"
#include "Logic/zone/ShaChangeBaiZhanLogic.h"
#include "ShowObject/Notice/GameNotice.h"
#include "Logic/HorseWeapon/HorseWeaponLogic.h"
#include "Logic/Login/CLoadingUI.h"
#include "Logic/Package/BackPackage.h"
#include "Logic/Package/CItemUse.h"
#include "Logic/Shop/Shop.h"
#include "Logic/Shop/VipAuthorityDataMgr.h"
#include "Logic/StarArray/StarArrayLogic.h"
#include "Logic/scriptsManager/LuaManager.h"
#include "SDK/Map/TileMap.h"
#include "SDK/Map/ViewPort.h"
#include "SDK/core/Events.h"
#include "SDK/gui/CWidgetForm.h"
#include "ShowObject/GameGuide.h"
#include "Utility/CGlobalInstanceMsg.h"
#include "World/GameMap.h"
#include "../entity/EntityKit.h"
#include "fixtures/VipTables.h"

using namespace worldtest;

namespace {

// Every singleton the world makes, in its teardown order.
std::vector<std::type_index> TeardownOrder()
{
    using namespace Dax;
    // The order is part of what is checked:
    // DestroyFreesEverySingletonInOrderAndNoEngineObjectOutlivesTheWorld compares this list
    // element by element with what the teardown destroyed. A singleton that is added to the world
    // or moved in its teardown has to be added or moved here as well.
    return {typeid(CTaskMgr),          typeid(CGameGuide),          typeid(CGameNotice),
            typeid(CGuildManager),     typeid(CFriendManager),      typeid(CEntityManager),
            typeid(CRole),             typeid(CGlobalInstanceMsg),  typeid(ZoneDataMgr),
            typeid(CLoadingUI),        typeid(GameMap),             typeid(CBackPackage),
            typeid(CInterfaceFunEx),   typeid(CTradeSystem),        typeid(CFriendsLogic),
            typeid(CWorldSearch),      typeid(CTipsMgr),            typeid(CShop),
            typeid(CShopDataMgr),      typeid(CItemStrengDataMgr),  typeid(CChatDateMgr),
            typeid(CBulletin),         typeid(CItemUse),            typeid(CAutoMachineRule),
            typeid(CHorseWeaponLogic), typeid(CLuaManager),         typeid(CScriptsManager),
            typeid(CStarArrayLogic),   typeid(CCLoakLogic),         typeid(CShaChangeBaiZhanLogic),
            typeid(CQiXiFlowerLogic),  typeid(CFourBeastsLogic),    typeid(CChangeNameCardLogic)};
}

// Strings make a failed comparison readable. The names come from the compiler and differ between
// compilers, so they are only good for comparing with other names of the same build.
std::vector<std::string> Names(const std::vector<std::type_index>& types)
{
    std::vector<std::string> out;
    for (const std::type_index& t : types)
        out.push_back(t.name());
    return out;
}

// True as soon as one of these singletons exists. It asks for only some of the types in
// TeardownOrder; where completeness matters, the tests also use a SingletonLog. It relies on
// GetInstance giving null, and not making the object, when there is none.
bool AnyWorldSingleton()
{
    return Dax::CEntityManager::GetInstance() || Dax::CRole::GetInstance() ||
           Dax::CGlobalInstanceMsg::GetInstance() || Dax::ZoneDataMgr::GetInstance() ||
           Dax::CLoadingUI::GetInstance() || Dax::GameMap::GetInstance() || Dax::CBackPackage::GetInstance() ||
           Dax::CShop::GetInstance() || Dax::CGameGuide::GetInstance() || CLuaManager::GetInstance() ||
           Dax::CTaskMgr::GetInstance() || Dax::CTipsMgr::GetInstance() || Dax::CScriptsManager::GetInstance() ||
           Dax::CFriendManager::GetInstance() || Dax::CChangeNameCardLogic::GetInstance();
}

class LifeCycle : public WorldTest {};

TEST_F(LifeCycle, StartsWithTheHeroTheMapAndTheLoadingWindow)
{
    // The layout has to be written before the world is made: without it the start fails, as the
    // next test shows.
    WriteLoadingAssets();
    ASSERT_NE(CreateWorld(), nullptr);
    ASSERT_NE(Dax::CRole::GetInstance(), nullptr);
    ASSERT_NE(Dax::GameMap::GetInstance(), nullptr);
    ASSERT_NE(Dax::CEntityManager::GetInstance(), nullptr);
    Dax::CLoadingUI* loading = Dax::CLoadingUI::GetInstance();
    ASSERT_NE(loading, nullptr);
    ASSERT_NE(loading->GetForm(), nullptr);
    // The form is compared by address, so the name "form_load" has to lead to the very window the
    // loading UI holds and not to a second one built from the same layout.
    EXPECT_EQ(m_widgets->getWidgetForm("form_load"), loading->GetForm()) << "the window is registered";
    EXPECT_NE(loading->GetPostForm(), nullptr);
    EXPECT_EQ(loading->GetNameList(0), (std::vector<std::string>{"赵", "钱", "孙"}));
    EXPECT_EQ(loading->GetNameList(2).size(), 3u);
    EXPECT_EQ(m_world->GetTouchOwner(), 0);
    EXPECT_FALSE(m_world->IsChangingMap());
    // The friend list is asked for once at every start.
    EXPECT_EQ(RequestsWithId(119201).size(), 1u);
    // A frame over every singleton the world made.
    m_world->Update(1.f / 60.f);
}

// The start is made to fail at different points, twice through its files and twice through a
// singleton that cannot be created. After each failure the same checks apply: no world, no
// singleton left, no registered window.
TEST_F(LifeCycle, AStartThatFailsHalfWayLeavesNothingBehind)
{
    struct Case {
        const char* what;
        bool layout;
        bool postForm;
        const std::type_info* failing;  // a creation that fails as if memory ran out
    };
    const Case cases[] = {
        {"no loading layout", false, true, nullptr},
        {"a layout without its post area", true, false, nullptr},
        {"no hero", true, true, &typeid(Dax::CRole)},
        {"no loading window", true, true, &typeid(Dax::CLoadingUI)},
    };
    // Static, so that the lambda handed over below can read it without a capture; each case
    // changes the value before it makes its world.
    static const std::type_info* s_failing = nullptr;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        uiw::LoadingOptions options;
        options.postForm = c.postForm;
        WriteLoadingAssets(options);
        // The other assets stay in place, so the missing layout is the one thing that can stop
        // this start.
        if (!c.layout)
            std::remove((m_root + "/ui/960X640/loading.ui").c_str());
        s_failing = c.failing;
        // With a null s_failing the hook refuses nothing, so the first two cases run with it
        // installed and fail through their files alone. In the others just the named type fails.
        Dax::SetSingletonCreateFault([](const std::type_info& type) { return s_failing && type == *s_failing; });
        {
            // The log is opened before the world is made and closed after the check, so it sees
            // the creations of this start and can tell which of them were not undone.
            SingletonLog log;
            EXPECT_EQ(CreateWorld(), nullptr);
            EXPECT_TRUE(log.Alive().empty()) << "left: " << (log.Alive().empty() ? "" : log.Alive()[0]);
        }
        // The hook stays in force until it is cleared; left in place, it would make the same
        // creation fail in whatever runs next.
        Dax::SetSingletonCreateFault(nullptr);
        EXPECT_FALSE(AnyWorldSingleton());
        EXPECT_EQ(m_widgets->getWidgetForm("form_load"), nullptr);
        // Objects the failed start left to the autorelease pool go only when it is drained. Doing
        // it here keeps them out of the next case and lets the frame count after the loop reach 0.
        engine::PoolManager::getInstance()->drain();
    }
    // The sheet the loading window loaded went with it (the fixture counts the objects).
    EXPECT_EQ(engine::SpriteFrameCache::getInstance()->getFrameCount(), 0u);
}

TEST_F(LifeCycle, AStartKeepsTheSingletonsThatWereThereAndFreesOnlyItsOwnOnFailure)
{
    // A registry and a tutorial from before: taken over, not made, not deleted by the undo.
    Dax::CEntityManager* registry = new Dax::CEntityManager();
    // Constructing the object is enough to make it the one GetInstance returns, so the start finds
    // both singletons already there.
    Dax::CGameGuide* guide = new Dax::CGameGuide();
    // This removes the loading layout, so the start fails and has to undo its own work while the
    // two older singletons stand.
    std::remove((m_root + "/ui/960X640/loading.ui").c_str());
    EXPECT_EQ(CreateWorld(), nullptr);
    EXPECT_EQ(Dax::CEntityManager::GetInstance(), registry);
    EXPECT_EQ(Dax::CGameGuide::GetInstance(), guide);
    EXPECT_EQ(Dax::CRole::GetInstance(), nullptr);
    // The start failed and left these two alone, so they still belong to the test, which has to
    // free them itself.
    delete guide;
    delete registry;
}

TEST_F(LifeCycle, DestroyFreesEverySingletonInOrderAndNoEngineObjectOutlivesTheWorld)
{
    WriteLoadingAssets();
    ASSERT_NE(CreateWorld(), nullptr);
    // A map is loaded first so that the teardown also has the map's objects and the rebuilt
    // loading window to free, not only what a bare start makes.
    FirstMap(kMapId);
    {
        // Opened only now, after the start and the first map. The log then holds the destructions
        // of the teardown alone, without the loading window or other objects that were replaced
        // earlier.
        SingletonLog log;
        DestroyWorld();
        EXPECT_EQ(Names(log.Destroyed(TeardownOrder())), Names(TeardownOrder()));
    }
    EXPECT_FALSE(AnyWorldSingleton());
    // The pool may hold the last reference to objects that were released during the teardown, so
    // it is drained before the sprite frames are counted.
    engine::PoolManager::getInstance()->drain();
    EXPECT_EQ(engine::SpriteFrameCache::getInstance()->getFrameCount(), 0u);
    EXPECT_EQ(m_widgets->getWidgetForm("form_load"), nullptr);
}

// The privilege table is no world singleton: made on its first use, it lives until the
// process ends, and every start of a game world reads it again.
TEST_F(LifeCycle, ThePrivilegeTableOutlivesTheWorldAndIsReadAgainAtEveryStart)
{
    // The row is written before the first start, so the value 20 found after the world's end
    // proves that the table's contents outlived the world, and not only its address.
    fixtures::VipRowSpec row;
    row.type = 3;
    row.rankValue = 20;
    ASSERT_TRUE(fixtures::VipTable({row}).WriteFile(m_root + "/res/d_vip.res"));
    WriteLoadingAssets();
    ASSERT_NE(CreateWorld(), nullptr);
    Dax::CVipAuthorityDataMgr* table = Dax::CSingleton<Dax::CVipAuthorityDataMgr>::GetInstance();
    ASSERT_NE(table, nullptr);
    // The table lives as long as the process, so earlier tests may have raised this count already.
    // It is noted here and only the difference is checked.
    const int reads = table->GetInitCount();
    DestroyWorld();
    ASSERT_EQ(Dax::CSingleton<Dax::CVipAuthorityDataMgr>::GetInstance(), table) << "the world's end took it along";
    ASSERT_NE(table->GetVipData(3), nullptr);
    EXPECT_EQ(table->GetVipData(3)->rankValue, 20);

    ASSERT_NE(CreateWorld(), nullptr);
    EXPECT_EQ(Dax::CSingleton<Dax::CVipAuthorityDataMgr>::GetInstance(), table);
    // Exactly one more: the second start reads the table again, and reads it only once.
    EXPECT_EQ(table->GetInitCount(), reads + 1);
}

TEST_F(LifeCycle, TheHeroInTheRegistryGoesWithTheRegistry)
{
    WriteLoadingAssets();
    ASSERT_NE(CreateWorld(), nullptr);
    Dax::CRole* hero = Dax::CRole::GetInstance();
    // The id has to be set before PushEntity, because the registry files an entity under the id it
    // has at that moment.
    hero->_SetEntityID(7);
    Dax::CEntityManager::GetInstance()->PushEntity(hero);
    // The registry is destroyed before the hero's turn comes and takes the registered hero with
    // it. The teardown must then find no hero left; deleting it again would be a double free.
    DestroyWorld();
    EXPECT_EQ(Dax::CRole::GetInstance(), nullptr);
    EXPECT_EQ(Dax::CEntityManager::GetInstance(), nullptr);
}

TEST_F(LifeCycle, FirstMapLoadsItAndReportsTheVisibleSize)
{
    WriteLoadingAssets();
    ASSERT_NE(CreateWorld(), nullptr);
    Listen(CLoginBeginLoadingGameWorld::EventName);
    int announced = 0;
    // The map id is copied inside the handler because the event is only a reference for the length
    // of the call. The cast holds because this is the one event the test listens for.
    m_recorder.onEvent = [&](Event& e) { announced = static_cast<CLoginBeginLoadingGameWorld&>(e).nMapId; };
    // The reference also keeps the first window's address in use, so the new window cannot be
    // given the same one and the comparison by address below means something.
    engine::RefPtr<Dax::CWidgetForm> firstWindow(Dax::CLoadingUI::GetInstance()->GetForm());  // kept to see it go
    FirstMap(kMapId);

    EXPECT_EQ(announced, kMapId);
    EXPECT_EQ(Dax::CRole::GetInstance()->GetMapID(), kMapId);
    EXPECT_EQ(Dax::GameMap::GetInstance()->GetMapID(), kMapId);
    EXPECT_EQ(Dax::GameMap::GetInstance()->GetXTiledNum(), 40);
    // 40 tiles of 25 pixels make the width of 1000; the height of 500 is 20 rows of the same size.
    EXPECT_EQ(Dax::CViewPort::GetInstance()->GetMapSize().width, 1000.f);
    EXPECT_EQ(Dax::CViewPort::GetInstance()->GetMapSize().height, 500.f);
    // The loading window was taken down and built afresh.
    Dax::CLoadingUI* loading = Dax::CLoadingUI::GetInstance();
    ASSERT_NE(loading->GetForm(), nullptr);
    EXPECT_NE(loading->GetForm(), firstWindow);
    if (firstWindow) {
        EXPECT_EQ(firstWindow->getParent(), nullptr) << "the first window is taken down";
    }
    EXPECT_EQ(m_widgets->getWidgetForm("form_load"), loading->GetForm());

    std::vector<Request> done = RequestsWithId(100204);
    ASSERT_EQ(done.size(), 1u);
    // After a leading zero byte come two big-endian 32-bit numbers: 0x3c0 is 960 and 0x280 is 640,
    // the visible width and height. The length 9 is given because the text has zero bytes in it,
    // the first at its very start.
    EXPECT_EQ(done[0].body, std::string("\0\0\0\x03\xc0\0\0\x02\x80", 9));
    std::vector<Posted> posted = Drain();
    ASSERT_FALSE(posted.empty());
    // Only the last posted message is checked: whatever else the first map posts has to come
    // before 298.
    EXPECT_EQ(posted.back().id, 298u);
    EXPECT_TRUE(posted.back().payload.empty());
}

TEST_F(LifeCycle, AShortFirstMapMessageIsDropped)
{
    WriteLoadingAssets();
    ASSERT_NE(CreateWorld(), nullptr);
    const char two[2] = {1, 2};
    // Both calls go past the message queue straight to the handler. Neither a message that is too
    // short nor a null one may report a size to the server or touch the hero's map id, which stays
    // at its starting 0.
    m_world->_InitRes(two, sizeof(two));
    m_world->_InitRes(nullptr, 0);
    EXPECT_TRUE(RequestsWithId(100204).empty());
    EXPECT_EQ(Dax::CRole::GetInstance()->GetMapID(), 0);
}

TEST_F(LifeCycle, MapChangeKeepsTheHeroAndEmptiesEverythingElse)
{
    WriteLoadingAssets();
    ASSERT_NE(CreateWorld(), nullptr);
    FirstMap(kMapId);
    Dax::CRole* hero = Dax::CRole::GetInstance();
    // The hero is registered by hand under 7, so that the map change has an entity to carry over
    // as well as one to remove.
    hero->_SetEntityID(7);
    Dax::CEntityManager::GetInstance()->PushEntity(hero);
    bool monsterGone = false;
    auto* monster = new entitytest::TestEntity(900, Dax::ECT_MONSTER);
    // The entity sets this flag when it is deleted. The test has to learn of it this way, since it
    // may not touch the monster after the map change.
    monster->deleted = &monsterGone;
    Dax::CEntityManager::GetInstance()->PushEntity(monster);
    engine::Node* mapLayer = m_scenes->GetScene()->GetMapNode();
    ASSERT_NE(mapLayer, nullptr);
    // Something else on the map layer besides the background goes too.
    engine::Node* stray = engine::Node::create();
    m_scenes->AddChild(stray, Dax::ELayer_Map, 0);
    // The two children are the first map's background and the stray node.
    ASSERT_EQ(mapLayer->getChildrenCount(), 2u);

    // A map id of 0 or less changes nothing.
    m_world->ChangeMap(0);
    m_world->ChangeMap(-3);
    EXPECT_FALSE(monsterGone);
    EXPECT_EQ(Dax::GameMap::GetInstance()->GetMapID(), kMapId);

    std::vector<std::type_index> destroyed, constructed;
    {
        // The log covers the map change alone, so the one destruction and the one construction
        // counted below are the swap of registries it makes.
        SingletonLog log;
        m_world->ChangeMap(kOtherMapId);
        destroyed = log.Destroyed({typeid(Dax::CEntityManager)});
        constructed = log.Constructed({typeid(Dax::CEntityManager)});
    }
    EXPECT_TRUE(monsterGone);
    EXPECT_EQ(destroyed.size(), 1u) << "the old entity manager is gone";
    EXPECT_EQ(constructed.size(), 1u) << "a new one in its place";
    // The instance has to be fetched again, since a pointer taken before the change would lead to
    // the deleted registry.
    Dax::CEntityManager* after = Dax::CEntityManager::GetInstance();
    ASSERT_NE(after, nullptr);
    // The same hero object has to be found under its old id. It must therefore be taken out of the
    // old registry before that one is destroyed, or it would be freed along with the monster.
    EXPECT_EQ(after->GetEntity(7), hero);
    EXPECT_EQ(after->GetEntity(900), nullptr);
    EXPECT_EQ(after->GetEntityChache().size(), 1u);
    EXPECT_EQ(Dax::GameMap::GetInstance()->GetMapID(), kOtherMapId);
    // The other map is 30 tiles wide: 30 times 25 pixels are 750.
    EXPECT_EQ(Dax::CViewPort::GetInstance()->GetMapSize().width, 750.f);
    EXPECT_FALSE(m_world->IsChangingMap());
    // The layer was emptied; the new map's background is all it holds.
    ASSERT_EQ(mapLayer->getChildrenCount(), 1u);
    EXPECT_EQ(mapLayer->getChildren()[0], static_cast<engine::Node*>(Dax::GameMap::GetInstance()->GetTileMap()));
}

} // namespace
