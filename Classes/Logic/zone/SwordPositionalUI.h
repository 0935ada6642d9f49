#pragma once
// The sword-formation zone HUD. What stands here so far: the calls the UI hub makes,
// each noted in the panel journal; the feature fills them in.

#include "SDK/core/CObjectBase.h"

namespace Dax {

class CSwordPositionalUI : public CObjectBase
{
public:
    CSwordPositionalUI();
    ~CSwordPositionalUI() override;

    void Init();
    void Destroy();
    void Update(float dt);

private:
    CSwordPositionalUI(const CSwordPositionalUI&) = delete;
    CSwordPositionalUI& operator=(const CSwordPositionalUI&) = delete;
};

} // namespace Dax
