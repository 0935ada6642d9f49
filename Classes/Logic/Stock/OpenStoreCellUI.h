#pragma once
// The warehouse's cell-opening dialog, the bag dialog's twin. Owned by the warehouse
// window (ShowOpenGridUI), deleted on client message 10068. Its form does without any
// of its three dynamic texts; only the two buttons count.

#include "Logic/Package/OpenCellDialogBase.h"

namespace Dax {

class CWidget;

class COpenStoreCellUI : public COpenCellDialogBase
{
public:
    // Null when the warehouse already has that cell open or the form cannot be built.
    static COpenStoreCellUI* Create(int endCell);

    void OnCancelBtnClick(CWidget* widget);
    void OnOkBtnClick(CWidget* widget);

private:
    COpenStoreCellUI();
};

} // namespace Dax
