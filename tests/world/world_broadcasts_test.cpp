// The entity broadcasts: fights, meditation, pick-ups, projectiles, removals,
// the pets' messages and the notices.

#include <gtest/gtest.h>

#include <string>

#include "Eneity/Pet.h"
#include "fixtures/PetRecords.h"
#include "Logic/ChatLogic/ChatDateMgr.h"
#include "Logic/Pet/PetDataMgr.h"
#include "SDK/core/CDataParse.h"
#include "SDK/core/Events.h"
#include "Utility/PanelJournal.h"
#include "WorldRouteFixture.h"

namespace worldtest {
namespace {

// Body of a fight message: attacker id, target id, an int left at 0, then the skill id that the
// hero's filter looks at.
std::string Fight(unsigned long long attacker, unsigned long long target, int skill) {
    Dax::CDataBuff b;
    b.PushUInt64(attacker);
    b.PushUInt64(target);
    b.PushInt(0);
    b.PushInt(skill);
    return Bytes(b);
}

// What one meditation message names: two sitters, each with a list of pets. A second id of 0 means
// the first sits alone.
struct Sit {
    unsigned long long first = 0;
    std::vector<unsigned long long> firstPets;
    unsigned long long second = 0;
    std::vector<unsigned long long> secondPets;
};

// Each sitter is written as id, two shorts, a pet count in a short, then that many ids. The cut
// and over-count tests depend on this byte layout.
std::string Meditation(const Sit& s) {
    Dax::CDataBuff b;
    b.PushChar(2);
    b.PushUInt64(s.first);
    b.PushShort(3);
    b.PushShort(4);
    b.PushShort(static_cast<short>(s.firstPets.size()));
    for (unsigned long long id : s.firstPets) b.PushUInt64(id);
    b.PushUInt64(s.second);
    b.PushShort(5);
    b.PushShort(6);
    b.PushShort(static_cast<short>(s.secondPets.size()));
    for (unsigned long long id : s.secondPets) b.PushUInt64(id);
    return Bytes(b);
}

class WorldBroadcasts : public WorldRouteTest {};

TEST_F(WorldBroadcasts, FightsAboutTheHeroKeepOnlyTheServerShownSkills) {
    struct Case {
        int skill;
        // Whether a fight aimed at the hero is handed to the hero. The values sit on both sides of
        // the edges: 25009 is dropped and 25010 passes, 25026 passes and 25027 is dropped, 25107
        // passes and 25108 is dropped.
        bool reaches;
    } cases[] = {
        {25000, false}, {23000, false}, {25009, false}, {25027, false}, {25108, false}, {0, false},
        {23001, true},  {23007, true},  {25010, true},  {25026, true},  {25100, true},  {25107, true},
    };
    Probe* other = AddProbe(77);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.skill);
        Proc(102101, Fight(77, kHeroId, c.skill));
        // Took gives the destinations noted since the last call, so each check covers one message
        // only.
        EXPECT_EQ(Took(), c.reaches ? Dests{W::kToHero} : Dests{});
        // Any other target has every fight.
        other->got.clear();
        Proc(102101, Fight(kHeroId, 77, c.skill));
        EXPECT_EQ(other->got, std::vector<unsigned>{102101});
        EXPECT_EQ(Took(), Dests{W::kToEntity});
    }
}

TEST_F(WorldBroadcasts, FightOutcomesGoToTheSecondEntity) {
    Probe* first = AddProbe(76);
    Probe* second = AddProbe(77);
    for (unsigned id : {102102u, 102105u}) {
        SCOPED_TRACE(id);
        Proc(id, IdBytes({76, 77}));
        Proc(id, IdBytes({76, 4040}));
        // Cut inside the second id.
        Proc(id, IdBytes({76, 77}).substr(0, 15));
    }
    EXPECT_TRUE(first->got.empty());
    EXPECT_EQ(second->got, (std::vector<unsigned>{102102, 102105}));
}

TEST_F(WorldBroadcasts, MeditationReachesAtMostFourSittersInOrder) {
    std::vector<unsigned long long> order;
    // A probe lists only its own messages. Writing all ids into one shared log makes the order
    // between different entities visible.
    struct Sitter : Probe {
        Sitter(unsigned long long id, std::vector<unsigned long long>* log) : Probe(id), log(log) {}
        bool MessageProc(unsigned int id, const void* p, unsigned int n) override {
            log->push_back(GetEntityID());
            return Probe::MessageProc(id, p, n);
        }
        std::vector<unsigned long long>* log;
    };
    for (unsigned long long id : {11ull, 12ull, 13ull, 21ull, 22ull, 23ull}) EXPECT_TRUE(Registry()->AddEntity(new Sitter(id, &order)));
    struct Case {
        const char* what;
        Sit sit;
        std::vector<unsigned long long> reached;
    } cases[] = {
        {"two sitters with pets", {11, {12, 13}, 21, {22, 23}}, {11, 12, 21, 22}},
        {"empty lists", {11, {}, 21, {}}, {11, 21}},
        {"alone", {11, {}, 0, {}}, {11}},
        {"absent ids", {4040, {4041}, 21, {13}}, {21, 13}},
        {"one entity twice", {11, {11}, 0, {}}, {11, 11}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        order.clear();
        Proc(136102, Meditation(c.sit));
        EXPECT_EQ(order, c.reached);
    }
}

TEST_F(WorldBroadcasts, CutMeditationReachesNobody) {
    std::vector<unsigned long long> pets = {12, 13};
    AddProbe(11);
    Probe* pet = AddProbe(12);
    const std::string whole = Meditation({11, pets, 21, {22}});
    // Tries every length short of the whole. Even a cut behind the first sitter's complete data
    // must reach nobody, so the message has to be read to its end before anyone is told.
    for (size_t cut = 0; cut < whole.size(); ++cut) {
        Proc(136102, whole.substr(0, cut));
        ASSERT_EQ(Took(), Dests{}) << "cut at " << cut;
    }
    // A pet count beyond the data.
    std::string overCount = whole;
    // 1 + 8 + 4 skips the leading char, the first id and two shorts; the + 1 picks the second byte
    // of the pet count. With 100 there, the count is at least 100 in either byte order, while 38
    // bytes remain, room for four ids.
    overCount[1 + 8 + 4 + 1] = 100;
    Proc(136102, overCount);
    EXPECT_EQ(Took(), Dests{});
    EXPECT_TRUE(pet->got.empty());
}

TEST_F(WorldBroadcasts, HiddenWeaponShowsReachTheirEntity) {
    Probe* probe = AddProbe(77);
    Dax::CDataBuff show;
    show.PushInt(162001);
    // A negative value shows that the sign survives the trip to the entity.
    show.PushInt(-5);
    show.PushUInt64(77);
    Proc(162109, show);
    Dax::CDataBuff resisted;
    // This message has one int before the entity id, the other one has two, so the two bodies must
    // be read differently.
    resisted.PushInt(162002);
    resisted.PushUInt64(77);
    Proc(162110, resisted);
    Dax::CDataBuff elsewhere;
    elsewhere.PushInt(1);
    elsewhere.PushUInt64(4040);
    Proc(162110, elsewhere);
    // The body is 16 bytes long, so this cuts the last byte of the entity id; the single entry in
    // shows proves it was refused.
    Proc(162109, Bytes(show).substr(0, 15));
    EXPECT_EQ(probe->shows, (std::vector<std::pair<int, int>>{{162001, -5}}));
    EXPECT_EQ(probe->resists, std::vector<int>{162002});
}

TEST_F(WorldBroadcasts, PickUpTakesTheGoodsOffTheMapAndTellsTheBag) {
    bool gone = false;
    Probe* goods = AddProbe(500, Dax::ECT_SCENEITEM);
    // The probe sets this flag when it is deleted. Its pointer must not be used after that, so the
    // test looks at the flag and the registry.
    goods->deleted = &gone;
    Dax::CDataBuff pick;
    pick.PushUInt64(500);
    pick.PushInt(1);
    pick.PushInt(2);
    pick.PushInt(3);
    Proc(MsgId::kPickUpGoods, pick);
    EXPECT_TRUE(gone);
    EXPECT_EQ(Registry()->GetEntity(500), nullptr);
    EXPECT_EQ(Took(), Dests{W::kToBag});
    // Goods no longer on the map: the bag still has its message.
    Proc(MsgId::kPickUpGoods, pick);
    EXPECT_EQ(Took(), Dests{W::kToBag});
}

TEST_F(WorldBroadcasts, RemovalsByTheClient) {
    // A monster asks to go: class type, then its id.
    bool gone = false;
    AddProbe(77)->deleted = &gone;
    Dax::CDataBuff removal;
    removal.PushInt(11);
    removal.PushUInt64(77);
    // The full body is 4 + 8 = 12 bytes; 11 leave the id incomplete, and the monster has to stay.
    Proc(MsgId::kMonsterDelete, Bytes(removal).substr(0, 11));
    EXPECT_FALSE(gone);
    Proc(MsgId::kMonsterDelete, removal);
    EXPECT_TRUE(gone);
    // Sent again for an id that has already gone: the message must find nothing and do no harm.
    Proc(MsgId::kMonsterDelete, removal);

    // A projectile's flight ended: deleted by its serial; 0 names nothing.
    bool bulletGone = false;
    // The bullet has entity id 0, so its id cannot find it; the serial the registry gave it is the
    // only handle.
    Probe* bullet = new Probe(0, Dax::ECT_MOVER);
    bullet->deleted = &bulletGone;
    ASSERT_TRUE(Registry()->AddTempEntity(bullet));
    const uint32_t serial = Registry()->GetTempSerial(bullet);
    ASSERT_NE(serial, 0u);
    Dax::CDataBuff zero;
    zero.PushInt(0);
    Proc(MsgId::kDeleteBullet, zero);
    // The length is passed because a plain literal would end at its first zero byte. Two bytes are
    // too few for the int serial.
    Proc(MsgId::kDeleteBullet, std::string("\0\0", 2));
    EXPECT_FALSE(bulletGone);
    Dax::CDataBuff end;
    end.PushInt(static_cast<int>(serial));
    Proc(MsgId::kDeleteBullet, end);
    EXPECT_TRUE(bulletGone);
    EXPECT_TRUE(Registry()->GetTempEntities().empty());
}

TEST_F(WorldBroadcasts, MasterRenameReachesOnlyThePets) {
    Probe* heroPet = AddProbe(31, Dax::ECT_PET);
    Probe* otherPet = AddProbe(32, Dax::ECT_PET);
    Probe* monster = AddProbe(33, Dax::ECT_MONSTER);
    Probe* player = AddProbe(34, Dax::ECT_PLAYER);
    Dax::CDataBuff rename;
    rename.PushUInt64(kHeroId);
    rename.PushString("新名字");
    Proc(MsgId::kPetOwnerRename, rename);
    // The message names only the master, and the world does not sort pets by owner: both pets get
    // it, while the monster and the player do not.
    EXPECT_EQ(heroPet->got, std::vector<unsigned>{MsgId::kPetOwnerRename});
    EXPECT_EQ(otherPet->got, std::vector<unsigned>{MsgId::kPetOwnerRename});
    EXPECT_TRUE(monster->got.empty());
    EXPECT_TRUE(player->got.empty());
    EXPECT_EQ(Took(), (Dests{W::kToEntity, W::kToEntity}));
}

TEST_F(WorldBroadcasts, PetListCallsAPetOutOnlyWithoutOneOnTheMap) {
    Dax::CPetDataMgr* pets = Dax::CPetDataMgr::Inst();
    ASSERT_NE(pets, nullptr);
    fixtures::PetInstRecord added;
    added.instanceId = 0xABCDEF0012345678ull;
    added.templateId = 3;
    const fixtures::Bytes bytes = added.Encode();
    const std::string list(bytes.begin(), bytes.end());
    Dax::CRolePetInstAttrib out;
    out._SetInstID(88);
    // A pet marked as fighting counts as one already out, so the list that follows reaches the pet
    // data but sends no call-out.
    out._SetIsFight(true);
    pets->AddPetInstData(8, out);
    Proc(110102, list);
    EXPECT_TRUE(m_requests.empty());
    EXPECT_EQ(Took(), Dests{W::kToPetData});

    // Clears the pet on the map. Now only the hide setting stands in the way, and turning that off
    // below lets the request through.
    pets->SetInScenePetTPID(0);
    m_settings->SetHideBeauty(true);
    Proc(110102, list);
    EXPECT_TRUE(m_requests.empty());

    m_settings->SetHideBeauty(false);
    Proc(110102, list);
    ASSERT_EQ(SentIds(), std::vector<unsigned>{MsgId::kPetCallOut});
    Dax::CDataParse in(m_requests[0].body.data(), static_cast<unsigned>(m_requests[0].body.size()));
    // The request carries the 8-byte instance id and nothing else. The id fills both halves, so
    // losing the upper 32 bits would show.
    EXPECT_EQ(in.ReadINT_64(), 0xABCDEF0012345678ull);
    EXPECT_TRUE(in.End());
    m_requests.clear();
    // Only a record the pet data took calls a pet out: not one cut short, not the bare id.
    Proc(110102, list.substr(0, list.size() - 1));
    Proc(110102, list.substr(0, 8));
    EXPECT_TRUE(m_requests.empty());
    delete pets;
}

TEST_F(WorldBroadcasts, TheCompanionAddedIsAnnouncedThenCalledOut) {
    Dax::CPetDataMgr* pets = Dax::CPetDataMgr::Inst();
    ASSERT_NE(pets, nullptr);
    m_settings->SetHideBeauty(false);
    fixtures::PetInstRecord companion;
    companion.instanceId = 9002;
    companion.templateId = 2;
    const fixtures::Bytes bytes = companion.Encode();
    const std::string record(bytes.begin(), bytes.end());
    // Drops whatever was posted so far, so the loop sees only its own messages.
    PostedIds();
    // Cut anywhere, the record is refused: nothing posted, nothing sent.
    for (size_t cut = 0; cut < record.size(); ++cut) {
        Proc(110102, record.substr(0, cut));
        EXPECT_TRUE(m_requests.empty()) << cut;
        EXPECT_TRUE(PostedIds().empty()) << cut;
    }
    // The full record is still taken as new after all the cut ones, so those left nothing behind.
    // The order of the three posted ids is part of the check.
    Proc(110102, record);
    EXPECT_EQ(PostedIds(), (std::vector<unsigned>{218, 263, 264}));
    EXPECT_EQ(SentIds(), std::vector<unsigned>{MsgId::kPetCallOut});
    delete pets;
}

TEST_F(WorldBroadcasts, PetLeavingTheMapIsRemovedAndAnnounced) {
    Listen(CPetLeaveMap::EventName);
    std::vector<uint64_t> left;
    m_recorder.onEvent = [&](Event& e) { left.push_back(static_cast<CPetLeaveMap&>(e).llPetId); };
    // Two separate effects are checked: the pet is deleted through its entity, and the leave event
    // goes out with the id read from the message.
    bool gone = false;
    AddProbe(31, Dax::ECT_PET)->deleted = &gone;
    Proc(110111, IdBytes({31}));
    EXPECT_TRUE(gone);
    // An id not on the map is announced all the same; a cut one is not.
    Proc(110111, IdBytes({4040}));
    // Three bytes cannot hold an 8-byte id, so neither a removal nor an event may follow.
    Proc(110111, std::string("\0\0\0", 3));
    EXPECT_EQ(left, (std::vector<uint64_t>{31, 4040}));
    EXPECT_EQ(Count("PetLeaveMap"), 2);
}

TEST_F(WorldBroadcasts, PetSystemIdsGoToThePetDataAndThePetNamed) {
    Probe* pet = AddProbe(31, Dax::ECT_PET);
    Probe* monster = AddProbe(33, Dax::ECT_MONSTER);
    // For 110105 the named entity comes first and the pet data second, and only if that entity is
    // a pet: 31 gets it, the monster 33 does not. 110114 and 110199 go nowhere.
    struct Case {
        unsigned id;
        unsigned long long named;
        Dests expected;
    } cases[] = {
        {110101, 0, {W::kToPetData}},  {110110, 0, {W::kToPetData}},
        {110115, 0, {W::kToPetData}},  {110105, 31, {W::kToEntity, W::kToPetData}},
        {110105, 33, {W::kToPetData}}, {110114, 0, {}},
        {110199, 0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        Proc(c.id, IdBytes({c.named}));
        EXPECT_EQ(Took(), c.expected);
    }
    EXPECT_EQ(pet->got, std::vector<unsigned>{110105});
    EXPECT_TRUE(monster->got.empty());
    // Handling these ids leaves a pet data instance behind, and it is deleted together with the
    // test.
    delete Dax::CPetDataMgr::GetInstance();
}

TEST_F(WorldBroadcasts, NoticesGoToTheNoticesThenByKind) {
    struct Case {
        unsigned char kind;
        Dests expected;
    } cases[] = {
        {31, {W::kToNotice, W::kToUIHub}},
        {30, {W::kToNotice, W::kToChat, W::kToUIHub}},
        {34, {W::kToNotice, W::kToChat, W::kToUIHub}},
        {6, {W::kToNotice, W::kToUIHub}},
        {7, {W::kToNotice}},
        {0, {W::kToNotice}},
    };
    for (unsigned id : {109102u, 109106u}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << id << " kind " << int(c.kind));
            Dax::CDataBuff notice;
            notice.PushChar(static_cast<char>(c.kind));
            notice.PushString("words");
            Proc(id, notice);
            EXPECT_EQ(Took(), c.expected);
        }
        // Without its kind byte only the notices see it.
        Proc(id);
        EXPECT_EQ(Took(), Dests{W::kToNotice});
    }
}

// The world stores kinds 30 and 32-34 and hands every hub kind on; the hub stores
// 6 and 31 itself: each notice reaches the chat store once, 109106 only from the world.
TEST_F(WorldBroadcasts, EachNoticeReachesTheChatStoreOnce) {
    // Without a chat store no entry could be counted, and the rows that expect 0 would pass for no
    // reason.
    ASSERT_NE(Dax::CChatDateMgr::GetInstance(), nullptr);
    int stored = 0;
    Dax::SetPanelJournal([&stored](const char* entry) {
        // Comparing as std::string matches the text; two char pointers would compare addresses.
        if (std::string(entry) == "CChatDateMgr::MessageProc")
            ++stored;
        return true;
    });
    struct Case {
        unsigned id;
        unsigned char kind;
        int stored;
    } cases[] = {
        {109102, 6, 1},  {109102, 30, 1}, {109102, 31, 1}, {109102, 32, 1}, {109102, 33, 1},
        {109102, 34, 1}, {109102, 7, 0},  {109106, 30, 1}, {109106, 6, 0},  {109106, 31, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.id << " kind " << int(c.kind));
        stored = 0;
        Dax::CDataBuff notice;
        notice.PushChar(static_cast<char>(c.kind));
        notice.PushString("words");
        Proc(c.id, notice);
        EXPECT_EQ(stored, c.stored);
    }
    // The callback holds a reference to the local counter, so it must be taken out before the
    // counter goes out of scope.
    Dax::SetPanelJournal(nullptr);
}

}  // namespace
}  // namespace worldtest
