#pragma once
// Stall and trade. What stands here so far: the singleton the game world keeps
// and ticks; client 10070, 122101-122109, 122111 and 122112 are read by the
// trade feature.

#include "SDK/core/Singleton.h"

namespace Dax {

class CTradeSystem : public CSingleton<CTradeSystem> {
public:
    CTradeSystem();
    virtual ~CTradeSystem();

    void Update(float dt);

    // client 10070, 122101-122109, 122111, 122112; false for every id until the feature reads them.
    bool MessageProc(unsigned int id, const void* payload, unsigned int length);

    // Asks the server to open a face-to-face trade with a player (122201); no check here.
    void TradeRequest(unsigned long long playerId);

private:
    CTradeSystem(const CTradeSystem&) = delete;
    CTradeSystem& operator=(const CTradeSystem&) = delete;
};

}  // namespace Dax
