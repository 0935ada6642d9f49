#pragma once
// The native side of the platform's account and payment SDK: starts the SDK login,
// takes its result, starts payments, opens the SDK's pages and builds the product
// list of the pay panel.
//
// Most callers make a short-lived manager for one call; GetInstance is the
// process-wide one (made on first use, never destroyed) for the login native and
// the gift-code button. Both behave alike: the manager only holds the product list.

#include <cstdint>
#include <string>
#include <vector>

// One purchasable product of the pay panel.
struct productData {
    std::string productId;  // one character whose code is the position (1-6)
    int price = 0;
    std::string name;       // gold amount followed by the currency word
    std::string text4;
    std::string text5;
};

// What the manager needs of the layers above it; the world installs them.
struct SMoneyManagerLinks {
    // Hands an SDK login to the login module (CLogin::SetName); any thread.
    void (*pHandLogin)(unsigned long long userId, const char* name, unsigned long long extra, const char* token,
                       int tokenLength) = nullptr;
    // The hero's entity id; 0 without a hero or before its enter data.
    unsigned long long (*pHeroId)() = nullptr;
};

class CMoneyManager {
public:
    CMoneyManager() = default;
    ~CMoneyManager() = default;

    static void SetLinks(const SMoneyManagerLinks& links);

    static CMoneyManager* GetInstance();

    // SDK login; the channel's platform id, -1 when the SDK lacks the method.
    int OpenLoginUI();
    // Hands a finished SDK login to the login module (runs on a Java thread); 1.
    int LoginSuccess(const std::string& token, int64_t userId, int64_t extra, const std::string& name);

    // Payments; nothing without the hero or the login data.
    void OpenChargeAndExchangerWebShow(int amount);
    void ChargeMoneyType(int type, int count);

    // SDK and web pages.
    void OpenWebView(const std::string& url);
    void OpenUserCenter();
    void OpenUserCenter(int code);  // the social page; gated by code and channel
    void CloseUser();               // cancels the SDK login; gated by channel
    void OpenDownloadAppAddress();  // gated by platform name

    // The products for the login data's channel; empty for other channels.
    std::vector<productData>& GetProductList();

private:
    std::vector<productData> m_products;
};
