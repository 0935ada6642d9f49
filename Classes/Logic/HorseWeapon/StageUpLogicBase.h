#pragma once
// The base of the stage-up window sets of the mount weapon. What stands here so far: the
// message slot and the preview pair, each noted in the panel journal; the step windows
// come with the feature.

#include "Logic/GameUI/CUILogicBase.h"

namespace Dax {

class CStageUpLogicBase : public CUILogicBase
{
public:
    CStageUpLogicBase();
    ~CStageUpLogicBase() override;

    // 10087, 10089, 10091 and 10093 close the preview, level-up, requirement and cancel-
    // tip windows.
    int MessageProc(unsigned int id, const void* payload, unsigned int length) override;
    virtual void OpenStageUpShowUI();
    virtual void CloseStageUpShowUI();

private:
    CStageUpLogicBase(const CStageUpLogicBase&) = delete;
    CStageUpLogicBase& operator=(const CStageUpLogicBase&) = delete;
};

} // namespace Dax
