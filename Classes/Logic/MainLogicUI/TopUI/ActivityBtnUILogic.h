#pragma once
// The activity button of the HUD; 441 and 442 show and hide it, 528 toggles its
// attention effect. What stands here so far is what the UI hub calls and whether
// it is to be shown; the button comes with the HUD.

#include "SDK/core/CObjectBase.h"

namespace Dax {

class CActivityBtnUILogic : public CObjectBase {
public:
    CActivityBtnUILogic();
    ~CActivityBtnUILogic() override;

    void Init();
    void MessageProc(unsigned int id, const void* payload, unsigned int length);
    void SetFormShow(bool show);
    void update(float dt);

    bool IsFormShow() const { return m_bFormShow; }

private:
    CActivityBtnUILogic(const CActivityBtnUILogic&) = delete;
    CActivityBtnUILogic& operator=(const CActivityBtnUILogic&) = delete;

    bool m_bFormShow = true;
};

}  // namespace Dax
