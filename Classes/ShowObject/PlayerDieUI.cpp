#include "ShowObject/PlayerDieUI.h"

#include "SDK/core/CDataParse.h"
#include "SDK/core/CLog.h"
#include "Utility/PanelJournal.h"

namespace Dax {

CPlayerDieUI::CPlayerDieUI()
{
    PanelJournal("CPlayerDieUI::CPlayerDieUI");
}

CPlayerDieUI::~CPlayerDieUI()
{
}

bool CPlayerDieUI::show(CDataParse& parse, bool autoFight)
{
    SPlayerDeathInfo info;
    info.bAutoRevive = parse.ReadBOOL();
    info.nKillerTemplate = parse.ReadINT();
    info.llKillerId = parse.ReadINT_64();
    info.strKillerName = parse.ReadString();
    parse.ReadINT16();
    parse.ReadINT16();
    info.nDeathTime = parse.ReadUINT();
    info.bHideDialog = parse.ReadUINT8() == 1;
    if (parse.Failed()) {
        Sarnik::CLog::Log("PlayerDieUI.log", "CPlayerDieUI::show short death record");
        return false;
    }
    m_info = info;
    m_bAutoFight = autoFight;
    m_bShown = true;
    return true;
}

void CPlayerDieUI::back_city()
{
    m_bShown = false;
}

void CPlayerDieUI::CloseDieUI()
{
    PanelJournal("CPlayerDieUI::CloseDieUI");
    m_bShown = false;
}

} // namespace Dax
