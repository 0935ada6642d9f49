// The shared world state: what each server message leaves in it, what it tells, and
// that a message cut short leaves it as it was.

#include <cstdlib>
#include <ctime>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "DeepJson.h"
#include "PostedMessages.h"
#include "Engine/Files.h"
#include "Engine/Node.h"
#include "Eneity/Role/RoleLinks.h"
#include "SDK/core/CEventDispatcher.h"
#include "SDK/core/Events.h"
#include "TempDir.h"
#include "Utility/CGlobalData.h"
#include "Utility/CGlobalInstanceMsg.h"
#include "Utility/CProducerAndConsumer.h"
#include "Utility/SendMsg.h"
#include "World/LayerHooks.h"
#include "fixtures/Layouts.h"
#include "fixtures/ResWriter.h"
#include "fixtures/WorldStateRecords.h"

namespace {

using Dax::CGlobalInstanceMsg;
using fixtures::Bytes;

const unsigned int kChallenge = 144101;
const unsigned int kWarBegin = 146101;
const unsigned int kSealTaken = 146102;
const unsigned int kSealHome = 146103;
const unsigned int kCountries = 146105;
const unsigned int kWarState = 146107;
const unsigned int kSignNum = 152104;
const unsigned int kActivities = 169119;
const unsigned int kSceneAppear = 101131;
const unsigned int kSceneLeave = 101132;

// Hears the hero's and the bus's world-state events.
struct Ear : public CObjectBase {
    // Each handler writes its event as a word and a number, so one vector comparison checks which
    // events came, their values and their order.
    void OnBattle(CCountryBatState& e) { heard.push_back("battle " + std::to_string(e.cState)); }
    void OnSeal(CCountryYuXi& e) { heard.push_back("seal " + std::to_string(e.cTaken)); }
    void OnSigns(CActivityRoomSignNumUpdate& e) { heard.push_back("signs " + std::to_string(e.nCount)); }
    std::vector<std::string> heard;
    CListenerSet listeners;
};

// These are globals because the links take plain function pointers, which cannot capture the
// fixture. SetUp resets every one of them, so a value set by one test does not reach the next.
CEventDispatcher* g_hero = nullptr;
CEventDispatcher* g_bus = nullptr;
int g_heroCountry = 0;
int g_effectsMade = 0;
bool g_effectFails = false;
std::vector<std::string> g_effectNames;
// When set, effects are put on it as the kernel puts them on the map layer.
engine::Node* g_mapLayer = nullptr;

CEventDispatcher* Hero() { return g_hero; }
CEventDispatcher* Bus() { return g_bus; }
int HeroCountry() { return g_heroCountry; }
engine::Node* MakeEffect(const std::string& name, short x, short y) {
    (void)x;
    (void)y;
    // A failed effect is neither counted nor named, so g_effectsMade and g_effectNames list only
    // nodes that were handed out.
    if (g_effectFails)
        return nullptr;
    ++g_effectsMade;
    g_effectNames.push_back(name);
    engine::Node* node = new engine::Node();
    // The creation reference is given to the autorelease pool, so whoever wants the node for
    // longer must retain it. The map layer does so through addChild; without a layer the node has
    // no parent.
    node->autorelease();
    if (g_mapLayer)
        g_mapLayer->addChild(node, 0);
    return node;
}

class GlobalInstanceTest : public ::testing::Test {
protected:
    void SetUp() override {
        g_hero = nullptr;
        g_bus = &m_bus;
        g_heroCountry = 0;
        g_effectsMade = 0;
        g_effectFails = false;
        g_effectNames.clear();
        g_mapLayer = nullptr;
        Dax::SGlobalInstanceLinks links;
        links.pHero = &Hero;
        links.pBus = &Bus;
        links.pHeroCountry = &HeroCountry;
        links.pMakeSceneEffect = &MakeEffect;
        // Links, queue and send hook are all in place before the world state is constructed at the
        // end of SetUp, so nothing it does can reach the real ones.
        CGlobalInstanceMsg::SetLinks(links);
        Dax::SetMainMessageQueue(&m_queue);
        Dax::SetSendToServerHook([this](const char* request, unsigned int length) {
            // The bytes are copied because the request buffer belongs to the sender. Returning the
            // full length reports that everything was sent.
            m_sent.emplace_back(request, request + length);
            return static_cast<int>(length);
        });
        // Battle and seal events are heard on the hero's dispatcher, sign-up counts on the bus.
        // Listening to m_heroDispatcher does not make a hero: g_hero stays null until a test
        // points it there.
        m_ear.listeners.Listen(&m_heroDispatcher, &m_ear, &Ear::OnBattle);
        m_ear.listeners.Listen(&m_heroDispatcher, &m_ear, &Ear::OnSeal);
        m_ear.listeners.Listen(&m_bus, &m_ear, &Ear::OnSigns);
        m_world.reset(new CGlobalInstanceMsg());
    }
    void TearDown() override {
        // The world state goes first, while its queue, hook and dispatchers still exist. The queue
        // is drained only after it has been detached, so no later post can land in it.
        m_world.reset();
        m_ear.listeners.Clear();
        Dax::SetSendToServerHook(nullptr);
        Dax::SetMainMessageQueue(nullptr);
        entitytest::DrainPosted(m_queue);
        Dax::InstallLayerHooks();
    }
    // An empty payload is passed as a null pointer with length 0, so the tests with Bytes() also
    // check that a handler copes with having no data at all.
    bool Proc(unsigned int id, const Bytes& payload) {
        return m_world->MessageProc(id, payload.empty() ? nullptr : payload.data(),
                                    static_cast<unsigned int>(payload.size()));
    }
    // Reading also empties the queue, so each call returns only the ids posted since the one
    // before.
    std::vector<unsigned int> Posted() { return entitytest::PostedIds(entitytest::DrainPosted(m_queue)); }

    CProducerAndConsumer m_queue;
    CEventDispatcher m_heroDispatcher;
    CEventDispatcher m_bus;
    Ear m_ear;
    std::vector<std::vector<char> > m_sent;
    std::unique_ptr<CGlobalInstanceMsg> m_world;
};

fixtures::CountryRecord Country(int id, const std::string& guild, std::vector<fixtures::OfficialRecord> officials) {
    fixtures::CountryRecord c;
    c.countryId = id;
    // The guild id follows from the country id, country 2 giving 9002, so a lookup that picks the
    // wrong country shows in the number.
    c.guildId = 9000 + static_cast<uint64_t>(id);
    c.guildName = guild;
    c.officials = std::move(officials);
    return c;
}

fixtures::OfficialRecord Official(uint8_t post, uint64_t id, const std::string& name, int32_t sex = 0) {
    fixtures::OfficialRecord o;
    o.post = post;
    o.memberId = id;
    o.name = name;
    o.sex = sex;
    return o;
}

TEST_F(GlobalInstanceTest, CountryListFilesKingAndTheFirstOfficialOfPost101Or102) {
    // Five officials, two kept: king 11 and official 12. Member 13 has post 102, which shares the
    // official's slot already taken by 101; member 15 is a second king and also comes too late;
    // post 7 has no slot. The sex word 0x100 has zero in its low byte, so it reads as 0.
    const Bytes list = fixtures::CountryList({Country(
        2, "青龙帮",
        {Official(1, 11, "国王", 1), Official(101, 12, "官员甲", 0x100), Official(102, 13, "官员乙"),
         Official(7, 14, "无职"), Official(1, 15, "第二国王")})});
    ASSERT_TRUE(Proc(kCountries, list));
    EXPECT_EQ((std::vector<unsigned int>{478}), Posted());

    Dax::SKingMemberInfo* king = m_world->GetKingMemberInfo(Dax::kKing, 2);
    ASSERT_NE(king, nullptr);
    EXPECT_EQ(11u, king->llMemberId);
    EXPECT_EQ("国王", king->strName);
    EXPECT_EQ(1, king->cSex);
    Dax::SKingMemberInfo* official = m_world->GetKingMemberInfo(Dax::kOfficial, 2);
    ASSERT_NE(official, nullptr);
    EXPECT_EQ(12u, official->llMemberId);
    EXPECT_EQ("官员甲", official->strName);
    EXPECT_EQ(0, official->cSex);  // only the low 8 bits of the sex word count
    ASSERT_NE(m_world->GetCountryInfo(2), nullptr);
    EXPECT_EQ(1u, m_world->GetCountryInfo(2)->mapOfficials.count(Dax::kOfficial));
    EXPECT_EQ(2u, m_world->GetCountryInfo(2)->mapOfficials.size());  // post 7 is not kept

    // A post the country lacks gives the cleared record, not the last one copied.
    Dax::SKingMemberInfo* none = m_world->GetKingMemberInfo(Dax::kMinister2, 2);
    // A missing post yields a non-null pointer to an empty record, so a caller must look at cPost
    // or llMemberId instead of testing for null.
    ASSERT_NE(none, nullptr);
    EXPECT_EQ(0, none->cPost);
    EXPECT_EQ(0u, none->llMemberId);
    EXPECT_EQ("", none->strName);

    EXPECT_EQ("青龙帮", m_world->GetKingGuildName(2));
    EXPECT_EQ(9002u, m_world->GetKingGuildID(2));
    EXPECT_EQ("", m_world->GetKingGuildName(3));
    EXPECT_EQ(0u, m_world->GetKingGuildID(3));
    g_heroCountry = 2;  // country 0 is the hero's own
    EXPECT_EQ("青龙帮", m_world->GetKingGuildName(0));
    // Only the guild lookups turn 0 into the hero's country; GetCountryInfo takes the id literally
    // and finds no country 0.
    EXPECT_EQ(nullptr, m_world->GetCountryInfo(0));
}

TEST_F(GlobalInstanceTest, CountryListReplacesAllAndDropsADuplicateCountry) {
    ASSERT_TRUE(Proc(kCountries, fixtures::CountryList({Country(1, "旧", {}), Country(2, "旧二", {})})));
    // Countries 1 and 2 must vanish because the new list does not name them. Of the two records
    // for country 3 the first wins, so the name stays that of the earlier one.
    ASSERT_TRUE(Proc(kCountries, fixtures::CountryList({Country(3, "新", {}), Country(3, "重复", {})})));
    EXPECT_EQ(nullptr, m_world->GetCountryInfo(1));
    EXPECT_EQ(nullptr, m_world->GetCountryInfo(2));
    EXPECT_EQ("新", m_world->GetKingGuildName(3));
}

TEST_F(GlobalInstanceTest, ACountryListCutShortLeavesTheCountriesAsTheyWere) {
    ASSERT_TRUE(Proc(kCountries, fixtures::CountryList({Country(1, "原有", {Official(1, 5, "王")})})));
    // Throws away the message posted by the valid list, so that the emptiness checks in the loop
    // see only what the cut lists post.
    Posted();
    const Bytes full = fixtures::CountryList(
        {Country(4, "甲", {Official(1, 41, "王甲"), Official(2, 42, "臣甲")}), Country(5, "乙", {Official(3, 51, "臣乙")})});
    // Every cut inside the list: the count, a country's fields, an official, the last byte.
    for (size_t cut = 1; cut < full.size(); ++cut) {
        SCOPED_TRACE(cut);
        EXPECT_FALSE(Proc(kCountries, Bytes(full.begin(), full.begin() + static_cast<long>(cut))));
        // The old name, the old king and the absence of country 4 are checked together: country 4
        // is complete in the longer cuts, so a handler that stored records while still reading
        // would be caught here.
        EXPECT_EQ("原有", m_world->GetKingGuildName(1));
        EXPECT_EQ(5u, m_world->GetKingMemberInfo(Dax::kKing, 1)->llMemberId);
        EXPECT_EQ(nullptr, m_world->GetCountryInfo(4));
        EXPECT_TRUE(Posted().empty());
    }
    // A count beyond the records the payload holds is a cut list too.
    fixtures::ByteWriter overstated;
    // The first two bytes are the 16-bit count. They are replaced by 300 while the two real
    // records follow unchanged, so reading runs out of data at the third.
    overstated.I16(300).Raw(full.data() + 2, full.size() - 2);
    EXPECT_FALSE(Proc(kCountries, overstated.bytes()));
    EXPECT_EQ(nullptr, m_world->GetCountryInfo(4));
}

// 2014-05-06 20:00 in the fixed zone of these tests.
time_t KingdomWarStart() {
    // The year counts from 1900 and the month from 0, so 4 is May. With tm_isdst at -1, mktime
    // itself decides about daylight saving. The result depends on the zone in force, so this must
    // be called after the fixture has set TZ.
    struct tm start = {};
    start.tm_year = 2014 - 1900;
    start.tm_mon = 4;
    start.tm_mday = 6;
    start.tm_hour = 20;
    start.tm_isdst = -1;
    return mktime(&start);
}

// Fixes the time zone for tests that compare formatted local times, and puts the process's own
// setting back afterwards.
class ActivityEntriesTest : public GlobalInstanceTest {
protected:
    void SetUp() override {
        const char* zone = getenv("TZ");
        // An unset TZ and an empty one mean different things, so the flag is kept beside the text.
        // The text is copied because the pointer from getenv may not survive the setenv below.
        m_hadZone = zone != nullptr;
        if (zone)
            m_zone = zone;
        setenv("TZ", "Asia/Shanghai", 1);
        // Makes the C library take up the changed variable; TearDown needs the same call after
        // restoring it.
        tzset();
        GlobalInstanceTest::SetUp();
    }
    void TearDown() override {
        GlobalInstanceTest::TearDown();
        if (m_hadZone)
            setenv("TZ", m_zone.c_str(), 1);
        else
            unsetenv("TZ");
        tzset();
    }
    bool m_hadZone = false;
    std::string m_zone;
};

TEST_F(ActivityEntriesTest, TheLastCountryWarEntryGivesTheDefaultWarTime) {
    const time_t start = KingdomWarStart();
    // Two readable entries have type 3, and the later one gives the text: it starts at 20:00 and
    // lasts 30 minutes, hence 20:00-20:30. The malformed, non-object and deeply nested entries
    // around it are skipped one by one; they neither fail the message nor undo the time already
    // found.
    ASSERT_TRUE(Proc(kActivities, fixtures::TextList({
                                      fixtures::ActivityEntry("3", "Old war", start - 86400, 10),
                                      "not json at all",
                                      "[\"an\", \"array\"]",
                                      "\"a string\"",
                                      fixtures::ActivityEntry("2", "Other activity", start, 60),
                                      fixtures::ActivityEntry("3", "Kingdom war", start, 30),
                                      "{\"type\":\"3\",\"name\":",
                                      DeepJsonArrays(),
                                      DeepJsonMember("type"),
                                  })));
    EXPECT_EQ("Kingdom war:2014-05-06 20:00-20:30", m_world->GetDefaultWarTime());

    // A country without a war time of its own takes the default.
    ASSERT_TRUE(Proc(kCountries, fixtures::CountryList({Country(2, "甲", {})})));
    g_heroCountry = 2;
    EXPECT_EQ("Kingdom war:2014-05-06 20:00-20:30", m_world->GetWarBeginTime(0));
    // Country 7 is not in the list, and an unknown country falls back to the default just as one
    // with an empty war time does.
    EXPECT_EQ("Kingdom war:2014-05-06 20:00-20:30", m_world->GetWarBeginTime(7));
    fixtures::CountryRecord own = Country(2, "甲", {});
    own.warBeginTime = "每周六 20:00";
    ASSERT_TRUE(Proc(kCountries, fixtures::CountryList({own})));
    EXPECT_EQ("每周六 20:00", m_world->GetWarBeginTime(0));
}

TEST_F(ActivityEntriesTest, EntriesWithoutACountryWarKeepTheDefaultAndACutListChangesNothing) {
    const time_t start = KingdomWarStart();
    ASSERT_TRUE(Proc(kActivities, fixtures::TextList({fixtures::ActivityEntry("3", "Kingdom war", start, 30)})));
    // This list is valid and accepted but has no entry of type 3, so the time from the previous
    // message must survive it.
    ASSERT_TRUE(Proc(kActivities, fixtures::TextList({fixtures::ActivityEntry("1", "Other", start, 5), "{}"})));
    EXPECT_EQ("Kingdom war:2014-05-06 20:00-20:30", m_world->GetDefaultWarTime());

    // If any of it were applied, the default would change to "New war" at 21:00-21:45, so
    // comparing the old text is enough to notice.
    const Bytes full = fixtures::TextList({fixtures::ActivityEntry("3", "New war", start + 3600, 45)});
    for (size_t cut : {size_t(1), size_t(3), size_t(7), full.size() - 1}) {
        SCOPED_TRACE(cut);
        EXPECT_FALSE(Proc(kActivities, Bytes(full.begin(), full.begin() + static_cast<long>(cut))));
        EXPECT_EQ("Kingdom war:2014-05-06 20:00-20:30", m_world->GetDefaultWarTime());
    }
}

TEST_F(GlobalInstanceTest, ChallengeRecordIsStoredWholeOrNotAtAll) {
    fixtures::ChallengeRecord record;
    record.first = 7;
    record.texts1[0] = "a";
    record.texts1[3] = "d";
    record.remain = 3;
    // GetRaceIslandTime returns this third text of the second group, which the checks below rely
    // on.
    record.texts2[2] = "岛 19:00";
    const Bytes bytes = record.Encode();
    ASSERT_TRUE(Proc(kChallenge, bytes));
    EXPECT_EQ(3, m_world->GetChanllengeInfo()->nRemainCount);
    EXPECT_EQ("岛 19:00", m_world->GetRaceIslandTime());
    EXPECT_EQ("d", m_world->GetChanllengeInfo()->strTexts1[3]);

    fixtures::ChallengeRecord other = record;
    other.remain = 9;
    other.texts2[2] = "later";
    const Bytes next = other.Encode();
    // Only the last byte is missing, so the changed count 9 and the text "later" could both have
    // been read by then. Finding 3 and the old text shows that the record is stored only after it
    // has been read to the end.
    EXPECT_FALSE(Proc(kChallenge, Bytes(next.begin(), next.end() - 1)));
    EXPECT_FALSE(Proc(kChallenge, Bytes()));
    EXPECT_EQ(3, m_world->GetChanllengeInfo()->nRemainCount);
    EXPECT_EQ("岛 19:00", m_world->GetRaceIslandTime());
}

TEST_F(GlobalInstanceTest, CountryWarAndSealTellTheHeroOnlyWhenThereIsOne) {
    // No hero: the values change, nobody hears.
    ASSERT_TRUE(Proc(kWarBegin, Bytes()));
    ASSERT_TRUE(Proc(kSealTaken, Bytes()));
    EXPECT_EQ(1, m_world->GetCountryBattleState());
    EXPECT_EQ(1, m_world->GetYuXiTaken());
    EXPECT_TRUE(m_ear.heard.empty());
    // Of the two messages only one posts 443 and only one sends a request, hero or no hero.
    EXPECT_EQ((std::vector<unsigned int>{443}), Posted());
    ASSERT_EQ(1u, m_sent.size());
    // The id is sent high byte first: 0x00023B1B is 2 times 65536 plus 15131, which is 146203.
    EXPECT_EQ((std::vector<char>{0, 2, 0x3B, 0x1B}), m_sent[0]);  // 146203, the id alone

    g_hero = &m_heroDispatcher;
    ASSERT_TRUE(Proc(kWarState, Bytes{4}));
    ASSERT_TRUE(Proc(kSealHome, Bytes()));
    ASSERT_TRUE(Proc(kWarBegin, Bytes()));
    // State 4 comes from the payload byte, while the war-begin message carries none and sets state
    // 1 by itself. That 1 is the value the rejected message below must leave in place.
    EXPECT_EQ((std::vector<std::string>{"battle 4", "seal 0", "battle 1"}), m_ear.heard);
    EXPECT_EQ(0, m_world->GetYuXiTaken());
    EXPECT_FLOAT_EQ(5350.0f, m_world->GetYuXiPoint().x);
    EXPECT_FLOAT_EQ(325.0f, m_world->GetYuXiPoint().y);

    // A state message without its byte is dropped and tells nobody.
    m_ear.heard.clear();
    EXPECT_FALSE(Proc(kWarState, Bytes()));
    EXPECT_EQ(1, m_world->GetCountryBattleState());
    EXPECT_TRUE(m_ear.heard.empty());
}

TEST_F(GlobalInstanceTest, SignUpCountGoesOnTheBus) {
    // g_hero is null throughout this test, so the event can only have come over the bus.
    ASSERT_TRUE(Proc(kSignNum, fixtures::ByteWriter().I32(42).bytes()));
    EXPECT_EQ(42, m_world->GetSignNum());
    EXPECT_EQ((std::vector<std::string>{"signs 42"}), m_ear.heard);
    // Three bytes are one short of the 32-bit count, so the old value stays and no second event is
    // sent.
    EXPECT_FALSE(Proc(kSignNum, Bytes{0, 0, 1}));
    EXPECT_EQ(42, m_world->GetSignNum());
    EXPECT_EQ(1u, m_ear.heard.size());
}

// Encodes one appearing object in 29 bytes. Only the id and the kind vary between tests; the
// remaining fields are fixed filler of the right widths, and their order must match what the
// handler reads.
Bytes SceneObject(uint64_t id, uint32_t kind) {
    return fixtures::ByteWriter().U64(id).U32(kind).U8(0).I16(100).I16(40).I32(0).U64(0).bytes();
}

TEST_F(GlobalInstanceTest, SceneEffectIsMadeOncePerObjectAndRemovedByItsId) {
    ASSERT_TRUE(Proc(kSceneAppear, SceneObject(70, 25027)));
    // The repeat of id 70 makes no second effect, even though no map layer is set here and the
    // first node never had a parent. Kind 25000 is accepted as a message but makes nothing, so
    // five messages give three effects.
    ASSERT_TRUE(Proc(kSceneAppear, SceneObject(70, 25027)));
    ASSERT_TRUE(Proc(kSceneAppear, SceneObject(71, 25107)));
    ASSERT_TRUE(Proc(kSceneAppear, SceneObject(72, 25208)));
    ASSERT_TRUE(Proc(kSceneAppear, SceneObject(73, 25000)));  // no effect for this kind
    EXPECT_EQ(3, g_effectsMade);
    EXPECT_EQ((std::vector<std::string>{"other/25027", "uer/sl/5", "other/313"}), g_effectNames);
    EXPECT_NE(nullptr, m_world->GetSceneEffect(70));
    EXPECT_EQ(nullptr, m_world->GetSceneEffect(73));

    // Id 99 was never shown; it is passed over and does not stop the removal of 70.
    const Bytes removal = fixtures::ByteWriter().I16(2).U64(70).U64(99).bytes();
    ASSERT_TRUE(Proc(kSceneLeave, removal));
    EXPECT_EQ(nullptr, m_world->GetSceneEffect(70));
    ASSERT_TRUE(Proc(kSceneLeave, removal));  // a second removal finds nothing
    EXPECT_NE(nullptr, m_world->GetSceneEffect(71));

    // A removal list cut short removes nothing.
    const Bytes cut = fixtures::ByteWriter().I16(2).U64(71).U32(0).bytes();
    EXPECT_FALSE(Proc(kSceneLeave, cut));
    EXPECT_NE(nullptr, m_world->GetSceneEffect(71));
}

TEST_F(GlobalInstanceTest, AnEffectThatCannotBeMadeIsTriedAgain) {
    g_effectFails = true;
    // The message still succeeds when the effect cannot be made. What matters is that no entry is
    // left for id 80, since an empty one would make the second message look like a repeat.
    ASSERT_TRUE(Proc(kSceneAppear, SceneObject(80, 25027)));
    EXPECT_EQ(nullptr, m_world->GetSceneEffect(80));
    g_effectFails = false;
    ASSERT_TRUE(Proc(kSceneAppear, SceneObject(80, 25027)));
    EXPECT_NE(nullptr, m_world->GetSceneEffect(80));
}

// A map change empties the map layer; the scene objects of the next map (the same ones
// when the hero comes back) must show their effects again.
TEST_F(GlobalInstanceTest, AnEffectTakenOffTheMapLayerIsMadeAgain) {
    engine::RefPtr<engine::Node> layer(new engine::Node());
    // A new node starts with one reference and RefPtr adds its own; dropping the first leaves the
    // pointer as sole owner, so the layer is freed at the end of the test.
    layer->release();
    g_mapLayer = layer.get();
    ASSERT_TRUE(Proc(kSceneAppear, SceneObject(90, 25027)));
    ASSERT_TRUE(Proc(kSceneAppear, SceneObject(90, 25027)));  // still on the map: one effect
    EXPECT_EQ(1, g_effectsMade);

    // Takes the effect off the layer without telling the world state, which still has an entry for
    // id 90. The next message must notice that the node has lost its parent and make another,
    // bringing the count to 2.
    layer->removeAllChildrenWithCleanup(true);
    ASSERT_TRUE(Proc(kSceneAppear, SceneObject(90, 25027)));
    EXPECT_EQ(2, g_effectsMade);
    engine::Node* effect = m_world->GetSceneEffect(90);
    ASSERT_NE(nullptr, effect);
    EXPECT_EQ(layer.get(), effect->getParent());

    const Bytes removal = fixtures::ByteWriter().I16(1).U64(90).bytes();
    ASSERT_TRUE(Proc(kSceneLeave, removal));
    EXPECT_EQ(nullptr, m_world->GetSceneEffect(90));
    // Removal by id must also detach the node from the layer; dropping the entry alone would leave
    // the effect visible on the map.
    EXPECT_TRUE(layer->getChildren().empty());
    // Cleared before the local layer is destroyed, so the global does not point to a dead node
    // during TearDown.
    g_mapLayer = nullptr;
}

TEST_F(GlobalInstanceTest, RewardsAreNewestFirstAndTheOldestGoes) {
    m_world->DeleteReward();  // nothing to delete
    Dax::SRewardInfo* first = new Dax::SRewardInfo();
    first->strPicture = "first";
    Dax::SRewardInfo* second = new Dax::SRewardInfo();
    second->strPicture = "second";
    // The raw pointer is handed over here; the test neither deletes it nor uses it again. New
    // rewards go to the front and DeleteReward takes from the back, so after both calls "second"
    // is at index 0 and "first" is the one removed.
    m_world->AddReward(first);
    m_world->AddReward(second);
    ASSERT_EQ(2u, m_world->GetEpalaceReward()->size());
    EXPECT_EQ("second", (*m_world->GetEpalaceReward())[0]->strPicture);
    m_world->DeleteReward();
    ASSERT_EQ(1u, m_world->GetEpalaceReward()->size());
    EXPECT_EQ("second", (*m_world->GetEpalaceReward())[0]->strPicture);
}

TEST_F(GlobalInstanceTest, StrengtheningCacheAndBlessTips) {
    // Equipment that is not cached gives a record with all bits set in the id and -1 in the other
    // fields, which keeps "unknown" apart from a genuine 0. Such a lookup does not by itself turn
    // the tips on.
    const Dax::EquipStrengInfo none = m_world->GetStrengthInfo(5);
    EXPECT_EQ(~0ull, none.equipId);
    EXPECT_EQ(-1, none.strengBless);
    EXPECT_EQ(-1, none.blessTipFlag);
    EXPECT_EQ(-1, none.stageUpBless);
    EXPECT_FALSE(m_world->DoesShowBlessTips());

    struct Case {
        int first, second, third;
        // A tip flag without any bless value shows nothing, as in 0, 1, 0, and bless values
        // without the flag show nothing either, as in 1, 0, 1. The flag with either one of the two
        // values is enough, and a flag of 2 counts like 1.
        bool bless;
    } cases[] = {{0, 1, 0, false}, {1, 0, 1, false}, {1, 1, 0, true}, {0, 2, 1, true}};
    for (const Case& c : cases) {
        // Empties the cache so that the entry from the previous case, stored under the same id 8,
        // cannot affect this one.
        m_world->ClearEuqipStrengInfo();
        Dax::EquipStrengInfo info;
        info.equipId = 8;
        info.strengBless = c.first;
        info.blessTipFlag = c.second;
        info.stageUpBless = c.third;
        m_world->AddEquipStrengInfo(8, info);
        EXPECT_EQ(c.bless, m_world->DoesShowBlessTips()) << c.first << c.second << c.third;
        EXPECT_EQ(c.second, m_world->GetStrengthInfo(8).blessTipFlag);
    }
}

TEST_F(GlobalInstanceTest, TheHeroReadsTheLastAttackerFromHere) {
    Dax::SHeroMapLinks& links = Dax::HeroMapLinks();
    // The fixture never sets this link itself; it has to be there once the world state has been
    // constructed.
    ASSERT_TRUE(static_cast<bool>(links.lastAttacker));
    std::string name = "unchanged";
    int kind = 5;
    // With no attacker recorded the call returns false and leaves the caller's name alone, so
    // callers may keep a default in it.
    EXPECT_FALSE(links.lastAttacker(name, kind));  // nobody attacked yet
    EXPECT_EQ("unchanged", name);

    Dax::SEnemyName attacker;
    attacker.strName = "刺客";
    attacker.nId = 1;
    m_world->SetAttackerName(attacker);
    ASSERT_TRUE(links.lastAttacker(name, kind));
    EXPECT_EQ("刺客", name);
    EXPECT_EQ(1, kind);

    // The link lives in a global and outlasts the world state, so it must stay callable and answer
    // false once that object is gone.
    m_world.reset();
    EXPECT_FALSE(links.lastAttacker(name, kind));
}

// The prompt tables, built from the global constants when the store is made.
class PromptTablesTest : public ::testing::Test {
protected:
    void SetUp() override { engine::Files::getInstance()->setAssetRoot(m_dir.path()); }
    void TearDown() override {
        // The world state goes before the constants its tables were built from. Dropping the Files
        // singleton last keeps the temporary asset root from carrying over into other tests.
        m_world.reset();
        m_globals.reset();
        engine::Files::destroyInstance();
    }
    // Writes the rows as a resource file, loads them into the global constants and only then makes
    // the world state, because its constructor reads them. Each row is an id, a 0 and the text to
    // be parsed.
    void Build(const std::vector<std::pair<int, std::string> >& rows) {
        fixtures::TableWriter table(fixtures::layouts::GlobalData(), 12345);
        for (const auto& row : rows)
            table.AddRow({row.first, 0, row.second});
        ASSERT_TRUE(table.WriteFile(m_dir.path() + "/res/d_global.res"));
        m_globals.reset(new CGlobalData());
        m_globals->Init();
        m_world.reset(new CGlobalInstanceMsg());
    }
    TempDir m_dir{"valto_prompts"};
    std::unique_ptr<CGlobalData> m_globals;
    std::unique_ptr<CGlobalInstanceMsg> m_world;
};

TEST_F(PromptTablesTest, RowsBuildTheirTables) {
    // Most rows separate entries with commas and parts with a bar or an underscore; row 1059
    // separates its entries with a bar. The short entry 6002, the level-less 7002 and the empty
    // entry in row 1010 check that odd entries do not disturb their neighbours.
    Build({{1003, "6001|x|pic_a,6002|x,6003|y|pic_c"},
           {1004, "7001|1|t|10|20,7002|2|short"},
           {1005, "8001|2|m|101|102"},
           {1009, "5001_40,5002_0"},
           {1010, "4001_7,,4002_-1"},
           {1059, "9001_2|9002_3"}});
    // The constructor has already built the tables; this builds them a second time, and the
    // lookups below must still give the plain values.
    ASSERT_TRUE(m_world->InitAllData());
    std::string text = "kept";
    EXPECT_TRUE(m_world->NoticeAdd(6001, text));
    EXPECT_EQ("pic_a", text);
    text = "kept";
    EXPECT_FALSE(m_world->NoticeAdd(6002, text));  // two parts only
    EXPECT_EQ("kept", text);

    // Entry 7001 lists the levels 10 and 20, its second part is the returned number and its third
    // the text. Only an exact level matches: 15 lies between the two, gives 0 and clears the text,
    // whereas a failed NoticeAdd leaves the text untouched.
    EXPECT_EQ(1, m_world->NoticeLevel(20, 7001, text));
    EXPECT_EQ("t", text);
    EXPECT_EQ(0, m_world->NoticeLevel(15, 7001, text));
    EXPECT_EQ("", text);
    EXPECT_EQ(0, m_world->NoticeLevel(0, 7002, text));
    EXPECT_EQ(2, m_world->NoticeMap(102, 8001, text));
    EXPECT_EQ("m", text);

    // The number is an exclusive upper limit: with 40, a value of 39 gives a notice and 40 does
    // not. A limit of 0 therefore rejects 1 as well.
    EXPECT_TRUE(m_world->NoticeRareItem(5001, 39));
    EXPECT_FALSE(m_world->NoticeRareItem(5001, 40));
    EXPECT_FALSE(m_world->NoticeRareItem(5002, 1));
    EXPECT_EQ(7, m_world->NoticeGoldItem(4001));
    // A stored -1 comes back as 0, the same answer as for an item that is not listed.
    EXPECT_EQ(0, m_world->NoticeGoldItem(4002));
    EXPECT_EQ(2, m_world->NoticeImportantItem(9001));
    EXPECT_EQ(3, m_world->NoticeImportantItem(9002));
}

TEST_F(PromptTablesTest, AMissingMapRowLeavesTheLaterTablesEmpty) {
    // Row 1005 is left out. Tables are built in a fixed order and the build stops at the gap, so
    // the rows before it work while 1009, 1010 and 1059 are never read, although they are in the
    // file. Lookups in the empty tables answer false or 0.
    Build({{1003, "6001|x|pic_a"}, {1004, "7001|1|t|10"}, {1009, "5001_40"}, {1010, "4001_7"}, {1059, "9001_2"}});
    std::string text;
    EXPECT_TRUE(m_world->NoticeAdd(6001, text));
    EXPECT_EQ(1, m_world->NoticeLevel(10, 7001, text));
    EXPECT_EQ(0, m_world->NoticeMap(101, 8001, text));
    EXPECT_FALSE(m_world->NoticeRareItem(5001, 1));
    EXPECT_EQ(0, m_world->NoticeGoldItem(4001));
    EXPECT_EQ(0, m_world->NoticeImportantItem(9001));
}

}  // namespace
