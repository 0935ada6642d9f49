#pragma once
// The pet revive countdown: a small dialog with the dead fighting pet's head and the
// minutes and seconds until it revives. The pet data opens it (246) for a fighting pet
// with a revive countdown and closes it (247) when the server reports the revival; it
// also closes itself when the count reaches zero. The UI hub keeps the object.

#include "SDK/core/CObjectBase.h"
#include "SDK/gui/CWindowHolder.h"

namespace Dax {

class CStaticText;

class CPetReliveUILogic : public CObjectBase
{
public:
    static const char* const kLayout;  // "ui/petrevive.ui"

    CPetReliveUILogic();
    ~CPetReliveUILogic() override;

    // 246 opens, 247 closes; 1.
    int MessageProc(unsigned int id, const void* payload, unsigned int length);
    void Update(float dt);

    void _OnOpenReliveCDUI(const void* payload, unsigned int length);
    void _OnCloseReliveCDUI(const void* payload, unsigned int length);

    CWidgetForm* GetForm() const { return m_window.GetWindow(); }
    float GetSecondsLeft() const { return m_fLeft; }

    // Whole seconds of a positive finite count, held to the 64-bit range.
    static long long WholeSeconds(float seconds);

private:
    CPetReliveUILogic(const CPetReliveUILogic&) = delete;
    CPetReliveUILogic& operator=(const CPetReliveUILogic&) = delete;

    void _ShowTime(float seconds);

    CWindowHolder m_window;
    CStaticText* m_pTime = nullptr;
    float m_fLeft = 0.0f;
};

} // namespace Dax
