#pragma once
// The hidden-weapon skill-book learning panel. What stands here so far: the calls the UI
// hub makes, each noted in the panel journal.

#include "SDK/core/CObjectBase.h"

namespace Dax {

class CDataParse;

class CHiddenWeaponSkillLearnUI : public CObjectBase
{
public:
    CHiddenWeaponSkillLearnUI();
    ~CHiddenWeaponSkillLearnUI() override;

    // Built from the routing's parser.
    void Init(CDataParse& parser);
    void Destroy();

private:
    CHiddenWeaponSkillLearnUI(const CHiddenWeaponSkillLearnUI&) = delete;
    CHiddenWeaponSkillLearnUI& operator=(const CHiddenWeaponSkillLearnUI&) = delete;
};

} // namespace Dax
