#include "Logic/FourBeasts/FourBeastsLogic.h"

#include "Logic/FourBeasts/FourBeastsDataMgr.h"

namespace Dax {

CFourBeastsLogic::CFourBeastsLogic() : m_pData(new CFourBeastsDataMgr()) {}

CFourBeastsLogic::~CFourBeastsLogic() { delete m_pData; }

void CFourBeastsLogic::Update(float dt) { (void)dt; }

bool CFourBeastsLogic::MessageProc(unsigned int id, const void* payload, unsigned int length) {
    (void)id;
    (void)payload;
    (void)length;
    return false;
}

const SBeastsInfo* CFourBeastsLogic::GetBeastInfoByType(int type) const {
    if (type < 1 || type > 4) return nullptr;
    for (const SBeastsInfo& info : m_lstBeastsInfo)
        if (info.type == type) return &info;
    return nullptr;
}

}  // namespace Dax
