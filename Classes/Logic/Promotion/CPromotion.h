#ifndef VALTO_LOGIC_PROMOTION_CPROMOTION_H
#define VALTO_LOGIC_PROMOTION_CPROMOTION_H

#include <string>
#include <vector>

#include "SDK/core/CEventDispatcher.h"
#include "SDK/core/CObjectBase.h"
#include "SDK/core/Singleton.h"
#include "SDK/gui/CWindowHolder.h"

namespace engine {
class Object;
class HttpResponse;
}

namespace tinyxml2 {
class XMLNode;
}

class CFriendChange;

namespace Dax {

class CDataParse;
class CItem;
class CWidget;
class CWidgetForm;

// The promoter data of 198101.
struct PromotionInfo {
    std::string strPromId = "0";
    int nInviteNum = 0;
    std::string strFromPromId = "0";
    unsigned long long llFromRoleId = 0;
    std::string strFromName;
    int nSmsNum = 0;
};

// One reward tier; it owns its items.
struct RewardInfo {
    RewardInfo() = default;
    ~RewardInfo();
    RewardInfo(const RewardInfo&) = delete;
    RewardInfo& operator=(const RewardInfo&) = delete;

    int nMaxNum = 0;
    int nCanGetNum = 0;
    int nCurNum = 0;
    int nRewardId = 0;
    bool bCanGet = false;
    std::vector<CItem*> vecItems;
};

// The promoter (invitation) system: its state from module 198, the promoter list fetched
// over HTTP, and its windows (the promoter window, the invitation text, the send
// confirmation and the claim count). One per UI hub, living and dying with it; the newest
// is the process-wide instance, the only way the HTTP reply reaches it.
class CPromotion : public CObjectBase, public CSingleton<CPromotion>
{
public:
    static const char* const kLogFile;  // "Promotion.log"

    CPromotion();
    ~CPromotion() override;

    // 198101-198104 and the client ids 117-124: 1 handled, 0 for an unknown id and for a
    // tier list that could not be shown.
    int MessageProc(unsigned int id, const void* payload, unsigned int length);

    // Deployment settings: the promoter list's address when global constant 1061 is
    // absent, and the link the invitation text carries until the list names one.
    static void SetBuiltInListUrl(const std::string& url);
    static std::string GetBuiltInListUrl();
    static void SetBuiltInLink(const std::string& url);
    static std::string GetBuiltInLink();

    // The promoter list document: the name and link of this platform's entries.
    void ParseDownloadUrl(const std::string& text);
    // The HTTP reply's handler; acts on the live instance only.
    static void ReadDownloadListBack(engine::Object* node, engine::HttpResponse* response);

    // Reads one tier list, each tier to the list's front; false when the message is short
    // or garbled (the list is then left as it was).
    static bool ParseRewardList(CDataParse& in, std::vector<RewardInfo*>& list);
    static void ClearList(std::vector<RewardInfo*>& list);

    const PromotionInfo& GetInfo() const { return m_stInfo; }
    const std::vector<RewardInfo*>& GetToRewards() const { return m_vecToReward; }
    const std::vector<RewardInfo*>& GetFromRewards() const { return m_vecFromReward; }
    const RewardInfo* GetCurReward() const { return m_pCurReward; }
    const std::string& GetPromIdInput() const { return m_strPromId; }
    const std::string& GetSmsText() const { return m_strSmsText; }
    const std::string& GetName() const { return m_strName; }
    const std::string& GetUrl() const { return m_strUrl; }
    bool IsShowAccept() const { return m_bShowAccept; }
    CWidgetForm* GetPromotionUI() const { return m_pPromotionUI; }
    CWidgetForm* GetSMSUI() const { return m_pSMSUI; }
    CWidgetForm* GetConfirmUI() const { return m_pConfirmUI; }
    CWidgetForm* GetRewardNumUI() const { return m_pRewardNum; }
    // The tier the claim-count form claims (0 when closed) and how often it may.
    int GetClaimRewardId() const { return m_nClaimRewardId; }
    int GetClaimMax() const { return m_nClaimMax; }

    // The promoter window (198101 opens it, 118 closes it).
    int OpenPromotionUI();
    void ClosePromotionUI();
    int UpdatePromotionUI();
    int UpdateBePromotionUI();
    CWidgetForm* InitPerReward(RewardInfo* tier, int kind, int index);

    // The invitation-text, send-confirmation and claim-count forms.
    int OpenSMSUI(CDataParse& in);
    void CloseSMSUI();
    int OpenConfirmUI();
    void CloseConfirmUI();
    int OpenGetRewardUI();
    void CloseGetRewardUI();

    // Widget handlers.
    void OnInviteClicked(CWidget* widget);
    void OnAccInviteClicked(CWidget* widget);
    void OnGetRewardClicked(CWidget* widget);
    void OnRewardIconClicked(CWidget* widget);
    void OnPromotionClicked(CWidget* widget);
    void OnCloseBtnClicked(CWidget* widget);
    void OnPromIdChange(const std::string& text);
    void OnCopyClicked(CWidget* widget);
    void OnSMSClicked(CWidget* widget);
    void OnConfirmSendClicked(CWidget* widget);
    void OnAddBtnClicked(CWidget* widget);
    void OnReduceBtnClicked(CWidget* widget);
    void OnMaxBtnClicked(CWidget* widget);
    void OnConfirmGetBtnClicked(CWidget* widget);
    void OnGetNumChange(const std::string& text);
    void OnGetNumInput(CWidget* widget);
    void OnGetNumLeave(CWidget* widget);

    void OnFriendChange(CFriendChange& event);

private:
    CPromotion(const CPromotion&) = delete;
    CPromotion& operator=(const CPromotion&) = delete;

    int _OnTierList(CDataParse& in);
    void ParsePromRet(CDataParse& in);
    void ClearToRewardInfo();
    void ClearFromRewardInfo();
    void RequestDownUrl();
    void ParseContent(tinyxml2::XMLNode* dict, bool apply);

    // The view into "form1" and its tier rows.
    int _BuildView(CWidgetForm* view, const std::vector<RewardInfo*>& list, int kind, const char* what);
    void _EmptyViewSlot();
    std::string _DeviceId();
    // The claim-count form's count and its two step buttons.
    int _ShownCount() const;
    void _ShowCount(int n, bool addOn, bool reduceOn);
    void _MoveRewardNum(float lift, const char* failure);

    CWidgetForm* m_pPromotionUI;
    CWidgetForm* m_pSMSUI;
    CWidgetForm* m_pConfirmUI;
    CWidgetForm* m_pRewardNum;
    PromotionInfo m_stInfo;
    std::vector<RewardInfo*> m_vecToReward;
    std::vector<RewardInfo*> m_vecFromReward;
    RewardInfo* m_pCurReward;
    std::string m_strPromId;
    std::string m_strSmsText;
    float m_ptRewardNumPos[2];
    std::string m_strUrl;
    std::string m_strName;
    bool m_bShowAccept;
    // Copied from the chosen tier when the claim-count form opens: a list that a 198102
    // replaces cannot pull it from under the form.
    int m_nClaimRewardId;
    int m_nClaimMax;

    CWindowHolder m_promotionWindow;
    CWindowHolder m_smsWindow;
    CWindowHolder m_confirmWindow;
    CWindowHolder m_rewardNumWindow;
    CListenerSet m_listeners;
};

} // namespace Dax

#endif
