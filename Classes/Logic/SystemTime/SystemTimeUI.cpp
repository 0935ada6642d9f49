/*
 * Shows the local time in one label, coloured from a table of twelve double hours. Inti loads the
 * window, builds the table and draws the first time; update then gathers frame time and redraws
 * when enough has passed. Drawing is skipped without a label or a full table, so update may also
 * run before Inti or after Destroy.
 */
#include "Logic/SystemTime/SystemTimeUI.h"

#include <cstdio>
#include <ctime>

#include "Engine/Log.h"
#include "OS/Clock.h"
#include "SDK/gui/CStaticText.h"
#include "Utility/PanelJournal.h"

namespace Dax {

const char* const CSystemTimeUI::kLayout = "ui/time.ui";
const char* const CSystemTimeUI::kLabel = "static_txt_time";

namespace {

struct SHourRow {
    const char* name;
    unsigned char r, g, b;
};

// The order must match HourIndex. Rows 4 to 9 are the yellow ones, which makes the clock yellow
// from 07:00 to 18:59.
const SHourRow kHours[12] = {
    {"子时", 255, 255, 255}, {"丑时", 255, 255, 255}, {"寅时", 255, 255, 255}, {"卯时", 255, 255, 255},
    {"辰时", 255, 255, 0},   {"巳时", 255, 255, 0},   {"午时", 255, 255, 0},   {"未时", 255, 255, 0},
    {"申时", 255, 255, 0},   {"酉时", 255, 255, 0},   {"戌时", 255, 255, 255}, {"亥时", 255, 255, 255},
};

} // namespace

CSystemTimeUI::CSystemTimeUI()
{
    PanelJournal("CSystemTimeUI::CSystemTimeUI");
}

CSystemTimeUI::~CSystemTimeUI()
{
    PanelJournal("CSystemTimeUI::~CSystemTimeUI");
}

int CSystemTimeUI::HourIndex(int hour)
{
    // Halves the hour, rounding odd ones up: 15 gives 1 + 7 = 8 and 16 gives 0 + 8 = 8. Hour 23
    // gives 12, which the last remainder turns into 0.
    return (hour % 2 + hour / 2) % 12;
}

void CSystemTimeUI::Inti()
{
    PanelJournal("CSystemTimeUI::Inti");
    if (!m_window.Load(kLayout)) {
        engine::Log::print("CSystemTimeUI", "SystemTime ui file [%s] load fail!", kLayout);
        return;
    }
    m_window.Bind(kLabel, m_pTime);
    if (!m_window.Place()) {
        m_pTime = nullptr;
        return;
    }
    _BuildTable();
    _UpdateSystemTime();
}

void CSystemTimeUI::_BuildTable()
{
    // A second Inti would otherwise leave 24 rows, and the clock draws only with exactly 12.
    m_vecTimes.clear();
    for (const SHourRow& row : kHours) {
        TimeStr entry;
        entry.strName = row.name;
        entry.cColor[0] = row.r;
        entry.cColor[1] = row.g;
        entry.cColor[2] = row.b;
        m_vecTimes.push_back(entry);
    }
}

void CSystemTimeUI::Destroy()
{
    PanelJournal("CSystemTimeUI::Destroy");
    m_window.Close();
    m_pTime = nullptr;
}

void CSystemTimeUI::update(float dt)
{
    PanelJournal("CSystemTimeUI::update");
    // The frame that passes the limit only adds its time; the next one redraws. With frames of 2
    // seconds the sum goes 2, 4, 6 and the fourth frame redraws, its own time not counted.
    if (m_fElapsed > kRefreshAfter) {
        m_fElapsed = 0.f;
        _UpdateSystemTime();
    } else {
        m_fElapsed += dt;
    }
}

void CSystemTimeUI::_UpdateSystemTime()
{
    if (!m_pTime || m_vecTimes.size() != 12)
        return;
    const time_t now = static_cast<time_t>(os::WallMillis() / 1000);
    struct tm local;
    if (!localtime_r(&now, &local))
        return;
    const TimeStr& entry = m_vecTimes[HourIndex(local.tm_hour)];
    char text[16];
    std::snprintf(text, sizeof text, "%02d:%02d", local.tm_hour, local.tm_min);
    m_pTime->SetText(text);
    m_pTime->SetColor(entry.cColor[0], entry.cColor[1], entry.cColor[2]);
}

}  // namespace Dax
