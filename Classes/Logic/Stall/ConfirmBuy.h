#pragma once
// The purchase confirmation: one of the goods of another player's stall with its count
// and prices; buy sends 123204 with the prices shown and no count (the server refuses a
// changed price), then, as cancel does, asks the stall to close the dialog (10034).

#include "SDK/core/CObjectBase.h"
#include "SDK/gui/CWindowHolder.h"

namespace Dax {

class CItem;
class CWidget;
class CWidgetForm;

class CConfirmBuy : public CObjectBase
{
public:
    static const char* const kLayout;  // "ui/baitan_goumai.ui"

    CConfirmBuy();
    ~CConfirmBuy() override;

    static CConfirmBuy* Create();
    bool Init();
    void SetData(unsigned long long sellerId, int copper, int gold, CItem* item);

    void CancelCallBack(CWidget* sender);
    void BuyCallBack(CWidget* sender);

    CWidgetForm* GetForm() const { return m_pForm; }
    unsigned long long GetGoodsKey() const { return m_ullKey; }
    unsigned long long GetSellerId() const { return m_ullSellerId; }
    int GetCopper() const { return m_nCopper; }
    int GetGold() const { return m_nGold; }

private:
    CConfirmBuy(const CConfirmBuy&) = delete;
    CConfirmBuy& operator=(const CConfirmBuy&) = delete;

    CWidgetForm* m_pForm = nullptr;
    CWindowHolder m_window;
    bool m_bDataSet = false;
    unsigned long long m_ullSellerId = 0;
    int m_nCopper = 0;
    int m_nGold = 0;
    unsigned long long m_ullKey = 0;
};

} // namespace Dax
