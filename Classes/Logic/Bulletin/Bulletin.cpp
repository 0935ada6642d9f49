#include "Logic/Bulletin/Bulletin.h"

namespace Dax {

CBulletin::CBulletin() {}

CBulletin::~CBulletin() {}

bool CBulletin::MessageProc(unsigned int id, const void* payload, unsigned int length) {
    (void)id;
    (void)payload;
    (void)length;
    return false;
}

}  // namespace Dax
