#ifndef VALTO_LOGIC_MAPLOGIC_TRANSFERLOGIC_H
#define VALTO_LOGIC_MAPLOGIC_TRANSFERLOGIC_H
// The hero's change of map as the player sees it: a leaving effect, a loading
// screen with its bar while the world loads the new map, the loaded map reported
// to the server, then the screen closed and an arriving effect once the server
// has placed the hero. It also marks the transfer points of the current map with
// looping ground effects. One instance, made by the UI hub. Main thread only.

#include <vector>

#include "Engine/Object.h"
#include "Logic/Transfer/TransferPathSearch.h"
#include "SDK/core/CEventDispatcher.h"
#include "SDK/core/CObjectBase.h"
#include "SDK/core/Singleton.h"
#include "SDK/gui/CWindowHolder.h"

class COneAnimationShow;
class Event;
class CCMapChanged;
class CCLoadMapComplete;

namespace Dax {

class CProgressUI;
class CStaticText;

class CTransferLogic : public CObjectBase, public engine::Object, public CSingleton<CTransferLogic>
{
public:
    enum EState {
        kIdle = 0,
        kLeaving = 1,
        kLoading = 3,
        kLoaded = 4,
        kArrived = 5,
    };
    enum { kLoadingWord = 107020010, kProgressWord = 107020011 };
    static const char* const kLayout;       // "ui/maploading.ui"
    static const char* const kBarName;      // "login_progress_u1"
    static const char* const kTextName;     // "static_txt"
    static const char* const kPictureName;  // "login_frame_loading1"
    static const char* const kLeaveEffect;  // "changemapleave"
    static const char* const kEnterEffect;  // "changemapenter"
    static const int kFormZ = 1000;
    // Frame time the leaving step lasts at most, and its wall-clock limit in seconds.
    static constexpr float kLeavingTime = 0.7f;
    static const int kLeavingSeconds = 1;

    CTransferLogic();
    ~CTransferLogic() override;

    static CTransferLogic* GetInstance() { return CSingleton<CTransferLogic>::GetInstance(); }

    void Init();
    void MapChangeEvent(CCMapChanged& event);
    void MapLoadOver(CCLoadMapComplete& event);
    void Update(float dt);
    void OpenTimer(int seconds);
    void CloseTimer();
    void Timer(float dt);

    void ChangMap(int mapId);
    void clearPoint();
    void OpenLoading();
    void CloseLoading();

    int GetState() const { return m_nState; }
    int GetProgress() const { return m_nProgress; }
    int GetMarkedMapId() const { return static_cast<int>(m_llMarkedMapId); }
    bool IsScheduled() const { return m_bScheduled; }
    bool IsEffectsShown() const { return m_bEffectsShown; }
    const std::vector<COneAnimationShow*>& GetGroundEffects() const { return m_effects; }
    CWidgetForm* GetLoadingForm() const { return m_loading.GetWindow(); }
    CProgressUI* GetProgressBar() const { return m_pBar; }
    CStaticText* GetProgressText() const { return m_pText; }

private:
    CTransferLogic(const CTransferLogic&) = delete;
    CTransferLogic& operator=(const CTransferLogic&) = delete;

    // The end of the leaving step: the screen opens and the world is asked for the map.
    void _FinishLeaving();
    void _ShowProgress();
    void _PlayHeroEffect(const char* key, const char* folder, const char* name);
    // The new map is in and the server has placed the hero: the flow may close.
    bool _ReadyToClose() const { return m_bArrived && m_bLoaded; }

    long long m_llMarkedMapId;
    std::vector<NodeInfo> m_points;
    std::vector<COneAnimationShow*> m_effects;
    CWindowHolder m_loading;
    CProgressUI* m_pBar;
    CStaticText* m_pText;
    int m_nDeadline;
    bool m_bScheduled;
    bool m_bEffectsShown;
    int m_nState;
    int m_nProgress;
    float m_fElapsed;
    // Of the change under way: the server's arrival, and the load of the new map.
    bool m_bArrived;
    bool m_bLoaded;
    CListenerSet m_listeners;
};

} // namespace Dax

#endif
