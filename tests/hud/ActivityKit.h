#pragma once
// The activity hub, its button, the clock and the memory notice in the game world:
// their layouts, sheet, ring and mark animations with their effect records, taps as
// a finger makes them, and the analytics marks the pieces report.

#include <string>
#include <vector>

#include "HudFixture.h"
#include "Engine/Director.h"
#include "Engine/TouchDispatcher.h"
#include "Logic/MainLogicUI/TopUI/ActivityBtnUILogic.h"
#include "Logic/MainLogicUI/TopUI/ActivityFunBtn.h"
#include "Logic/SystemTime/MemNoticeUI.h"
#include "Logic/SystemTime/SystemTimeUI.h"
#include "SDK/gui/CButton.h"
#include "ShowObject/GameGuide.h"
#include "SDK/Animation/NewAnimation.h"
#include "ShowObject/OneAnimationShow.h"
#include "Utility/ServiceHooks.h"
#include "anim/FigureWriter.h"
#include "fixtures/EffectTable.h"
#include "fixtures/TransferWorld.h"
#include "fixtures/TableLayouts.h"
#include "fixtures/ZoneRecords.h"
#include "fixtures/ZoneTipRows.h"
#include "Config/ZoneDataMgr.h"
#include "Logic/zone/ZoneManager.h"
#include "World/CMainLogic.h"
#include <cstdlib>
#include <ctime>
#include "ui/ActivityHubLayouts.h"

namespace hudtest {

// The effect records of the two attention animations; distinct so a test sees which
// record an effect plays.
const int kMarkAction = 5;
const double kMarkScale = 1.5;
const int kRingAction = 7;
const double kRingScale = 2.0;

inline std::vector<std::string>& MarksSeen()
{
    static std::vector<std::string> marks;
    return marks;
}

inline void RecordMark(const std::string& name) { MarksSeen().push_back(name); }

inline std::string Int32(int v)
{
    Dax::CDataBuff b;
    b.PushInt(v);
    return Bytes(b);
}

// What the public bus carried: the notices and the tutorial's operator events.
struct BusWatch : CObjectBase {
    struct SReport {
        std::string text;
        int type;
    };
    std::vector<SReport> reports;
    std::vector<std::pair<int, int> > operators;  // operation id, kind

    void Start()
    {
        Dax::CPublicDispatcher* bus = Dax::CPublicDispatcher::GetInstance();
        if (!bus)
            return;
        bus->AddEventHandler(CReportMessageEvent::EventName, this, [this](Event& e) {
            if (CReportMessageEvent* r = dynamic_cast<CReportMessageEvent*>(&e))
                reports.push_back({r->strText, r->nType});
        });
        bus->AddEventHandler(COperatorEvent::EventName, this, [this](Event& e) {
            if (COperatorEvent* o = dynamic_cast<COperatorEvent*>(&e))
                operators.push_back({o->nOperateId, o->nValue});
        });
    }
    void Stop()
    {
        if (Dax::CPublicDispatcher* bus = Dax::CPublicDispatcher::GetInstance())
            bus->RemoveEventListener(this);
    }
};

class ActivityTest : public HudTest {
protected:
    void TearDown() override
    {
        Dax::CZoneManager::SetServerClock(&GetServSeconds);
        m_bus.Stop();
        if (m_hooked)
            SetServiceHooks(m_hooks);
        MarksSeen().clear();
        HudTest::TearDown();
    }

    void WriteAssets() override
    {
        ASSERT_TRUE(uiw::SaveActivityHubAssets(m_assets));
        if (!m_omit.empty()) {
            ASSERT_TRUE(uiw::WriteExerciseLayout(Asset("ui/960X640/exercise.ui"), {m_omit}));
        }
        // The world's own effect folders and records, with the two of the activity pieces.
        std::vector<std::string> folders = {"animation/playerwalk/21/", "animation/playerwalk/22/",
                                            "animation/playerwalk/1/",  "animation/playerwalk/2/",
                                            "animation/playerwalk/0/",  "animation/playerride/0/"};
        std::vector<fixtures::EffectRecord> records;
        for (const char* key : fixtures::kTransferEffectKeys) {
            folders.push_back(std::string("animation/effect/") + key + "/");
            fixtures::EffectRecord record;
            record.key = key;
            record.action = 1;
            record.blend = 1;
            records.push_back(record);
        }
        records[0].action = fixtures::kGroundEffectAction;
        records[0].scale = fixtures::kGroundEffectScale;
        records[0].loop = -1;
        if (m_writeMarkFolder)
            folders.push_back("animation/effect/ui/tx_lin_sy/");
        folders.push_back(Dax::CActivityBtnUILogic::kRingFolder);
        fixtures::EffectRecord mark;
        mark.key = Dax::CActivityFunBtn::kEffectKey;
        mark.action = kMarkAction;
        mark.scale = kMarkScale;
        if (m_writeMarkRecord)
            records.push_back(mark);
        fixtures::EffectRecord ring;
        ring.key = Dax::CActivityBtnUILogic::kRingFolder;
        ring.action = kRingAction;
        ring.scale = kRingScale;
        records.push_back(ring);
        ASSERT_TRUE(animw::WriteFigureSet(m_assets, "", folders));
        ASSERT_TRUE(fixtures::WriteEffectTable(m_assets, records));
        // The cyclic zones, each open from 18:00 on the zone clock below, with two entries.
        fixtures::TableWriter zones(fixtures::CloneActivityTableColumns());
        const struct {
            int id, type;
            const char* open;
        } rows[] = {{3002, 3, "[18:00-21:00]"}, {3049, 3, "[18:00-20:00]"}, {3050, 3, "[18:00-19:00]"},
                    {1000, 1, "[18:00-19:00]"}, {3010, 3, "[18:00-20:00]"}, {3020, 3, "[18:00-19:00]"},
                    {3030, 3, "[18:00-18:30]"}};
        for (const auto& r : rows) {
            fixtures::ZoneActivitySpec spec;
            spec.zoneId = r.id;
            spec.type = r.type;
            spec.openTime = std::string("[*][*][*][*]") + r.open;
            spec.dailyTimes = 2;
            spec.more = {{12, 1}};
            zones.AddRow(fixtures::ZoneActivityRow(spec));
        }
        ASSERT_TRUE(zones.WriteFile(Asset("res/d_clone_activity.res")));
    }

    // The zone clock at Sunday 18:00 UTC; the zones then are open as their rows say.
    static unsigned long long ZoneEvening() { return 1798394400ULL; }
    static void SetZoneEvening()
    {
        setenv("TZ", "UTC", 1);
        tzset();
        Dax::CZoneManager::SetServerClock(&ZoneEvening);
    }
    // The zone records the server would send: each zone with the entries it has used.
    static void ZoneRecords(Dax::CZoneManager& zones, std::initializer_list<std::pair<int, int>> used)
    {
        std::vector<fixtures::RaidZoneRecord> records;
        for (const auto& u : used) {
            fixtures::RaidZoneRecord r;
            r.zoneId = u.first;
            r.used = static_cast<int8_t>(u.second);
            records.push_back(r);
        }
        const fixtures::Bytes bytes = fixtures::ZoneRecordsMessage(records);
        zones.MessageProc(128106, bytes.data(), static_cast<unsigned int>(bytes.size()));
    }
    // Zone 3002 open now with entries left.
    static void OpenZone3002()
    {
        SetZoneEvening();
        ZoneRecords(*Dax::CZoneManager::GetInstance(), {{3002, 0}});
    }

    // In the world, with the marks recorded and the functions opened.
    void Enter(std::initializer_list<int> openFunctions = {})
    {
        ASSERT_NO_FATAL_FAILURE(EnterWorld());
        m_hooks = GetServiceHooks();
        m_hooked = true;
        SServiceHooks hooks = m_hooks;
        hooks.pMarkUI = &RecordMark;
        SetServiceHooks(hooks);
        for (int id : openFunctions)
            Dax::CGameGuide::GetInstance()->SetFunOpen(id, true);
        m_bus.Start();
        TakeHandled();
    }

    Dax::CActivityFunBtn* ActivityHub()
    {
        return static_cast<Dax::CActivityFunBtn*>(const_cast<void*>(Hub().FindPanel("m_pActivityFunBtn")));
    }
    Dax::CActivityBtnUILogic* ActivityButton()
    {
        return static_cast<Dax::CActivityBtnUILogic*>(const_cast<void*>(Hub().FindPanel("m_pActivityBtnUILogic")));
    }
    Dax::CButton* Entry(int entry) { return ActivityHub() ? ActivityHub()->GetEntryButton(entry) : nullptr; }

    // Opens the hub the way the hub's owners do (309 with a function id) and runs the frame.
    void OpenHub(int funId = 0)
    {
        Post(309, Int32(funId));
        Frames(1);
    }

    // A client message handed to the UI hub itself: the game world drops 528 and 529
    // on their way from the main queue, the hub still routes them.
    int HubGets(unsigned int id, const std::string& payload)
    {
        return Hub().MessageProc(id, payload.empty() ? nullptr : payload.data(), static_cast<unsigned int>(payload.size()));
    }

    // A finger down and up on the middle of the widget, through the game world.
    bool Tap(Dax::CWidget* widget)
    {
        if (!widget)
            return false;
        const engine::Size& size = widget->getContentSize();
        const engine::Vec2 at = widget->convertToWorldSpace(engine::Vec2(size.width / 2, size.height / 2));
        engine::Touch touch(1);
        touch.startAt(engine::Director::getInstance()->convertToUI(at));
        const bool taken = m_world->ccTouchBegan(&touch, nullptr);
        m_world->ccTouchEnded(&touch, nullptr);
        return taken;
    }

    static std::vector<std::string> TakeMarks()
    {
        std::vector<std::string> out;
        out.swap(MarksSeen());
        return out;
    }

    // The handled client messages among the ids, with their payloads, since the last take.
    std::vector<Handled> TakeHandledWith(std::initializer_list<unsigned int> ids)
    {
        std::vector<Handled> out;
        for (const Handled& h : TakeHandled())
            if (std::find(ids.begin(), ids.end(), h.id) != ids.end())
                out.push_back(h);
        return out;
    }

    BusWatch m_bus;
    std::string m_omit;  // a widget the hub's layout leaves out
    bool m_writeMarkFolder = true;  // the attention animation's folder
    bool m_writeMarkRecord = true;  // its effect record
    SServiceHooks m_hooks;
    bool m_hooked = false;
};

} // namespace hudtest
