#include "Logic/zone/ShaChangeBaiZhanLogic.h"

namespace Dax {

CShaChangeBaiZhanLogic::CShaChangeBaiZhanLogic() {}

CShaChangeBaiZhanLogic::~CShaChangeBaiZhanLogic() {}

void CShaChangeBaiZhanLogic::Update(float dt) { (void)dt; }

bool CShaChangeBaiZhanLogic::MessageProc(unsigned int id, const void* payload, unsigned int length) {
    (void)id;
    (void)payload;
    (void)length;
    return false;
}

}  // namespace Dax
