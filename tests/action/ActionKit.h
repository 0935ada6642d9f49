#pragma once
// What the action tests share: a mover of any class type with a show whose
// animation end the test decides, a 40 x 20 map with a water strip, the
// registry, and the report log in a temporary folder.

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "EntityFixture.h"
#include "EntityKit.h"
#include "Eneity/EntityManager/EntityManager.h"
#include "Eneity/Mover.h"
#include "SDK/core/CLoging.h"
#include "World/GameMap.h"
#include "LogLines.h"

namespace actiontest {

// A show whose animation has ended when the test says so.
class EndShow : public entitytest::TestShow {
public:
    static EndShow* create() { return engine::createAutoreleased<EndShow>(); }
    bool PlayEnd() override { return ended; }
    bool ended = false;
};

class TestMover : public Dax::CMover {
public:
    explicit TestMover(unsigned long long id, Dax::EClassType type = Dax::ECT_MONSTER) : m_type(type) {
        _SetEntityID(id);
        m_pShowObject = EndShow::create();
        m_pShowObject->retain();
    }
    ~TestMover() override {
        m_activityMgr.ClearAllActivity();
        if (m_pShowObject) m_pShowObject->release();
        m_pShowObject = nullptr;
    }
    bool InitTemplate(Dax::CDataParse&) override { return true; }
    bool InitInstance(void*) override { return true; }
    void Copy(Dax::ITemplet*) override {}
    Dax::EClassType ClassType() override { return m_type; }
    bool Isa(Dax::EClassType type) override { return Dax::ClassTypeIsa(m_type, type); }
    EndShow* Show() const { return static_cast<EndShow*>(m_pShowObject); }

private:
    Dax::EClassType m_type;
};

// Row 5 is water from x = 10 to x = 29.
const int kWaterRow = 5;

class ActionTest : public entitytest::EntityTest {
protected:
    void SetUp() override {
        EntityTest::SetUp();
        CLoging::Inst().Destroy();
        CLoging::Inst().SetRootPath(m_root);
        std::vector<std::string> rows(20, std::string(40, '.'));
        for (int x = 10; x < 30; ++x) rows[kWaterRow][x] = '~';
        mapw::MapEntry entry;
        entry.id = 1001;
        entry.grid = entitytest::Grid(rows);
        entry.writeLayout = false;
        mapw::MapSetWriter maps;
        maps.Add(entry);
        WriteMaps(maps);
        m_map.reset(new Dax::GameMap());
        m_map->LoadMap(1001);
        ASSERT_EQ(m_map->GetXTiledNum(), 40);
        m_registry.reset(new Dax::CEntityManager());
    }
    void TearDown() override {
        m_registry.reset();
        m_map.reset();
        CLoging::Inst().Destroy();
        EntityTest::TearDown();
    }

    // Lines of a log file holding text; the loggers are flushed first.
    int LogLines(const std::string& file, const std::string& text) {
        return testsupport::CountLogLines(m_root, file, text);
    }

    // A mover standing at the centre of a tile.
    static void Place(Dax::CMover& m, int x, int y) {
        m.SetTile(static_cast<unsigned short>(x), static_cast<unsigned short>(y), true);
        m.SetPixel(x * 25.f + 13.f, y * 25.f + 13.f);
    }
    static PathSeek::PathwayList Way(const std::vector<PathSeek::Position>& points) {
        PathSeek::PathwayList way;
        for (const PathSeek::Position& p : points) way.push_back(PathSeek::PathwayNode(p.x, p.y, PathSeek::EDirection_None));
        return way;
    }
    static int HeadType(Dax::CEntity& e) {
        Dax::CActivity* head = e.GetCurActivity();
        return head ? head->GetActivityType() : -1;
    }

    std::unique_ptr<Dax::GameMap> m_map;
    std::unique_ptr<Dax::CEntityManager> m_registry;
};

}  // namespace actiontest
