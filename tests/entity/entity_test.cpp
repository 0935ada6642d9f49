/*
 * Checks the class-type chain, the behaviour of single entities on a map and the registry that
 * owns, updates and deletes them. The EntityOnMap fixture writes and loads a real map, sizes the
 * view and creates the registry; tests then add TestEntity objects, drive them by Update, touches
 * or direct calls, and read the results from their counters and from the event recorder. An entity
 * accepted by the registry belongs to it until it is popped, so tests delete only what was refused
 * or popped. The registry must go before the map and the scene that its entities stand in.
 */
#include "EntityFixture.h"
#include "EntityKit.h"

#include <memory>

#include "Activity/Activity.h"
#include "Config/CEquipment.h"
#include "Config/CItem.h"
#include "Eneity/EClassType.h"
#include "Eneity/EntityManager/EntityManager.h"
#include "Eneity/HorseBasic.h"
#include "SDK/Animation/AnimationCreator.h"
#include "SDK/Map/ViewPort.h"
#include "SDK/core/CDataParse.h"
#include "SDK/core/Events.h"
#include "World/GameMap.h"

using namespace entitytest;
using Dax::CEntityManager;
using Dax::EClassType;
using Dax::GameMap;

namespace {

// ---------------------------------------------------------------- class types

// Each later class adds its row here: code, and every code it answers Isa true for.
struct ClassRow {
    EClassType code;
    std::vector<EClassType> isa;
};
// A row lists the class itself and then its parents up to ECT_TEMPLET. The tests walk all codes
// below ECT_COUNT, so a code left out of a list is a claim too: Isa must answer false for it.
const ClassRow kClassTable[] = {
    {Dax::ECT_TEMPLET, {Dax::ECT_TEMPLET}},
    {Dax::ECT_ITEM, {Dax::ECT_ITEM, Dax::ECT_TEMPLET}},
    {Dax::ECT_EQUIPMENT, {Dax::ECT_EQUIPMENT, Dax::ECT_ITEM, Dax::ECT_TEMPLET}},
    {Dax::ECT_HORSEBASIC, {Dax::ECT_HORSEBASIC, Dax::ECT_TEMPLET}},
    {Dax::ECT_ENTITY, {Dax::ECT_ENTITY, Dax::ECT_TEMPLET}},
    {Dax::ECT_DEFFENDER, {Dax::ECT_DEFFENDER, Dax::ECT_ENTITY, Dax::ECT_TEMPLET}},
    {Dax::ECT_MOVER, {Dax::ECT_MOVER, Dax::ECT_DEFFENDER, Dax::ECT_ENTITY, Dax::ECT_TEMPLET}},
    {Dax::ECT_ATTACHER, {Dax::ECT_ATTACHER, Dax::ECT_MOVER, Dax::ECT_DEFFENDER, Dax::ECT_ENTITY, Dax::ECT_TEMPLET}},
    {Dax::ECT_PLAYER,
     {Dax::ECT_PLAYER, Dax::ECT_ATTACHER, Dax::ECT_MOVER, Dax::ECT_DEFFENDER, Dax::ECT_ENTITY, Dax::ECT_TEMPLET}},
    {Dax::ECT_ROLE,
     {Dax::ECT_ROLE, Dax::ECT_PLAYER, Dax::ECT_ATTACHER, Dax::ECT_MOVER, Dax::ECT_DEFFENDER, Dax::ECT_ENTITY,
      Dax::ECT_TEMPLET}},
    {Dax::ECT_SCENEITEM, {Dax::ECT_SCENEITEM, Dax::ECT_ENTITY, Dax::ECT_TEMPLET}},
    {Dax::ECT_MONSTER,
     {Dax::ECT_MONSTER, Dax::ECT_ATTACHER, Dax::ECT_MOVER, Dax::ECT_DEFFENDER, Dax::ECT_ENTITY, Dax::ECT_TEMPLET}},
    {Dax::ECT_NPC, {Dax::ECT_NPC, Dax::ECT_ENTITY, Dax::ECT_TEMPLET}},  // skips the defender
    {Dax::ECT_PET,
     {Dax::ECT_PET, Dax::ECT_ATTACHER, Dax::ECT_MOVER, Dax::ECT_DEFFENDER, Dax::ECT_ENTITY, Dax::ECT_TEMPLET}},
};

bool Holds(const std::vector<EClassType>& list, EClassType code) {
    return std::find(list.begin(), list.end(), code) != list.end();
}

// Tests the static lookup alone, without objects, so it also covers codes whose classes are not
// built in this document.
TEST(ClassTypes, TheChainTableAnswersEveryPair) {
    for (const ClassRow& row : kClassTable)
        for (int code = 0; code < Dax::ECT_COUNT; ++code)
            EXPECT_EQ(Dax::ClassTypeIsa(row.code, static_cast<EClassType>(code)),
                      Holds(row.isa, static_cast<EClassType>(code)))
                << "class " << row.code << " Isa(" << code << ")";
}

// The classes that exist answer as their row says.
TEST(ClassTypes, ExistingClassesFollowTheTable) {
    Dax::CItem item;
    Dax::CEquipment equipment;
    Dax::CHorseBasic horse;
    TestEntity entity(1);
    struct Probe {
        Dax::ITemplet* object;
        EClassType code;
    } probes[] = {{&item, Dax::ECT_ITEM}, {&equipment, Dax::ECT_EQUIPMENT}, {&horse, Dax::ECT_HORSEBASIC}};
    // The walk uses base pointers, so it is the virtual ClassType and Isa of each class that
    // answer, checked against the same rows as the static table.
    for (const Probe& p : probes) {
        EXPECT_EQ(p.object->ClassType(), p.code);
        for (const ClassRow& row : kClassTable) {
            if (row.code != p.code) continue;
            for (int code = 0; code < Dax::ECT_COUNT; ++code)
                EXPECT_EQ(p.object->Isa(static_cast<EClassType>(code)), Holds(row.isa, static_cast<EClassType>(code)))
                    << p.code << " Isa(" << code << ")";
        }
    }
    // The qualified calls bypass virtual dispatch, so it is CEntity's own answer that is tested,
    // whatever TestEntity overrides.
    Dax::CEntity& base = entity;
    EXPECT_EQ(base.CEntity::ClassType(), Dax::ECT_ENTITY);
    EXPECT_TRUE(base.CEntity::Isa(Dax::ECT_TEMPLET));
    EXPECT_FALSE(base.CEntity::Isa(Dax::ECT_DEFFENDER));
}

TEST(ClassTypes, TheMountTemplateReadsNothing) {
    Dax::CHorseBasic horse;
    const unsigned char row[] = {0, 0, 0, 7};
    Dax::CDataParse in(row, sizeof(row), true);
    EXPECT_TRUE(horse.InitTemplate(in));
    // Four bytes are on offer and the length still reads 0 after InitTemplate, so the mount took
    // none of them.
    EXPECT_EQ(in.GetLength(), 0u);
    EXPECT_TRUE(horse.InitInstance(&in));
    EXPECT_TRUE(horse.InitInstance(nullptr));
    EXPECT_TRUE(horse.InitTemplate(static_cast<void*>(nullptr)));
    horse.SetTempleteId(5);
    Dax::CHorseBasic other;
    // The id 5 must survive the call: Copy carries nothing over between the two templates,
    // although other was never given an id.
    horse.Copy(&other);
    EXPECT_EQ(horse.GetTempleteId(), 5u);
}

// ---------------------------------------------------------------- entities on a map

class EntityOnMap : public EntityTest {
protected:
    // The order matters: the map files are written before LoadMap reads them, and the map and view
    // are ready before the registry exists, so entities can be added at once. The view's map size
    // follows from the grid: 160 tiles of 25 make 4000.
    void SetUp() override {
        EntityTest::SetUp();
        // 160 x 160 tiles, a translucent tile at (5, 5).
        mapw::MapGrid grid(160, 160);
        grid.at(5, 5).alpha = true;
        mapw::MapEntry entry;
        entry.id = 1001;
        entry.grid = grid;
        entry.writeLayout = false;
        mapw::MapSetWriter maps;
        maps.Add(entry);
        WriteMaps(maps);
        m_map.reset(new GameMap());
        m_map->LoadMap(1001);
        Dax::CViewPort* view = Dax::CViewPort::GetInstance();
        view->SetViewSize(Dax::GameSize(960.f, 640.f));
        view->SetMapSize(4000.f, 4000.f);
        m_registry.reset(new CEntityManager());
        // From here the recorder notes tile events. Adding an entity raises one as well, so tests
        // that count clear m_recorder.names first.
        Listen(CCMapTileChanged::EventName);
    }
    // The registry goes first, because deleting it deletes its entities, and these must still be
    // able to leave the map and the scene. The map follows, then the base fixture.
    void TearDown() override {
        m_registry.reset();
        m_map.reset();
        EntityTest::TearDown();
    }
    // Centres the view on a scene point (y up) of the map.
    void LookAt(float x, float y) { Dax::CViewPort::GetInstance()->Move(Dax::GamePoint(x, y)); }

    std::unique_ptr<GameMap> m_map;
    std::unique_ptr<CEntityManager> m_registry;
};

TEST_F(EntityOnMap, EnteringTheMapMakesOneShowObjectInTheSpriteLayer) {
    TestEntity* entity = new TestEntity(3);
    // The tile is set before the entity enters, and the names are cleared afterwards, so the
    // single event counted below is the one raised by entering.
    entity->SetTile(10, 20, false);
    m_recorder.names.clear();
    ASSERT_TRUE(m_registry->AddEntity(entity));
    EXPECT_TRUE(entity->IsInMap());
    ASSERT_NE(entity->Show(), nullptr);
    EXPECT_EQ(entity->Show()->getParent(), m_scenes->GetSpriteNode());
    EXPECT_EQ(m_recorder.Count("MapTileChanged"), 1);
    // The tile centre of a 160-row map, y up.
    EXPECT_FLOAT_EQ(entity->Show()->getPositionX(), 10 * 25 + 12);
    // Tile 10, 20 gives x 10 * 25 + 12 = 262 and y 139 * 25 + 12 = 3487. Rows count downwards and
    // the scene upwards, hence the 160 - 1 - 20.
    EXPECT_FLOAT_EQ(entity->Show()->getPositionY(), (160 - 1 - 20) * 25 + 12);
    TestShow* show = entity->Show();
    // Entering twice must not build a second show object: creates stays 1 and the pointer is the
    // same.
    entity->EnterMap();
    EXPECT_EQ(entity->creates, 1);
    EXPECT_EQ(entity->Show(), show);
    entity->LeaveMap();
    EXPECT_FALSE(entity->IsInMap());
    // Leaving the map gives up the show object but not the entity, which the registry still holds
    // and deletes in TearDown.
    EXPECT_EQ(entity->Show(), nullptr);
    EXPECT_EQ(m_scenes->GetSpriteNode()->getChildrenCount(), 0u);
}

TEST_F(EntityOnMap, AnEntityWithoutShowObjectStillEntersTheMap) {
    // The last argument makes an entity that never creates a show object, so each call below runs
    // with none.
    TestEntity* entity = new TestEntity(4, Dax::ECT_ENTITY, false);
    m_recorder.names.clear();
    ASSERT_TRUE(m_registry->AddEntity(entity));
    EXPECT_TRUE(entity->IsInMap());
    // With nothing to show, entering raises no tile event, unlike the entity in the test before.
    EXPECT_EQ(m_recorder.Count("MapTileChanged"), 0);
    // A double negative: AnimationPlayEnd must be true here. Code that waits for an animation to
    // end would otherwise wait forever on an entity that has none.
    EXPECT_FALSE(entity->AnimationPlayEnd() == false);
    EXPECT_FALSE(entity->IsTouched(nullptr));
    EXPECT_FALSE(entity->HasOtherShow("x"));
    EXPECT_EQ(entity->GetShowSize().width, 0.f);
    // The last four calls have no result to compare; the test holds if they return without
    // touching the missing show object.
    entity->AddOtherShow("x", nullptr, 0, true);
    entity->HideEntity(true);
    entity->SetRotation(30);
    entity->Update(0.1f);
}

TEST_F(EntityOnMap, TheViewHidesEntitiesOutsideItWithAVerticalMargin) {
    TestEntity* entity = new TestEntity(5);
    entity->SetTile(80, 80, false);  // far enough from the map's edges that the view is not clamped
    ASSERT_TRUE(m_registry->AddEntity(entity));
    const float x = entity->Show()->getPositionX();
    const float y = entity->Show()->getPositionY();
    // Half the view plus a margin of 64 on each side: 544 across and 384 up and down. Vertically a
    // further 256 is allowed, so 640 in all.
    const float halfW = (960.f + 128.f) / 2, halfH = (640.f + 128.f) / 2;
    // Each row moves the view's centre while the entity stays put. An x distance of 544 is still
    // in view and 544.5 is not; a y distance of 640 is in view and 640.5 is not. The limit itself
    // counts as inside. The last row comes back to the centre to show that hiding is undone.
    struct Case {
        float cx, cy;
        bool visible;
    } cases[] = {
        {x, y, true},
        {x - halfW, y, true},           // on the right edge
        {x - halfW - 0.5f, y, false},   // just outside
        {x + halfW + 0.5f, y, false},
        {x, y - halfH - 256.f, true},   // 256 beyond the top edge
        {x, y + halfH + 255.f, true},
        {x, y - halfH - 256.5f, false},
        {x, y, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.cx << "," << c.cy);
        LookAt(c.cx, c.cy);
        // Moving the view changes nothing by itself; the entity works out its visibility in
        // Update.
        m_registry->Update(0.016f);
        EXPECT_EQ(entity->Show()->isVisible(), c.visible);
        EXPECT_EQ(entity->IsInView(), c.visible);
    }
}

TEST_F(EntityOnMap, ComingBackIntoViewRefreshesTheLookOnce) {
    TestEntity* entity = new TestEntity(6);
    entity->SetTile(40, 80, false);
    ASSERT_TRUE(m_registry->AddEntity(entity));
    const float x = entity->Show()->getPositionX(), y = entity->Show()->getPositionY();
    // Tile 40 stands at x 1012, so the view's centre goes to 3012. Half its width is 480, so it
    // stays inside the 4000 wide map and is not clamped back towards the entity.
    LookAt(x + 2000.f, y);
    m_registry->Update(0.016f);
    ASSERT_FALSE(entity->IsInView());
    // Hiding an entity out of view changes nothing.
    entity->HideEntity(true);
    // HideEntity(false) must not bring the show back while the entity is out of view: being hidden
    // by a caller and being out of view are two separate reasons.
    EXPECT_FALSE(entity->Show()->isVisible());
    entity->HideEntity(false);
    EXPECT_FALSE(entity->Show()->isVisible());
    // The count is taken after the hiding calls above, so that only what the return into view adds
    // is measured.
    const int before = entity->changeShows;
    LookAt(x, y);
    for (int i = 0; i < 3; ++i) m_registry->Update(0.016f);
    // The refresh belongs to the change from out of view to in view. Three updates run, and only
    // the first of them makes that change.
    EXPECT_EQ(entity->changeShows - before, 1);
    EXPECT_TRUE(entity->Show()->isVisible());
    entity->HideEntity(true);
    EXPECT_FALSE(entity->Show()->isVisible());
    entity->HideEntity(false);
    EXPECT_TRUE(entity->Show()->isVisible());
}

TEST_F(EntityOnMap, EverySetTileRaisesTheTileEventAndTranslucentTilesHalveTheOpacity) {
    TestEntity* entity = new TestEntity(77);
    ASSERT_TRUE(m_registry->AddEntity(entity));
    unsigned long long reported = 0;
    // The cast is right only while the recorder hears nothing but CCMapTileChanged, the event
    // SetUp listens for.
    m_recorder.onEvent = [&](Event& e) { reported = static_cast<CCMapTileChanged&>(e).nEntityID; };
    // Clears the event raised by entering the map, which would otherwise make the count below 4.
    m_recorder.names.clear();
    entity->SetTile(5, 5, true);
    EXPECT_EQ(entity->Show()->opacity, 128);
    entity->SetTile(5, 5, false);
    // The opacity depends on the tile alone: 128 on the translucent tile 5, 5 with either value of
    // the last argument, and 255 again once the entity has left it.
    EXPECT_EQ(entity->Show()->opacity, 128);
    entity->SetTile(6, 5, true);
    EXPECT_EQ(entity->Show()->opacity, 255);
    // Three calls give three events although the second one names the tile the entity already
    // stands on, so listeners can't take an event as proof of a move.
    EXPECT_EQ(m_recorder.Count("MapTileChanged"), 3);
    EXPECT_EQ(reported, 77u);
    EXPECT_EQ(entity->GetTileX(), 6);
}

TEST_F(EntityOnMap, StateDirectionActionAndName) {
    // On the stack and never added to the registry, so there is no map entry and no show object;
    // changeShows alone tells whether a refresh was asked for.
    TestEntity entity(8);
    EXPECT_EQ(entity.GetState(), Dax::EStateType_Stand);
    EXPECT_EQ(entity.GetActionID(), Dax::EActionID_Stand);
    EXPECT_EQ(entity.GetDirection(), PathSeek::EDirection_Down);
    entity.SetActionID(Dax::EActionID_Stand, false);
    // Setting the action it already has does nothing unless the second argument forces it. A new
    // action refreshes without force, and so does a new direction, but not the same one.
    EXPECT_EQ(entity.changeShows, 0);
    entity.SetActionID(Dax::EActionID_Stand, true);
    EXPECT_EQ(entity.changeShows, 1);
    entity.SetActionID(Dax::EActionID_Walk, false);
    EXPECT_EQ(entity.changeShows, 2);
    entity.SetDirection(PathSeek::EDirection_Down);
    EXPECT_EQ(entity.changeShows, 2);
    entity.SetDirection(PathSeek::EDirection_Left);
    EXPECT_EQ(entity.changeShows, 3);
    entity._SetName("张三");
    entity._SetName("");
    // An empty name is ignored and does not erase the one already set.
    EXPECT_EQ(entity.GetName(), "张三");
    entity.SetTile(4, 7, false);
    // Pixel positions are 4 * 25 + 13 = 113 and 7 * 25 + 13 = 188. Here y counts downwards with
    // the rows, unlike the position of the show object.
    EXPECT_FLOAT_EQ(entity.GetPixelX(), 113.f);
    EXPECT_FLOAT_EQ(entity.GetPixelY(), 188.f);
}

// Records what GetState answers while ChangeState runs, which shows whether the old or the new
// state is visible at that moment. It does not call the base version.
struct StateWatcher : TestEntity {
    StateWatcher() : TestEntity(9) {}
    void ChangeState(Dax::EStateType next) override {
        seenOld = GetState();
        seenNew = next;
        ++calls;
    }
    Dax::EStateType seenOld = Dax::EStateType_Stand, seenNew = Dax::EStateType_Stand;
    int calls = 0;
};

TEST_F(EntityOnMap, ChangeStateSeesTheOldState) {
    StateWatcher entity;
    entity.SetState(Dax::EStateType_Stand);
    // Setting the state it already has is filtered out before ChangeState, so an override may rely
    // on next being different from the current state.
    EXPECT_EQ(entity.calls, 0);
    entity.SetState(Dax::EStateType_Dead);
    EXPECT_EQ(entity.calls, 1);
    // ChangeState runs before the new state is stored: inside it GetState still answers Stand, and
    // only after SetState has returned is it Dead. An override that needs the new state must use
    // its argument.
    EXPECT_EQ(entity.seenOld, Dax::EStateType_Stand);
    EXPECT_EQ(entity.seenNew, Dax::EStateType_Dead);
    EXPECT_EQ(entity.GetState(), Dax::EStateType_Dead);
}

// The relation source is passed as a plain function, which can't carry state of its own, so the
// answer it gives lives in this global. The entity id is ignored.
int g_relation = 3;
int Relation(unsigned long long) { return g_relation; }

TEST_F(EntityOnMap, TheFootCircleNeedsARelationAndAnAnimatedShow) {
    std::unique_ptr<CAniFormatMananger> formats(new CAniFormatMananger());
    TestEntity* entity = new TestEntity(10);
    ASSERT_TRUE(m_registry->AddEntity(entity));
    Dax::CEntity::SetRelationSource(nullptr);
    // With no source there is no relation to go by, and the call must answer false instead of
    // calling a null function.
    EXPECT_FALSE(entity->SetFootCircle());
    Dax::CEntity::SetRelationSource(&Relation);
    g_relation = 3;
    EXPECT_FALSE(entity->SetFootCircle());
    EXPECT_FALSE(entity->HasOtherShow("FootShow"));
    // A foe of another class has no ring; the folders are missing here, so nothing is attached.
    for (int relation : {0, 1, 2}) {
        g_relation = relation;
        // Relations 0 to 2 answer true even though no ring can be attached here, so the result
        // tells that the relation calls for a ring and not that one is on show.
        EXPECT_TRUE(entity->SetFootCircle()) << relation;
        EXPECT_FALSE(entity->HasOtherShow("FootShow"));
    }
    TestEntity bare(11, Dax::ECT_ENTITY, false);
    g_relation = 0;
    // Relation 0 was good enough for the entity above; here it is the missing show object that
    // makes the answer false.
    EXPECT_FALSE(bare.SetFootCircle());
    // The source is static and would stay in force for later tests, so it is taken out again.
    Dax::CEntity::SetRelationSource(nullptr);
}

TEST_F(EntityOnMap, DoActivityCancelsTheQueueFirst) {
    // Counts the call and then hands it to the base class, so the activity is really cancelled and
    // the queue behaves as usual.
    struct Marked : Dax::CActivity {
        bool CancelActivity() override {
            ++cancels;
            return CActivity::CancelActivity();
        }
        int cancels = 0;
    };
    TestEntity entity(12);
    Marked* first = new Marked();
    entity.AppendActivity(first);
    EXPECT_EQ(entity.GetCurActivity(), first);
    Marked* second = new Marked();
    entity.DoActivity(second);
    EXPECT_EQ(first->cancels, 1);
    EXPECT_EQ(second->cancels, 0);
    // The cancelled activity is still in the queue, in front of the new one. It goes only with the
    // next Update, which is why both are counted here and why first is not used after that.
    EXPECT_EQ(entity.GetActivityMgr().GetActivityCount(), 2u);
    EXPECT_TRUE(entity.HasActivity(Dax::EActivity_Base));
    entity.Update(0.f);  // first is over: removed; second starts
    EXPECT_EQ(entity.GetCurActivity(), second);
}

// ---------------------------------------------------------------- the registry

TEST_F(EntityOnMap, TheSmallerIdTakesAnOverlappingTouch) {
    // The larger id is added first, so the result can't come from the order of adding.
    TestEntity* late = new TestEntity(12);
    TestEntity* early = new TestEntity(7);
    ASSERT_TRUE(m_registry->AddEntity(late));
    ASSERT_TRUE(m_registry->AddEntity(early));
    engine::Touch touch(1);
    EXPECT_TRUE(m_registry->ccTouchBegan(&touch, nullptr));
    EXPECT_EQ(m_registry->GetTouchedEntityId(), 7u);
    m_registry->ccTouchEnded(&touch, nullptr);
    // The tap is completed by ccTouchEnded, not by ccTouchBegan, which only notes the entity. Both
    // entities are hit here, and only the noted one gets the tap.
    EXPECT_EQ(early->touched, 1);
    EXPECT_EQ(late->touched, 0);
    EXPECT_EQ(m_registry->GetTouchedEntityId(), CEntityManager::kNoEntity);
    // Hidden or missed entities refuse the touch.
    early->Show()->setVisible(false);
    late->Show()->hit = false;
    // One entity is hidden and the other not hit: either reason is enough to be passed over, and
    // with no taker the touch is refused.
    EXPECT_FALSE(m_registry->ccTouchBegan(&touch, nullptr));
}

TEST_F(EntityOnMap, ACancelledTouchCompletesNoTap) {
    TestEntity* entity = new TestEntity(7);
    ASSERT_TRUE(m_registry->AddEntity(entity));
    engine::Touch touch(1);
    ASSERT_TRUE(m_registry->ccTouchBegan(&touch, nullptr));
    m_registry->ccTouchMoved(&touch, nullptr);
    m_registry->ccTouchCancelled(&touch, nullptr);
    // Cancelling forgets the noted entity without a tap, so a later touch starts afresh.
    EXPECT_EQ(m_registry->GetTouchedEntityId(), CEntityManager::kNoEntity);
    EXPECT_EQ(entity->touched, 0);
    // A release that no longer hits completes nothing either.
    ASSERT_TRUE(m_registry->ccTouchBegan(&touch, nullptr));
    // The hit is tested again on release: a touch that began on the entity but no longer hits it
    // when it ends is no tap.
    entity->Show()->hit = false;
    m_registry->ccTouchEnded(&touch, nullptr);
    EXPECT_EQ(entity->touched, 0);
}

TEST_F(EntityOnMap, DeletingTheTouchedEntityOnlyResetsTheTouch) {
    TestEntity* entity = new TestEntity(7);
    bool deleted = false;
    // The entity's memory is gone after the deletion, so the test learns of it through this flag,
    // which lives outside the entity.
    entity->deleted = &deleted;
    ASSERT_TRUE(m_registry->AddEntity(entity));
    engine::Touch touch(1);
    ASSERT_TRUE(m_registry->ccTouchBegan(&touch, nullptr));
    // The suffix picks the overload that takes an id instead of a pointer. Outside of Update the
    // deletion happens at once, as the next check shows, so ccTouchEnded must not use an entity
    // remembered from ccTouchBegan.
    m_registry->DeleteEntity(7ull);
    EXPECT_TRUE(deleted);
    m_registry->ccTouchEnded(&touch, nullptr);
    EXPECT_EQ(m_registry->GetTouchedEntityId(), CEntityManager::kNoEntity);
}

TEST_F(EntityOnMap, ADuplicateIdIsRefusedAndTheFirstStays) {
    TestEntity* first = new TestEntity(20);
    // Refusal leaves ownership with the caller, so the second entity is held here and is deleted
    // by the test. If the registry kept it as well, it would be deleted twice.
    std::unique_ptr<TestEntity> second(new TestEntity(20));
    ASSERT_TRUE(m_registry->AddEntity(first));
    EXPECT_FALSE(m_registry->AddEntity(second.get()));
    EXPECT_FALSE(m_registry->AddEntity(nullptr));
    EXPECT_EQ(m_registry->GetEntity(20), first);
    EXPECT_TRUE(first->IsInMap());
    EXPECT_FALSE(second->IsInMap());
    // PushEntity gives no result, but it too must leave the registered entity in place when the id
    // is taken.
    m_registry->PushEntity(second.get());
    EXPECT_EQ(m_registry->GetEntity(20), first);
    m_registry->DeleteEntity(second.get());  // not the registered one: nothing
    EXPECT_EQ(m_registry->GetEntity(20), first);
    m_registry->DeleteEntity(999ull);
    EXPECT_EQ(m_registry->GetEntityChache().size(), 1u);
}

TEST_F(EntityOnMap, APoppedHeroSurvivesTheRegistryAndStaysInTheScene) {
    TestEntity* hero = new TestEntity(1, Dax::ECT_ROLE);
    bool heroDeleted = false, otherDeleted = false;
    hero->deleted = &heroDeleted;
    TestEntity* other = new TestEntity(2);
    other->deleted = &otherDeleted;
    ASSERT_TRUE(m_registry->AddEntity(hero));
    ASSERT_TRUE(m_registry->AddEntity(other));
    // Popping hands ownership back without leaving the map, so the hero keeps its place in the
    // sprite layer while the registry that held it is destroyed.
    m_registry->PopEntity(hero);
    m_registry.reset();
    EXPECT_TRUE(otherDeleted);
    EXPECT_FALSE(heroDeleted);
    EXPECT_EQ(hero->Show()->getParent(), m_scenes->GetSpriteNode());
    m_registry.reset(new CEntityManager());
    // PushEntity takes the hero back without making it enter the map again, unlike AddEntity: its
    // show object is still the first one. From now on the new registry owns and updates it.
    m_registry->PushEntity(hero);
    EXPECT_EQ(hero->creates, 1);  // not entered again
    EXPECT_EQ(m_registry->GetEntity(1), hero);
    m_registry->Update(0.f);
    EXPECT_EQ(hero->updates, 1);
    hero->deleted = nullptr;  // the registry deletes it after this body has returned
}

TEST_F(EntityOnMap, LookupsAnswerAllBitsWhenNothingMatches) {
    TestEntity* npc = new TestEntity(30, Dax::ECT_NPC);
    npc->SetTempleteId(4001);
    TestEntity* bullet = new TestEntity(0, Dax::ECT_MOVER);
    bullet->SetTempleteId(9);
    ASSERT_TRUE(m_registry->AddEntity(npc));
    ASSERT_TRUE(m_registry->AddTempEntity(bullet));
    EXPECT_FALSE(m_registry->AddTempEntity(nullptr));
    // The first argument selects the class and the second the template: 12 finds the NPC and 6 the
    // mover, while 11 finds nothing although the template matches.
    EXPECT_EQ(m_registry->GetEntityOnlyID(12, 4002), ~0ull);
    EXPECT_EQ(m_registry->GetEntityOnlyID(12, 4001), 30u);
    // 0 is the real id of this temporary entity, which is why "no match" has to be all bits set
    // and can't be 0.
    EXPECT_EQ(m_registry->GetEntityOnlyID(6, 9), 0u);  // found in the temporary list
    EXPECT_EQ(m_registry->GetEntityOnlyID(11, 4001), ~0ull);
    EXPECT_EQ(m_registry->GetTouchedEntityId(), ~0ull);
}

TEST_F(EntityOnMap, PlumBlossomLookupsTakeMonstersInIdOrder) {
    struct Spec {
        unsigned long long id;
        EClassType type;
        unsigned templ;
        unsigned short x, y;
    } specs[] = {
        {50, Dax::ECT_MONSTER, 20001, 3, 3},  // an ordinary monster, smaller id, same tile
        {51, Dax::ECT_MONSTER, 15043, 3, 3},
        {52, Dax::ECT_MONSTER, 15045, 4, 4},
        {40, Dax::ECT_NPC, 15042, 5, 5},      // not a monster
        {53, Dax::ECT_MONSTER, 15046, 6, 6},  // not a formation monster
    };
    for (const Spec& s : specs) {
        TestEntity* e = new TestEntity(s.id, s.type);
        e->SetTempleteId(s.templ);
        e->SetTile(s.x, s.y, false);
        ASSERT_TRUE(m_registry->AddEntity(e));
    }
    // The lookup by tile returns a template id. On 3, 3 stand entities 50 and 51, and the smaller
    // id wins, so the ordinary monster's 20001 comes back. On 5, 5 there is only the NPC, hence 0.
    EXPECT_EQ(m_registry->GetMeihuaMonster(3, 3), 20001);
    EXPECT_EQ(m_registry->GetMeihuaMonster(4, 4), 15045);
    EXPECT_EQ(m_registry->GetMeihuaMonster(5, 5), 0);
    std::vector<Dax::CEntity*> list;
    m_registry->GetMeihuaMonsterList(list);
    // The list takes formation monsters only: 50 and 53 fall out by their template and 40 by its
    // class, which leaves 51 and 52 in id order.
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0]->GetEntityID(), 51u);
    EXPECT_EQ(list[1]->GetEntityID(), 52u);
}

TEST_F(EntityOnMap, UpdateRunsInIdOrderAndDropsNullEntries) {
    std::vector<unsigned long long> order;
    for (unsigned long long id : {9ull, 3ull, 6ull}) {
        TestEntity* e = new TestEntity(id);
        // order is shared by reference, but id must be copied: the loop variable is gone by the
        // time Update runs this.
        e->onUpdate = [&order, id] { order.push_back(id); };
        ASSERT_TRUE(m_registry->AddEntity(e));
    }
    TestEntity* temp = new TestEntity(0);
    temp->onUpdate = [&order] { order.push_back(100); };
    ASSERT_TRUE(m_registry->AddTempEntity(temp));
    // Writes a null entry straight into the registry's own container. Update must step over it and
    // remove it, and still visit 6 and 9 behind it.
    m_registry->GetEntityChache()[5] = nullptr;
    m_registry->Update(0.016f);
    // The temporary entity, marked 100, comes after all registered ones although its own id is 0:
    // the two lists are walked one after the other.
    EXPECT_EQ(order, (std::vector<unsigned long long>{3, 6, 9, 100}));
    EXPECT_EQ(m_registry->GetEntityChache().count(5), 0u);
    m_registry->DeleteTempEntity(temp);
    EXPECT_TRUE(m_registry->GetTempEntities().empty());
}

TEST_F(EntityOnMap, UpdateTakesTheEntitiesInIdOrderAsTheyStandWhenTheirTurnComes) {
    // Updates that add entities after and before themselves, pop a later one and pop
    // themselves: the walk goes on from the next id in the registry as it then stands.
    std::vector<unsigned long long> order;
    auto add = [&](unsigned long long id) {
        TestEntity* e = new TestEntity(id);
        e->onUpdate = [&order, id] { order.push_back(id); };
        EXPECT_TRUE(m_registry->AddEntity(e));
        return e;
    };
    TestEntity* three = add(3);
    TestEntity* six = add(6);
    add(9);
    TestEntity* four = nullptr;
    TestEntity* eight = nullptr;
    // Runs in the middle of the walk, at id 3. The new 4 and 8 lie ahead and are visited in the
    // same pass, 1 lies behind and is not, and 6 is popped before its turn. The pass therefore
    // reads 3, 4, 8, 9.
    three->onUpdate = [&] {
        order.push_back(3);
        four = add(4);
        eight = add(8);
        add(1);  // before the walk's place: its turn comes in the next update
        m_registry->PopEntity(six);
    };
    m_registry->Update(0.016f);
    EXPECT_EQ(order, (std::vector<unsigned long long>{3, 4, 8, 9}));
    // A popped entity is the caller's: it leaves the map as the registry would have it.
    six->LeaveMap();
    // Once popped, six is no longer deleted by the registry, so the test has to do it. Leaving the
    // map comes first.
    delete six;
    four->onUpdate = [&] {
        order.push_back(4);
        m_registry->PopEntity(four);
    };
    eight->onUpdate = [&] {
        order.push_back(8);
        m_registry->DeleteEntity(3ull);  // deletions wait for the end of the walk
    };
    // Replaces the update that added and popped entities; run again, it would pop six, which has
    // been deleted.
    three->onUpdate = [&] { order.push_back(3); };
    order.clear();
    m_registry->Update(0.016f);
    // Entity 1 now gets its turn. Entity 4 pops itself and the walk still finds 8 and 9, since it
    // goes on from an id and not from a place that has vanished. Deleting 3 shows only in the next
    // pass.
    EXPECT_EQ(order, (std::vector<unsigned long long>{1, 3, 4, 8, 9}));
    four->LeaveMap();
    delete four;
    order.clear();
    m_registry->Update(0.016f);
    // The update of 8 asks again for the deletion of 3, which no longer exists; an unknown id is
    // simply ignored.
    EXPECT_EQ(order, (std::vector<unsigned long long>{1, 8, 9}));
}

TEST_F(EntityOnMap, AListenerThatDeletesEntitiesDuringUpdateIsSafe) {
    // Entity 2's update moves it; a tile listener deletes entities 2 and 3 and the
    // temporary one. The deletions wait until the pass is over.
    TestEntity* mover = new TestEntity(2);
    TestEntity* victim = new TestEntity(3);
    TestEntity* temp = new TestEntity(0);
    bool moverDeleted = false, victimDeleted = false, tempDeleted = false;
    mover->deleted = &moverDeleted;
    victim->deleted = &victimDeleted;
    temp->deleted = &tempDeleted;
    ASSERT_TRUE(m_registry->AddEntity(mover));
    ASSERT_TRUE(m_registry->AddEntity(victim));
    ASSERT_TRUE(m_registry->AddTempEntity(temp));
    // SetTile raises the tile event inside the mover's own update, so the listener below asks for
    // the deletion of an entity whose code is still running. Deleting it at once would pull the
    // object away from under that call.
    mover->onUpdate = [mover] { mover->SetTile(mover->GetTileX() + 1, 0, true); };
    // Set only after the entities are added, because entering the map raises the same event and
    // would delete them too early.
    m_recorder.onEvent = [&](Event&) {
        m_registry->DeleteEntity(2ull);
        m_registry->DeleteEntity(victim);
        m_registry->DeleteTempEntity(temp);
        m_registry->DeleteEntity(2ull);  // asked twice
    };
    m_registry->Update(0.016f);
    EXPECT_TRUE(moverDeleted);
    EXPECT_TRUE(victimDeleted);
    EXPECT_TRUE(tempDeleted);
    // Entity 2 was asked for twice, once before and once after the others, and must be deleted
    // only once. The empty sprite layer shows that the show objects went with their entities.
    EXPECT_TRUE(m_registry->GetEntityChache().empty());
    EXPECT_TRUE(m_registry->GetTempEntities().empty());
    EXPECT_EQ(m_scenes->GetSpriteNode()->getChildrenCount(), 0u);
}

TEST_F(EntityOnMap, TheRegistryIsTheLookSource) {
    TestEntity* player = new TestEntity(70, Dax::ECT_PLAYER);
    ASSERT_TRUE(m_registry->AddEntity(player));
    // Works through the interface, as a caller would that knows only ILookSource. The uint64_t
    // values match the id parameter of its GetEntity, which fills look and answers false for an
    // unknown id.
    Dax::ILookSource& source = *m_registry;
    Dax::ILookSource::SEntityLook look;
    ASSERT_TRUE(source.GetEntity(uint64_t(70), look));
    EXPECT_EQ(look.nClassType, Dax::ECT_PLAYER);
    EXPECT_TRUE(look.bIsPlayer);
    EXPECT_FALSE(source.GetEntity(uint64_t(71), look));
    source.ResumeShow(70, Dax::ERT_BODY);
    EXPECT_EQ(player->resumed, Dax::ERT_BODY);
    // No entity 71 exists, so the request is dropped without effect.
    source.ResumeShow(71, Dax::ERT_MOUNT);
    EXPECT_FALSE(source.IsMemoryLackCommon());
    EXPECT_FALSE(source.IsMemoryLackEmergence());
}

TEST_F(EntityOnMap, ASecondRegistryIsReported) {
    // Cleared first so that the history holds only what creating the second registry reports.
    engine::Alert::clearHistory();
    CEntityManager* second = new CEntityManager();
    EXPECT_FALSE(engine::Alert::history().empty());
    // The newest registry takes over as the instance. Deleting it leaves none: the first one,
    // though still alive, does not become the instance again.
    EXPECT_EQ(CEntityManager::GetInstance(), second);
    delete second;
    EXPECT_EQ(CEntityManager::GetInstance(), nullptr);
    // The first one, no longer the instance, reports on its way out too.
    engine::Alert::clearHistory();
    m_registry.reset();
    EXPECT_FALSE(engine::Alert::history().empty());
}

}  // namespace
