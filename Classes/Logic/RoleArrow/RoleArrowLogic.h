#pragma once
// The bow feature's logic. What stands here so far: the singleton the hero's
// enter data creates, with the bow state of a hero who has no bow yet; the
// server's bow data (asked with 151201) fills it when the feature lands.

#include "SDK/core/Singleton.h"

namespace Dax {

struct SRoleArrowState {
    int nArrowLevel = 0;
    int nBowLevel = 0;
    int nStarLevel = 0;
};

class CRoleArrowLogic : public CSingleton<CRoleArrowLogic> {
public:
    CRoleArrowLogic();
    ~CRoleArrowLogic();

    // 151101-151105; false until the feature reads them.
    bool MessageProc(unsigned int id, const void* payload, unsigned int length);

    const SRoleArrowState& GetState() const { return m_state; }

private:
    CRoleArrowLogic(const CRoleArrowLogic&) = delete;
    CRoleArrowLogic& operator=(const CRoleArrowLogic&) = delete;

    SRoleArrowState m_state;
};

}  // namespace Dax
