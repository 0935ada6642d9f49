#include "Logic/MainLogicUI/InterfaceFunEx.h"

namespace Dax {

CInterfaceFunEx::CInterfaceFunEx() {}

CInterfaceFunEx::~CInterfaceFunEx() {}

bool CInterfaceFunEx::ccTouchBegan(engine::Touch* touch, engine::Event* event) {
    (void)touch;
    (void)event;
    return false;
}

}  // namespace Dax
