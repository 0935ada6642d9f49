#pragma once
// The NPC dialogs and the interaction menu in the running client: the world of
// HudFixture with the dialog and menu layouts, an NPC table, an item table and a
// main-task table that each test fills before it enters, taps through the game world
// the way a finger makes them, and the byte layouts of the messages the pieces post.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../task/BookKit.h"
#include "Activity/Task/RoleTask.h"
#include "Engine/Alert.h"
#include "Engine/Director.h"
#include "Engine/TouchDispatcher.h"
#include "HudFixture.h"
#include "Logic/MainLogicUI/InterfaceFunEx.h"
#include "Logic/NpcDialog/FuncNpcUI.h"
#include "Logic/NpcDialog/TaskNpcUI.h"
#include "fixtures/ResWriter.h"
#include "fixtures/TableLayouts.h"
#include "fixtures/TaskMessages.h"
#include "SDK/core/CDataParse.h"
#include "ui/EquipTipLayouts.h"
#include "ui/ImageFixture.h"
#include "ui/ItemTipLayouts.h"
#include "ui/NpcDialogLayouts.h"

namespace hudtest {

inline std::string Int(int v)
{
    Dax::CDataBuff b;
    b.PushInt(v);
    return Bytes(b);
}
inline std::string Talk(int npc, int value) { return Int(npc) + Int(value); }

class NpcDialogTest : public HudTest {
protected:
    // ---- tables, before EnterWorld ----

    // An NPC template: type 1 gathers; funcs "id|name;…" (the last id other than 1 counts).
    void Npc(int id, int type, const std::string& funcs = "1|none", std::vector<int> tasks = {},
             const std::string& head = "3")
    {
        std::string list;
        for (int t : tasks)
            list += std::to_string(t) + ";";
        m_npcRows.push_back(fixtures::LayoutRow(fixtures::NpcTableColumns(),
                                                {{1, id},
                                                 {2, kMapId},
                                                 {3, 30},
                                                 {4, 20},
                                                 {5, "npc" + std::to_string(id)},
                                                 {6, "title" + std::to_string(id)},
                                                 {7, funcs},
                                                 {8, "desc" + std::to_string(id)},
                                                 {10, 66},
                                                 {12, list},
                                                 {13, "hello" + std::to_string(id)},
                                                 {16, 0},
                                                 {20, head},
                                                 {32, 2500},
                                                 {35, type}}));
    }
    // An item template; type 1 is equipment, with the sex value it is for.
    void Item(int id, int type, int sex = 0)
    {
        m_itemRows.push_back(fixtures::LayoutRow(fixtures::ItemTableColumns(),
                                                 {{1, id}, {2, "item" + std::to_string(id)}, {3, type}, {4, sex},
                                                  {6, 99}, {46, id % 1000}}));
    }
    struct STask {
        int id = 0;
        std::string desc, desc2;
        int exp = 0, coin = 0, zq = 0, gold = 0;
        std::string goods;
        // The goal: three kills of monster 1 (MainTask says whether they are done).
        std::string kills = "@1_3";
    };
    void Task(const STask& t)
    {
        m_taskRows.push_back(fixtures::LayoutRow(fixtures::TaskMainTableColumns(),
                                                 {{1, 0},
                                                  {3, t.id},
                                                  {4, "task" + std::to_string(t.id)},
                                                  {7, t.desc},
                                                  {9, t.desc2},
                                                  {18, t.exp},
                                                  {19, t.coin},
                                                  {20, t.zq},
                                                  {23, t.gold},
                                                  {24, t.goods},
                                                  {11, ""},
                                                  {12, "@" + std::to_string(booktest::kGoalMonster) + "_" +
                                                           std::to_string(booktest::kGoalKills)},
                                                  {16, 0}}));
    }

    void WriteAssets() override
    {
        ASSERT_TRUE(uiw::WriteTaskNpcLayout(UiAsset(uiw::kTaskNpcLayout), m_taskCuts));
        ASSERT_TRUE(uiw::WriteItemTipAssets(m_assets));
        ASSERT_TRUE(uiw::SaveEquipTipLayouts(m_assets));
        ASSERT_TRUE(uiw::WriteFuncNpcLayout(UiAsset(uiw::kFuncNpcLayout), m_funcCuts));
        ASSERT_TRUE(uiw::WriteInteractMenuLayout(UiAsset(uiw::kInteractMenuLayout), m_menuCuts));
        for (const char* head : {"head/npc/npchead_3.png.bt", "head/npc/npchead_4.png.bt"})
            ASSERT_TRUE(uiw::SaveBytes(Asset(head), uiw::TinyImage(16, 16)));
        Write(fixtures::NpcTableColumns(), m_npcRows, "res/d_npc.res");
        Write(fixtures::ItemTableColumns(), m_itemRows, "res/d_item.res");
        Write(fixtures::TaskMainTableColumns(), m_taskRows, "res/d_task_main.res");
    }

    // A layout "ui/x.ui" as the toolkit finds it for the 960 × 640 design.
    std::string UiAsset(const std::string& layout) const { return Asset("ui/960X640/" + layout.substr(3)); }

    void Write(const std::vector<fixtures::Column>& columns, const std::vector<fixtures::Row>& rows,
               const std::string& rel)
    {
        if (rows.empty())
            return;
        fixtures::TableWriter table(columns);
        for (const fixtures::Row& r : rows)
            table.AddRow(r);
        ASSERT_TRUE(table.WriteFile(Asset(rel)));
    }

    // ---- the world ----

    Dax::CTaskNpcUI* TaskUI()
    {
        return static_cast<Dax::CTaskNpcUI*>(const_cast<void*>(Hub().FindPanel("m_pTaskNpcUI")));
    }
    Dax::CFuncNpcUI* FuncUI()
    {
        return static_cast<Dax::CFuncNpcUI*>(const_cast<void*>(Hub().FindPanel("m_pFuncNpcUI")));
    }
    // The book's current main task (0: none), its kill goal met or not.
    static void MainTask(int id, bool finished)
    {
        ASSERT_NO_FATAL_FAILURE(booktest::SetMainTask(*Dax::CRoleTask::GetInstance(), id, finished));
    }

    // A finger down (and up) at a point of the scene, through the game world.
    void TouchDown(float x, float y)
    {
        engine::Touch* touch = new engine::Touch(1);
        touch->startAt(engine::Director::getInstance()->convertToUI(engine::Vec2(x, y)));
        const bool taken = m_world->ccTouchBegan(touch, nullptr);
        if (taken)
            m_world->ccTouchEnded(touch, nullptr);
        touch->release();
    }
    void Tap(Dax::CWidget* widget)
    {
        ASSERT_NE(widget, nullptr);
        const engine::Size& size = widget->getContentSize();
        const engine::Vec2 at = widget->convertToWorldSpace(engine::Vec2(size.width / 2, size.height / 2));
        TouchDown(at.x, at.y);
    }

    static size_t AssertBoxes() { return engine::Alert::countWithTitle("Assert error"); }

    uiw::LayoutCuts m_taskCuts, m_funcCuts, m_menuCuts;
    std::vector<fixtures::Row> m_npcRows, m_itemRows, m_taskRows;
};

} // namespace hudtest
