#pragma once
// The mount advancement window: the stage's pictures, the cost of one attempt coloured by
// whether the hero has it, the bless bar and number, a single attempt or automatic
// advancement (an attempt 0.3 s after each failed result), the automatic purchase of the
// material, the notices after each attempt and the success animation. Closing it while a
// bless value is held first opens the bless warning.

#include <list>
#include <memory>
#include <string>
#include <vector>

#include "SDK/core/CEventDispatcher.h"
#include "SDK/core/CObjectBase.h"
#include "SDK/gui/CWindowHolder.h"

class CCBackPackItemUpdate;
class CCMoneyUpdate;
class CZeroTimeNotice;

namespace engine {
class Node;
}
class CAniOtherShow;
class COtherShow;

namespace Dax {

class CButton;
class CHorseBlessNotice;
class CIcon;
class CProgressUI;
class CStaticImage;
class CStaticText;
class CWidget;
struct SHorseBasic;

class CHorseLayerUp : public CObjectBase
{
public:
    static const char* const kLayout;  // "ui/player_mounts_zqjj.ui"
    static const char* const kSheet;   // "ui/mounts.plist"
    enum { kPlusItem = 20516, kPerfectDrug = 9124, kBuyItem = 1011, kPlusFromStage = 7 };
    enum { kIdle = 0, kAuto = 1, kWaitBuy = 2 };

    // Null, after deleting the half-built panel, when the window or a widget it needs is
    // missing.
    static CHorseLayerUp* Create();
    ~CHorseLayerUp() override;

    void Update(float dt);
    void UpdateHorseData();
    void SetBless(int bless);
    void SetCostMoney(int cost);
    void ShowBlessAddNotice(int gained);
    void ShowExpAddNotice(char kind, int experience);
    void ShowCostNotice(char success, int itemId, int count, int money);
    void DoAutoAdvanced();
    void StopAutoAdvanced();
    bool IsAutoAdvanced() const { return (m_cStatu & kAuto) != 0; }
    void ShowUpSuccess();
    void CloseBlessNotice();

    // A sprite batch of the digits of n with its sign, "plus.png" or "minus.png" first;
    // any int, the lowest included.
    static engine::Node* _CreateDigit(long long n, std::vector<std::string>* frames = nullptr);

    unsigned char GetStatu() const { return m_cStatu; }
    CHorseBlessNotice* GetBlessNotice() const { return m_pBlessNotice.get(); }
    CProgressUI* GetProgress() const { return m_pProgress; }
    const std::vector<std::string>& GetBlessFrames() const { return m_vecBlessFrames; }
    CStaticText* GetMoneyText() const { return m_pMoneyText; }
    CStaticText* GetMateName() const { return m_pMateName; }
    CStaticText* GetMateCount() const { return m_pMateCount; }
    size_t GetShowCount() const { return m_listShows.size(); }
    const std::list<COtherShow*>& GetShows() const { return m_listShows; }
    float GetAutoDelay() const { return m_fAutoDelay; }

    void OnCloseBtn(CWidget* widget);
    void OnLayerUpBtn(CWidget* widget);
    void OnAutoBtn(CWidget* widget);
    void OnStopBtn(CWidget* widget);
    void OnUpdateItem(CCBackPackItemUpdate& event);
    void OnUpdateMoney(CCMoneyUpdate& event);
    void OnZeroTime(CZeroTimeNotice& event);

private:
    CHorseLayerUp();
    CHorseLayerUp(const CHorseLayerUp&) = delete;
    CHorseLayerUp& operator=(const CHorseLayerUp&) = delete;

    bool _Init();
    void _SetHorseShow(int stage);
    void _SetCostMaterial(int itemId, int need);
    bool _MaterialMet(const SHorseBasic& row) const;
    bool _IsMeetAdvancedCondition();
    bool _BuyDrug(int count);
    void _Advanced();
    void _AutoAdvanced();
    void _ChangeStatu(unsigned char statu);
    void _Rise(engine::Node* node, engine::Node* parent);

    CWindowHolder m_window;
    CIcon* m_pHorseIcon = nullptr;
    CIcon* m_pNameIcon = nullptr;
    CIcon* m_pStageIcon = nullptr;
    CStaticText* m_pMoneyText = nullptr;
    CStaticText* m_pMateName = nullptr;
    CStaticText* m_pMateLabel = nullptr;
    CStaticText* m_pMateCount = nullptr;
    engine::Node* m_pBlessBatch = nullptr;
    CProgressUI* m_pProgress = nullptr;
    CStaticImage* m_pBlessHolder = nullptr;  // the digits' place in the layout
    CButton* m_pCloseBtn = nullptr;
    CButton* m_pLayerUp = nullptr;
    CButton* m_pAutoButton = nullptr;
    CButton* m_pStopButton = nullptr;
    std::unique_ptr<CHorseBlessNotice> m_pBlessNotice;
    unsigned char m_cStatu = kIdle;
    float m_fAutoDelay = -1.f;
    std::list<COtherShow*> m_listShows;
    CAniOtherShow* m_pSuccessShow = nullptr;
    std::vector<std::string> m_vecBlessFrames;
    CListenerSet m_listeners;
};

// Draws a bless value as digit sprites "currency_no_2_<c>.png" into a batch node; the
// frame names go into `frames`. The node is centred over the bar.
void DrawBlessDigits(engine::Node* batch, CProgressUI* bar, int bless, std::vector<std::string>& frames);
// The bar's percentage for a bless value against the hero's stage row: 0 without a
// record, a row or a maximum.
float BlessPercent(int bless);

} // namespace Dax
