#pragma once
// The VIP reward window: the remaining VIP time as a countdown, the three grades with the
// description of the selected grade's card, the day's rewards (and the top-VIP rewards for
// the highest grade) with a claim button, and a button towards buying a higher grade. The
// object lives as long as the hub; the window opens on 487 and closes on 488. Every 147101
// (the hero's VIP state) is kept, and refills the window while it is open.

#include <map>
#include <string>
#include <vector>

#include "SDK/core/CObjectBase.h"
#include "SDK/gui/CWindowHolder.h"

namespace engine {
class ColorLayer;
class Node;
}

namespace Dax {

class CButton;
class CItem;
class CScrollWidget;
class CStaticText;
class CWidget;
class CWidgetForm;

// The server's view of the hero's VIP state (147101).
struct DaxVipInfo {
    int vipType = 0;
    int leftSeconds = 0;
    int dailyState = 0;        // 1: the daily reward can be claimed
    unsigned char topState = 0;  // 1: the top-VIP reward can be claimed
};

// Reads a whole 147101; false (nothing written) when it is cut short.
bool ReadVipInfo(const void* payload, unsigned int length, DaxVipInfo& out);

class CReceiveVipRewards : public CObjectBase
{
public:
    static const char* const kLayout;    // "ui/vipmain.ui"
    static const char* const kRootName;  // "vipmain_reward"
    static const char* const kClaimMark; // the stored setting "VIPRewairds"

    CReceiveVipRewards();
    ~CReceiveVipRewards() override;

    void OpenUI();
    void CloseUI();
    int MessagePro(unsigned int id, const void* payload, unsigned int length);
    void Update(float dt);
    // True when the stored claim mark is today's date.
    static bool CheckIsGet();

    CWidgetForm* GetWindow() const { return m_pRoot; }
    const DaxVipInfo& GetVipInfo() const { return m_vipInfo; }
    unsigned long long GetCountdown() const { return m_ullCountdown; }
    int GetSelected() const { return m_nSelected; }
    const std::map<int, CWidget*>& GetRewardIcons() const { return m_icons; }
    CItem* GetRewardItem(int index) const;
    const std::vector<engine::ColorLayer*>& GetMasks() const { return m_masks; }
    const std::map<int, CWidget*>& GetGradeButtons() const { return m_grades; }
    engine::Node* GetSelectionFrame() const { return m_pSelectFrame; }

    void _OnReceiveBtnClick(CWidget* widget);
    void _OnLvUpBtnClick(CWidget* widget);
    void _OnVipBtnClick(CWidget* widget);
    void _OnRewardItemClick(CWidget* widget);
    void _OnCloseBtnClick(CWidget* widget);

private:
    CReceiveVipRewards(const CReceiveVipRewards&) = delete;
    CReceiveVipRewards& operator=(const CReceiveVipRewards&) = delete;

    bool _InitUI();
    void _SetData();
    void _DealWithVipInfo(const DaxVipInfo& info);
    void _ShowMasks(size_t from);

    CWidgetForm* m_pRoot = nullptr;
    CWindowHolder m_holder{m_pRoot};
    CStaticText* m_pName = nullptr;
    CStaticText* m_pTime = nullptr;
    CScrollWidget* m_pRewardScroll = nullptr;
    CWidgetForm* m_pVipListForm = nullptr;
    CScrollWidget* m_pInfoScroll = nullptr;
    CButton* m_pClaimBtn = nullptr;
    CButton* m_pLvUpBtn = nullptr;
    CButton* m_pCloseBtn = nullptr;
    CStaticText* m_pTitle = nullptr;
    CStaticText* m_pHint = nullptr;
    int m_nSelected = 0;
    std::map<int, CWidget*> m_grades;
    engine::Node* m_pSelectFrame = nullptr;
    std::map<int, CWidget*> m_icons;
    std::map<int, CItem*> m_items;
    std::vector<engine::ColorLayer*> m_masks;
    DaxVipInfo m_vipInfo;
    unsigned long long m_ullCountdown = 0;
    float m_fTick = 0.f;
};

} // namespace Dax
