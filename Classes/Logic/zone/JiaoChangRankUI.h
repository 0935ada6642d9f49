#pragma once
// The drill-ground ranking HUD. What stands here so far: the calls the UI hub makes,
// each noted in the panel journal; the feature fills them in.

#include "SDK/core/CObjectBase.h"

namespace Dax {

class CJiaoChangRankUI : public CObjectBase
{
public:
    CJiaoChangRankUI();
    ~CJiaoChangRankUI() override;

    // False when the set-up fails.
    bool CreateUI();
    void Update(float dt);

private:
    CJiaoChangRankUI(const CJiaoChangRankUI&) = delete;
    CJiaoChangRankUI& operator=(const CJiaoChangRankUI&) = delete;
};

} // namespace Dax
