#ifndef VALTO_LOGIC_ZONE_FLOODZONE_H
#define VALTO_LOGIC_ZONE_FLOODZONE_H

// The flood zone (map 42124, zone 3005): a battle of two sides. It turns the
// server's live figures into "FloodZoneInfo" for its display, marks each side's
// target player on the map, keeps the battle's end result for the reward window
// and asks to leave when that window closes.

#include <cstdint>
#include <string>

#include "Logic/zone/ZoneBase.h"

namespace Dax {

class CFloodZone : public CZoneBase
{
public:
    static const int kType = 9;
    static const int kZoneId = 3005;
    // Kind of this zone's texts in 103130.
    static const int kTextKind = 4012;

    CFloodZone() : CZoneBase(kType) {}
    ~CFloodZone() override {}

    // The base's enter, then opens the information display and closes the matching window.
    void OnEnterMap() override;
    // Closes the display and takes the target marks off.
    void OnLeaveMap() override;
    // 0 for an empty payload, else 1. Short or garbled messages change nothing.
    int MsgProc(unsigned int id, const void* payload, unsigned int length) override;
    void Update(float dt) override { (void)dt; }

    long long GetFloodZoneExp() const { return m_llExp; }
    int GetFloodZoneResult() const { return m_nResult; }
    int GetGroupmark() const { return m_nGroupMark; }
    unsigned long long GetTarget1() const { return m_llTarget1; }
    unsigned long long GetTarget2() const { return m_llTarget2; }

private:
    void _OnLiveFigures(const std::string& json);
    void _OnBattleEnd(const std::string& json);
    // Takes the mark off a remembered target that is a player on the map.
    static void _Unmark(unsigned long long remembered);
    // Marks the new target when it is a player on the map and remembers it; else the
    // remembered id stays.
    static void _Mark(unsigned long long& remembered, unsigned long long next);

    unsigned long long m_llTarget1 = 0;
    unsigned long long m_llTarget2 = 0;
    long long m_llExp = 0;
    int m_nResult = 0;
    int m_nGroupMark = 0;
};

// An entity id written in hexadecimal; only the last 16 digits count. A text with any
// other character gives 0.
unsigned long long hexTodec(const std::string& text);

} // namespace Dax

#endif
