#pragma once
// The pet data manager on a temporary root: the two pet tables written by the
// fixture writers, the main queue and the server requests recorded, and a
// snapshot of every pet record to show that a refused message changed nothing.

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "../hub/HubFixture.h"
#include "Logic/Pet/PetDataMgr.h"
#include "SDK/core/CDataParse.h"
#include "fixtures/PetRecords.h"

namespace pettest {

inline std::string Str(const fixtures::Bytes& b) { return std::string(b.begin(), b.end()); }

// Every field of every pet the hero owns, in template order.
inline std::string Snapshot(Dax::CPetDataMgr& pets) {
    std::ostringstream out;
    for (const auto& entry : *pets.GetInstDataContainer()) {
        const Dax::CRolePetInstAttrib& p = *entry.second;
        out << entry.first << ":" << p.GetInstID() << "," << p.GetCurLv() << "," << p.GetCurLife() << ","
            << p.GetMaxLife() << "," << p.GetMoveSpeed() << "," << p.GetFitTimesTotal() << ","
            << p.GetFitTimesToday() << "," << p.GetReliveCount() << "," << p.GetMLTimesTotal() << ","
            << p.GetMLTimesToday() << "," << p.GetIsFight() << " s";
        for (const Dax::SSkillInfo& s : p.GetSkills()) out << s.llInstanceId << "/" << s.nSkillId << "/" << s.nLevel << " ";
        out << "a";
        for (const auto& a : p.GetAddAttribs()) out << a.first << "=" << a.second << " ";
        out << "l";
        for (const auto& a : p.GetLatestMLAttribs()) out << a.first << "=" << a.second << " ";
        out << ";";
    }
    return out.str();
}

class PetDataTest : public hubtest::HubTest {
protected:
    void SetUp() override {
        HubTest::SetUp();
        m_pets = Dax::CPetDataMgr::Inst();
        ASSERT_NE(m_pets, nullptr);
    }
    void TearDown() override {
        Dax::CPetDataMgr::DestroyInstance();
        m_pets = nullptr;
        HubTest::TearDown();
    }

    // The report file so far; the logger is pointed back at the root for later lines.
    std::string Report() {
        const std::string text = ReportText();
        CLoging::Inst().SetRootPath(m_root);
        return text;
    }

    bool Proc(unsigned id, const fixtures::Bytes& payload) {
        return m_pets->MessageProc(id, payload.data(), static_cast<unsigned>(payload.size()));
    }
    bool Proc(unsigned id, const std::string& payload) {
        return m_pets->MessageProc(id, payload.data(), static_cast<unsigned>(payload.size()));
    }

    // Server requests since the last call, by id.
    std::vector<unsigned> SentIds() {
        std::vector<unsigned> ids;
        for (const std::string& r : m_sent) {
            Dax::CDataParse in(r.data(), static_cast<unsigned>(r.size()));
            ids.push_back(in.ReadUINT());
        }
        return ids;
    }

    static fixtures::PetInstRecord Pet(uint32_t templateId, uint64_t instanceId) {
        fixtures::PetInstRecord p;
        p.templateId = templateId;
        p.instanceId = instanceId;
        return p;
    }

    Dax::CPetDataMgr* m_pets = nullptr;
};

}  // namespace pettest
