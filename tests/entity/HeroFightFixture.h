#pragma once
// Set-up of the hero's fight tests: the hero entered and registered on the
// 80 x 80 map, and the kinds of entity it meets there (players, monsters, pets
// with an owner, NPCs, drops), with the guild relations the flag war and the
// guild rule read.

#include <gtest/gtest.h>

#include <set>

#include "Eneity/Attacher.h"
#include "Eneity/PetOwner.h"
#include "EntityKit.h"
#include "HeroFixture.h"
#include "GuildFeed.h"
#include "Logic/Guild/CGuildManager.h"

namespace herotest {

// A fighter of any class type (monsters and pets) that records the fight
// results shown on it instead of playing them.
class TestFighter : public Dax::CAttacher {
public:
    TestFighter(Dax::EClassType type, unsigned long long id) : m_type(type) { _SetEntityID(id); }
    ~TestFighter() override { m_activityMgr.ClearAllActivity(); }
    bool InitTemplate(Dax::CDataParse&) override { return true; }
    bool InitInstance(void*) override { return true; }
    void Copy(Dax::ITemplet*) override {}
    Dax::EClassType ClassType() override { return m_type; }
    bool Isa(Dax::EClassType type) override { return Dax::ClassTypeIsa(m_type, type); }
    bool IsCanBeAttack() override { return attackable; }
    bool attackable = true;

protected:
    void _PlayFightEffect(std::string&, Dax::SEffectInfo&) override {}
    void _ShowHitWords(Dax::EFightResultType, int) override {}

private:
    Dax::EClassType m_type;
};

class TestPet : public TestFighter, public Dax::IPetOwner {
public:
    TestPet(unsigned long long id, unsigned long long owner) : TestFighter(Dax::ECT_PET, id), m_owner(owner) {}
    unsigned long long GetOwnerInstID() const override { return m_owner; }

private:
    unsigned long long m_owner;
};

class HeroFightTest : public HeroTest {
protected:
    void SetUp() override {
        HeroTest::SetUp();
        m_savedPlayerLinks = Dax::CPlayer::Links();
        m_guilds.reset(new Dax::CGuildManager());
        Dax::SPlayerLinks links = m_savedPlayerLinks;
        links.guildRelation = [](unsigned long long guildId) {
            int relation = Dax::CGuildManager::kNoRelation;
            if (Dax::CGuildManager* guilds = Dax::CGuildManager::GetInstance()) guilds->GetBangYuMine(guildId, relation);
            return relation;
        };
        Dax::CPlayer::SetLinks(links);
        // The foot ring takes its colour from the hero, as the world sets it up.
        Dax::CEntity::SetRelationSource([](unsigned long long id) {
            Dax::CRole* hero = Dax::CRole::GetInstance();
            return hero ? hero->GetRelation(id) : static_cast<int>(Dax::CRole::kRelationNone);
        });
        m_words.reset();
        ASSERT_TRUE(fixtures::WriteText(m_root + "/Config/database/Language.csv",
                                        fixtures::LanguageCsv({{110810001, "资源缺失"},
                                                               {100220001, "等级不足30级"},
                                                               {100220002, "对方等级不足30级"},
                                                               {100220003, "等级相差过大"},
                                                               {100220005, "对方处于保护中"},
                                                               {100220006, "对方处于复活保护中"},
                                                               {100220007, "水中不能攻击"}})));
        m_words.reset(new Dax::CLanguageWords());
        fixtures::HeroEnterRecord record = Record();
        record.pixelX = 20 * 25 + 13;
        record.pixelY = 20 * 25 + 13;
        ASSERT_TRUE(Enter(record));
        ASSERT_TRUE(Registered());
        Drain();
        m_sent.clear();
    }

    void TearDown() override {
        Dax::CPlayer::SetLinks(m_savedPlayerLinks);
        Dax::CEntity::SetRelationSource(nullptr);
        // The registry deletes the hero; the guilds outlive no one.
        HeroTest::TearDown();
        m_guilds.reset();
    }

    // The hero's level and PK mode as the server sets them.
    void HeroIs(int level, unsigned char pkMode = 3) {
        // Levels only grow, wrapping like the byte they are.
        const int step = (level - m_hero->GetLevel() + 256) % 256;
        if (step != 0) m_hero->_AddLevel(step);
        m_hero->_SetPKState(pkMode);
    }

    playertest::TestPlayer* Player(unsigned long long id, int level = 40, unsigned long long team = 0,
                                   unsigned long long guild = 0, unsigned short x = 22, unsigned short y = 20) {
        playertest::TestPlayer* player = AddPlayer(id, x, y);
        player->_AddLevel(level);
        player->_SetTroopID(team);
        player->_SetBanghuiID(guild);
        return player;
    }

    TestFighter* Fighter(Dax::EClassType type, unsigned long long id, unsigned short x = 21, unsigned short y = 20) {
        TestFighter* f = new TestFighter(type, id);
        f->SetTile(x, y, false);
        f->SetPixel(x * 25.f + 13.f, y * 25.f + 13.f);
        EXPECT_TRUE(m_registry->AddEntity(f));
        return f;
    }

    TestPet* Pet(unsigned long long id, unsigned long long owner) {
        TestPet* pet = new TestPet(id, owner);
        pet->SetTile(21, 21, false);
        pet->SetPixel(21 * 25.f + 13.f, 21 * 25.f + 13.f);
        EXPECT_TRUE(m_registry->AddEntity(pet));
        return pet;
    }

    entitytest::TestEntity* Plain(Dax::EClassType type, unsigned long long id) {
        entitytest::TestEntity* e = new entitytest::TestEntity(id, type);
        EXPECT_TRUE(m_registry->AddEntity(e));
        return e;
    }

    void Guilds(unsigned long long mine, std::set<unsigned long long> allied, std::set<unsigned long long> enemies) {
        guildfeed::HeroGuild(*m_guilds, mine, "本帮", std::vector<uint64_t>(allied.begin(), allied.end()),
                             std::vector<uint64_t>(enemies.begin(), enemies.end()));
    }

    std::unique_ptr<Dax::CGuildManager> m_guilds;
    Dax::SPlayerLinks m_savedPlayerLinks;
};

}  // namespace herotest
