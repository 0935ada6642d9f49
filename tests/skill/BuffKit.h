#pragma once
// The buff bar, buff tip and debuff row on their fixtures: the HUD fixture's registry,
// main queue and scene, the text table (every id reads "t<id>" unless `words` says
// otherwise), the buff table from `buffs`, the layouts and sheets of tools/ui
// BuffLayouts, the hero and the tip manager. A test fills the members and calls Start(),
// then hands the hero buffs with Give and takes them with Take.

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "../hub/HubFixture.h"
#include "Config/BuffDataMgr.h"
#include "Engine/Director.h"
#include "Engine/Scene.h"
#include "Engine/Scheduler.h"
#include "Eneity/Role/Role.h"
#include "Engine/SpriteFrameCache.h"
#include "LogLines.h"
#include "Logic/Tips/TipsMgr.h"
#include "OS/Clock.h"
#include "SDK/core/Events.h"
#include "SDK/gui/CStaticText.h"
#include "SDK/gui/CWidgetForm.h"
#include "ShowObject/SceneMgr.h"
#include "Utility/SkillBuffInfo.h"
#include "fixtures/ConfigLayouts.h"
#include "fixtures/ResWriter.h"
#include "ui/BuffLayouts.h"

namespace bufftest {

using hubtest::T;

// A table row; the icon name is "i" + the id unless given.
inline fixtures::BuffRow Row(int id, int kind, int duration = 60, int barFlag = 1, const std::string& description = "",
                             const std::string& icon = "")
{
    fixtures::BuffRow row;
    row.id = id;
    row.name = "增益" + std::to_string(id);
    row.kind = kind;
    row.duration = duration;
    row.barFlag = barFlag;
    row.icon = icon.empty() ? "i" + std::to_string(id) : icon;
    row.description = description;
    return row;
}

class BuffTest : public hubtest::HubTest {
protected:
    void SetUp() override
    {
        HubTest::SetUp();
        m_links = Dax::CRole::RoleLinks();
        Dax::CRole::SetRoleLinks(Dax::SRoleLinks());
        m_scenes.reset(new Dax::CSceneMgr());
        ASSERT_TRUE(m_scenes->Init());
        os::SetWallClockForTest([this] { return m_wallMillis; });
    }

    void TearDown() override
    {
        // Panels first: their windows go from the registry before it does.
        m_tips.reset();
        if (m_mgr->getParent())
            m_mgr->removeFromParentAndCleanup(false);
        delete m_hero;
        m_hero = nullptr;
        m_buffTable.reset();
        os::SetWallClockForTest(nullptr);
        Dax::CRole::SetRoleLinks(m_links);
        m_scenes.reset();
        HubTest::TearDown();
    }

    // Writes the assets and makes the tables, the hero and the tip manager.
    void Start()
    {
        std::vector<std::pair<int, std::string>> rows(words.begin(), words.end());
        saveText("Config/database/Language.csv", fixtures::LanguageCsv(rows));
        m_words.reset();
        m_words.reset(new Dax::CLanguageWords());
        ASSERT_TRUE(fixtures::WriteBytes(m_root + "/res/d_buff.res", fixtures::BuffTable(buffs).Compressed()));
        m_buffTable.reset(new Dax::CBuffDataMgr());
        ASSERT_GT(m_buffTable->Init(), 0);
        ASSERT_TRUE(uiw::SaveBuffLayouts(m_root));
        std::vector<std::string> icons;
        for (const fixtures::BuffRow& row : buffs)
            icons.push_back(row.icon);
        icons.insert(icons.end(), extraIcons.begin(), extraIcons.end());
        ASSERT_TRUE(uiw::SaveBuffSheet(m_root, icons));
        ASSERT_TRUE(uiw::SaveDebuffIconSheet(m_root, icons));
        ASSERT_TRUE(engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("icon/skillicon.plist"));
        m_hero = new Dax::CRole();
        m_tips.reset(new Dax::CTipsMgr());
    }

    // Hands the hero a buff (its "AddBuff" follows); the instance id is returned.
    uint64_t Give(int buffId, double seconds = 60, int overlay = 1, int value = 0, uint64_t instance = 0)
    {
        Dax::SBuffInfo buff;
        buff.llInstanceId = instance ? instance : ++m_nextInstance;
        buff.nBuffId = buffId;
        buff.dTime = seconds;
        buff.nValue2 = overlay;
        buff.nValue3 = value;
        m_hero->AddBuff(buff);
        return buff.llInstanceId;
    }
    void Take(uint64_t instance) { m_hero->DelBuff(instance); }
    // Sets a held buff's overlay count and value, then raises "ChangeBuff" as the hero does.
    void Change(uint64_t instance, int overlay, int value)
    {
        Dax::SBuffInfo* buff = m_hero->GetBuff(static_cast<unsigned long long>(instance));
        ASSERT_NE(buff, nullptr);
        buff->nValue2 = overlay;
        buff->nValue3 = value;
        CChangeBuff event(instance);
        m_hero->DispatchEvent(event);
    }
    void Raise(Event& event) { m_hero->DispatchEvent(event); }

    // Puts the registry on the running scene, so that its windows' timers run.
    void OnScene() { RunningScene()->addChild(m_mgr); }
    // Lets the scheduler run for a while: a tap inside a scroll area and a single tap
    // on an icon reach their handler only after their timers.
    void Settle(float seconds = 0.5f, float step = 0.05f)
    {
        for (float t = 0.f; t < seconds; t += step)
            engine::Director::getInstance()->getScheduler()->update(step);
    }
    static engine::Scene* RunningScene() { return engine::Director::getInstance()->getRunningScene(); }

    // Rewrites one layout with widgets left out.
    void Cut(const std::string& file, const std::vector<std::string>& omit)
    {
        ASSERT_TRUE(uiw::SaveBuffLayout(m_root, file, omit));
    }
    void Drop(const std::string& file) { ASSERT_EQ(std::remove((m_root + "/ui/960X640/" + file).c_str()), 0); }

    template <class W>
    static W* Find(Dax::CWidgetForm* form, const std::string& name)
    {
        return form ? dynamic_cast<W*>(form->GetChild(name)) : nullptr;
    }
    static std::string TextOf(Dax::CWidgetForm* form, const std::string& name)
    {
        Dax::CStaticText* text = Find<Dax::CStaticText>(form, name);
        return text ? text->GetText() : "<missing " + name + ">";
    }
    bool Registered(Dax::CWidgetForm* form) const { return form && form->getParent() == m_mgr; }

    int LogLines(const std::string& file, const std::string& text)
    {
        return testsupport::CountLogLines(m_root, file, text);
    }

    std::map<int, std::string> words;
    std::vector<fixtures::BuffRow> buffs;
    std::vector<std::string> extraIcons;  // more frames on both sheets
    int64_t m_wallMillis = 1700000000000LL;
    uint64_t m_nextInstance = 1000;

    Dax::SRoleLinks m_links;
    std::unique_ptr<Dax::CSceneMgr> m_scenes;
    std::unique_ptr<Dax::CBuffDataMgr> m_buffTable;
    Dax::CRole* m_hero = nullptr;
    std::unique_ptr<Dax::CTipsMgr> m_tips;
};

}  // namespace bufftest
