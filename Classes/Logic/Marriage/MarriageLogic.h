#pragma once
// The marriage controller: the one object of the feature, made by the UI hub once the
// marriage function is open. It keeps what the server told of the spouse (online, where),
// the players in wedding dress, the ring prices and the received proposals; it owns every
// marriage panel and takes every marriage message the hub forwards. Each panel family lives
// in a source file of its own: the ring shop (MarriageRing.cpp), the proposals
// (MarriageProposal.cpp), the success and congratulation panels (MarriageSuccess.cpp), the
// wedding list and request (MarriageWedding.cpp), divorce (MarriageDivorce.cpp), the leave
// messages, ring change and notices (MarriageSpeak.cpp), the spouse page (MarriageSpouse.cpp)
// and its equipment view (MarriageSpouseEquip.cpp), the couple skills (MarriageCoupleSkill.cpp),
// the wedding gifts, feasts and wedding notices (MarriageGift.cpp).

#include <string>
#include <vector>

#include "Eneity/Role/Role.h"
#include "Logic/Marriage/MarriageRecords.h"
#include "SDK/core/CEventDispatcher.h"
#include "SDK/core/CObjectBase.h"
#include "SDK/core/Singleton.h"
#include "SDK/gui/CWidget.h"
#include "SDK/gui/CWindowHolder.h"

namespace engine {
class Sprite;
}

class CCMapChanged;
class COneAnimationShow;

namespace Dax {

class CDataParse;
class CIcon;
class CItem;
class CItemIconBox;
class CScrollWidget;
class CSkillButtonUI;
class CButton;
class CStaticText;
class CEquipment;
class CStaticImage;
class CWidget;
class CWidgetForm;
class CMarryRingItem;

// The nine heart-method star maps: names, sprite sheets and layouts, map index 1 first.
extern const char* const pMapNameArr[9];
extern const char* const pPlistNameArr[9];
extern const char* const pStarMapNameArr[9];

// One ring's price: money when at least 1, gold when the money is below 1 and this at least 1.
struct SRingPriceInfo {
    int nRingId = -1;
    int nMoney = -1;
    int nGold = -1;
};

class CMarriageLogic : public CObjectBase, public CSingleton<CMarriageLogic> {
public:
    // The rings, from the first to the best.
    static const int kFirstRing = 18166;
    static const int kBestRing = 18171;
    static const char* const kReportLine;  // the report line of a panel missing a widget
    static const char* const kLogFile;

    CMarriageLogic();
    virtual ~CMarriageLogic();

    // 163101-163126 and the panel ids 326-358.
    int MessageProc(unsigned int id, const void* payload, unsigned int length);
    // Counts the congratulation down; once it has run out, posts its close until handled.
    void Update(float dt);

    // --- weddings (MarriageWedding.cpp) ---
    // A fresh wedding list page ("ui/feastlist.ui") for the amulet window's feast tab, or
    // null when its layout is incomplete; the caller adds it.
    CWidgetForm* InitWeddingList();
    // 163108, the answer to 163211: the list replaced and sorted by type, then
    // "WeddingListUpdate"; a cut list is dropped.
    void MsgResWeddingList(const void* payload, unsigned int length);
    void ClearWeddingList();
    void InitLocalData();
    void OnFormWeddingItemClicked(CWidget* row);
    void OnBtnHelpClicked(CWidget*);
    void OnBtnGiveGiftClicked(CWidget*);
    void OnBtnGetGiftClicked(CWidget*);
    bool InitWeddingRequest();
    void DestroyWeddingRequest();
    void OnBtnRequestClicked(CWidget* button);
    void OnBtnCloseRequestClicked(CWidget*);
    const std::vector<SMarriageWeddingInfo>& GetWeddingList() const { return m_vecWeddingList; }
    int GetSelWedding() const { return m_nSelWedding; }
    // A type outside 1-3 takes type 1's amount, as it takes type 1's text.
    int GetDefaultGiftNum(int type) const { return m_nDefaultGiftNum[type >= 1 && type <= 3 ? type - 1 : 0]; }
    CWidgetForm* GetWeddingRequest() const { return m_pWeddingRequest; }
    // 330: the spouse page goes into "mymate_form" of the open "wedding" window when that
    // container is empty. 331: it goes again.
    void ShowMate();
    void DisableMate();

    // True when the player is listed as wearing the wedding dress.
    bool BeWeddingDress(unsigned long long playerId) const;
    // Replaces the list and raises "DressUpDataChange" on the public bus, also for
    // an empty or unchanged list: every avatar then puts the dress on or off.
    void SetWeddingDressList(const std::vector<unsigned long long>& playerIds);
    const std::vector<unsigned long long>& GetWeddingDressList() const { return m_vecWeddingDress; }

    // The marriage record as read; the hero keeps its own copy.
    void SetMarryInfo(const SMarryInfo& info);
    // A forced divorce leaves the hero an empty record.
    void ForceDivorce();
    const SMarryInfo& GetMarryInfo() const { return m_marry; }

    // What the server last said of the spouse: online (163120, 163124), and whether the map
    // of the last location (its low 32 bits) is a zone map.
    bool IsMateOnline() const { return m_bMateOnline; }
    bool IsMateInZone() const;
    long long GetMateMapId() const { return m_llMateMapId; }
    // What the spouse messages set, for callers that stand in for them.
    void SetMateState(bool online, long long location)
    {
        m_bMateOnline = online;
        m_llMateMapId = location;
    }

    // Requests the other marriage panels send.
    void ReqDivorce(char kind);
    void ReqDivorceSelect(char answer);
    void ReqSpouseInfo();

    // --- the ring shop (MarriageRing.cpp) ---
    void ReadRingPriceList();
    const SRingPriceInfo* GetRingPriceInfo(int ringId) const;
    const std::vector<SRingPriceInfo>& GetRingPrices() const { return m_vecRingPrice; }
    void OpenSelectRingPanel(int lowestRing);
    void CloseSelectRingPanel();
    void OnSelectRingCloseBtnClicked(CWidget*);
    bool OpenSelectRingConfirmPanel(int ring);
    void CloseSelectRingConfirmPanel();
    void OnSelectConfirmCfmBtnClicked(CWidget* button);
    void OnSelectRingConfirmCloseBtnClicked(CWidget*);
    void OnBuffIconClicked(CWidget*);
    CWidgetForm* GetSelectRingForm() const { return m_pSelectRingForm; }
    CWidgetForm* GetRingConfirmForm() const { return m_pRingConfirmForm; }
    const std::vector<CMarryRingItem*>& GetRingItems() const { return m_vecRingItems; }
    CItemIconBox* GetRingConfirmBox() const { return m_pRingConfirmBox; }

    // --- the proposals (MarriageProposal.cpp) ---
    void OpenReqMarryPanal(const SReqMarryPlayerInfo& card);
    void OnSelectRingBtnClicked(CWidget*);
    void ChangeSelectRing(int ring);
    void OnReqMarryClicked(CWidget*);
    void OnReqMarryCloseClicked(CWidget*);
    void OnSeeOtherInfoClicked(CWidget*);
    void CloseReqMarryPanal();
    void OpenReceiveWeddingBtn(const SReqMarryPlayerInfo& card);
    void OnReceiveMarryBtnClicked(CWidget*);
    void OpenReceivePlayerInfoPanel();
    void OnAcceptMarryBtnClicked(CWidget*);
    void OnReceiveMarryCloseClicked(CWidget*);
    void OnReceiveSeeOtherInfo(CWidget*);
    void CloseReceivePlayerInfoPanel();
    void CloseReceiveBtn();
    void SetRingToPanal(int ring, CWidgetForm* panel, CItemIconBox*& box);
    void OnItemIconClicked(CWidget* box);
    void OnSkillIconClicked(CWidget* icon);
    void SetReqFlipContent(CWidgetForm* panel);
    void SetReceiveFlipContent(CWidgetForm* panel);
    void UpdateContentTxt(int leaving, int entering);
    void UpdateReceiveContentTxt(int leaving, int entering);
    void AddContent(int page, CWidgetForm*& container);
    void DelContent(int page, CWidgetForm*& container);
    std::string GetHeadImage(int portrait) const;
    void ReadMarryInfo(const SMarryInfo& info);
    CWidgetForm* GetReqMarryForm() const { return m_pReqMarryForm; }
    CWidgetForm* GetReceiveForm() const { return m_pReceiveForm; }
    CWidgetForm* GetReceiveBtn() const { return m_pReceiveBtn; }
    CItemIconBox* GetReqRingBox() const { return m_pReqRingBox; }
    CItemIconBox* GetReceiveRingBox() const { return m_pReceiveRingBox; }
    int GetSelRingId() const { return m_nSelRingId; }
    long long GetReqTargetId() const { return m_llReqTargetId; }
    long long GetReceiveFromId() const { return m_llReceiveFromId; }
    const std::vector<SReqMarryPlayerInfo>& GetReqMarryPlayers() const { return m_vecReqMarryPlayer; }
    engine::Sprite* GetReqHeadSprite() const { return m_pReqHeadSprite; }
    engine::Sprite* GetReceiveHeadSprite() const { return m_pReceiveHeadSprite; }

    // --- divorce (MarriageDivorce.cpp) ---
    void OpenDivorceForm();
    bool InitDivorceForm();
    void CloseDivorceForm();
    void OnSendDivorceBtn(CWidget*);
    void OnForceDivorceBtn(CWidget*);
    void OnCloseDivorceBtn(CWidget*);
    void OpenForceDivConfirm();
    void OpenSendDivConfirm();
    bool InitDivorceConfirm(WidgetCallBack confirm, const std::string& text);
    void CloseDivorceConfirm();
    void OnSendDivConfirmBtn(CWidget*);
    void OnForceDivConfirmBtn(CWidget*);
    void OnCancelDivConfirmBtn(CWidget*);
    bool IsWedding() const;
    bool IsEnoughMoneyForceDiv() const;
    CWidgetForm* CreateTxtContainer(const std::string& title, const std::string& body);
    void ShowAgreeDivIcon();
    void DisableAgreeDivIcon();
    void OnAgreeDivIcon(CWidget*);
    void OpenAgreeDivorce();
    bool InitAgreeDivorce();
    void CloseAgreeDivorce();
    void OnAgreeDivorceBtn(CWidget*);
    void OnRefuseDivorceBtn(CWidget*);
    // 163106: the marriage has ended on this client.
    void ResForceDivorce();
    CWidgetForm* GetDivorceForm() const { return m_pDivorceForm; }
    CWidgetForm* GetDivorceConfirm() const { return m_pDivorceConfirm; }
    CWidgetForm* GetAgreeDivorceForm() const { return m_pAgreeDivorceForm; }
    CWidgetForm* GetAgreeDivIcon() const { return m_pAgreeDivIcon; }

    // --- wedding gifts, feasts and notices (MarriageGift.cpp) ---
    void MsgResGiftList(const void* payload, unsigned int length);
    void MsgResWeddingInfo(const void* payload, unsigned int length);
    void MsgResEatingInfo(const void* payload, unsigned int length);
    void MsgResWeddingNotice(const void* payload, unsigned int length);
    void ClearGiftList();
    bool InitGiftList(int total);
    bool InitGiftItem(int index);
    // The gift list's scroll callback: the row that left the visible range goes, the one
    // that entered is built (-1 for none).
    void UpdateGiftItem(int left, int entered);
    void DestroyGiftList();
    bool InitGiveGiftForm(const SWeddingInfo& info);
    void DestroyGiveGiftForm();
    bool InitFoodForm(const SWeddingFoodInfo& info);
    void DestroyFoodForm();
    bool InitGiftNotice();
    void DestroyGiftNotice();
    bool InitWedNotice();
    void DestroyWedNotice();
    void OnBtnGetClicked(CWidget*);
    void OnBtnCloseGetClicked(CWidget*);
    void OnGiftItemClicked(CWidget* row);
    void OnBtnGiveClicked(CWidget*);
    void OnBtnCloseGiveClicked(CWidget*);
    void OnGiftBeginInput(CWidget*);
    void OnGiftEndInput(CWidget*);
    void OnGiftNumChange(const std::string& text);
    void OnBtnEatBtnClicked(CWidget*);
    void OnBtnCloseFoodClicked(CWidget*);
    void OnBtnCloseGNoticeClicked(CWidget*);
    void OnBtnLookClicked(CWidget*);
    void OnBtnCloseWedNoticeClicked(CWidget*);
    CWidgetForm* GetGiftList() const { return m_pGiftList; }
    CWidgetForm* GetGiveGiftForm() const { return m_pGiveGiftForm; }
    CWidgetForm* GetFoodForm() const { return m_pFoodForm; }
    CWidgetForm* GetGiftNotice() const { return m_pGiftNotice; }
    CWidgetForm* GetWeddingNotice() const { return m_pWeddingNotice; }
    const std::vector<SMarriageRedEnvelopeInfo*>& GetGifts() const { return m_vecGiftList; }
    int GetGiftNum() const { return m_nGiftNum; }
    int GetGiveGiftType() const { return m_nGiveGiftType; }
    unsigned long long GetGiveWeddingId() const { return m_llGiveWeddingId; }
    unsigned long long GetFoodId1() const { return m_llFoodId1; }
    unsigned long long GetFoodId2() const { return m_llFoodId2; }

    // --- the success and congratulation panels (MarriageSuccess.cpp) ---
    void OpenMarrySuccessPanel(const SMarrySuccessInfo& info);
    void CloseMarrySuccessPanel();
    void OnMarrySuccessCfmBtnClicked(CWidget*);
    void OnMarrySuccessCloseBtnClicked(CWidget*);
    void OpenCongratulationPanel();
    void CloseCongratulationPanel();
    void RefreshMarriedSuccess();
    CWidgetForm* GetMarrySuccessForm() const { return m_pMarrySuccessForm; }
    CWidgetForm* GetCongratulationForm() const { return m_pCongratulationForm; }
    float GetCongratulationTime() const { return m_fCongratulationTime; }

    // --- leave messages, ring change and notices (MarriageSpeak.cpp) ---
    // Appends one leave list read at the parser; false (nothing appended) when it was cut.
    bool GetLeaveMsgs(CDataParse& in, std::vector<SMarriageLeaveMsgInfo>& out);
    void ResNewSpeakMsg(long long playerId, std::vector<SMarriageLeaveMsgInfo>& messages);
    // The list form of the messages, the first at the bottom; null without its layout.
    CWidgetForm* CreateLeaveMsgForm(std::vector<SMarriageLeaveMsgInfo>& messages);
    std::string GetRingImgName(int ringId) const;
    void OpenSpeakForm();
    bool InitSpeakForm();
    void DestroySpeakForm();
    void OnSendSpeakBtn(CWidget*);
    void OnCancelSpeakBtn(CWidget*);
    void OpenRingChange();
    bool InitRingChange();
    void DestroyRingChange();
    void OnCloseRingChangeBtn(CWidget*);
    void OnBeChangeRingBtn(CWidget*);
    void OnSelectRingBtn(CWidget*);
    // Shows a new current ring on every marriage panel that shows one.
    void RefreshRing(int ringId);
    void RefreshSelectedRing(int ringId);
    // With `missing`, a lacking text is fatal too and its name (empty for the layout) comes back.
    CWidgetForm* CreateNoticeForm(int titleText, int bodyText, int buttonText, WidgetCallBack button,
                                  WidgetCallBack close, std::string* missing = nullptr);
    void OpenNewSpeakNotice();
    void CloseNewSpeakNotice();
    void OnNewSpeakFunBtn(CWidget*);
    void OnCloseNewSpeakBtn(CWidget*);
    void OpenChgRingNotice();
    void CloseChgRingNotice();
    void OnCloseChgRingBtn(CWidget*);
    void OpenDivorceNotice();
    void CloseDivorceNotice();
    void OnCloseDivNoticeBtn(CWidget*);
    CWidgetForm* GetSpeakForm() const { return m_pSpeakForm; }
    CWidgetForm* GetRingChangeForm() const { return m_pRingChangeForm; }
    CWidgetForm* GetNewSpeakNotice() const { return m_pNewSpeakNotice; }
    CWidgetForm* GetChgRingNotice() const { return m_pChgRingNotice; }
    CWidgetForm* GetDivorceNotice() const { return m_pDivorceNotice; }

    // --- the spouse page (MarriageSpouse.cpp) and its equipment view (MarriageSpouseEquip.cpp) ---
    bool InitMateForm();
    void DestroyMateForm();
    bool InitMateAttrForm();
    void DestroyMateAttrForm();
    bool InitNoMateMsg();
    void DestroyNoMateMsg();
    bool HaveBeenMarried() const;
    void EnableMateFun(bool enable);
    void EnableMateFunBtns(bool enable);
    void ResSpouseInfo(SOtherInfo& record, std::vector<SMarriageLeaveMsgInfo>& messages);
    void RefreshMateAttrForm(const SOtherInfo& record);
    int GetValueByAttrType(const SOtherInfo* record, int index) const;
    void RefreshSpeak(std::vector<SMarriageLeaveMsgInfo>& messages);
    bool IsCanConvey() const { return IsMateOnline() && !IsMateInZone(); }
    void OnNewSpeakBtn(CWidget*);
    void OnChangeRingBtn(CWidget*);
    void OnOneDivorceBtn(CWidget*);
    void OnCouplesSkillIcon(CWidget* icon);
    void OnRingIcon(CWidget* icon);
    void OnRingSkillIcon(CWidget* icon);
    void OnHisLongYuanBtn(CWidget*);
    void OnWeddingBtn(CWidget*);
    void OnHisMartialArtsBtn(CWidget*);
    void OnTouchHimBtn(CWidget*);
    // The record read from the parser, or nothing without a record; the spouse counts as
    // online when its id is not 0.
    bool GetSpousePlayerInfo(CDataParse& in, SOtherInfo* record);
    bool InitMateEquipForm();
    void DestroyMateEquipForm();
    void RefreshMateEquipForm(const SOtherInfo* record);
    void SetWuXueIcon(int level);
    CEquipment* CreateEquip(const SEquipInfo* entry) const;
    CEquipment* GetEquip(int slot, const std::vector<CEquipment*>& equipment) const;
    void ClearEquipData();
    void OnEquipClickIcon(CWidget* box);
    void OnRingClickIcon(CWidget* icon);
    void OnShengQiClickIcon(CWidget*);
    CWidgetForm* GetMateForm() const { return m_pMateForm; }
    CWidgetForm* GetMateAttrForm() const { return m_pMateAttrForm; }
    CWidgetForm* GetMateEquipForm() const { return m_pMateEquipForm; }
    CWidgetForm* GetNoMateForm() const { return m_pNoMateForm; }
    CItemIconBox* GetMateEquipBox(int slot) const { return slot >= 0 && slot < 10 ? m_pMateEquipBoxes[slot] : nullptr; }
    const std::vector<CEquipment*>& GetMateEquip() const { return m_vecMateEquip; }

    // --- the couple skills (MarriageCoupleSkill.cpp) ---
    void OpenSheLYAndWuXuePanel(unsigned char tab);
    void CloseSheLYAndWuXuePanel();
    void OnSheLYSkillCloseBtnClicked(CWidget*);
    void ReadSheLongYuan(const SMateStarMapInfo& info);
    void MapAttributeSum(unsigned char map, unsigned char star);
    void SetStarMapIcon(unsigned char map, unsigned char star);
    void StarMapIconClicked(CWidget*);
    void ReadSheWuGong(std::vector<SSkillInfo>& skills);
    CWidgetForm* GetSheLYForm() const { return m_pSheLYForm; }
    CWidgetForm* GetStarMapForm() const { return m_pStarMapForm; }
    CWidgetForm* GetWuGongForm() const { return m_pWuGongForm; }
    unsigned char GetStarMap() const { return m_byStarMap; }
    unsigned char GetStar() const { return m_byStar; }
    const std::vector<SSkillInfo>& GetWuGongSkills() const { return m_vecWuGongSkill; }
    size_t GetSkillButtonCount() const { return m_vecSkillButton.size(); }

private:
    CMarriageLogic(const CMarriageLogic&) = delete;
    CMarriageLogic& operator=(const CMarriageLogic&) = delete;

    void OnMapChangeOver(CCMapChanged&);
    void ResMateOnline(unsigned char state);
    void ResWeddingDress(const std::vector<unsigned long long>& ids);
    // The head picture of a proposal panel at its "icon1", replacing the one before.
    void PlaceHead(CWindowHolder& panel, engine::Sprite*& head, int portrait);
    void FillProposalTexts(CWindowHolder& panel, const SReqMarryPlayerInfo& card, bool received);
    void SetRingSkillIcon(CWindowHolder& panel, CItemIconBox* box);
    void BuildFlip(CWindowHolder& panel, CWidgetForm*& container, bool received);

    // The proposal panel.
    CWidgetForm* m_pReqMarryForm = nullptr;
    CWindowHolder m_reqMarry{m_pReqMarryForm};
    engine::Sprite* m_pReqHeadSprite = nullptr;
    long long m_llReqTargetId = -1;
    CItemIconBox* m_pReqRingBox = nullptr;
    int m_nSelRingId = -1;
    CWidgetForm* m_pReqFlipContent = nullptr;
    // The ring shop.
    CWidgetForm* m_pSelectRingForm = nullptr;
    CWindowHolder m_selectRing{m_pSelectRingForm};
    std::vector<CMarryRingItem*> m_vecRingItems;
    std::vector<SRingPriceInfo> m_vecRingPrice;
    // Received proposals.
    CWidgetForm* m_pReceiveBtn = nullptr;
    CWindowHolder m_receiveBtn{m_pReceiveBtn};
    std::vector<SReqMarryPlayerInfo> m_vecReqMarryPlayer;
    CWidgetForm* m_pReceiveForm = nullptr;
    CWindowHolder m_receive{m_pReceiveForm};
    engine::Sprite* m_pReceiveHeadSprite = nullptr;
    long long m_llReceiveFromId = -1;
    CItemIconBox* m_pReceiveRingBox = nullptr;
    CWidgetForm* m_pReceiveFlipContent = nullptr;
    // The ring confirmation.
    CWidgetForm* m_pRingConfirmForm = nullptr;
    CWindowHolder m_ringConfirm{m_pRingConfirmForm};
    CItemIconBox* m_pRingConfirmBox = nullptr;
    // Success and congratulation.
    CWidgetForm* m_pMarrySuccessForm = nullptr;
    CWindowHolder m_marrySuccess{m_pMarrySuccessForm};
    engine::Sprite* m_pSuccessHead1 = nullptr;
    engine::Sprite* m_pSuccessHead2 = nullptr;
    CWidgetForm* m_pSuccessFlipContent = nullptr;
    CWidgetForm* m_pCongratulationForm = nullptr;
    CWindowHolder m_congratulation{m_pCongratulationForm};
    float m_fCongratulationTime = -1.f;

    // Divorce.
    CWidgetForm* m_pDivorceForm = nullptr;
    CWindowHolder m_divorceForm{m_pDivorceForm};
    CWidgetForm* m_pDivorceConfirm = nullptr;
    CWindowHolder m_divorceConfirm{m_pDivorceConfirm};
    CWidgetForm* m_pAgreeDivorceForm = nullptr;
    CWindowHolder m_agreeDivorce{m_pAgreeDivorceForm};
    CWidgetForm* m_pAgreeDivIcon = nullptr;
    CWindowHolder m_agreeDivIcon{m_pAgreeDivIcon};
    // Weddings.
    CWidgetForm* m_pWeddingRequest = nullptr;
    CWindowHolder m_weddingRequest{m_pWeddingRequest};
    CStaticImage* m_pWeddingSelMark = nullptr;  // retained
    std::vector<SMarriageWeddingInfo> m_vecWeddingList;
    int m_nDefaultGiftNum[3] = {0, 0, 0};
    int m_nSelWedding = -1;
    // Gifts and feasts.
    CWidgetForm* m_pGiftList = nullptr;
    CWindowHolder m_giftList{m_pGiftList};
    CWidgetForm* m_pGiveGiftForm = nullptr;
    CWindowHolder m_giveGift{m_pGiveGiftForm};
    CWidgetForm* m_pFoodForm = nullptr;
    CWindowHolder m_food{m_pFoodForm};
    CWidgetForm* m_pGiftNotice = nullptr;
    CWidgetForm* m_pWeddingNotice = nullptr;
    CStaticImage* m_pGiftSelMark = nullptr;  // retained
    std::vector<SMarriageRedEnvelopeInfo*> m_vecGiftList;
    int m_nGiveGiftType = 1;
    int m_nGiftNum = 0;
    unsigned long long m_llGiveWeddingId = ~0ull;
    unsigned long long m_llFoodId1 = ~0ull;
    unsigned long long m_llFoodId2 = ~0ull;

    // Leave messages, ring change and notices.
    CWidgetForm* m_pSpeakForm = nullptr;
    CWindowHolder m_speak{m_pSpeakForm};
    CWidgetForm* m_pRingChangeForm = nullptr;
    CWindowHolder m_ringChange{m_pRingChangeForm};
    CWidgetForm* m_pNewSpeakNotice = nullptr;
    CWidgetForm* m_pChgRingNotice = nullptr;
    CWidgetForm* m_pDivorceNotice = nullptr;
    // The spouse page: forms retained while they exist, widgets borrowed from them.
    CWidgetForm* m_pMateForm = nullptr;
    CButton* m_pMateBtns[3] = {nullptr, nullptr, nullptr};
    CButton* m_pMateAttrBtns[4] = {nullptr, nullptr, nullptr, nullptr};
    CIcon* m_pCoupleSkillIcons[4] = {nullptr, nullptr, nullptr, nullptr};
    CIcon* m_pMateRingIcon = nullptr;
    CIcon* m_pRingSkillIcons[2] = {nullptr, nullptr};
    CWidgetForm* m_pMateAttrForm = nullptr;
    CStaticText* m_pMateAttrTexts[13] = {};
    CWidgetForm* m_pMateEquipForm = nullptr;
    CItemIconBox* m_pMateEquipBoxes[10] = {};
    std::vector<CEquipment*> m_vecMateEquip;
    CWidgetForm* m_pNoMateForm = nullptr;
    CScrollWidget* m_pSpeakScroll = nullptr;

    // The couple skills.
    CWidgetForm* m_pSheLYForm = nullptr;
    CWindowHolder m_sheLY{m_pSheLYForm};
    CWidgetForm* m_pStarMapForm = nullptr;  // owned by the panel's scroll
    CWidgetForm* m_pWuGongForm = nullptr;   // owned by the panel's scroll
    unsigned char m_byStarMap = 0;
    unsigned char m_byStar = 0;
    SLongYuanStrengthInfo m_MateStrengthInfo;
    ::COneAnimationShow* m_pStarMapIcon = nullptr;  // a child of the star map
    std::vector<SSkillInfo> m_vecWuGongSkill;
    std::vector<CSkillButtonUI*> m_vecSkillButton;

    long long m_llMateMapId = 0;
    bool m_bMateOnline = false;
    std::vector<unsigned long long> m_vecWeddingDress;
    SMarryInfo m_marry;
    CListenerSet m_listeners;
};

}  // namespace Dax
