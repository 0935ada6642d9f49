#pragma once
// The skill-bar slot swap panel; constructor only. What stands here so far: the calls
// the UI hub makes, each noted in the panel journal.

#include "SDK/core/CObjectBase.h"

namespace Dax {

class CSkillChangeUI : public CObjectBase
{
public:
    CSkillChangeUI();
    ~CSkillChangeUI() override;

    // 10081: the swap source and target.
    int MessageProc(unsigned int id, const void* payload, unsigned int length);

private:
    CSkillChangeUI(const CSkillChangeUI&) = delete;
    CSkillChangeUI& operator=(const CSkillChangeUI&) = delete;
};

} // namespace Dax
