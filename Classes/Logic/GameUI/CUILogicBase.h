#ifndef VALTO_LOGIC_GAMEUI_CUILOGICBASE_H
#define VALTO_LOGIC_GAMEUI_CUILOGICBASE_H

#include "SDK/core/CObjectBase.h"

namespace Dax {

class CWidgetForm;

// The common base of the panel logics the hub drives without knowing their class:
// it ticks them, forwards messages and opens or closes them through these slots.
// A derived class sets m_pForm when it places its window and clears it when it
// removes it; its destructor closes the window the same way, so deleting a panel
// through this base never leaves a window registered.
class CUILogicBase : public CObjectBase
{
public:
    CUILogicBase();
    ~CUILogicBase() override;

    virtual void Update(float dt);
    // The payload is the message's bytes; the result is 1 unless a panel says otherwise.
    virtual int MessageProc(unsigned int id, const void* payload, unsigned int length);
    virtual void OpenUI();
    virtual void CloseUI();

    CWidgetForm* GetForm() const { return m_pForm; }

protected:
    // Removes the root window from the widget registry with clean-up and clears it;
    // nothing when no window is open. Derived CloseUI and destructors call it.
    void RemoveForm();

    CWidgetForm* m_pForm = nullptr;

private:
    CUILogicBase(const CUILogicBase&) = delete;
    CUILogicBase& operator=(const CUILogicBase&) = delete;
};

} // namespace Dax

#endif
