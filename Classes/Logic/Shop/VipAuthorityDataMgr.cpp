#include "Logic/Shop/VipAuthorityDataMgr.h"

namespace Dax {

CVipAuthorityDataMgr::CVipAuthorityDataMgr() {}

CVipAuthorityDataMgr::~CVipAuthorityDataMgr() {}

void CVipAuthorityDataMgr::Init() { ++m_nInits; }

}  // namespace Dax
