#pragma once
// The discount sale panel: up to three offers of the activity list as tabs, one offer's page
// at a time (its feature picture floating, its text, its rewards and a buy button that hands
// the offer to the limited-buy dialog). An offer whose feature the hero already has is not
// shown; the panel follows the list and closes itself and the button when nothing is left.

#include <memory>
#include <string>
#include <vector>

#include "SDK/core/CEventDispatcher.h"
#include "SDK/core/CObjectBase.h"
#include "SDK/gui/CWindowHolder.h"

namespace Dax {

struct ActivityInfo;
class CItem;
class CWidget;
class CWidgetForm;

class CDiscountActivityUI : public CObjectBase
{
public:
    static const char* const kLayout;      // "ui/newlegend.ui"
    static const char* const kPageLayout;  // "ui/newlegend_horesweapon.ui"
    enum { kTabs = 3 };

    CDiscountActivityUI();
    ~CDiscountActivityUI() override;

    void Init();
    void Destroy();
    void OnClose(CWidget* widget);
    void OnMainActivity(CWidget* widget);
    void CreatePanel(int group);
    void OnGetItem(CWidget* widget);
    void OnIconClick(CWidget* widget);
    void OnOpenServerDataChange(Event& event);
    ActivityInfo* GetDiscountActiveData(int group) const;
    void DeleteHas(int group);

    static void GetString(const std::string& source, std::string& out, const std::string& key);
    // Seconds since 1970 of "2015-06-01 12:00:00" in local time; 0 when it cannot be converted.
    static long long GetTime(const std::string& text);

    // The discount offers of the list the hero can still use; bagTests also hides the
    // features whose unlocking item lies in the bag.
    static void FillOffers(std::vector<ActivityInfo*>& out, bool bagTests);
    static void DeleteFirstOfGroup(std::vector<ActivityInfo*>& offers, int group);

    CWidgetForm* GetWindow() const { return m_window.GetWindow(); }
    int GetCurGroup() const { return m_nCurGroup; }
    const std::vector<ActivityInfo*>& GetOffers() const { return m_vecActivity; }
    // The item the last reward tip showed (kept while the tip may show it).
    CItem* GetTipItem() const { return m_pTipItem.get(); }

private:
    CDiscountActivityUI(const CDiscountActivityUI&) = delete;
    CDiscountActivityUI& operator=(const CDiscountActivityUI&) = delete;

    void FillTabs();
    void ClearTabs();
    void ShowTip(const std::string& rawReward);
    void DropTipItem();

    CWindowHolder m_window;
    std::vector<ActivityInfo*> m_vecActivity;
    int m_nCurGroup = 0;
    float m_ptImage[2] = {0.f, 0.f};
    CListenerSet m_listeners;
    bool m_bSheets = false;
    std::unique_ptr<CItem> m_pTipItem;
};

} // namespace Dax
