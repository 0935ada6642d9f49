#pragma once
// The cloak. What stands here so far: the singleton the game world keeps;
// 170101-170105 are read by the cloak feature.

#include "SDK/core/Singleton.h"

namespace Dax {

class CCLoakLogic : public CSingleton<CCLoakLogic> {
public:
    CCLoakLogic();
    virtual ~CCLoakLogic();

    // 170101-170105; false for every id until the feature reads them.
    bool MessageProc(unsigned int id, const void* payload, unsigned int length);
    // Per frame: the cloak record's two timers; noted in the panel journal until the
    // feature counts them down.
    void Update(float dt);

private:
    CCLoakLogic(const CCLoakLogic&) = delete;
    CCLoakLogic& operator=(const CCLoakLogic&) = delete;
};

}  // namespace Dax
