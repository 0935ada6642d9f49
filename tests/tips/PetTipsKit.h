#pragma once
// The pet, pet skill, ring, artifact, four-beasts, suit and jade-seal tips on their
// fixtures: the hub fixture's registry, main queue and report file, plus the text table
// (every id reads "t<id>" unless `words` says otherwise or leaves it out), the tables of
// tools/fixtures TipsPetTables, main-task templates of the chapters, the tips' layouts,
// the skill-picture and tip sheets, the hero with its task book, the four-beasts logic,
// a 960 x 640 screen and the tips manager. A test fills the members and calls Start().

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "../hub/HubFixture.h"
#include "../task/BookKit.h"
#include "Activity/Task/RoleTask.h"
#include "Activity/Task/ShenQiData.h"
#include "Activity/Task/TaskMgr.h"
#include "Config/CEquipment.h"
#include "Config/CItem.h"
#include "Config/CommonAttributeDataMgr.h"
#include "Config/SkillDataMgr.h"
#include "Eneity/Role/Role.h"
#include "LogLines.h"
#include "Eneity/TempletMgr.h"
#include "Engine/SpriteFrameCache.h"
#include "Logic/FourBeasts/FourBeastsDataMgr.h"
#include "Logic/FourBeasts/FourBeastsLogic.h"
#include "Logic/Pet/PetDataMgr.h"
#include "Logic/Setting/CSystemSetting.h"
#include "Logic/Tips/TipsMgr.h"
#include "Message/CPublicDispatcher.h"
#include "Message/MsgIds.h"
#include "SDK/core/CDataParse.h"
#include "SDK/core/Events.h"
#include "SDK/gui/CButton.h"
#include "SDK/gui/CIcon.h"
#include "SDK/gui/CScrollWidget.h"
#include "SDK/gui/CStaticImage.h"
#include "SDK/gui/CStaticText.h"
#include "ShowObject/SceneMgr.h"
#include "fixtures/PlayerRecords.h"
#include "fixtures/TableLayouts.h"
#include "fixtures/TipsPetTables.h"
#include "ui/SkillTipLayouts.h"
#include "ui/TipsPetLayouts.h"

namespace pettipstest {

using hubtest::T;

// Operator events of the public bus, by (operation, kind).
class OperatorLog : public CObjectBase {
public:
    void On(COperatorEvent& e) { seen.emplace_back(e.nOperateId, e.nValue); }
    int Count(int operation, int kind) const {
        int n = 0;
        for (const auto& s : seen) n += s.first == operation && s.second == kind;
        return n;
    }
    std::vector<std::pair<int, int>> seen;
    CListenerSet listeners;
};

class PetTipsTest : public hubtest::HubTest {
protected:
    void SetUp() override {
        HubTest::SetUp();
        m_links = Dax::CRole::RoleLinks();
        Dax::CRole::SetRoleLinks(Dax::SRoleLinks());
        m_scenes.reset(new Dax::CSceneMgr());
        ASSERT_TRUE(m_scenes->Init());
        if (!Dax::CSystemSetting::GetInstance()) {
            m_settings.reset(new Dax::CSystemSetting());
            m_settings->setResolutionSize(engine::Size(960, 640));
        }
    }

    void TearDown() override {
        m_operators.listeners.Clear();
        // Panels first: their windows go from the registry before it does.
        m_tips.reset();
        m_beasts.reset();
        m_attributes.reset();
        m_tasks.reset();
        m_book.reset();
        delete m_hero;
        m_hero = nullptr;
        m_templets.reset();
        Dax::CPetDataMgr::DestroyInstance();
        m_skills.reset();
        Dax::CRole::SetRoleLinks(m_links);
        m_settings.reset();
        m_scenes.reset();
        HubTest::TearDown();
    }

    // Writes the assets and makes the tables, the hero, the feature logic and the manager.
    void Start() {
        std::vector<std::pair<int, std::string>> rows;
        for (const auto& w : words)
            if (w.second != kLeaveOut) rows.emplace_back(w.first, w.second);
        saveText("Config/database/Language.csv", fixtures::LanguageCsv(rows));
        m_words.reset();
        m_words.reset(new Dax::CLanguageWords());
        ASSERT_TRUE(tables.Write(m_root));
        fixtures::TableWriter mains(fixtures::TaskMainTableColumns());
        for (const auto& m : mainTasks)
            mains.AddRow(fixtures::LayoutRow(fixtures::TaskMainTableColumns(), {{1, m.second}, {3, m.first}, {4, "主线"}}));
        ASSERT_TRUE(mains.WriteFile(m_root + "/res/d_task_main.res"));
        ASSERT_TRUE(uiw::SaveTipsPetLayouts(m_root));
        ASSERT_TRUE(uiw::SaveTipsPetSheet(m_root, itemIcons));
        ASSERT_TRUE(uiw::SaveSkillIconSheet(m_root, pictures));
        ASSERT_TRUE(engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("ui/skillicon.plist"));
        // The pet tip's picture comes from the tip sheet, which the screen holds already.
        ASSERT_TRUE(engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("ui/tips.plist"));
        m_skills.reset(new Dax::CSkillDataMgr());
        Dax::CPetDataMgr* pets = Dax::CPetDataMgr::Inst();
        ASSERT_NE(pets, nullptr);
        for (const auto& p : petTemplates) pets->AddTemplate(p.first, p.second);
        m_templets.reset(new Dax::CTempletMgr());
        ASSERT_TRUE(m_templets->Init());
        m_hero = new Dax::CRole();
        m_book.reset(new Dax::CRoleTask());
        m_tasks.reset(new Dax::CTaskMgr());
        m_tasks->Init();
        m_attributes.reset(new Dax::CCommonAttributeDataMgr());
        if (withBeasts) m_beasts.reset(new Dax::CFourBeastsLogic());
        m_operators.listeners.Listen(m_bus.get(), &m_operators, &OperatorLog::On);
        m_tips.reset(new Dax::CTipsMgr());
    }

    // A pet template whose first-fit bonuses are the given (attack, defence, crit,
    // dodge, life, magic).
    static Dax::CPetTemplateAttribute Pet(int attack, int defence, int crit, int dodge, int life, int magic) {
        Dax::CPetTemplateAttribute t;
        t.m_strName = "小白";
        t.m_strSceneRes = "7";
        t.m_nMaxLv = 60;
        t.m_nFirstAttack = attack;
        t.m_nFirstDefence = defence;
        t.m_nFirstCrit = crit;
        t.m_nFirstDodge = dodge;
        t.m_nFirstLife = life;
        t.m_nFirstMagic = magic;
        return t;
    }

    void SetMainTask(int id) { ASSERT_NO_FATAL_FAILURE(booktest::SetMainTask(*m_book, id)); }

    // An item instance of a template, with its parameter text.
    std::unique_ptr<Dax::CItem> Item(int templateId, const std::string& parameters = std::string()) {
        Dax::ITemplet* templet = m_templets->GetTempletObj(Dax::ECT_ITEM, static_cast<unsigned int>(templateId));
        std::unique_ptr<Dax::CItem> item(new Dax::CItem());
        if (templet) item->Copy(templet);
        item->SetParameters(parameters);
        return item;
    }

    // Wears an equipment of the template: strengthening level and extra-attribute count.
    bool Wear(unsigned long long instance, int templateId, int level, int extras) {
        fixtures::EquipmentRecord r;
        r.instanceId = instance;
        r.templateId = templateId;
        r.level = static_cast<int8_t>(level);
        for (int i = 0; i < extras; ++i) r.extras.push_back({static_cast<uint8_t>(11), static_cast<uint8_t>(1)});
        const fixtures::Bytes bytes = r.Encode();
        Dax::CDataParse parse(bytes.data(), static_cast<unsigned int>(bytes.size()));
        return m_hero->_AddEquipment(parse, 0);
    }

    // The hero's state of a beast.
    void Beast(int type, int stage) {
        Dax::SBeastsInfo info;
        info.type = type;
        info.level = stage;
        m_beasts->GetBeastsInfoList().push_back(info);
    }

    template <class W>
    static W* Find(Dax::CWidgetForm* form, const std::string& name) {
        return form ? dynamic_cast<W*>(form->GetChild(name)) : nullptr;
    }
    static std::string TextOf(Dax::CWidgetForm* form, const std::string& name) {
        Dax::CStaticText* text = Find<Dax::CStaticText>(form, name);
        return text ? text->GetText() : "<missing " + name + ">";
    }
    static std::string Layout(const std::string& name) { return "layout " + name; }
    static std::vector<int> ColourOf(Dax::CWidgetForm* form, const std::string& name) {
        Dax::CStaticText* text = Find<Dax::CStaticText>(form, name);
        if (!text) return {};
        const engine::Color3B c = text->GetColor();
        return {c.r, c.g, c.b};
    }
    bool Registered(Dax::CWidgetForm* form) const { return form && form->getParent() == m_mgr; }

    // The hit test point at the middle of a window, in the engine's touch coordinates;
    // without a window, a failure and a point far off every window.
    static engine::Vec2 Middle(Dax::CWidgetForm* form) {
        if (!form) {
            ADD_FAILURE() << "no window to take the middle of";
            return engine::Vec2(-1e6f, -1e6f);
        }
        const engine::Size& size = form->getContentSize();
        return form->convertToWorldSpace(engine::Vec2(size.width / 2, size.height / 2));
    }

    Dax::CTipsMgr& Tips() { return *m_tips; }
    // Lines of the zipped report file holding the text.
    int ReportLines(const std::string& text) { return testsupport::CountLogLines(m_root, "Report.zip", text); }

    static const char* const kLeaveOut;
    // Text id -> text; kLeaveOut leaves the id out of the table.
    std::map<int, std::string> words;
    fixtures::TipsPetTables tables;
    std::vector<std::pair<int, int>> mainTasks;  // task id, chapter
    std::vector<std::pair<unsigned int, Dax::CPetTemplateAttribute>> petTemplates;
    std::vector<int> pictures;
    std::vector<int> itemIcons;
    bool withBeasts = true;

    Dax::SRoleLinks m_links;
    std::unique_ptr<Dax::CSceneMgr> m_scenes;
    std::unique_ptr<Dax::CSystemSetting> m_settings;
    std::unique_ptr<Dax::CSkillDataMgr> m_skills;
    std::unique_ptr<Dax::CTempletMgr> m_templets;
    Dax::CRole* m_hero = nullptr;
    std::unique_ptr<Dax::CRoleTask> m_book;
    std::unique_ptr<Dax::CTaskMgr> m_tasks;
    std::unique_ptr<Dax::CCommonAttributeDataMgr> m_attributes;
    std::unique_ptr<Dax::CFourBeastsLogic> m_beasts;
    OperatorLog m_operators;
    std::unique_ptr<Dax::CTipsMgr> m_tips;
};

inline const char* const PetTipsTest::kLeaveOut = "\x01leave out";

}  // namespace pettipstest
