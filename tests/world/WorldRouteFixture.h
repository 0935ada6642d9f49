#pragma once
// The game world over the hero test's set-up: the hero entered (id 900) and
// registered, a bag, a recorder of the requests sent to the server and of the
// places the world hands each message on to (in order), and probes: entities
// that record what they are given.

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "../entity/EntityKit.h"
#include "../entity/HeroFixture.h"
#include "Message/MsgRoute.h"
#include "SDK/core/CDataBuff.h"
#include "World/CGameWorld.h"

namespace worldtest {

typedef Dax::CGameWorld W;
typedef std::vector<W::EDestination> Dests;

// An entity that keeps the messages and hidden-weapon shows it is given.
class Probe : public entitytest::TestEntity {
public:
    explicit Probe(unsigned long long id, Dax::EClassType type = Dax::ECT_MONSTER) : TestEntity(id, type) {}
    bool MessageProc(unsigned int id, const void* payload, unsigned int length) override {
        (void)payload;
        (void)length;
        got.push_back(id);
        return true;
    }
    void PlayAnQiShow(int a, int b) override { shows.push_back({a, b}); }
    void ResistAnQiShow(int a) override { resists.push_back(a); }

    std::vector<unsigned int> got;
    std::vector<std::pair<int, int>> shows;
    std::vector<int> resists;
};

inline std::string Bytes(const Dax::CDataBuff& b) { return std::string(b.GetData(), static_cast<size_t>(b.GetLength())); }

class WorldRouteTest : public herotest::HeroTest {
protected:
    void SetUp() override {
        HeroTest::SetUp();
        if (HasFatalFailure()) return;
        ASSERT_TRUE(Enter(Record()));
        ASSERT_TRUE(Registered());
        m_world = W::CreateWithoutStart();
        ASSERT_NE(m_world, nullptr);
        Drain();
        m_sent.clear();
        CMsgRouteTrace::Set([this](const void* table, size_t row, unsigned id) {
            if (table == W::DestinationTable()) m_dests.emplace_back(static_cast<W::EDestination>(row), id);
        });
    }

    void TearDown() override {
        CMsgRouteTrace::Set(nullptr);
        delete m_world;
        m_world = nullptr;
        HeroTest::TearDown();
    }

    void Proc(unsigned int id, const Dax::CDataBuff& payload) {
        m_world->MessageProc(id, payload.GetData(), static_cast<unsigned>(payload.GetLength()));
    }
    void Proc(unsigned int id, const std::string& bytes = std::string()) {
        m_world->MessageProc(id, bytes.empty() ? nullptr : bytes.data(), static_cast<unsigned>(bytes.size()));
    }

    // Where the messages went since the last call, destinations only.
    Dests Took() {
        Dests out;
        for (const std::pair<W::EDestination, unsigned>& d : m_dests) out.push_back(d.first);
        m_dests.clear();
        return out;
    }

    Probe* AddProbe(unsigned long long id, Dax::EClassType type = Dax::ECT_MONSTER) {
        Probe* probe = new Probe(id, type);
        EXPECT_TRUE(m_registry->AddEntity(probe));
        return probe;
    }

    static std::string IdBytes(std::initializer_list<unsigned long long> ids) {
        Dax::CDataBuff b;
        for (unsigned long long id : ids) b.PushUInt64(id);
        return Bytes(b);
    }

    W* m_world = nullptr;
    std::vector<std::pair<W::EDestination, unsigned>> m_dests;
};

}  // namespace worldtest
