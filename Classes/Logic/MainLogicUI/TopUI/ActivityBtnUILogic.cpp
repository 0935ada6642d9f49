#include "Logic/MainLogicUI/TopUI/ActivityBtnUILogic.h"

#include "Utility/PanelJournal.h"

namespace Dax {

CActivityBtnUILogic::CActivityBtnUILogic() {
    PanelJournal("CActivityBtnUILogic::CActivityBtnUILogic");
}

CActivityBtnUILogic::~CActivityBtnUILogic() {
    PanelJournal("CActivityBtnUILogic::~CActivityBtnUILogic");
}

void CActivityBtnUILogic::Init() {
    PanelJournal("CActivityBtnUILogic::Init");
}

void CActivityBtnUILogic::MessageProc(unsigned int id, const void* payload, unsigned int length) {
    (void)id;
    (void)payload;
    (void)length;
    PanelJournal("CActivityBtnUILogic::MessageProc");
}

void CActivityBtnUILogic::SetFormShow(bool show) {
    PanelJournal("CActivityBtnUILogic::SetFormShow");
    m_bFormShow = show;
}

void CActivityBtnUILogic::update(float dt) {
    (void)dt;
    PanelJournal("CActivityBtnUILogic::update");
}

}  // namespace Dax
