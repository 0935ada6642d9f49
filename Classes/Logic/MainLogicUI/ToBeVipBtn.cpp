#include "Logic/MainLogicUI/ToBeVipBtn.h"

#include "Utility/PanelJournal.h"

namespace Dax {

CToBeVipBtn::CToBeVipBtn() {
    PanelJournal("CToBeVipBtn::CToBeVipBtn");
}

CToBeVipBtn::~CToBeVipBtn() {
    PanelJournal("CToBeVipBtn::~CToBeVipBtn");
}

void CToBeVipBtn::Init() {
    PanelJournal("CToBeVipBtn::Init");
}

void CToBeVipBtn::Destory() {
    PanelJournal("CToBeVipBtn::Destory");
}

void CToBeVipBtn::HideBtn(bool hide) {
    PanelJournal("CToBeVipBtn::HideBtn");
    m_bHidden = hide;
}

void CToBeVipBtn::MessageProc(unsigned int id, const void* payload, unsigned int length) {
    (void)id;
    (void)payload;
    (void)length;
    PanelJournal("CToBeVipBtn::MessageProc");
}

}  // namespace Dax
