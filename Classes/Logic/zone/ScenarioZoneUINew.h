#pragma once
// The story-zone window "ui/zone_new.ui": a strip of story-zone titles (name, frame
// picture, open state, stars, entries left), the selected zone's explain and state forms,
// the reward form of all story zones together, the enter and one-zone sweep buttons, and
// the continuous sweep with its progress form, finish-now price and reward collection.
// The hub makes it on 369 and deletes it on 370 (or a second 369); the zone manager's
// records and events are all it reads of the zones' state.

#include <map>
#include <vector>

#include "SDK/core/CEventDispatcher.h"
#include "SDK/core/CObjectBase.h"
#include "SDK/gui/CWindowHolder.h"
#include "SDK/Map/GameGeometry.h"

namespace engine {
class Node;
class Sprite;
class SpriteBatch;
}  // namespace engine

class CzoneChanged;
class CzoneAutoBegin;
class CScbzJQFBOption;
class CzoneBegeinSaodang;
class CzoneEndSaodang;
class CzoneSaodangTime;
class CzoneOrdinarySaoDang;

namespace Dax {

class CButton;
class CItem;
class CItemIconBox;
class CScrollWidget;
class CStaticImage;
class CStaticText;
class CWidget;
class CWidgetForm;

// A centred run of `stars` of the `count` images; nothing for no images or no stars.
void _ShowStarsNum(CStaticImage** images, int count, int stars);

class CScenarioZoneUINew : public CObjectBase
{
public:
    static const char* const kLayout;       // "ui/zone_new.ui"
    static const char* const kTitleLayout;  // "ui/zone_list_new.ui"
    static const char* const kReportLine;   // the report file's line of a broken window
    static const int kZoneIds[10];          // story zones by list position

    // One summed reward item of all story zones.
    struct Item {
        int nItemId = 0;
        int nCount = 0;
    };

    CScenarioZoneUINew();
    ~CScenarioZoneUINew() override;

    // False when the window cannot be built; the hub then deletes it.
    bool CreateUI();

    // Tap handlers.
    void _OnClickTitle(CWidget* widget);
    void _OnChallenge(CWidget* widget);
    void _OnAutoChallenge(CWidget* widget);
    void _OnBecomeVIPBtnClicked(CWidget* widget);
    void _OnCloseBtnClick(CWidget* widget);
    void _OnItemIconClicked(CWidget* widget);
    void OnLianXuShaoDang(CWidget* widget);
    void OnLiJiWanCheng(CWidget* widget);
    void OnGetAward(CWidget* widget);
    void OnShowTips(CWidget* widget);

    // The zone manager's and the sand-field prompt's events.
    void OnZoneChanged(CzoneChanged& event);
    void OnZoneAutoBegin(CzoneAutoBegin& event);
    void OnChallengeOption(CScbzJQFBOption& event);
    void OnZoneBeginSaodang(CzoneBegeinSaodang& event);
    void OnZoneEndSaodang(CzoneEndSaodang& event);
    void OnZoneSaoDangTime(CzoneSaodangTime& event);
    void OnZoneOrdinarySaoDang(CzoneOrdinarySaoDang& event);

    void SetFirstFinishReward(int zoneId);

    // Read access for the hub's tests.
    CWidgetForm* GetWindow() const { return m_window.GetWindow(); }
    int GetSelectZoneID() const { return m_nSelectZoneID; }
    int GetEnterZoneID() const { return m_nEnterZoneID; }
    int GetSweepLeftTime() const { return m_nSweepLeftTime; }
    CWidgetForm* GetAutoForm() const { return m_pAutoForm; }
    CWidgetForm* GetTitle(int zoneId) const;
    engine::Sprite* GetSelectFrame() const { return m_pSelectFrame; }
    CScrollWidget* GetTitleScroll() const { return m_pTitleScroll; }
    CWidgetForm* GetFirstPassCell() const { return m_pFirstPassCell; }
    const std::vector<Item>& GetTotalItems() const { return m_vecTotalItems; }
    const std::vector<CItemIconBox*>& GetRewardIcons() const { return m_vecRewardIcons; }

private:
    CScenarioZoneUINew(const CScenarioZoneUINew&) = delete;
    CScenarioZoneUINew& operator=(const CScenarioZoneUINew&) = delete;

    bool _Init();
    bool _CreateTitleCtrl(CWidgetForm* form);
    bool _InitRewardForm();
    bool _InitZoneExplainForm();
    bool _InitZoneStateForm();
    void _GetMaxReward();
    bool _IsFrontOver(int zoneId) const;
    void _RefreshZoneState(int zoneId);
    void _RefreshExplainForm(int zoneId);
    void _DataChanged();
    void _Clear();

    void _InitSweep();
    void _AddAutoForm();
    void _DropAutoForm();
    // A count below 1 hides the button when hideEmpty is set.
    void _ShowAwardButton(int count, bool hideEmpty);

    CWindowHolder m_window;
    CListenerSet m_listeners;

    CScrollWidget* m_pTitleScroll = nullptr;
    engine::Sprite* m_pSelectFrame = nullptr;
    std::map<int, CWidgetForm*> m_mapZoneTitle;
    int m_nSelectZoneID = 0;
    int m_nEnterZoneID = 0;
    CButton* m_pCloseBtn = nullptr;
    CWidgetForm* m_pRewardForm = nullptr;
    CStaticText* m_pKind4TotalText = nullptr;
    CStaticText* m_pKind3TotalText = nullptr;
    CStaticText* m_pKind1TotalText = nullptr;
    CWidgetForm* m_pExplainForm = nullptr;
    CStaticText* m_pDescText = nullptr;
    CStaticText* m_pKind3RewardText = nullptr;
    CStaticText* m_pKind4RewardText = nullptr;
    CStaticText* m_pDescText2 = nullptr;
    CStaticText* m_pDescText3 = nullptr;
    CWidgetForm* m_pStateForm = nullptr;
    CStaticText* m_pZoneNameText = nullptr;
    CStaticText* m_pUsedUpText = nullptr;
    CStaticImage* m_pUsedUpImage = nullptr;
    CStaticText* m_pVipHintText = nullptr;
    CButton* m_pBecomeVipBtn = nullptr;
    CStaticImage* m_pVipHintImage = nullptr;
    CStaticText* m_pNotOpenText = nullptr;
    CStaticImage* m_pNotOpenImage = nullptr;
    CButton* m_pEnterBtn = nullptr;
    CButton* m_pSweepBtn = nullptr;
    int m_nKind4Total = 0;
    int m_nKind1Total = 0;
    int m_nKind3Total = 0;
    int m_nDefaultZoneID = 0;
    std::vector<Item> m_vecTotalItems;
    engine::SpriteBatch* m_pBatchItemBack = nullptr;
    engine::SpriteBatch* m_pBatchItem = nullptr;
    engine::SpriteBatch* m_pBatchItemFore = nullptr;
    std::vector<CItemIconBox*> m_vecRewardIcons;
    std::vector<CItem*> m_vecRewardItems;
    GamePoint m_ptEnterBtnHome;
    GamePoint m_ptSweepBtnHome;
    CWidgetForm* m_pAutoForm = nullptr;
    int m_nSweepLeftTime = 0;
    // The first-pass reward cell on the state form; a new fill replaces it.
    CWidgetForm* m_pFirstPassCell = nullptr;
};

} // namespace Dax
