#pragma once
// The re-price dialog: one of the goods on the hero's own stall with its prices; confirm
// sends the new prices (123206), take-off lifts the whole entry (123207); each asks the
// stall to close the dialog (10035).

#include <string>

#include "SDK/core/CObjectBase.h"
#include "SDK/gui/CWindowHolder.h"

namespace Dax {

class CEditbox;
class CItem;
class CStaticImage;
class CWidget;
class CWidgetForm;

class CAdjustGoodsInfo : public CObjectBase
{
public:
    static const char* const kLayout;  // "ui/baitan_tiaozheng.ui"

    CAdjustGoodsInfo();
    ~CAdjustGoodsInfo() override;

    static CAdjustGoodsInfo* Create();
    bool Init();
    // The goods and their prices; `extra` goes back with the new prices.
    void SetData(CItem* item, int copper, int gold, int extra);
    unsigned long long GetCurItemId() const { return m_ullKey; }

    void CancelCallBack(CWidget* sender);
    void ConfirmAdjustCallBack(CWidget* sender);
    void OffShelfCallBack(CWidget* sender);
    void AttachEdit(CWidget* sender);
    void DetachEdit(CWidget* sender);
    void MoneyChange(const std::string& text);
    void GoldChange(const std::string& text);

    CWidgetForm* GetForm() const { return m_pForm; }
    CEditbox* GetMoneyEdit() const { return m_pMoney; }
    CEditbox* GetGoldEdit() const { return m_pGold; }
    bool IsDataSet() const { return m_bDataSet; }

private:
    CAdjustGoodsInfo(const CAdjustGoodsInfo&) = delete;
    CAdjustGoodsInfo& operator=(const CAdjustGoodsInfo&) = delete;

    CWidgetForm* m_pForm = nullptr;
    CWindowHolder m_window;
    CEditbox* m_pMoney = nullptr;
    CEditbox* m_pGold = nullptr;
    CStaticImage* m_pGoldIcon = nullptr;
    CStaticImage* m_pGoldFrame = nullptr;
    CStaticImage* m_pMoneyIcon = nullptr;
    CStaticImage* m_pMoneyFrame = nullptr;
    float m_fPriceLabelY = 0.f;
    float m_fGoldRowY = 0.f;
    float m_fMoneyRowY = 0.f;
    float m_fFormY = 0.f;
    bool m_bDataSet = false;
    unsigned long long m_ullKey = 0;
    int m_nTemplateId = 0;
    int m_nCopper = 0;
    int m_nGold = 0;
    int m_nExtra = 0;
    int m_nCount = 0;
};

} // namespace Dax
