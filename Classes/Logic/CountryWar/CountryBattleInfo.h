#pragma once
// The country war's information panel on the war map (439 to 440): the seal holder, the
// seal's tile, how long it has been held, the time left, the hero's side and the war
// rewards, counted down once a second; and an arrow at the screen's edge pointing at the
// seal while it lies off screen. The end of the war opens the contest ranking (445).

#include <string>

#include "SDK/core/CEventDispatcher.h"
#include "SDK/core/CObjectBase.h"
#include "SDK/gui/CWindowHolder.h"

class CCountryBatInfo;
class CCountryRewrad;
class CCountryYuXi;
class CCountryBatState;
class CCYuXiPoint;

namespace Dax {

class CStaticText;

class CCountryBattleInfo : public CObjectBase
{
public:
    static const char* const kArrowLayout;
    static const char* const kInfoLayout;

    CCountryBattleInfo();
    ~CCountryBattleInfo() override;

    void Init();
    void Clear();
    void OnUpdate(float dt);

    CWidgetForm* GetInfoForm() const { return m_info.GetWindow(); }
    CWidgetForm* GetArrowForm() const { return m_arrowForm.GetWindow(); }
    CWidgetForm* GetArrow() const { return m_pArrow; }
    int GetTimeLeft() const { return m_nTimeLeft; }
    int GetHoldTime() const { return m_nHoldTime; }
    bool IsHeld() const { return m_bHeld; }
    short GetSealX() const { return m_sSealX; }
    short GetSealY() const { return m_sSealY; }

    void _BattleInfoListener(CCountryBatInfo& event);
    void _CountryRewardListener(CCountryRewrad& event);
    void _CountryYuXiListener(CCountryYuXi& event);
    void _CountryBatStateListener(CCountryBatState& event);
    void _YuXiPointChange(CCYuXiPoint& event);

private:
    CCountryBattleInfo(const CCountryBattleInfo&) = delete;
    CCountryBattleInfo& operator=(const CCountryBattleInfo&) = delete;

    void _InitMainButton();
    bool _OpenInfoFrom();
    void _CloseInfoFrom();
    void _ReSetInfo();
    void _ShowInfo();
    void _SetPosition();
    void _SetSide();

    CWindowHolder m_arrowForm;
    CWindowHolder m_info;
    CStaticText* m_pHolder = nullptr;    // "static_txt2"
    CStaticText* m_pPosition = nullptr;  // "static_txt4"
    CStaticText* m_pHolding = nullptr;   // "static_txt6"
    CStaticText* m_pTimeLeft = nullptr;  // "static_txt8"
    CStaticText* m_pSide = nullptr;      // "static_txt9"
    CStaticText* m_pExp = nullptr;       // "static_txt11"
    CStaticText* m_pZhenQi = nullptr;    // "static_txt12"
    CWidgetForm* m_pArrow = nullptr;     // "form1" of the arrow form
    float m_fSecond = 0.f;
    int m_nTimeLeft = 0;
    int m_nHoldTime = 0;
    std::string m_strHolder;
    short m_sSealX = 214;
    short m_sSealY = 13;
    int m_nZhenQi = 0;
    int m_nExperience = 0;
    bool m_bHeld = false;
    bool m_bWarRunning = true;
    CListenerSet m_listeners;
};

} // namespace Dax
