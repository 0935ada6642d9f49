// The hero's message table (what ends at the hero, what goes on to the player),
// death and revival in their orders, attribute lists and the level handling,
// meditation broadcasts, the realm and dragon-source events, jump corrections,
// NPC talk, cut-short messages, and the order of the frame update.

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Activity/Activity.h"
#include "Activity/RequestSitdown.h"
#include "Activity/RoleSitdownActivity.h"
#include "Engine/AudioEngine.h"
#include "HeroFixture.h"
#include "Message/MsgRoute.h"
#include "SDK/core/CLoging.h"
#include "SDK/core/Events.h"
#include "ShowObject/PlayerDieUI.h"
#include "ui/ReviveLayouts.h"
#include "Utility/CGlobalInstanceMsg.h"
#include "anim/FigureWriter.h"
#include "fixtures/PlayerRecords.h"

namespace herotest {
namespace {

using Dax::CRole;
using fixtures::Bytes;
using fixtures::ByteWriter;

const unsigned long long kOtherId = 901;

// An action of a given type that counts its runs and cancels.
class TypedActivity : public Dax::CActivity {
public:
    explicit TypedActivity(Dax::Activity_Type type, std::function<void()> onRun = nullptr)
        : m_type(type), m_onRun(std::move(onRun)) {}
    Dax::Activity_Type GetActivityType() override { return m_type; }
    bool InitActivity() override {
        Step();
        return CActivity::InitActivity();
    }
    bool DoActivity(float dt) override {
        (void)dt;
        Step();
        return true;
    }
    bool CancelActivity() override {
        ++cancels;
        return CActivity::CancelActivity();
    }
    int runs = 0;  // frames it was stepped, starting included
    int cancels = 0;

private:
    void Step() {
        ++runs;
        if (m_onRun) m_onRun();
    }
    Dax::Activity_Type m_type;
    std::function<void()> m_onRun;
};

// The hero with its circle spreads in view.
class SpreadRole : public CRole {
public:
    float AmuletSpread() const { return m_fAmuletStretch; }
    float BeastSpread() const { return m_fBeastStretch; }
    void SetSpreads(float amulet, float beast) {
        m_fAmuletStretch = amulet;
        m_fBeastStretch = beast;
    }
};

// Typed listeners from lambdas, taken off when the test's probes go.
template <class TEvent>
class Probe : public CObjectBase {
public:
    explicit Probe(std::function<void(TEvent&)> on) : m_on(std::move(on)) {}
    void Handle(TEvent& event) { m_on(event); }

private:
    std::function<void(TEvent&)> m_on;
};

class Probes {
public:
    ~Probes() { m_set.Clear(); }
    template <class TEvent>
    void On(CEventDispatcher* dispatcher, std::function<void(TEvent&)> on) {
        std::unique_ptr<Probe<TEvent>> probe(new Probe<TEvent>(std::move(on)));
        m_set.Listen(dispatcher, probe.get(), &Probe<TEvent>::Handle);
        m_keep.push_back(std::move(probe));
    }

private:
    std::vector<std::unique_ptr<CObjectBase>> m_keep;
    ::CListenerSet m_set;
};

Bytes Id(unsigned long long id) {
    ByteWriter w;
    w.U64(id);
    return w.bytes();
}

Bytes DeathRecord(unsigned long long id, const std::string& killer) {
    ByteWriter w;
    w.U64(id).U8(0).I32(0).U64(77).String32(killer).I16(0).I16(0).U32(1234).U8(0);
    return w.bytes();
}

Bytes AttrList(const std::vector<std::pair<int, int>>& entries, int count = -1) {
    ByteWriter w;
    w.I32(0).I32(0).I16(static_cast<int16_t>(count < 0 ? static_cast<int>(entries.size()) : count));
    for (const auto& e : entries) w.I32(e.first).I32(e.second);
    return w.bytes();
}

Bytes Cut(Bytes b, size_t keep) {
    b.resize(keep);
    return b;
}

class HeroMessages : public HeroTest {
protected:
    void SetUp() override {
        HeroTest::SetUp();
        // The death dialog is built from its layout (here without the texts, which need
        // fonts); without a widget registry it is held, not drawn.
        const std::vector<std::string> texts = {"title_txt", "choose_txt", "beaten_txt", "beatntime_txt", "buy_btn",
                                                "rose_btn",  "town_btn",   "rose2_btn",  "form"};
        ASSERT_TRUE(uiw::WriteReviveDialog(m_root + "/ui/1024X768/revive.ui", texts));
        m_dieUI.reset(new Dax::CPlayerDieUI());
        m_world.reset(new Dax::CGlobalInstanceMsg());
        CMsgRouteTrace::Set([this](const void* table, size_t, unsigned int) { m_tables.push_back(table); });
    }
    void TearDown() override {
        CMsgRouteTrace::Set(nullptr);
        m_world.reset();
        m_dieUI.reset();
        HeroTest::TearDown();
    }

    // The hero entered, on the map, with the requests and posts of its entry forgotten.
    void EnterHero(int attack = 0) {
        fixtures::HeroEnterRecord r = Record();
        if (attack > 0) r.attributes = {{Dax::EPA_ATTACK, attack}};
        ASSERT_TRUE(Enter(r));
        ASSERT_TRUE(Registered());
        m_sent.clear();
        Drain();
    }

    bool Send(unsigned int id, const Bytes& payload) {
        m_tables.clear();
        return m_hero->MessageProc(id, payload.data(), static_cast<unsigned int>(payload.size()));
    }
    bool Reached(const void* table) const {
        for (const void* t : m_tables)
            if (t == table) return true;
        return false;
    }
    // The player's table saw it, or (for ids no level below takes) the chain answered false.
    bool PassedOn(unsigned int id, bool result) const {
        if (Reached(&Dax::CPlayer::Routes())) return true;
        return Dax::CPlayer::Routes().Find(id) == nullptr && !result;
    }

    std::vector<unsigned int> PostedIds() { return Ids(Drain()); }

    std::unique_ptr<Dax::CPlayerDieUI> m_dieUI;
    std::unique_ptr<Dax::CGlobalInstanceMsg> m_world;
    std::vector<const void*> m_tables;
};

TEST_F(HeroMessages, TheTableIsSound) { EXPECT_TRUE(CRole::HeroRoutes().Check().empty()); }

TEST_F(HeroMessages, EachMessageEndsHereOrGoesOnToThePlayer) {
    EnterHero();
    const Bytes zeros(48, 0);
    struct Case {
        unsigned int id;
        Bytes payload;
        bool passesOn;
    } cases[] = {
        {100113, zeros, false},
        {101113, Id(kHeroId), false},
        {101113, Id(kOtherId), true},
        {101114, Id(kHeroId), false},
        {101114, Id(kOtherId), true},
        {101116, zeros, false},
        {101117, zeros, false},
        {101120, zeros, false},
        {101126, {}, false},
        {101128, zeros, false},
        {101135, fixtures::IdAndInts(kHeroId, {0}), false},
        {103102, Id(kHeroId), true},
        {103102, Id(kOtherId), true},
        {103103, zeros, false},
        {103109, fixtures::IdAndInts(kHeroId, {10, 20}), true},
        {103110, fixtures::IdAndInts(kOtherId, {10, 20}), true},
        {103112, fixtures::IdAndInts(kHeroId, {90}), true},
        {103113, zeros, false},
        {103115, DeathRecord(kHeroId, "狼"), true},
        {103115, DeathRecord(kOtherId, "狼"), true},
        {103119, AttrList({}), false},
        {103120, zeros, false},
        {103121, {1}, false},
        {103122, {}, false},
        {103123, {}, false},
        {103132, zeros, true},
        {107101, zeros, false},
        {107102, zeros, false},
        {107105, zeros, false},
        {107107, zeros, true},
        {108101, zeros, false},
        {108102, zeros, false},
        {108103, zeros, false},
        {113101, zeros, true},
        {115101, zeros, true},
        {115102, zeros, true},
        {118105, zeros, false},
        {127201, zeros, false},
        {136102, fixtures::SitdownRecord().Encode(), false},
        {140102, zeros, true},
        {140103, {}, true},
        {158101, zeros, true},
        {158102, zeros, true},
        {158103, zeros, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        const bool result = Send(c.id, c.payload);
        EXPECT_TRUE(Reached(&CRole::HeroRoutes()));
        EXPECT_EQ(PassedOn(c.id, result), c.passesOn);
        if (!c.passesOn) {
            EXPECT_TRUE(result);
        }
    }
    // An id the hero has no row for goes straight on.
    const bool result = Send(101118, fixtures::IdAndInts(kHeroId, {7}));
    EXPECT_FALSE(Reached(&CRole::HeroRoutes()));
    EXPECT_TRUE(Reached(&Dax::CPlayer::Routes()));
    EXPECT_TRUE(result);
}

TEST_F(HeroMessages, TheGuildMessageRunsThePlayersHandlingAndEndsHere) {
    EnterHero();
    const bool result = Send(121392, fixtures::IdAndInts(kHeroId, {0, 5}));
    EXPECT_TRUE(result);
    EXPECT_TRUE(Reached(&CRole::HeroRoutes()));
    EXPECT_TRUE(Reached(&Dax::CPlayer::Routes()));
}

TEST_F(HeroMessages, DeathLocksTheHeroAndClearsItsTargetBeforeRoleDead) {
    EnterHero();
    m_settings->InitAudioPath();
    m_hero->SetTargetID(4444);
    TypedActivity* walking = new TypedActivity(Dax::EActivity_RoleMove);
    m_hero->AppendActivity(walking);
    TypedActivity* autoFight = new TypedActivity(Dax::EActivity_AutoFight);
    m_hero->GetConcurActivityMgr().InsertActivity(autoFight);
    ASSERT_TRUE(m_hero->IsOpenAutoFight());
    engine::AudioEngine::getInstance()->clearHistory();

    struct Seen {
        int state = -1, referMove = -1, referJump = -1, cancels = -1;
        unsigned long long target = 1;
        bool dialog = false, autoFightAtDeath = false;
    } seen;
    Probes listeners;
    listeners.On<CRoleDeadEvt>(m_hero, [&](CRoleDeadEvt&) {
        seen.state = m_hero->GetState();
        seen.referMove = m_hero->GetReferMove();
        seen.referJump = m_hero->GetReferJump();
        seen.target = m_hero->GetTargetID();
        seen.cancels = walking->cancels;
        seen.dialog = m_dieUI->IsShown();
        seen.autoFightAtDeath = m_dieUI->GetAutoFightAtDeath();
    });
    Send(103115, DeathRecord(kHeroId, "狼王"));

    EXPECT_EQ(seen.state, Dax::EStateType_Dead);
    EXPECT_EQ(seen.referMove, 1);
    EXPECT_EQ(seen.referJump, 1);
    EXPECT_EQ(seen.target, 0u);
    EXPECT_EQ(seen.cancels, 1);
    EXPECT_TRUE(seen.dialog);
    EXPECT_TRUE(seen.autoFightAtDeath);  // the dialog learns it before auto-fight goes off
    EXPECT_EQ(m_world->GetAttackerName().strName, "狼王");
    EXPECT_GE(autoFight->cancels, 1);
    // Sex 1: the male death sound.
    const std::vector<engine::AudioEngine::Effect>& played = engine::AudioEngine::getInstance()->effects();
    ASSERT_EQ(played.size(), 1u);
    EXPECT_EQ(played[0].path, m_settings->GetAudioPath(4));
}

TEST_F(HeroMessages, DeathIsSilentWithSoundOffAndAnotherIdChangesNothingHere) {
    EnterHero();
    m_settings->InitAudioPath();
    m_settings->setClientValue(Dax::CLIENT_SOUND_OFF, true);
    engine::AudioEngine::getInstance()->clearHistory();
    Send(103115, DeathRecord(kOtherId, "x"));
    EXPECT_EQ(m_hero->GetReferMove(), 0);
    EXPECT_FALSE(m_dieUI->IsShown());
    Send(103115, DeathRecord(kHeroId, "x"));
    EXPECT_EQ(m_hero->GetReferMove(), 1);
    EXPECT_TRUE(engine::AudioEngine::getInstance()->effects().empty());
}

TEST_F(HeroMessages, RevivalReleasesBothLocksWhollyAndStandsTheHero) {
    EnterHero();
    Send(103115, DeathRecord(kHeroId, "a"));
    Send(103115, DeathRecord(kHeroId, "b"));  // a second death raises the locks again
    ASSERT_EQ(m_hero->GetReferMove(), 2);
    m_hero->SetStrikeBackID(55);
    m_world->SetIsHeartActing(true);
    m_world->SetActServerTime(99);
    m_hero->EnableAutoFightAfterRelive(true);

    Send(103102, Id(kHeroId));
    EXPECT_EQ(m_hero->GetReferMove(), 0);
    EXPECT_EQ(m_hero->GetReferJump(), 0);
    EXPECT_EQ(m_hero->GetStrikeBackID(), 0u);
    EXPECT_FALSE(m_dieUI->IsShown());
    EXPECT_FALSE(m_world->GetIsHeartActing());
    EXPECT_EQ(m_world->GetActServerTime(), 0u);
    EXPECT_FALSE(m_hero->IsAutoFightAfterRelive());
    // The player's level comes last and leaves the hero standing.
    EXPECT_EQ(m_hero->GetState(), Dax::EStateType_Stand);
    EXPECT_EQ(m_hero->GetActionID(), Dax::EActionID_Stand);
}

TEST_F(HeroMessages, AnotherPlayersRevivalLeavesTheHerosLocks) {
    EnterHero();
    Send(103115, DeathRecord(kHeroId, "a"));
    Send(103102, Id(kOtherId));
    EXPECT_EQ(m_hero->GetReferMove(), 1);
    EXPECT_EQ(m_hero->GetState(), Dax::EStateType_Dead);
}

TEST_F(HeroMessages, TheAttributeListAppliesAbsoluteValues) {
    EnterHero();
    Send(103119, AttrList({{Dax::EPA_ATTACK, 55}, {Dax::EPA_MAXHP, 900}, {Dax::EPA_HP, 850}, {999, 3}}));
    EXPECT_EQ(m_hero->GetAttack(), 55);
    EXPECT_EQ(m_hero->GetMaxpHP(), 900);
    EXPECT_EQ(m_hero->GetHP(), 850);
    Send(103119, AttrList({{Dax::EPA_ATTACK, 50}}));
    EXPECT_EQ(m_hero->GetAttack(), 50);
}

// The PK mode is the one attribute taken as sent, not as a step from the current mode:
// a list repeating the mode keeps it, a new one replaces it (in the attribute list and in a
// later enter data's list alike).
TEST_F(HeroMessages, ListsSetThePkModeAsSent) {
    struct Case {
        int before;
        int sent;
    } cases[] = {{2, 2}, {2, 3}, {3, 1}, {0, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.before << " -> " << c.sent);
        fixtures::HeroEnterRecord r = Record();
        r.pkMode = c.before;
        ASSERT_TRUE(Enter(r));
        ASSERT_EQ(m_hero->GetPKState(), c.before);
        Send(103119, AttrList({{Dax::EPA_PKMODE, c.sent}}));
        EXPECT_EQ(m_hero->GetPKState(), c.sent) << "attribute list";

        r.pkMode = c.before;
        r.attributes = {{Dax::EPA_PKMODE, c.sent}};
        ASSERT_TRUE(Enter(r));
        EXPECT_EQ(m_hero->GetPKState(), c.sent) << "enter data";
    }
}

// Only a gain runs the level handling; an unchanged level (a repeated attribute) or a lower
// one sends, posts and reloads nothing.
TEST_F(HeroMessages, OnlyALevelGainRunsTheLevelHandling) {
    EnterHero();
    ASSERT_EQ(m_hero->GetLevel(), 1);
    ASSERT_TRUE(m_hero->IsInMap());
    int shops = 0;
    Dax::SRoleLinks links = Dax::HeroFeatureLinks();
    links.shopInit = [&shops]() { ++shops; };
    CRole::SetRoleLinks(links);

    struct Case {
        int level;    // sent
        int stored;   // the level only rises
        bool handled;
        int shops;
    } cases[] = {{1, 1, false, 0}, {4, 4, true, 0}, {5, 5, true, 1}, {5, 5, false, 1},
                 {3, 5, false, 1}, {7, 7, true, 1},  {10, 10, true, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        m_sent.clear();
        Send(103119, AttrList({{Dax::EPA_LEVEL, c.level}}));
        EXPECT_EQ(m_hero->GetLevel(), c.stored);
        EXPECT_EQ(shops, c.shops);
        const std::vector<playertest::Posted> posted = Drain();
        if (!c.handled) {
            EXPECT_TRUE(m_sent.empty());
            EXPECT_TRUE(posted.empty());
            continue;
        }
        ASSERT_EQ(SentIds(), std::vector<unsigned int>{MsgId::kHeroLevelReport});
        EXPECT_EQ(m_sent[0].payload, (std::vector<unsigned char>{0, 0, 0, 1}));
        ASSERT_EQ(Ids(posted), std::vector<unsigned int>{MsgId::kHeroLevelUp});
        EXPECT_EQ(posted[0].payload, (std::vector<char>{0, 0, 0, static_cast<char>(c.stored)}));
    }
}

TEST_F(HeroMessages, LevelEffectsPlayOnlyOnTheMap) {
    // The two level-up effects need their folders.
    std::vector<std::string> looks = Looks();
    looks.push_back("animation/effect/other/21/");
    looks.push_back("animation/effect/other/22/");
    ASSERT_TRUE(animw::WriteFigureSet(m_root, "7", looks));
    m_loader.reset();
    m_loader.reset(new Dax::CLoadResource());
    m_loader->InitWithVersion("7");

    // The first enter data's level comes before the hero is on the map.
    fixtures::HeroEnterRecord r = Record();
    r.level = 5;
    int shops = 0;
    Dax::SRoleLinks links = Dax::HeroFeatureLinks();
    links.shopInit = [&shops]() { ++shops; };
    CRole::SetRoleLinks(links);
    ASSERT_TRUE(Enter(r));
    EXPECT_EQ(m_hero->GetLevel(), 5);
    EXPECT_FALSE(m_hero->HasOtherShow("animation/effect/other/21/"));
    const std::vector<unsigned int> posted = PostedIds();
    EXPECT_EQ(std::count(posted.begin(), posted.end(), static_cast<unsigned int>(MsgId::kHeroLevelUp)), 0);
    const std::vector<unsigned int> sent = SentIds();
    EXPECT_EQ(std::count(sent.begin(), sent.end(), static_cast<unsigned int>(MsgId::kHeroLevelReport)), 1);
    EXPECT_EQ(shops, 1);

    ASSERT_TRUE(m_hero->IsInMap());
    Send(103119, AttrList({{Dax::EPA_LEVEL, 6}}));
    EXPECT_TRUE(m_hero->HasOtherShow("animation/effect/other/21/"));
    EXPECT_TRUE(m_hero->HasOtherShow("animation/effect/other/22/"));
    EXPECT_EQ(PostedIds(), std::vector<unsigned int>{MsgId::kHeroLevelUp});
}

TEST_F(HeroMessages, ExperienceAndTrueQiAreAbsolute) {
    EnterHero();
    Send(103103, ByteWriter().U64(5000000000ULL).bytes());
    EXPECT_EQ(m_hero->GetExperience(), 5000000000ULL);
    Send(103103, ByteWriter().U64(7).bytes());
    EXPECT_EQ(m_hero->GetExperience(), 7u);
    Send(103113, ByteWriter().I32(300).bytes());
    Send(103113, ByteWriter().I32(120).bytes());
    EXPECT_EQ(m_hero->GetZhenQi(), 120);
}

TEST_F(HeroMessages, CutShortMessagesChangeNothing) {
    EnterHero();
    m_hero->SetPixel(313.f, 313.f);
    m_hero->SetTile(12, 12, false);
    const Dax::SRealmInfo realmBefore = m_hero->GetRealmInfo();
    const int attack = m_hero->GetAttack();
    const unsigned long long experience = m_hero->GetExperience();
    const int zhenqi = m_hero->GetZhenQi();
    const int vipTransfers = m_hero->GetVipTransferTimes();
    const unsigned char longYuanLevel = m_hero->GetLongYuanLevel();
    Listen("SCReturnRealmEvt");
    Listen("BreakRealmEvt");
    Listen("StrongRealmEvt");
    int panels = 0;
    Probes listeners;
    listeners.On<CUpdateLongYuanPanel>(m_hero, [&](CUpdateLongYuanPanel&) { ++panels; });

    const Bytes realm = ByteWriter().I32(3).I32(2).I32(40).bytes();
    const Bytes breakThrough = ByteWriter().Raw(realm).I32(1).I32(0).I32(5).String32("突破").bytes();
    struct Case {
        unsigned int id;
        Bytes payload;
    } cases[] = {
        {103119, Cut(AttrList({{Dax::EPA_ATTACK, 99}, {Dax::EPA_DEFENCE, 9}}), 4 + 4 + 2 + 8 + 4)},
        {103119, AttrList({{Dax::EPA_ATTACK, 99}}, 2)},  // the count promises more than there is
        {103119, AttrList({{Dax::EPA_ATTACK, 99}}, -1 & 0xffff)},
        {103103, ByteWriter().U32(1).bytes()},
        {103113, ByteWriter().U16(1).bytes()},
        {103132, ByteWriter().I32(4).bytes()},
        {101135, Cut(fixtures::IdAndInts(kHeroId, {(500 << 16) | 600}), 10)},
        {115101, Cut(ByteWriter().I32(0).I16(0).U8(4).U8(2).I16(1).I32(1).I32(2).bytes(), 15)},
        {115102, Cut(ByteWriter().I32(0).I16(0).U8(4).U8(2).U8(0).bytes(), 8)},
        {158101, Cut(realm, 8)},
        {158102, Cut(breakThrough, breakThrough.size() - 1)},
        {158103, ByteWriter().Raw(realm).I32(1).bytes()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        Send(c.id, c.payload);
        EXPECT_EQ(m_hero->GetAttack(), attack);
        EXPECT_EQ(m_hero->GetExperience(), experience);
        EXPECT_EQ(m_hero->GetZhenQi(), zhenqi);
        EXPECT_EQ(m_hero->GetVipTransferTimes(), vipTransfers);
        EXPECT_EQ(m_hero->GetLongYuanLevel(), longYuanLevel);
        EXPECT_EQ(m_hero->GetRealmInfo().nRealmLevel, realmBefore.nRealmLevel);
        EXPECT_EQ(m_hero->GetTileX(), 12);
        EXPECT_EQ(m_hero->GetPixelX(), 313.f);
    }
    EXPECT_TRUE(m_recorder.names.empty());
    EXPECT_EQ(panels, 0);
    EXPECT_TRUE(PostedIds().empty());
}

TEST_F(HeroMessages, TheRealmMessagesStoreTheRecordAndTellTheBus) {
    EnterHero();
    struct Got {
        std::vector<std::string> names;
        int a = 0, b = 0, c = 0;
    } got;
    Probes listeners;
    listeners.On<CSCReturnRealmEvt>(m_bus, [&](CSCReturnRealmEvt& e) {
        got.names.push_back(e.name);
        got.a = e.nRealmLevel;
        got.b = e.nRealmSkillLevel;
        got.c = e.nBless;
    });
    listeners.On<CBreakRealmEvt>(m_bus, [&](CBreakRealmEvt& e) {
        got.names.push_back(e.name);
        got.a = e.nResult;
        got.b = e.nNoticeFlag;
        got.c = e.nAddValue;
    });
    listeners.On<CStrongRealmEvt>(m_bus, [&](CStrongRealmEvt& e) {
        got.names.push_back(e.name);
        got.a = e.nResult;
    });

    Send(158101, ByteWriter().I32(3).I32(2).I32(40).bytes());
    ASSERT_EQ(got.names, std::vector<std::string>{"SCReturnRealmEvt"});
    EXPECT_EQ(got.a, 3);
    EXPECT_EQ(got.b, 2);
    EXPECT_EQ(got.c, 40);
    EXPECT_EQ(m_hero->GetRealmInfo().nBless, 40);
    EXPECT_EQ(m_hero->GetRealmSkill(), 3);
    EXPECT_TRUE(PostedIds().empty());

    got = Got();
    Send(158102, ByteWriter().I32(4).I32(1).I32(0).I32(1).I32(1).I32(25).String32("突破成功").bytes());
    ASSERT_EQ(got.names, std::vector<std::string>{"BreakRealmEvt"});
    EXPECT_EQ(got.a, 1);
    EXPECT_EQ(got.b, 1);
    EXPECT_EQ(got.c, 25);
    EXPECT_EQ(m_hero->GetRealmInfo().nRealmLevel, 4);
    EXPECT_EQ(m_hero->GetRealmSkill(), 4);
    std::vector<playertest::Posted> posted = Drain();
    ASSERT_EQ(Ids(posted), std::vector<unsigned int>{109101});
    EXPECT_EQ(posted[0].payload[0], 2);  // a notice of type 2

    got = Got();
    Send(158103, ByteWriter().I32(5).I32(3).I32(0).I32(0).String32("强化失败").bytes());
    ASSERT_EQ(got.names, std::vector<std::string>{"StrongRealmEvt"});
    EXPECT_EQ(got.a, 0);
    EXPECT_EQ(m_hero->GetRealmSkill(), 5);
    EXPECT_EQ(PostedIds(), std::vector<unsigned int>{109101});
}

TEST_F(HeroMessages, TheDragonSourceMessagesUpdateThePanel) {
    EnterHero();
    std::vector<std::vector<int>> panels;
    Probes listeners;
    listeners.On<CUpdateLongYuanPanel>(
        m_hero, [&](CUpdateLongYuanPanel& e) { panels.push_back({e.nKind, e.nLevel, e.nCount}); });
    m_world->SetIsHeartActing(true);

    Send(115101, ByteWriter().I32(0).I16(0).U8(4).U8(2).I16(3).I32(11).I32(12).bytes());
    EXPECT_EQ(m_hero->GetLongYuanLevel(), 4);
    EXPECT_EQ(m_hero->GetLongYuanNum(), 2);
    EXPECT_EQ(m_hero->GetLongYuanStrengthInfo().nLevel, 3);
    EXPECT_EQ(m_hero->GetLongYuanStrengthInfo().nValue2, 12);
    EXPECT_TRUE(m_world->GetIsHeartActing());  // only the lighting answer ends the activity

    Send(115102, ByteWriter().I32(0).I16(0).U8(4).U8(3).U8(0).bytes());
    Send(115102, ByteWriter().I32(0).I16(0).U8(4).U8(3).U8(1).bytes());
    EXPECT_FALSE(m_world->GetIsHeartActing());
    EXPECT_EQ(m_hero->GetLongYuanNum(), 3);
    EXPECT_EQ(panels, (std::vector<std::vector<int>>{{0, 4, 2}, {1, 4, 3}, {2, 4, 3}}));
}

TEST_F(HeroMessages, MeditationBroadcastsFollowTheCurrentAction) {
    struct Case {
        const char* what;
        int current;  // -1 none
        unsigned char kind;
        bool posts154;
        bool sits;  // a meditation of the hero is queued
    } cases[] = {
        {"idle, sit", -1, 1, false, true},
        {"idle, stand up", -1, 0, true, false},
        {"waiting, sit", Dax::EActivity_Wait_Type, 2, false, true},
        {"waiting, stand up", Dax::EActivity_Wait_Type, 0, true, false},
        {"walking, sit", Dax::EActivity_RoleMove, 1, true, false},
        {"walking, stand up", Dax::EActivity_RoleMove, 0, true, false},
        {"jumping, sit", Dax::EActivity_RoleJump, 1, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TearDown();
        SetUp();
        EnterHero();
        m_hero->GetActivityMgr().ClearAllActivity();
        TypedActivity* current = nullptr;
        if (c.current >= 0) {
            current = new TypedActivity(static_cast<Dax::Activity_Type>(c.current));
            m_hero->AppendActivity(current);
        }
        fixtures::SitdownRecord record;
        record.kind = c.kind;
        record.firstId = kHeroId;
        EXPECT_TRUE(Send(136102, record.Encode()));
        const std::vector<playertest::Posted> posted = Drain();
        if (c.posts154) {
            ASSERT_EQ(Ids(posted), std::vector<unsigned int>{MsgId::kSitTypeChanged});
            EXPECT_EQ(posted[0].payload, std::vector<char>{static_cast<char>(c.kind)});
        } else {
            EXPECT_TRUE(posted.empty());
        }
        EXPECT_EQ(m_hero->GetActivityMgr().HasActivity(Dax::EActivity_RoleSitdown), c.sits);
        // The meditation is followed by standing, and it replaces what was queued.
        EXPECT_EQ(m_hero->GetActivityMgr().HasActivity(Dax::EActivity_State), c.sits);
        if (current) {
            EXPECT_EQ(current->cancels, c.sits ? 1 : 0);
        }
    }
}

TEST_F(HeroMessages, ABroadcastWhileMeditatingHandsTheMeditationItsParameters) {
    EnterHero();
    m_hero->GetActivityMgr().ClearAllActivity();
    fixtures::SitdownRecord sit;
    sit.kind = 1;
    sit.firstId = kHeroId;
    Send(136102, sit.Encode());
    Dax::CActivity* meditation = m_hero->GetCurActivity();
    ASSERT_NE(meditation, nullptr);
    ASSERT_EQ(meditation->GetActivityType(), Dax::EActivity_RoleSitdown);
    m_hero->GetActivityMgr().Update(0.f);  // started
    Drain();

    // A double meditation: the running one takes the new kind.
    fixtures::SitdownRecord pair = sit;
    pair.kind = 2;
    pair.secondId = kOtherId;
    Send(136102, pair.Encode());
    EXPECT_EQ(m_hero->GetCurActivity(), meditation);
    EXPECT_EQ(static_cast<Dax::CRoleSitdownActivity*>(meditation)->GetSitType(), 2);
    Drain();

    // Standing up: only the meditation's own end, which tells the sit type 0 once.
    const auto queued = m_hero->GetActivityMgr().GetActivityCount();
    fixtures::SitdownRecord up = sit;
    up.kind = 0;
    Send(136102, up.Encode());
    EXPECT_EQ(m_hero->GetCurActivity(), meditation);
    EXPECT_TRUE(meditation->ActivityIsOver());
    const std::vector<playertest::Posted> posted = Drain();
    ASSERT_EQ(Ids(posted), std::vector<unsigned int>{MsgId::kSitTypeChanged});
    EXPECT_EQ(posted[0].payload, std::vector<char>{0});
    EXPECT_EQ(m_hero->GetActivityMgr().GetActivityCount(), queued);  // nothing new queued
}

TEST_F(HeroMessages, AnAnsweredMeditationRequestEndsAndTheHeroSits) {
    EnterHero();
    m_hero->GetActivityMgr().ClearAllActivity();
    Dax::CRequestSitdown* request = new Dax::CRequestSitdown();
    m_hero->AppendActivity(request);
    m_hero->GetActivityMgr().Update(0.f);  // started: it asks and waits
    ASSERT_EQ(SentIds(), std::vector<unsigned int>{MsgId::kRequestSitdown});
    m_sent.clear();
    fixtures::SitdownRecord sit;
    sit.kind = 1;
    sit.firstId = kHeroId;
    Send(136102, sit.Encode());
    EXPECT_TRUE(m_hero->GetActivityMgr().HasActivity(Dax::EActivity_RoleSitdown));
    // Ended rather than withdrawn: no second 136201.
    EXPECT_TRUE(m_sent.empty());
    EXPECT_TRUE(PostedIds().empty());
    m_hero->GetActivityMgr().Update(0.f);
    EXPECT_FALSE(m_hero->GetActivityMgr().HasActivity(Dax::EActivity_RequestSitdown));
    EXPECT_TRUE(m_sent.empty());
}

TEST_F(HeroMessages, AJumpCorrectionMovesTheHeroAndItsTile) {
    EnterHero();
    Send(101135, ByteWriter().U64(12345).I16(510).I16(260).bytes());  // the id is not compared
    EXPECT_EQ(m_hero->GetPixelX(), 510.f);
    EXPECT_EQ(m_hero->GetPixelY(), 260.f);
    EXPECT_EQ(m_hero->GetTileX(), 20);
    EXPECT_EQ(m_hero->GetTileY(), 10);
}

TEST_F(HeroMessages, NpcTalkIsHandedToTheInterface) {
    EnterHero();
    Send(140102, ByteWriter().U64(1).U64(2).I32(0x01020304).bytes());
    std::vector<playertest::Posted> posted = Drain();
    ASSERT_EQ(Ids(posted), std::vector<unsigned int>{MsgId::kNpcTalkValue});
    EXPECT_EQ(posted[0].payload, (std::vector<char>{1, 2, 3, 4}));

    m_hero->GetActivityMgr().ClearAllActivity();
    TypedActivity* gathering = new TypedActivity(Dax::EActivity_Collect);
    TypedActivity* walking = new TypedActivity(Dax::EActivity_RoleMove);
    m_hero->AppendActivity(gathering);
    m_hero->AppendActivity(walking);
    Send(140103, {});
    EXPECT_EQ(gathering->cancels, 1);
    EXPECT_EQ(walking->cancels, 0);
    EXPECT_EQ(PostedIds(), std::vector<unsigned int>{MsgId::kNpcTalkEnd});
}

TEST_F(HeroMessages, TheVipTransfersLeftAreStored) {
    EnterHero();
    Send(103132, ByteWriter().I32(6).I32(0).bytes());
    EXPECT_EQ(m_hero->GetVipTransferTimes(), 6);
}

class HeroUpdate : public HeroMessages {
protected:
    void SetUp() override {
        HeroMessages::SetUp();
        delete m_hero;
        m_spread = new SpreadRole();
        m_hero = m_spread;
        m_logDir.reset(new TempDir("valto_heroupd"));
        CLoging::Inst().Destroy();
        CLoging::Inst().SetRootPath(m_logDir->path());
    }
    void TearDown() override {
        CLoging::Inst().Destroy();
        HeroMessages::TearDown();
        m_logDir.reset();
    }
    int ReportLines(const std::string& text) {
        CLoging::Inst().Destroy();  // flushes
        std::ifstream in(m_logDir->path() + "/LogFiles/Report.zip");
        std::string line;
        int n = 0;
        while (std::getline(in, line))
            if (line.find(text) != std::string::npos) ++n;
        return n;
    }

    SpreadRole* m_spread = nullptr;
    std::unique_ptr<TempDir> m_logDir;
};

// The report is all a bad value costs: the same frame runs reminders, auto-play and the spreads.
TEST_F(HeroUpdate, ABadFightPowerIsReportedAndTheFrameGoesOn) {
    EnterHero();
    // No value was stored at map entry: the announcement can't compare.
    ASSERT_TRUE(Send(127201, ByteWriter().I32(0).bytes()));
    int announced = 0;
    Probes listeners;
    listeners.On<CRoleFightPowerChgEvt>(m_hero, [&](CRoleFightPowerChgEvt&) { ++announced; });
    TypedActivity* autoPlay = new TypedActivity(Dax::EActivity_AutoAttackSelTarg);
    m_hero->GetConcurActivityMgr().InsertActivity(autoPlay);
    m_hero->GetActivityMgr().ClearAllActivity();
    m_hero->AppendActivity(new TypedActivity(Dax::EActivity_RoleMove));
    m_spread->SetSpreads(1.0f, 1.0f);

    m_hero->Update(0.5f);
    EXPECT_EQ(announced, 0);
    EXPECT_EQ(ReportLines("计算的战斗力数值异常"), 1);
    EXPECT_EQ(autoPlay->runs, 1);
    EXPECT_NEAR(m_spread->AmuletSpread(), 1.03f, 1e-5);
    EXPECT_NEAR(m_spread->BeastSpread(), 1.03f, 1e-5);
}

TEST_F(HeroUpdate, TheAnnouncementComesBeforeTheConcurrentActions) {
    EnterHero(40);  // the map entry stores the value the announcement compares with
    ASSERT_GE(m_hero->GetLastFightPower(), 1);
    ASSERT_TRUE(Send(127201, ByteWriter().I32(m_hero->GetLastFightPower() + 10).bytes()));
    std::vector<std::string> order;
    Probes listeners;
    listeners.On<CRoleFightPowerChgEvt>(m_hero,
                                                 [&](CRoleFightPowerChgEvt&) { order.push_back("announce"); });
    m_hero->GetConcurActivityMgr().InsertActivity(
        new TypedActivity(Dax::EActivity_AutoAttackSelTarg, [&]() { order.push_back("auto-play"); }));
    m_hero->Update(0.2f);
    m_hero->Update(0.3f);
    EXPECT_EQ(order, (std::vector<std::string>{"auto-play", "announce", "auto-play"}));
    EXPECT_EQ(ReportLines("计算的战斗力数值异常"), 0);
}

// The player's own step comes first and shrinks the spreads for any action but
// the plain walk and jump (types 0 and 3); the hero's step then widens them for
// its walk and jump (types 2 and 4).
TEST_F(HeroUpdate, CirclesWidenWhileWalkingOrJumpingAndSettleOtherwise) {
    EnterHero();
    struct Case {
        int current;  // -1 none
        float amulet, beast;
        float amuletAfter, beastAfter;
    } cases[] = {
        {Dax::EActivity_RoleMove, 1.0f, 1.0f, 1.03f, 1.03f},
        {Dax::EActivity_RoleJump, 1.99f, 1.29f, 2.0f, 1.3f},
        {Dax::EActivity_RoleMove, 2.05f, 1.35f, 2.03f, 1.33f},  // past the caps
        {-1, 1.5f, 1.2f, 1.46f, 1.16f},
        {Dax::EActivity_Fight, 1.01f, 1.0f, 0.99f, 1.0f},
        {-1, 1.0f, 0.9f, 1.0f, 0.9f},
        {Dax::EActivity_Move, 1.5f, 1.2f, 1.51f, 1.21f},  // the player widens, the hero shrinks
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.current << " " << c.amulet << " " << c.beast);
        m_hero->GetActivityMgr().ClearAllActivity();
        if (c.current >= 0) m_hero->AppendActivity(new TypedActivity(static_cast<Dax::Activity_Type>(c.current)));
        m_spread->SetSpreads(c.amulet, c.beast);
        m_hero->Update(0.f);
        EXPECT_NEAR(m_spread->AmuletSpread(), c.amuletAfter, 1e-5);
        EXPECT_NEAR(m_spread->BeastSpread(), c.beastAfter, 1e-5);
    }
}

}  // namespace
}  // namespace herotest
