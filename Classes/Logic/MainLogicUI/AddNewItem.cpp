#include "Logic/MainLogicUI/AddNewItem.h"

#include "Utility/PanelJournal.h"

namespace Dax {

CAddNewItem::CAddNewItem() {
    PanelJournal("CAddNewItem::CAddNewItem");
}

CAddNewItem::~CAddNewItem() {
    PanelJournal("CAddNewItem::~CAddNewItem");
}

void CAddNewItem::Init(CDataParse& parser) {
    (void)parser;
    PanelJournal("CAddNewItem::Init");
}

}  // namespace Dax
