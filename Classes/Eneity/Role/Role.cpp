// The hero: construction, accessors, enter data and fight power.

#include "Eneity/Role/Role.h"

#include <cstdio>

#include "SDK/core/CDataParse.h"

namespace Dax {

const int CRole::kLongYuanPoints[CRole::kLongYuanLevels] = {0, 15, 15, 15, 20, 20, 20, 25, 25, 25};

CRole::CRole() {}

CRole::~CRole() {
    for (SShortCutInfo* info : m_vecShortCut) delete info;
    m_vecShortCut.clear();
}

CRole* CRole::GetReadyInstance() {
    CRole* hero = GetInstance();
    return hero && hero->GetEntityID() != 0 ? hero : nullptr;
}

bool CRole::InitTemplate(CDataParse& in) {
    (void)in;
    return true;
}

bool CRole::InitInstance(void* data) {
    (void)data;
    return true;
}

void CRole::Copy(ITemplet* templet) { (void)templet; }

bool CRole::Init(const char* payload, int length) {
    (void)payload;
    (void)length;
    return true;
}

int CRole::GetFightPower() {
    if (m_nFightPower == 0) m_nFightPower = GetAttrFightPower() + GetSkillFightPower();
    return m_nFightPower;
}

int CRole::GetLYXinFaFightPower() { return 0; }

std::string CRole::LongYuanKey(int level, int point) {
    char key[32];
    std::snprintf(key, sizeof key, "%i_%i", level, point);
    return key;
}

void CRole::_CreateOwnedSingletons() {}

void CRole::_CreationReport() {}

void CRole::_AfterEnterData() {}

}  // namespace Dax
