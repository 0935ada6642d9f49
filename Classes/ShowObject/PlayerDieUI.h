#ifndef VALTO_SHOWOBJECT_PLAYERDIEUI_H
#define VALTO_SHOWOBJECT_PLAYERDIEUI_H
// The death and revive dialog: who killed the hero and when, a 30-second countdown
// that returns the hero to the city by itself, and the ways back (a rose on the spot,
// a rose with PK mode 0, buy a rose, the city). A revive by skill shows a full-screen
// overlay counting five seconds instead; with the server's auto-revive flag and a
// rose in the bag the revive is asked at once and nothing shows.

#include <string>

#include "Engine/RefPtr.h"
#include "SDK/core/CEventDispatcher.h"
#include "SDK/core/CObjectBase.h"
#include "SDK/core/Events.h"
#include "SDK/core/Singleton.h"

class CStaticImageShow;

namespace Dax {

class CDataParse;
class CIcon;
class CWidget;
class CWidgetForm;

// What the dialog needs of the hero, the bag, the map table and the monster table,
// which stand above it: the game world installs these at start. Each may be null;
// the dialog then acts as for a level-0 hero without roses on a map without a row.
struct SPlayerDieLinks {
    int (*pItemCount)(int templateId) = nullptr;
    // False without a hero.
    bool (*pHero)(int& level, int& mapId) = nullptr;
    // The map row's rose-resurrection value; false when the map has no row.
    bool (*pMapRose)(int mapId, int& value) = nullptr;
    // False when the monster template is missing.
    bool (*pMonsterName)(int templateId, std::string& name) = nullptr;
    void (*pSetReturnCity)(bool on) = nullptr;
    void (*pAutoFightAfterRelive)(bool on) = nullptr;
};

// The month, day and time of t (seconds since the epoch) in local time,
// "%02d-%02d %02d:%02d:%02d", in one buffer each call overwrites.
const char* GetTimeFormatString(long& t);

class CPlayerDieUI : public CObjectBase, public CSingleton<CPlayerDieUI>
{
public:
    static const char* const kLayout;         // "ui/revive.ui"
    static const char* const kOverlayLayout;  // "ui/hintmap_huadong.ui"
    enum { kReviveItem = 1100, kCountdownSeconds = 30, kSkillReviveSeconds = 6, kFreeReviveLevel = 15 };
    enum { kMessageBoxKey = 1, kOverlayZ = 2000 };
    // The killer line is cut at a whole character within this.
    enum { kKillerLineBytes = 1047 };
    enum EReviveState { kNothingChosen = 0, kReviveAsked = 1, kCityAsked = 2, kSkillCountdown = 3 };

    CPlayerDieUI();
    ~CPlayerDieUI() override;

    static void SetLinks(const SPlayerDieLinks& links);

    // The hero died; parse stands after the hero's id in 103115.
    void show(CDataParse& parse, bool autoFight);
    // The hero lives again.
    void back_city();
    // Client message 201.
    void CloseDieUI();

    bool Load();
    void clear();
    void Hiddle();
    void DealLocalRevive();
    void Timer(float dt);
    static void ScheduleUpdate(float dt);
    void EndTimer();

    void On_Chick_Buy(CWidget* widget);
    void On_Local_Receive(CWidget* widget);
    void on_Back_NOPK(CWidget* widget);
    void On_Back_City_ReCeive(CWidget* widget);
    void on_click_plan(CWidget* widget);
    void OpenLocal(Event& event);

    // Read-outs.
    CWidgetForm* GetDialog() const { return m_pDialog.get(); }
    CWidgetForm* GetOverlay() const { return m_pOverlay.get(); }
    CStaticImageShow* GetCountdownDigit() const { return m_pDigit.get(); }
    CIcon* GetRoseIcon() const { return m_pRoseIcon.get(); }
    CIcon* GetFrameIcon() const { return m_pFrameIcon.get(); }
    bool IsShown() const;
    int GetReviveState() const { return m_nReviveState; }
    int GetDeadline() const { return m_nDeadline; }
    int GetShownDigit() const { return m_nShownDigit; }
    int GetReviveItemCount() const { return m_nReviveItemCount; }
    bool IsScheduled() const { return m_bScheduled; }
    bool GetAutoFightAtDeath() const { return m_bAutoFight; }
    // The two digit pictures of the dialog's countdown ("" without a dialog).
    std::string GetDigitImages() const;

private:
    CPlayerDieUI(const CPlayerDieUI&) = delete;
    CPlayerDieUI& operator=(const CPlayerDieUI&) = delete;

    // True when the map's row forbids the rose revive.
    bool GetMapItem() const;
    int _CountRoses();
    void _ShowDigits(int remaining);
    void _Schedule();
    void _Unschedule();
    void _RemoveOverlay();
    void _Pulse(int digit);

    engine::RefPtr<CWidgetForm> m_pDialog;
    CWidgetForm* m_pItemSlot = nullptr;  // a child of the dialog
    engine::RefPtr<CIcon> m_pFrameIcon;
    engine::RefPtr<CIcon> m_pRoseIcon;
    engine::RefPtr<CWidgetForm> m_pOverlay;
    engine::RefPtr<CStaticImageShow> m_pDigit;
    int m_nReviveItem = kReviveItem;
    int m_nReviveItemCount = 0;
    int m_nShownDigit = 5;
    int m_nShownCountdown = -1;  // the seconds the dialog's digits show
    int m_nShownRoses = -1;      // the count the rose icon shows
    int m_nDeadline = 0;
    int m_nReviveState = kNothingChosen;
    bool m_bScheduled = false;
    bool m_bAutoFight = false;
    // Raised when the dialog closes, which may be in a frame of its countdown: made once,
    // as its name is longer than a string holds without the heap.
    CMessageBoxCloseEvent m_closeBox;
    CListenerSet m_listeners;
};

} // namespace Dax

#endif
