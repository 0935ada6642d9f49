#include "Logic/Skill/StartBreakRealm.h"

namespace Dax {

CStartBreakRealm::CStartBreakRealm() {}
CStartBreakRealm::~CStartBreakRealm() {}

CStartBreakRealm* CStartBreakRealm::CreateUI(const void*, unsigned int)
{
    return nullptr;
}

void CStartBreakRealm::Update(float) {}

} // namespace Dax
