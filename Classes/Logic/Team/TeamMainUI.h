#pragma once
// The team window: three tabs over one tab widget, the hero's own team (four member
// slots with portraits, far marks and the nearby bonus, the option area that forms,
// leaves, kicks, appoints, invites, befriends and views, the two auto-accept boxes),
// the teams on the map and the players on the map (sortable lists of at most seven
// rows, recycled by the list's scroll). It keeps no team data: every redraw reads the
// team singletons. A pick remembers whom it picked, so a list the server reorders
// keeps acting on that player or team, or drops the pick when he is gone.

#include <string>
#include <vector>

#include "Engine/RefPtr.h"
#include "SDK/core/CObjectBase.h"
#include "SDK/gui/CWindowHolder.h"

namespace Dax {

class CButton;
class CCheckbox;
class CIcon;
class CRoleTeam;
class CScrollWidget;
class CStaticImage;
class CStaticText;
class CTab;
class CWidget;
class CWidgetForm;
struct SMapTeamInfo;
struct STeamMemberInfo;

class CTeamMainUI : public CObjectBase
{
public:
    static const char* const kLayout;           // "ui/party.ui"
    static const char* const kSheet;            // "ui/party.plist"
    static const char* const kTexture;          // "ui/party.pvr"
    static const char* const kListLayout;       // "ui/party_form.ui"
    static const char* const kContainerLayout;  // "ui/party_container.ui"
    static const char* const kRowLayout;        // "ui/party_list.ui"
    static const char* const kPortraitLayout;   // "ui/party_new_icon.ui"
    static const int kOperation = 1047;
    static const int kSlots = 4;
    static const int kMostRows = 7;

    CTeamMainUI();
    ~CTeamMainUI() override;

    // Asks for the three lists and builds the window; false (and 312 posted) when it
    // cannot be built.
    bool Init();
    // 315-317 redraw the three tabs; 493 sets the two boxes.
    int MessageProc(unsigned int id, const void* payload, unsigned int length);

    // ---- the my-team tab ----
    void _UpdateUI();
    void _UpdateOptionAreaBtnState(unsigned char mode);
    void _SelectRoleTeam(CWidget* widget);
    void _TabClickEvent(CWidget* widget);
    void _CloseBtnClicked(CWidget* widget);
    void _QuitBtnClicked(CWidget* widget);
    void _FireBtnClicked(CWidget* widget);
    void _AddTeamMemberBtnClicked(CWidget* widget);
    void _AppointBtnClicked(CWidget* widget);
    void _AddFriendBtnClicked(CWidget* widget);
    void _SeeBtnClicked(CWidget* widget);
    void _CheckGird1Click(CWidget* widget);
    void _CheckGird2Click(CWidget* widget);

    // ---- the member slots ----
    void _SetShowFlag(bool show);
    bool _InitTeamMember(const STeamMemberInfo& entry, int slot);
    bool _InitMember(const STeamMemberInfo& entry, int slot);
    CWidgetForm* GetMemberIconForm(const STeamMemberInfo& entry);
    void _SetExpHp(bool inTeam, const std::vector<STeamMemberInfo>& list);
    void _SetExpHpShowFlag(bool show);
    void _SetYL(int slot, bool far);

    // ---- the map tabs ----
    void _UpdateMapTeamUI(std::vector<SMapTeamInfo>& list);
    void _UpdateMapPlayerUI();
    void ScrollMapTeamCallBack(int dropIndex, int buildIndex);
    void ScrollMapPlayerCallBack(int dropIndex, int buildIndex);
    static bool IsCaptainLVMax(int index, const std::vector<SMapTeamInfo>& list);
    static bool IsHighestLVMax(int index, const std::vector<SMapTeamInfo>& list);
    static bool IsAverageLVMax(int index, const std::vector<SMapTeamInfo>& list);
    static std::string _GetStringByLine(unsigned char line);
    void _UpArrowPos(unsigned char which);
    void _TeamListBtnClick(CWidget* widget);
    void _PlayerListBtnClick(CWidget* widget);
    void _TeamMemberNumClicked(CWidget* widget);
    void _CaptainLVClicked(CWidget* widget);
    void _HighestLVClicked(CWidget* widget);
    void _AverrageLVClicked(CWidget* widget);
    void _PlayerNameClicked(CWidget* widget);
    void _PlayerLVClicked(CWidget* widget);
    void _TeamStateClicked(CWidget* widget);
    void _BangPaiClicked(CWidget* widget);
    void _LineClicked(CWidget* widget);
    void _ShuaXinClicked(CWidget* widget);
    void _ApplyTeamClicked(CWidget* widget);
    void _MapAddFriendClicked(CWidget* widget);
    void _SeeCaptainClicked(CWidget* widget);
    void _PlayerShuaXinClicked(CWidget* widget);
    void _InviteClicked(CWidget* widget);
    void _PlayerAddFriendClicked(CWidget* widget);
    void _SeeDataClicked(CWidget* widget);

    // ---- read access (tests) ----
    CWidgetForm* GetWindow() const { return m_window.GetWindow(); }
    int GetSelectedSlot() const { return m_nSelectSlot; }
    int GetSelectedMapTeam() const { return m_nSelectTeam; }
    int GetSelectedMapPlayer() const { return m_nSelectPlayer; }
    CWidgetForm* GetPortrait(int slot) const { return slot >= 0 && slot < kSlots ? m_pPortrait[slot] : nullptr; }
    CWidgetForm* GetTeamListForm() const { return m_pTeamListForm.get(); }
    CWidgetForm* GetPlayerListForm() const { return m_pPlayerListForm.get(); }
    CScrollWidget* GetTeamScroll() const { return m_teamList.pScroll; }
    CScrollWidget* GetPlayerScroll() const { return m_playerList.pScroll; }

private:
    CTeamMainUI(const CTeamMainUI&) = delete;
    CTeamMainUI& operator=(const CTeamMainUI&) = delete;

    struct SSlot {
        CWidgetForm* pForm = nullptr;
        CStaticImage* pCaptain = nullptr;  // slot 1 only
        CStaticImage* pFar = nullptr;
        CStaticImage* pHighlight = nullptr;
        CStaticText* pName = nullptr;
        CStaticText* pLevel = nullptr;
        CStaticText* pLine = nullptr;
    };
    // One map list: its form, scroll, arrows and heads, the container of the last
    // rebuild and its highlight.
    struct SList {
        CScrollWidget* pScroll = nullptr;
        CStaticImage* pUp = nullptr;
        CStaticImage* pDown = nullptr;
        CButton* pHeads[5] = {nullptr, nullptr, nullptr, nullptr, nullptr};
        CStaticImage* pHighlight = nullptr;
    };

    bool _InitTeamMainUI();
    bool _InitRoleTeam();
    // A map tab's four buttons: captions, handlers, the last two enabled.
    void _SetUpTabButtons(CButton* const (&buttons)[4], const int (&labels)[4], const WidgetCallBack (&handlers)[4]);
    bool _InitMapTeam();
    bool _InitMapPlayer();
    bool _InitTeamListForm();
    bool _InitPlayerTeamListForm();
    bool _InitListForm(engine::RefPtr<CWidgetForm>& form, SList& list, CWidgetForm* holder, bool teams);
    void _ForgetWidgets();
    bool _HeroInTeam() const;
    // The team or player list rebuilt from the stored list (with its pick followed).
    void _RebuildTeams();
    CWidgetForm* _NewContainer(SList& list);
    void _PlaceContainer(SList& list, CWidgetForm* container, int n);
    bool AddSingleList(int index, std::vector<SMapTeamInfo>& list, CWidgetForm* container);
    bool AddPlayerSingleList(int index, CWidgetForm* container);
    void _ShowRowHighlight(SList& list, int index);
    // A pick follows its id through a refill: the new index, or none with its button off.
    void _FollowMemberPick();
    void _FollowTeamPick();
    void _FollowPlayerPick();
    // Before a button acts: the pick's index in the stored list now, or no pick.
    void _RefindTeamPick();
    void _RefindPlayerPick();
    void _ClearMemberPick();
    // Where the picked member stands in the team's list now, which may have changed
    // since the last redraw: -1 when none is picked, the list's size when he left it.
    int _PickedSlot(const CRoleTeam& team) const;
    void _ClearTeamPick();
    void _ClearPlayerPick();
    static void _SendEmptyString(unsigned int id);
    static void _SendPlayerRecord(unsigned long long playerId);
    // The captain of the picked team and the id of the picked player: 0 when none is
    // picked (told by a notice) or the list is gone.
    unsigned long long _PickedCaptain();
    unsigned long long _PickedPlayer();
    // True when the pick stands in a list of that size; otherwise the notice is shown.
    bool _PickInList(int index, size_t size, int notice);
    void _Notice(int textId);
    void _ReportNotice(int textId);

    CWindowHolder m_window;
    CButton* m_pClose = nullptr;
    CStaticText* m_pTitle = nullptr;
    CTab* m_pTab = nullptr;
    CCheckbox* m_pTabButtons[3] = {nullptr, nullptr, nullptr};
    CWidgetForm* m_pPages[3] = {nullptr, nullptr, nullptr};
    CWidgetForm* m_pOptionArea = nullptr;
    CStaticText* m_pCaption = nullptr;
    CCheckbox* m_pAutoInvite = nullptr;
    CCheckbox* m_pAutoApply = nullptr;
    CStaticText* m_pBoxCaptions[2] = {nullptr, nullptr};
    CButton* m_pOptions[6] = {nullptr, nullptr, nullptr, nullptr, nullptr, nullptr};  // 211 .. 216
    SSlot m_slots[kSlots];
    CWidgetForm* m_pPortrait[kSlots] = {nullptr, nullptr, nullptr, nullptr};
    // Whom each portrait shows: a tap picks him even when the list changed since.
    unsigned long long m_llPortraitMember[kSlots] = {0, 0, 0, 0};
    CIcon* m_pBonusIcons[2] = {nullptr, nullptr};
    CStaticImage* m_pBonusOff[2] = {nullptr, nullptr};  // "party_btn_exp_u1", "party_btn_hp_u1"
    CStaticImage* m_pBonusOn[2] = {nullptr, nullptr};   // "party_btn_exp_d1", "party_btn_hp_d1"
    CStaticText* m_pBonusTexts[4] = {nullptr, nullptr, nullptr, nullptr};  // exp, exp01, hp, hp01

    CWidgetForm* m_pTeamHolders[2] = {nullptr, nullptr};    // list, buttons
    CWidgetForm* m_pPlayerHolders[2] = {nullptr, nullptr};
    CButton* m_pTeamButtons[4] = {nullptr, nullptr, nullptr, nullptr};    // 217 .. 2110
    CButton* m_pPlayerButtons[4] = {nullptr, nullptr, nullptr, nullptr};  // 2111 .. 2114
    engine::RefPtr<CWidgetForm> m_pTeamListForm;
    engine::RefPtr<CWidgetForm> m_pPlayerListForm;
    SList m_teamList;
    SList m_playerList;

    int m_nSelectSlot = -1;
    unsigned long long m_llSelectMember = 0;
    int m_nSelectTeam = -1;
    unsigned long long m_llSelectTeam = 0;
    int m_nSelectPlayer = -1;
    unsigned long long m_llSelectPlayer = 0;
};

} // namespace Dax
