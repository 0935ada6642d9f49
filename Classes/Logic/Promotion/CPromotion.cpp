// The promoter system: its state from the server's 198101-198104, its requests, the
// client ids of its windows, and the promoter list fetched over HTTP.

#include "Logic/Promotion/CPromotion.h"

#include <tinyxml2.h>

#include <memory>

#include "Config/CItem.h"
#include "Eneity/TempletMgr.h"
#include "Engine/HttpClient.h"
#include "Engine/HttpRequest.h"
#include "Engine/HttpResponse.h"
#include "Logic/Promotion/PromotionShared.h"
#include "Message/MsgIds.h"
#include "SDK/core/CDataParse.h"
#include "SDK/core/CLog.h"
#include "SDK/core/CLoging.h"
#include "SDK/core/Events.h"
#include "SDK/gui/CRadioGroup.h"
#include "SDK/gui/CWidgetForm.h"
#include "Utility/CGlobalData.h"
#include "Utility/CLoginData.h"
#include "Utility/SendMsg.h"
#include "Utility/Utility.h"
#include "VerUpdate/updateGlobal.h"

namespace Dax {

const char* const CPromotion::kLogFile = "Promotion.log";

namespace {

std::string g_listUrl = "http://127.0.0.1/valto/Promoter.xml";
std::string g_link = "http://127.0.0.1/valto/promoter.html";

const int kListUrlConstant = 1061;
const char* const kListTag = "21345";
const int kListTimeOutSeconds = 30;

} // namespace

RewardInfo::~RewardInfo()
{
    for (CItem* item : vecItems)
        delete item;
}

CPromotion::CPromotion()
    : CSingleton<CPromotion>(SSingletonTakeOver()),
      m_pPromotionUI(nullptr),
      m_pSMSUI(nullptr),
      m_pConfirmUI(nullptr),
      m_pRewardNum(nullptr),
      m_pCurReward(nullptr),
      m_ptRewardNumPos{0.f, 0.f},
      m_strUrl(g_link),
      m_strName("ruv"),
      m_bShowAccept(false),
      m_nClaimRewardId(0),
      m_nClaimMax(0),
      m_promotionWindow(m_pPromotionUI),
      m_smsWindow(m_pSMSUI),
      m_confirmWindow(m_pConfirmUI),
      m_rewardNumWindow(m_pRewardNum)
{
    RequestDownUrl();
}

CPromotion::~CPromotion()
{
    ClosePromotionUI();
    CloseSMSUI();
    CloseConfirmUI();
    CloseGetRewardUI();
    ClearToRewardInfo();
    ClearFromRewardInfo();
}

void CPromotion::SetBuiltInListUrl(const std::string& url) { g_listUrl = url; }
std::string CPromotion::GetBuiltInListUrl() { return g_listUrl; }
void CPromotion::SetBuiltInLink(const std::string& url) { g_link = url; }
std::string CPromotion::GetBuiltInLink() { return g_link; }

int CPromotion::MessageProc(unsigned int id, const void* payload, unsigned int length)
{
    CDataParse in(payload, payload ? length : 0, true);
    switch (id) {
    case MsgId::kPromoterUiOpen:
    case MsgId::kPromoterUiIdle:
        return 1;
    case MsgId::kPromoterUiClose:
        ClosePromotionUI();
        return 1;
    case MsgId::kPromoterSmsClose:
        CloseSMSUI();
        return 1;
    case MsgId::kPromoterConfirmOpen:
        OpenConfirmUI();
        return 1;
    case MsgId::kPromoterConfirmClose:
        CloseConfirmUI();
        return 1;
    case MsgId::kPromoterClaimOpen:
        OpenGetRewardUI();
        return 1;
    case MsgId::kPromoterClaimClose:
        CloseGetRewardUI();
        return 1;
    case MsgId::kPromoterData: {
        PromotionInfo info;
        in.ReadINT();
        const bool showAccept = in.ReadINT() != 0;
        info.strPromId = in.ReadString();
        info.nInviteNum = in.ReadINT();
        info.strFromPromId = in.ReadString();
        info.llFromRoleId = in.ReadINT_64();
        info.strFromName = in.ReadString();
        info.nSmsNum = in.ReadINT();
        if (in.Failed()) {
            promotion::Fail("198101 short: %u bytes", length);
            return 1;
        }
        m_stInfo = info;
        m_bShowAccept = showAccept;
        OpenPromotionUI();
        return 1;
    }
    case MsgId::kPromoterTiers:
        return _OnTierList(in);
    case MsgId::kPromoterSmsData:
        OpenSMSUI(in);
        return 1;
    case MsgId::kPromoterBindResult:
        ParsePromRet(in);
        return 1;
    default:
        promotion::Fail("Message Type Error:%d", static_cast<int>(id));
        return 0;
    }
}

int CPromotion::_OnTierList(CDataParse& in)
{
    const int kind = in.ReadINT();
    if (in.Failed()) {
        promotion::Fail("198102 short");
        return 1;
    }
    CRadioGroup* tabs = m_pPromotionUI ? dynamic_cast<CRadioGroup*>(m_pPromotionUI->GetChild("radio_group1")) : nullptr;
    if (!tabs) {
        promotion::Fail("控件获取失败:%s", "radio_group1");
        return 0;
    }
    if (kind != 1 && kind != 2) {
        promotion::Fail("Reward Type Error:%d", kind);
        return 1;
    }
    // The whole list is read before it replaces the kept one.
    std::vector<RewardInfo*> fresh;
    if (!ParseRewardList(in, fresh)) {
        ClearList(fresh);
        promotion::Fail("198102 garbled: list %d kept", kind);
        return 1;
    }
    // The rows shown point at the items of the list about to go.
    _EmptyViewSlot();
    if (kind == 1) {
        // The claim-count form's tier is gone with its list.
        CloseGetRewardUI();
        ClearToRewardInfo();
        m_vecToReward.swap(fresh);
        UpdatePromotionUI();
        tabs->SetSelectedButton(0);
    } else {
        ClearFromRewardInfo();
        m_vecFromReward.swap(fresh);
        UpdateBePromotionUI();
        tabs->SetSelectedButton(1);
    }
    return 1;
}

bool CPromotion::ParseRewardList(CDataParse& in, std::vector<RewardInfo*>& list)
{
    const short tiers = in.ReadINT16();
    if (in.Failed())
        return false;
    CTempletMgr* templates = CTempletMgr::GetInstance();
    for (int t = 0; t < tiers; ++t) {
        std::unique_ptr<RewardInfo> tier(new RewardInfo());
        tier->nRewardId = in.ReadINT();
        tier->nMaxNum = in.ReadINT();
        tier->nCanGetNum = in.ReadINT();
        tier->nCurNum = in.ReadINT();
        tier->bCanGet = in.ReadINT() != 0;
        const short items = in.ReadINT16();
        if (in.Failed() || items < 0)
            return false;
        for (int i = 0; i < items; ++i) {
            const unsigned long long instanceId = in.ReadINT_64();
            const int templateId = in.ReadINT();
            const int count = in.ReadINT();
            in.ReadINT();
            if (in.Failed())
                return false;
            ITemplet* templet =
                templates ? templates->GetTempletObj(ECT_ITEM, static_cast<unsigned int>(templateId)) : nullptr;
            if (!templet) {
                // The rest of the message cannot be read past an unknown record: the
                // tiers before it stay.
                promotion::Fail("GetTempletObj Failed:%d", templateId);
                return true;
            }
            std::unique_ptr<ITemplet> made(templates->CreateObjectBySpcTP(
                templet->ClassType(), static_cast<unsigned long>(static_cast<unsigned int>(templateId)), ECT_ITEM,
                &in));
            if (!made || in.Failed() || !made->Isa(ECT_ITEM)) {
                if (in.Failed())
                    return false;
                promotion::Fail("CreateObjectBySpcTP Failed:%d", templateId);
                return true;
            }
            CItem* item = static_cast<CItem*>(made.release());
            item->SetItemInstanceID(instanceId);
            item->SetItemCurrentNum(count);
            tier->vecItems.push_back(item);
        }
        list.insert(list.begin(), tier.release());
    }
    return true;
}

void CPromotion::ClearList(std::vector<RewardInfo*>& list)
{
    for (RewardInfo* tier : list)
        delete tier;
    list.clear();
}

void CPromotion::ClearToRewardInfo()
{
    for (RewardInfo* tier : m_vecToReward)
        if (tier == m_pCurReward)
            m_pCurReward = nullptr;
    ClearList(m_vecToReward);
}

void CPromotion::ClearFromRewardInfo()
{
    for (RewardInfo* tier : m_vecFromReward)
        if (tier == m_pCurReward)
            m_pCurReward = nullptr;
    ClearList(m_vecFromReward);
}

void CPromotion::ParsePromRet(CDataParse& in)
{
    const int result = in.ReadINT();
    in.ReadString();
    in.ReadString();
    in.ReadINT();
    if (in.Failed()) {
        promotion::Fail("198104 short");
        return;
    }
    if (result == 1)
        promotion::SendInts(MsgId::kPromoterAsk, {0});
    else
        promotion::Notice(110010020);
}

void CPromotion::OnFriendChange(CFriendChange& event)
{
    if (event.llPlayerId == m_stInfo.llFromRoleId && m_pPromotionUI && m_bShowAccept)
        UpdateBePromotionUI();
}

// ---- the promoter list ----

void CPromotion::RequestDownUrl()
{
    std::string url = g_listUrl;
    CGlobalData* globals = CGlobalData::GetInstance();
    if (const GlobalData* constant = globals ? globals->GetGlobalData(kListUrlConstant) : nullptr)
        url = constant->text;
    if (url.empty()) {
        promotion::Fail("GlobalData 1061 配置错误");
        return;
    }
    engine::HttpRequest* request = new engine::HttpRequest();
    request->setRequestType(engine::HttpRequest::Type::GET);
    request->setUrl(url);
    request->setTag(kListTag);
    // No target: the reply may come after this object is gone, and finds the live one.
    request->setResponseCallback(&CPromotion::ReadDownloadListBack);
    engine::HttpClient::getInstance()->setTimeoutForRead(kListTimeOutSeconds);
    engine::HttpClient::getInstance()->send(request);
    request->release();
}

void CPromotion::ReadDownloadListBack(engine::Object* node, engine::HttpResponse* response)
{
    (void)node;
    if (!response)
        return;
    if (!response->isSucceed()) {
        Sarnik::CLog::Log(kLogFile, "promoter list failed: %s", response->getErrorBuffer().c_str());
        return;
    }
    CPromotion* live = GetInstance();
    if (!live || response->getResponseData().empty())
        return;
    const std::string text = response->getResponseText();
    live->ParseDownloadUrl(text);
}

namespace {

std::string TextOf(const tinyxml2::XMLElement* element)
{
    const char* text = element ? element->GetText() : nullptr;
    return text ? std::string(text) : std::string();
}

} // namespace

void CPromotion::ParseDownloadUrl(const std::string& text)
{
    tinyxml2::XMLDocument doc(true);
    if (doc.Parse(text.data(), text.size()) != tinyxml2::XML_SUCCESS)
        return;
    tinyxml2::XMLElement* root = doc.RootElement();
    tinyxml2::XMLElement* dict = root ? root->FirstChildElement("dict") : nullptr;
    if (!dict)
        return;
    const CLoginData* login = CLoginData::GetInstance();
    const int platform = login ? login->m_nPlatformId : -1;
    for (tinyxml2::XMLElement* key = dict->FirstChildElement("key"); key;) {
        tinyxml2::XMLElement* value = key->NextSiblingElement();
        if (!value)
            break;
        if (StringToInt(TextOf(key).c_str()) == platform)
            ParseContent(value, true);
        key = value->NextSiblingElement();
    }
}

void CPromotion::ParseContent(tinyxml2::XMLNode* dict, bool apply)
{
    if (!dict || !apply)
        return;
    for (tinyxml2::XMLElement* key = dict->FirstChildElement("key"); key; key = key->NextSiblingElement("key")) {
        tinyxml2::XMLElement* value = key->NextSiblingElement();
        if (!value) {
            promotion::Fail("pNodeValue == NULL");
            return;
        }
        const std::string name = TextOf(key);
        const std::string text = TextOf(value);
        if (name == "Name" || name == "NameEx")
            m_strName = text;
        else if (name == "Url" || name == "UrlEx")
            m_strUrl = text;
        else if (name == "OS" && text != "android")
            return;
        else if (name == "PlatName" && text != updateGlobal::getInstance()->getPlatName())
            return;
    }
}

} // namespace Dax
