#include "Logic/MainLogicUI/NeiLiDunLogic.h"

#include "Eneity/Role/Role.h"
#include "Utility/PanelJournal.h"

namespace Dax {

CNeiLiDunLogic::CNeiLiDunLogic() {}

CNeiLiDunLogic::~CNeiLiDunLogic() {}

bool CNeiLiDunLogic::CanPress() const {
    CRole* hero = CRole::GetInstance();
    return hero && hero->CanDo(EOperateSign_NeiLiDun);
}

void CNeiLiDunLogic::Init() {
    PanelJournal("CNeiLiDunLogic::Init");
}

void CNeiLiDunLogic::MessageProc(unsigned int id, const void* payload, unsigned int length) {
    (void)id;
    (void)payload;
    (void)length;
    PanelJournal("CNeiLiDunLogic::MessageProc");
}

void CNeiLiDunLogic::update(float dt) {
    (void)dt;
    PanelJournal("CNeiLiDunLogic::update");
}

}  // namespace Dax
