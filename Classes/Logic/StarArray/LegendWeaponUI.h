#pragma once
// The legend-weapon window. What stands here so far: the calls the UI hub makes, each
// noted in the panel journal; the window comes with the feature.

#include "SDK/core/CObjectBase.h"

namespace Dax {

class CLegendWeaponUI : public CObjectBase
{
public:
    CLegendWeaponUI();
    ~CLegendWeaponUI() override;

    bool Init();
    // Local 74-110: star array, hidden weapon and cloak pages.
    int MessageProc(unsigned int id, const void* payload, unsigned int length);
    void Update(float dt);

private:
    CLegendWeaponUI(const CLegendWeaponUI&) = delete;
    CLegendWeaponUI& operator=(const CLegendWeaponUI&) = delete;
};

} // namespace Dax
