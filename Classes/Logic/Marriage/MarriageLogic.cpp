#include "Logic/Marriage/MarriageLogic.h"

#include <algorithm>

#include "Message/CPublicDispatcher.h"
#include "SDK/core/Events.h"
#include "Utility/PanelJournal.h"

namespace Dax {

CMarriageLogic::CMarriageLogic() {}

CMarriageLogic::~CMarriageLogic() {}

int CMarriageLogic::MessageProc(unsigned int id, const void* payload, unsigned int length) {
    (void)id;
    (void)payload;
    (void)length;
    PanelJournal("CMarriageLogic::MessageProc");
    return 1;
}

void CMarriageLogic::Update(float dt) {
    (void)dt;
    PanelJournal("CMarriageLogic::Update");
}

bool CMarriageLogic::BeWeddingDress(unsigned long long playerId) const {
    return std::find(m_vecWeddingDress.begin(), m_vecWeddingDress.end(), playerId) != m_vecWeddingDress.end();
}

void CMarriageLogic::SetWeddingDressList(const std::vector<unsigned long long>& playerIds) {
    m_vecWeddingDress = playerIds;
    CDressUpDataChange changed;
    if (CPublicDispatcher* bus = CPublicDispatcher::GetInstance()) bus->DispatchEvent(changed);
}

void CMarriageLogic::SetMarryInfo(const SMarryInfo& info) {
    m_marry = info;
    if (CRole* hero = CRole::GetInstance()) hero->SetMarryInfo(m_marry);
}

void CMarriageLogic::ForceDivorce() { SetMarryInfo(SMarryInfo()); }

}  // namespace Dax
