#pragma once
// The rename-card button of the HUD; the rename card's main window hides it while
// it is open. What stands here so far is what the UI hub calls and whether it is
// to be shown; the button comes with the HUD.

#include "SDK/core/CObjectBase.h"

namespace Dax {

class CGaiMingBtn : public CObjectBase {
public:
    CGaiMingBtn();
    ~CGaiMingBtn() override;

    bool Init();
    void SetFormShow(bool show);

    bool IsFormShow() const { return m_bFormShow; }

private:
    CGaiMingBtn(const CGaiMingBtn&) = delete;
    CGaiMingBtn& operator=(const CGaiMingBtn&) = delete;

    bool m_bFormShow = true;
};

}  // namespace Dax
