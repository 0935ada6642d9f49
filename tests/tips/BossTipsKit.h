#pragma once
// What the pill and boss tip tests share: the hero fixture's hero (its line set as the
// end of a transfer sets it), bag and item use with the send hook and the main queue;
// the widget registry; the pill template and its picture; the four tips' layouts; the
// monster, skill and drop tables a test lists; the task book; the UI texts (each reads
// "[<id>]" unless a test gives it one); and the operator events on the public bus.

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "../entity/HeroFixture.h"
#include "Activity/Task/RoleTask.h"
#include "Config/CItem.h"
#include "Config/LanguageWordsMgr.h"
#include "Config/MonsterDropprobMgr.h"
#include "Config/SkillDataMgr.h"
#include "Engine/Sprite.h"
#include "Engine/SpriteFrameCache.h"
#include "LogLines.h"
#include "Logic/Setting/CSystemSetting.h"
#include "SDK/core/CDataBuff.h"
#include "SDK/core/CEventDispatcher.h"
#include "SDK/core/CLoging.h"
#include "SDK/core/Events.h"
#include "SDK/gui/CButton.h"
#include "SDK/gui/CIcon.h"
#include "SDK/gui/CStaticText.h"
#include "SDK/gui/CWidgetForm.h"
#include "SDK/gui/CWidgetMgr.h"
#include "fixtures/MonsterTipRows.h"
#include "fixtures/TableLayouts.h"
#include "fixtures/TaskMessages.h"
#include "ui/BossTipLayouts.h"
#include "ui/ImageFixture.h"

namespace tipstest {

const int kPill = 9224;
const int kPillIcon = 9224;  // the pill's picture "item_9224.png"
const int kHerb = 3001;      // a plain item in no tip's care
// The task book's target-monster list (the records' keys are template id x 1000 + line).
const unsigned int kTargetMonsterSync = 120113;

inline std::string T(int id) { return "[" + std::to_string(id) + "]"; }

// The operator events raised on the public bus, as (operation, state).
class OperatorLog : public CObjectBase {
public:
    void OnOperator(COperatorEvent& e) { seen.push_back({e.nOperateId, e.nValue}); }
    std::vector<std::pair<int, int>> Take() {
        std::vector<std::pair<int, int>> out;
        out.swap(seen);
        return out;
    }
    std::vector<std::pair<int, int>> seen;
    CListenerSet listeners;
};

class BossTipsTest : public herotest::HeroTest {
protected:
    void SetUp() override {
        HeroTest::SetUp();
        if (HasFatalFailure())
            return;
        CLoging::Inst().Destroy();
        CLoging::Inst().SetRootPath(m_root);
        m_widgets = new Dax::CWidgetMgr();
        m_widgets->onEnter();
        ASSERT_TRUE(uiw::WriteNingDanTipsLayout(Layout("ui/ningdan_tips.ui")));
        ASSERT_TRUE(uiw::WriteBossInfoTipsLayout(Layout("ui/task_taofa_lflip_tips.ui")));
        ASSERT_TRUE(uiw::WriteJuDaxBossTipsLayout(Layout("ui/zone_main_tips_boss.ui")));
        ASSERT_TRUE(uiw::WriteJuDaxMonsterTipsLayout(Layout("ui/zone_main_tips_xb.ui")));
        WritePictures();
        WriteItems();
        m_book.reset(new Dax::CRoleTask());
        m_operators.listeners.Listen(m_bus, &m_operators, &OperatorLog::OnOperator);
        m_bag->_SetOpenedSpace(40);
        Drain();
        m_sent.clear();
    }

    void TearDown() override {
        m_operators.listeners.Clear();
        m_book.reset();
        m_skills.reset();
        m_drops.reset();
        if (m_widgets) {
            m_widgets->removeAllChildrenWithCleanup(true);
            m_widgets->release();
            m_widgets = nullptr;
        }
        Drain();
        CLoging::Inst().Destroy();
        HeroTest::TearDown();
    }

    std::string Layout(const char* file) const { return m_root + "/" + Dax::ConvertUIFile(file); }

    // The pill and a plain item; the hero fixture's worn items stay.
    void WriteItems() {
        const std::vector<fixtures::Column> columns = fixtures::ItemTableColumns();
        fixtures::TableWriter table(columns);
        table.AddRow(fixtures::LayoutRow(columns, {{1, herotest::kHeroArmour}, {2, "armour"}, {3, 1}, {14, 2}, {47, "301"}}));
        table.AddRow(fixtures::LayoutRow(columns, {{1, herotest::kHeroWeapon}, {2, "weapon"}, {3, 1}, {14, 1}, {47, "501"}}));
        table.AddRow(fixtures::LayoutRow(columns, {{1, kPill}, {2, "真气丹"}, {3, 2}, {6, 99}, {15, 0}, {39, 0}, {46, kPillIcon}}));
        table.AddRow(fixtures::LayoutRow(columns, {{1, kHerb}, {2, "草药"}, {3, 2}, {6, 99}, {15, 0}, {39, 0}, {46, 3001}}));
        ASSERT_TRUE(table.WriteFile(m_root + "/res/d_item.res"));
        m_templates.reset();
        m_templates.reset(new Dax::CTempletMgr());
        ASSERT_TRUE(m_templates->Init());
    }

    // The pill's picture and the boss heads of portraits 1 to 9.
    void WritePictures() {
        uiw::SheetFrame pill;
        pill.name = "item_" + std::to_string(kPillIcon) + ".png";
        pill.w = 16, pill.h = 16;
        ASSERT_TRUE(uiw::SaveBytes(m_root + "/ui/pill.vimg", uiw::TinyImage(16, 16)));
        ASSERT_TRUE(uiw::SaveText(m_root + "/ui/pill.plist", uiw::SheetPlist("pill.vimg", {pill})));
        ASSERT_TRUE(engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("ui/pill.plist"));
        ASSERT_TRUE(uiw::WriteMonsterHeadSheet(m_root + "/ui/heads.plist", {1, 2, 3, 4, 5, 6, 7, 8, 9}));
        ASSERT_TRUE(engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("ui/heads.plist"));
    }

    // The texts, monsters, skills and drops the test listed, loaded.
    void Start() {
        std::vector<std::pair<int, std::string>> rows;
        for (const auto& w : words)
            rows.push_back(w);
        for (int id : textIds)
            if (!words.count(id))
                rows.push_back({id, T(id)});
        ASSERT_TRUE(fixtures::WriteText(m_root + "/Config/database/Language.csv", fixtures::LanguageCsv(rows)));
        m_words.reset();
        m_words.reset(new Dax::CLanguageWords());

        fixtures::TableWriter monster(fixtures::MonsterTableColumns());
        for (const fixtures::MonsterTipSpec& m : monsters)
            monster.AddRow(fixtures::MonsterTipRow(m));
        ASSERT_TRUE(monster.WriteFile(m_root + "/res/d_monster.res"));
        fixtures::TableWriter skill(fixtures::SkillModelTableColumns());
        for (const auto& s : skills)
            skill.AddRow(fixtures::SkillNameRow(s.first, s.second));
        ASSERT_TRUE(skill.WriteFile(m_root + "/res/d_skill_model.res"));
        fixtures::TableWriter drop(fixtures::MonsterDropprobTableColumns());
        for (const auto& d : drops)
            drop.AddRow(fixtures::MonsterDropRow(d.first, d.second));
        ASSERT_TRUE(drop.WriteFile(m_root + "/res/d_monster_dropprob.res"));

        m_templates.reset();
        m_templates.reset(new Dax::CTempletMgr());
        ASSERT_TRUE(m_templates->Init());
        m_skills.reset();
        m_skills.reset(new Dax::CSkillDataMgr());
        m_drops.reset();
        m_drops.reset(new Dax::CMonsterDropprobMgr());
    }

    // The hero's server line, as the end of a transfer sets it.
    void SetLine(int line) {
        Dax::CDataBuff end;
        end.PushInt(line);
        end.PushShort(263);
        end.PushShort(263);
        Dax::CDataParse in(end.GetData(), static_cast<unsigned int>(end.GetLength()));
        m_hero->_endTrandsfer(in);
        ASSERT_EQ(m_hero->GetLineNum(), line);
    }

    // The target-monster records as the server sends them; false when the task book
    // does not keep them.
    bool KeepMonsters(const std::vector<fixtures::TargetMonsterRecord>& records) {
        fixtures::TargetMonsterList list;
        list.monsters = records;
        const fixtures::Bytes payload = list.Encode();
        m_book->MessageProc(kTargetMonsterSync, payload.data(), static_cast<unsigned int>(payload.size()));
        for (const fixtures::TargetMonsterRecord& r : records) {
            const unsigned long long key = static_cast<unsigned long long>(r.monsterId) * 1000 + r.lineNum;
            if (!m_book->GetMonsterInfo(key))
                return false;
        }
        return true;
    }

    static fixtures::TargetMonsterRecord Record(int monsterId, int line, bool appeared, const std::string& text,
                                                int time = 0) {
        fixtures::TargetMonsterRecord r;
        r.alive = appeared ? 1 : 0;
        r.monsterId = monsterId;
        r.lineNum = line;
        r.playerName = text;
        r.time = time;
        return r;
    }

    // A bag item of a template with an instance id, count and parameter text.
    Dax::CItem* PutItem(int cell, int templateId, unsigned long long instance, int count,
                        const std::string& parameters = "{}") {
        Dax::CItem* item = Dax::CBackPackage::CreateItem(templateId, nullptr);
        EXPECT_NE(item, nullptr) << templateId;
        if (!item)
            return nullptr;
        item->SetItemInstanceID(instance);
        item->SetItemCurrentNum(count);
        item->SetParameters(parameters);
        EXPECT_TRUE(m_bag->AddItem(cell, item)) << "cell " << cell;
        return item;
    }

    template <class W>
    static W* Child(Dax::CWidgetForm* window, const std::string& name) {
        return window ? dynamic_cast<W*>(window->GetChild(name)) : nullptr;
    }
    static std::string Text(Dax::CWidgetForm* window, const std::string& name) {
        Dax::CStaticText* text = Child<Dax::CStaticText>(window, name);
        return text ? text->GetText() : "<missing " + name + ">";
    }
    static std::string LayoutText(const std::string& name) { return "layout " + name; }
    static bool Registered(Dax::CWidgetForm* window) {
        return window && window->getParent() == Dax::CWidgetMgr::GetInstance();
    }

    int ReportLines(const std::string& text) { return testsupport::CountLogLines(m_root, "Report.zip", text); }

    // What a test lists before Start().
    std::vector<fixtures::MonsterTipSpec> monsters;
    std::vector<std::pair<int, std::string>> skills;
    std::vector<std::pair<int, std::vector<std::string>>> drops;
    std::map<int, std::string> words;
    std::vector<int> textIds;

    Dax::CWidgetMgr* m_widgets = nullptr;
    std::unique_ptr<Dax::CRoleTask> m_book;
    std::unique_ptr<Dax::CSkillDataMgr> m_skills;
    std::unique_ptr<Dax::CMonsterDropprobMgr> m_drops;
    OperatorLog m_operators;
};

}  // namespace tipstest
