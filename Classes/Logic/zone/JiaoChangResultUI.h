#pragma once
// The drill-ground result window: made hidden by the UI hub on 465 and shown by the
// result, with the score, the best combo and either the rewards (bound gold and
// experience) or a no-score notice; its exit button asks the server to take the hero out
// and closes it (466).

#include <string>

#include "SDK/core/CEventDispatcher.h"
#include "SDK/core/CObjectBase.h"
#include "SDK/gui/CWindowHolder.h"

class CJCDataUpdate;

namespace Dax {

class CButton;
class CStaticText;
class CWidget;

class CJiaoChangResultUI : public CObjectBase
{
public:
    static const char* const kLayout;  // "ui/jc_jiesuan.ui"

    CJiaoChangResultUI();
    ~CJiaoChangResultUI() override;

    // False when the set-up fails.
    bool CreateUI();
    bool InitContentTxt();

    CWidgetForm* GetForm() const { return m_window.GetWindow(); }

    // Up to 9999 in decimal, above in tens of thousands with one decimal and "W".
    static std::string RewardText(long long value);
    // floor(score / 2 + 100).
    static int BoundGold(int score);
    // score × meditation experience + 100, in 64 bits: large scores overflow 32.
    static long long Experience(int score, int meditationExp);

private:
    CJiaoChangResultUI(const CJiaoChangResultUI&) = delete;
    CJiaoChangResultUI& operator=(const CJiaoChangResultUI&) = delete;

    bool _Init();
    void _Clear();
    void _RefreshResultUI(CJCDataUpdate& event);
    void _OnExitBtnClicked(CWidget* widget);

    CWindowHolder m_window;
    CListenerSet m_listeners;
    CWidgetForm* m_pReward = nullptr;
    CWidgetForm* m_pNoScore = nullptr;
    CStaticText* m_pScore = nullptr;
    CStaticText* m_pCombo = nullptr;
    CStaticText* m_pExp = nullptr;
    CStaticText* m_pGold = nullptr;
    CButton* m_pExit = nullptr;
};

} // namespace Dax
