#include "Logic/MainLogicUI/MultiRechargeBtn.h"

#include "Utility/PanelJournal.h"

namespace Dax {

CMultiRechargeBtn::CMultiRechargeBtn() {
    PanelJournal("CMultiRechargeBtn::CMultiRechargeBtn");
}

CMultiRechargeBtn::~CMultiRechargeBtn() {
    PanelJournal("CMultiRechargeBtn::~CMultiRechargeBtn");
}

void CMultiRechargeBtn::Init() {
    PanelJournal("CMultiRechargeBtn::Init");
}

void CMultiRechargeBtn::HideBtn(bool hide) {
    PanelJournal("CMultiRechargeBtn::HideBtn");
    m_bHidden = hide;
}

void CMultiRechargeBtn::MessageProc(unsigned int id, const void* payload, unsigned int length) {
    (void)id;
    (void)payload;
    (void)length;
    PanelJournal("CMultiRechargeBtn::MessageProc");
}

}  // namespace Dax
