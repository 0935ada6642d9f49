#include "Logic/Friend/FriendManager.h"

namespace Dax {

CFriendManager::CFriendManager() {}

CFriendManager::~CFriendManager() {}

bool CFriendManager::MessageProc(unsigned int id, const void* payload, unsigned int length) {
    (void)id;
    (void)payload;
    (void)length;
    return false;
}

}  // namespace Dax
