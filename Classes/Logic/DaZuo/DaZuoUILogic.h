#pragma once
// The meditation HUD: the income of a sit-down (experience, zhenqi, time) and its
// tips. The UI hub makes it on 152, deletes it on 153 and ticks it every frame;
// its income message is 136103. What stands here so far is what the hub calls;
// the panel comes with the meditation feature.

#include "SDK/core/CObjectBase.h"

namespace Dax {

class CDaZuoUILogic : public CObjectBase {
public:
    CDaZuoUILogic();
    ~CDaZuoUILogic() override;

    void Init();
    void MessageProc(unsigned int id, const void* payload, unsigned int length);
    void SaveDazuoInfo(bool save);
    void update(float dt);

private:
    CDaZuoUILogic(const CDaZuoUILogic&) = delete;
    CDaZuoUILogic& operator=(const CDaZuoUILogic&) = delete;
};

}  // namespace Dax
