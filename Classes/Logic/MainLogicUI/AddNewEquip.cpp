#include "Logic/MainLogicUI/AddNewEquip.h"

#include "Utility/PanelJournal.h"

namespace Dax {

CAddNewEquip::CAddNewEquip() {
    PanelJournal("CAddNewEquip::CAddNewEquip");
}

CAddNewEquip::~CAddNewEquip() {
    PanelJournal("CAddNewEquip::~CAddNewEquip");
}

void CAddNewEquip::Init(CDataParse& parser) {
    (void)parser;
    PanelJournal("CAddNewEquip::Init");
}

void CAddNewEquip::ReSetInfo(CDataParse& parser) {
    (void)parser;
    PanelJournal("CAddNewEquip::ReSetInfo");
}

}  // namespace Dax
