/*
 * Builds the managers a CExhibit needs around files written to a temporary folder, and takes them
 * down again in a fixed order. A test calls Make once SetUp is done, moves time on with Frame or
 * Steps, and reads the effects back through the posted messages, the recorded bus events, the
 * played sounds and the scene's labels. Each data file is written before the manager that belongs
 * to it is constructed, an order that new tables should keep. The count of live engine objects
 * taken at the start is compared at the very end, so whatever a test creates must be gone by then.
 */
#pragma once
// The showcase on a bare client: a 960 x 640 director with the game scene, the
// widget registry, the public bus, the settings, the text table (every id reads
// "t<id>"), the effect table, the figure folders of the hero look, the monster look
// and the guidance effects, the monster, item and skill tables, map 42101 and the
// showcase's layouts and pictures. The main queue keeps what the showcase posts; the
// audio recorder the skill sounds (skill 10002 sounds "music/skill/b10002.mp3.bt",
// the cast sound of a group is the one of "10001"). Every test ends with no engine
// object left.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Config/EffectInfoMgr.h"
#include "Config/LanguageWordsMgr.h"
#include "Config/SkillDataMgr.h"
#include "Eneity/EntityManager/EntityManager.h"
#include "Eneity/Monster.h"
#include "Eneity/Role/Role.h"
#include "Eneity/TempletMgr.h"
#include "Engine/Alert.h"
#include "Engine/AudioEngine.h"
#include "Engine/Director.h"
#include "Engine/HttpClient.h"
#include "Engine/Files.h"
#include "Engine/Label.h"
#include "Engine/Object.h"
#include "Engine/Scene.h"
#include "Engine/SpriteFrameCache.h"
#include "Engine/TextureCache.h"
#include "Engine/TouchDispatcher.h"
#include "Logic/Login/CExhibit.h"
#include "Logic/Setting/CSystemSetting.h"
#include "Message/CPublicDispatcher.h"
#include "SDK/Animation/AniAutoReleaseMgr.h"
#include "SDK/Animation/AnimationCreator.h"
#include "SDK/core/CObjectBase.h"
#include "SDK/core/Event.h"
#include "SDK/gui/CDrag.h"
#include "SDK/gui/CWidgetForm.h"
#include "SDK/gui/CWidgetMgr.h"
#include "ShowObject/SceneMgr.h"
#include "Utility/CGlobalData.h"
#include "Utility/CProducerAndConsumer.h"
#include "Utility/SendMsg.h"
#include "Utility/Utility.h"
#include "World/CLoadResData.h"
#include "World/CLoadResource.h"
#include "anim/FigureWriter.h"
#include "fixtures/ConfigLayouts.h"
#include "fixtures/ExhibitConfig.h"
#include "fixtures/PlistWriter.h"
#include "fixtures/ResWriter.h"
#include "fixtures/TableLayouts.h"
#include "maps/ExhibitMap.h"
#include "ui/ExhibitLayouts.h"
#include "ui/ImageFixture.h"

#include "PostedMessages.h"
#include "TempDir.h"

namespace exhibittest {

// Templates of the monster table: the boss, the two that start fighting in the
// skill phase, the closing monster and a plain one.
const int kBoss = 430, kFighterA = 320, kFighterB = 280, kClosing = 330, kPlain = 501;
// The one skill whose table row names a sound; the rest have an empty sound column.
const int kBossSkill = 10002;

inline std::string T(int id) { return "t" + std::to_string(id); }

// Keeps the names of received events in order. The optional onEvent hook runs after the name is
// stored, while the event is still being dispatched, so a test can look into the event or react to
// it on the spot.
class BusRecorder : public CObjectBase {
public:
    void OnEvent(Event& event)
    {
        names.push_back(event.name);
        if (onEvent)
            onEvent(event);
    }
    int Count(const std::string& name) const
    {
        int n = 0;
        for (const std::string& s : names)
            n += s == name;
        return n;
    }
    std::vector<std::string> names;
    std::function<void(Event&)> onEvent;
};

// A touch at a design point (y up), as the fixture's helpers hand it over.
struct DesignTouch {
    // Touch positions count y downwards, design points upwards: a design y of 600 becomes 40.
    DesignTouch(float x, float y) : touch(0) { touch.setTouchInfo(engine::Vec2(x, 640.f - y)); }
    // Points into this object, so the DesignTouch has to live as long as the touch is in use.
    engine::Touch* get() { return &touch; }
    engine::Touch touch;
};

// Owns the whole client. The members in unique_ptr and the raw ones alike are released by hand in
// TearDown, because the order matters and differs from plain member destruction.
class ExhibitTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Clears what an earlier test left and empties the autorelease pool before counting.
        // Otherwise leftovers would enter the baseline and, once freed, could hide a leak of this
        // test.
        ResetEngine();
        engine::PoolManager::getInstance()->drain();
        m_liveBefore = engine::Object::liveCount();
        m_root = m_dir.path();
        ASSERT_FALSE(m_root.empty());
        engine::Files::getInstance()->setAssetRoot(m_root);
        engine::Director* director = engine::Director::getInstance();
        director->setFrameSize(960.f, 640.f);
        director->setDesignResolutionSize(960.f, 640.f);
        SetRetina(false);
        engine::Alert::clearHistory();

        m_settings.reset(new Dax::CSystemSetting());
        m_settings->setResolutionSize(engine::Size(960, 640));
        m_settings->SetFirstShowDownloadUI(false);
        m_scenes = new Dax::CSceneMgr();
        ASSERT_TRUE(m_scenes->Init());
        m_widgets = new Dax::CWidgetMgr();
        m_drag.reset(new Dax::CDrag());  // touches on windows ask the drag carrier
        m_bus = new Dax::CPublicDispatcher();
        Dax::SetMainMessageQueue(&m_queue);

        WriteTexts();
        WriteEffects();
        ASSERT_TRUE(animw::WriteFigureSet(m_root, "7", Looks()));
        m_formats.reset(new CAniFormatMananger());
        m_loader.reset(new Dax::CLoadResource());
        m_loader->InitWithVersion("7");
        m_keep.reset(new Dax::CAniAutoReleaseMgr());
        WriteTables();
        m_skills.reset(new Dax::CSkillDataMgr());
        m_globals.reset(new CGlobalData());
        m_templates.reset(new Dax::CTempletMgr());
        ASSERT_TRUE(mapw::WriteExhibitMap(m_root));
        ASSERT_TRUE(uiw::SaveExhibitAssets(m_root));
        ASSERT_TRUE(fixtures::WriteText(m_root + "/music/skill/b10002.mp3.bt", "sound"));
        ASSERT_TRUE(fixtures::WriteText(m_root + "/music/skill/10001.mp3.bt", "sound"));
        ASSERT_TRUE(DefaultConfig().Write(m_root));
        // A constant 0 in place of random numbers makes the monsters behave alike in every run.
        Dax::CMonster::SetRandomSource([] { return 0L; });
        // Forgets sounds played during the set-up, so SoundsOf counts only those of the test.
        engine::AudioEngine::getInstance()->clearHistory();
    }

    void TearDown() override
    {
        // The showcase goes first, while the managers, the bus and the queue it works with still
        // exist.
        delete m_exhibit;
        m_exhibit = nullptr;
        // The recorder is a member of the fixture and must leave the bus before the bus is deleted
        // below.
        for (const std::string& name : m_listened)
            m_bus->RemoveEventListener(name, &m_recorder);
        Dax::CMonster::SetRandomSource(nullptr);
        // The global pointer to m_queue is cleared before the member itself goes; what is still
        // waiting is then taken out directly.
        Dax::SetMainMessageQueue(nullptr);
        Drain();
        m_templates.reset();
        m_globals.reset();
        m_skills.reset();
        delete Dax::CLoadResData::GetInstance();
        // A frame of zero length lets the director finish pending work without moving any action
        // forward.
        engine::Director::getInstance()->frame(0.f);
        m_keep.reset();
        m_loader.reset();
        // Objects waiting in the pool are freed here, before the animation formats are.
        engine::PoolManager::getInstance()->drain();
        m_formats.reset();
        delete m_bus;
        m_drag.reset();
        Dax::CWidgetMgr::ReleaseInstance(m_widgets);
        delete m_scenes;
        m_effects.reset();
        m_words.reset();
        m_settings.reset();
        // Drained on both sides of the reset: first for what the managers released, then for what
        // the engine's own destruction put into the pool. Only after that is the live count final.
        engine::PoolManager::getInstance()->drain();
        ResetEngine();
        engine::PoolManager::getInstance()->drain();
        EXPECT_EQ(engine::Object::liveCount(), m_liveBefore) << "engine objects leaked";
    }

    static void ResetEngine()
    {
        // The HTTP worker hands replies to the director: it stops first (the hub asks for the
        // promoter list at its start).
        engine::HttpClient::destroyInstance();
        engine::Director::destroyInstance();
        engine::SpriteFrameCache::destroyInstance();
        engine::TextureCache::destroyInstance();
        engine::AudioEngine::destroyInstance();
        engine::Files::destroyInstance();
    }

    static std::vector<std::string> Looks()
    {
        return {"animation/playerwalk/zhujue/",  "animation/monster/wolf/",       "animation/effect/ui/zhishi/",
                "animation/effect/ui/nlzd/",     "animation/effect/ui/qhjn/",     "animation/effect/hit/9/",
                "animation/effect/hit/10/",      "animation/playerwalk/0/",       "animation/playerride/0/"};
    }

    void WriteTexts()
    {
        std::vector<std::pair<int, std::string> > words = {{110810001, "资源缺失"}};
        // The exception to the "t<id>" rule: this id has a real text, while 108410001 to 108410019
        // read as their own number.
        for (int id = 108410001; id <= 108410019; ++id)
            words.emplace_back(id, T(id));
        ASSERT_TRUE(fixtures::WriteText(m_root + "/Config/database/Language.csv", fixtures::LanguageCsv(words)));
        m_words.reset(new Dax::CLanguageWords());
    }

    // The pointing hand adds its colours and is drawn at twice its size.
    void WriteEffects()
    {
        fixtures::PlistWriter plist;
        // Only the key, the blend and the scale differ between the effects; the other values are
        // shared by all three sections.
        const struct {
            const char* key;
            int blend;
            double scale;
        } effects[] = {{"ui/zhishi", 1, 2.0}, {"ui/nlzd", 0, 1.5}, {"ui/qhjn", 0, 1.0}};
        for (const auto& e : effects) {
            plist.Section(e.key);
            plist.SetInteger("ActionID", 47);
            plist.SetReal("DelayTime", 100.0);
            plist.SetInteger("Dir", 0);
            plist.SetInteger("Under", 0);
            plist.SetInteger("Scene", 0);
            plist.SetInteger("Blend", e.blend);
            plist.SetInteger("Loop", 0);
            plist.SetReal("Scale", e.scale);
        }
        ASSERT_TRUE(fixtures::WriteText(m_root + "/Config/database/effect.xml", plist.Xml()));
        m_effects.reset(new Dax::CEffectInfoMgr());
    }

    void WriteTables()
    {
        {
            const std::vector<fixtures::Column> columns = fixtures::ItemTableColumns();
            fixtures::TableWriter table(columns);
            table.AddRow(fixtures::LayoutRow(columns, {{1, 301}, {2, "armour"}, {3, 1}, {14, 2}, {47, "301"}}));
            ASSERT_TRUE(table.WriteFile(m_root + "/res/d_item.res"));
        }
        {
            const std::vector<fixtures::Column> columns = fixtures::MonsterTableColumns();
            fixtures::TableWriter table(columns);
            // All five share the look "wolf", whose figure folder is listed in Looks. A monster
            // with another look needs its folder there too.
            for (int id : {kBoss, kFighterA, kFighterB, kClosing, kPlain})
                table.AddRow(fixtures::LayoutRow(
                    columns, {{1, id}, {2, "monster" + std::to_string(id)}, {5, 1}, {7, "wolf"}, {14, 0}}));
            ASSERT_TRUE(table.WriteFile(m_root + "/res/d_monster.res"));
        }
        {
            const std::vector<fixtures::Column> columns = fixtures::SkillModelTableColumns();
            fixtures::TableWriter table(columns);
            // Rows are keyed by skill and level, such as "10001_1". The skills named in
            // DefaultConfig have their rows here; adding one there calls for a row in this list.
            for (int id : {10001, 10003, 10011, 10016, 10002}) {
                const std::string sound = id == kBossSkill ? "b10002" : "";
                table.AddRow(fixtures::LayoutRow(
                    columns, {{1, std::to_string(id) + "_1"}, {2, id}, {28, 1}, {62, ""}, {66, sound}}));
            }
            ASSERT_TRUE(table.WriteFile(m_root + "/res/d_skill_model.res"));
        }
    }

    // Three groups; the speaker of (94, 46) fights in group 1.
    static fixtures::ExhibitConfigWriter DefaultConfig()
    {
        // Group 1 has the two fighters at speed 120, groups 2 and 3 one plain monster each at
        // speed 100. The last argument of Info is the group, the one before it the speed.
        fixtures::ExhibitConfigWriter config;
        config.Skill("10003,2_10011,3_10016,1");
        config.Monster("m1", Info(kFighterA, 94, 46, 1, 120, 1));
        config.Monster("m2", Info(kFighterB, 96, 44, 1, 120, 1));
        config.Monster("m3", Info(kPlain, 98, 42, 2, 100, 2));
        config.Monster("m4", Info(kPlain, 99, 45, 3, 100, 3));
        return config;
    }

    static fixtures::ExhibitMonsterInfo Info(int templ, int x, int y, int dir, int speed, int group)
    {
        fixtures::ExhibitMonsterInfo i;
        i.templateId = templ;
        i.x = x, i.y = y, i.direction = dir, i.speed = speed, i.group = group;
        return i;
    }

    Dax::CExhibit* Make()
    {
        // The fixture keeps ownership and TearDown deletes the object. A test that deletes the
        // showcase itself has to set m_exhibit to null, or it would be deleted twice.
        m_exhibit = Dax::CExhibit::Create();
        return m_exhibit;
    }

    // One frame: the engine's actions, then the showcase (a failure without one).
    void Frame(float dt)
    {
        engine::Director::getInstance()->frame(dt);
        // Records a failure and returns, so a test whose Make gave null fails with a message
        // instead of crashing.
        if (!m_exhibit) {
            ADD_FAILURE() << "no showcase to run a frame of";
            return;
        }
        m_exhibit->Update(dt);
    }

    // Frames of dt until the showcase has taken n more half-second steps.
    void Steps(int n, float dt = 0.3f)
    {
        // Two frames make one step: at the default 0.3 they add up to 0.6 seconds, past the half
        // second that one frame alone does not reach. Another dt should keep to that; 0.2 gives
        // only 0.4 and the step would not come.
        for (int i = 0; i < n; ++i) {
            Frame(dt);
            Frame(dt);
        }
    }

    void Listen(const std::string& name)
    {
        m_bus->AddEventListener(name, &m_recorder, &BusRecorder::OnEvent);
        // Remembered so that TearDown can remove the recorder under each name it was registered
        // for.
        m_listened.push_back(name);
    }

    // Takes the messages out of the queue, so a second call returns only what was posted since the
    // first.
    std::vector<entitytest::Posted> Drain() { return entitytest::DrainPosted(m_queue); }

    int SoundsOf(const std::string& file) const
    {
        // The recorder's paths are compared whole, so the short name is first resolved the way the
        // engine resolves it: "10001" stands for music/skill/10001.mp3.bt under the asset root.
        const std::string path = engine::Files::getInstance()->fullPathForFilename("music/skill/" + file + ".mp3.bt");
        int n = 0;
        for (const auto& e : engine::AudioEngine::getInstance()->effects())
            n += e.path == path;
        return n;
    }

    // Captions (yellow labels) on the running scene, in scene order.
    static std::vector<std::string> SceneLabels()
    {
        std::vector<std::string> out;
        engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
        if (!scene)
            return out;
        // Looks only at the scene's direct children; a label inside another node is not found.
        for (engine::Node* child : scene->getChildren())
            if (engine::Label* label = dynamic_cast<engine::Label*>(child))
                out.push_back(label->getString());
        return out;
    }

    // A stand-in HUD form loaded into the registry.
    Dax::CWidgetForm* AddForm(const char* layout)
    {
        Dax::CWidgetForm* form = Dax::CWidgetForm::Node(layout);
        // The result is null when the layout gives no form, and nothing is registered then.
        if (form)
            m_widgets->addChild(form);
        return form;
    }

    TempDir m_dir{"valto_exhibit"};
    std::string m_root;
    long m_liveBefore = 0;
    std::unique_ptr<Dax::CSystemSetting> m_settings;
    // This, the widget registry and the bus are raw pointers made in SetUp; TearDown releases each
    // at its own place in the order, the registry through ReleaseInstance.
    Dax::CSceneMgr* m_scenes = nullptr;
    Dax::CWidgetMgr* m_widgets = nullptr;
    std::unique_ptr<Dax::CDrag> m_drag;
    Dax::CPublicDispatcher* m_bus = nullptr;
    std::unique_ptr<Dax::CLanguageWords> m_words;
    std::unique_ptr<Dax::CEffectInfoMgr> m_effects;
    std::unique_ptr<CAniFormatMananger> m_formats;
    std::unique_ptr<Dax::CLoadResource> m_loader;
    std::unique_ptr<Dax::CAniAutoReleaseMgr> m_keep;
    std::unique_ptr<Dax::CSkillDataMgr> m_skills;
    std::unique_ptr<CGlobalData> m_globals;
    std::unique_ptr<Dax::CTempletMgr> m_templates;
    CProducerAndConsumer m_queue;
    BusRecorder m_recorder;
    std::vector<std::string> m_listened;
    Dax::CExhibit* m_exhibit = nullptr;
};

} // namespace exhibittest
