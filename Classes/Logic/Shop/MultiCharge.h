#pragma once
// The cumulative-recharge reward panel. What stands here so far: the calls the UI hub makes,
// each noted in the panel journal; the feature fills them in.

#include "Logic/GameUI/CUILogicBase.h"

namespace Dax {

class CMultiCharge : public CUILogicBase
{
public:
    CMultiCharge();
    ~CMultiCharge() override;

    int MessageProc(unsigned int id, const void* payload, unsigned int length) override;
    void OpenUI() override;
    void CloseUI() override;
    // Whether the HUD may show the multi-recharge button: some level is still unclaimed.
    bool CanShowMainBtn() const { return m_bShowMainBtn; }
    void SetCanShowMainBtn(bool show) { m_bShowMainBtn = show; }

private:
    CMultiCharge(const CMultiCharge&) = delete;
    CMultiCharge& operator=(const CMultiCharge&) = delete;

    bool m_bShowMainBtn = true;
};

} // namespace Dax
