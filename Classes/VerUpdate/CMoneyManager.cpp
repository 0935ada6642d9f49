#include "VerUpdate/CMoneyManager.h"

CMoneyManager* CMoneyManager::GetInstance()
{
    static CMoneyManager* instance = new CMoneyManager();
    return instance;
}

int CMoneyManager::OpenLoginUI() { return -1; }

int CMoneyManager::LoginSuccess(const std::string&, int64_t, int64_t, const std::string&) { return 1; }

void CMoneyManager::OpenChargeAndExchangerWebShow(int) {}

void CMoneyManager::ChargeMoneyType(int, int) {}

void CMoneyManager::OpenWebView(const std::string&) {}

void CMoneyManager::OpenUserCenter() {}

void CMoneyManager::OpenUserCenter(int) {}

void CMoneyManager::CloseUser() {}

void CMoneyManager::OpenDownloadAppAddress() {}

std::vector<productData>& CMoneyManager::GetProductList()
{
    m_products.clear();
    return m_products;
}
