#include "Logic/MainLogicUI/NeiLiDunLogic.h"

#include "Eneity/Role/Role.h"

namespace Dax {

CNeiLiDunLogic::CNeiLiDunLogic() {}

CNeiLiDunLogic::~CNeiLiDunLogic() {}

bool CNeiLiDunLogic::CanPress() const {
    CRole* hero = CRole::GetInstance();
    return hero && hero->CanDo(EOperateSign_NeiLiDun);
}

}  // namespace Dax
