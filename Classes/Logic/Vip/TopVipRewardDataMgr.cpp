/*
 * Loads the top-VIP reward entries from one XML resource and holds them as heap objects for the
 * VIP windows to read. The first GetInstance call registers the exit handler and creates the
 * instance; Init fills the list, and _Clear frees it both before a reload and on destruction.
 */
#include "Logic/Vip/TopVipRewardDataMgr.h"

#include <cstdlib>
#include <string>

#include "Engine/Files.h"
#include "SDK/xml/CXmlParser.h"

namespace Dax {

const char* const CTopVipRewardDataMgr::kFile = "Config/database/vipitemlist.xml";

CTopVipRewardDataMgr::CTopVipRewardDataMgr() {}

CTopVipRewardDataMgr::~CTopVipRewardDataMgr() { _Clear(); }

CTopVipRewardDataMgr* CTopVipRewardDataMgr::GetInstance()
{
    if (!CSingleton<CTopVipRewardDataMgr>::GetInstance()) {
        // The static initialiser runs once, so the exit handler is not registered again if the
        // instance is ever recreated.
        static const bool s_registered = std::atexit(&DestroyAtExit) == 0;
        (void)s_registered;
        Create();
    }
    return CSingleton<CTopVipRewardDataMgr>::GetInstance();
}

void CTopVipRewardDataMgr::DestroyAtExit()
{
    DestroyInstance();
}

void CTopVipRewardDataMgr::_Clear()
{
    for (TopVipRewardData* reward : m_rewards)
        delete reward;
    m_rewards.clear();
}

void CTopVipRewardDataMgr::Init()
{
    _Clear();
    CXmlParser parser;
    std::vector<std::string> sections;
    engine::Files* files = engine::Files::getInstance();
    if (!files || !parser.LoadXmlResource(files->fullPathForFilename(kFile)) || !parser.GetApps(sections))
        return;
    for (const std::string& section : sections) {
        TopVipRewardData reward;
        if (!parser.GetInt(reward.id, section, "id") || !parser.GetInt(reward.num, section, "num"))
            return;
        // Unlike "id" and "num", a missing "time" does not end the reading.
        if (!parser.GetInt(reward.time, section, "time"))
            reward.time = 0;
        m_rewards.push_back(new TopVipRewardData(reward));
    }
}

} // namespace Dax
