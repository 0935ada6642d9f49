#pragma once
// The holiday activity panel: the holiday record's title and text from its config, a row of
// its reward items (equipment only for the hero's sex), a button to recharge and one that
// claims the reward while it can be claimed. It opens empty, asks for the list and fills
// itself once from the first answer; later lists only change the claim button.

#include <string>

#include "SDK/core/CEventDispatcher.h"
#include "SDK/core/CObjectBase.h"
#include "SDK/gui/CWindowHolder.h"

class CActivityChanged;
class COneAnimationShow;

namespace Dax {

struct ActivityInfo;
class CWidget;

class CHoliday : public CObjectBase
{
public:
    static const char* const kLayout;      // "ui/firstrecharge.ui"
    static const char* const kSheet;       // "ui/firstrecharge.plist"
    static const char* const kContainer;   // "ui/itemsbar.ui"
    static const char* const kCellLayout;  // "ui/zone_pass_grid.ui"

    CHoliday();
    ~CHoliday() override;

    void Init();
    void Destroy();
    void OnRecharge(CWidget* widget);
    void OnGetReward(CWidget* widget);
    void OnClose(CWidget* widget);
    void OnOpenServerDataChange(CActivityChanged& event);
    void updateShow();
    void OnShowTips(CWidget* widget);
    // The value after key in text, up to the next "," or "]"; value unchanged without key.
    static void GetString(const std::string& text, std::string& value, const std::string& key);

    CWidgetForm* GetForm() const { return m_window.GetWindow(); }
    const ActivityInfo* GetActivity() const { return m_pActivity; }
    COneAnimationShow* GetPetShow() const { return m_pPetShow; }

private:
    CHoliday(const CHoliday&) = delete;
    CHoliday& operator=(const CHoliday&) = delete;

    void FillRewards();

    CWindowHolder m_window;
    ActivityInfo* m_pActivity = nullptr;
    COneAnimationShow* m_pPetShow = nullptr;
    bool m_bFilled = false;
    CListenerSet m_listeners;
};

} // namespace Dax
