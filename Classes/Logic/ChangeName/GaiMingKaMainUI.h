#pragma once
// The rename-card main panel. What stands here so far: the calls the UI hub makes, each
// noted in the panel journal.

#include "SDK/core/CObjectBase.h"

namespace Dax {

class CGaiMingKaMainUI : public CObjectBase
{
public:
    CGaiMingKaMainUI();
    ~CGaiMingKaMainUI() override;

    // A new, set-up main panel.
    static CGaiMingKaMainUI* Create();
    void update(float dt);

private:
    CGaiMingKaMainUI(const CGaiMingKaMainUI&) = delete;
    CGaiMingKaMainUI& operator=(const CGaiMingKaMainUI&) = delete;
};

} // namespace Dax
