#pragma once
// Set-up of the riding, mark and hero-record tests: the hero fixture (map,
// looks, tables, registry, main queue, a hero before its enter data) plus the
// mount folders of models 7, 23 and 24 and the placeholders (model 9 is left
// out on purpose), a cloak, two hidden weapons and the wedding walks; mount
// stages 3 (model 7) and 5 (model 9); the mark pictures; the guild, team and
// marriage features as the world links them.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Config/HorseData.h"
#include "Engine/Sprite.h"
#include "Engine/SpriteFrameCache.h"
#include "Engine/Texture.h"
#include "HeroFixture.h"
#include "Logic/Guild/CGuildManager.h"
#include "Logic/Marriage/MarriageLogic.h"
#include "Logic/Team/CurrentMapTeam.h"
#include "Logic/Team/RoleTeam.h"
#include "Message/CPublicDispatcher.h"
#include "World/LayerHooks.h"

namespace ridetest {

const short kStage = 3;         // mount model 7
const short kMissingStage = 5;  // mount model 9: no folders
const short kUnknownStage = 6;  // no basic record
const int kCloak = 125;         // folder "animation/Cloak/12/"

const char* const kFrames[] = {"currency_print_tz.png", "currency_tongbang.png", "currency_mengbang.png",
                               "currency_dibang.png"};

// A player whose appear look value a test can set, counting its refreshes.
class RidePlayer : public Dax::CPlayer {
public:
    RidePlayer(unsigned long long id, char sex) {
        _SetEntityID(id);
        _SetSex(sex);
    }
    void SetLook(short look) { m_nHorseLook = look; }
    void ChangeShow(int start) override {
        ++changeShows;
        CPlayer::ChangeShow(start);
    }
    bool WearsWeddingDress() const { return m_bWeddingDress; }
    int changeShows = 0;
};

// Memory as short as the test says, every entity a player on foot.
class ShortMemory : public Dax::ILookSource {
public:
    bool GetEntity(uint64_t, SEntityLook& out) override {
        out.nClassType = Dax::ECT_PLAYER;
        out.bIsPlayer = true;
        return true;
    }
    void ResumeShow(uint64_t, Dax::EReplaceType) override {}
    bool IsMemoryLackCommon() override { return false; }
    bool IsMemoryLackEmergence() override { return emergency; }
    bool emergency = false;
};

class RideTest : public herotest::HeroTest {
protected:
    void SetUp() override {
        HeroTest::SetUp();
        std::vector<std::string> looks = Looks();
        const char* extra[] = {"animation/mountup/7/",    "animation/mountdown/7/",
                               "animation/mountup/23/",   "animation/mountdown/23/",
                               "animation/mountup/24/",   "animation/mountdown/24/",
                               "animation/mountup/0/",    "animation/mountdown/0/",
                               "animation/Cloak/12/",     "animation/hidden_weapons/male/ride/302/",
                               "animation/hidden_weapons/female/ride/405/",
                               "animation/playerwalk/23/", "animation/playerwalk/24/"};
        looks.insert(looks.end(), std::begin(extra), std::end(extra));
        ASSERT_TRUE(animw::WriteFigureSet(m_root, "7", looks));
        m_loader.reset();
        m_loader.reset(new Dax::CLoadResource());
        m_loader->InitWithVersion("7");

        WriteHorses();
        m_horses.reset(new Dax::CHorseDataMgr());
        ASSERT_TRUE(m_horses->GetHorseBasic(kStage));

        engine::Texture* texture = engine::Texture::create(32, 32, engine::PixelFormat::RGBA4444);
        for (const char* frame : kFrames)
            engine::SpriteFrameCache::getInstance()->addSpriteFrame(
                engine::SpriteFrame::create(texture, engine::Rect(0, 0, 32, 32)), frame);

        m_guilds.reset(new Dax::CGuildManager());
        m_team.reset(new Dax::CRoleTeam());
        m_mapTeams.reset(new Dax::CCurrentMapTeam());
        m_marriage.reset(new Dax::CMarriageLogic());
        InstallPlayerLinks();
    }

    void TearDown() override {
        m_loader->SetLookSource(nullptr);
        if (m_registry && m_hero && m_registry->GetEntity(m_hero->GetEntityID()) != m_hero) delete m_hero;
        m_hero = nullptr;
        m_registry.reset();
        Dax::CPlayer::SetLinks(Dax::SPlayerLinks());
        m_marriage.reset();
        m_mapTeams.reset();
        m_team.reset();
        m_guilds.reset();
        for (const char* frame : kFrames) engine::SpriteFrameCache::getInstance()->removeSpriteFrameByName(frame);
        m_horses.reset();
        HeroTest::TearDown();
    }

    // The links the world installs for the avatars.
    void InstallPlayerLinks() { Dax::CPlayer::SetLinks(Dax::PlayerFeatureLinks()); }

    // Stage 3 shows model 7; stage 5 model 9, whose folders are missing.
    void WriteHorses() {
        fixtures::TableWriter horseSkills(fixtures::HorseSkillsTableColumns());
        horseSkills.AddRow(fixtures::LayoutRow(fixtures::HorseSkillsTableColumns(), {{1, 1}}));
        ASSERT_TRUE(horseSkills.WriteFile(m_root + "/res/d_horse_skills.res"));
        const std::vector<fixtures::Column> basic = fixtures::HorseBasicTableColumns();
        fixtures::TableWriter basicTable(basic);
        basicTable.AddRow(fixtures::LayoutRow(basic, {{1, kStage}, {7, 7}, {9, 5}}));
        basicTable.AddRow(fixtures::LayoutRow(basic, {{1, kMissingStage}, {7, 9}, {9, 5}}));
        ASSERT_TRUE(basicTable.WriteFile(m_root + "/res/d_horse_basic.res"));
        fixtures::TableWriter addTable(fixtures::HorseAdditionTableColumns());
        addTable.AddRow(fixtures::LayoutRow(fixtures::HorseAdditionTableColumns(), {{1, "3_5"}}));
        ASSERT_TRUE(addTable.WriteFile(m_root + "/res/d_horse_addition.res"));
        fixtures::TableWriter exp(fixtures::HorseSkillExpTableColumns());
        exp.AddRow(fixtures::LayoutRow(fixtures::HorseSkillExpTableColumns(), {{1, "1_1"}, {2, 0}}));
        ASSERT_TRUE(exp.WriteFile(m_root + "/res/d_horse_skill_exp.res"));
    }

    // A registered player (on the map, with its figure) on a tile.
    RidePlayer* AddRider(unsigned long long id, char sex = 1, unsigned short x = 30, unsigned short y = 30) {
        RidePlayer* player = new RidePlayer(id, sex);
        player->SetTile(x, y, false);
        player->SetPixel(x * 25.f + 13.f, y * 25.f + 13.f);
        player->SetArmorID(playertest::kArmour);
        EXPECT_TRUE(m_registry->AddEntity(player));
        return player;
    }

    // The hero entered and registered under its id.
    void EnterHero() {
        ASSERT_TRUE(Enter(Record()));
        ASSERT_TRUE(Registered());
    }

    // The frame names of the figure's direct sprite children (the relation icon).
    static std::vector<std::string> ChildFrames(Dax::CPlayer& p) {
        std::vector<std::string> frames;
        if (!p.GetShowObject()) return frames;
        for (engine::Node* child : p.GetShowObject()->getChildren())
            if (engine::Sprite* sprite = dynamic_cast<engine::Sprite*>(child))
                if (!sprite->getFrameName().empty()) frames.push_back(sprite->getFrameName());
        return frames;
    }

    static bool PartVisible(Dax::CPlayer& p, EDressUp_Animation part) {
        CNewAnimation* a = Part(p, part);
        return a && a->isVisible();
    }

    // A team of the map list as 118108 would give it; a team of two ends when one leaves.
    void AddMapTeam(unsigned long long id, unsigned char members) {
        Dax::SMapTeamInfo team;
        team.llTeamId = id;
        team.cMemberNum = members;
        m_mapTeams->GetMapTeamInfoVec().push_back(team);
    }

    std::unique_ptr<Dax::CHorseDataMgr> m_horses;
    std::unique_ptr<Dax::CGuildManager> m_guilds;
    std::unique_ptr<Dax::CRoleTeam> m_team;
    std::unique_ptr<Dax::CCurrentMapTeam> m_mapTeams;
    std::unique_ptr<Dax::CMarriageLogic> m_marriage;
    ShortMemory m_memory;
};

}  // namespace ridetest
