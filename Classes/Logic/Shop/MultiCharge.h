#pragma once
// The cumulative-recharge rewards: levels of recharged gold, each with a threshold and
// reward items, claimable once the total reaches the threshold. The server keeps them
// (199101 the list, 199102 a claim's result); the panel "ui/rechargegift.ui" shows them
// and sends the claims (199202).

#include <map>
#include <string>
#include <vector>

#include "Logic/GameUI/CUILogicBase.h"

namespace Dax {

class CButton;
class CDataParse;
class CItem;
class CWidget;

struct MultiItemData {
    int nItemId = 0;
    int nCount = 0;
    unsigned char cBind = 0;
    unsigned char cStrengthen = 0;
    unsigned char cAttributeCount = 0;
    unsigned char cFullAppend = 0;
    int nLostTime = 0;
    std::map<int, int> mapAppend;  // type → grade
    std::string strText;           // not shown
};

struct MultiChargeData {
    int nThreshold = 0;
    unsigned char cState = 0;  // 0 not claimed, 1 claimed
    std::vector<MultiItemData> items;
};

class CMultiCharge : public CUILogicBase
{
public:
    static const char* const kLayout;  // "ui/rechargegift.ui"
    static const char* const kSheet;   // "ui/rechargegift.plist"
    static const int kMostLevels = 127;
    // Reward icons are keyed 10 × level + position: a level shows at most ten.
    static const int kMostShownItems = 10;

    CMultiCharge();
    ~CMultiCharge() override;

    // 10125, 10126, 199101, 199102; other ids are ignored. Always 1.
    int MessageProc(unsigned int id, const void* payload, unsigned int length) override;
    void OpenUI() override;
    void CloseUI() override;
    // Whether the HUD may show the multi-recharge button: some level is still unclaimed.
    bool CanShowMainBtn() const { return m_bShowMainBtn; }
    void SetCanShowMainBtn(bool show) { m_bShowMainBtn = show; }

    // A whole list replaces the last one; a short or garbled one is logged and changes
    // nothing. False when dropped.
    bool DealWithRewardList(CDataParse& in, unsigned int length);
    bool DealWithRewardResult(CDataParse& in);
    int NeededGoldToNextLv() const;
    void ShowRewardItems();
    void ClearRewadItem();

    void OnCloseBtnClick(CWidget* widget = nullptr);
    void OnRechargeBtnClick(CWidget* widget = nullptr);
    void OnRewardBtnClick(CWidget* widget);
    void OnItemClick(CWidget* widget);

    int GetLevelCount() const { return m_nLevelCount; }
    int GetRecharged() const { return m_nRecharged; }
    const std::map<int, MultiChargeData>& GetLevels() const { return m_levels; }
    const std::map<int, CItem*>& GetRewardItems() const { return m_items; }
    const std::map<int, CButton*>& GetLevelButtons() const { return m_buttons; }
    bool GetOpenOnList() const { return m_bOpenOnList; }

private:
    CMultiCharge(const CMultiCharge&) = delete;
    CMultiCharge& operator=(const CMultiCharge&) = delete;

    void _DecideMainBtn();

    std::map<int, CButton*> m_buttons;
    int m_nLevelCount = 0;
    int m_nRecharged = 0;
    std::map<int, MultiChargeData> m_levels;
    bool m_bOpenOnList = false;
    bool m_bShowMainBtn = true;
    std::map<int, CItem*> m_items;
};

} // namespace Dax
