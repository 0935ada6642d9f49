#pragma once
// The top-VIP tab of the open-server hub (tab 2): the first top-VIP activity's period, a
// countdown falling once a second, its rewards as a row of item boxes, a claim button
// (138201) and a button to the become-VIP window (485). It shows the list as it was at
// opening.

#include <map>

#include "SDK/core/CObjectBase.h"

namespace Dax {

class CButton;
class CItem;
class CStaticImage;
class CStaticText;
class CWidget;
class CWidgetForm;

class CTopVipReward : public CObjectBase
{
public:
    static const char* const kLayout;  // "ui/newevent_vip.ui"

    CTopVipReward();
    ~CTopVipReward() override;

    // Builds the window into the hub's content form; a second call while open changes nothing.
    void OpenUI(CWidgetForm* parent);
    void CloseUI();
    void update(float dt);
    void SetData();

    void OnToBeVipBtnClick(CWidget* widget);
    void OnRewardBtnClick(CWidget* widget);
    void OnItemClick(CWidget* widget);

    CWidgetForm* GetForm() const { return m_pForm; }
    long long GetRemainingMs() const { return m_llCountdownMs; }
    const std::map<int, CWidget*>& GetBoxes() const { return m_mapIcons; }
    CItem* GetItem(int slot) const;

private:
    CTopVipReward(const CTopVipReward&) = delete;
    CTopVipReward& operator=(const CTopVipReward&) = delete;

    void Discard();
    void DropItems();

    CWidgetForm* m_pForm = nullptr;
    CStaticText* m_pOpenTimeText = nullptr;
    CStaticText* m_pResidTimeText = nullptr;
    CStaticImage* m_pFirstGrid = nullptr;
    CButton* m_pRewardBtn = nullptr;
    CStaticText* m_pZkText = nullptr;
    // Milliseconds; 64 bits so a countdown of weeks still fits.
    long long m_llCountdownMs = 0;
    std::map<int, CWidget*> m_mapIcons;
    std::map<int, CItem*> m_mapItems;
    bool m_bTipShown = false;
};

} // namespace Dax
