/*
 * Keeps at most one earnings object, owned by CTransactionLogic, which exists only while the last
 * amount reported was not zero. CCanReceiveGold holds two windows with separate lifetimes: the
 * button stands as long as the object, while the dialog comes and goes on top of it.
 */
#pragma once
// The stall's earnings: while the server reports gold to collect, a main-screen button
// stands; it opens a dialog with the amount, the collect and recharge buttons and a close.

#include <memory>

#include "SDK/core/CObjectBase.h"
#include "SDK/gui/CWindowHolder.h"

namespace Dax {

class CButton;
class CDataParse;
class CStaticText;
class CWidget;
class CWidgetForm;

class CCanReceiveGold : public CObjectBase
{
public:
    CCanReceiveGold();
    ~CCanReceiveGold() override;

    static CCanReceiveGold* Create();
    void SetGold(int gold);
    int GetGold() const { return m_nGold; }

    void CreateMainBtn();
    void DestroyMainBtn();
    bool CreateReceiveGold();
    void DestroyReceiveGold();
    void SetCanRecGold(int gold);

    void MainBtnCallBack(CWidget* sender);
    void GetGoldCallBack(CWidget* sender);
    void RechargeCallBack(CWidget* sender);
    void CloseCallBack(CWidget* sender);

    CWidgetForm* GetButtonForm() const { return m_pButtonForm; }
    CWidgetForm* GetDialogForm() const { return m_pDialogForm; }

private:
    CCanReceiveGold(const CCanReceiveGold&) = delete;
    CCanReceiveGold& operator=(const CCanReceiveGold&) = delete;

    // Declared ahead of its holder: members are initialised in this order, and the holder's
    // constructor is handed this pointer.
    CWidgetForm* m_pButtonForm = nullptr;
    CWindowHolder m_button;
    CWidgetForm* m_pDialogForm = nullptr;
    CWindowHolder m_dialog;
    bool m_bDialogShown = false;
    // Outlives the dialog, so reopening it shows the last amount.
    int m_nGold = 0;
};

class CTransactionLogic : public CObjectBase
{
public:
    CTransactionLogic();
    ~CTransactionLogic() override;

    int MessageProc(unsigned int id, const void* payload, unsigned int length);
    void HandleCanReceiveGold(CDataParse& in);
    // Null while there is nothing to collect; the pointer dies with the next zero amount, so don't
    // keep it.
    CCanReceiveGold* GetEarnings() const { return m_pEarnings.get(); }

private:
    CTransactionLogic(const CTransactionLogic&) = delete;
    CTransactionLogic& operator=(const CTransactionLogic&) = delete;

    std::unique_ptr<CCanReceiveGold> m_pEarnings;
};

} // namespace Dax
