#pragma once
// The rename card. What stands here so far: the singleton the game world keeps;
// 103128, 103142 and 103143 are read by the character panels.

#include "SDK/core/Singleton.h"

namespace Dax {

class CChangeNameCardLogic : public CSingleton<CChangeNameCardLogic> {
public:
    CChangeNameCardLogic();
    virtual ~CChangeNameCardLogic();

    // 103128, 103142, 103143; false for every id until the feature reads them.
    bool MessageProc(unsigned int id, const void* payload, unsigned int length);
    // Per frame: the rename cooldown; noted in the panel journal until the feature
    // counts it down.
    void Update(float dt);

private:
    CChangeNameCardLogic(const CChangeNameCardLogic&) = delete;
    CChangeNameCardLogic& operator=(const CChangeNameCardLogic&) = delete;
};

}  // namespace Dax
