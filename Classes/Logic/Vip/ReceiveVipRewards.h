#pragma once
// The VIP reward window: the remaining VIP time as a countdown, the three grades with the
// description of the selected grade's card, the day's rewards (and the top-VIP rewards for
// the highest grade) with a claim button, and a button towards buying a higher grade. The
// object lives as long as the hub; the window opens on 487 and closes on 488. Every 147101
// (the hero's VIP state) is kept, and refills the window while it is open.

#include <vector>

#include "Logic/Vip/VipWindowBase.h"

namespace engine {
class ColorLayer;
}

namespace Dax {

// The server's view of the hero's VIP state (147101).
struct DaxVipInfo {
    int vipType = 0;
    int leftSeconds = 0;
    int dailyState = 0;        // 1: the daily reward can be claimed
    unsigned char topState = 0;  // 1: the top-VIP reward can be claimed
};

// Reads a whole 147101; false (nothing written) when it is cut short.
bool ReadVipInfo(const void* payload, unsigned int length, DaxVipInfo& out);

class CReceiveVipRewards : public CVipWindowBase
{
public:
    static const char* const kRootName;  // "vipmain_reward"
    static const char* const kClaimMark; // the stored setting "VIPRewairds"

    CReceiveVipRewards();
    ~CReceiveVipRewards() override;

    int MessagePro(unsigned int id, const void* payload, unsigned int length);
    void Update(float dt);
    // True when the stored claim mark is today's date.
    static bool CheckIsGet();

    const DaxVipInfo& GetVipInfo() const { return m_vipInfo; }
    unsigned long long GetCountdown() const { return m_ullCountdown; }
    const std::vector<engine::ColorLayer*>& GetMasks() const { return m_masks; }
    using CVipWindowBase::GetSelectionFrame;

    void _OnReceiveBtnClick(CWidget* widget);
    void _OnLvUpBtnClick(CWidget* widget);

private:
    void _BindOwn(CWindowHolder& holder) override;
    void _DressOwn() override;
    void _SetData() override;
    void _ForgetOwn() override;
    void _DealWithVipInfo(const DaxVipInfo& info);
    void _ShowMasks(size_t from);

    CStaticText* m_pTime = nullptr;
    CButton* m_pClaimBtn = nullptr;
    CButton* m_pLvUpBtn = nullptr;
    std::vector<engine::ColorLayer*> m_masks;
    DaxVipInfo m_vipInfo;
    unsigned long long m_ullCountdown = 0;
    float m_fTick = 0.f;
};

} // namespace Dax
