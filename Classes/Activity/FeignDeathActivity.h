#pragma once
// A monster plays dead for ten seconds with a countdown over its head; what
// follows comes from the server.

#include "Activity/Activity.h"

namespace Dax {

class CEntity;

class CFeignDeathActivity : public CActivity {
public:
    static const char* const kNumberKey;

    explicit CFeignDeathActivity(CEntity* monster) : m_pMonster(monster) {}

    bool InitActivity() override;
    bool DoActivity(float dt) override;
    bool ActivityOver() override;
    Activity_Type GetActivityType() override { return EActivity_FeignDeath; }

    float GetTimeLeft() const { return m_fTimeLeft; }
    int GetNumberShown() const { return m_nNumber; }

private:
    // False when the number sprite could not be made.
    bool _ShowNumber(int number);

    CEntity* m_pMonster;
    float m_fTimeLeft = 10.f;
    int m_nNumber = 10;
    int m_nNumberHeight = 0;
};

}  // namespace Dax
