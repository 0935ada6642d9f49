#pragma once
// The tip of one dragon-origin star map "ui/skill_lyxf_tips.ui": its stars' attribute
// sums and its skills. The tip manager owns it.

#include "Engine/Types.h"
#include "SDK/core/CObjectBase.h"

namespace Dax {

// The star map (valid 1-9) and the state the server reports for it.
struct SLongYuanStarMapTipsInfo {
    unsigned char cStarMap = 0;
    unsigned char cState = 0;
};

class CStarMapTipsUI : public CObjectBase
{
public:
    CStarMapTipsUI();
    ~CStarMapTipsUI() override;

    void ShowStarMapTipsUI(SLongYuanStarMapTipsInfo info);
    void Close();
    bool IsContainsPoint(const engine::Vec2& point) const;

private:
    CStarMapTipsUI(const CStarMapTipsUI&) = delete;
    CStarMapTipsUI& operator=(const CStarMapTipsUI&) = delete;
};

} // namespace Dax
