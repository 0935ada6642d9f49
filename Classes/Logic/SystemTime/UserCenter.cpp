#include "Logic/SystemTime/UserCenter.h"

#include "Utility/PanelJournal.h"

namespace Dax {

CUserCenter::CUserCenter() {
    PanelJournal("CUserCenter::CUserCenter");
}

CUserCenter::~CUserCenter() {
    PanelJournal("CUserCenter::~CUserCenter");
}

bool CUserCenter::Init() {
    return PanelJournal("CUserCenter::Init");
}

int CUserCenter::MessageProc(unsigned int id, const void* payload, unsigned int length) {
    (void)payload;
    (void)length;
    PanelJournal("CUserCenter::MessageProc");
    // The collapse pair is its own; any other id is not.
    return (id == kMsgHide || id == kMsgShow) ? 1 : 0;
}

void CUserCenter::update(float dt) {
    (void)dt;
    PanelJournal("CUserCenter::update");
}

}  // namespace Dax
