#include "Logic/OthersHead/NearInfoLogic.h"

#include "Utility/PanelJournal.h"

namespace Dax {

CNearInfoLogic* CNearInfoLogic::Create() {
    CNearInfoLogic* list = new CNearInfoLogic();
    PanelJournal("CNearInfoLogic::Create");
    return list;
}

CNearInfoLogic::CNearInfoLogic() {
    PanelJournal("CNearInfoLogic::CNearInfoLogic");
}

CNearInfoLogic::~CNearInfoLogic() {
    PanelJournal("CNearInfoLogic::~CNearInfoLogic");
}

void CNearInfoLogic::MessageProc(unsigned int id, const void* payload, unsigned int length) {
    (void)id;
    (void)payload;
    (void)length;
    PanelJournal("CNearInfoLogic::MessageProc");
}

}  // namespace Dax
