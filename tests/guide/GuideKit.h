#pragma once
// What the tutorial tests share on top of the HUD fixture: the unlock records and the
// steps written into "openFun.xml" and "guidance.xml" before the world starts, a
// progress file written beforehand when a test needs one, the announcement's and the
// bubble's layouts, and the ways the game drives the tutorial: the hero's level through
// the server's attribute list (103119), the main-task events, the operator events of
// windows and buttons, the loading screen closing, the hero idling, touches through
// the engine's dispatcher and frame time on the test's clock.

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "../hud/HudFixture.h"
#include "../task/BookKit.h"
#include "fixtures/BagRecords.h"
#include "Activity/Task/RoleTask.h"
#include "Config/ConfigOnOff.h"
#include "Engine/Director.h"
#include "Engine/TouchDispatcher.h"
#include "Logic/MainLogicUI/GuideStrange.h"
#include "Message/CPublicDispatcher.h"
#include "Message/MsgIds.h"
#include "SDK/core/CDataBuff.h"
#include "SDK/core/Events.h"
#include "SDK/gui/CIcon.h"
#include "ShowObject/GameGuide.h"
#include "fixtures/ResWriter.h"
#include "fixtures/GuideTables.h"
#include "ui/GuideLayouts.h"
#include "ui/HudPopupLayouts.h"

namespace guidetest {

using Dax::CActivationSystem;
using Dax::CGameGuide;
using Dax::Guide_struct;
using fixtures::StepRow;
using fixtures::UnlockRow;

// Events a listener saw on the public bus, in order.
class BusLog : public CObjectBase {
public:
    void Attach()
    {
        Dax::CPublicDispatcher* bus = Dax::CPublicDispatcher::GetInstance();
        m_set.Listen(bus, COpenFunEvent::EventName, this, &BusLog::On);
        m_set.Listen(bus, COpenFunInitOverEvent::EventName, this, &BusLog::On);
        m_set.Listen(bus, COperatorEvent::EventName, this, &BusLog::On);
    }
    void On(Event& e)
    {
        if (COpenFunEvent* open = dynamic_cast<COpenFunEvent*>(&e)) {
            opened.push_back(open->nFunId);
            // Where the flying icon stands when the unlock completes.
            Dax::CActivationSystem* gate = Dax::CActivationSystem::GetInstance();
            Dax::CIcon* icon = gate ? gate->GetFlyIcon() : nullptr;
            iconAt.push_back(icon ? icon->getPosition() : engine::Vec2(-1.f, -1.f));
        }
        else if (COperatorEvent* op = dynamic_cast<COperatorEvent*>(&e))
            operators.push_back({op->nOperateId, op->nValue});
        else
            ++initOver;
    }
    std::vector<int> opened;
    std::vector<engine::Vec2> iconAt;
    std::vector<std::pair<int, int>> operators;
    int initOver = 0;

private:
    CListenerSet m_set;
};

inline std::string ReadAll(const std::string& path)
{
    std::ifstream in(path.c_str(), std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// The progress file as it is written: CR LF, tabs, no final line end.
inline std::string ProgressText(const std::vector<std::pair<std::string, std::string>>& entries)
{
    std::string t = "<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\r\n<plist version=\"1.0\">\r\n\t<dict>\r\n"
                    "\t\t<key>userdata</key>\r\n\t\t<dict>\r\n";
    for (const auto& e : entries)
        t += "\t\t\t<key>" + e.first + "</key>\r\n\t\t\t<string>" + e.second + "</string>\r\n";
    return t + "\t\t</dict>\r\n\t</dict>\r\n</plist>";
}

class GuideTest : public hudtest::HudTest {
protected:
    void WriteAssets() override
    {
        ASSERT_TRUE(uiw::WriteHudPopupAssets(m_assets));
        ASSERT_TRUE(uiw::WriteGuideAssets(m_assets));
        GuideAssets();
        // These replace the HUD fixture's tables; a table not written is absent.
        if (m_writeUnlocks)
            kerneltest::WriteText(Asset("Config/database/openFun.xml"), fixtures::UnlockTableXml(m_unlocks));
        else
            std::remove(Asset("Config/database/openFun.xml").c_str());
        if (m_writeSteps)
            kerneltest::WriteText(Asset("Config/database/guidance.xml"), fixtures::StepTableXml(m_steps));
        else
            std::remove(Asset("Config/database/guidance.xml").c_str());
        if (!m_progressBefore.empty()) {
            ASSERT_EQ(std::system(("mkdir -p '" + Storage("valto") + "'").c_str()), 0);
            kerneltest::WriteText(ProgressFile(), m_progressBefore);
        }
    }
    // Layouts a test adds or replaces, before the world starts.
    virtual void GuideAssets() {}
    void HeroRecord(fixtures::HeroEnterRecord& record) override
    {
        record.level = m_level;
        record.items = m_bag;
    }

    // Enters the world with the bus log attached; the login check is left to the test.
    void Enter()
    {
        ASSERT_NO_FATAL_FAILURE(EnterWorld());
        ASSERT_NE(CGameGuide::GetInstance(), nullptr);
        m_bus.Attach();
    }

    std::string ProgressFile() const { return Storage("valto/guidedata.xml"); }
    std::string Progress() const { return ReadAll(ProgressFile()); }
    static CGameGuide& G() { return *CGameGuide::GetInstance(); }
    static CActivationSystem& Gate() { return *CGameGuide::GetInstance()->GetActivation(); }
    static std::string Key() { return std::to_string(hudtest::kHeroId) + "_data"; }

    // The task list arrives: the task logic runs the login check.
    void TaskList()
    {
        // The login snapshot with the current main task: the tutorial's first check runs on it.
        fixtures::TaskSnapshot snapshot;
        if (const Dax::MainTaskInfo* main = Dax::CRoleTask::GetInstance()->GetMainTask())
            snapshot.main = {booktest::MainRecord(main->taskId, false)};
        ServerSends(120101, fixtures::AsString(snapshot.Encode()));
        ASSERT_TRUE(UntilHandled(120101));
    }
    // The server raises the hero's level by d (the attribute list 103119 carries the new level).
    void LevelBy(int d)
    {
        const size_t before = HandledCount(103119);
        const int level = Hero()->GetLevel() + d;
        const fixtures::Bytes b = fixtures::ByteWriter().U64(hudtest::kHeroId).I16(1).I32(1).I32(level).bytes();
        ServerSends(103119, std::string(b.begin(), b.end()));
        ASSERT_TRUE(UntilHandled(103119, before + 1));
    }
    static void MainTask(int id)
    {
        // The book's own main-list builder: the list changes and "MainTaskChange" goes
        // out, and the login check waits for the task list.
        ASSERT_NO_FATAL_FAILURE(booktest::SetMainList(*Dax::CRoleTask::GetInstance(), id));
    }
    static void FinishTask(int id)
    {
        CMainTaskFinish finish;
        finish.taskId = id;
        Dax::CPublicDispatcher::GetInstance()->DispatchEvent(finish);
    }
    static void Op(int code, int kind)
    {
        COperatorEvent op;
        op.nOperateId = code;
        op.nValue = kind;
        Dax::CPublicDispatcher::GetInstance()->DispatchEvent(op);
    }
    static void MapLoaded()
    {
        CChangMapShowUIEvent loaded;
        loaded.nFlag = 2;
        Dax::CPublicDispatcher::GetInstance()->DispatchEvent(loaded);
    }
    static void Idle()
    {
        Event idle("RoleIdle", nullptr);
        Hero()->DispatchEvent(idle);
    }
    static void Switches(const std::string& list) { Dax::CConfigOnOff::Getinstance()->SetConfigString(list); }
    // Seconds on the test's clock, one frame for each.
    void Seconds(int n)
    {
        for (int i = 0; i < n; ++i)
            Pass(1.f);
    }

    int m_level = 1;
    std::vector<UnlockRow> m_unlocks;
    std::vector<StepRow> m_steps;
    bool m_writeUnlocks = true;
    bool m_writeSteps = true;
    std::string m_progressBefore;
    std::vector<fixtures::BagItemRecord> m_bag;
    BusLog m_bus;
};

// A step that opens at once and closes by the close operator (close type 1).
inline StepRow Step(int id)
{
    StepRow s;
    s.id = id;
    s.closeOperator = 90000 + id;
    return s;
}

} // namespace guidetest
