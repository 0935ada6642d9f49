#pragma once
// The flower-event button of the HUD; 273 and 274 show and hide it. What stands
// here so far is what the UI hub calls and whether it is to be shown; the button
// comes with the HUD.

#include "SDK/core/CObjectBase.h"

namespace Dax {

class CFlowersBtn : public CObjectBase {
public:
    CFlowersBtn();
    ~CFlowersBtn() override;

    void Init();
    void MessageProc(unsigned int id, const void* payload, unsigned int length);
    void SetFormShow(bool show);
    void update(float dt);

    bool IsFormShow() const { return m_bFormShow; }

private:
    CFlowersBtn(const CFlowersBtn&) = delete;
    CFlowersBtn& operator=(const CFlowersBtn&) = delete;

    bool m_bFormShow = true;
};

}  // namespace Dax
