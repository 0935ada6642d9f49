#pragma once
// The double-seventh flowers. What stands here so far: the singleton the game
// world keeps; 176101 and 176102 are read by the marriage feature.

#include "SDK/core/Singleton.h"

namespace Dax {

class CQiXiFlowerLogic : public CSingleton<CQiXiFlowerLogic> {
public:
    CQiXiFlowerLogic();
    virtual ~CQiXiFlowerLogic();

    // 176101, 176102; false for every id until the feature reads them.
    bool MessageProc(unsigned int id, const void* payload, unsigned int length);

private:
    CQiXiFlowerLogic(const CQiXiFlowerLogic&) = delete;
    CQiXiFlowerLogic& operator=(const CQiXiFlowerLogic&) = delete;
};

}  // namespace Dax
