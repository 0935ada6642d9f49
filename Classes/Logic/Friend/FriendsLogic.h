#pragma once
// The hero's relation lists (friends, enemies, a list only the server fills, the
// blacklist) kept in step with the server's 119101-119103, the requests 119201-119206,
// and the friend window that shows them. Other features ask whether a player is listed
// and put players on lists through AddFriend; nothing changes here until the server's
// 119102 says so.

#include <map>
#include <string>

#include "Engine/RefPtr.h"
#include "Logic/GameUI/CUILogicBase.h"
#include "SDK/core/Singleton.h"
#include "SDK/gui/CWindowHolder.h"

namespace engine {
class ColorLayer;
}

namespace Dax {

class CButton;
class CCheckbox;
class CDataParse;
class CRadioGroup;
class CScrollWidget;
class CStaticText;
class CWidget;
class CWidgetForm;

// -1 no list (in IsFriend: any list); 0 friends, 1 enemies, 2 the server's own, 3 blacklist.
typedef int E_FRIEND_TYPE;

struct FriendData {
    unsigned long long llPlayerId = 0;
    std::string strName;
    int nFans = 0;
    int nLevel = 0;
    unsigned char cExtra = 0;
    int nMapId = 0;
    std::string strExtra;
    int nScore = 0;
    int nState = 0;  // 0 offline, 1 and 2 online
    E_FRIEND_TYPE nType = 0;
    int nSlot = 0;

    FriendData() = default;
    FriendData(const FriendData&) = default;
    // Merges: empty strings and zero values of the source keep this record's; the id,
    // state and slot are always taken, the type unless the source holds -1.
    FriendData& operator=(const FriendData& source);
    // Takes every field, as the copy constructor does.
    void Replace(const FriendData& source);
};

class CFriendsLogic : public CUILogicBase, public CSingleton<CFriendsLogic> {
public:
    typedef std::map<int, FriendData> SlotList;
    typedef std::map<E_FRIEND_TYPE, SlotList> FriendLists;

    static constexpr int kListCount = 4;
    static const int kCapacity[kListCount];  // 50, 30, 20, 20
    static constexpr unsigned int kRequestSeconds = 60;
    static const char* const kMainLayout;   // "ui/haoyou_main.ui"
    static const char* const kRowLayout;    // "ui/haoyou_liebiao_btn.ui"
    static const char* const kRowsLayout;   // "ui/itemsbar.ui"
    static constexpr int kMostRows = 7;
    static constexpr int kDeleteButtonText = 101620003;

    CFriendsLogic();
    ~CFriendsLogic() override;
    // A second construction reports and deletes the older one.
    static void TakeOver(CFriendsLogic* older);

    // 119101-119103; every other id is ignored. Always 1.
    int MessageProc(unsigned int id, const void* payload, unsigned int length) override;
    // Toggles the window; opening asks for the lists (at most once a minute).
    void OpenUI() override;
    void CloseUI() override;

    // 119201, unless one went out less than a minute ago (wall clock).
    void RequestFriendsList();
    // 119202 for list 0-3, unless the list is known and full: then the notice of the
    // list's name and text 101620006, nothing sent.
    void AddFriend(unsigned long long playerId, E_FRIEND_TYPE type);

    // Whether a list holds the player (-1: any list, records filed under -1 included);
    // another type is reported and answers false.
    bool IsFriend(unsigned long long playerId, E_FRIEND_TYPE type) const;
    // Puts a player on a list (first free slot) or takes him off without the server, as
    // other features' tests and the chat filter's set-up need; raises "FriendChange".
    void SetListed(unsigned long long playerId, E_FRIEND_TYPE type, bool listed);

    FriendLists& GetFriendList() { return m_mapFriendList; }
    const FriendLists& GetFriendList() const { return m_mapFriendList; }
    const FriendData& GetOwnData() const { return m_stOwnData; }
    int GetStanding(E_FRIEND_TYPE type) const { return type >= 0 && type < kListCount ? m_nStanding[type] : 0; }
    const std::string& GetTypeName(E_FRIEND_TYPE type) const;

    // ---- the window ----
    void InitUI();
    void RefreshUI();
    void ShowRoleInfo();
    void ShowFunsTxt();
    void ShowFriendsTypeList();
    void ShowFriendsArea();
    void GetShowFriends(std::map<int, FriendData>& shown);
    void AddFriendItem(int index, CWidgetForm* container, const FriendData& data);
    void CallBackFriendsAreaScroll(int leaving, int entering);
    void OnFriendItemClick(CWidget* row);
    void OpenInterWin(const FriendData& data, float x, float y);
    void CallBackDelFriend(unsigned long long playerId);
    void OnCloseBtnClick(CWidget* widget);
    void OnAddBtnClick(CWidget* widget);
    void OnGroupClick(CWidget* widget);
    void OnHideBtnClick(CWidget* widget);
    void OnShowPosBtnClick(CWidget* widget);

    CWidgetForm* GetWindow() const { return m_window.GetWindow(); }
    CScrollWidget* GetListArea() const { return m_pListArea; }
    engine::ColorLayer* GetSelColorLayer() const { return m_pSelColorLayer; }
    E_FRIEND_TYPE GetSelectedType() const { return m_nSelectedType; }
    bool GetShowOffline() const { return m_bShowOffline; }
    bool GetShowPosition() const { return m_bShowPosition; }
    const std::map<int, int>& GetRealPos() const { return m_mapRealPos; }

private:
    CFriendsLogic(const CFriendsLogic&) = delete;
    CFriendsLogic& operator=(const CFriendsLogic&) = delete;

    void InitArrayTypeName();
    void DealWithFriendsList(CDataParse& in);
    void DeadWithAddFriend(CDataParse& in);
    void DealWidtDelFriend(CDataParse& in);
    void _SendSwitches();
    // A switch box's state into its flag, then 119206; false (reported) for anything but a box.
    bool _TakeSwitch(CWidget* widget, bool& flag);
    void _RaiseChange(int kind, unsigned long long playerId);
    bool _IsOpen() const { return m_window.IsPlaced(); }

    FriendLists m_mapFriendList;
    FriendData m_stOwnData;
    int m_nStanding[kListCount] = {1, 1, 1, 1};
    std::string m_strTypeName[kListCount];
    unsigned int m_nLastRequestTime = 0;

    CWindowHolder m_window;
    CStaticText* m_pOwnName = nullptr;
    CStaticText* m_pFans = nullptr;
    CStaticText* m_pStanding = nullptr;
    CScrollWidget* m_pListArea = nullptr;
    CCheckbox* m_pGroups[kListCount] = {nullptr, nullptr, nullptr, nullptr};
    CButton* m_pClose = nullptr;
    CCheckbox* m_pOfflineBox = nullptr;
    CCheckbox* m_pPositionBox = nullptr;
    CButton* m_pAdd = nullptr;
    CRadioGroup* m_pGroup = nullptr;
    CStaticText* m_pCaptions[3] = {nullptr, nullptr, nullptr};
    engine::RefPtr<engine::ColorLayer> m_pSelColorLayer;
    E_FRIEND_TYPE m_nSelectedType = 0;
    bool m_bShowOffline = true;
    bool m_bShowPosition = true;
    std::map<int, int> m_mapRealPos;
};

// One line to a friend panel's log, cut at 511 bytes, after the panel's notice on screen.
void FriendReport(const char* log, const char* notice, const char* format, ...) __attribute__((format(printf, 3, 4)));
// "get child failed. name is %s" with the first child the window could not bind.
void FriendReportUnbound(const CWindowHolder& window, const char* log, const char* notice);

}  // namespace Dax
