#pragma once
// The description window of a dungeon: name, introduction, opening times, the hero's
// remaining entries and a bar of reward icons; with its leave buttons it is also the
// confirmation for leaving a story zone. Not one of the tip manager's tips: the UI hub
// creates one for every message 52 and deletes it on 53, so neither a touch outside it
// nor message 19 closes it.

#include <string>
#include <vector>

#include "Engine/RefPtr.h"
#include "SDK/core/CObjectBase.h"
#include "SDK/gui/CWindowHolder.h"

namespace Dax {

class CItem;
class CWidget;
class CWidgetForm;

class CZoneDescTips : public CObjectBase
{
public:
    CZoneDescTips();
    ~CZoneDescTips() override;

    // Message 52: a 32-bit zone id and a flag byte (not 0: the leave buttons show). A
    // payload too short for both builds nothing. Answers 0 whatever the id.
    int MessageProc(unsigned int id, const void* payload, unsigned int length);

    // Fills the window for the zone; false (what was filled stays) for a missing layout,
    // zone record or widget.
    bool ShowTips(int zoneId, bool showLeave);
    void InitRewardFlip();

    // The display text of an opening time "[year][month][day][week][time]"; empty for a
    // text of another shape.
    static void ParseOpenTime(const std::string& source, std::string& output);
    // The UI text of the id, or the fallback when the table has none.
    static std::string GetLanguageWords(int textId, const char* fallback);

    // The count of a reward entry: basic amount x factor x count, taken in 64 bits and
    // held to the int range.
    static int ScaledCount(long long basic, long long factor, long long count);

    void OnBtnCloseClicked(CWidget* widget);
    void OnBtnConfirmClicked(CWidget* widget);
    void OnIconItemClicked(CWidget* widget);

    CWidgetForm* GetWindow() const { return m_window.GetWindow(); }
    CWidgetForm* GetRewardBar() const { return m_bar.get(); }
    const std::vector<CItem*>& GetRewards() const { return m_rewards; }

private:
    CZoneDescTips(const CZoneDescTips&) = delete;
    CZoneDescTips& operator=(const CZoneDescTips&) = delete;

    void _ClearRewards();
    void _ReadRewards(int zoneId, const std::string& text);

    CWindowHolder m_window;
    engine::RefPtr<CWidgetForm> m_bar;
    std::vector<CItem*> m_rewards;  // owned
};

} // namespace Dax
