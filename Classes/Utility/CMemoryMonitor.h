#ifndef VALTO_UTILITY_CMEMORYMONITOR_H
#define VALTO_UTILITY_CMEMORYMONITOR_H

#include "SDK/core/Singleton.h"

namespace Dax {

// Watches the memory figures the platform side reports and keeps the two
// shortage flags the texture loader and the UI hub react to. Main thread.
class CMemoryMonitor : public CSingleton<CMemoryMonitor>
{
public:
    enum { kLabelTag = 2048 };
    // Seconds of game-world frame time between two samples.
    static const float kSampleSeconds;

    CMemoryMonitor();
    ~CMemoryMonitor();

    // Megabytes; the bridge reports kilobytes.
    double GameUsedMemory();
    double AvailableMemory();

    bool IsMemoryLackCommon() const { return m_bMemoryLackCommon; }
    bool IsMemoryLackEmergence() const { return m_bMemoryLackEmergence; }

    void Update(float seconds);

    void SetShowMemory(bool show) { m_bShowMemory = show; }
    bool GetShowMemory() const { return m_bShowMemory; }

private:
    void _ShowFigures(double used, double free);

    bool m_bMemoryLackCommon;
    bool m_bMemoryLackEmergence;
    bool m_bShowMemory;

    static float s_fElapsed;
};

} // namespace Dax

#endif
