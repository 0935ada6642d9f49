#include "Logic/ProtectLection/ProtectLectionLogic.h"

#include "Config/TableColumns.h"
#include "Config/TableFile.h"
#include "SDK/core/CDataParse.h"
#include "SDK/core/Events.h"
#include "ShowObject/CPresageLogic.h"

namespace Dax {

CProtectLectionLogic::CProtectLectionLogic() {}

CProtectLectionLogic::~CProtectLectionLogic() { m_listeners.Clear(); }

bool CProtectLectionLogic::Init() {
    m_bInit = true;
    _ReadTables();
    CPresageLogic* presage = CPresageLogic::GetInstance();
    return presage &&
           m_listeners.Listen(presage, CProphetNotifyCheck::EventName, this, &CProtectLectionLogic::OnNotifyCheck) == 0;
}

void CProtectLectionLogic::_ReadTables() {
    if (m_amulets.empty()) {
        static const std::string kinds = ColumnKinds(33, {4, 5, 6, 7, 8, 14});
        LoadTableRows<CAmulet>(
            STableFile("d_amulet.res"),
            [](CDataParse& in, CAmulet& amulet) {
                CTableRow row;
                row.Read(in, kinds);
                amulet.m_nId = row.I(1);
                amulet.m_nLayer = row.I(2);
                amulet.m_nStar = row.I(3);
            },
            [this](std::unique_ptr<CAmulet> amulet) {
                const int id = amulet->m_nId;
                m_amulets.emplace(id, *amulet);
            });
    }
    if (m_skills.empty()) {
        static const std::string kinds = ColumnKinds(10, {7, 8});
        LoadTableRows<CAmuletSkill>(
            STableFile("d_amulet_skill.res"),
            [](CDataParse& in, CAmuletSkill& skill) {
                CTableRow row;
                row.Read(in, kinds);
                skill.m_nItemId = row.I(1);
                skill.m_nSkillId = row.I(2);
                skill.m_nSkillLevel = row.I(3);
            },
            [this](std::unique_ptr<CAmuletSkill> skill) {
                const int id = skill->m_nItemId;
                m_skills.emplace(id, *skill);
            });
    }
}

const CAmuletSkill* CProtectLectionLogic::GetTempletAmuletSkillBySkillID(int skillId, int level) const {
    for (const auto& entry : m_skills)
        if (entry.second.m_nSkillId == skillId && entry.second.m_nSkillLevel == level) return &entry.second;
    return nullptr;
}

const CAmulet* CProtectLectionLogic::GetTempletAmulet(int amuletId) const {
    auto it = m_amulets.find(amuletId);
    return it == m_amulets.end() ? nullptr : &it->second;
}

// Amulets have no reminder of their own until their tables arrive.
void CProtectLectionLogic::OnNotifyCheck(Event& event) { (void)event; }

bool CProtectLectionLogic::MessageProc(unsigned int id, const void* payload, unsigned int length) {
    (void)id;
    (void)payload;
    (void)length;
    return false;
}

}  // namespace Dax
