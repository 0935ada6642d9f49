#pragma once
// The phone-binding companion panel; constructor only. What stands here so far: the
// calls the UI hub makes, each noted in the panel journal.

#include "SDK/core/CObjectBase.h"

namespace Dax {

class CGetBeautyByPhoneUI : public CObjectBase
{
public:
    CGetBeautyByPhoneUI();
    ~CGetBeautyByPhoneUI() override;

    // Opens the panel from its payload.
    void CreateUI(const void* payload, unsigned int length);
    void CloseUI();
    // 137251: the phone verification state.
    int MessageProc(unsigned int id, const void* payload, unsigned int length);
    void Update(float dt);

private:
    CGetBeautyByPhoneUI(const CGetBeautyByPhoneUI&) = delete;
    CGetBeautyByPhoneUI& operator=(const CGetBeautyByPhoneUI&) = delete;
};

} // namespace Dax
