/*
 * Counts how often Init has run and keeps no other state.
 */
#include "VerUpdate/LoadResRewardDataMgr.h"

namespace Dax {

CLoadResRewardDataMgr::CLoadResRewardDataMgr() {}

CLoadResRewardDataMgr::~CLoadResRewardDataMgr() {}

void CLoadResRewardDataMgr::Init() { ++m_nInits; }

}  // namespace Dax
