#pragma once
// The hero's pick-up of a drop it walked to: stands the hero up, then asks the
// server for the drop (104211) and ends.

#include "Activity/Activity.h"

namespace Dax {

class CPickMsgSendAct : public CActivity {
public:
    enum { kPickRequest = 104211 };

    explicit CPickMsgSendAct(unsigned long long dropId) : m_llDropId(dropId) {}

    bool InitActivity() override;
    bool DoActivity(float dt) override;
    Activity_Type GetActivityType() override { return EActivity_PickMsg; }
    unsigned long long GetDropID() const { return m_llDropId; }

private:
    unsigned long long m_llDropId;
};

}  // namespace Dax
