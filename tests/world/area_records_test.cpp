// The single area-of-interest messages: players, monsters, goods, pets, NPCs
// and scene objects appearing and leaving, their events and sounds, and the
// removal lists that lie about their counts.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Activity/Activity.h"
#include "Engine/AudioEngine.h"
#include "RecordsFixture.h"
#include "SDK/core/Events.h"

namespace recordstest {

namespace {

using fixtures::Bytes;

// Only shortens: a size at or beyond the end gives the bytes back whole, never padded.
Bytes Cut(Bytes b, size_t size) {
    if (size < b.size()) b.resize(size);
    return b;
}

}  // namespace

// The Place helpers deliver one record and assert that an entity of the right type is registered.
// An ASSERT leaves only the helper, so tests wrap the calls in ASSERT_NO_FATAL_FAILURE to stop
// there as well.
class AreaRecordsTest : public RecordsTest {
protected:
    void PlacePlayer(unsigned long long id) {
        const fixtures::PlayerEntry p = Player(id);
        Deliver(MsgId::kPlayerAppear, fixtures::PlayerAppearMessage(p.id, p.record));
        ASSERT_NE(Get<Dax::CPlayer>(id), nullptr);
    }
    void PlaceMonster(unsigned long long id) {
        Deliver(MsgId::kMonsterAppear, Monster(id).Encode());
        ASSERT_NE(Get<Dax::CMonster>(id), nullptr);
    }
    void PlaceGoods(unsigned long long id) {
        Deliver(MsgId::kGoodsAppear, Goods(id).Encode());
        ASSERT_NE(Get<Dax::CSceneItem>(id), nullptr);
    }
    void PlacePet(unsigned long long id) {
        Deliver(MsgId::kPetAppear, Pet(id).Encode());
        ASSERT_NE(Get<Dax::CPet>(id), nullptr);
    }
    void PlaceNpc(unsigned long long id, int templateId = kNpcTemplate) {
        Deliver(MsgId::kNpcAppear, Npc(id, templateId).Encode());
        ASSERT_NE(Get<Dax::CNpc>(id), nullptr);
    }
    // Counts the effects played since the history was last cleared, so clear it before the step
    // under test.
    size_t Played() const { return engine::AudioEngine::getInstance()->effects().size(); }
};

// ---- players ----

TEST_F(AreaRecordsTest, APlayerIsRegisteredAndAnnounced) {
    std::vector<std::pair<unsigned long long, int>> changes;
    Listen(CCEntityChange::EventName);
    m_recorder.onEvent = [&changes](Event& e) {
        // The cast relies on the recorder listening to this one event name. Listening to a second
        // one would need a check of the name first.
        CCEntityChange& c = static_cast<CCEntityChange&>(e);
        changes.push_back({c.llEntityId, c.cCode});
    };
    ASSERT_NO_FATAL_FAILURE(PlacePlayer(701));
    EXPECT_EQ(Get<Dax::CPlayer>(701)->GetName(), "player701");
    // Comparing the whole list proves that there was exactly one event, with code 1 for the
    // appearance.
    EXPECT_EQ(changes, (std::vector<std::pair<unsigned long long, int>>{{701, 1}}));
}

TEST_F(AreaRecordsTest, APlayerOnItsWayWalksItThenStands) {
    fixtures::PlayerEntry p = Player(701);
    p.record.x = 263;
    p.record.y = 263;
    // The direction goes through DirectC2S because the record does not hold the client's own
    // direction value.
    p.record.runs = {fixtures::Run(Dax::GameMap::DirectC2S(PathSeek::EDirection_Right), 3)};
    Deliver(MsgId::kPlayerAppear, fixtures::PlayerAppearMessage(p.id, p.record));
    Dax::CPlayer* player = Get<Dax::CPlayer>(701);
    ASSERT_NE(player, nullptr);
    ASSERT_GE(player->GetPathWay().GetPathNum(), 1);
    Dax::CActivityManage& queue = player->GetActivityMgr();
    // The walk is at the head and one more activity waits behind it for when the walk ends.
    ASSERT_EQ(queue.GetActivityCount(), 2u);
    EXPECT_EQ(queue.GetHeadActivity()->GetActivityType(), Dax::EActivity_Move);

    // Standing still: nothing queued.
    ASSERT_NO_FATAL_FAILURE(PlacePlayer(702));
    EXPECT_EQ(Get<Dax::CPlayer>(702)->GetActivityMgr().GetActivityCount(), 0u);
}

TEST_F(AreaRecordsTest, APlayerAlreadyInViewIsKept) {
    ASSERT_NO_FATAL_FAILURE(PlacePlayer(701));
    Dax::CPlayer* first = Get<Dax::CPlayer>(701);
    // Listening starts after the first appearance, so the count of zero below speaks for the
    // second record alone.
    Listen(CCEntityChange::EventName);
    fixtures::PlayerEntry again = Player(701);
    // The different name would show if the second record were read into the player already there.
    again.record.name = "impostor";
    Deliver(MsgId::kPlayerAppear, fixtures::PlayerAppearMessage(again.id, again.record));
    EXPECT_EQ(Get<Dax::CPlayer>(701), first);
    EXPECT_EQ(first->GetName(), "player701");
    EXPECT_EQ(m_recorder.Count(CCEntityChange::EventName), 0);
}

TEST_F(AreaRecordsTest, APlayerRecordWithoutItsIdIsDropped) {
    Listen(CCEntityChange::EventName);
    // Six bytes cannot hold the eight-byte id, so no entity can be made, and the count of one is
    // the hero alone.
    Deliver(MsgId::kPlayerAppear, Bytes{0, 0, 0, 0, 0, 2});
    EXPECT_EQ(EntityCount(), 1u);
    EXPECT_EQ(m_recorder.Count(CCEntityChange::EventName), 0);
}

TEST_F(AreaRecordsTest, ThePlayerListRemovesOtherPlayersOnly) {
    ASSERT_NO_FATAL_FAILURE(PlacePlayer(701));
    ASSERT_NO_FATAL_FAILURE(PlacePlayer(702));
    ASSERT_NO_FATAL_FAILURE(PlaceMonster(5001));
    // The hero comes first, so the removal of 701 shows that a refused id does not end the list.
    // The monster's id and the absent 999 cover an entity of another type and no entity at all.
    Deliver(MsgId::kPlayerLeave, fixtures::RemovalList({kHeroId, 701, 5001, 999}));
    EXPECT_EQ(m_registry->GetEntity(kHeroId), m_heroEntity) << "the hero is never removed";
    EXPECT_EQ(m_registry->GetEntity(701), nullptr);
    EXPECT_NE(Get<Dax::CPlayer>(702), nullptr);
    EXPECT_NE(Get<Dax::CMonster>(5001), nullptr) << "a monster is not a player";
}

// ---- monsters ----

TEST_F(AreaRecordsTest, AMonsterAppearsAndAlwaysRaisesTheMeihuaEvent) {
    Listen(CMeihuaMonsterInfo::EventName);
    ASSERT_NO_FATAL_FAILURE(PlaceMonster(5001));
    // The counts in this test add up over the deliveries: one after the first record, two after
    // the repeated one, three after the broken one.
    EXPECT_EQ(m_recorder.Count(CMeihuaMonsterInfo::EventName), 1);
    Dax::CMonster* present = Get<Dax::CMonster>(5001);
    const int hp = present->GetHP();

    fixtures::MonsterAppearRecord again = Monster(5001);
    // Half the points differ from the present value, so a record read over the monster would show
    // in GetHP.
    again.hp = hp / 2;
    Deliver(MsgId::kMonsterAppear, again.Encode());
    EXPECT_EQ(Get<Dax::CMonster>(5001), present);
    EXPECT_EQ(present->GetHP(), hp) << "the present monster is left untouched";
    EXPECT_EQ(m_recorder.Count(CMeihuaMonsterInfo::EventName), 2);

    // Three bytes are too few for an id. The event follows the message, not the creation, so a
    // listener cannot take it as proof of a new monster.
    Deliver(MsgId::kMonsterAppear, Bytes{1, 2, 3});
    EXPECT_EQ(m_recorder.Count(CMeihuaMonsterInfo::EventName), 3) << "also when nothing was made";
    // The hero and the first monster.
    EXPECT_EQ(EntityCount(), 2u);
}

// Unlike an appear record, a relive record for a monster in view is applied to it. It also raises
// no Meihua event, even when it makes a new monster.
TEST_F(AreaRecordsTest, AReliveRecordGoesToTheMonsterInViewOrMakesOne) {
    Listen(CMeihuaMonsterInfo::EventName);
    Deliver(MsgId::kMonsterRelive, Monster(5001).Encode());
    Dax::CMonster* made = Get<Dax::CMonster>(5001);
    ASSERT_NE(made, nullptr) << "a monster not in view is made from the record";

    fixtures::MonsterAppearRecord relive = Monster(5001);
    // A value set only in the second record, so finding it in the monster proves that this record
    // was read.
    relive.hp = 123;
    Deliver(MsgId::kMonsterRelive, relive.Encode());
    EXPECT_EQ(Get<Dax::CMonster>(5001), made);
    EXPECT_EQ(made->GetHP(), 123) << "the monster in view read the record itself";
    EXPECT_EQ(m_recorder.Count(CMeihuaMonsterInfo::EventName), 0);

    // Too short for an id: the monster in view stays and no other is made.
    Deliver(MsgId::kMonsterRelive, Bytes{0, 0, 0});
    EXPECT_EQ(EntityCount(), 2u);
}

TEST_F(AreaRecordsTest, TheMonsterListRemovesMonstersOnly) {
    ASSERT_NO_FATAL_FAILURE(PlaceMonster(5001));
    ASSERT_NO_FATAL_FAILURE(PlaceMonster(5002));
    ASSERT_NO_FATAL_FAILURE(PlacePlayer(701));
    // The absent id and the player's id come before 5001, so its removal shows that the list goes
    // on past entries it may not take.
    Deliver(MsgId::kMonsterLeave, fixtures::RemovalList({999, 701, 5001, kHeroId}));
    EXPECT_EQ(m_registry->GetEntity(5001), nullptr);
    EXPECT_NE(Get<Dax::CMonster>(5002), nullptr);
    EXPECT_NE(Get<Dax::CPlayer>(701), nullptr);
    EXPECT_EQ(m_registry->GetEntity(kHeroId), m_heroEntity);
}

// ---- goods ----

TEST_F(AreaRecordsTest, GoodsAppearOnceAndTheGoldDropSoundsWhileEffectsAreOn) {
    struct Case {
        int templateId;
        // The three cases separate the two conditions: the template that has a sound with effects
        // on, the same template with effects off, and a template that stays silent with effects
        // on.
        bool soundOff;
        bool heard;
    } cases[] = {{kDropSoundGoods, false, true}, {kDropSoundGoods, true, false}, {kGoodsTemplate, false, false}};
    unsigned long long id = 7001;
    for (const Case& c : cases) {
        m_settings->setClientValue(Dax::CLIENT_SOUND_OFF, c.soundOff);
        // Cleared for each case, so a sound from the case before is not counted again.
        engine::AudioEngine::getInstance()->clearHistory();
        Deliver(MsgId::kGoodsAppear, Goods(id, c.templateId).Encode());
        ASSERT_NE(Get<Dax::CSceneItem>(id), nullptr) << c.templateId;
        const std::vector<engine::AudioEngine::Effect>& played = engine::AudioEngine::getInstance()->effects();
        if (c.heard) {
            ASSERT_EQ(played.size(), 1u);
            // Only the end of the path is compared, because what comes before it depends on where
            // the assets lie. The size check keeps the substring start from wrapping below zero.
            const std::string drop = "music/other/diaoluo.mp3.bt";
            ASSERT_GE(played[0].path.size(), drop.size());
            EXPECT_EQ(played[0].path.substr(played[0].path.size() - drop.size()), drop);
        } else {
            EXPECT_TRUE(played.empty()) << "template " << c.templateId << ", sound off " << c.soundOff;
        }
        // Each case needs a new id, since goods already in view would be kept and make no sound.
        ++id;
    }
    // Effects are switched on again, so the silence checked below can only come from the goods
    // being in view already.
    m_settings->setClientValue(Dax::CLIENT_SOUND_OFF, false);
    engine::AudioEngine::getInstance()->clearHistory();
    Dax::CSceneItem* first = Get<Dax::CSceneItem>(7001);
    Deliver(MsgId::kGoodsAppear, Goods(7001, kDropSoundGoods).Encode());
    EXPECT_EQ(Get<Dax::CSceneItem>(7001), first) << "goods in view are kept";
    EXPECT_EQ(Played(), 0u) << "nothing added, nothing heard";
}

TEST_F(AreaRecordsTest, AGoodsListGoesOnPastAnAbsentId) {
    ASSERT_NO_FATAL_FAILURE(PlaceGoods(7001));
    ASSERT_NO_FATAL_FAILURE(PlaceGoods(7002));
    ASSERT_NO_FATAL_FAILURE(PlaceGoods(7003));
    // An absent id leads the list and the hero's id stands in the middle; 7001 and 7003 after them
    // must still go, while 7002 is not listed and stays.
    Deliver(MsgId::kGoodsLeave, fixtures::RemovalList({999, 7001, kHeroId, 7003}));
    EXPECT_EQ(m_registry->GetEntity(7001), nullptr);
    EXPECT_NE(Get<Dax::CSceneItem>(7002), nullptr);
    EXPECT_EQ(m_registry->GetEntity(7003), nullptr);
    EXPECT_EQ(m_registry->GetEntity(kHeroId), m_heroEntity) << "the goods list never takes the hero";
}

// ---- pets ----

TEST_F(AreaRecordsTest, APetInViewReadsItsRecordAgain) {
    ASSERT_NO_FATAL_FAILURE(PlacePet(6001));
    Dax::CPet* pet = Get<Dax::CPet>(6001);
    fixtures::PetAppearRecord again = Pet(6001);
    // Pets differ from players, monsters, goods and NPCs here: an appear record for a pet in view
    // updates the same object instead of being ignored.
    again.level = 9;
    Deliver(MsgId::kPetAppear, again.Encode());
    EXPECT_EQ(Get<Dax::CPet>(6001), pet);
    EXPECT_EQ(pet->GetLevel(), 9);
    EXPECT_EQ(EntityCount(), 2u);

    // An id held by something else is not read as a pet.
    ASSERT_NO_FATAL_FAILURE(PlaceMonster(5001));
    Dax::CMonster* monster = Get<Dax::CMonster>(5001);
    // A pet record carrying the monster's id. The registered object must stay the monster and must
    // not be replaced by a pet.
    Deliver(MsgId::kPetAppear, Pet(5001).Encode());
    EXPECT_EQ(m_registry->GetEntity(5001), monster);
}

TEST_F(AreaRecordsTest, EveryListedPetLeavesTheMap) {
    ASSERT_NO_FATAL_FAILURE(PlacePet(6001));
    ASSERT_NO_FATAL_FAILURE(PlacePet(6002));
    std::vector<unsigned long long> left;
    Listen(CPetLeaveMap::EventName);
    // Collects the ids in the order the events come, so the check below covers the order as well
    // as the number.
    m_recorder.onEvent = [&left](Event& e) { left.push_back(static_cast<CPetLeaveMap&>(e).llPetId); };
    // The event is raised for the absent 999 and for the hero's id too, though neither is removed.
    // A listener must therefore not take it as proof that a pet was in view.
    Deliver(MsgId::kPetLeave, fixtures::RemovalList({6001, 999, kHeroId}));
    EXPECT_EQ(m_registry->GetEntity(6001), nullptr);
    EXPECT_NE(Get<Dax::CPet>(6002), nullptr);
    EXPECT_EQ(m_registry->GetEntity(kHeroId), m_heroEntity) << "the pet list never takes the hero";
    EXPECT_EQ(left, (std::vector<unsigned long long>{6001, 999, kHeroId})) << "raised for every listed id";
}

// ---- NPCs ----

TEST_F(AreaRecordsTest, NpcsOfTheHiddenTemplatesAreNeverShown) {
    struct Case {
        int templateId;
        // The hidden templates run from 30000 to 30010 with both ends included. The cases 29999
        // and 30011 lie just outside and are shown.
        bool shown;
    } cases[] = {{29999, true}, {30000, false}, {30005, false}, {30010, false}, {30011, true}};
    unsigned long long id = 4001;
    for (const Case& c : cases) {
        Deliver(MsgId::kNpcAppear, Npc(id, c.templateId).Encode());
        EXPECT_EQ(Get<Dax::CNpc>(id) != nullptr, c.shown) << "template " << c.templateId;
        // A new id for each case keeps an NPC shown earlier from deciding the next result.
        ++id;
    }
}

TEST_F(AreaRecordsTest, AnNpcInViewIsKept) {
    ASSERT_NO_FATAL_FAILURE(PlaceNpc(4001));
    Dax::CNpc* npc = Get<Dax::CNpc>(4001);
    // Template 30011 is one that may be shown, so the record is ignored because the id is in view
    // and not because of its template.
    Deliver(MsgId::kNpcAppear, Npc(4001, 30011).Encode());
    EXPECT_EQ(Get<Dax::CNpc>(4001), npc);
    EXPECT_EQ(npc->GetTempleteId(), kNpcTemplate);
}

TEST_F(AreaRecordsTest, AnNpcLeavesAfterItsEventAndOthersStay) {
    ASSERT_NO_FATAL_FAILURE(PlaceNpc(4001));
    ASSERT_NO_FATAL_FAILURE(PlaceMonster(5001));
    std::vector<int> templates;
    bool stillThere = false;
    Listen(CNpcLeaveMap::EventName);
    m_recorder.onEvent = [&](Event& e) {
        templates.push_back(static_cast<CNpcLeaveMap&>(e).nTempleteId);
        // Looked up inside the callback, since after the delivery the NPC is gone in any case.
        // Listeners may rely on finding it in the registry during the event.
        stillThere = m_registry->GetEntity(4001) != nullptr;
    };
    Deliver(MsgId::kNpcLeave, fixtures::RemovalList({4001, 5001, 999}));
    // A single event: the monster's id and the absent 999 raise none, unlike the pet list, which
    // raises one for each id.
    EXPECT_EQ(templates, (std::vector<int>{kNpcTemplate}));
    EXPECT_TRUE(stillThere) << "the event comes before the deletion";
    EXPECT_EQ(m_registry->GetEntity(4001), nullptr);
    EXPECT_NE(Get<Dax::CMonster>(5001), nullptr);
}

// ---- scene objects ----

TEST_F(AreaRecordsTest, ZoneSceneObjectsReachAZoneThatKeepsThem) {
    // The default record is of kind 154, the kind that the zone receives.
    fixtures::SceneObjectRecord object;
    Deliver(MsgId::kSceneObjectAppear, object.Encode());
    object.kind = 25027;
    Deliver(MsgId::kSceneObjectAppear, object.Encode());
    fixtures::SceneObjectRecord zoneKind;
    // One byte short of a whole record of the right kind, so only its length can keep it from the
    // zone.
    Deliver(MsgId::kSceneObjectAppear, Cut(zoneKind.Encode(), zoneKind.Encode().size() - 1));
    Deliver(MsgId::kSceneObjectLeave, fixtures::RemovalList({6001}));
    // Three appear records and one removal list were sent. The other kind and the cut record are
    // held back, which leaves two.
    ASSERT_EQ(m_zone->got.size(), 2u) << "the kind-154 record and the removal list, nothing cut short";
    EXPECT_EQ(m_zone->got[0].id, static_cast<unsigned int>(MsgId::kSceneObjectAppear));
    EXPECT_EQ(m_zone->got[0].payload.size(), zoneKind.Encode().size());
    EXPECT_EQ(m_zone->got[1].id, static_cast<unsigned int>(MsgId::kSceneObjectLeave));

    // A zone that keeps no scene objects hears none of them.
    SceneZone* plain = new SceneZone(false);
    m_zones->SetCurZoneObj(plain);
    // Keeps the fixture's pointer on the zone that is now current.
    m_zone = plain;
    Deliver(MsgId::kSceneObjectAppear, zoneKind.Encode());
    Deliver(MsgId::kSceneObjectLeave, fixtures::RemovalList({6001}));
    EXPECT_TRUE(plain->got.empty());
}

TEST_F(AreaRecordsTest, SceneEffectKindsReachTheSharedWorldState) {
    Dax::SGlobalInstanceLinks links;
    // Stands in for the real effect with a bare node. It must not be null, because the test tells
    // a kept effect from a dropped one by a null check.
    links.pMakeSceneEffect = [](const std::string&, short, short) -> engine::Node* { return engine::Node::create(); };
    Dax::CGlobalInstanceMsg::SetLinks(links);
    struct Case {
        unsigned int kind;
        // Of the five kinds, 25027, 25208 and 25107 are kept. Kind 154 belongs to the zone, and
        // 25028 lies right beside a kept kind.
        bool kept;
    } cases[] = {{25027, true}, {25208, true}, {25107, true}, {154, false}, {25028, false}};
    unsigned long long id = 9001;
    for (const Case& c : cases) {
        fixtures::SceneObjectRecord object;
        object.entityId = id;
        object.kind = c.kind;
        Deliver(MsgId::kSceneObjectAppear, object.Encode());
        EXPECT_EQ(m_worldState->GetSceneEffect(id) != nullptr, c.kept) << "kind " << c.kind;
        // The ids run from 9001 to 9005 in case order, so the three kept effects are 9001, 9002
        // and 9003.
        ++id;
    }
    Deliver(MsgId::kSceneObjectLeave, fixtures::RemovalList({9001, 9002}));
    EXPECT_EQ(m_worldState->GetSceneEffect(9001), nullptr);
    EXPECT_EQ(m_worldState->GetSceneEffect(9002), nullptr);
    // The third effect was not listed, so the removal goes by id and does not clear the rest.
    EXPECT_NE(m_worldState->GetSceneEffect(9003), nullptr);
}

TEST_F(AreaRecordsTest, ARecordCutShortPutsNothingOnTheMapUnderAnotherId) {
    struct Case {
        const char* what;
        unsigned int id;
        // The whole record, from which the loop below takes each shorter length.
        Bytes whole;
    } cases[] = {{"monster", MsgId::kMonsterAppear, Monster(5001).Encode()},
                 {"relive", MsgId::kMonsterRelive, Monster(5001).Encode()},
                 {"goods", MsgId::kGoodsAppear, Goods(5001).Encode()},
                 {"pet", MsgId::kPetAppear, Pet(5001).Encode()},
                 {"npc", MsgId::kNpcAppear, Npc(5001).Encode()}};
    for (const Case& c : cases) {
        // Runs from no bytes to one byte short. An id read from part of its bytes would register
        // an entity under some other number, which the check on the registry's keys catches. An
        // entity under 5001 is allowed, since a longer cut may contain the complete id.
        for (size_t size = 0; size < c.whole.size(); ++size) {
            Deliver(c.id, Cut(c.whole, size));
            for (const auto& entry : m_registry->GetEntityChache())
                ASSERT_TRUE(entry.first == kHeroId || entry.first == 5001)
                    << c.what << " cut to " << size << " registered entity " << entry.first;
            // Removed after each cut, because an entity left in view would change how the next
            // record is handled. After short cuts there may be nothing to remove.
            m_registry->DeleteEntity(5001);
        }
    }
}

// ---- lists that lie ----

TEST_F(AreaRecordsTest, AListCutShortRemovesNothing) {
    ASSERT_NO_FATAL_FAILURE(PlacePlayer(701));
    ASSERT_NO_FATAL_FAILURE(PlaceMonster(5001));
    ASSERT_NO_FATAL_FAILURE(PlaceGoods(7001));
    ASSERT_NO_FATAL_FAILURE(PlacePet(6001));
    ASSERT_NO_FATAL_FAILURE(PlaceNpc(4001));
    // Listening starts after the entities are placed, so the recorder should stay empty to the
    // end.
    Listen(CPetLeaveMap::EventName);
    Listen(CNpcLeaveMap::EventName);
    struct Case {
        unsigned int id;
        unsigned long long entity;
    } cases[] = {{MsgId::kPlayerLeave, 701}, {MsgId::kMonsterLeave, 5001}, {MsgId::kGoodsLeave, 7001},
                 {MsgId::kPetLeave, 6001},   {MsgId::kNpcLeave, 4001},     {MsgId::kSceneObjectLeave, 9001}};
    for (const Case& c : cases) {
        // The first id names an entity in view and is complete in the longer cuts. It must stay
        // even then: a list is carried out as a whole or not at all.
        const Bytes whole = fixtures::RemovalList({c.entity, 999});
        // Two ids announced, the second cut anywhere; and a count far past the data.
        for (size_t size = 0; size < whole.size(); ++size) Deliver(c.id, Cut(whole, size));
        // One real id under a claimed count of 65535.
        Deliver(c.id, fixtures::RemovalList({c.entity}, 65535));
        // Scene object 9001 is not an entity in the registry, so its list is checked through what
        // the zone received.
        if (c.id != MsgId::kSceneObjectLeave) {
            EXPECT_NE(m_registry->GetEntity(c.entity), nullptr) << "list " << c.id;
        }
    }
    EXPECT_TRUE(m_recorder.names.empty()) << "no leave events for lists cut short";
    EXPECT_TRUE(m_zone->got.empty()) << "the zone gets no list cut short";
    // The hero and the five entities placed at the start.
    EXPECT_EQ(EntityCount(), 6u);
}

}  // namespace recordstest
