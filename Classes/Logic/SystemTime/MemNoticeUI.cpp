#include "Logic/SystemTime/MemNoticeUI.h"

#include "Utility/PanelJournal.h"

namespace Dax {

CMemNoticeUI::CMemNoticeUI() {
    PanelJournal("CMemNoticeUI::CMemNoticeUI");
}

CMemNoticeUI::~CMemNoticeUI() {
    PanelJournal("CMemNoticeUI::~CMemNoticeUI");
}

void CMemNoticeUI::OpenUI() {
    PanelJournal("CMemNoticeUI::OpenUI");
}

void CMemNoticeUI::CloseUI() {
    PanelJournal("CMemNoticeUI::CloseUI");
}

}  // namespace Dax
