#pragma once
// The end-of-zone reward cards: the run's figures and the zone's fixed rewards, four
// face-down cards and ten seconds to pick one (else one at random). A pick asks the
// server for the card (128203), flips it, shows the item the server answered and closes
// itself five seconds later (379); closing posts 380 with the zone id.

#include <vector>

#include "Activity/Task/ItemInfo.h"
#include "Engine/Types.h"
#include "SDK/core/CEventDispatcher.h"
#include "SDK/core/CObjectBase.h"
#include "SDK/core/Events.h"
#include "SDK/gui/CWindowHolder.h"

class COneAnimationShow;

namespace Dax {

class CWidget;

// The reward result (128103, and the hub's 378 with the same bytes), read whole or not at all.
struct SZoneRewardResult {
    std::vector<ItemInfo> items;
    unsigned char cKind = 0;
    int nZoneId = 0;
    int nDeaths = 0;
    int nKept6 = 0;
    int nFigure = 0;
    int nKept8 = 0;
    int nKept9 = 0;

    // False, leaving this untouched, when the bytes end early or a count is negative.
    bool Read(const void* payload, unsigned int length);
};

class CShowReward : public CObjectBase
{
public:
    static const char* const kLayout;      // "ui/zone_pass.ui"
    static const char* const kCellLayout;  // "ui/zone_pass_grid.ui"
    static const char* const kSheet;       // "ui/zone.plist"
    static const char* const kFlipKey;     // "ui/fanpai"
    static const int kPickSeconds = 10;

    CShowReward();
    ~CShowReward() override;

    // A short or garbled payload is logged and dropped; so is a second one once a
    // packet was taken. Without its layout the window does nothing until 379.
    void Init(const void* payload, unsigned int length, float seconds);
    void Destroy();
    void Update(float dt);

    void OnGetReward1(const engine::Vec2& point);
    void OnGetReward2(const engine::Vec2& point);
    void OnGetReward3(const engine::Vec2& point);
    void OnGetReward4(const engine::Vec2& point);
    void DoAnimator(CDoAnimator& event);
    void OnShowTips(CWidget* widget);

    CWidgetForm* GetForm() const { return m_window.GetWindow(); }
    int GetZoneId() const { return m_nZoneId; }
    int GetPickedCard() const { return m_nPicked; }

private:
    CShowReward(const CShowReward&) = delete;
    CShowReward& operator=(const CShowReward&) = delete;

    void _Pick(int card);
    void _SendMessage2Server();
    // A reward cell of the item at the widget's place; null when the item is unknown.
    bool _AddCell(int templateId, int count, bool withCount, CWidget* place);
    void _ShowRewardList();
    void _ForgetFlips();

    CWindowHolder m_window;
    CListenerSet m_listeners;
    bool m_bTaken = false;     // a packet was read; later ones change nothing
    bool m_bShown = false;     // the window was built
    int m_nZoneId = 0;
    unsigned char m_cKind = 0;
    bool m_bClosing = false;
    float m_fCloseTime = 0.f;
    int m_nRewardTemplate = 0;
    std::vector<ItemInfo> m_items;  // kept, not shown
    int m_nSlot = 1;
    COneAnimationShow* m_pFlips[4] = {nullptr, nullptr, nullptr, nullptr};
    int m_nPicked = 0;
    bool m_bPicked = false;
    int m_nCountdown = kPickSeconds;
    bool m_bCounting = true;
    float m_fTick = 0.f;
};

} // namespace Dax
