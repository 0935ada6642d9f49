/*
 * Drives the amulet logic without a window: a test's rows go to disk, Start() builds the objects
 * around them, and Feed() hands a payload straight to the logic's message handler. What the logic
 * announces comes back over the public dispatcher, and the log keeps it in order of arrival for
 * the test to compare. The static role links are emptied before a test and put back after it, so
 * one test's hero does not meet links left by another. Rows must be filled in before Start(),
 * because that is where they are written.
 */
#pragma once
// The amulet logic on the hub's fixtures (registry, main queue, recorder of requests,
// report file): the three amulet tables written from a test's rows, the to-do list with
// the reminder formats of kinds 42 and 43, the function gate with the amulet open, a
// hero, and a recorder of the amulet events. A test fills `tables` and calls Start().

#include <memory>
#include <string>
#include <vector>

#include "../hub/HubFixture.h"
#include "Eneity/Role/Role.h"
#include "Logic/ProtectLection/AmuletMgr.h"
#include "Logic/ProtectLection/ProtectLectionLogic.h"
#include "Message/CPublicDispatcher.h"
#include "Message/MsgIds.h"
#include "SDK/core/CDataBuff.h"
#include "SDK/core/CDataParse.h"
#include "SDK/core/Events.h"
#include "ShowObject/CPresageLogic.h"
#include "ShowObject/Guide/GameGuide.h"
#include "ShowObject/SceneMgr.h"
#include "fixtures/AmuletRecords.h"
#include "fixtures/PresageTable.h"

namespace amulettest {

// What the amulet events carried, in the order they came.
class EventLog : public CObjectBase {
public:
    // The name is set for each entry; levelUp is filled only by AmuletLevelUp and slot only by
    // AmuletSetSkill, so elsewhere they stay empty and 0.
    struct Entry {
        std::string name;
        std::vector<int> levelUp;  // result, bless, bless gain, second gain, seconds, answered
        unsigned char slot = 0;
    };

    void Attach() {
        Dax::CPublicDispatcher* bus = Dax::CPublicDispatcher::GetInstance();
        m_listeners.Listen(bus, this, &EventLog::OnUpdate);
        m_listeners.Listen(bus, this, &EventLog::OnLevelUp);
        m_listeners.Listen(bus, this, &EventLog::OnSetSkill);
    }
    void OnUpdate(CAmuletUpdate&) { Add("AmuletUpdate"); }
    void OnLevelUp(CAmuletLevelUp& e) {
        Add("AmuletLevelUp").levelUp = {e.result, e.bless_value, e.bless_add, e.exp_add, e.bless_seconds, e.answered};
    }
    void OnSetSkill(CAmuletSetSkill& e) { Add("AmuletSetSkill").slot = e.slot; }

    std::vector<std::string> Names() const {
        std::vector<std::string> out;
        for (const Entry& e : entries) out.push_back(e.name);
        return out;
    }
    std::vector<Entry> entries;

private:
    // The reference points into the vector and holds only until the next entry is added, so
    // callers fill the fields at once.
    Entry& Add(const char* name) {
        entries.push_back(Entry());
        entries.back().name = name;
        return entries.back();
    }
    CListenerSet m_listeners;
};

inline std::string Str(const fixtures::Bytes& b) { return std::string(b.begin(), b.end()); }

inline std::string Str(const Dax::CDataBuff& b) { return std::string(b.GetData(), static_cast<size_t>(b.GetLength())); }

inline std::string Ints(std::initializer_list<int> values) {
    Dax::CDataBuff b;
    for (int v : values) b.PushInt(v);
    return std::string(b.GetData(), static_cast<size_t>(b.GetLength()));
}

// The id carries both parts: 23 gives layer 2, star 3 and, with no name passed, "阶23".
inline fixtures::AmuletStageRow Stage(int id, int maxStar = 3, const std::string& name = std::string()) {
    fixtures::AmuletStageRow r;
    r.id = id;
    r.layer = id / 10;
    r.star = id % 10;
    r.maxStar = maxStar;
    r.name = name.empty() ? "阶" + std::to_string(id) : name;
    return r;
}

class AmuletTest : public hubtest::HubTest {
protected:
    void SetUp() override {
        HubTest::SetUp();
        m_links = Dax::CRole::RoleLinks();
        Dax::CRole::SetRoleLinks(Dax::SRoleLinks());
        m_scenes.reset(new Dax::CSceneMgr());
        ASSERT_TRUE(m_scenes->Init());
    }

    // The log goes before the logic it listens to, and the hero is deleted while the links are
    // still the empty ones. The saved links return only after that. A test that never called
    // Start() gets here with null pointers, which reset() and delete accept.
    void TearDown() override {
        m_log.reset();
        m_logic.reset();
        delete m_hero;
        m_hero = nullptr;
        m_guide.reset();
        m_presage.reset();
        Dax::CRole::SetRoleLinks(m_links);
        m_scenes.reset();
        HubTest::TearDown();
    }

    // The fatal assertions leave only this function, so a caller that must stop as well wraps the
    // call in ASSERT_NO_FATAL_FAILURE. The log is attached after Init(), so events sent during
    // initialisation are not in it.
    void Start() {
        ASSERT_TRUE(tables.Write(m_root));
        std::vector<fixtures::PresageRow> rows = fixtures::GamePresageRows();
        for (fixtures::PresageRow& r : rows) {
            if (r.subType == 42) r.showInfo = "下一阶%s";
            if (r.subType == 43) r.showInfo = "祝福%d时%d分%d秒";
        }
        ASSERT_TRUE(fixtures::WritePresageTable(m_root, rows));
        m_presage.reset(new Dax::CPresageLogic());
        m_presage->Init();
        m_guide.reset(new Dax::CGameGuide());
        m_guide->SetFunOpen(Dax::CProtectLectionLogic::kFunAmulet, true);
        m_hero = new Dax::CRole();
        m_logic.reset(new Dax::CProtectLectionLogic());
        ASSERT_TRUE(m_logic->Init());
        m_log.reset(new EventLog());
        m_log->Attach();
        Posted();
    }

    bool Feed(unsigned int id, const fixtures::Bytes& payload) {
        return m_logic->MessageProc(id, payload.data(), static_cast<unsigned int>(payload.size()));
    }
    // Writes the id straight into the logic's record, with no message fed; needs Start() first.
    void At(int amuletId) { m_logic->GetAmuletInfo()->amulet_id = amuletId; }
    // The check goes through the to-do list's own dispatcher, not the public one the log listens
    // to.
    void Check() {
        CProphetNotifyCheck check;
        m_presage->DispatchEvent(check);
    }

    fixtures::AmuletTables tables;
    Dax::SRoleLinks m_links;
    std::unique_ptr<Dax::CSceneMgr> m_scenes;
    std::unique_ptr<Dax::CPresageLogic> m_presage;
    std::unique_ptr<Dax::CGameGuide> m_guide;
    Dax::CRole* m_hero = nullptr;
    std::unique_ptr<Dax::CProtectLectionLogic> m_logic;
    std::unique_ptr<EventLog> m_log;
};

}  // namespace amulettest
