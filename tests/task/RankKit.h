/*
 * Runs the rank panel against a server played by the test. Rows queued with Task, Level, Order,
 * Item and Cut, and the level in m_heroLevel, are turned into tables and a hero record by
 * WriteAssets and HeroRecord, so they have to be set before Enter. After that RankLists, RankInfo,
 * Money and Rewards send server messages and return once they are handled, so a test can check the
 * outcome on its next line. OpenPanel brings up the panel, which the other helpers look up through
 * the hub on every call.
 */
#pragma once
// The army window in the running client: the world of HudFixture with the army's
// layouts, sheets and pictures, the rank task and rank level tables, constant 1002,
// the item table and the texts; the task book filled by the server's rank messages
// (120114, 117101), the activity list by 138101, the bag's money by 104106/104116.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "../hud/HudFixture.h"
#include "Activity/Task/RoleTask.h"
#include "Activity/TaskUI/RankTaskNotice.h"
#include "Activity/TaskUI/RankTaskUI/RankTaskUI.h"
#include "Engine/Sprite.h"
#include "Engine/Texture.h"
#include "Logic/Pet/PetDataMgr.h"
#include "Message/CPublicDispatcher.h"
#include "SDK/core/Events.h"
#include "Utility/Utility.h"
#include "SDK/core/CDataBuff.h"
#include "SDK/gui/CButton.h"
#include "SDK/gui/CIcon.h"
#include "SDK/gui/CProgressUI.h"
#include "SDK/gui/CScrollWidget.h"
#include "SDK/gui/CStaticImage.h"
#include "SDK/gui/CStaticText.h"
#include "SDK/gui/CWidgetForm.h"
#include "devserver/RankPlay.h"
#include "fixtures/Layouts.h"
#include "fixtures/ResWriter.h"
#include "fixtures/TableLayouts.h"
#include "fixtures/TaskMessages.h"
#include "ui/RankLayouts.h"

namespace ranktest {

using Dax::CRankTaskUI;

inline bool Same(const engine::Color3B& a, const engine::Color3B& b) { return a.r == b.r && a.g == b.g && a.b == b.b; }

// Packs the values in the order given, through the client's own buffer type. Ints({3, 250, 40}) is
// the payload RankInfo sends for level 3, 250 exp and 40 today.
inline std::string Ints(std::initializer_list<int> values)
{
    Dax::CDataBuff b;
    for (int v : values)
        b.PushInt(v);
    return hudtest::Bytes(b);
}

// A null form and a child of another widget type both give null, so one null check in the test
// covers a closed window and a wrong type.
template <class T>
T* Child(Dax::CWidgetForm* form, const std::string& name)
{
    return form ? dynamic_cast<T*>(form->GetChild(name)) : nullptr;
}

inline std::string TextOf(Dax::CWidgetForm* form, const std::string& name)
{
    Dax::CStaticText* t = Child<Dax::CStaticText>(form, name);
    // The marker tells a missing label from a label whose text is empty.
    return t ? t->GetText() : std::string("<none>");
}

// The row forms in a container from its top down (highest y first).
inline std::vector<Dax::CWidgetForm*> RowsTopDown(Dax::CWidgetForm* container)
{
    std::vector<Dax::CWidgetForm*> rows;
    if (!container)
        return rows;
    // Looks at direct children and skips those that are not forms, such as plain pictures.
    for (engine::Node* child : container->getChildren())
        if (Dax::CWidgetForm* form = dynamic_cast<Dax::CWidgetForm*>(child))
            rows.push_back(form);
    // The stable sort keeps rows at the same height in child order, so the result does not vary
    // between runs. Rows at y 40, 120 and 80 come out as 120, 80, 40.
    std::stable_sort(rows.begin(), rows.end(), [](Dax::CWidgetForm* a, Dax::CWidgetForm* b) {
        return a->getPositionY() > b->getPositionY();
    });
    return rows;
}

class RankTest : public hudtest::HudTest {
protected:
    struct SRankTask {
        int id;
        std::string name;
        std::string condition;
        int points;
    };
    struct SLevel {
        int level;
        int needPoints;
        int needHeroLevel;
        int bonus[8];  // columns 9 to 16
    };

    // ---- before Enter ----
    void Task(const SRankTask& t) { m_tasks.push_back(t); }
    void Level(const SLevel& l) { m_levels.push_back(l); }
    // Also switches the row for constant 1002 back on after a NoOrder. Order with an empty text
    // still writes the row, while NoOrder leaves the row out, so a test can tell the two cases
    // apart.
    void Order(const std::string& ids) { m_order = ids; m_hasOrder = true; }
    void NoOrder() { m_hasOrder = false; }
    void Item(int id, const std::string& name) { m_items.push_back({id, name}); }
    void Cut(const uiw::RankLayoutCuts& cuts) { m_cuts = cuts; }

    void HeroRecord(fixtures::HeroEnterRecord& record) override { record.level = m_heroLevel; }

    void WriteAssets() override
    {
        ASSERT_TRUE(uiw::SaveRankAssets(m_assets, m_cuts));
        // Cells are pairs of column number and value. A task {7, "Hunt", "c", 50} becomes 1 = 7, 2
        // = "Hunt", 3 = "desc Hunt", 5 = "c" and 8 = 50; the description is derived from the name,
        // so it differs from task to task as the names do.
        const std::vector<fixtures::Column> taskColumns = fixtures::TaskRankTableColumns();
        fixtures::TableWriter tasks(taskColumns);
        for (const SRankTask& t : m_tasks)
            tasks.AddRow(fixtures::LayoutRow(taskColumns, {{1, t.id}, {2, t.name}, {3, "desc " + t.name},
                                                           {5, t.condition}, {8, t.points}}));
        ASSERT_TRUE(tasks.WriteFile(Asset("res/d_task_rank.res")));
        const std::vector<fixtures::Column> levelColumns = fixtures::RankTableColumns();
        fixtures::TableWriter levels(levelColumns);
        for (const SLevel& l : m_levels) {
            std::vector<std::pair<int, fixtures::Cell>> cells = {{1, l.level}, {4, l.needPoints}, {6, l.needHeroLevel}};
            // The bonus index is shifted by nine: bonus[0] lands in column 9 and bonus[7] in
            // column 16.
            for (int i = 0; i < 8; ++i)
                cells.push_back({9 + i, l.bonus[i]});
            levels.AddRow(fixtures::LayoutRow(levelColumns, cells));
        }
        ASSERT_TRUE(levels.WriteFile(Asset("res/d_rank.res")));
        fixtures::TableWriter globals(fixtures::layouts::GlobalData());
        if (m_hasOrder)
            globals.AddRow({1002, 0, m_order});
        // Written in both cases, so the table still has a row after NoOrder and a lookup of 1002
        // fails on the key, not on an empty table.
        globals.AddRow({1, 0, ""});
        ASSERT_TRUE(globals.WriteFile(Asset("res/d_global.res")));
        const std::vector<fixtures::Column> itemColumns = fixtures::ItemTableColumns();
        fixtures::TableWriter items(itemColumns);
        for (const auto& it : m_items)
            items.AddRow(fixtures::LayoutRow(itemColumns, {{1, it.first}, {2, it.second}, {3, 2}, {6, 99}, {46, 1}}));
        // With no items queued, this override writes no item file.
        if (!m_items.empty()) {
            ASSERT_TRUE(items.WriteFile(Asset("res/d_item.res")));
        }
    }

    void Enter()
    {
        // A text id the test has not set itself reads as "t" and its number, such as "t103510004",
        // so an assertion on a label shows which id the panel used. Both ranges include their last
        // id. Texts given through Word before Enter are kept.
        for (int id = 103510001; id <= 103510013; ++id)
            if (!m_words.count(id))
                Word(id, "t" + std::to_string(id));
        for (int id = 103520012; id <= 103520051; ++id)
            if (!m_words.count(id))
                Word(id, "t" + std::to_string(id));
        // A fatal assertion inside EnterWorld returns from that function alone; the wrapper makes
        // Enter stop as well.
        ASSERT_NO_FATAL_FAILURE(EnterWorld());
        ASSERT_NE(Dax::CRoleTask::GetInstance(), nullptr);
        // Clears the record of messages handled while entering, so that a later wait is not met by
        // one of them.
        TakeHandled();
    }

    // ---- the server ----
    void RankLists(const std::vector<fixtures::RankTaskRecord>& open, const std::vector<int32_t>& finished)
    {
        fixtures::RankTaskLists lists;
        lists.open = open;
        lists.finished = finished;
        const fixtures::Bytes bytes = lists.Encode();
        // Cleared before sending: an earlier 120114 still on record would end the wait below
        // before this list is handled.
        TakeHandled();
        ServerSends(120114, std::string(bytes.begin(), bytes.end()));
        ASSERT_TRUE(UntilHandled(120114));
    }
    void RankInfo(int level, int exp, int today)
    {
        TakeHandled();
        ServerSends(117101, Ints({level, exp, today}));
        ASSERT_TRUE(UntilHandled(117101));
    }
    void Money(int reputation, int gold)
    {
        TakeHandled();
        ServerSends(104116, Ints({reputation}));
        ServerSends(104106, Ints({gold}));
        // The wait is for the gold message alone, so it has to be the one sent last. With the two
        // sends swapped, the wait could end before the reputation is handled.
        ASSERT_TRUE(UntilHandled(104106));
    }
    void Rewards(const std::vector<devserver::SActivityRecord>& records)
    {
        TakeHandled();
        ServerSends(138101, devserver::ActivityListPayload(records));
        ASSERT_TRUE(UntilHandled(138101));
        Frames(2);
    }
    static fixtures::RankTaskRecord Open(int id, int progress)
    {
        fixtures::RankTaskRecord r;
        r.rankTaskId = id;
        // The record gets a single progress entry with 1 as its first number: Open(5, 3) is task 5
        // with progress {1, 3}.
        r.progress = {{1, progress}};
        return r;
    }

    // ---- the panel ----
    void OpenPanel()
    {
        Post(113);
        // Posting does not return a panel, so frames run until the hub has one, and one frame more
        // before the test reads its widgets.
        ASSERT_TRUE(FramesUntil([&] { return Panel() != nullptr; }));
        Frames(1);
    }
    CRankTaskUI* Panel()
    {
        // The hub hands back an untyped pointer, so the compiler cannot check this cast. The name
        // must be that of the member holding a CRankTaskUI.
        return static_cast<CRankTaskUI*>(const_cast<void*>(Hub().FindPanel("m_pRankTaskUI")));
    }
    Dax::CRankTaskNotice* Notice()
    {
        return static_cast<Dax::CRankTaskNotice*>(const_cast<void*>(Hub().FindPanel("m_pRankTaskNotice")));
    }
    Dax::CWidgetForm* Window() { return Panel() ? Panel()->GetWindow() : nullptr; }
    template <class T>
    T* W(const std::string& name)
    {
        return Child<T>(Window(), name);
    }
    std::string Text(const std::string& name) { return TextOf(Window(), name); }
    // The names of the task rows shown, top down.
    std::vector<std::string> TaskRowNames()
    {
        std::vector<std::string> names;
        // The panel is used without a null check, so OpenPanel has to succeed first.
        for (Dax::CWidgetForm* row : RowsTopDown(Panel()->GetTaskContainer()))
            names.push_back(TextOf(row, "static_txt1"));
        return names;
    }
    // Runs a handler of the panel as the widget's tap would.
    void Press(void (CRankTaskUI::*handler)(Dax::CWidget*), Dax::CWidget* widget)
    {
        (Panel()->*handler)(widget);
        // The handler was called directly, so no touch or hit test on the widget is involved. The
        // two frames let work put off to the next frames finish.
        Frames(2);
    }

    int m_heroLevel = 30;
    std::vector<SRankTask> m_tasks;
    std::vector<SLevel> m_levels;
    std::string m_order;
    // True from the start: a test that calls neither Order nor NoOrder gets the row for 1002 with
    // m_order as it stands.
    bool m_hasOrder = true;
    std::vector<std::pair<int, std::string>> m_items;
    uiw::RankLayoutCuts m_cuts;
};

} // namespace ranktest
