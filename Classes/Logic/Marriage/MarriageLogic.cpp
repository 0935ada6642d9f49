#include "Logic/Marriage/MarriageLogic.h"

#include <algorithm>

#include "Message/CPublicDispatcher.h"
#include "Message/MsgIds.h"
#include "SDK/gui/CWidgetForm.h"
#include "SDK/core/Events.h"
#include "Utility/PanelJournal.h"

namespace Dax {

CMarriageLogic::CMarriageLogic() {}

CMarriageLogic::~CMarriageLogic() {}

int CMarriageLogic::MessageProc(unsigned int id, const void* payload, unsigned int length) {
    switch (id) {
        case MsgId::kWeddingList:
            MsgResWeddingList(payload, length);
            return 1;
        case MsgId::kAmuletMateShow:
            ShowMate();
            return 1;
        case MsgId::kAmuletMateRemove:
            DisableMate();
            return 1;
        default:
            PanelJournal("CMarriageLogic::MessageProc");
            return 1;
    }
}

CWidgetForm* CMarriageLogic::InitWeddingList() const { return CWidgetForm::Node("ui/feastlist.ui"); }

void CMarriageLogic::MsgResWeddingList(const void*, unsigned int) {
    // The list's entries come with the marriage feature; the amulet window's feast page
    // is rebuilt on the event.
    CWeddingListUpdate updated;
    if (CPublicDispatcher* bus = CPublicDispatcher::GetInstance()) bus->DispatchEvent(updated);
}

void CMarriageLogic::ShowMate() { PanelJournal("CMarriageLogic::ShowMate"); }

void CMarriageLogic::DisableMate() { PanelJournal("CMarriageLogic::DisableMate"); }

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
