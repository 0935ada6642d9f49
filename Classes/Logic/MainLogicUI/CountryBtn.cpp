#include "Logic/MainLogicUI/CountryBtn.h"

#include "Utility/PanelJournal.h"

namespace Dax {

CCountryBtn::CCountryBtn() {
    PanelJournal("CCountryBtn::CCountryBtn");
}

CCountryBtn::~CCountryBtn() {
    PanelJournal("CCountryBtn::~CCountryBtn");
}

void CCountryBtn::Init() {
    PanelJournal("CCountryBtn::Init");
}

void CCountryBtn::MessageProc(unsigned int id, const void* payload, unsigned int length) {
    (void)id;
    (void)payload;
    (void)length;
    PanelJournal("CCountryBtn::MessageProc");
}

void CCountryBtn::SetFormShow(bool show) {
    PanelJournal("CCountryBtn::SetFormShow");
    m_bFormShow = show;
}

void CCountryBtn::update(float dt) {
    (void)dt;
    PanelJournal("CCountryBtn::update");
}

}  // namespace Dax
