#pragma once
// The zone countdown HUD. What stands here so far: the calls the UI hub makes,
// each noted in the panel journal; the feature fills them in.

#include "SDK/core/CObjectBase.h"

namespace Dax {

class CCountDownTimeUI : public CObjectBase
{
public:
    CCountDownTimeUI();
    ~CCountDownTimeUI() override;

    void Init(int value);
    void Destroy();
    void Update(float dt);

private:
    CCountDownTimeUI(const CCountDownTimeUI&) = delete;
    CCountDownTimeUI& operator=(const CCountDownTimeUI&) = delete;
};

} // namespace Dax
