#include "Logic/MainLogicUI/FlowersBtn.h"

#include "Utility/PanelJournal.h"

namespace Dax {

CFlowersBtn::CFlowersBtn() {
    PanelJournal("CFlowersBtn::CFlowersBtn");
}

CFlowersBtn::~CFlowersBtn() {
    PanelJournal("CFlowersBtn::~CFlowersBtn");
}

void CFlowersBtn::Init() {
    PanelJournal("CFlowersBtn::Init");
}

void CFlowersBtn::MessageProc(unsigned int id, const void* payload, unsigned int length) {
    (void)id;
    (void)payload;
    (void)length;
    PanelJournal("CFlowersBtn::MessageProc");
}

void CFlowersBtn::SetFormShow(bool show) {
    PanelJournal("CFlowersBtn::SetFormShow");
    m_bFormShow = show;
}

void CFlowersBtn::update(float dt) {
    (void)dt;
    PanelJournal("CFlowersBtn::update");
}

}  // namespace Dax
