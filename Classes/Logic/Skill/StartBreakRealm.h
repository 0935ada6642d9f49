#pragma once
// The realm break-through panel "ui/wushustate_xia_jinjie.ui", owned by the skill book:
// made on 210 at the point it carries, deleted on 211 and with the book.

#include "SDK/core/CObjectBase.h"

namespace Dax {

class CStartBreakRealm : public CObjectBase
{
public:
    // 210's payload (float x, float y); null when the set-up fails.
    static CStartBreakRealm* CreateUI(const void* payload, unsigned int length);
    ~CStartBreakRealm() override;

    void Update(float dt);

private:
    CStartBreakRealm();
    CStartBreakRealm(const CStartBreakRealm&) = delete;
    CStartBreakRealm& operator=(const CStartBreakRealm&) = delete;
};

} // namespace Dax
