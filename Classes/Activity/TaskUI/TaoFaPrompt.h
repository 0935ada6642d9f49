#pragma once
// The prompt shown when a conquer or daily task is finished and more remain: the
// finished task's rewards under a title and a picture. OK sets the hero on the next
// task, opens the task window on its page and closes the prompt.

#include <string>

#include "SDK/core/CObjectBase.h"
#include "SDK/gui/CWindowHolder.h"

namespace Dax {

class CDataParse;
class CWidget;

class CTaoFaPrompt : public CObjectBase
{
public:
    static const char* const kLayout;  // "ui/task_taofa_reward.ui"
    static constexpr int kConquerTitle = 101410082, kDailyTitle = 101410090, kOkCaption = 101410089;
    // Reward texts: the low one is followed by the amount, the high one takes the amount
    // in ten thousands as its one real value.
    static constexpr int kExpLow = 101410084, kExpHigh = 101410083;
    static constexpr int kCoinLow = 101410086, kCoinHigh = 101410085;
    static constexpr int kZqLow = 101410088, kZqHigh = 101410087;
    static constexpr std::size_t kLineBytes = 127;

    // Loads the task sheets that hold the pictures.
    CTaoFaPrompt();
    ~CTaoFaPrompt() override;

    // 240 {Bool conquer, Int32 id, String extra line, String picture}; a payload shorter
    // than its fields is logged and dropped, nothing shown.
    void Init(CDataParse& parser);
    // Takes the window out of the registry.
    void Destroy();

    void OnClick(CWidget* widget);
    void OnClose(CWidget* widget);

    bool IsConquer() const { return m_bConquer; }
    CWidgetForm* GetWindow() const { return m_window.GetWindow(); }

    // One reward line: up to 10000 the low text and the amount, above that the high text
    // filled with amount / 10000; at most kLineBytes, cut at a whole character.
    static std::string RewardLine(int amount, const std::string& low, const std::string& high);

private:
    CTaoFaPrompt(const CTaoFaPrompt&) = delete;
    CTaoFaPrompt& operator=(const CTaoFaPrompt&) = delete;

    // Fills the reward lines in order; returns the index of the first line left free.
    std::size_t _ShowRewards(int exp, int coin, int zhenqi);

    CWindowHolder m_window;
    bool m_bConquer;
};

} // namespace Dax
