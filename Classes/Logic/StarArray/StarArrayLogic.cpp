#include "Logic/StarArray/StarArrayLogic.h"

#include "OS/Clock.h"
#include "Utility/PanelJournal.h"

namespace Dax {

CStarArrayLogic::CStarArrayLogic() {}

CStarArrayLogic::~CStarArrayLogic() {}

bool CStarArrayLogic::IsStarArrayExpired() const {
    if (m_llExpireTime == 0) return false;
    return os::WallMillis() / 1000 >= m_llExpireTime;
}

bool CStarArrayLogic::MessageProc(unsigned int id, const void* payload, unsigned int length) {
    (void)id;
    (void)payload;
    (void)length;
    return false;
}

void CStarArrayLogic::Update(float dt) {
    (void)dt;
    PanelJournal("CStarArrayLogic::Update");
}

}  // namespace Dax
