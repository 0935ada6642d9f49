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

const ShopItemList* CShop::GetShopData(int kind, int page) const {
    auto it = m_pages.find(std::make_pair(kind, page));
    return it == m_pages.end() ? nullptr : &it->second;
}

void CShop::SetShopData(int kind, int page, ShopItemList goods) { m_pages[std::make_pair(kind, page)] = std::move(goods); }

}  // namespace Dax
