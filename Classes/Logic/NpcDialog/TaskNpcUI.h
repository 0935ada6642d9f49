#pragma once
// The task-NPC dialog logic: made with no window, 184 {NPC template id, value}
// opens the task dialog of that NPC; 182 deletes it. What stands here so far is what
// the UI hub calls; the dialog comes with the task feature.

#include "SDK/core/CObjectBase.h"

namespace Dax {

class CTaskNpcUI : public CObjectBase {
public:
    CTaskNpcUI();
    ~CTaskNpcUI() override;

    void Init();
    void MessageProc(unsigned int id, const void* payload, unsigned int length);
    void Update(float dt);

private:
    CTaskNpcUI(const CTaskNpcUI&) = delete;
    CTaskNpcUI& operator=(const CTaskNpcUI&) = delete;
};

}  // namespace Dax
