#include "VerUpdate/CMoneyManager.h"

#include <cstring>

#include "Config/LanguageWordsMgr.h"
#include "Utility/CLoginData.h"
#include "VerUpdate/JniSupport.h"
#include "VerUpdate/updateGlobal.h"

namespace {

// ---- the product's channel data: every channel choice of the SDK lives here ----

// The one channel whose SDK has the social page.
const int kSocialPageChannel = 121;
// Channels whose SDK can cancel its login.
const int kCancelLoginChannels[] = {103, 107, 112, 116, 125, 130};
// Platform names whose SDK has a download page.
const char* const kDownloadPageChannels[] = {"chaibao",  "chaibao_yx", "chaibao_hd", "xandu",
                                             "xandu_yx", "anzhi",      "mumayi",     "gfan"};
// The channel that sells gold at the large prices, and the two that sell it at the small ones.
const int kLargePriceChannel = 144;
const int kSmallPriceChannels[] = {148, 153};
// Passed to the SDK's payment in place of a product description.
const char kPayPlaceholder[] = "valtogoldorder";

struct SProductPrice {
    int price;
    int gold;
};
const SProductPrice kLargePrices[] = {{1100, 50},    {5500, 250},   {11000, 500},
                                      {33000, 1500}, {55000, 2500}, {110000, 5000}};
const int kProductCount = 6;
static_assert(sizeof kLargePrices / sizeof kLargePrices[0] == kProductCount, "one price per product");
static_assert(sizeof kCancelLoginChannels / sizeof kCancelLoginChannels[0] == 6, "six channels cancel");
static_assert(sizeof kDownloadPageChannels / sizeof kDownloadPageChannels[0] == 8, "eight download pages");
static_assert(sizeof kPayPlaceholder - 1 == 14, "the placeholder has fourteen letters");

const int kCurrencyWordText = 106620060;
const char* const kCurrencyWord = "元宝";

const int kSocialPageCode = 12000;

SMoneyManagerLinks g_links;

template <size_t N>
bool Contains(const int (&ids)[N], int id)
{
    for (int each : ids)
        if (each == id)
            return true;
    return false;
}

unsigned long long HeroId()
{
    return g_links.pHeroId ? g_links.pHeroId() : 0;
}

// The token as text: the SDK takes it up to its first zero byte.
std::string TokenText(const Dax::CLoginData& login)
{
    const char* token = login.GetLoginToken();
    const int length = login.GetLoginTokenLength();
    if (!token || length <= 0)
        return std::string();
    const void* zero = std::memchr(token, 0, static_cast<size_t>(length));
    return std::string(token, zero ? static_cast<const char*>(zero) - token : length);
}

// The SDK takes the zone as a Java short: its low 16 bits, read signed.
jshort ZoneAsShort(int zoneId)
{
    return static_cast<jshort>(static_cast<uint16_t>(static_cast<unsigned>(zoneId) & 0xFFFFu));
}

} // namespace

void CMoneyManager::SetLinks(const SMoneyManagerLinks& links)
{
    g_links = links;
}

CMoneyManager* CMoneyManager::GetInstance()
{
    static CMoneyManager* instance = new CMoneyManager();
    return instance;
}

int CMoneyManager::OpenLoginUI()
{
    JniStaticCall c(kThirdPartSdkClass, "doSdkLogin", "()I");
    return c.callInt(-1);
}

int CMoneyManager::LoginSuccess(const std::string& token, int64_t userId, int64_t extra, const std::string& name)
{
    // Posted, not handed over: this runs on a Java thread, the login module lives on
    // the main thread, which drops the login when no login module is there.
    if (g_links.pHandLogin)
        g_links.pHandLogin(static_cast<unsigned long long>(userId), name.c_str(),
                           static_cast<unsigned long long>(extra), token.data(), static_cast<int>(token.size()));
    return 1;
}

void CMoneyManager::OpenChargeAndExchangerWebShow(int amount)
{
    Dax::CLoginData* login = Dax::CLoginData::GetInstance();
    const unsigned long long hero = HeroId();
    if (!login || hero == 0)
        return;
    JniStaticCall c(kThirdPartSdkClass, "doSdkPay", "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;ISSJ)V");
    jstring account = c.str(login->m_strAccountName);
    jstring token = c.str(TokenText(*login));
    jstring placeholder = c.str(kPayPlaceholder);
    c.callVoid(account, token, placeholder, static_cast<jint>(amount * 100), static_cast<jshort>(0),
               ZoneAsShort(login->m_nZoneId), static_cast<jlong>(hero));
}

void CMoneyManager::ChargeMoneyType(int type, int count)
{
    Dax::CLoginData* login = Dax::CLoginData::GetInstance();
    const unsigned long long hero = HeroId();
    if (!login || hero == 0)
        return;
    JniStaticCall c(kThirdPartSdkClass, "doSdkTypePay", "(Ljava/lang/String;IISSJ)V");
    jstring account = c.str(login->m_strAccountName);
    c.callVoid(account, static_cast<jint>(type), static_cast<jint>(count), static_cast<jshort>(0),
               ZoneAsShort(login->m_nZoneId), static_cast<jlong>(hero));
}

void CMoneyManager::OpenWebView(const std::string& url)
{
    JniStaticCall c(kValtoJavaClass, "openWebViewActivity", "(Ljava/lang/String;)V");
    c.callVoid(c.str(url));
}

void CMoneyManager::OpenUserCenter()
{
    JniStaticCall c(kThirdPartSdkClass, "openUserCenter", "()V");
    c.callVoid();
}

void CMoneyManager::OpenUserCenter(int code)
{
    Dax::CLoginData* login = Dax::CLoginData::GetInstance();
    if (code != kSocialPageCode || !login || login->m_nPlatformId != kSocialPageChannel)
        return;
    JniStaticCall c(kThirdPartSdkClass, "openFackBook", "()V");
    c.callVoid();
}

void CMoneyManager::CloseUser()
{
    Dax::CLoginData* login = Dax::CLoginData::GetInstance();
    if (!login || !Contains(kCancelLoginChannels, login->m_nPlatformId))
        return;
    JniStaticCall c(kThirdPartSdkClass, "CancelLogin", "()V");
    c.callVoid();
}

void CMoneyManager::OpenDownloadAppAddress()
{
    const std::string platform = updateGlobal::getInstance()->getPlatName();
    bool listed = false;
    for (const char* name : kDownloadPageChannels)
        listed = listed || platform == name;
    if (!listed)
        return;
    JniStaticCall c(kThirdPartSdkClass, "OpenDownloadUrl", "()V");
    c.callVoid();
}

std::vector<productData>& CMoneyManager::GetProductList()
{
    m_products.clear();
    Dax::CLoginData* login = Dax::CLoginData::GetInstance();
    if (!login)
        return m_products;
    const int platform = login->m_nPlatformId;
    const bool large = platform == kLargePriceChannel;
    if (!large && !Contains(kSmallPriceChannels, platform))
        return m_products;

    // The built-in word is for a client without its text table; a loaded table has the say.
    const Dax::CLanguageWords* words = Dax::CLanguageWords::GetInstance();
    const std::string currency = words ? words->GetLanguageData(kCurrencyWordText) : std::string(kCurrencyWord);
    for (int position = 1; position <= kProductCount; ++position) {
        productData product;
        product.productId = std::string(1, static_cast<char>(position));
        product.price = large ? kLargePrices[position - 1].price : 5 * position + 5;
        const int gold = large ? kLargePrices[position - 1].gold : 10 * product.price;
        product.name = std::to_string(gold) + currency;
        m_products.push_back(product);
    }
    return m_products;
}
