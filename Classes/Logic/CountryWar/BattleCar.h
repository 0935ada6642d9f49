#pragma once
// The siege-car panel, open between 448 and 449 while the hero stands at a car on the war
// map: the car's figures, the overview map with the seal on it, and the shot: shoot,
// touch the target on the map, wait while the car charges, and the car fires (146206 to
// the server, 472 to the zone).

#include <map>
#include <string>

#include "SDK/core/CObjectBase.h"
#include "SDK/core/CEventDispatcher.h"
#include "SDK/gui/CWindowHolder.h"

namespace engine {
class Sprite;
}

class Event;
class CNpcLeaveMap;

namespace Dax {

class CButton;
class CCheckbox;
class CProgressUI;
class CStaticText;
class CTouchImage;

struct CarData {
    std::string strength;
    std::string radius;
    std::string chargeTime;  // seconds
    std::string cost;        // money of one shot
    unsigned char type = 0;  // 1-4
};

class CBattleCar : public CObjectBase
{
public:
    static const char* const kLayout;
    static const char* const kSheet;
    static const char* const kTexture;
    static const char* const kOverview;

    CBattleCar();
    ~CBattleCar() override;

    bool Init();
    // 448: the car's NPC template, then a value read and dropped.
    int MessageProc(unsigned int id, const void* payload, unsigned int length);
    void update(float dt);

    CWidgetForm* GetWindow() const { return m_window.GetWindow(); }
    int GetCarKey() const { return m_nCarKey; }
    int GetChargeTime() const { return m_nChargeTime; }
    int GetCarType() const { return m_cCarType; }
    bool IsAiming() const { return m_bAiming; }
    bool IsCharging() const { return m_bCharging; }
    float GetTargetX() const { return m_fTargetX; }
    float GetTargetY() const { return m_fTargetY; }
    engine::Sprite* GetCrosshair() const { return m_pCrosshair; }
    engine::Sprite* GetSealIcon() const { return m_pSealIcon; }
    const std::map<int, CarData>& GetCars() const { return m_cars; }
    static float GetChargeTimer() { return s_fChargeTimer; }

    void OnBtnCloseClicked(CWidget* widget);
    void OnBtnShootClicked(CWidget* widget);
    // The touch in the overview map's own coordinates (origin bottom left, physical units).
    void OnMapTouched(const engine::Vec2& point);
    void EntityDisappear(Event& event);
    void EntityDisappearOf(CNpcLeaveMap& event);
    void YuXiPointChange(Event& event);

private:
    CBattleCar(const CBattleCar&) = delete;
    CBattleCar& operator=(const CBattleCar&) = delete;

    void InitCarData();
    void UpdateUIInfo();

    CWindowHolder m_window;
    CButton* m_pClose = nullptr;
    CButton* m_pShoot = nullptr;
    CProgressUI* m_pCharge = nullptr;
    CTouchImage* m_pMap = nullptr;
    CStaticText* m_pStrength = nullptr;
    CStaticText* m_pRadius = nullptr;
    CStaticText* m_pChargeText = nullptr;
    CStaticText* m_pCost = nullptr;
    CCheckbox* m_pCurrent = nullptr;
    int m_nCarKey = 0;
    int m_nChargeTime = 0;
    unsigned char m_cCarType = 0;
    std::map<int, CarData> m_cars;
    float m_fTargetX = 0.f;
    float m_fTargetY = 0.f;
    bool m_bAiming = false;
    bool m_bCharging = false;
    bool m_bChargeEnded = false;  // the next frame fires
    engine::Sprite* m_pCrosshair = nullptr;
    engine::Sprite* m_pSealIcon = nullptr;
    CListenerSet m_listeners;

    // One timer for every panel: a frame without charging sets it back to 0.
    static float s_fChargeTimer;
};

} // namespace Dax
