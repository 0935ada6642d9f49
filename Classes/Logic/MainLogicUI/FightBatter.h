#pragma once
// The combo and kill-streak counter of the HUD, fed by server 141101. The UI hub
// makes it once (the constructor is its whole set-up) and keeps it for its life.
// What stands here so far is what the hub calls; the counter comes with the HUD.

#include "SDK/core/CObjectBase.h"

namespace Dax {

class CFightBatter : public CObjectBase {
public:
    CFightBatter();
    ~CFightBatter() override;

    void MessageProc(unsigned int id, const void* payload, unsigned int length);
    void Update(float dt);

private:
    CFightBatter(const CFightBatter&) = delete;
    CFightBatter& operator=(const CFightBatter&) = delete;
};

}  // namespace Dax
