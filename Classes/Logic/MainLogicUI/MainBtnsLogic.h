#pragma once
// The row of function buttons of the HUD, one process-wide instance (235 makes
// it, 236 deletes it); 297 inserts the button of a newly unlocked function. What
// stands here so far is what the UI hub calls; the row comes with the HUD.

#include "SDK/core/CObjectBase.h"
#include "SDK/core/Singleton.h"

namespace Dax {

class CWidgetForm;

class CMainBtnsLogic : public CObjectBase, public CSingleton<CMainBtnsLogic> {
public:
    enum { kMsgUnlock = 297 };

    CMainBtnsLogic();
    ~CMainBtnsLogic() override;

    void Init();
    int MessageProc(unsigned int id, const void* payload, unsigned int length);
    void DoBeforeDestroy();
    void update(float dt);
    // The HUD's player button form, or null while the row has none.
    CWidgetForm* GetOneForm() const { return m_pOneForm; }

private:
    CMainBtnsLogic(const CMainBtnsLogic&) = delete;
    CMainBtnsLogic& operator=(const CMainBtnsLogic&) = delete;

    CWidgetForm* m_pOneForm = nullptr;
};

}  // namespace Dax
