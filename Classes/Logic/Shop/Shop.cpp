#include "Logic/Shop/Shop.h"

namespace Dax {

CShop::CShop() {}

CShop::~CShop() {}

void CShop::Init() { ++m_nInits; }

bool CShop::MessageProc(unsigned int id, const void* payload, unsigned int length) {
    (void)id;
    (void)payload;
    (void)length;
    return false;
}

}  // namespace Dax
