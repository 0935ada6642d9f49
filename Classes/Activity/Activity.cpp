/*
 * Supplies the default steps between statuses: a waiting action starts running, and one that
 * overrides nothing else ends at its first running step.
 */
#include "Activity/Activity.h"

namespace Dax {

bool CActivity::InitActivity() {
    m_eStatus = EActivity_Doing;
    return true;
}

bool CActivity::DoActivity(float dt) {
    (void)dt;
    return ActivityOver();
}

bool CActivity::LeaveActivity(float dt) {
    (void)dt;
    m_eStatus = EActivity_Over;
    return true;
}

bool CActivity::ActivityOver() {
    // False means it had ended already.
    if (m_eStatus == EActivity_Over) return false;
    m_eStatus = EActivity_Over;
    return true;
}

bool CActivity::CancelActivity() { return ActivityOver(); }

bool CActivity::SetActivityStatus(Activity_Status s) {
    if (m_eStatus == s) return false;
    m_eStatus = s;
    return true;
}

}  // namespace Dax
