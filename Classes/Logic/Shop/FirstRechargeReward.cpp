/*
 * Holds the gift's reward records in one singleton that is created on demand and hands them out as
 * a list of plain pointers. Init() fills the list from the XML resource, and GetReward() returns a
 * copy of the pointers, not of the records. A reload or the destruction of the singleton deletes
 * the records, so callers must not keep those pointers across either.
 */
#include "Logic/Shop/FirstRechargeReward.h"

#include <cstdlib>

#include "Engine/Files.h"
#include "SDK/xml/CXmlParser.h"

namespace Dax {

const char* const CFirstRechargeReward::kFile = "Config/database/firtchargelist.xml";

CFirstRechargeReward::CFirstRechargeReward() {}

CFirstRechargeReward::~CFirstRechargeReward() { _Clear(); }

CFirstRechargeReward* CFirstRechargeReward::GetInstance()
{
    if (!CSingleton<CFirstRechargeReward>::GetInstance()) {
        // A local static is initialised once, so the exit handler is not registered again if the
        // instance is ever created anew.
        static const bool s_registered = std::atexit(&DestroyAtExit) == 0;
        (void)s_registered;
        Create();
    }
    return CSingleton<CFirstRechargeReward>::GetInstance();
}

void CFirstRechargeReward::DestroyAtExit()
{
    DestroyInstance();
}

void CFirstRechargeReward::_Clear()
{
    for (CRewardTempData* reward : m_rewards)
        delete reward;
    m_rewards.clear();
}

void CFirstRechargeReward::Init()
{
    CXmlParser parser;
    std::vector<std::string> sections;
    engine::Files* files = engine::Files::getInstance();
    if (!files || !parser.LoadXmlResource(files->fullPathForFilename(kFile)) || !parser.GetApps(sections))
        return;
    // Old records go only after the file has loaded and its sections are listed, so the earlier
    // return keeps the previous list whole.
    _Clear();
    for (const std::string& section : sections) {
        int id = 0, type = 0, num = 0, sex = 0;
        std::string icon;
        // All five keys are read before the allocation, so leaving here leaks nothing.
        if (!parser.GetInt(id, section, "id") || !parser.GetInt(type, section, "type") ||
            !parser.GetString(icon, section, "icon") || !parser.GetInt(num, section, "num") ||
            !parser.GetInt(sex, section, "sex"))
            return;
        CRewardTempData* reward = new CRewardTempData();
        reward->SetTempleteId(id);
        reward->SetTempleteType(type);
        reward->SetIcon(icon);
        reward->SetNum(num);
        reward->SetSex(sex);
        m_rewards.push_back(reward);
    }
}

std::vector<CRewardTempData*> CFirstRechargeReward::GetReward() const { return m_rewards; }

} // namespace Dax
