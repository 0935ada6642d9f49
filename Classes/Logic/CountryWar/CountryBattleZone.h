#ifndef VALTO_LOGIC_COUNTRYWAR_COUNTRYBATTLEZONE_H
#define VALTO_LOGIC_COUNTRYWAR_COUNTRYBATTLEZONE_H

// The country-war map (20017). It keeps the auto-play mode as it is and swaps the HUD
// pieces of the war for the common ones; it takes the war's module-146 messages that no
// other owner claims and the siege car's shot (472), and runs the shot: camera to the
// target, the shot to the server a second later, the impact drawn over the hit area and,
// for the hero's own shot, the camera and the car panel back two seconds after it.
// Beside it the map's time helpers, which many countdowns use: a count of milliseconds
// split into days, hours, minutes and seconds.

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "Logic/zone/ZoneBase.h"
#include "SDK/core/CObjectBase.h"

namespace Dax {

// Half-width in tiles of a shot's hit area by car type 1-4.
extern const int distance[4];

class CCountryBattleZone : public CZoneBase, public CObjectBase
{
public:
    static const int kType = 2;
    static const int kMapId = 20017;
    static const int kSealHomeX = 214;
    static const int kSealHomeY = 13;

    enum ShotState { kShotAim = 0, kShotWait = 1, kShotImpact = 2, kShotLanded = 3, kShotIdle = 4 };

    CCountryBattleZone() : CZoneBase(kType) {}
    ~CCountryBattleZone() override {}

    void OnEnterMap() override;
    int MsgProc(unsigned int id, const void* payload, unsigned int length) override;
    void Update(float dt) override;
    void OnLeaveMap() override;

    const std::string& GetHolderName() const { return m_strHolderName; }
    short GetPosX() const { return m_sSealX; }
    short GetPosY() const { return m_sSealY; }
    int GetHolderTime() const { return m_nHoldTime; }
    int GetEndTime() const { return m_nEndTime; }
    int GetZhenQi() const { return m_nZhenQi; }
    int GetExperience() const { return m_nExperience; }

    unsigned long long GetSideId() const { return m_llSideId; }
    unsigned long long GetHolderId() const { return m_llHolderId; }
    int GetShotState() const { return m_nShotState; }
    int GetCarKey() const { return m_nCarKey; }
    int GetCarType() const { return m_cCarType; }
    int GetTargetX() const { return m_nTargetX; }
    int GetTargetY() const { return m_nTargetY; }
    // Tiles the last impact drew its effect on, in the order they were placed.
    const std::vector<std::pair<int, int> >& GetEffectTiles() const { return m_effectTiles; }

private:
    void _OnCountryBattleInfo(unsigned int length, const void* payload);
    void _OnCountryBattleReward(unsigned int length, const void* payload);
    void _OnWarCarDamage(unsigned int length, const void* payload);
    void _OnCountryRank(unsigned int length, const void* payload);
    void _OnImpact(unsigned int length, const void* payload);
    void _OnShot(unsigned int length, const void* payload);
    void _MoveView(float x, float y);
    void _PlayEffect(const std::string& key);

    unsigned long long m_llSideId = 0;
    unsigned long long m_llHolderId = 0;
    std::string m_strHolderName;
    short m_sSealX = kSealHomeX;
    short m_sSealY = kSealHomeY;
    int m_nHoldTime = 0;
    int m_nEndTime = 0;
    int m_nZhenQi = 0;
    int m_nExperience = 0;
    int m_nHitX = 0;
    int m_nHitY = 0;
    unsigned long long m_llShooterId = 0;
    float m_fShotTimer = 0.f;
    int m_nShotState = kShotIdle;
    int m_nCarKey = 0;
    unsigned char m_cCarType = 0;
    int m_nTargetX = 0;
    int m_nTargetY = 0;
    std::vector<std::pair<int, int> > m_effectTiles;
};

struct Data {
    unsigned short day = 0;
    unsigned short hour = 0;    // 0-23
    unsigned short minute = 0;  // 0-59
    unsigned short second = 0;  // 0-59
};

Data ConvertToData(unsigned int milliseconds);
// "%02d:%02d:%02d" with the days folded into the hours, in one shared buffer that the
// next call overwrites: callers copy the text at once.
const char* ConvertToDataString(const Data& data);
const char* ConvertToDataString(unsigned int milliseconds);
// Seconds as the helpers' milliseconds: formed in 64 bits, a negative count as 0, capped
// at the unsigned 32-bit range (past 49 days of server time).
unsigned int SecondsToMilliseconds(long long seconds);

} // namespace Dax

#endif
