#include "Logic/Shop/Shop.h"

namespace Dax {

CShop::CShop() {}

CShop::~CShop() {}

void CShop::Init() { ++m_nInits; }

}  // namespace Dax
