#include "Logic/DaZuo/NingDanLogic.h"

#include "Utility/PanelJournal.h"

namespace Dax {

CNingDanLogic::CNingDanLogic() {
    PanelJournal("CNingDanLogic::CNingDanLogic");
}

CNingDanLogic::~CNingDanLogic() {
    PanelJournal("CNingDanLogic::~CNingDanLogic");
}

void CNingDanLogic::Init() {
    PanelJournal("CNingDanLogic::Init");
}

void CNingDanLogic::Update(float dt) {
    (void)dt;
    PanelJournal("CNingDanLogic::Update");
}

}  // namespace Dax
