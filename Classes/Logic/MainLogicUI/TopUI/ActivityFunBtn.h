#pragma once
// The activity hub panel. The UI hub makes the object once and keeps it: 309
// opens the hub on an entry, 310 closes it and the object stays. It keeps the
// entry it was last opened on (-1 while closed); the panel comes with the HUD.

#include "SDK/core/CObjectBase.h"

namespace Dax {

class CActivityFunBtn : public CObjectBase {
public:
    CActivityFunBtn();
    ~CActivityFunBtn() override;

    void Init(int entry);
    void CloseUI();
    void MessageProc(unsigned int id, const void* payload, unsigned int length);
    void Update(float dt);

    int GetEntry() const { return m_nEntry; }

private:
    CActivityFunBtn(const CActivityFunBtn&) = delete;
    CActivityFunBtn& operator=(const CActivityFunBtn&) = delete;

    int m_nEntry = -1;
};

}  // namespace Dax
