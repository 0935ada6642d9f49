#pragma once
// The arena's history panel: the hero's recent fights, one line each, as the last ranking
// reply has them. A side panel the arena logic opens and closes by its id.

#include <ctime>
#include <functional>
#include <string>

#include "SDK/core/CObjectBase.h"
#include "SDK/gui/CWindowHolder.h"

namespace Dax {

class CWidget;
struct SSweepChallengeLogInfoBean;

class CChallengeReadHisMsg : public CObjectBase
{
public:
    static const char* const kLayout;  // "ui/QX_chakan.ui"
    static const int kPanelId = 1005;

    CChallengeReadHisMsg();
    ~CChallengeReadHisMsg() override;

    void Init();
    void DestroyUI();
    void OnCloseBtnClick(CWidget* widget);

    // One entry's line: its date in local time, the other player and its number.
    static std::string LineOf(const SSweepChallengeLogInfoBean& entry);
    // The calendar the dates are read in; tests give their own (empty: the device's).
    static void SetLocalTimeSource(std::function<bool(time_t, struct tm&)> source);

    CWidgetForm* GetWindow() const { return m_window.GetWindow(); }

private:
    CChallengeReadHisMsg(const CChallengeReadHisMsg&) = delete;
    CChallengeReadHisMsg& operator=(const CChallengeReadHisMsg&) = delete;

    CWindowHolder m_window;
};

} // namespace Dax
