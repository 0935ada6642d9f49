#include "Logic/MainLogicUI/TopUI/ActivityFunBtn.h"

#include "Utility/PanelJournal.h"

namespace Dax {

CActivityFunBtn::CActivityFunBtn() {
    PanelJournal("CActivityFunBtn::CActivityFunBtn");
}

CActivityFunBtn::~CActivityFunBtn() {
    PanelJournal("CActivityFunBtn::~CActivityFunBtn");
}

void CActivityFunBtn::Init(int entry) {
    PanelJournal("CActivityFunBtn::Init");
    m_nEntry = entry;
}

void CActivityFunBtn::CloseUI() {
    PanelJournal("CActivityFunBtn::CloseUI");
    m_nEntry = -1;
}

void CActivityFunBtn::MessageProc(unsigned int id, const void* payload, unsigned int length) {
    (void)id;
    (void)payload;
    (void)length;
    PanelJournal("CActivityFunBtn::MessageProc");
}

void CActivityFunBtn::Update(float dt) {
    (void)dt;
    PanelJournal("CActivityFunBtn::Update");
}

}  // namespace Dax
