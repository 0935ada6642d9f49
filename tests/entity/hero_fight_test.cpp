// The hero's relation to every entity, its target, its fight checks and its
// reaction to being hurt.

#include <gtest/gtest.h>

#include "Activity/MapSearch.h"
#include "Activity/RoleFightActivity.h"
#include "HeroFightFixture.h"
#include "SDK/core/CDataParse.h"
#include "SDK/core/Events.h"
#include "Config/SkillDataMgr.h"
#include "fixtures/HeroSkillRecords.h"
#include "fixtures/ResWriter.h"
#include "fixtures/TableLayouts.h"

using namespace herotest;
using Dax::CRole;

namespace {

class HeroRelation : public HeroFightTest {};

// One row of the player table. A team or guild id of 0 means the player has none, and pkMode goes
// straight into _SetPKState. The rows are chosen so that the id that does not count points the
// other way: "another team" carries the hero's own guild 70 and is still a foe, and "enemy guild"
// shares team 5 and is still a foe.
struct PlayerCase {
    const char* name;
    unsigned char pkMode;
    unsigned long long heroTeam, otherTeam;
    unsigned long long otherGuild;
    int expected;
};

// Hero guild 70, allied 71, enemy 72; 73 is a guild without relation.
const PlayerCase kPlayerCases[] = {
    {"peace rates everyone a friend", 0, 0, 5, 72, CRole::kRelationFriend},
    {"team mode: same team", 1, 5, 5, 0, CRole::kRelationFriend},
    {"team mode: another team", 1, 5, 6, 70, CRole::kRelationFoe},
    {"team mode: hero in a team, other without", 1, 5, 0, 0, CRole::kRelationFoe},
    {"team mode: hero without, other in a team", 1, 0, 5, 0, CRole::kRelationFoe},
    {"team mode: both without a team are not teammates", 1, 0, 0, 70, CRole::kRelationFoe},
    {"guild mode: own guild", 2, 0, 0, 70, CRole::kRelationFriend},
    {"guild mode: allied guild", 2, 0, 0, 71, CRole::kRelationFriend},
    {"guild mode: enemy guild", 2, 5, 5, 72, CRole::kRelationFoe},
    {"guild mode: unrelated guild", 2, 0, 0, 73, CRole::kRelationFoe},
    {"guild mode: no guild", 2, 0, 0, 0, CRole::kRelationFoe},
    {"all mode: teammate of the own guild", 3, 5, 5, 70, CRole::kRelationFoe},
};

// The guild relations and the hero's guild are set once, since they hold for the whole table. The
// mode, both teams and the other guild change per row, and the relation is asked for after they
// are in place.
TEST_F(HeroRelation, PlayersByThePkMode) {
    Guilds(70, {71}, {72});
    m_hero->_SetBanghuiID(70);
    for (const PlayerCase& c : kPlayerCases) {
        SCOPED_TRACE(c.name);
        m_hero->_SetPKState(c.pkMode);
        m_hero->_SetTroopID(c.heroTeam);
        Player(500, 40, c.otherTeam, c.otherGuild);
        EXPECT_EQ(m_hero->GetRelation(500), c.expected);
        // Id 500 is used again by the next row, so the old player has to leave the registry before
        // a new one with other team and guild ids is made.
        m_registry->DeleteEntity(500);
    }
}

TEST_F(HeroRelation, APetIsRatedAsItsOwner) {
    // In mode 1 with the hero in team 5, player 500 (team 5) is a friend and 501 (team 6) a foe.
    // The two pets therefore get different answers that can come from nothing but their owners.
    m_hero->_SetPKState(1);
    m_hero->_SetTroopID(5);
    Player(500, 40, 5);
    Player(501, 40, 6, 0, 23, 20);
    Pet(600, 500);
    Pet(601, 501);
    Pet(602, kHeroId);
    // A pet whose owner cannot be found as a player rates as no relation rather than as a foe. The
    // same answer covers the hero's own pet 602, so code that treats everything but a friend as
    // hostile would hit both.
    Pet(603, 777);  // owner not on the map
    Pet(604, 601);  // a "pet" naming a pet: no owner chain
    EXPECT_EQ(m_hero->GetRelation(600), CRole::kRelationFriend);
    EXPECT_EQ(m_hero->GetRelation(601), CRole::kRelationFoe);
    EXPECT_EQ(m_hero->GetRelation(602), CRole::kRelationNone);
    EXPECT_EQ(m_hero->GetRelation(603), CRole::kRelationNone);
    EXPECT_EQ(m_hero->GetRelation(604), CRole::kRelationNone);
    // The owner's side changes, the pet follows.
    m_hero->_SetPKState(3);
    // Mode 3 rates even a teammate as a foe. Pet 600 was not touched in between, so its relation
    // must be worked out from the owner at the time of the question and not be stored with the
    // pet.
    EXPECT_EQ(m_hero->GetRelation(600), CRole::kRelationFoe);
}

TEST_F(HeroRelation, OtherKindsOfEntity) {
    // Mode 0 makes players friends, yet monster 300 is still expected to be a foe: the mode
    // governs players and their pets, not monsters.
    m_hero->_SetPKState(0);
    Fighter(Dax::ECT_MONSTER, 300);
    Plain(Dax::ECT_NPC, 301);
    Plain(Dax::ECT_SCENEITEM, 302);
    Plain(Dax::ECT_ENTITY, 303);
    Fighter(Dax::ECT_PET, 304);  // class type 13 without an owner to tell
    EXPECT_EQ(m_hero->GetRelation(300), CRole::kRelationFoe);
    EXPECT_EQ(m_hero->GetRelation(301), CRole::kRelationNpc);
    EXPECT_EQ(m_hero->GetRelation(302), CRole::kRelationNone);
    EXPECT_EQ(m_hero->GetRelation(303), CRole::kRelationNone);
    EXPECT_EQ(m_hero->GetRelation(304), CRole::kRelationNone);
    // The hero's own id and an id that is not on the map both give "none", so callers need not
    // test for either before asking.
    EXPECT_EQ(m_hero->GetRelation(kHeroId), CRole::kRelationNone);
    EXPECT_EQ(m_hero->GetRelation(12345), CRole::kRelationNone);
}

}  // namespace

namespace {

// An action of any type, to stand at the head of the hero's queue.
class TypedActivity : public Dax::CActivity {
public:
    // Pass false for cancellable to get an action that will not make way, such as the jump in the
    // walking test. The default gives one that can be replaced.
    explicit TypedActivity(Dax::Activity_Type type, bool cancellable = true) : m_type(type), m_cancellable(cancellable) {}
    Dax::Activity_Type GetActivityType() override { return m_type; }
    bool IsCanCancel() override { return m_cancellable; }
    // Counts the call before handing it to the base class, which does the real cancelling. It does
    // not look at m_cancellable; a caller is expected to ask IsCanCancel first.
    bool CancelActivity() override {
        ++cancels;
        return CActivity::CancelActivity();
    }
    // Tests compare this with "at least 1", because the queue may cancel the same action more than
    // once on the way to a new fight.
    int cancels = 0;

private:
    Dax::Activity_Type m_type;
    bool m_cancellable;
};

// Reads eight bytes, highest first, so a payload ending in 01 F4 after six zero bytes gives 500.
// Past the end of the payload it stops early and returns what it has, with no sign of an error, so
// the caller checks the size beforehand.
uint64_t U64At(const std::vector<unsigned char>& p, size_t at) {
    uint64_t v = 0;
    for (size_t i = at; i < at + 8 && i < p.size(); ++i) v = (v << 8) | p[i];
    return v;
}

// Highest byte first as well, but a payload that is too short gives -1, which four FF bytes would
// give too. The bytes are made unsigned before shifting, because a byte of 0x80 or more shifted by
// 24 would not fit a signed int.
int32_t I32At(const std::vector<unsigned char>& p, size_t at) {
    if (p.size() < at + 4) return -1;
    return static_cast<int32_t>((unsigned(p[at]) << 24) | (unsigned(p[at + 1]) << 16) | (unsigned(p[at + 2]) << 8) |
                                p[at + 3]);
}

class HeroFighting : public HeroFightTest {
protected:
    void SetUp() override {
        // The base fixture goes first: the hero, the recorder and the listening used below all
        // come from it.
        HeroFightTest::SetUp();
        Listen("Report_Message");
        Listen("EntityClicked");
        // The event name decides the cast, and static_cast does not check it, so a new branch must
        // pair the name with the class that is really sent under it. Text and type of a report are
        // pushed together, so equal indexes in the two lists belong to the same report.
        m_recorder.onEvent = [this](Event& e) {
            if (e.name == "Report_Message") {
                CReportMessageEvent& r = static_cast<CReportMessageEvent&>(e);
                m_reports.push_back(r.strText);
                m_reportTypes.push_back(r.nType);
            } else if (e.name == "EntityClicked") {
                m_clicked.push_back(static_cast<CEntityClicked&>(e).llEntityId);
            }
        };
        // A level-40 hero in all-attack mode with its plain attack ready.
        HeroIs(40, 3);
        Dax::SSkillInfo attack;
        attack.llInstanceId = 1;
        attack.nSkillId = 1;
        m_hero->AddSkill(attack);
        m_hero->SetDefaultSkillID(1);
    }

    void TearDown() override {
        // Queued actions are dropped before the base fixture takes down the hero they were queued
        // on.
        m_hero->GetActivityMgr().ClearAllActivity();
        HeroFightTest::TearDown();
    }

    // The queued actions in order; the queue is left as it was.
    std::vector<Dax::CActivity*> Queued() {
        // There is no walk over the queue here, so it is emptied from the head and filled again in
        // the same order. Popping hands the actions out without ending them, and the queue holds
        // them again afterwards: the returned pointers are borrowed and must not be deleted or
        // used after the queue is cleared.
        Dax::CActivityManage& queue = m_hero->GetActivityMgr();
        std::vector<Dax::CActivity*> all;
        while (Dax::CActivity* a = queue.PopCurActivity()) all.push_back(a);
        for (Dax::CActivity* a : all) queue.InsertActivity(a);
        return all;
    }
    std::vector<int> Queue() {
        std::vector<int> types;
        for (Dax::CActivity* a : Queued()) types.push_back(a->GetActivityType());
        return types;
    }

    // False means either no ring or no such entity, so a test that expects false should know the
    // entity is still on the map.
    bool Ring(unsigned long long id) {
        Dax::CEntity* e = m_registry->GetEntity(id);
        return e && e->HasOtherShow(Dax::CEntity::kFootShowKey);
    }

    // Sends the hit through the encoded record and OnFightResult, the way a received result is
    // handled, and not through a setter. The amount may be 0 or negative to stand for a hit
    // without damage. The byte buffer has to live as long as the parser reading from it, hence the
    // local variable.
    void Hit(unsigned long long attacker, int amount) {
        fixtures::FightResultRecord r;
        r.attacker = attacker;
        r.amount = amount;
        const fixtures::Bytes bytes = r.Encode();
        Dax::CDataParse parse(bytes.data(), static_cast<unsigned int>(bytes.size()), true);
        m_hero->OnFightResult(parse);
    }

    std::vector<std::string> m_reports;
    std::vector<int> m_reportTypes;
    // Attackers the hero turned to, oldest first. Nothing in the fixture answers the event, so a
    // hit alone queues no fight and selects no target.
    std::vector<unsigned long long> m_clicked;
};

// ---- selecting a target ----

TEST_F(HeroFighting, SelectingATargetReportsItsKind) {
    Player(500);
    Fighter(Dax::ECT_MONSTER, 300);
    Player(501, 40, 0, 0, 24, 20);
    Pet(600, 501);
    Plain(Dax::ECT_NPC, 301);
    // The kinds sent are 1 for a player, 2 for a monster, 3 for a pet and 0 for anything else,
    // here an NPC. An NPC can be selected although it cannot be fought.
    const struct {
        unsigned long long id;
        int kind;
    } cases[] = {{500, 1}, {300, 2}, {600, 3}, {301, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        // The target of the previous row is still selected, so from the second row on this also
        // shows that a change of target sends one message and no separate one for letting go of
        // the old target.
        m_sent.clear();
        ASSERT_TRUE(m_hero->SetTargetID(c.id));
        EXPECT_EQ(m_hero->GetTargetID(), c.id);
        ASSERT_EQ(SentIds(), std::vector<unsigned int>{MsgId::kHeroTargetRequest});
        // Four bytes of kind and eight of id make 12. This must stop the test on failure, because
        // the two readers below do not report a short payload.
        ASSERT_EQ(m_sent[0].payload.size(), 12u);
        EXPECT_EQ(I32At(m_sent[0].payload, 0), c.kind);
        EXPECT_EQ(U64At(m_sent[0].payload, 4), c.id);
    }
}

TEST_F(HeroFighting, TheRingFollowsTheTarget) {
    Player(500);
    Player(501, 40, 0, 0, 24, 20);
    EXPECT_FALSE(m_hero->SetTargetID(0));  // nothing to clear
    ASSERT_TRUE(m_hero->SetTargetID(500));
    EXPECT_TRUE(Ring(500));

    m_sent.clear();
    EXPECT_TRUE(m_hero->SetTargetID(500));
    EXPECT_TRUE(m_sent.empty()) << "the current target again sends nothing";

    // An id that is not on the map is refused without side effects: the old target, its ring and
    // the silence towards the server all stay.
    EXPECT_FALSE(m_hero->SetTargetID(4242));
    EXPECT_EQ(m_hero->GetTargetID(), 500u);
    EXPECT_TRUE(Ring(500));
    EXPECT_TRUE(m_sent.empty());

    ASSERT_TRUE(m_hero->SetTargetID(501));
    EXPECT_FALSE(Ring(500));
    EXPECT_TRUE(Ring(501));

    // Clearing answers true if a target was let go and false if there was none, which is why the
    // same call gives two results here.
    EXPECT_TRUE(m_hero->SetTargetID(0));
    EXPECT_EQ(m_hero->GetTargetID(), 0u);
    EXPECT_FALSE(Ring(501));
    EXPECT_FALSE(m_hero->SetTargetID(0));
}

TEST_F(HeroFighting, ClearingAVanishedTargetAnswersFalseAndClears) {
    Player(500);
    ASSERT_TRUE(m_hero->SetTargetID(500));
    m_registry->DeleteEntity(500);
    m_sent.clear();
    // The hero still holds id 500, but there is no entity to take the ring from. The answer is
    // false, yet the id is reset, so false from SetTargetID(0) does not mean that a target
    // remains.
    EXPECT_FALSE(m_hero->SetTargetID(0));
    EXPECT_EQ(m_hero->GetTargetID(), 0u);
    EXPECT_TRUE(m_sent.empty());
    // Selecting another target while the old one is gone only rings the new one.
    Player(501);
    m_hero->SetTargetID(501);
    m_registry->DeleteEntity(501);
    Player(502, 40, 0, 0, 24, 20);
    EXPECT_TRUE(m_hero->SetTargetID(502));
    EXPECT_TRUE(Ring(502));
}

// ---- the checks before a fight ----

class HeroFightChecks : public HeroFighting {
public:
    using HeroFightTest::Fighter;
    using HeroFightTest::Guilds;
    using HeroFightTest::HeroIs;
    using HeroFightTest::Pet;
    using HeroFightTest::Plain;
    using HeroFightTest::Player;
    // The lambdas in the table reach the fixture through a HeroFightChecks reference, and C++ does
    // not allow inherited protected members to be used that way. The using declarations and these
    // two accessors make what they need public.
    CRole* Hero() { return m_hero; }
    Dax::CGuildManager* GuildWar() { return m_guilds.get(); }
};

// setUp builds the scene on top of the plain level-40 hero in mode 3 and returns the id to select.
// A refusal with report 0 is silent: the fight does not start and the player is shown nothing.
struct FightCase {
    const char* name;
    std::function<unsigned long long(HeroFightChecks&)> setUp;  // the target to select
    bool starts;
    int report;  // text id of the refusal shown, 0 none
};

TEST_F(HeroFightChecks, EachCheckDecidesWhetherTheFightStarts) {
    typedef HeroFightChecks T;
    auto war = [](T& t) { guildfeed::BannerWar(*t.GuildWar(), 1); };
    const FightCase cases[] = {
        {"a monster", [](T& t) { return t.Fighter(Dax::ECT_MONSTER, 300)->GetEntityID(); }, true, 0},
        {"a monster that may not be hit", [](T& t) {
             // The flag is changed after the monster is made, so the lambda returns the known id
             // instead of the call's result.
             t.Fighter(Dax::ECT_MONSTER, 300)->attackable = false;
             return 300ull;
         }, false, 0},
        {"an NPC is no defender", [](T& t) { return t.Plain(Dax::ECT_NPC, 301)->GetEntityID(); }, false, 0},
        {"the hero's own pet", [](T& t) { return t.Pet(600, kHeroId)->GetEntityID(); }, false, 0},
        {"a pet without its owner", [](T& t) { return t.Pet(600, 777)->GetEntityID(); }, false, 0},
        {"another player's pet", [](T& t) {
             t.Player(500);
             return t.Pet(600, 500)->GetEntityID();
         }, true, 0},
        {"a pet is judged by its owner's level", [](T& t) {
             t.Player(500, 25);
             return t.Pet(600, 500)->GetEntityID();
         }, false, 100220002},
        {"level 25 hero", [](T& t) {
             t.HeroIs(25);
             return t.Player(500)->GetEntityID();
         }, false, 100220001},
        {"level 25 hero in a flag war", [war](T& t) {
             // A flag war lifts the limit on the target's level and on the level gap, as later
             // rows show, but not the one on the hero's own level.
             t.HeroIs(25);
             war(t);
             return t.Player(500)->GetEntityID();
         }, false, 100220001},
        {"level 25 hero on 20017", [](T& t) {
             t.HeroIs(25);
             // The target is level 10, so this map lifts the limit for the hero and for the target
             // alike.
             t.Hero()->SetMapID(20017);
             return t.Player(500, 10)->GetEntityID();
         }, true, 0},
        {"level 25 hero on 42124", [](T& t) {
             t.HeroIs(25);
             t.Hero()->SetMapID(42124);
             return t.Player(500, 60)->GetEntityID();
         }, true, 0},
        {"level 25 hero on 42123", [](T& t) {
             t.HeroIs(25);
             // The same map lifts the level gap in a later row. The exemptions are separate per
             // check, so a map id added to one does not belong in the others as a matter of
             // course.
             t.Hero()->SetMapID(42123);
             return t.Player(500)->GetEntityID();
         }, false, 100220001},
        {"level 25 target", [](T& t) { return t.Player(500, 25)->GetEntityID(); }, false, 100220002},
        {"level 25 target in a flag war", [war](T& t) {
             war(t);
             return t.Player(500, 25)->GetEntityID();
         }, true, 0},
        {"60 against 35", [](T& t) {
             // The gap is 60 - 35 = 25 and is refused, while 60 - 40 = 20 below is allowed. Level
             // 35 itself is no obstacle, since the text shown is the one for the gap and not the
             // one for a low target.
             t.HeroIs(60);
             return t.Player(500, 35)->GetEntityID();
         }, false, 100220003},
        {"60 against 35 in a flag war", [war](T& t) {
             t.HeroIs(60);
             war(t);
             return t.Player(500, 35)->GetEntityID();
         }, true, 0},
        {"60 against 35 on 42123", [](T& t) {
             t.HeroIs(60);
             t.Hero()->SetMapID(42123);
             return t.Player(500, 35)->GetEntityID();
         }, true, 0},
        {"60 against 40", [](T& t) {
             t.HeroIs(60);
             return t.Player(500, 40)->GetEntityID();
         }, true, 0},
        {"a friend", [](T& t) {
             t.HeroIs(40, 0);
             return t.Player(500)->GetEntityID();
         }, false, 0},
        {"a friend that hit the hero", [](T& t) {
             t.HeroIs(40, 0);
             // Having hit the hero makes a friend a valid target even in peace mode. The next row
             // shows that this holds for the striker alone and does not open the fight against
             // other friends.
             t.Hero()->SetStrikeBackID(500);
             return t.Player(500)->GetEntityID();
         }, true, 0},
        {"a friend while another player hit the hero", [](T& t) {
             t.HeroIs(40, 0);
             t.Player(501, 40, 0, 0, 24, 20);
             t.Hero()->SetStrikeBackID(501);
             return t.Player(500)->GetEntityID();
         }, false, 0},
        {"a teamless player in team mode, the hero without a team", [](T& t) {
             t.HeroIs(40, 1);
             return t.Player(500)->GetEntityID();
         }, true, 0},
        {"a player of another team in team mode", [](T& t) {
             t.HeroIs(40, 1);
             t.Hero()->_SetTroopID(5);
             return t.Player(500, 40, 6)->GetEntityID();
         }, true, 0},
        {"a friend's pet when the friend hit the hero", [](T& t) {
             t.HeroIs(40, 0);
             t.Player(500);
             t.Hero()->SetStrikeBackID(500);
             return t.Pet(600, 500)->GetEntityID();
         }, true, 0},
        {"a friend's pet when the pet's id is the strike-back id", [](T& t) {
             t.HeroIs(40, 0);
             t.Player(500);
             // Strike-back is compared with the pet's owner, never with the pet: the pet's own id
             // as the strike-back id does not help, while the owner's id in the row above does.
             t.Hero()->SetStrikeBackID(600);
             return t.Pet(600, 500)->GetEntityID();
         }, false, 0},
        {"hero buff bit 1", [](T& t) {
             // The argument is a mask, so 1 and 16 are two different flags. Either one on the hero
             // stops the fight without a message.
             t.Hero()->SetBuffFlag(1);
             return t.Fighter(Dax::ECT_MONSTER, 300)->GetEntityID();
         }, false, 0},
        {"hero buff bit 16", [](T& t) {
             t.Hero()->SetBuffFlag(16);
             return t.Fighter(Dax::ECT_MONSTER, 300)->GetEntityID();
         }, false, 0},
        {"target buff 0x2000", [](T& t) {
             Dax::CAttacher* m = t.Fighter(Dax::ECT_MONSTER, 300);
             m->SetBuffFlag(0x2000);
             return 300ull;
         }, false, 100220005},
        {"target buff 0x100000", [](T& t) {
             t.Player(500)->SetBuffFlag(0x100000);
             return 500ull;
         }, false, 100220005},
        {"a pet's owner under protection", [](T& t) {
             // The flag sits on the owner and the pet is the target, so protection, like level and
             // relation, is looked up through the owner.
             t.Player(500)->SetBuffFlag(0x2000);
             return t.Pet(600, 500)->GetEntityID();
         }, false, 100220005},
        {"revive guard", [](T& t) {
             t.Player(500)->SetFuHuoBaoHuFlag(true);
             return 500ull;
         }, false, 100220006},
        {"dead hero", [](T& t) {
             t.Hero()->SetState(Dax::EStateType_Dead);
             return t.Fighter(Dax::ECT_MONSTER, 300)->GetEntityID();
         }, false, 0},
        {"dead target", [](T& t) {
             t.Fighter(Dax::ECT_MONSTER, 300)->SetState(Dax::EStateType_Dead);
             return 300ull;
         }, false, 0},
        {"hero in water", [](T& t) {
             t.Hero()->SetTile(12, playertest::kWaterY, false);
             return t.Fighter(Dax::ECT_MONSTER, 300)->GetEntityID();
         }, false, 100220007},
        {"no default skill", [](T& t) {
             // The hero owns skill 1 alone, so 9 names a skill it does not have.
             t.Hero()->SetDefaultSkillID(9);
             return t.Fighter(Dax::ECT_MONSTER, 300)->GetEntityID();
         }, false, 0},
        {"default skill cooling down", [](T& t) {
             // GetSkill returns the hero's own record, so the cooldown stays after this case and
             // has to be set back at the end of the loop.
             t.Hero()->GetSkill(1)->fCoolDown = 0.5f;
             return t.Fighter(Dax::ECT_MONSTER, 300)->GetEntityID();
         }, false, 0},
    };
    for (const FightCase& c : cases) {
        SCOPED_TRACE(c.name);
        const unsigned long long target = c.setUp(*this);
        // Cleared after the scene is built, so that what is counted below comes from selecting the
        // target and starting the fight.
        m_reports.clear();
        m_reportTypes.clear();
        m_hero->SetTargetID(target);
        EXPECT_EQ(m_hero->StartFight(), c.starts);
        if (c.starts)
            EXPECT_EQ(Queue(), (std::vector<int>{Dax::EActivity_ChaseFight, Dax::EActivity_State}));
        else
            EXPECT_TRUE(Queue().empty());
        if (c.report) {
            ASSERT_EQ(m_reports.size(), 1u);
            EXPECT_EQ(m_reports[0], m_words->GetLanguageData(c.report));
            EXPECT_EQ(m_reportTypes[0], 1);
        } else {
            EXPECT_TRUE(m_reports.empty());
        }
        // Back to the plain hero for the next case.
        m_hero->SetTargetID(0);
        m_hero->GetActivityMgr().ClearAllActivity();
        // The list covers the ids used by the table; a case that uses a new id must add it here or
        // its entity leaks into the next one. The target is cleared first, while it still exists,
        // so its ring is taken off normally.
        for (unsigned long long id : {300ull, 301ull, 500ull, 501ull, 600ull}) m_registry->DeleteEntity(id);
        // Whatever a case may change on the hero must be undone from here on, as the hero is
        // shared by the whole table.
        HeroIs(40, 3);
        m_hero->SetMapID(0);
        m_hero->SetStrikeBackID(0);
        m_hero->_SetTroopID(0);
        m_hero->SetBuffFlag(0);
        m_hero->SetState(Dax::EStateType_Stand);
        m_hero->SetTile(20, 20, false);
        m_hero->SetDefaultSkillID(1);
        m_hero->GetSkill(1)->fCoolDown = 0.f;
        guildfeed::BannerWar(*m_guilds, 0);
    }
}

TEST_F(HeroFighting, AFightInProgressGoesOnAlone) {
    Fighter(Dax::ECT_MONSTER, 300);
    ASSERT_TRUE(m_hero->StartFight(300));
    std::vector<Dax::CActivity*> before = Queued();
    ASSERT_EQ(before.size(), 2u);
    Dax::CActivity* fight = before[0];
    TypedActivity* queued = new TypedActivity(Dax::EActivity_Wait_Type);
    m_hero->GetActivityMgr().InsertActivity(queued);
    // The answer is false because no new fight was begun, not because the hero stops fighting. The
    // queue goes from fight, stand, wait to ended stand, ended wait, the same fight and a new
    // stand.
    EXPECT_FALSE(m_hero->StartFight(300));
    EXPECT_GE(queued->cancels, 1);
    // The old stand and the waiting action end; the same fight follows them with a new stand.
    const std::vector<Dax::CActivity*> all = Queued();
    ASSERT_EQ(all.size(), 4u);
    EXPECT_EQ(all[0], before[1]);
    EXPECT_EQ(all[0]->GetActivityStatus(), Dax::EActivity_Over);
    EXPECT_EQ(all[1], queued);
    EXPECT_EQ(all[1]->GetActivityStatus(), Dax::EActivity_Over);
    EXPECT_EQ(all[2], fight);
    EXPECT_EQ(fight->GetActivityStatus(), Dax::EActivity_Wait) << "the fight itself is not cancelled";
    EXPECT_EQ(all[3]->GetActivityType(), Dax::EActivity_State);
    EXPECT_EQ(all[3]->GetActivityStatus(), Dax::EActivity_Wait);
    // Ended actions stay in the queue until the next update, which passes over them and brings the
    // fight back to the head.
    m_hero->GetActivityMgr().Update(0.f);
    EXPECT_EQ(m_hero->GetCurActivity(), fight);
}

TEST_F(HeroFighting, AnotherActionMakesWayForTheFight) {
    Fighter(Dax::ECT_MONSTER, 300);
    TypedActivity* walk = new TypedActivity(Dax::EActivity_RoleMove);
    m_hero->GetActivityMgr().InsertActivity(walk);
    ASSERT_TRUE(m_hero->StartFight(300));
    EXPECT_GE(walk->cancels, 1);
    // The cancelled walk still holds place 0 until the queue is updated, so the fight is looked
    // for at place 1 and the stand at place 2.
    const std::vector<int> queue = Queue();
    ASSERT_EQ(queue.size(), 3u);
    EXPECT_EQ(queue[1], Dax::EActivity_ChaseFight);
    EXPECT_EQ(queue[2], Dax::EActivity_State);
}

TEST_F(HeroFighting, StartFightExSkipsTheChecksButNeedsADefender) {
    // StartFight refuses a dead target, so starting on this monster shows that the checks are
    // skipped. The NPC is still refused, as it cannot defend itself.
    Fighter(Dax::ECT_MONSTER, 300)->SetState(Dax::EStateType_Dead);
    Plain(Dax::ECT_NPC, 301);
    EXPECT_FALSE(m_hero->StartFightEx()) << "no target";
    m_hero->SetTargetID(301);
    EXPECT_FALSE(m_hero->StartFightEx());
    m_hero->SetTargetID(300);
    EXPECT_TRUE(m_hero->StartFightEx());
    EXPECT_EQ(Queue(), (std::vector<int>{Dax::EActivity_ChaseFight, Dax::EActivity_State}));
    EXPECT_EQ(m_hero->StartFight(4242), false) << "an id not on the map queues nothing";
    EXPECT_EQ(m_hero->GetTargetID(), 300u);
}

// ---- being hurt ----

TEST_F(HeroFighting, AMonsterHitTurnsAnIdleHeroOnly) {
    Fighter(Dax::ECT_MONSTER, 300);
    Hit(300, 15);
    EXPECT_EQ(m_clicked, std::vector<unsigned long long>{300});
    // A monster makes the hero turn but is not noted for striking back; that id is kept for
    // players, whose relation it can override.
    EXPECT_EQ(m_hero->GetStrikeBackID(), 0u);

    // Any one of these at the head of the queue keeps a monster's hit from turning the hero. The
    // queue is cleared after each so that the next type stands at the head.
    const Dax::Activity_Type busy[] = {Dax::EActivity_ChaseFight, Dax::EActivity_NeiLiDun, Dax::EActivity_RoleMove,
                                       Dax::EActivity_Collect,    Dax::EActivity_MapSearch, Dax::EActivity_RoleJump};
    for (Dax::Activity_Type type : busy) {
        SCOPED_TRACE(type);
        m_clicked.clear();
        m_hero->GetActivityMgr().InsertActivity(new TypedActivity(type));
        Hit(300, 15);
        EXPECT_TRUE(m_clicked.empty());
        m_hero->GetActivityMgr().ClearAllActivity();
    }
    m_clicked.clear();
    m_hero->GetActivityMgr().InsertActivity(new TypedActivity(Dax::EActivity_Wait_Type));
    Hit(300, 15);
    EXPECT_EQ(m_clicked, std::vector<unsigned long long>{300}) << "a wait does not keep the hero";
    m_hero->GetActivityMgr().ClearAllActivity();

    m_clicked.clear();
    Player(500);
    m_hero->SetTargetID(500);
    Hit(300, 15);
    EXPECT_TRUE(m_clicked.empty()) << "busy with a player";
    // With no target and an empty queue the hero would turn to this monster, so the missing damage
    // is the one reason left for staying put.
    m_hero->SetTargetID(0);
    Hit(300, 0);
    Hit(300, -3);
    EXPECT_TRUE(m_clicked.empty()) << "no damage";
}

TEST_F(HeroFighting, APlayerHitWhileWalkingMarksTheStrikeBack) {
    Player(500);
    Player(501, 40, 0, 0, 24, 20);
    // The same walk keeps a monster's hit from turning the hero, but not a player's.
    m_hero->GetActivityMgr().InsertActivity(new TypedActivity(Dax::EActivity_RoleMove));
    Hit(500, 20);
    EXPECT_EQ(m_hero->GetStrikeBackID(), 500u);
    EXPECT_TRUE(m_hero->IsAttackWarningShown());
    EXPECT_EQ(m_clicked, std::vector<unsigned long long>{500});
    // A later striker replaces the earlier one, so the right to hit back at a friend moves from
    // 500 to 501.
    Hit(501, 20);
    EXPECT_EQ(m_hero->GetStrikeBackID(), 501u);
    EXPECT_EQ(m_clicked, (std::vector<unsigned long long>{500, 501}));
}

TEST_F(HeroFighting, APlayerHitThatDoesNotTurnTheHero) {
    Player(500);
    Player(501, 40, 0, 0, 24, 20);
    const struct {
        const char* name;
        Dax::Activity_Type head;
        unsigned long long target;
        bool warned;
    } cases[] = {
        {"under the shield", Dax::EActivity_NeiLiDun, 0, false},
        {"gathering", Dax::EActivity_Collect, 0, false},
        {"travelling", Dax::EActivity_MapSearch, 0, false},
        {"fighting a player", Dax::EActivity_ChaseFight, 501, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        m_hero->GetActivityMgr().InsertActivity(new TypedActivity(c.head));
        if (c.target) m_hero->SetTargetID(c.target);
        m_clicked.clear();
        Hit(500, 20);
        EXPECT_EQ(m_hero->GetStrikeBackID(), 0u);
        EXPECT_EQ(m_hero->IsAttackWarningShown(), c.warned);
        EXPECT_TRUE(m_clicked.empty());
        m_hero->GetActivityMgr().ClearAllActivity();
        m_hero->SetTargetID(0);
    }
    // The queue and target are empty again, so these three hits fail on their own account: no
    // damage, an unknown attacker, and an attacker that is neither player nor monster.
    Hit(500, 0);
    Hit(4242, 20);  // not on the map
    Plain(Dax::ECT_NPC, 301);
    Hit(301, 20);
    EXPECT_EQ(m_hero->GetStrikeBackID(), 0u);
    EXPECT_TRUE(m_clicked.empty());
}

TEST_F(HeroFighting, AFightResultCutShortIsDropped) {
    Player(500);
    fixtures::FightResultRecord r;
    r.attacker = 500;
    const fixtures::Bytes whole = r.Encode();
    // Tries every length from 0 up to one byte short of the whole record. Wherever the record
    // breaks off, the hero must not act on the fields already read, such as the attacker's id.
    for (size_t n = 0; n < whole.size(); ++n) {
        SCOPED_TRACE(n);
        Dax::CDataParse parse(whole.data(), static_cast<unsigned int>(n), true);
        m_hero->OnFightResult(parse);
        EXPECT_EQ(m_hero->GetStrikeBackID(), 0u);
        EXPECT_TRUE(m_clicked.empty());
    }
}

TEST_F(HeroFighting, TheClickThatFollowsAHitTargetsTheAttacker) {
    // The world answers "EntityClicked" with StartFight(id); here the test plays the world.
    Fighter(Dax::ECT_MONSTER, 300);
    Hit(300, 15);
    ASSERT_EQ(m_clicked.size(), 1u);
    EXPECT_TRUE(m_hero->StartFight(m_clicked[0]));
    EXPECT_EQ(m_hero->GetTargetID(), 300u);
    EXPECT_EQ(Queue(), (std::vector<int>{Dax::EActivity_ChaseFight, Dax::EActivity_State}));
}

// ---- walking to another map ----

TEST_F(HeroFighting, AWalkOnAnotherMapTravelsThere) {
    m_hero->SetMapID(1001);
    ASSERT_TRUE(m_hero->StartMove(2002, PathSeek::Position(7, 8), true));
    std::vector<Dax::CActivity*> all = Queued();
    ASSERT_EQ(all.size(), 2u);
    ASSERT_EQ(all[0]->GetActivityType(), Dax::EActivity_MapSearch);
    Dax::CMapSearch* search = static_cast<Dax::CMapSearch*>(all[0]);
    EXPECT_EQ(search->GetTarMapID(), 2002);
    EXPECT_TRUE(search->GetTarPositon() == PathSeek::Position(7, 8));
    EXPECT_EQ(search->GetType(), Dax::CMapSearch::EType_Player);
    EXPECT_EQ(all[1]->GetActivityType(), Dax::EActivity_State);
    m_hero->GetActivityMgr().ClearAllActivity();

    // The last argument decides whether a stand is queued behind the journey; with false the
    // search is left alone in the queue.
    ASSERT_TRUE(m_hero->StartMove(2002, PathSeek::Position(7, 8), false));
    EXPECT_EQ(Queue(), std::vector<int>{Dax::EActivity_MapSearch});
    m_hero->GetActivityMgr().ClearAllActivity();

    // A jump that cannot be cancelled makes the walk fail as a whole: it is refused before
    // anything is queued, and the jump stays where it was.
    m_hero->GetActivityMgr().InsertActivity(new TypedActivity(Dax::EActivity_RoleJump, false));
    EXPECT_FALSE(m_hero->StartMove(2002, PathSeek::Position(7, 8), true));
    EXPECT_EQ(Queue(), std::vector<int>{Dax::EActivity_RoleJump});
    m_hero->GetActivityMgr().ClearAllActivity();

    m_hero->SetBuffFlag(1);  // may not walk
    EXPECT_FALSE(m_hero->StartMove(2002, PathSeek::Position(7, 8), true));
    EXPECT_TRUE(Queue().empty());
}

TEST_F(HeroFighting, AWalkOnTheOwnMapIsAPlainWalk) {
    m_hero->SetMapID(1001);
    ASSERT_TRUE(m_hero->StartMove(1001, PathSeek::Position(25, 20), true));
    const std::vector<int> queue = Queue();
    // Stops the test on an empty queue, since reading place 0 of it would be undefined.
    ASSERT_FALSE(queue.empty());
    EXPECT_EQ(queue[0], Dax::EActivity_RoleMove);
}

}  // namespace

namespace {

// ---- the hero's fight action ----

class HeroFightAction : public HeroFighting {
public:
    using HeroFightTest::m_hero;
    using HeroFightTest::m_registry;

protected:
    void SetUp() override {
        HeroFighting::SetUp();
        // The plain attack's level and skill records, which the fight reads every frame.
        const std::vector<fixtures::Column> columns = fixtures::SkillModelTableColumns();
        fixtures::TableWriter table(columns);
        // The table gets a record for skill 1 and no other. The case in which the table lacks the
        // skill depends on this, so a row for skill 2 here would break it.
        table.AddRow(fixtures::LayoutRow(columns, {{1, "1_0"}, {2, 1}, {16, 1}, {31, 1000}}));
        ASSERT_TRUE(table.WriteFile(m_root + "/res/d_skill_model.res"));
        m_skills.reset(new Dax::CSkillDataMgr());
    }
    void TearDown() override {
        // Released before the base fixture is taken down, in reverse order of SetUp.
        m_skills.reset();
        HeroFighting::TearDown();
    }
    std::unique_ptr<Dax::CSkillDataMgr> m_skills;
};

TEST_F(HeroFightAction, RunsWhileTheFightIsPossible) {
    const struct {
        const char* name;
        std::function<void(HeroFightAction&)> change;
        bool goesOn;
        // The target is dropped when it has left or died. When the reason lies with the hero, such
        // as water, peace mode or a missing skill, the fight ends but the selection stays.
        bool targetKept;
    } cases[] = {
        {"nothing changes", [](HeroFightAction&) {}, true, true},
        {"the target leaves", [](HeroFightAction& t) { t.m_registry->DeleteEntity(500); }, false, false},
        {"the target dies", [](HeroFightAction& t) { t.m_registry->GetEntity(500)->SetState(Dax::EStateType_Dead); },
         false, false},
        {"the hero steps into water", [](HeroFightAction& t) { t.m_hero->SetTile(12, playertest::kWaterY, false); },
         false, true},
        {"the hero turns peaceful", [](HeroFightAction& t) { t.m_hero->_SetPKState(0); }, false, true},
        {"peaceful, hit back at the target", [](HeroFightAction& t) {
             t.m_hero->_SetPKState(0);
             t.m_hero->SetStrikeBackID(500);
         }, true, true},
        {"peaceful, another player hit the hero", [](HeroFightAction& t) {
             t.m_hero->_SetPKState(0);
             t.m_hero->SetStrikeBackID(501);
         }, false, true},
        {"the default skill is gone", [](HeroFightAction& t) { t.m_hero->SetDefaultSkillID(9); }, false, true},
        {"the skill table lacks the skill", [](HeroFightAction& t) {
             // Skill 2 is owned by the hero but has no record in the table, unlike skill 9 above,
             // which the hero does not own. Nothing removes it afterwards; putting the default
             // back to 1 is enough.
             Dax::SSkillInfo other;
             other.llInstanceId = 2;
             other.nSkillId = 2;
             t.m_hero->AddSkill(other);
             t.m_hero->SetDefaultSkillID(2);
         }, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Player(500);
        Player(501, 40, 0, 0, 24, 20);
        ASSERT_TRUE(m_hero->StartFight(500));
        Dax::CActivity* fight = m_hero->GetCurActivity();
        ASSERT_NE(fight, nullptr);
        EXPECT_EQ(fight->GetActivityType(), Dax::EActivity_ChaseFight);
        EXPECT_EQ(static_cast<Dax::CRoleFightActivity*>(fight)->GetTargetID(), 500u);
        // The change must hit a running fight. Without this first step the second update would
        // merely start the action, and the test would not show that the conditions are checked
        // again on each frame.
        fight->Update(0.1f);  // starts
        c.change(*this);
        fight->Update(0.1f);
        // A fight that cannot go on winds down first and is over on its next step.
        EXPECT_EQ(fight->GetActivityStatus(), c.goesOn ? Dax::EActivity_Doing : Dax::EActivity_Leave);
        EXPECT_EQ(m_hero->GetTargetID() == 500, c.targetKept);
        if (!c.goesOn) {
            // An impossible fight takes two steps to end: Leave on the update that notices it,
            // Over on the one after. Code waiting for the end must not take Leave for it.
            fight->Update(0.1f);
            EXPECT_EQ(fight->GetActivityStatus(), Dax::EActivity_Over);
        }

        // The queue holds the fight, so the pointer must not be used from here on.
        m_hero->GetActivityMgr().ClearAllActivity();
        m_hero->SetTargetID(0);
        m_registry->DeleteEntity(500);
        m_registry->DeleteEntity(501);
        m_hero->_SetPKState(3);
        m_hero->SetStrikeBackID(0);
        m_hero->SetTile(20, 20, false);
        m_hero->SetDefaultSkillID(1);
    }
}

// A friend's pet stays a target while its owner is the one that hit the hero; the pet's own
// id or another striker's does not lift the relation.
TEST_F(HeroFightAction, AFriendsPetStaysATargetOnlyWhileItsOwnerHitTheHero) {
    const struct {
        unsigned long long strikeBack;
        bool goesOn;
    } cases[] = {{500, true}, {600, false}, {501, false}, {0, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.strikeBack);
        Player(500);
        Player(501, 40, 0, 0, 24, 20);
        Pet(600, 500);
        ASSERT_TRUE(m_hero->StartFight(600));
        Dax::CActivity* fight = m_hero->GetCurActivity();
        ASSERT_NE(fight, nullptr);
        fight->Update(0.1f);  // starts
        // The fight starts in mode 3, where the owner is a foe. Turning to peace in the middle
        // makes the owner, and with it the pet, a friend, so the strike-back id alone decides
        // whether the fight goes on.
        m_hero->_SetPKState(0);
        m_hero->SetStrikeBackID(c.strikeBack);
        fight->Update(0.1f);
        EXPECT_EQ(fight->GetActivityStatus(), c.goesOn ? Dax::EActivity_Doing : Dax::EActivity_Leave);

        m_hero->GetActivityMgr().ClearAllActivity();
        m_hero->SetTargetID(0);
        m_registry->DeleteEntity(600);
        m_registry->DeleteEntity(500);
        m_registry->DeleteEntity(501);
        // Back to mode 3 before the next row; in peace mode with no strike-back id the pet would
        // be a friend's and StartFight would refuse it.
        m_hero->_SetPKState(3);
        m_hero->SetStrikeBackID(0);
    }
}

}  // namespace
