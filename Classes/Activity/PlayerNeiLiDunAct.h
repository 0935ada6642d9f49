#pragma once
// The inner-force shield on another player: the shield pose facing down-right
// with the shield animation around the body, until cancelled. While the player
// is unknown or memory is short the start is tried again every frame.

#include <string>

#include "Activity/Activity.h"
#include "Eneity/EClassType.h"

namespace Dax {

class CPlayerNeiLiDunAct : public CActivity {
public:
    static const char* const kEffectKey;
    static const char* const kEffectFolder;

    explicit CPlayerNeiLiDunAct(unsigned long long playerId) : m_llPlayerID(playerId), m_eClass(ECT_PLAYER) {}

    bool InitActivity() override;
    bool DoActivity(float dt) override {
        (void)dt;
        return true;
    }
    bool ActivityOver() override;
    Activity_Type GetActivityType() override { return EActivity_NeiLiDun; }

    unsigned long long GetPlayerID() const { return m_llPlayerID; }
    const std::string& GetKey() const { return m_strKey; }

protected:
    // The hero's form asks for the hero's class.
    CPlayerNeiLiDunAct(unsigned long long playerId, EClassType playerClass)
        : m_llPlayerID(playerId), m_eClass(playerClass) {}

private:
    std::string m_strKey;
    unsigned long long m_llPlayerID;
    EClassType m_eClass;
};

}  // namespace Dax
