#ifndef VALTO_UTILITY_CGLOBALINSTANCEMSG_H
#define VALTO_UTILITY_CGLOBALINSTANCEMSG_H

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

    // The world-state messages the game world routes here; the readers come
    // with the world state itself.
    void MessageProc(unsigned int id, const void* payload, unsigned int length)
    {
        (void)id;
        (void)payload;
        (void)length;
    }

    void SetIsHeartActing(bool on) { m_bHeartActing = on; }
    bool GetIsHeartActing() const { return m_bHeartActing; }
    void SetActServerTime(unsigned long long time) { m_llActServerTime = time; }
    unsigned long long GetActServerTime() const { return m_llActServerTime; }

private:
    bool m_bHeartActing = false;
    unsigned long long m_llActServerTime = 0;
};

} // namespace Dax

#endif
