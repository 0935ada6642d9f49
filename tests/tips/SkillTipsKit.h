#pragma once
// The skill tips on their fixtures: the HUD fixture's registry, main queue and report
// file, plus the text table (every id reads "t<id>" unless `words` says otherwise or
// leaves it out), the skill, mount, amulet, hidden-weapon and item tables, the skill
// tips' layouts, the skill-picture sheet, the hero with a mount, the amulet and
// hidden-weapon logic and the tips manager. A test fills the members and calls Start().

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "../hub/HubFixture.h"
#include "Config/HorseData.h"
#include "Config/SkillDataMgr.h"
#include "Eneity/PlayHorseInfo.h"
#include "Eneity/Role/Role.h"
#include "Eneity/TempletMgr.h"
#include "Engine/SpriteFrameCache.h"
#include "LogLines.h"
#include "Logic/HiddenWeapon/HiddenWeaponsLogic.h"
#include "Logic/ProtectLection/ProtectLectionLogic.h"
#include "Logic/Tips/TipsMgr.h"
#include "Message/MsgIds.h"
#include "ShowObject/SceneMgr.h"
#include "SDK/gui/CButton.h"
#include "SDK/gui/CIcon.h"
#include "SDK/gui/CProgressUI.h"
#include "SDK/gui/CScrollWidget.h"
#include "SDK/gui/CStaticText.h"
#include "fixtures/SkillTipTables.h"
#include "fixtures/TableLayouts.h"
#include "ui/SkillTipLayouts.h"

namespace skilltipstest {

using hubtest::T;

// Texts the tips format; the rest read "t<id>".
inline std::map<int, std::string> DefaultWords() {
    std::map<int, std::string> words;
    const std::pair<int, int> ranges[] = {{101120001, 101120007}, {108210033, 108210033}, {108210039, 108210039},
                                          {108220014, 108220014}, {100420025, 100420036}, {109610055, 109610057},
                                          {110610046, 110610047}};
    for (const auto& r : ranges)
        for (int id = r.first; id <= r.second; ++id) words[id] = T(id);
    words[108220014] = "%s的合击";
    words[109610055] = "第%d层";
    words[109610057] = "%d号位 %s";
    words[110610046] = "可投掷%d次";
    words[110610047] = "投掷%d";
    return words;
}

class SkillTipsTest : public hubtest::HubTest {
protected:
    void SetUp() override {
        HubTest::SetUp();
        words = DefaultWords();
        // The feature logic here is the test's own: the hero must not take it down.
        m_links = Dax::CRole::RoleLinks();
        Dax::CRole::SetRoleLinks(Dax::SRoleLinks());
        m_scenes.reset(new Dax::CSceneMgr());
        ASSERT_TRUE(m_scenes->Init());
    }

    void TearDown() override {
        // Panels first: their windows go from the registry before it does.
        m_tips.reset();
        m_hidden.reset();
        m_amulets.reset();
        delete m_hero;
        m_hero = nullptr;
        m_templets.reset();
        m_horses.reset();
        m_skills.reset();
        Dax::CRole::SetRoleLinks(m_links);
        m_scenes.reset();
        HubTest::TearDown();
    }

    // Writes the assets and makes the tables, the hero and the feature logic.
    void Start() {
        std::vector<std::pair<int, std::string>> rows(words.begin(), words.end());
        saveText("Config/database/Language.csv", fixtures::LanguageCsv(rows));
        m_words.reset();
        m_words.reset(new Dax::CLanguageWords());
        ASSERT_TRUE(tables.Write(m_root));
        const std::vector<fixtures::Column> itemColumns = fixtures::ItemTableColumns();
        fixtures::TableWriter items(itemColumns);
        for (const auto& book : books)
            items.AddRow(fixtures::LayoutRow(itemColumns, {{1, book.first}, {2, "book"}, {3, book.second.second},
                                                           {45, book.second.first}}));
        ASSERT_TRUE(items.WriteFile(m_root + "/res/d_item.res"));
        ASSERT_TRUE(uiw::SaveSkillTipLayouts(m_root));
        ASSERT_TRUE(uiw::SaveSkillIconSheet(m_root, pictures));
        ASSERT_TRUE(engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("ui/skillicon.plist"));
        m_skills.reset(new Dax::CSkillDataMgr());
        m_horses.reset(new Dax::CHorseDataMgr());
        m_templets.reset(new Dax::CTempletMgr());
        ASSERT_TRUE(m_templets->Init());
        m_hero = new Dax::CRole();
        m_amulets.reset(new Dax::CProtectLectionLogic());
        m_amulets->Init();
        m_hidden.reset(new Dax::CHiddenWeaponsLogic());
        m_hidden->Init();
        m_tips.reset(new Dax::CTipsMgr());
    }

    // The hero's mount: its grade and (skill id, level, experience) entries.
    void Mount(int grade, const std::vector<Dax::SHorseSkillInfo>& skills) {
        Dax::SRoleHorseInfo* horse = new Dax::SRoleHorseInfo();
        horse->nHorseGrade = static_cast<short>(grade);
        horse->vSkillList = skills;
        m_hero->SetHorseInfo(horse);
    }

    void SetAttackSpeed(int speed) {
        m_hero->_AddAttackSpeed(speed - static_cast<int>(m_hero->GetAttackSpeed()));
        ASSERT_EQ(m_hero->GetAttackSpeed(), speed);
    }

    // Rewrites one layout with widgets left out.
    void Cut(const std::string& file, const std::vector<std::string>& omit) {
        ASSERT_TRUE(uiw::SaveSkillTipLayout(m_root, file, omit));
    }
    void Restore(const std::string& file) { Cut(file, {}); }

    template <class W>
    static W* Find(Dax::CWidgetForm* form, const std::string& name) {
        return form ? dynamic_cast<W*>(form->GetChild(name)) : nullptr;
    }
    static std::string TextOf(Dax::CWidgetForm* form, const std::string& name) {
        Dax::CStaticText* text = Find<Dax::CStaticText>(form, name);
        return text ? text->GetText() : "<missing " + name + ">";
    }
    static std::string Layout(const std::string& name) { return "layout " + name; }

    bool Registered(Dax::CWidgetForm* form) const { return form && form->getParent() == m_mgr; }

    // Empties a class log, so that what LogLines counts next is what came after.
    void ClearLog(const std::string& file) {
        CLoging::Inst().Destroy();
        CLoging::Inst().SetRootPath(m_root);
        ASSERT_TRUE(RemoveTree(m_root + "/LogFiles/" + file));
    }
    int LogLines(const std::string& file, const std::string& text) {
        return testsupport::CountLogLines(m_root, file, text);
    }

    // The hit test point at the middle of a window, in the engine's touch coordinates.
    static engine::Vec2 Middle(Dax::CWidgetForm* form) {
        const engine::Size& size = form->getContentSize();
        return form->convertToWorldSpace(engine::Vec2(size.width / 2, size.height / 2));
    }

    std::map<int, std::string> words;
    fixtures::SkillTipTables tables;
    // Item template id -> (description, item type); type 2 is a plain item, 1 equipment.
    std::map<int, std::pair<std::string, int>> books;
    std::vector<int> pictures;

    Dax::SRoleLinks m_links;
    std::unique_ptr<Dax::CSceneMgr> m_scenes;
    std::unique_ptr<Dax::CSkillDataMgr> m_skills;
    std::unique_ptr<Dax::CHorseDataMgr> m_horses;
    std::unique_ptr<Dax::CTempletMgr> m_templets;
    Dax::CRole* m_hero = nullptr;
    std::unique_ptr<Dax::CProtectLectionLogic> m_amulets;
    std::unique_ptr<Dax::CHiddenWeaponsLogic> m_hidden;
    std::unique_ptr<Dax::CTipsMgr> m_tips;
};

}  // namespace skilltipstest
