#pragma once
// The main-screen clock: one label with the local hours and minutes, yellow in the
// double hours of the day and white in those of the night. The hub builds it with
// Inti, ticks it every frame and removes it with Destroy; it refreshes on the first
// frame after more than five seconds have gathered.

#include <string>
#include <vector>

#include "SDK/core/CObjectBase.h"
#include "SDK/gui/CWindowHolder.h"

namespace Dax {

class CStaticText;

// One traditional double hour: its name and the clock's colour in it.
struct TimeStr {
    std::string strName;
    unsigned char cColor[3] = {255, 255, 255};
};

class CSystemTimeUI : public CObjectBase {
public:
    static const char* const kLayout;  // "ui/time.ui"
    static const char* const kLabel;   // "static_txt_time"
    static constexpr float kRefreshAfter = 5.f;

    CSystemTimeUI();
    ~CSystemTimeUI() override;

    void Inti();
    void Destroy();
    void update(float dt);

    // The double hour of a local hour (0 to 23): 23 and 0 give 0, 1 and 2 give 1, ...
    static int HourIndex(int hour);

    CStaticText* GetLabel() const { return m_pTime; }
    const std::vector<TimeStr>& GetTable() const { return m_vecTimes; }

private:
    CSystemTimeUI(const CSystemTimeUI&) = delete;
    CSystemTimeUI& operator=(const CSystemTimeUI&) = delete;

    void _BuildTable();
    void _UpdateSystemTime();

    CWindowHolder m_window;
    CStaticText* m_pTime = nullptr;
    float m_fElapsed = 0.f;
    std::vector<TimeStr> m_vecTimes;
};

}  // namespace Dax
