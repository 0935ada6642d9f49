#pragma once
// The function-NPC dialog logic: made with no window, its dialog opens on 183
// {npc id, flag}; 181 deletes it. What stands here so far is what the UI hub calls;
// the dialog comes with its feature.

#include "SDK/core/CObjectBase.h"

namespace Dax {

class CFuncNpcUI : public CObjectBase {
public:
    CFuncNpcUI();
    ~CFuncNpcUI() override;

    void Init();
    void MessageProc(unsigned int id, const void* payload, unsigned int length);

private:
    CFuncNpcUI(const CFuncNpcUI&) = delete;
    CFuncNpcUI& operator=(const CFuncNpcUI&) = delete;
};

}  // namespace Dax
