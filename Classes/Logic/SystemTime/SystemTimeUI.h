#pragma once
// The HUD clock, refreshed every few seconds from its tick. What stands here so
// far is what the UI hub calls (Inti builds it, Destroy removes it); the clock
// comes with its feature.

#include "SDK/core/CObjectBase.h"

namespace Dax {

class CSystemTimeUI : public CObjectBase {
public:
    CSystemTimeUI();
    ~CSystemTimeUI() override;

    void Inti();
    void Destroy();
    void update(float dt);

private:
    CSystemTimeUI(const CSystemTimeUI&) = delete;
    CSystemTimeUI& operator=(const CSystemTimeUI&) = delete;
};

}  // namespace Dax
