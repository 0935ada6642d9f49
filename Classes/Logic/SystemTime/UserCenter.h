#pragma once
// The survey (questionnaire) button of the HUD; it hides with the HUD on 293 and
// comes back on 294. What stands here so far is what the UI hub calls; the button
// comes with its feature.

#include "SDK/core/CObjectBase.h"

namespace Dax {

class CUserCenter : public CObjectBase {
public:
    enum { kMsgHide = 293, kMsgShow = 294 };

    CUserCenter();
    ~CUserCenter() override;

    bool Init();
    int MessageProc(unsigned int id, const void* payload, unsigned int length);
    void update(float dt);

private:
    CUserCenter(const CUserCenter&) = delete;
    CUserCenter& operator=(const CUserCenter&) = delete;
};

}  // namespace Dax
