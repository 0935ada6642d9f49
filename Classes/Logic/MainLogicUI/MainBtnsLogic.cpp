#include "Logic/MainLogicUI/MainBtnsLogic.h"

#include "Utility/PanelJournal.h"

namespace Dax {

namespace {

const int kSlotType[CMainBtnsLogic::kSlotCount] = {101, 102, 103, 104, 105, 106, 107, 108, 706, 110, 705, 109};

}  // namespace

CMainBtnsLogic::CMainBtnsLogic() {
    PanelJournal("CMainBtnsLogic::CMainBtnsLogic");
}

CMainBtnsLogic::~CMainBtnsLogic() {
    PanelJournal("CMainBtnsLogic::~CMainBtnsLogic");
}

bool CMainBtnsLogic::Init() {
    PanelJournal("CMainBtnsLogic::Init");
    return true;
}

int CMainBtnsLogic::MessageProc(unsigned int id, const void* payload, unsigned int length) {
    (void)payload;
    (void)length;
    PanelJournal("CMainBtnsLogic::MessageProc");
    // Only the unlock message is the row's; the collapse pair and the rest are not.
    return id == kMsgUnlock ? 1 : 0;
}

void CMainBtnsLogic::DoBeforeDestroy() {
    PanelJournal("CMainBtnsLogic::DoBeforeDestroy");
}

void CMainBtnsLogic::update(float dt) {
    (void)dt;
    PanelJournal("CMainBtnsLogic::update");
}

void CMainBtnsLogic::GetNewFuncPosByType(int type, engine::Vec2& point) {
    (void)type;
    (void)point;
}

engine::Vec2 CMainBtnsLogic::GetBackpackPos() const {
    return engine::Vec2();
}

CWidgetForm* CMainBtnsLogic::GetOneForm() const {
    return m_pForm[0];
}

CWidgetForm* CMainBtnsLogic::GetFormByPos(int slot) const {
    return slot >= 0 && slot < kSlotCount ? m_pForm[slot] : nullptr;
}

int CMainBtnsLogic::GetPosByType(int type) {
    for (int slot = 0; slot < kSlotCount; ++slot)
        if (kSlotType[slot] == type)
            return slot;
    return -1;
}

int CMainBtnsLogic::GetTypeByPos(int slot) {
    return slot >= 0 && slot < kSlotCount ? kSlotType[slot] : 0;
}

bool CMainBtnsLogic::IsSlotPresent(int slot) const {
    return slot >= 0 && slot < kSlotCount && m_bPresent[slot];
}

}  // namespace Dax
