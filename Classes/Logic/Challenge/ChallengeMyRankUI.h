#pragma once
// The arena's my-rank panel: the top ten, and the hero's own row when the hero is not among
// them. A side panel the arena logic opens and closes by its id.

#include "SDK/core/CObjectBase.h"
#include "SDK/gui/CWindowHolder.h"

namespace Dax {

class CWidget;

class CChallengeMyRankUI : public CObjectBase
{
public:
    static const char* const kLayout;  // "ui/QX_paiming.ui"
    static const int kPanelId = 1001;

    CChallengeMyRankUI();
    ~CChallengeMyRankUI() override;

    void Init();
    void DestroyUI();
    void OnCloseBtnClick(CWidget* widget);

    CWidgetForm* GetWindow() const { return m_window.GetWindow(); }

private:
    CChallengeMyRankUI(const CChallengeMyRankUI&) = delete;
    CChallengeMyRankUI& operator=(const CChallengeMyRankUI&) = delete;

    bool _Fill();

    CWindowHolder m_window;
};

} // namespace Dax
