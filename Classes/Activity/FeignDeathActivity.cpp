/*
 * Puts a monster into its standing pose and counts down with a number sprite that is replaced when
 * the number changes. InitActivity shows the first number, DoActivity swaps it, and ActivityOver
 * takes it away on a normal end as well as on a cancel.
 */
#include "Activity/FeignDeathActivity.h"

#include "Eneity/Deffender.h"
#include "Engine/SpriteBatch.h"
#include "SDK/core/CLoging.h"
#include "ShowObject/COtherShow.h"

namespace Dax {

const char* const CFeignDeathActivity::kNumberKey = "effect_num";

bool CFeignDeathActivity::_ShowNumber(int number) {
    engine::SpriteBatch* digits = CDeffender::_CreateDigit(number, 2, false);
    if (!digits) {
        CLoging::Inst().Log("FeignDeathActivity.log", "create _pSpr failed.");
        return false;
    }
    CBatchOtherShow* show = CBatchOtherShow::create(digits);
    if (!show) {
        CLoging::Inst().Log("FeignDeathActivity.log", "create _pEffectNum failed.");
        // Counts as success, so the countdown runs on without a visible number.
        return true;
    }
    m_pMonster->AddOtherShow(kNumberKey, show, 1, true);
    m_nNumberHeight = static_cast<int>(m_pMonster->GetShowSize(EActionID_Stand, 0).height);
    digits->setPositionY(static_cast<float>(m_nNumberHeight));
    return true;
}

bool CFeignDeathActivity::InitActivity() {
    if (!m_pMonster) return CActivity::ActivityOver();
    m_pMonster->SetState(EStateType_Stand);
    m_pMonster->SetActionID(EActionID_Stand, false);
    // Without the number the start is tried again next frame.
    if (!_ShowNumber(m_nNumber)) return false;
    SetActivityStatus(EActivity_Doing);
    return true;
}

bool CFeignDeathActivity::DoActivity(float dt) {
    m_fTimeLeft -= dt;
    // The whole seconds plus one: 9.9 s left gives 9 + 1 = 10, and 8.9 gives 9.
    const int n = static_cast<int>(m_fTimeLeft) + 1;
    if (n == m_nNumber) return true;
    m_nNumber = n;
    // The old number goes first, since both use the same key.
    m_pMonster->RemoveOtherShow(kNumberKey);
    if (n > 0)
        _ShowNumber(n);
    else
        ActivityOver();
    return true;
}

bool CFeignDeathActivity::ActivityOver() {
    if (m_pMonster && GetActivityStatus() != EActivity_Over) m_pMonster->RemoveOtherShow(kNumberKey);
    return CActivity::ActivityOver();
}

}  // namespace Dax
