#ifndef VALTO_SHOWOBJECT_PLAYERDIEUI_H
#define VALTO_SHOWOBJECT_PLAYERDIEUI_H

#include <string>

#include "SDK/core/Singleton.h"

namespace Dax {

class CDataParse;

// What the death message tells after the hero's id.
struct SPlayerDeathInfo {
    bool bAutoRevive = false;
    int nKillerTemplate = 0;  // 0 or less: a player killed the hero
    unsigned long long llKillerId = 0;
    std::string strKillerName;
    unsigned int nDeathTime = 0;  // seconds since 1970
    bool bHideDialog = false;
};

// The death and revive dialog. What stands here so far: its model, opened from
// the rest of the death message and closed when the hero lives again; the
// window, its countdown and its revive buttons come with the guidance feature.
class CPlayerDieUI : public CSingleton<CPlayerDieUI>
{
public:
    CPlayerDieUI();
    ~CPlayerDieUI();

    // parse stands after the hero's id in 103115. A short record leaves the dialog closed.
    bool show(CDataParse& parse, bool autoFight);
    // Stops the countdown and hides the dialog.
    void back_city();
    // Closes the dialog; nothing when it is not shown.
    void CloseDieUI();

    bool IsShown() const { return m_bShown; }
    bool GetAutoFightAtDeath() const { return m_bAutoFight; }
    const SPlayerDeathInfo& GetDeathInfo() const { return m_info; }

private:
    CPlayerDieUI(const CPlayerDieUI&) = delete;
    CPlayerDieUI& operator=(const CPlayerDieUI&) = delete;

    SPlayerDeathInfo m_info;
    bool m_bShown = false;
    bool m_bAutoFight = false;
};

} // namespace Dax

#endif
