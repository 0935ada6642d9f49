/*
 * Builds a small game world on disk and in memory, then lets tests look inside a player's labels
 * and attached effects. SetUp writes the figure, effect, text and skill files under m_root before
 * the managers that read them are created. Tests then add LabelPlayer objects to the registry and
 * reach the protected shows and counters through its accessors. Text, Folder and Y turn a show
 * into a plain value that can be compared, and Circle supplies the expected orbit position. The
 * effect rows stay in m_effectRows, so a test can edit one and call LoadEffects to rebuild the
 * effect manager from the changed table.
 */
#pragma once
// Set-up of the head-label and attached-effect tests: the hero fixture (map with
// its water strip, figures, registry, main queue, an unregistered hero) plus the
// effect folders and the effect table the labels and effects play, the texts,
// the race-island frame, the world state, the guild names, a hidden-weapon skill
// and the hooks the product installs. Players are dressed in their bare body so
// that the standing figure has a height.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "Activity/Activity.h"
#include "Config/SkillDataMgr.h"
#include "Engine/Label.h"
#include "Engine/SpriteFrameCache.h"
#include "Engine/Texture.h"
#include "HeroFixture.h"
#include "GuildFeed.h"
#include "Logic/Guild/CGuildManager.h"
#include "ShowObject/COtherShow.h"
#include "Utility/CGlobalInstanceMsg.h"
#include "World/LayerHooks.h"
#include "fixtures/EffectTable.h"

namespace labelstest {

// SetUp registers a short name for both guilds: 7001 becomes "青龙" and 7002 becomes "白虎".
const unsigned long long kGuild = 7001;
const unsigned long long kKingGuild = 7002;
const int kCountryDebuff = 30303;
const int kStrikeSkill = 8101;
const int kUnseenStrikeSkill = 8102;  // its effect folder is not installed
// Three degrees per step of the 120-point circles.
const double kStep = 0.052359876666666666;

// A player that lets the tests see its labels, effects and circle counters.
class LabelPlayer : public Dax::CPlayer {
public:
    // Sets identity only. Tile, pixel position, guild and armor are left to LabelsTest::Add.
    explicit LabelPlayer(unsigned long long id, char sex = 1) {
        _SetEntityID(id);
        _SetSex(sex);
        _SetName("张三");
    }
    using CPlayer::_SetPortraitID;
    COtherShow* Name() const { return m_pNameShow; }
    COtherShow* Faction() const { return m_pFactionShow; }
    COtherShow* ReviveGuard() const { return m_pFuHuoBaoHuShow; }
    COtherShow* RaceIsland() const { return m_pRaceIslandShow; }
    COtherShow* King() const { return m_pKingShow; }
    COtherShow* MonsterTarget() const { return m_pMonsterTargetShow; }
    COtherShow* Realm() const { return m_pRealmEffect; }
    CAniOtherShow* Arrow() const { return m_pArrowShow; }
    CAniOtherShow* Amulet() const { return m_pAmuletShow; }
    CAniOtherShow* SecondAmulet() const { return m_pFQAmuletShow; }
    // The type counts from 1 while the array counts from 0, so type 1 reads m_pBeastShow[0].
    // Passing 0 would index before the array.
    CAniOtherShow* Beast(int type) const { return m_pBeastShow[type - 1]; }
    int BeastPhase() const { return m_nBeastOrbitIndex; }
    int AmuletPhase() const { return m_nAmuletOrbitIndex; }
    int SecondAmuletPhase() const { return m_nFQAmuletOrbitIndex; }
    float BeastSpread() const { return m_fBeastStretch; }
    float AmuletSpread() const { return m_fAmuletStretch; }
    // This setter and those below it assign the field and nothing more. No show is rebuilt or
    // moved until other code of the player reads the new value.
    void SetBeastSpread(float s) { m_fBeastStretch = s; }
    void SetAmuletSpread(float s) { m_fAmuletStretch = s; }
    void StepAmulets() { _UpdateAmuletCircle(); }
    void SetRealmLevel(int level) { m_nRealmLevel = level; }
    void SetGuild(unsigned long long guild) { m_llBanghuiID = guild; }
};

// An action of one type standing at the head of a queue.
class TypedActivity : public Dax::CActivity {
public:
    explicit TypedActivity(Dax::Activity_Type type) : m_type(type) {}
    Dax::Activity_Type GetActivityType() override { return m_type; }
    // Returns true whatever dt is, so the action never reports an end of its own and its type
    // stays available to the code under test.
    bool DoActivity(float dt) override {
        (void)dt;
        return true;
    }

private:
    Dax::Activity_Type m_type;
};

// Gives an empty string for a null show, for a node that is not a Label and for a label without
// text. A test that must tell these apart has to check the pointer first.
inline std::string Text(COtherShow* show) {
    engine::Label* label = show ? dynamic_cast<engine::Label*>(show->GetNode()) : nullptr;
    return label ? label->getString() : std::string();
}

// Empty when the show is null, is not an animated one or has no animation yet. dynamic_cast
// accepts a null pointer, so no separate check is needed.
inline std::string Folder(COtherShow* show) {
    CAniOtherShow* ani = dynamic_cast<CAniOtherShow*>(show);
    return ani && ani->GetAnimation() ? ani->GetAnimation()->GetFolder() : std::string();
}

// The value -9999 marks a missing show or node, so that it cannot pass for a label standing at
// height 0.
inline float Y(COtherShow* show) { return show && show->GetNode() ? show->GetNode()->getPositionY() : -9999.f; }

// Point i of a circle of radius r around (-dx, +dy), as the tests expect it.
inline engine::Vec2 Circle(int i, double r, double dx, double dy) {
    // Index 0 is the top of the circle and growing indexes move towards +x. With r = 50, dx = 10
    // and dy = 80, point 0 is (-10, 130) and point 30, a quarter turn on, is (40, 80). The results
    // are rounded to float, so compare them with a tolerance.
    return engine::Vec2(static_cast<float>(std::sin(i * kStep) * r - dx), static_cast<float>(std::cos(i * kStep) * r + dy));
}

class LabelsTest : public herotest::HeroTest {
protected:
    void SetUp() override {
        HeroTest::SetUp();
        std::vector<std::string> folders = Looks();
        for (const char* key : {"other/yuxi", "other/guaiwumubiao", "other/jj_chu", "other/jj_wu", "other/jj_sheng",
                                "other/xzr_1", "other/xzr_3", "other/xzr_7", "ui/sl/1_2", "ui/sl/2_1", "ui/sl/2_3",
                                "ui/sl/3_1", "other/gj_3", "other/gj_4", "other/105", "other/107", "other/108", "anqi/hit",
                                "anqi/resist"})
            folders.push_back(std::string("animation/effect/") + key + "/");
        // "other/gj_5" and "anqi/unseen" are in the table but not installed.
        ASSERT_TRUE(animw::WriteFigureSet(m_root, "7", folders));
        // Has to follow WriteFigureSet, which has just written the set of version "7" with the
        // added folders.
        m_loader->InitWithVersion("7");

        std::vector<fixtures::EffectRecord>& effects = m_effectRows;
        for (const char* key : {"other/yuxi", "other/guaiwumubiao", "other/jj_chu", "other/jj_wu", "other/jj_sheng",
                                "other/xzr_1", "other/xzr_3", "other/xzr_7", "ui/sl/1_2", "ui/sl/2_1", "ui/sl/2_3",
                                "ui/sl/3_1", "other/gj_3", "other/gj_4", "other/gj_5", "other/105", "other/107",
                                "other/108", "anqi/hit", "anqi/resist", "anqi/unseen"}) {
            fixtures::EffectRecord r;
            r.key = key;
            r.action = 57;
            effects.push_back(r);
        }
        // These two rows are picked by position in the list above. Inserting or reordering keys
        // there would give the scale and the under flag to other effects.
        effects[0].scale = 1.5;  // the king's seal
        effects[3].under = 1;    // "other/jj_wu" plays under the figure
        LoadEffects();

        m_words.reset();
        ASSERT_TRUE(fixtures::WriteText(m_root + "/Config/database/Language.csv",
                                        fixtures::LanguageCsv({{110810001, "资源缺失"},
                                                               {102520126, "【国王】"},
                                                               {100220008, "复活保护"},
                                                               {101720066, "帮:"}})));
        m_words.reset(new Dax::CLanguageWords());

        // A blank 32 by 32 texture is registered under the frame name directly, so no image or
        // plist file is needed.
        engine::Texture* texture = engine::Texture::create(32, 32, engine::PixelFormat::RGBA4444);
        engine::SpriteFrameCache::getInstance()->addSpriteFrame(
            engine::SpriteFrame::create(texture, engine::Rect(0, 0, 32, 32)), "biwudao_zhanling.png");

        WriteSkills();
        m_skills.reset(new Dax::CSkillDataMgr());
        m_world.reset(new Dax::CGlobalInstanceMsg());
        m_guilds.reset(new Dax::CGuildManager());
        guildfeed::ShortName(*m_guilds, kGuild, "青龙");
        guildfeed::ShortName(*m_guilds, kKingGuild, "白虎");

        // Taken before the hooks are installed, so that TearDown can put back the links that were
        // in force before this test.
        m_savedLinks = Dax::CPlayer::Links();
        Dax::InstallLayerHooks();
        Dax::CRole::SetRoleLinks(Dax::HeroFeatureLinks());
        Dax::CAttacher::SetHeroLink(Dax::CRole::HeroLink());
        m_hero->SetMapID(1001);
    }

    void TearDown() override {
        Dax::CPlayer::SetLinks(m_savedLinks);
        m_guilds.reset();
        m_world.reset();
        m_skills.reset();
        HeroTest::TearDown();
    }

    // Writes m_effectRows as the effect table and reads it again.
    void LoadEffects() {
        // The old manager goes first. A bare reset(new ...) would construct the new one while the
        // old one still existed.
        m_effects.reset();
        ASSERT_TRUE(fixtures::WriteEffectTable(m_root, m_effectRows));
        m_effects.reset(new Dax::CEffectInfoMgr());
    }

    // Returns a pointer into m_effectRows, or null for an unknown key. Adding rows may invalidate
    // it, and an edit reaches the game code only after LoadEffects.
    fixtures::EffectRecord* EffectRow(const std::string& key) {
        for (fixtures::EffectRecord& r : m_effectRows)
            if (r.key == key) return &r;
        return nullptr;
    }

    // Writes one row per skill, keyed by id and "_1", as in "8101_1". Columns 60 and 61 take the
    // two effect keys, while 62 and 66 are written empty.
    void WriteSkills() {
        const std::vector<fixtures::Column> columns = fixtures::SkillModelTableColumns();
        fixtures::TableWriter table(columns);
        const struct {
            int id;
            const char *cast, *second;
        } rows[] = {{kStrikeSkill, "anqi/hit", "anqi/resist"}, {kUnseenStrikeSkill, "anqi/unseen", "anqi/unseen"}};
        for (const auto& r : rows)
            table.AddRow(fixtures::LayoutRow(
                columns, {{1, std::to_string(r.id) + "_1"}, {2, r.id}, {60, r.cast}, {61, r.second}, {62, ""}, {66, ""}}));
        ASSERT_TRUE(table.WriteFile(m_root + "/res/d_skill_model.res"));
    }

    // A registered player on a tile, dressed in its bare body.
    LabelPlayer* Add(unsigned long long id, unsigned short x = 30, unsigned short y = 30,
                     unsigned long long guild = 0) {
        LabelPlayer* player = new LabelPlayer(id);
        player->SetGuild(guild);
        player->SetTile(x, y, false);
        // Puts the player at the middle of its 25-pixel tile: tile 30 gives 30 * 25 + 13 = 763.
        player->SetPixel(x * 25.f + 13.f, y * 25.f + 13.f);
        EXPECT_TRUE(m_registry->AddEntity(player));
        player->_ChangeArmor(0);
        return player;
    }

    static float H(Dax::CPlayer& p) { return p.GetShowSize(57, 0).height; }

    // The instance id tells apart two buffs of the same template.
    static Dax::SBuffInfo Buff(unsigned long long instance, int templateId) {
        Dax::SBuffInfo b;
        b.llInstanceId = instance;
        b.nBuffId = templateId;
        b.dTime = 100.0;
        return b;
    }

    static bool Give(Dax::CPlayer& p, unsigned long long instance, int templateId) {
        Dax::SBuffInfo b = Buff(instance, templateId);
        return p.AddBuff(b);
    }

    std::vector<fixtures::EffectRecord> m_effectRows;
    std::unique_ptr<Dax::CSkillDataMgr> m_skills;
    std::unique_ptr<Dax::CGlobalInstanceMsg> m_world;
    std::unique_ptr<Dax::CGuildManager> m_guilds;
    Dax::SPlayerLinks m_savedLinks;
};

}  // namespace labelstest
