#pragma once
// What the bag model tests share: an item table (plain items, two pieces of equipment,
// the amulet-book edges, the stone edges), a recorder of every bag event in order, and
// two fixtures - a bag on its own, fed its messages directly with the requests caught
// at the server hook, and the whole client in the game world on a loopback server.

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "../hud/HudFixture.h"
#include "Config/CEquipment.h"
#include "Config/CItem.h"
#include "Eneity/TempletMgr.h"
#include "Engine/Files.h"
#include "Logic/Package/BackPackage.h"
#include "Message/CPublicDispatcher.h"
#include "Message/MsgIds.h"
#include "OS/Clock.h"
#include "SDK/core/CDataParse.h"
#include "SDK/core/CEventDispatcher.h"
#include "SDK/core/Events.h"
#include "TempDir.h"
#include "Utility/CGlobalData.h"
#include "Utility/SendMsg.h"
#include "fixtures/BagRecords.h"
#include "fixtures/Layouts.h"
#include "fixtures/TableLayouts.h"

namespace bagtest {

// Templates of the kit's item table.
enum : int {
    kPotion = 101,     // plain item, stacks of 99
    kHerb = 102,       // plain item
    kSword = 201,      // equipment, kind 1, for sex 1 from level 10
    kRobe = 202,       // equipment, kind 2, for both sexes
    kUnknown = 4242,   // in no table
    kCopper = -1,      // money and gold as goods: item templates like any other
    kGold = -2,
};
const int kAmuletBooks[] = {9268, 9269, 9322, 9323};
const int kStones[] = {18263, 18264, 18272, 18273, 18314, 18322, 18191, 18192, 18200, 18201, 18242, 18250};

// The kit's item table, written under root.
inline void WriteItemTable(const std::string& root)
{
    const std::vector<fixtures::Column> columns = fixtures::ItemTableColumns();
    fixtures::TableWriter items(columns);
    items.AddRow(fixtures::LayoutRow(columns, {{1, kPotion}, {2, "药水"}, {3, 2}, {6, 99}, {15, 0}, {46, 1}}));
    items.AddRow(fixtures::LayoutRow(columns, {{1, kHerb}, {2, "草药"}, {3, 2}, {6, 99}, {15, 0}, {46, 2}}));
    items.AddRow(fixtures::LayoutRow(columns, {{1, kSword}, {2, "剑"}, {3, 1}, {4, 1}, {14, 1}, {15, 10}, {47, "501"}}));
    items.AddRow(fixtures::LayoutRow(columns, {{1, kRobe}, {2, "袍"}, {3, 1}, {4, 0}, {14, 2}, {15, 0}, {47, "301"}}));
    items.AddRow(fixtures::LayoutRow(columns, {{1, kCopper}, {2, "铜钱"}, {3, 2}, {6, 0}, {15, 0}}));
    items.AddRow(fixtures::LayoutRow(columns, {{1, kGold}, {2, "元宝"}, {3, 2}, {6, 0}, {15, 0}}));
    for (int id : kAmuletBooks)
        items.AddRow(fixtures::LayoutRow(columns, {{1, id}, {2, "书"}, {3, 2}, {6, 1}, {15, 0}}));
    for (int id : kStones)
        items.AddRow(fixtures::LayoutRow(columns, {{1, id}, {2, "石"}, {3, 2}, {6, 99}, {15, 0}}));
    ASSERT_TRUE(items.WriteFile(root + "/res/d_item.res"));
}

// One record of the item table's templates.
inline fixtures::BagItemRecord Record(uint64_t instance, int templateId, int cell, int count = 1)
{
    fixtures::BagItemRecord r;
    r.instanceId = instance;
    r.templateId = templateId;
    r.cell = cell;
    r.count = count;
    return r;
}

// Every bag event, and "AmuletSkillResult" of the public bus, as a line in order:
// "UpdateItem(kind,cell,instance)" (instance 0 for no item), "UpdateOpenedSpace(n)",
// "UpdateMoney(kind,value)", "ClearUp", "OpenCellTimeNeed(cell,seconds)",
// "UseItemSuccess(template)", "AmuletSkillResult(instance,template)".
class BagEvents : public CObjectBase {
public:
    void Attach(CEventDispatcher* bag, CEventDispatcher* bus)
    {
        m_listeners.Listen(bag, this, &BagEvents::OnItem);
        m_listeners.Listen(bag, this, &BagEvents::OnSpace);
        m_listeners.Listen(bag, this, &BagEvents::OnMoney);
        m_listeners.Listen(bag, this, &BagEvents::OnClearUp);
        m_listeners.Listen(bag, this, &BagEvents::OnCellTime);
        m_listeners.Listen(bag, this, &BagEvents::OnUsed);
        if (bus)
            m_listeners.Listen(bus, this, &BagEvents::OnAmulet);
    }
    void Detach() { m_listeners.Clear(); }
    std::vector<std::string> Take()
    {
        std::vector<std::string> out;
        out.swap(m_seen);
        return out;
    }

private:
    void OnItem(CCBackPackItemUpdate& e)
    {
        Add("UpdateItem", {e.nUpdate, e.nCell, e.pItem ? static_cast<long long>(e.pItem->GetItemInstanceID()) : 0});
    }
    void OnSpace(CCBackPackSpaceUpdate& e) { Add("UpdateOpenedSpace", {e.nCount}); }
    void OnMoney(CCMoneyUpdate& e) { Add("UpdateMoney", {e.nKind, e.nValue}); }
    void OnClearUp(CCBackPackClearUp&) { Add("ClearUp", {}); }
    void OnCellTime(CCCellOpenTimeNeed& e) { Add("OpenCellTimeNeed", {e.nCell, e.nSeconds}); }
    void OnUsed(CCUseItemSuccess& e) { Add("UseItemSuccess", {e.nTemplateId}); }
    void OnAmulet(CAmuletSkillResult& e)
    {
        Add("AmuletSkillResult", {static_cast<long long>(e.llInstanceId), e.nTemplateId});
    }
    void Add(const char* name, std::vector<long long> values)
    {
        std::ostringstream line;
        line << name;
        if (!values.empty()) {
            line << "(";
            for (size_t i = 0; i < values.size(); ++i)
                line << (i ? "," : "") << values[i];
            line << ")";
        }
        m_seen.push_back(line.str());
    }

    CListenerSet m_listeners;
    std::vector<std::string> m_seen;
};

// What a bag holds, cell by cell, for before-and-after comparisons: one line per
// occupied cell ("cell:instance:template:count"), the cell count and the amounts.
inline std::string Snapshot(Dax::CBackPackage& bag)
{
    std::ostringstream out;
    Dax::CPackage& cells = bag.GetPackage();
    out << "cells " << cells.GetPackageSize() << ";";
    for (int cell = 1; cell <= cells.GetPackageSize(); ++cell)
        if (Dax::CItem* item = cells.GetItem(cell))
            out << cell << ":" << item->GetItemInstanceID() << ":" << item->GetTempleteId() << ":"
                << item->GetItemCurrentNum() << ";";
    out << "money " << bag.GetMoney() << " gold " << bag.GetGold() << " bound " << bag.GetBindGold() << " rep "
        << bag.GetReputation();
    return out.str();
}

// A bag on its own: the kit's item table, a public bus, a settable wall clock and
// hero, and the requests the bag sends (id and payload) caught at the server hook.
class BagUnitTest : public ::testing::Test {
public:
    struct Request {
        unsigned int id;
        std::string payload;
        bool operator==(const Request& o) const { return id == o.id && payload == o.payload; }
    };

    void SetUp() override
    {
        engine::Files::getInstance()->setAssetRoot(m_dir.path());
        ASSERT_NO_FATAL_FAILURE(WriteItemTable(m_dir.path()));
        m_templates.reset(new Dax::CTempletMgr());
        ASSERT_TRUE(m_templates->Init());
        m_bus.reset(new Dax::CPublicDispatcher());
        os::SetWallClockForTest([this] { return m_nowMs; });
        s_hero = nullptr;
        Dax::CBackPackage::SetHeroSource(&HeroOf);
        Dax::SetSendToServerHook([this](const char* bytes, unsigned int length) {
            Request r;
            const unsigned char* p = reinterpret_cast<const unsigned char*>(bytes);
            r.id = length >= 4 ? (unsigned(p[0]) << 24) | (unsigned(p[1]) << 16) | (unsigned(p[2]) << 8) | p[3] : 0;
            if (length > 4)
                r.payload.assign(bytes + 4, length - 4);
            m_requests.push_back(r);
            return static_cast<int>(length);
        });
        m_bag.reset(new Dax::CBackPackage());
        m_events.Attach(&m_bag->GetEventDispatcher(), m_bus.get());
    }

    void TearDown() override
    {
        m_events.Detach();
        m_bag.reset();
        Dax::SetSendToServerHook(nullptr);
        Dax::CBackPackage::SetHeroSource(nullptr);
        os::SetWallClockForTest(nullptr);
        m_globals.reset();
        m_bus.reset();
        m_templates.reset();
        engine::Files::destroyInstance();
    }

    // Global constants (id, text), loaded as the table.
    void Globals(const std::vector<std::pair<int, std::string>>& rows)
    {
        fixtures::TableWriter table(fixtures::layouts::GlobalData());
        for (const auto& row : rows)
            table.AddRow({row.first, 0, row.second});
        ASSERT_TRUE(table.WriteFile(m_dir.path() + "/res/d_global.res"));
        m_globals.reset(new CGlobalData());
        m_globals->Init();
    }

    // A message as the world hands it to the bag.
    bool Feed(unsigned int id, const fixtures::Bytes& payload)
    {
        return m_bag->MessageProc(id, payload.empty() ? nullptr : payload.data(), static_cast<unsigned int>(payload.size()));
    }
    // A fresh list of open cells with records, events and requests forgotten.
    void Load(int openCells, const std::vector<fixtures::BagItemRecord>& records)
    {
        fixtures::BagItemList list;
        list.openCells = openCells;
        list.items = records;
        ASSERT_TRUE(Feed(MsgId::kBagItemList, list.Encode()));
        m_events.Take();
        m_requests.clear();
    }
    // An item of a template (from the table, or a bare one) straight into a cell.
    Dax::CItem* Put(int cell, int templateId, unsigned long long instance, int count = 1, bool bound = false,
                    long long expiry = 0, const std::string& parameters = "{}")
    {
        Dax::CItem* item = Dax::CBackPackage::CreateItem(templateId, nullptr);
        if (!item) {
            item = new Dax::CItem();
            item->SetTempleteId(static_cast<unsigned int>(templateId));
        }
        item->SetItemInstanceID(instance);
        item->SetItemCurrentNum(count);
        item->SetIsBind(bound ? 1 : 0);
        item->SetLostTime(expiry);
        item->SetParameters(parameters);
        // A refused item is deleted by the bag: null then, not the freed pointer.
        if (!m_bag->AddItem(cell, item)) {
            ADD_FAILURE() << "cell " << cell;
            return nullptr;
        }
        return item;
    }
    std::vector<unsigned int> RequestIds() const
    {
        std::vector<unsigned int> ids;
        for (const Request& r : m_requests)
            ids.push_back(r.id);
        return ids;
    }

    struct SHero {
        int level;
        int sex;
    };
    static bool HeroOf(int& level, int& sex)
    {
        if (!s_hero)
            return false;
        level = s_hero->level;
        sex = s_hero->sex;
        return true;
    }

    TempDir m_dir{"valto_bag"};
    std::unique_ptr<Dax::CTempletMgr> m_templates;
    std::unique_ptr<Dax::CPublicDispatcher> m_bus;
    std::unique_ptr<CGlobalData> m_globals;
    std::unique_ptr<Dax::CBackPackage> m_bag;
    BagEvents m_events;
    std::vector<Request> m_requests;
    int64_t m_nowMs = 1700000000000LL;
    static SHero* s_hero;
};

inline BagUnitTest::SHero* BagUnitTest::s_hero = nullptr;

inline std::ostream& operator<<(std::ostream& os, const BagUnitTest::Request& r)
{
    os << r.id << " [";
    for (unsigned char c : r.payload)
        os << " " << static_cast<int>(c);
    return os << " ]";
}

// The whole client in the game world on loopback, with the kit's item table; the hero
// enters with `m_openCells` cells and `m_heroItems`.
class BagWorldTest : public hudtest::HudTest {
protected:
    void WriteAssets() override { ASSERT_NO_FATAL_FAILURE(WriteItemTable(m_assets)); }
    void HeroRecord(fixtures::HeroEnterRecord& record) override
    {
        record.openCells = static_cast<uint16_t>(m_openCells);
        record.items = m_heroItems;
        record.money = 500;
        record.gold = 60;
        record.bindGold = 7;
    }
    void Enter()
    {
        ASSERT_NO_FATAL_FAILURE(EnterWorld());
        m_events.Attach(&Bag().GetEventDispatcher(), Dax::CPublicDispatcher::GetInstance());
    }
    void TearDown() override
    {
        m_events.Detach();
        HudTest::TearDown();
    }
    static Dax::CBackPackage& Bag()
    {
        Dax::CBackPackage* bag = Dax::CBackPackage::GetInstance();
        EXPECT_NE(bag, nullptr);
        return *bag;
    }
    // A server message, run until the main loop handled it.
    void Server(unsigned int id, const fixtures::Bytes& payload)
    {
        ServerSends(id, fixtures::AsString(payload));
        ASSERT_TRUE(UntilHandled(id)) << id;
        m_handled.clear();
    }
    // The payloads of a request id the server got since the hero entered.
    std::vector<std::string> Requests(unsigned int id, size_t expected = 0)
    {
        std::vector<std::string> out;
        for (const loopback::ReceivedFrame& f : AtServer(id, expected))
            out.push_back(f.payload);
        return out;
    }
    // Frames of dt seconds each (the wall clock follows).
    void Step(int frames, float dt)
    {
        for (int i = 0; i < frames; ++i)
            Pass(dt);
    }

    int m_openCells = 40;
    std::vector<fixtures::BagItemRecord> m_heroItems;
    BagEvents m_events;
};

}  // namespace bagtest
