#pragma once
// The skill book window. What stands here so far: the calls the UI hub makes, each noted
// in the panel journal; the window comes with the feature.

#include "SDK/core/CObjectBase.h"

namespace Dax {

class CSkillUI : public CObjectBase
{
public:
    CSkillUI();
    ~CSkillUI() override;

    // False leaves the hub without a skill book.
    bool Init();
    // Local 209-211, server 115104.
    int MessageProc(unsigned int id, const void* payload, unsigned int length);
    void Update(float dt);

private:
    CSkillUI(const CSkillUI&) = delete;
    CSkillUI& operator=(const CSkillUI&) = delete;
};

} // namespace Dax
