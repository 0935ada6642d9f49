/*
 * Ties the shared cell-opening dialog to the warehouse through a table of callbacks; Create builds
 * the dialog, and the two buttons go to the base's Cancel and Confirm.
 */
#include "Logic/Stock/OpenStoreCellUI.h"

#include <memory>

#include "Logic/Stock/StoreUI.h"
#include "Message/MsgIds.h"

namespace Dax {

namespace {

// Each callback fetches CStoreUI anew instead of keeping a pointer, so a warehouse that is gone
// yields 0 or no request.
const SOpenCellOwner kStore = {
    2,
    MsgId::kStoreCellDialogClose,
    false,
    [] { return CStoreUI::GetInstance() != nullptr; },
    [] {
        CStoreUI* store = CStoreUI::GetInstance();
        return store ? store->GetOpenGridCount() : 0;
    },
    [] {
        CStoreUI* store = CStoreUI::GetInstance();
        return store ? static_cast<double>(store->GetOpenCellTime()) : 0.0;
    },
    [](int endCell) {
        if (CStoreUI* store = CStoreUI::GetInstance())
            store->ReqCostYuanBaoOpenGrid(endCell);
    },
};

} // namespace

COpenStoreCellUI::COpenStoreCellUI()
    : COpenCellDialogBase(kStore, static_cast<WidgetCallBack>(&COpenStoreCellUI::OnCancelBtnClick),
                          static_cast<WidgetCallBack>(&COpenStoreCellUI::OnOkBtnClick))
{
}

COpenStoreCellUI* COpenStoreCellUI::Create(int endCell)
{
    // The unique_ptr deletes a dialog whose Init fails; on success ownership goes to the caller.
    std::unique_ptr<COpenStoreCellUI> dialog(new COpenStoreCellUI());
    return dialog->Init(endCell) ? dialog.release() : nullptr;
}

void COpenStoreCellUI::OnCancelBtnClick(CWidget*)
{
    Cancel();
}

void COpenStoreCellUI::OnOkBtnClick(CWidget*)
{
    Confirm();
}

} // namespace Dax
