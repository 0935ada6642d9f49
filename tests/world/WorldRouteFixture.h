/*
 * Extends the world fixture to the point where the hero stands on the map, then throws away what
 * entering produced, so a test starts with empty queue and request records. A test feeds bytes in
 * through Proc and reads the route from Took and the effects from SentIds, PostedIds, Count or a
 * probe. Took and PostedIds consume what they return, while SentIds and Count keep adding up.
 */
#pragma once
// A game world on the first map with its hero entered (id 900), a recorder of
// the places the world hands each message on to (in order), and probes:
// entities that record what they are given.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "../entity/EntityKit.h"
#include "Eneity/EntityManager/EntityManager.h"
#include "Eneity/Role/Role.h"
#include "Message/MsgIds.h"
#include "SDK/Animation/AnimationCreator.h"
#include "Message/MsgRoute.h"
#include "SDK/core/CDataBuff.h"
#include "WorldFixture.h"
#include "fixtures/HeroRecords.h"

namespace worldtest {

typedef Dax::CGameWorld W;
typedef std::vector<W::EDestination> Dests;

const unsigned long long kHeroId = 900;

inline std::string Bytes(const Dax::CDataBuff& b) { return std::string(b.GetData(), static_cast<size_t>(b.GetLength())); }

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

class WorldRouteTest : public WorldTest {
protected:
    void SetUp() override {
        WorldTest::SetUp();
        // A fatal failure in the base set-up only returns from that function, so it is checked
        // here before the managers are used.
        if (HasFatalFailure()) return;
        WriteLoadingAssets();
        // The entities' looks, as the main logic keeps them.
        m_formats.reset(new CAniFormatMananger());
        ASSERT_NE(CreateWorld(), nullptr);
        FirstMap(kMapId);
        fixtures::HeroEnterRecord record;
        record.heroId = kHeroId;
        const fixtures::Bytes enter = record.Encode();
        m_world->MessageProc(MsgId::kHeroData, enter.data(), static_cast<unsigned>(enter.size()));
        ASSERT_NE(Hero(), nullptr);
        ASSERT_EQ(Registry()->GetEntity(kHeroId), Hero());
        Drain();
        // Entering may have posted and sent messages of its own. The trace is set only after this
        // point, so it holds nothing from entering either.
        m_requests.clear();
        CMsgRouteTrace::Set([this](const void* table, size_t row, unsigned id) {
            // The trace reports rows of any routing table. Only the world's own table is kept, and
            // there the row index is the destination's enum value.
            if (table == W::DestinationTable()) m_dests.emplace_back(static_cast<W::EDestination>(row), id);
        });
    }

    void TearDown() override {
        // The trace captures the fixture and goes first. The world is then destroyed while the
        // animation formats still exist, and the base tear-down finds no world left to destroy.
        CMsgRouteTrace::Set(nullptr);
        DestroyWorld();
        m_formats.reset();
        WorldTest::TearDown();
    }

    static Dax::CEntityManager* Registry() { return Dax::CEntityManager::GetInstance(); }
    static Dax::CRole* Hero() { return Dax::CRole::GetInstance(); }

    void Proc(unsigned int id, const Dax::CDataBuff& payload) {
        m_world->MessageProc(id, payload.GetData(), static_cast<unsigned>(payload.GetLength()));
    }
    void Proc(unsigned int id, const std::string& bytes = std::string()) {
        // An empty string is passed as a null pointer with length 0, which is how a message
        // without a payload looks.
        m_world->MessageProc(id, bytes.empty() ? nullptr : bytes.data(), static_cast<unsigned>(bytes.size()));
    }

    // Where the messages went since the last call, destinations only.
    Dests Took() {
        Dests out;
        for (const std::pair<W::EDestination, unsigned>& d : m_dests) out.push_back(d.first);
        m_dests.clear();
        return out;
    }

    std::vector<unsigned int> SentIds() const {
        std::vector<unsigned int> ids;
        for (const Request& r : m_requests) ids.push_back(r.id);
        return ids;
    }
    // Drains the main queue, so the payloads are gone afterwards. Use Drain directly when they
    // matter.
    std::vector<unsigned int> PostedIds() {
        std::vector<unsigned int> ids;
        for (const Posted& p : Drain()) ids.push_back(p.id);
        return ids;
    }
    // Counts only names passed to Listen, from that call onwards.
    int Count(const std::string& event) const {
        int n = 0;
        for (const std::string& name : m_recorder.names) n += name == event ? 1 : 0;
        return n;
    }

    // The pointer comes back even if the registry refused the entity; the refusal shows only as a
    // test failure.
    Probe* AddProbe(unsigned long long id, Dax::EClassType type = Dax::ECT_MONSTER) {
        Probe* probe = new Probe(id, type);
        EXPECT_TRUE(Registry()->AddEntity(probe));
        return probe;
    }

    // Packs the ids one after another with no count in front: two ids give 16 bytes.
    static std::string IdBytes(std::initializer_list<unsigned long long> ids) {
        Dax::CDataBuff b;
        for (unsigned long long id : ids) b.PushUInt64(id);
        return Bytes(b);
    }

    std::unique_ptr<CAniFormatMananger> m_formats;
    std::vector<std::pair<W::EDestination, unsigned>> m_dests;
};

}  // namespace worldtest
