#pragma once
// The palace treasure-hunt board: a ring of 36 cells, the hero's figure walking it, the
// die, the fork wheel, the hunt task form and the news of the last rewards. The server
// decides every throw, step, fork and reward; the board asks (143202, 143201, 143203),
// animates what it is told and keeps the counters. The hub creates it on 307, deletes it
// on 308 and hands it module 143 and the frame step.

#include <string>
#include <vector>

#include "SDK/Map/GameGeometry.h"
#include "SDK/core/CEventDispatcher.h"
#include "SDK/core/CObjectBase.h"
#include "SDK/gui/CWindowHolder.h"
#include "Logic/Team/RoleTeam.h"

class CLWAnimationShow;
class COneAnimationShow;
class Event;
class CEpalaceHuntTaskAdd;
class CEpalaceHuntTaskChange;
class CEpalaceHuntTaskFinish;
class CEpalaceHuntTaskFinishRes;
class CVipChangeEvt;
class CCMapChanged;

namespace Dax {

class CButton;
class CIcon;
class CStaticImage;
class CStaticText;
class CWidget;
class CWidgetForm;
struct SFruitRewardinfo;

// One sector of the fork wheel.
struct SDirImgInfo {
    CStaticImage* pImage = nullptr;
    bool bTaken = false;
};

class CEpalaceHuntUI : public CObjectBase
{
public:
    enum { kCells = 36, kNews = 4, kSectors = 5, kMaxThrows = 12 };
    static const char* const kLayout;
    static const char* const kForkLayout;
    static const char* const kSheet;
    static const char* const kTexture;
    static const char* const kLog;

    CEpalaceHuntUI();
    ~CEpalaceHuntUI() override;

    void CreateHuntFormUI();
    int MessagePro(unsigned int id, const void* payload, unsigned int length);
    void update(float dt);

    void OnRoleChangeMap(CCMapChanged& event);

    // "<h>t103920027<m>t103920025<s>t103920026", the larger units only when reached;
    // empty for a negative count. Stored in `out` and returned.
    static std::string _GetTimeString(int seconds, std::string& out);
    // Task-form amounts: plain up to 10000, otherwise tenths of ten thousands and "W".
    static std::string TaskAmountText(int amount);
    // News amounts: plain up to 10000, otherwise "%.1fW" of the ten thousands.
    static std::string NewsAmountText(int amount);
    std::string _GetRewardString(const std::vector<SFruitRewardinfo*>& records, int buffId) const;

    // ---- what the board shows and counts ----
    bool IsBuilt() const { return m_board.IsPlaced(); }
    bool IsAwaitingBoard() const { return m_bAwaitingBoard; }
    CWidgetForm* GetBoardWindow() const { return m_pEpalaceHuntForm; }
    CWidgetForm* GetForkForm() const { return m_pForkForm; }
    int GetThrowsLeft() const { return m_cThrowsLeft; }
    float GetSecondsToNextThrow() const { return m_fNextThrowSeconds; }
    int GetCurrentTask() const { return m_nCurrentTask; }
    signed char GetDirection() const { return m_cDirection; }
    int GetWalkAction() const { return m_nWalkAction; }
    bool IsWalking() const { return m_bWalking; }
    float GetRemainingDistance() const { return m_fRemainDistance; }
    GamePoint GetLastDestination() const { return m_lastDest; }
    CLWAnimationShow* GetFigure() const { return m_pLWAnimationShow; }
    COneAnimationShow* GetThrowAnimation() const { return m_pThrowAnimation; }
    bool IsSpinning() const { return m_bSpinning; }
    float GetNeedleAngle() const { return m_fNeedleAngle; }
    float GetTargetAngle() const { return m_fTargetAngle; }
    const SDirImgInfo& GetSector(int i) const { return m_sectors[i]; }
    float GetDieLockDelay() const { return m_fDieLockDelay; }
    bool IsDieLockPending() const { return m_bDieLockPending; }
    bool IsThrowPending() const { return m_bThrowPending; }
    float GetThrowDelay() const { return m_fThrowDelay; }

private:
    CEpalaceHuntUI(const CEpalaceHuntUI&) = delete;
    CEpalaceHuntUI& operator=(const CEpalaceHuntUI&) = delete;

    // ---- the board ----
    bool _Init(const void* payload, unsigned int length);
    bool _BindBoard();
    bool _InitEpalaceHuntGrid();
    bool _SetEpalaceIconImage(CIcon* icon, int kind);
    // Where the figure stands on a cell (1-36 with its icon).
    GamePoint _CellPoint(unsigned char cell) const;
    bool _InitPlayerSprite(const SPlayerAppearanceInfo& look, unsigned char cell);
    std::string _GetArmorConfig(const SPlayerAppearanceInfo& look);
    std::string _GetWeaponConfig(const SPlayerAppearanceInfo& look);
    void _RefreshTimeAndNum(unsigned char throws, int seconds);
    void _SetCountLabel();
    void _OnCloseBtnClicked(CWidget* widget);
    void _DiceMode();
    void _TaskMode();
    void _Close(const char* why);
    void _Clear();

    // ---- die, walk and wheel ----
    bool _InitSaiZiForm();
    void _OnSaiZiIconClicked(CWidget* widget);
    void _SetSaiZiNum(const void* payload, unsigned int length);
    void _DealWalkInfo(const void* payload, unsigned int length);
    bool _InitForkForm();
    void _PlayForkInfo(const void* payload, unsigned int length);
    bool _RefreshForkForm(unsigned char forkId, signed char direction);
    void _FillSector(int direction, signed char chosen, int sector);
    void _ApplyHint();
    void _RemoveThrowAnimation();
    void _Spin(float dt);
    void _Walk(float dt);

    // ---- task, news and labels ----
    bool _InitNewRewardInfo();
    void _RefreshNewRewardInfo();
    void _DealGetReward(const void* payload, unsigned int length);
    bool _InitShuoMingForm();
    bool InitContentTxt();
    bool _InitTaskForm();
    bool _RefreshTaskForm(int taskId);
    void _OpenTaskForm();
    void _OnTaskAdd(CEpalaceHuntTaskAdd& event);
    void _RefreshMonsterCount(CEpalaceHuntTaskChange& event);
    void _OnTaskFinish(CEpalaceHuntTaskFinish& event);
    void _OnTaskFinishRes(CEpalaceHuntTaskFinishRes& event);
    void _OnVipChange(CVipChangeEvt& event);
    void _OnTaskBtnClicked(CWidget* widget);
    void _OnSearchRoadBtnClicked(CWidget* widget);
    // Drops the oldest entry when four stand and clears the new flags of the rest.
    static void _MakeRoomForNews();

    CWidgetForm* m_pEpalaceHuntForm = nullptr;
    CWindowHolder m_board{m_pEpalaceHuntForm};
    CWidgetForm* m_pShuoMingForm = nullptr;
    CWidgetForm* m_pTaskForm = nullptr;
    CWidgetForm* m_pForkForm = nullptr;
    CWindowHolder m_fork{m_pForkForm};
    SDirImgInfo m_sectors[kSectors];
    CStaticImage* m_pNeedle = nullptr;
    CWidgetForm* m_pSaiZiForm = nullptr;
    CIcon* m_pSaiZiIcon = nullptr;
    CStaticImage* m_pSaiZiLabel = nullptr;
    COneAnimationShow* m_pThrowAnimation = nullptr;
    CButton* m_pCloseBtn = nullptr;
    CIcon* m_pCells[kCells] = {};
    CStaticImage* m_pTaskBanner = nullptr;
    CIcon* m_pNewsIcons[kNews] = {};
    CStaticText* m_pNewsTexts[kNews] = {};
    CStaticText* m_pCountLabel = nullptr;
    CStaticText* m_pCountdownLabel = nullptr;
    CStaticText* m_pTargetName = nullptr;
    CStaticText* m_pKillCount = nullptr;
    CStaticImage* m_pExpLabel = nullptr;
    CStaticImage* m_pEnergyLabel = nullptr;
    CStaticText* m_pExpValue = nullptr;
    CStaticText* m_pEnergyValue = nullptr;
    CButton* m_pFindPathBtn = nullptr;
    CButton* m_pTaskBtn = nullptr;
    CLWAnimationShow* m_pLWAnimationShow = nullptr;
    float m_fNextThrowSeconds = -1.f;
    int m_nCurrentTask = -1;
    unsigned char m_cThrowsLeft = kMaxThrows;
    GamePoint m_lastDest{0.f, 0.f};
    GamePoint m_nextDest{0.f, 0.f};
    float m_fRemainDistance = -1.f;
    float m_fStepSpeed = -1.f;
    int m_nWalkAction = 57;
    signed char m_cDirection = 4;
    bool m_bWalking = false;
    float m_fThrowDelay = -1.f;
    bool m_bThrowPending = false;
    float m_fNeedleAngle = 0.f;
    bool m_bSpinning = false;
    float m_fSpinTime = 1.5f;
    float m_fTargetAngle = 315.f;  // where the needle rests when a throw names no sector
    float m_fDieLockDelay = -1.f;
    bool m_bDieLockPending = false;
    float m_fNewsDelay = -1.f;
    bool m_bNewsPending = false;
    float m_fTaskFormDelay = -1.f;
    bool m_bTaskFormPending = false;
    bool m_bAwaitingBoard = false;
    CListenerSet m_listeners;
};

} // namespace Dax
