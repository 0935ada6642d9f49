#pragma once
// The hidden-weapon bless tip. What stands here so far: the calls the UI hub makes, each
// noted in the panel journal.

#include "SDK/core/CObjectBase.h"

namespace Dax {

class CHiddenWeaponBlessTipsUI : public CObjectBase
{
public:
    CHiddenWeaponBlessTipsUI();
    ~CHiddenWeaponBlessTipsUI() override;

    bool CreateUI();

private:
    CHiddenWeaponBlessTipsUI(const CHiddenWeaponBlessTipsUI&) = delete;
    CHiddenWeaponBlessTipsUI& operator=(const CHiddenWeaponBlessTipsUI&) = delete;
};

} // namespace Dax
