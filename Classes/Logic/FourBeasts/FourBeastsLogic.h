#pragma once
// The four spirit beasts. What stands here so far: the singleton the game world
// keeps and ticks; client 10142, 10143, 10146-10148, 10151, 178101 and 178102
// are read by the beasts feature.

#include "SDK/core/Singleton.h"

namespace Dax {

class CFourBeastsLogic : public CSingleton<CFourBeastsLogic> {
public:
    CFourBeastsLogic();
    virtual ~CFourBeastsLogic();

    void Update(float dt);

    // client 10142, 10143, 10146-10148, 10151, 178101, 178102; false for every id until the feature reads them.
    bool MessageProc(unsigned int id, const void* payload, unsigned int length);

private:
    CFourBeastsLogic(const CFourBeastsLogic&) = delete;
    CFourBeastsLogic& operator=(const CFourBeastsLogic&) = delete;
};

}  // namespace Dax
