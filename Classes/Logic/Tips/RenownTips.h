#pragma once

#include "Engine/Types.h"
#include "SDK/core/CObjectBase.h"

namespace Dax {

class CWidgetForm;

// The reputation tip of the bag window; its show is a toggle. It keeps a plain pointer
// to its window: the widget registry's reference is the only one.
class CRenownTips : public CObjectBase {
public:
    CRenownTips();
    ~CRenownTips() override;

    // Opens the tip with the hero's reputation, or closes it when it is open; false
    // when it closed or could not open.
    bool Init();
    void Destroy();
    // The point is the engine's touch location.
    bool IsContainsPoint(const engine::Vec2& point);
    bool IsOpen() const;
    CWidgetForm* GetWindow() const;

private:
    CRenownTips(const CRenownTips&) = delete;
    CRenownTips& operator=(const CRenownTips&) = delete;

    // Forgets a window the registry no longer holds (it may be gone).
    void _Check() const;

    mutable CWidgetForm* m_pForm = nullptr;
};

}  // namespace Dax
