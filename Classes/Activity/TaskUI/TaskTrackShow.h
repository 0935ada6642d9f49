#pragma once
// The main-screen task tracker: one task at a time (the main task when the hero's level
// allows it, else the daily task, else the conquer task) with its kind, the goal's name,
// the progress, a head picture, an item icon, an elite or boss badge and a VIP fly mark.
// It writes the kind it follows into the task book, and its one button resumes the
// automatic doing of that kind. Made once by the UI hub, which shows (452), hides (453),
// plays its effect (375) and ticks it. Main thread only.

#include <string>

#include "SDK/Map/GameGeometry.h"
#include "SDK/core/CEventDispatcher.h"
#include "SDK/core/CObjectBase.h"
#include "SDK/gui/CWindowHolder.h"

namespace engine {
class Node;
class Sprite;
}

class COneAnimationShow;
class CMainTaskChange;
class CConquerTaskChange;
class CConquerTaskFinish;
class CDailyTaskChange;
class CDailyTaskFinish;
class CVipChangeEvt;
class CRoleAttrChanged;

namespace Dax {

class CWidget;
class CWidgetForm;
class CIcon;
class CStaticText;
struct MainTaskInfo;

class CTaskTrackShow : public CObjectBase
{
public:
    static const char* const kLayout;      // "ui/task_main.ui"
    static const char* const kTrackBadge;  // "head/task/TaskTrack.png.bt"
    static const char* const kVipFly;      // "head/task/task_vip_fly.png.bt"
    static const char* const kEliteBadge;  // "head/task/jingying.png.bt"
    static const char* const kBossBadge;   // "head/task/boss.png.bt"
    static const char* const kNoHead;      // "head/monster/monsterhead_0.png.bt"
    enum {
        kDailyTitle = 101410077,
        kConquerTitle = 101410078,
        kMainTitle = 101410079,
        kLevelNeeded = 101410080,  // one integer: the accept level
        kSlimPlatform = 117,       // names cut shorter there
        kMoveUp = 84,              // design pixels
    };
    enum { kHeadZ = 0, kRankZ = 1, kBadgeZ = 2, kEffectZ = 2, kVipZ = 4 };

    CTaskTrackShow();
    ~CTaskTrackShow() override;

    // Loads and places the window and listens to the task events; without the layout the
    // tracker stays empty and listens to nothing.
    void Init();
    // Refreshes everything; quiet suppresses the main-task progress notice.
    void UpdateInfo(bool quiet);
    void Show();
    void Hide();
    // The accepted (true) or goals-met (false) effect; ignored while one plays.
    void PlayTaskAni(bool accepted);
    // Drops the effect once it has played.
    void Update(float dt);
    // Slides the window up by 84 design pixels, or back.
    void moveUI(bool up);

    // The go button: resumes the automatic doing of the tracked kind.
    void OnClick(CWidget* widget);
    void OnUpdateMainInfo(CMainTaskChange& event);
    void OnUpdateTaoFaInfo(CConquerTaskChange& event);
    void OnTaoFaFinish(CConquerTaskFinish& event);
    void OnUpdateRiChangInfo(CDailyTaskChange& event);
    void OnRiChangFinish(CDailyTaskFinish& event);
    void OnVIPChanged(CVipChangeEvt& event);
    void OnRoleLevelChanged(CRoleAttrChanged& event);

    // A name as the name line shows it: whole while shorter than the platform's limit,
    // else its first whole characters within 6 (platform 117) or 9 bytes and "...".
    static std::string ShortName(const std::string& name, int platformId);

    CWidgetForm* GetForm() const { return m_pTrackForm; }
    bool IsShown() const;
    bool IsMovedUp() const { return m_bMovedUp; }
    const GamePoint& GetOrigin() const { return m_ptOrigin; }
    engine::Sprite* GetHeadSprite() const { return m_pHeadSprite; }
    engine::Sprite* GetTrackBadge() const { return m_pTrackBadge; }
    engine::Sprite* GetRankBadge() const { return m_pRankBadge; }
    engine::Sprite* GetVipFlySprite() const { return m_pVipFlySprite; }
    COneAnimationShow* GetTaskEffect() const { return m_pTaskEffect; }

private:
    CTaskTrackShow(const CTaskTrackShow&) = delete;
    CTaskTrackShow& operator=(const CTaskTrackShow&) = delete;

    // What a refresh builds up before it writes the two lines.
    struct SFill {
        std::string name;
        std::string progress;
        bool progressMark = false;
        int needed = 0;
    };

    // False when the refresh stops early (no record or template for the kind).
    bool _FillDaily(SFill& fill);
    bool _FillConquer(SFill& fill);
    bool _FillMain(SFill& fill, bool waitsForLevel);
    void _ShowVipFly();
    void _ShowItem(int itemId, SFill& fill);
    void _ShowMonster(int monsterId, SFill& fill);
    void _ShowEndNpcHead(int npcId);
    void _GoalMet(int npcId);
    void _HideItem();
    engine::Sprite* _PlaceAtIcon(const std::string& file, const char* icon, float dx, float dy, int z);
    void _Drop(engine::Sprite*& sprite);
    void _ReleaseForm();

    bool m_bMovedUp;
    GamePoint m_ptOrigin;
    CWidgetForm* m_pTrackForm;
    engine::Sprite* m_pHeadSprite;
    engine::Sprite* m_pTrackBadge;
    engine::Sprite* m_pRankBadge;
    engine::Sprite* m_pVipFlySprite;
    COneAnimationShow* m_pTaskEffect;
    CWindowHolder m_window;
    CListenerSet m_listeners;
};

} // namespace Dax
