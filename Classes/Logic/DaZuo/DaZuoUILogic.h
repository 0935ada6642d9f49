#pragma once
// The meditation HUD: a button whose looping animation shows the kind of the hero's
// meditation (alone, with a beauty, with a player) and a tips window with the running
// time, the experience and zhenqi gained and the hero's zhenqi. Each income message
// (136103) floats the gains over the hero's head. It also tells the partner chooser
// (196) which nearby players of the other sex meditate alone or with a beauty. The UI
// hub makes it on 152, deletes it on 153 and ticks it every frame.

#include <string>
#include <vector>

#include "Engine/RefPtr.h"
#include "Engine/Types.h"
#include "SDK/core/CEventDispatcher.h"
#include "SDK/core/CObjectBase.h"
#include "SDK/gui/CWindowHolder.h"

class CCEntityChange;
class CDazuoStateChanged;
class COneAnimationShow;

namespace Dax {

class CButton;
class CStaticImage;
class CStaticText;
class CWidget;

class CDaZuoUILogic : public CObjectBase {
public:
    static const char* const kLayout;      // "ui/shuangxiubtn.ui"
    static const char* const kTipsLayout;  // "ui/shuangxiubtntips.ui"
    // The main form sits this many design pixels higher over the HUD's player buttons,
    // and slides by as much on 284 and 285.
    static const int kRaise = 82;

    CDaZuoUILogic();
    ~CDaZuoUILogic() override;

    // False when a form or widget is missing (then 153 is posted) or there is no hero.
    bool Init();
    // 136103 income, 284 slide up, 285 slide down; other ids are ignored.
    void MessageProc(unsigned int id, const void* payload, unsigned int length);
    // 154 with a new sit type: non-zero hands the panel's totals to the hero, 0 clears them.
    void SaveDazuoInfo(unsigned char type);
    void update(float dt);

    void _OnClickBtn(CWidget* widget);
    void _OnCloseBtn(CWidget* widget);
    void ZhenQiNingDan(CWidget* widget);
    void _UpdatePlayerList(CDazuoStateChanged& event);
    void _UpdateDelPlayer(CCEntityChange& event);

    // Whole seconds as "hh:mm:ss", each part at least two digits.
    static std::string TimeText(float seconds);

    CWidgetForm* GetForm() const { return m_window.GetWindow(); }
    CWidgetForm* GetTipsForm() const { return m_tips.GetWindow(); }
    COneAnimationShow* GetKindShow() const { return m_pKindShow.get(); }
    unsigned long long GetPartnerID() const { return m_llPartnerID; }
    const std::vector<unsigned long long>& GetPetList() const { return m_petList; }
    float GetTime() const { return m_fTime; }
    int GetExp() const { return m_nExp; }
    int GetZhenQi() const { return m_nZhenQi; }
    int GetCritCount() const { return m_nCritCount; }
    const engine::Vec2& GetBasePoint() const { return m_basePoint; }

private:
    CDaZuoUILogic(const CDaZuoUILogic&) = delete;
    CDaZuoUILogic& operator=(const CDaZuoUILogic&) = delete;

    bool _InitDaZuoUI();
    bool _InitTipsUI();
    void FindByMgr(unsigned char sitType);
    void _UpdateSprite();
    void _DaZuoIncome(const void* payload, unsigned int length);
    void _UpdateDate();
    // The texts the tips show and the frame refreshes; false while a tips widget is missing.
    bool _SetTotals();
    std::string _UpdateTime() const { return TimeText(m_fTime); }
    void _AddData(unsigned long long id);
    void _DeleteData(unsigned long long id);
    void _Slide(float raise);
    void _RemoveKindShow();
    bool _TipsBuilt() const;

    CWindowHolder m_window;
    CButton* m_pButton = nullptr;
    engine::RefPtr<COneAnimationShow> m_pKindShow;
    CWindowHolder m_tips;
    CStaticImage* m_pTipsFrame = nullptr;
    CButton* m_pTipsClose = nullptr;
    CStaticText* m_pTarget = nullptr;
    CStaticText* m_pCount = nullptr;
    CStaticText* m_pExp = nullptr;
    CStaticText* m_pZhenQi = nullptr;
    CStaticText* m_pTimeTitle = nullptr;
    CStaticText* m_pTimeShow = nullptr;
    CStaticText* m_pTip = nullptr;
    CStaticText* m_pCrit = nullptr;
    CStaticText* m_pCritNumber = nullptr;
    CStaticText* m_pCritCount = nullptr;
    CStaticText* m_pCritExp = nullptr;
    CStaticText* m_pCritZhenQi = nullptr;
    CButton* m_pCondense = nullptr;
    CStaticText* m_pHeroZhenQi = nullptr;
    unsigned long long m_llPartnerID = 0;
    int m_nCritCount = 0;
    int m_nCritExp = 0;
    int m_nCritZhenQi = 0;
    std::vector<unsigned long long> m_petList;
    float m_fTime = 0.f;
    int m_nExp = 0;
    int m_nZhenQi = 0;
    engine::Vec2 m_basePoint;
    CListenerSet m_listeners;
};

}  // namespace Dax
