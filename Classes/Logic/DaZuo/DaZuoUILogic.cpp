#include "Logic/DaZuo/DaZuoUILogic.h"

#include "Utility/PanelJournal.h"

namespace Dax {

CDaZuoUILogic::CDaZuoUILogic() {
    PanelJournal("CDaZuoUILogic::CDaZuoUILogic");
}

CDaZuoUILogic::~CDaZuoUILogic() {
    PanelJournal("CDaZuoUILogic::~CDaZuoUILogic");
}

void CDaZuoUILogic::Init() {
    PanelJournal("CDaZuoUILogic::Init");
}

void CDaZuoUILogic::MessageProc(unsigned int id, const void* payload, unsigned int length) {
    (void)id;
    (void)payload;
    (void)length;
    PanelJournal("CDaZuoUILogic::MessageProc");
}

void CDaZuoUILogic::SaveDazuoInfo(bool save) {
    (void)save;
    PanelJournal("CDaZuoUILogic::SaveDazuoInfo");
}

void CDaZuoUILogic::update(float dt) {
    (void)dt;
    PanelJournal("CDaZuoUILogic::update");
}

}  // namespace Dax
