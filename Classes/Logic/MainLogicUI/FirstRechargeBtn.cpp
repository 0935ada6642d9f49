#include "Logic/MainLogicUI/FirstRechargeBtn.h"

#include "Utility/PanelJournal.h"

namespace Dax {

CFirstRechargeBtn::CFirstRechargeBtn() {
    PanelJournal("CFirstRechargeBtn::CFirstRechargeBtn");
}

CFirstRechargeBtn::~CFirstRechargeBtn() {
    PanelJournal("CFirstRechargeBtn::~CFirstRechargeBtn");
}

void CFirstRechargeBtn::Init() {
    PanelJournal("CFirstRechargeBtn::Init");
}

void CFirstRechargeBtn::Destory() {
    PanelJournal("CFirstRechargeBtn::Destory");
}

void CFirstRechargeBtn::HideBtn(bool hide) {
    PanelJournal("CFirstRechargeBtn::HideBtn");
    m_bHidden = hide;
}

void CFirstRechargeBtn::MessageProc(unsigned int id, const void* payload, unsigned int length) {
    (void)id;
    (void)payload;
    (void)length;
    PanelJournal("CFirstRechargeBtn::MessageProc");
}

}  // namespace Dax
