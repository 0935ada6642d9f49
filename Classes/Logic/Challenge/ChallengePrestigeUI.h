#pragma once
// The arena's prestige panel: what prestige is, in one fixed text. A side panel the arena
// logic opens and closes by its id.

#include "SDK/core/CObjectBase.h"
#include "SDK/gui/CWindowHolder.h"

namespace Dax {

class CWidget;

class CChallengePrestigeUI : public CObjectBase
{
public:
    static const char* const kLayout;  // "ui/QX_ww.ui"
    static const int kPanelId = 1004;

    CChallengePrestigeUI();
    ~CChallengePrestigeUI() override;

    void Init();
    void DestroyUI();
    void OnCloseBtnClick(CWidget* widget);

    CWidgetForm* GetWindow() const { return m_window.GetWindow(); }

private:
    CChallengePrestigeUI(const CChallengePrestigeUI&) = delete;
    CChallengePrestigeUI& operator=(const CChallengePrestigeUI&) = delete;

    CWindowHolder m_window;
};

} // namespace Dax
