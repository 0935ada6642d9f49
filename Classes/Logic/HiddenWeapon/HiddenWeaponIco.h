#pragma once
// The hidden-weapon skill icon of the HUD. What stands here so far: the calls the UI hub
// makes, each noted in the panel journal.

#include "SDK/core/CObjectBase.h"

namespace Dax {

class CHiddenWeaponIco : public CObjectBase
{
public:
    CHiddenWeaponIco();
    ~CHiddenWeaponIco() override;

    void Init();
    void Destroy();

private:
    CHiddenWeaponIco(const CHiddenWeaponIco&) = delete;
    CHiddenWeaponIco& operator=(const CHiddenWeaponIco&) = delete;
};

} // namespace Dax
