#include "Logic/MapLogic/Maplogic.h"

namespace Dax {

CMaplogic::CMaplogic() {}

CMaplogic::~CMaplogic() {}

bool CMaplogic::MessageProc(unsigned int id, const void* payload, unsigned int length) {
    (void)id;
    (void)payload;
    (void)length;
    return false;
}

}  // namespace Dax
