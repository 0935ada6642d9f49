#ifndef VALTO_UTILITY_CGLOBALINSTANCEMSG_H
#define VALTO_UTILITY_CGLOBALINSTANCEMSG_H

#include <map>

#include "SDK/core/Singleton.h"

namespace Dax {

// World state the servers push and several features read. What stands here so
// far: the heart-method activity's running flag and server time, which the
// hero's revival and the dragon-source answer clear; the rest comes with the
// features that fill it. Main thread only.
class CGlobalInstanceMsg : public CSingleton<CGlobalInstanceMsg>
{
public:
    CGlobalInstanceMsg() {}
    CGlobalInstanceMsg(const CGlobalInstanceMsg&) = delete;
    CGlobalInstanceMsg& operator=(const CGlobalInstanceMsg&) = delete;

    void SetIsHeartActing(bool on) { m_bHeartActing = on; }
    bool GetIsHeartActing() const { return m_bHeartActing; }
    void SetActServerTime(unsigned long long time) { m_llActServerTime = time; }
    unsigned long long GetActServerTime() const { return m_llActServerTime; }
    // The last country-battle state (0 until one arrives; 1 while the battle runs).
    void SetCountryBattleState(unsigned char state) { m_cCountryBattleState = state; }
    unsigned char GetCountryBattleState() const { return m_cCountryBattleState; }
    // The buff template that marks a country's king; 0 while unknown.
    void SetCountryDebuff(int templateId) { m_nCountryDebuff = templateId; }
    int GetCountryDebuff() const { return m_nCountryDebuff; }
    // The king's guild of a country (0: the hero's country); 0 when unknown.
    void SetKingGuildID(int country, unsigned long long guildId) { m_mapKingGuild[country] = guildId; }
    unsigned long long GetKingGuildID(int country) const
    {
        std::map<int, unsigned long long>::const_iterator it = m_mapKingGuild.find(country);
        return it == m_mapKingGuild.end() ? 0 : it->second;
    }

private:
    bool m_bHeartActing = false;
    unsigned long long m_llActServerTime = 0;
    unsigned char m_cCountryBattleState = 0;
    int m_nCountryDebuff = 0;
    std::map<int, unsigned long long> m_mapKingGuild;
};

} // namespace Dax

#endif
