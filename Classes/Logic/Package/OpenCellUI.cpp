/*
 * Supplies the bag's side of the shared cell-opening dialog: kBag answers the base's questions
 * from the bag singleton, and the two button handlers pass straight to Cancel and Confirm.
 */
#include "Logic/Package/OpenCellUI.h"

#include <memory>

#include "Logic/Package/BackPackage.h"
#include "Message/MsgIds.h"

using namespace Dax;

namespace {

// Filled by position, so the entries must follow the field order of SOpenCellOwner. The lambdas
// fetch the bag anew on each call, so no pointer to it is kept.
const SOpenCellOwner kBag = {
    1,
    MsgId::kOpenCellClose,
    true,
    [] { return CBackPackage::GetInstance() != nullptr; },
    [] {
        CBackPackage* bag = CBackPackage::GetInstance();
        return bag ? bag->GetPackage().GetPackageSize() : 0;
    },
    [] {
        CBackPackage* bag = CBackPackage::GetInstance();
        return bag ? bag->GetOpenCellTime() : 0.0;
    },
    [](int endCell) {
        if (CBackPackage* bag = CBackPackage::GetInstance())
            bag->ReqOpenCellByGold(endCell);
    },
};

} // namespace

COpenCellUI::COpenCellUI()
    : COpenCellDialogBase(kBag, static_cast<WidgetCallBack>(&COpenCellUI::_CancelBtnCallBack),
                          static_cast<WidgetCallBack>(&COpenCellUI::_OkBtnCallBack))
{
}

COpenCellUI* COpenCellUI::Create(int endCell)
{
    std::unique_ptr<COpenCellUI> dialog(new COpenCellUI());
    // A failed Init lets the unique_ptr delete the dialog; on success release hands ownership to
    // the caller.
    return dialog->Init(endCell) ? dialog.release() : nullptr;
}

void COpenCellUI::_CancelBtnCallBack(CWidget*)
{
    Cancel();
}

void COpenCellUI::_OkBtnCallBack(CWidget*)
{
    Confirm();
}
