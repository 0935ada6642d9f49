#include "Logic/Trade/TradeSystem.h"

namespace Dax {

CTradeSystem::CTradeSystem() {}

CTradeSystem::~CTradeSystem() {}

void CTradeSystem::Update(float dt) { (void)dt; }

bool CTradeSystem::MessageProc(unsigned int id, const void* payload, unsigned int length) {
    (void)id;
    (void)payload;
    (void)length;
    return false;
}

}  // namespace Dax
