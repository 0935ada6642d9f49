#pragma once
// The flower-giving event window: the givers' and receivers' rankings with their reward
// items, the hero's two own figures, the chosen receiver and the three bouquet sizes. The
// hub makes it on 39 and deletes it on 40; the flower logic's 41 refills the rankings, the
// picker's 42 names the receiver. Giving goes through the gold-spend confirmation (491).

#include <string>
#include <vector>

#include "SDK/core/CObjectBase.h"
#include "SDK/gui/CWindowHolder.h"

namespace engine {
class Sprite;
}

namespace Dax {

class CDataParse;
class CItemIconBox;
class CWidget;
class CWidgetForm;

// Client 42: UInt64 player id, String name. Fills the two only when both were there.
bool ReadFlowerReceiver(const void* payload, unsigned int length, unsigned long long& id, std::string& name);

class CQiXiFlowersUI : public CObjectBase
{
public:
    enum ERankType { kGivers = 0, kReceivers = 1 };
    static const char* const kLogFile;
    static const int kNoBouquet = 4;

    CQiXiFlowersUI();
    ~CQiXiFlowersUI() override;

    void Init();
    void Destroy();
    int MessageProc(unsigned int id, const void* payload, unsigned int length);

    CWidgetForm* GetWindow() const { return m_window.IsPlaced() ? m_window.GetWindow() : nullptr; }
    int GetBouquet() const { return m_nBouquet; }
    unsigned long long GetReceiver() const { return m_llReceiver; }

    void OnClose(CWidget*);
    void OnGiveFlowerBtnClicked(CWidget*);
    void OnSelectFriendBtnClicked(CWidget*);
    void OnGiveFlowerCountClicked(CWidget* widget);
    void OnItemIconClicked(CWidget* widget);

private:
    CQiXiFlowersUI(const CQiXiFlowersUI&) = delete;
    CQiXiFlowersUI& operator=(const CQiXiFlowersUI&) = delete;

    void UpdateReceiveRank(ERankType kind);
    void SetRankItemInfo(int rank, ERankType kind, CWidgetForm* row, bool hasData);
    void ClearReward(ERankType kind);
    void SetOwnFlowerInfo();
    void SetDefaultSelectInfo();
    void DealUpdateGiveFriendInfo(const void* payload, unsigned int length);
    void ShowReceiverName(const std::string& name);

    CWindowHolder m_window;
    CWidgetForm* m_pGiveArea = nullptr;  // "WidgetForm4", bound
    int m_nBouquet = kNoBouquet;
    unsigned long long m_llReceiver = 0;
    engine::Sprite* m_pSelect = nullptr;  // a child of the give area
    std::vector<CItemIconBox*> m_rewards[2];
    bool m_bSheet = false;
};

} // namespace Dax
