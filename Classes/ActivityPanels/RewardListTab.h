#pragma once
// What the recharge-gift and mount-advancement-day tabs of the open-server hub share: a
// scrolling list of the activities one selector picks, one row each with its condition,
// up to four reward icons and a claim button (138201), under a period and a countdown that
// falls once a second. The two differ in a few texts and steps, which their Style holds.

#include <memory>
#include <string>
#include <vector>

#include "SDK/core/CObjectBase.h"

namespace Dax {

struct ActivityInfo;
class CItem;
class CScrollWidget;
class CStaticText;
class CWidget;
class CWidgetForm;

class CRewardListTab : public CObjectBase
{
public:
    struct Style {
        bool recharge;           // the recharge-gift tab: recharge button, row hints, period at every build
        const char* window;
        const char* row;
        const char* windowMissing;
        const char* widgetsMissing;
        const char* rowMissing;
        const char* slotMissing;
        const char* rewardMissing;
        int captions[7];         // xia_wcqk, xia_hdjl, xia_hdyq, zhong_nr, shang_sj, shang_by, description (0: desc)
        int claimCaption;
        float* tick;             // one accumulator per tab class
    };

    ~CRewardListTab() override;

    // Builds the window into the hub's content form; a second call rebuilds it.
    void OpenUI(CWidgetForm* parent);
    void CloseUI();
    void Update(float dt);
    // After each list the hub stored: the rows again from the new records.
    void UpDateUIData();

    void ShowActivityAward(std::vector<ActivityInfo*>& list);
    void InitListData(int row, std::string& reward, CWidgetForm* rowForm);
    void IconClick(CWidget* widget);
    void GetAward(CWidget* widget);

    CWidgetForm* GetForm() const { return m_pForm; }
    CScrollWidget* GetScroll() const { return m_pScroll; }
    long long GetRemainingMs() const { return m_llCountdownMs; }
    // The item the last reward tip showed (kept while the tip may show it).
    CItem* GetTipItem() const { return m_pTipItem.get(); }

protected:

    explicit CRewardListTab(const Style& style);
    virtual void Select(std::vector<ActivityInfo*>& out) const = 0;
    // The recharge button's listener (the recharge-gift tab only).
    virtual void GoRechargeClick(CWidget*) {}

private:
    CRewardListTab(const CRewardListTab&) = delete;
    CRewardListTab& operator=(const CRewardListTab&) = delete;

    bool FindWidgets(CWidgetForm* form);
    void Forget();
    void PrepareScroll(CWidgetForm* form);
    void ShowHeader(const ActivityInfo& first);

    const Style& m_style;
    CWidgetForm* m_pForm = nullptr;
    CStaticText* m_pResidTimeText = nullptr;
    CStaticText* m_pOpenTimeText = nullptr;
    CStaticText* m_pDescription = nullptr;
    CScrollWidget* m_pScroll = nullptr;
    bool m_bOpened = false;
    // Milliseconds; 64 bits so a countdown of weeks still fits.
    long long m_llCountdownMs = 0;
    std::unique_ptr<CItem> m_pTipItem;
};

} // namespace Dax
