#pragma once
// The bag's cell-opening dialog: offers to open the closed cells from the next one up to
// the tapped one (at most seven) for gold. Owned by the bag window, which makes it on a
// tap of a closed cell, re-targets it, ticks it and deletes it on client message 145.
// Its form stands only with its three dynamic texts.

#include "Logic/Package/OpenCellDialogBase.h"

namespace Dax {
class CWidget;
}

class COpenCellUI : public Dax::COpenCellDialogBase
{
public:
    // Null when the bag already has that cell open or the form cannot be built.
    static COpenCellUI* Create(int endCell);

    void _CancelBtnCallBack(Dax::CWidget* widget);
    void _OkBtnCallBack(Dax::CWidget* widget);

private:
    COpenCellUI();
};
