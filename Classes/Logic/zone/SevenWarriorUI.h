#pragma once
// The seven-warrior window (10076 to 10080 through the UI hub): the seven floors 4001 to
// 4007 side by side with their state, the selected floor's texts and rewards, enter,
// grind and one-key sweep with their progress forms and finish-now prices, and the boss
// search panel of a floor finished for today. The sweep clocks are the zone manager's;
// the window shows its events and sends requests.

#include <list>
#include <map>

#include "Engine/Action.h"
#include "Engine/RefPtr.h"
#include "Engine/Sprite.h"
#include "Engine/Types.h"
#include "SDK/core/CEventDispatcher.h"
#include "SDK/core/CObjectBase.h"
#include "SDK/gui/CWindowHolder.h"

class CQiYaoTime;
class CzoneAutoBegin;
class CzoneBegeinSaodang;
class CzoneChanged;
class CzoneEndSaodang;

class COneAnimationShow;

namespace Dax {

class CButton;
class CScrollWidget;

struct SActivityResData;

class CSevenWarriorUI : public CObjectBase
{
public:
    static const int kFirstZone = 4001;
    static const int kLastZone = 4007;
    static const char* const kReportLine;  // "七曜战将界面存在异常！"

    CSevenWarriorUI();
    ~CSevenWarriorUI() override;

    bool Init();
    int MsgProc(unsigned int id, const void* payload, unsigned int length);
    void Update(float dt);

    // Button listeners.
    void OnBtnCloseClicked(CWidget* widget);
    void OnBtnOneKeyClicked(CWidget* widget);
    void OnBtnEnterClicked(CWidget* widget);
    void OnBtnGrindClicked(CWidget* widget);
    void OnBtnRewardClicked(CWidget* widget);
    void OnFormZoneClicked(CWidget* widget);
    void AutoAddSpeed(CWidget* widget);
    void OneKeyAddSpeed(CWidget* widget);
    void OnBtnCloseSearch(CWidget* widget);
    void OnBtnSearch(CWidget* widget);

    // The zone manager's events.
    void OnDataChange(CzoneChanged& event);
    void OnStartAuto(CzoneAutoBegin& event);
    void OnAutoTime(CQiYaoTime& event);
    void OneKeyStart(CzoneBegeinSaodang& event);
    void OneKeyEnd(CzoneEndSaodang& event);

    bool UpdateState(int zoneId);
    bool UpdateDetailInfo(int zoneId);
    bool IsFrontPass(int zoneId) const;
    static bool CheckMapRes(const SActivityResData* data);
    bool InitAutoUI();
    void DestrouAutoUI();
    bool InitOneKeyUI();
    void DestrouOneKeyUI();

    // The boss search panel.
    void MsgUpdateSearchInfo();
    bool InitSearchUI();
    void DestroySearchUI();
    bool UpdateSearchInfo(bool first);
    void MsgDoSearch();
    COneAnimationShow* ShowAnim(const engine::Vec2& start, const engine::Vec2& end, float delay);
    void ClearAnim(bool all);

    void MsgReqZoneInto(int zoneId, char mode);
    void MsgReqStartOneKey();
    void MsgReqStopOneKey();
    void MsgReqUpdateData();
    void MsgReqAutoImmediately();
    void MsgReqOneKeyImmediately();

    // Whole percent of elapsed against total, clamped to 0..100; 0 for a total below 1.
    static int ProgressPercent(int elapsed, int total);
    // "hh:mm:ss", each part with a leading zero below 10.
    static std::string TimeText(int seconds);
    // Minutes a finish-now costs: 1 up to 60 seconds, else the seconds / 60 rounded up.
    static int FinishMinutes(int seconds);

    CWidgetForm* GetMainForm() const { return m_main.GetWindow(); }
    CWidgetForm* GetAutoForm() const { return m_auto.GetWindow(); }
    CWidgetForm* GetOneKeyForm() const { return m_pOneKeyForm; }
    CWidgetForm* GetSearchForm() const { return m_search.GetWindow(); }
    CWidget* GetZoneEntry(int zoneId) const;
    int GetSelectedZone() const { return m_nSelectZone; }
    int GetRemainSeconds() const { return m_nRemain; }
    size_t GetFlightCount() const { return m_flights.size(); }
    engine::Sprite* GetSelectMarker() const { return m_pMarker.get(); }

private:
    CSevenWarriorUI(const CSevenWarriorUI&) = delete;
    CSevenWarriorUI& operator=(const CSevenWarriorUI&) = delete;

    struct SFlight {
        engine::RefPtr<engine::Action> action;
        engine::RefPtr<engine::Node> node;
    };

    CWidgetForm* InitPerForm(int zoneId);
    bool SweepRuns() const;
    bool GrindRuns() const;
    bool SearchInfoIsOurs() const;

    CWindowHolder m_main;
    CWindowHolder m_auto;
    CWidgetForm* m_pOneKeyForm = nullptr;  // a child of "form_auto", not retained
    CWindowHolder m_search;
    int m_nSearchSheet = 0;  // floor number whose boss sheet the open panel loaded
    CScrollWidget* m_pStrip = nullptr;
    CButton* m_pClose = nullptr;
    CButton* m_pOneKey = nullptr;
    CButton* m_pEnter = nullptr;
    CButton* m_pGrind = nullptr;
    CButton* m_pReward = nullptr;
    std::map<int, CWidget*> m_mZoneList;  // owned by the strip's container
    int m_nSelectZone = kFirstZone;
    int m_nRemain = 0;
    std::list<SFlight> m_flights;
    engine::RefPtr<engine::Sprite> m_pMarker;
    CListenerSet m_listeners;
};

} // namespace Dax
