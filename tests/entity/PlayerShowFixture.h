/*
 * Builds a small game world under m_root and in memory for each test, and takes it down again in a
 * fixed order. SetUp writes each table or folder before it makes the manager that goes with it,
 * then links the message queue, the registry and the hero link. AddPlayer puts a TestPlayer into
 * the registry; tests drive that player and look at its counters, at the body parts through Part
 * and PartFolder, and at the messages Drain takes from m_queue. The queue and the hero link are
 * reached through global setters, so TearDown has to clear both before the fixture goes.
 */
#pragma once
// Set-up of the player display and action tests: an 80 x 80 map (2000 pixels
// high) with a strip of water, the figure folders of the looks the tests dress
// (one look left out on purpose), the item templates of an armour and a weapon,
// the effect table, the text table, the loader, the registry, the hero link and
// the main queue, so that posted client messages can be read back.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Config/EffectInfoMgr.h"
#include "Config/LanguageWordsMgr.h"
#include "EntityFixture.h"
#include "Eneity/Attacher.h"
#include "Eneity/CPlayer.h"
#include "Eneity/EntityManager/EntityManager.h"
#include "Eneity/TempletMgr.h"
#include "Logic/Setting/CSystemSetting.h"
#include "SDK/Animation/AniAutoReleaseMgr.h"
#include "SDK/Animation/AnimationCreator.h"
#include "SDK/Animation/NewAnimation.h"
#include "Engine/Node.h"
#include "ShowObject/COtherShow.h"
#include "ShowObject/DressUpAnimationShow.h"
#include "PostedMessages.h"
#include "Utility/CProducerAndConsumer.h"
#include "Utility/SendMsg.h"
#include "World/CLoadResData.h"
#include "World/CLoadResource.h"
#include "World/GameMap.h"
#include "anim/FigureWriter.h"
#include "fixtures/ConfigLayouts.h"
#include "fixtures/PlistWriter.h"
#include "fixtures/ResWriter.h"
#include "fixtures/TableLayouts.h"

namespace playertest {

// HeroLink answers this id, so a player added as 900 stands for the hero and one under another id
// does not.
const unsigned long long kHeroId = 900;
const int kArmour = 301;         // look "301" is written
const int kMissingArmour = 399;  // look "399" is not
const int kWeapon = 501;
// Written with type 2 where the three items above get type 1; it still carries a look value,
// "700", so only the type tells it apart.
const int kNotEquipment = 600;
const short kHorseWeapon = 3;
const short kHandleless = 8;
// The water strip: tiles (10..14, 5).
const int kWaterY = 5;

using entitytest::Posted;

// A player that counts the virtual calls the display and actions make.
class TestPlayer : public Dax::CPlayer {
public:
    explicit TestPlayer(unsigned long long id, char sex = 1) {
        _SetEntityID(id);
        _SetSex(sex);
    }
    // Counts the call and then runs the real ChangeShow, so the figure does change; lastStart
    // keeps only the latest argument.
    void ChangeShow(int start) override {
        ++changeShows;
        lastStart = start;
        CPlayer::ChangeShow(start);
    }
    // Unlike ChangeShow, this and CreateRealmEffect only record their argument and do not call the
    // base, so no mount is put on and no realm effect is built by them.
    void HorseUp(short horseId) override { horseUps.push_back(horseId); }
    void CreateRealmEffect(int level) override { realms.push_back(level); }
    // A realm effect as the effects code leaves it: a node tagged with its level.
    void ShowRealm(int level, bool attach) {
        // m_pRealmEffect is set whether or not the show is attached, so with attach false a test
        // gets a player that knows an effect which was not added to its shows.
        COtherShow* show = COtherShow::create(engine::Node::create());
        show->GetNode()->setTag(level);
        m_pRealmEffect = show;
        if (attach) AddOtherShow("realm_effect", show, 0, true);
    }
    COtherShow* RealmEffect() const { return m_pRealmEffect; }
    int changeShows = 0;
    int lastStart = 0;
    std::vector<short> horseUps;
    std::vector<int> realms;
};

class HeroLink : public Dax::IHeroLink {
public:
    // The answer is the same whether or not a player 900 is registered.
    unsigned long long GetHeroID() override { return kHeroId; }
    unsigned long long GetHeroTargetID() override { return target; }
    unsigned long long target = 0;
};

class PlayerShowTest : public entitytest::EntityTest {
protected:
    void SetUp() override {
        EntityTest::SetUp();
        // Rows are indexed by y first and x second: the loop below turns x 10 to 14 of row 5 into
        // water and leaves the other tiles as dots.
        std::vector<std::string> rows(80, std::string(80, '.'));
        for (int x = 10; x < 15; ++x) rows[kWaterY][x] = '~';
        mapw::MapEntry entry;
        entry.id = 1001;
        entry.grid = entitytest::Grid(rows);
        entry.writeLayout = false;
        mapw::MapSetWriter maps;
        maps.Add(entry);
        WriteMaps(maps);
        m_map.reset(new Dax::GameMap());
        m_map->LoadMap(1001);

        ASSERT_TRUE(animw::WriteFigureSet(m_root, "7", Looks()));
        m_formats.reset(new CAniFormatMananger());
        m_loader.reset(new Dax::CLoadResource());
        // The version must be the one given to WriteFigureSet above, "7", for the loader to work
        // on the figures just written.
        m_loader->InitWithVersion("7");
        m_keep.reset(new Dax::CAniAutoReleaseMgr());

        WriteItems();
        m_templates.reset(new Dax::CTempletMgr());
        ASSERT_TRUE(m_templates->Init());
        WriteEffects();
        m_effects.reset(new Dax::CEffectInfoMgr());
        ASSERT_TRUE(fixtures::WriteText(m_root + "/Config/database/Language.csv",
                                        fixtures::LanguageCsv({{110810001, "资源缺失"}})));
        m_words.reset(new Dax::CLanguageWords());
        m_settings.reset(new Dax::CSystemSetting());
        m_settings->SetFirstShowDownloadUI(false);

        // The global setter gets the address of a member, so TearDown must reset it before the
        // fixture is destroyed.
        Dax::SetMainMessageQueue(&m_queue);
        m_registry.reset(new Dax::CEntityManager());
        Dax::CAttacher::SetHeroLink(&m_hero);
    }

    // The registry goes first among the managers, so that players are let go while the templates,
    // effects, loader and map are still there. The queue is unlinked only after that, which leaves
    // it in place for anything posted while the registry is destroyed.
    void TearDown() override {
        Dax::CAttacher::SetHeroLink(nullptr);
        m_registry.reset();
        Dax::SetMainMessageQueue(nullptr);
        // Emptied once the queue is unlinked, so nothing more is posted into it through the global
        // afterwards.
        Drain();
        m_settings.reset();
        m_words.reset();
        m_effects.reset();
        m_templates.reset();
        CAnimationShow::RemoveBatch();
        // No smart pointer of the fixture holds this instance, so it is deleted by hand, ahead of
        // the loader.
        delete Dax::CLoadResData::GetInstance();
        engine::Director::getInstance()->frame(0.f);
        m_keep.reset();
        m_loader.reset();
        // Objects waiting in the autorelease pool are let go here, while m_formats still exists;
        // the formats are reset only afterwards.
        engine::PoolManager::getInstance()->drain();
        m_formats.reset();
        m_map.reset();
        EntityTest::TearDown();
    }

    // The gaps count as much as the entries: weapon 501 has walking folders for both sexes but a
    // riding folder for the male only, and looks 399 and 700 have no folder at all. Adding one of
    // these changes what the tests can show.
    static std::vector<std::string> Looks() {
        return {"animation/playerwalk/21/",         "animation/playerwalk/22/",
                "animation/playerwalk/1/",          "animation/playerwalk/2/",
                "animation/playerride/1/",          "animation/playerride/2/",
                "animation/playerwalk/0/",          "animation/playerride/0/",
                "animation/playerwalk/301/",        "animation/playerride/301/",
                "animation/weaponwalk/male/501/",   "animation/weaponwalk/female/501/",
                "animation/weaponride/male/501/",   "animation/weaponwalk/male/1/",
                "animation/horseweapon/male/3/",    "animation/horseweapon/male/8/",
                "animation/horseweapon/male/handle/", "animation/effect/uer/18/",
                "animation/effect/other/53/",       "animation/effect/other/31/",
                "animation/effect/other/84/"};
    }

    // Column 47 is the look's resource number.
    void WriteItems() {
        const std::vector<fixtures::Column> columns = fixtures::ItemTableColumns();
        fixtures::TableWriter table(columns);
        struct Row {
            int id, type;
            const char* look;
        } rows[] = {{kArmour, 1, "301"}, {kMissingArmour, 1, "399"}, {kWeapon, 1, "501"}, {kNotEquipment, 2, "700"}};
        // Each pair is a column number and its value: kArmour becomes 301 in column 1, "item301"
        // in column 2, type 1 in column 3 and "301" in column 47.
        for (const Row& r : rows)
            table.AddRow(fixtures::LayoutRow(columns, {{1, r.id}, {2, "item" + std::to_string(r.id)}, {3, r.type}, {47, r.look}}));
        ASSERT_TRUE(table.WriteFile(m_root + "/res/d_item.res"));
    }

    // "other/31" plays in the scene (the success grid); "other/53" is the meditation glow.
    void WriteEffects() {
        // Each key is the end of a folder in Looks: "other/31" goes with
        // "animation/effect/other/31/". The folder "other/84" has no section here, so it has
        // pictures but no entry in this table.
        fixtures::PlistWriter plist;
        struct Effect {
            const char* key;
            int action, scene, under;
        } effects[] = {{"other/31", 47, 1, 0}, {"other/53", 57, 0, 0}, {"uer/18", 57, 0, 0}};
        for (const Effect& e : effects) {
            plist.Section(e.key);
            plist.SetInteger("ActionID", e.action);
            plist.SetReal("DelayTime", 100.0);
            plist.SetInteger("Dir", 0);
            plist.SetInteger("Under", e.under);
            plist.SetInteger("Scene", e.scene);
            plist.SetInteger("Blend", 0);
            plist.SetInteger("Loop", 1);
            plist.SetReal("Scale", 1.0);
        }
        ASSERT_TRUE(fixtures::WriteText(m_root + "/Config/database/effect.xml", plist.Xml()));
    }

    // Builds a player on a tile and registers it, which puts it on the map.
    TestPlayer* AddPlayer(unsigned long long id, unsigned short x, unsigned short y, char sex = 1) {
        TestPlayer* player = new TestPlayer(id, sex);
        player->SetTile(x, y, false);
        // Tiles are 25 pixels wide, and 13 more puts the player in the middle of its tile: tile 10
        // covers 250 to 274 and gives 263. Tile and pixel are both set before AddEntity, which
        // needs the position to put the player on the map.
        player->SetPixel(x * 25.f + 13.f, y * 25.f + 13.f);
        // EXPECT and not ASSERT, as a fatal assertion can only stand in a function returning void.
        // The caller gets a plain pointer, and the fixture does not delete the player itself.
        EXPECT_TRUE(m_registry->AddEntity(player));
        return player;
    }

    // Null stands for two cases, no body show or no such part; PartFolder turns both into an empty
    // string.
    static CNewAnimation* Part(Dax::CPlayer& p, EDressUp_Animation part) {
        return p.GetBodyShow() ? p.GetBodyShow()->GetPart(part) : nullptr;
    }
    static std::string PartFolder(Dax::CPlayer& p, EDressUp_Animation part) {
        CNewAnimation* a = Part(p, part);
        return a ? a->GetFolder() : std::string();
    }

    std::vector<Posted> Drain() { return entitytest::DrainPosted(m_queue); }
    static std::vector<unsigned int> Ids(const std::vector<Posted>& posted) { return entitytest::PostedIds(posted); }

    // TearDown resets these by hand because members are destroyed in reverse order: m_hero and
    // m_queue would otherwise go first, with the registry still alive and the globals still
    // pointing at them.
    std::unique_ptr<Dax::GameMap> m_map;
    std::unique_ptr<CAniFormatMananger> m_formats;
    std::unique_ptr<Dax::CLoadResource> m_loader;
    std::unique_ptr<Dax::CAniAutoReleaseMgr> m_keep;
    std::unique_ptr<Dax::CTempletMgr> m_templates;
    std::unique_ptr<Dax::CEffectInfoMgr> m_effects;
    std::unique_ptr<Dax::CLanguageWords> m_words;
    std::unique_ptr<Dax::CSystemSetting> m_settings;
    std::unique_ptr<Dax::CEntityManager> m_registry;
    CProducerAndConsumer m_queue;
    HeroLink m_hero;
};

}  // namespace playertest
