#include "Logic/OthersHead/OthersHeadUILogic.h"

#include "Utility/PanelJournal.h"

namespace Dax {

COthersHeadUILogic::COthersHeadUILogic() {
    PanelJournal("COthersHeadUILogic::COthersHeadUILogic");
}

COthersHeadUILogic::~COthersHeadUILogic() {
    PanelJournal("COthersHeadUILogic::~COthersHeadUILogic");
}

void COthersHeadUILogic::DestroyHeadUIShow() {
    PanelJournal("COthersHeadUILogic::DestroyHeadUIShow");
}

}  // namespace Dax
