#include "Logic/FourBeasts/FourBeastsLogic.h"

namespace Dax {

CFourBeastsLogic::CFourBeastsLogic() {}

CFourBeastsLogic::~CFourBeastsLogic() {}

void CFourBeastsLogic::Update(float dt) { (void)dt; }

bool CFourBeastsLogic::MessageProc(unsigned int id, const void* payload, unsigned int length) {
    (void)id;
    (void)payload;
    (void)length;
    return false;
}

}  // namespace Dax
