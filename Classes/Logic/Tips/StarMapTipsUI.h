#pragma once
// The tip of one dragon-origin star map "ui/skill_lyxf_tips.ui": its name, the totals of
// the seven attributes all its stars give, up to two skills its stars teach, and the
// state the server reports for it. The tip manager owns it; it stands inside the skill
// book window and shows nothing while that window is not open.

#include "Engine/Types.h"
#include "SDK/core/CObjectBase.h"
#include "SDK/gui/CWindowHolder.h"

namespace Dax {

class CWidget;
class CWidgetForm;

// The star map (valid 1-9) and the state the server reports for it.
struct SLongYuanStarMapTipsInfo {
    unsigned char cStarMap = 0;
    unsigned char cState = 0;
};

class CStarMapTipsUI : public CObjectBase
{
public:
    static const char* const kLayout;    // "ui/skill_lyxf_tips.ui"
    static const char* const kHostName;  // "skill", the skill book window
    enum { kMaxStarMap = 9, kAttrCount = 7, kSkillLines = 2 };

    CStarMapTipsUI();
    ~CStarMapTipsUI() override;

    void ShowStarMapTipsUI(SLongYuanStarMapTipsInfo info);
    void Close();
    // Only a tip standing in the skill book window answers, by its own bounds.
    bool IsContainsPoint(const engine::Vec2& point) const;

    // Stars of a star map: 15 for 1-3, 20 for 4-6, 25 for 7-9; 0 outside.
    static int StarCount(int starMap);

    // What tests read back: the window held (shown or not).
    CWidgetForm* GetWindow() const { return m_window.GetWindow(); }
    bool IsShown() const;

private:
    CStarMapTipsUI(const CStarMapTipsUI&) = delete;
    CStarMapTipsUI& operator=(const CStarMapTipsUI&) = delete;

    void _InitTextContent(SLongYuanStarMapTipsInfo info);
    void InitContentTxt();
    void _OnTipsUIFormClicked(CWidget* button);

    CWindowHolder m_window;
};

} // namespace Dax
