/*
 * Supplies the star array's log name, texts, time and bless numbers to the warning built on
 * CLegendBlessTipsBase. The numbers are found by a chain: the held state gives the array id, its
 * table record gives the level-up id, and that step gives the bless limit. Closing is done by
 * sending a message from the callback handed to the base, not by deleting the object here.
 */
#include "Logic/StarArray/StarArrayBlessTipsUI.h"

#include "Config/CommonLevelUpDataMgr.h"
#include "Config/LanguageWordsMgr.h"
#include "Logic/StarArray/StarArrayDataMgr.h"
#include "Logic/StarArray/StarArrayLogic.h"
#include "Logic/StarArray/StarArrayMsgs.h"
#include "SDK/core/CLog.h"

namespace Dax {

CStarArrayBlessTipsUI::CStarArrayBlessTipsUI()
    : CLegendBlessTipsBase([] { MsgCCCloseBlessTips().send(); }, 0.f)
{
}

CStarArrayBlessTipsUI::~CStarArrayBlessTipsUI() {}

const char* CStarArrayBlessTipsUI::LogFile() const { return "CStarArrayBlessTipsUI.log"; }

const char* CStarArrayBlessTipsUI::LoadFailure() const
{
    return "CStarArrayBlessTipsUI::CreateUI Node the ui file of %s failed!!!";
}

// Without the logic singleton the time reads as 0.
float CStarArrayBlessTipsUI::BlessTime() const
{
    CStarArrayLogic* logic = CStarArrayLogic::GetInstance();
    return logic ? logic->GetStarArrayInfo().stInfo.fBlessTime : 0.f;
}

std::string CStarArrayBlessTipsUI::SecondText() const { return UIText(110510010); }

// Fills `out` only after the whole chain is found; on false both its fields are left as they were.
bool CStarArrayBlessTipsUI::ReadBless(SBless& out) const
{
    CStarArrayLogic* logic = CStarArrayLogic::GetInstance();
    CStarArrayDataMgr* data = CStarArrayDataMgr::GetInstance();
    const SStarArrayInfo* state = logic ? &logic->GetStarArrayInfo().stInfo : nullptr;
    const SStarArray* row = state && data ? data->GetArrayData(state->nArrayID) : nullptr;
    if (!row) {
        Sarnik::CLog::Log(LogFile(), "CStarArrayBlessTipsUI::CreateUI get the star array data failed~~~");
        return false;
    }
    CCommonLevelUpDataMgr* levels = CCommonLevelUpDataMgr::GetInstance();
    const SLevelUpData* step = levels ? levels->GetLevelUpDataByID(row->d_levelup_id) : nullptr;
    if (!step) {
        Sarnik::CLog::Log(LogFile(), "CStarArrayBlessTipsUI::CreateUI get the level up data failed~~~");
        return false;
    }
    out.bless = state->nBless;
    out.limit = step->nBlessMax;
    return true;
}

} // namespace Dax
