#pragma once
// The contest-island controller. What stands here so far: the calls the UI hub makes,
// each noted in the panel journal; the feature fills them in.

#include "Logic/GameUI/CUILogicBase.h"

namespace Dax {

class CRaceIslandLogic : public CUILogicBase
{
public:
    CRaceIslandLogic();
    ~CRaceIslandLogic() override;

    void Update(float dt) override;
    int MessageProc(unsigned int id, const void* payload, unsigned int length) override;
    void OpenUI() override;
    void CloseUI() override;

private:
    CRaceIslandLogic(const CRaceIslandLogic&) = delete;
    CRaceIslandLogic& operator=(const CRaceIslandLogic&) = delete;
};

} // namespace Dax
