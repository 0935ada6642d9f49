#pragma once
// The zhenqi condensing (pill) panel, made on 10130 and deleted on 10131; its tick
// repeats a held +/- and sends the condense request. What stands here so far is
// what the UI hub calls; the panel comes with the meditation feature.

#include "SDK/core/CObjectBase.h"

namespace Dax {

class CNingDanLogic : public CObjectBase {
public:
    CNingDanLogic();
    ~CNingDanLogic() override;

    void Init();
    void Update(float dt);

private:
    CNingDanLogic(const CNingDanLogic&) = delete;
    CNingDanLogic& operator=(const CNingDanLogic&) = delete;
};

}  // namespace Dax
