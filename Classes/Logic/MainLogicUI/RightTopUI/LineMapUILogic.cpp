#include "Logic/MainLogicUI/RightTopUI/LineMapUILogic.h"

#include "Logic/MapLogic/Maplogic.h"
#include "Message/MsgIds.h"
#include "Utility/PanelJournal.h"
#include "Utility/SendMsg.h"

namespace Dax {

CLineMapUILogic::CLineMapUILogic() {
    PanelJournal("CLineMapUILogic::CLineMapUILogic");
}

CLineMapUILogic::~CLineMapUILogic() {
    PanelJournal("CLineMapUILogic::~CLineMapUILogic");
    delete m_pMaplogic;
    m_pMaplogic = nullptr;
}

void CLineMapUILogic::Init() {
    PanelJournal("CLineMapUILogic::Init");
    _InitMapUILogic();
}

void CLineMapUILogic::_InitMapUILogic() {
    CMaplogic* panel = CMaplogic::GetInstance();
    if (!panel) {
        panel = new CMaplogic();
        m_pMaplogic = panel;
    }
    panel->Initialize();
}

void CLineMapUILogic::OnMapButton(CWidget* widget) {
    (void)widget;
    SendMsg(MsgId::kMapPanelToggle, nullptr, 0);
    SendMsg(MsgId::kMapButtonTapped, nullptr, 0);
}

void CLineMapUILogic::MessageProc(unsigned int id, const void* payload, unsigned int length) {
    PanelJournal("CLineMapUILogic::MessageProc");
    if (id == 291 || id == 292)
        return;  // the piece's own buttons come with the HUD
    if (CMaplogic* panel = CMaplogic::GetInstance())
        panel->MessageProc(id, payload, length);
}

}  // namespace Dax
