/*
 * Supplies the cloak's own texts and numbers to the bless warning window it derives from. The base
 * constructor receives a callback that sends the close message, and the overrides read the logic's
 * record afresh on each call. The bless value comes straight from that record, while its limit
 * takes two lookups: the cloak id gives the cloak row, and the row's level-up id gives the step
 * that holds the limit.
 */
#include "Logic/Cloak/CloakBlessTipsUI.h"

#include <string>

#include "Config/CommonLevelUpDataMgr.h"
#include "Config/LanguageWordsMgr.h"
#include "Config/UITextFormat.h"
#include "Logic/Cloak/CLoakLogic.h"
#include "Logic/Cloak/LegendMsgs.h"
#include "SDK/core/CLog.h"

namespace Dax {

namespace {

const SCloakInfo* State()
{
    CCLoakLogic* logic = CCLoakLogic::GetInstance();
    const MsgSCResCloakInfo* record = logic ? logic->GetCloakInfo() : nullptr;
    return record ? &record->stInfo : nullptr;
}

} // namespace

// Nothing is left to count until the window is built.
CCloakBlessTipsUI::CCloakBlessTipsUI()
    : CLegendBlessTipsBase([] { MsgCCCloseCloakBlessUI().send(); }, -1.f)
{
}

CCloakBlessTipsUI::~CCloakBlessTipsUI() {}

const char* CCloakBlessTipsUI::LogFile() const { return "CCloakBlessTipsUI.log"; }

const char* CCloakBlessTipsUI::LoadFailure() const { return "CCloakBlessTipsUI::CreateUI Node ui file of %s failed!!!"; }

float CCloakBlessTipsUI::BlessTime() const
{
    const SCloakInfo* state = State();
    return state ? state->fBlessTime : 0.f;
}

std::string CCloakBlessTipsUI::SecondText() const
{
    const std::string name = UIText(110720022);
    return FormatUIText(UIText(110720035), {name, name}, 1024);
}

// Writes out only after both lookups have succeeded. On false it is left as the caller passed it,
// so its values mean nothing then.
bool CCloakBlessTipsUI::ReadBless(SBless& out) const
{
    const SCloakInfo* state = State();
    CCLoakLogic* logic = CCLoakLogic::GetInstance();
    const SCloak* row = state && logic ? logic->GetCloakData(state->nCloakID) : nullptr;
    if (!row) {
        Sarnik::CLog::Log(LogFile(), "CCloakBlessTipsUI::CreateUI get the cloak data failed!!!");
        return false;
    }
    CCommonLevelUpDataMgr* levels = CCommonLevelUpDataMgr::GetInstance();
    const SLevelUpData* step = levels ? levels->GetLevelUpDataByID(row->nLevelUpID) : nullptr;
    if (!step) {
        Sarnik::CLog::Log(LogFile(), "CCloakBlessTipsUI::CreateUI get the level up data failed~~~");
        return false;
    }
    out.bless = state->nBless;
    out.limit = step->nBlessMax;
    return true;
}

} // namespace Dax
