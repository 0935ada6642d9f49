#pragma once
// The activity list on the hub's fixtures (registry, text table, main queue, recorder of
// requests): the to-do list with its templates, the collapse switch, a server clock of the
// test's and a recorder of the list's events. Lists are written by fixtures::ActivityList.

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "../hub/HubFixture.h"
#include "ActivityPanels/OpenServerMain.h"
#include "Logic/MainLogicUI/HideBtnLogic.h"
#include "Message/CPublicDispatcher.h"
#include "SDK/core/Events.h"
#include "ShowObject/CPresageLogic.h"
#include "fixtures/ActivityRecords.h"
#include "fixtures/PresageTable.h"

namespace activitytest {

using fixtures::Activity;
using fixtures::ActivityRow;

inline unsigned long long& ServerNow()
{
    static unsigned long long now = 0;
    return now;
}
inline unsigned long long TestClock() { return ServerNow(); }

// What the list raised on the public bus, in order.
class ListEvents : public CObjectBase {
public:
    void Attach()
    {
        Dax::CPublicDispatcher* bus = Dax::CPublicDispatcher::GetInstance();
        m_listeners.Listen(bus, this, &ListEvents::OnChanged);
        m_listeners.Listen(bus, this, &ListEvents::OnZero);
    }
    void OnChanged(CActivityChanged&) { names.push_back("ActivityChanged"); }
    void OnZero(CZeroTimeNotice&) { names.push_back("ZeroTimeNotice"); }
    std::vector<std::string> names;

private:
    CListenerSet m_listeners;
};

class ActivityListTest : public hubtest::HubTest {
protected:
    void SetUp() override
    {
        m_textIds.push_back(102820031);
        HubTest::SetUp();
        std::vector<fixtures::PresageRow> rows = fixtures::GamePresageRows();
        for (fixtures::PresageRow& r : rows)
            if (r.subType == 22)
                r.showInfo = "循环活动开启";
        ASSERT_TRUE(fixtures::WritePresageTable(m_root, rows));
        m_presage.reset(new Dax::CPresageLogic());
        m_presage->Init();
        ServerNow() = 0;
        Dax::COpenServerMain::SetServerClock(&TestClock);
        m_list.reset(new Dax::COpenServerMain());
        m_events.Attach();
        Posted();
    }

    void TearDown() override
    {
        m_list.reset();
        m_hide.reset();
        Dax::COpenServerMain::SetServerClock(nullptr);
        m_presage.reset();
        HubTest::TearDown();
    }

    // The text 102820031 as the game has it: four integers.
    void UseTimeFormat(const std::string& format)
    {
        saveText("Config/database/Language.csv", fixtures::LanguageCsv({{102820031, format}}));
        m_words.reset();
        m_words.reset(new Dax::CLanguageWords());
    }

    void Send(unsigned int id, const fixtures::Bytes& payload)
    {
        m_list->MessageProc(id, payload.empty() ? nullptr : payload.data(), static_cast<unsigned int>(payload.size()));
    }
    void SendList(const std::vector<ActivityRow>& rows, unsigned int id = 138101)
    {
        Send(id, fixtures::ActivityList(rows));
    }

    void Collapse()
    {
        if (!m_hide)
            m_hide.reset(new Dax::CHideBtnLogic());
        if (!m_hide->GetCurHideFlag())
            m_hide->_HideBtnClicked(nullptr);
    }

    static size_t Count(const std::vector<unsigned int>& ids, unsigned int id)
    {
        return static_cast<size_t>(std::count(ids.begin(), ids.end(), id));
    }

    std::unique_ptr<Dax::CPresageLogic> m_presage;
    std::unique_ptr<Dax::CHideBtnLogic> m_hide;
    std::unique_ptr<Dax::COpenServerMain> m_list;
    ListEvents m_events;
};

} // namespace activitytest
