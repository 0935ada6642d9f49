#pragma once
// The activity room: one window of four pages chosen by four tabs (daily check-in,
// online gifts with the online wage, gift-code entry, gift-code rewards). 288 makes it
// (the hub deletes a room whose build fails), 289 deletes it, 290 picks a page; the
// server's 137151 and 152101-152103 feed the pages. Everything is built when the room
// opens and torn down when it closes; nothing survives a close. Main thread only.
//
// The pages live in their own files: ActivityRoomDaily.cpp (check-in and the sign-wage
// table), ActivityRoomOnline.cpp (gifts, wage, the timers) and ActivityRoomCode.cpp
// (gift codes and the gift-code web page).

#include <memory>
#include <string>
#include <vector>

#include "Engine/RefPtr.h"
#include "Logic/GodTree/FruitRewardInfo.h"
#include "SDK/core/CEventDispatcher.h"
#include "SDK/core/CObjectBase.h"
#include "SDK/core/Singleton.h"

namespace engine {
class SpriteBatch;
}

class Event;

namespace Dax {

class CButton;
class CCheckbox;
class CDataParse;
class CEditbox;
class CIcon;
class CItem;
class CItemIconBox;
class ITemplet;
class CLayerWebView;
class CProgressUI;
class CStaticImage;
class CStaticText;
class CTab;
class CWidget;
class CWidgetForm;
struct SActivitionItemInfo;

// True while the hero's level is below global constant 1001 (0 when missing): the room's
// buttons glow as a hint then.
bool HeroBelowHintLevel();

// One reward entry of the sign-wage table.
struct SItem {
    int nItemId = 0;
    int nCount = 0;
};

// One row of "res/d_sign_wage.res": the signed days a reward needs and its two icon rows.
struct SSignWage {
    SSignWage() {}
    ~SSignWage();
    SSignWage(const SSignWage&) = delete;
    SSignWage& operator=(const SSignWage&) = delete;

    int nDays = 0;
    std::vector<SItem*> first;
    std::vector<SItem*> second;
};

// The month as the server last described it (152101).
struct SSignInfo {
    int nYear = 0;
    int nMonth = 0;
    int nToday = 0;
    std::vector<int> signedDays;
    std::vector<int> received;  // cumulative rewards taken, by their days
};

// The online wage and today's gifts as the server last described them (152102).
struct SWageInfo {
    SWageInfo() {}
    ~SWageInfo();
    SWageInfo(const SWageInfo&) = delete;
    SWageInfo& operator=(const SWageInfo&) = delete;

    std::string strDate;
    int nDayCount = 0;
    int nOnlineSeconds = 0;
    int nThird = 0;
    unsigned char cFirstFlag = 0;
    unsigned char cSecondFlag = 0;
    int nFourth = 0;
    int nFifth = 0;
    std::vector<int> states;  // per gift: 0 may be taken, 1 taken
    std::vector<SFruitRewardinfo*> received;
};

class CActivityRoomUI : public CObjectBase, public CSingleton<CActivityRoomUI> {
public:
    static const char* const kLayout;         // "ui/activity.ui"
    static const char* const kDailyLayout;    // "ui/activity_dailycheck.ui"
    static const char* const kGiftLayout;     // "ui/activity_gift.ui"
    static const char* const kSheet;          // "ui/daycheck.plist"
    static const char* const kSheetTexture;   // "ui/daycheck.pvr"
    static const char* const kSignWageTable;  // "res/d_sign_wage.res"
    static const char* const kLog;            // "CActivityRoomUI.log"
    enum { kOperation = 1048, kCells = 42, kRewardTabs = 5, kGiftCount = 4, kRandomPictures = 31 };
    // Where the gift-code web page endpoints are configured: loginConfig.xml, this section,
    // keys "default", "117" and "150".
    static const char* const kEndpointSection;  // "giftcode"
    // The tags of the marks the calendar places in its cells.
    enum { kTickTag = 7101, kTodayTag = 7102, kCheckedTag = 7103, kDarkTag = 7104 };
    // The tip source of the room's reward icons.
    enum { kTipSource = 9 };

    CActivityRoomUI();
    ~CActivityRoomUI() override;

    // The standing room; when none stands, the "Assert error" box and null.
    static CActivityRoomUI* GetInstance();

    bool CreateUI();
    void MessagePro(unsigned int id, const void* payload, unsigned int length);
    void update(float dt);
    void CloseUI();

    // ---- the daily check-in page (ActivityRoomDaily.cpp) ----
    // "y-m-d" -> weekday of the month's first day, 0 Monday .. 6 Sunday; -1 for fewer parts.
    static int _GetFirstDayWeek(const std::string& text);
    // -1 for a negative year or a month outside 1 to 12.
    static int _GetMonthDayCount(int year, int month);
    bool _GetRewardItem(const std::string& text, SItem& item) const;
    const SSignWage* _GetSignWageInfoByTimes(int days) const;
    bool _IsGetReward(int days) const;
    void _OnSignBtnClick(CWidget* widget);
    void _OnGetRewardBtnClick(CWidget* widget);
    void _OnRewardTabClick(CWidget* widget);
    void _OnBecomeVIPBtnClicked(CWidget* widget);
    void _OnVipChange(Event& event);
    void _OnDailyTabClicked(CWidget* widget);

    // ---- the online-gift page (ActivityRoomOnline.cpp) ----
    void _GetOnlineWageInfo(CWidget* widget);
    void _OnActivityTabClicked(CWidget* widget);
    void _OnOnlineGetGiftBtnClicked(CWidget* widget);
    void _OnOnlineGetRewardBtnClicked(CWidget* widget);
    void _ShowRewardItemTips(CWidget* widget);
    void _SelectRandomImg();
    static std::string _GetItemImage(int id, std::string& name);
    static const int kPictureIds[kRandomPictures];

    // ---- the gift-code pages (ActivityRoomCode.cpp) ----
    void _SendCodeBtnClicked(CWidget* widget);
    void _OnPasteBtnClicked(CWidget* widget);
    void OnEditChange(const std::string& text);
    void _OnActCodeBeginInput(CWidget* widget);
    void _OnActCodeEndInput(CWidget* widget);
    void _OnCloseBtnClicked(CWidget* widget);
    void _OnGetActCodeBtnClicked(CWidget* widget);
    static std::string _UrlEncode(const std::string& text);
    // The gift-code web page of the current login (platform, user, zone, agent).
    static std::string GiftCodeAddress();
    void _OnItemClicked(CWidget* widget);

    // ---- what the tests read ----
    CWidgetForm* GetMainForm() const { return m_pMainForm; }
    CWidgetForm* GetDailyForm() const { return m_pDailyForm; }
    CWidgetForm* GetGiftForm() const { return m_pGiftForm; }
    CWidgetForm* GetCodeRewardForm() const { return m_pGetCodeForm; }
    CLayerWebView* GetWebView() const { return m_pWebView; }
    const SSignInfo& GetSignInfo() const { return m_signInfo; }
    const SWageInfo& GetWageInfo() const { return m_wageInfo; }
    const std::vector<SSignWage*>& GetSignWages() const { return m_signWages; }
    const std::vector<int>& GetDrawNumbers() const { return m_drawNumbers; }
    const std::vector<SFruitRewardinfo*>& GetDrawRewards() const { return m_drawRewards; }
    const std::vector<CItem*>& GetCodeItems() const { return m_codeItems; }
    const std::vector<CItemIconBox*>& GetCodeBoxes() const { return m_codeBoxes; }
    const std::vector<CItem*>& GetTabItems(int tab) const { return m_tabItems[tab]; }
    CCheckbox* GetSelectedRewardTab() const { return m_pSelectedRewardTab; }
    bool IsPolling() const { return m_bPolling; }
    float GetPollCountdown() const { return m_fPollCountdown; }
    bool IsDrawing() const { return m_bDrawing; }
    float GetHomeX() const { return m_fHomeX; }
    float GetHomeY() const { return m_fHomeY; }

private:
    CActivityRoomUI(const CActivityRoomUI&) = delete;
    CActivityRoomUI& operator=(const CActivityRoomUI&) = delete;

    bool _Init();
    void _Clear();
    bool InitContentTxt();
    void _SelectPage(const void* payload, unsigned int length);
    bool _InitItemImage(CWidgetForm* form);
    // An icon box of the current batches; the caller places it, then sets it up, so
    // its cell is drawn where it stands.
    CItemIconBox* _NewIconBox();
    void _SetUpIconBox(CItemIconBox* box, CWidgetForm* form);
    CItem* _CreateItem(const SItem* entry);
    CItem* _CreateItem(const SActivitionItemInfo* entry);
    CItem* _MakeBoundItem(int id, int count);
    static void _RaiseOperator(int value);
    static CItem* _MakeTemporaryItem(int id, std::unique_ptr<ITemplet>& made);

    // Daily check-in.
    bool _ReadSignRewardInfo();
    bool _InitDailyCheckForm();
    bool _InitDailyCheckRewardForm(CWidgetForm* form, int days, std::vector<CItem*>& items);
    void _GetDailyCheckInfo();
    void _ReadSignWageInfo(const void* payload, unsigned int length);
    void _RefreshDailyCheckForm();
    static void _AddMark(CWidget* cell, const char* frame, int tag, float x, float y, float scale);

    // Online gifts and wage.
    bool _InitOnlineGiftForm();
    void _ReadWageInfo(const void* payload, unsigned int length);

public:
    // The wage answer's fields up to its gift states (152102), which the reminder checker
    // reads too; false when the answer ends inside them.
    static bool ReadWageHead(CDataParse& in, SWageInfo& head);

private:
    void _RefreshOnlineGiftForm();
    void _ReadGetGiftInfo(const void* payload, unsigned int length);
    void _Darken(CIcon* icon, CStaticImage* stamp);
    static int _RandomPicture();

    // Gift codes.
    bool _InitSendActCodeForm();
    bool _InitGetActCodeForm();
    void _ShowActResult(const void* payload, unsigned int length);
    void _MoveWindow(float raise, const char* failure);

    CWidgetForm* m_pMainForm;
    float m_fHomeX;
    float m_fHomeY;
    bool m_bSheetLoaded;
    SSignInfo m_signInfo;
    SWageInfo m_wageInfo;
    CLayerWebView* m_pWebView;

    // The online-gift timers.
    bool m_bPolling;
    float m_fPollCountdown;
    float m_fDrawCountdown;
    bool m_bDrawing;
    float m_fShuffleTimer;

    // Icon batches of the last page that made icons.
    engine::SpriteBatch* m_pBatchItemBack;
    engine::SpriteBatch* m_pBatchItem;
    engine::SpriteBatch* m_pBatchItemFore;

    // Daily check-in.
    CWidgetForm* m_pDailyForm;
    std::vector<SSignWage*> m_signWages;
    CCheckbox* m_pRewardTabs[kRewardTabs];
    CWidgetForm* m_pRewardForms[kRewardTabs];
    std::vector<CItem*> m_tabItems[kRewardTabs];
    CCheckbox* m_pSelectedRewardTab;
    CTab* m_pRewardLable;
    CStaticText* m_pMonthText;
    CStaticText* m_pSignCountText;
    CButton* m_pSignBtn;
    CButton* m_pReceiveBtn;
    CButton* m_pPayVipBtn;

    // Online gifts.
    CWidgetForm* m_pGiftForm;
    std::vector<int> m_drawNumbers;
    std::vector<SFruitRewardinfo*> m_drawRewards;

    // Gift codes.
    CEditbox* m_pEditBox;
    CButton* m_pSendBtn;
    CButton* m_pCloseBtn;
    CButton* m_pWebBtn;
    CButton* m_pPasteBtn;
    CWidgetForm* m_pGetCodeForm;
    std::vector<CItem*> m_codeItems;
    std::vector<CItemIconBox*> m_codeBoxes;
    bool m_bOwnsCodeList;

    CListenerSet m_listeners;
};

}  // namespace Dax
