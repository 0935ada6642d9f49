/*
 * Holds the login state and answers questions that combine it with three per-platform tables. The
 * tables are filled from "id=value" lists, and ClearData leaves them alone, so they outlive a
 * single login. The account, platform and zone fields are public and written from outside; the
 * getters read them afresh on each call, apart from the cached user-name prefix. Zone and agent
 * queries go through one merged-zone test, so both switch together.
 */
#include "Utility/CLoginData.h"

#include <climits>
#include <cstring>
#include <vector>

#include "SDK/core/Assert.h"
#include "Utility/Utility.h"
#include "Utility/IntRange.h"

namespace Dax {

namespace {

// Fallback for a platform name and for an agent when the id has no entry in its table.
const char* const kDefaultName = "morvane77";

// Product editions: platform id -> agent id.
struct SAgentEntry
{
    int platformId;
    const char* agent;
};
// The ids have gaps: 111 is not here, so it gets kDefaultName as its agent unless the configured
// list adds it.
const SAgentEntry kBuiltInAgents[] = {
    {103, "7701"}, {104, "7701"}, {105, "7701"}, {106, "7701"},
    {107, "7702"}, {108, "7702"}, {109, "7702"}, {110, "7702"},
    {112, "7703"}, {113, "7703"}, {114, "7703"}, {115, "7703"},
    {116, "7704"}, {117, "7704"}, {118, "7704"}, {120, "7704"},
    {121, "7705"}, {122, "7705"}, {123, "7705"}, {124, "7705"},
    {125, "7706"}, {126, "7706"}, {128, "7706"}, {129, "7706"},
    {130, "7707"}, {131, "7707"}, {132, "7707"}, {133, "7707"},
    {134, "7708"}, {136, "7708"}, {137, "7708"}, {138, "7708"},
    {139, "7709"}, {140, "7709"}, {141, "7709"}, {142, "7709"},
    {144, "7710"}, {145, "7710"}, {146, "7710"}, {147, "7710"},
    {148, "7711"}, {149, "7711"}, {150, "7711"}, {152, "7711"},
    {153, "7712"}, {154, "7712"}, {156, "7712"}, {158, "7712"},
};

// Calls take(id, value) for every "id=value" entry of the list.
template <class Take>
void ParseList(const std::string& list, Take take)
{
    std::vector<std::string> entries = StrSplit(list, ",");
    for (const std::string& entry : entries)
    {
        std::vector<std::string> parts = StrSplit(entry, "=");
        // An entry that does not split into an id and a value is skipped, and the rest of the list
        // still counts.
        if (parts.size() < 2)
            continue;
        take(StringToInt(parts[0].c_str()), parts[1]);
    }
}

} // namespace

CLoginData::CLoginData()
{
    m_strMergeZoneAgent.clear();
    // The numeric members have no initialisers in the class, so ClearData gives them their first
    // values; a new one must be set there too.
    ClearData();
}

CLoginData::~CLoginData()
{
}

void CLoginData::ClearData()
{
    m_strAccountName.clear();
    m_strPrefixCache.clear();
    m_strOther.clear();
    m_strLoginSign.clear();
    m_strZoneName.clear();
    m_strMergeZoneSign.clear();
    std::memset(m_szToken, 0, sizeof(m_szToken));
    m_nTokenLength = 0;
    m_llAccountNum1 = 0;
    m_llAccountNum2 = 0;
    m_nPlatformId = 0;
    m_nSignTime = 0;
    m_nMergeZoneStart = 0;
    m_nZoneId = 1;
}

void CLoginData::setPlatformNameList(const std::string& list)
{
    // insert leaves an existing id alone, so a second call adds new ids but cannot change a name
    // already stored.
    ParseList(list, [this](int id, const std::string& value) { m_platformNames.insert(std::make_pair(id, value)); });
}

void CLoginData::setPlatformDaxzuiList(const std::string& list)
{
    ParseList(list, [this](int id, const std::string& value) { m_userNamePrefixes.insert(std::make_pair(id, value)); });
}

void CLoginData::setPlatformAgentList(const std::string& list)
{
    // A repeated call puts the built-in ids back to their built-in agents before the list is
    // applied; other ids from an earlier list stay.
    for (const SAgentEntry& e : kBuiltInAgents)
        m_agents[e.platformId] = e.agent;
    ParseList(list, [this](int id, const std::string& value) { m_agents[id] = value; });
}

std::string CLoginData::GetPlatformName(int platformId) const
{
    if (platformId > 0)
    {
        std::map<int, std::string>::const_iterator it = m_platformNames.find(platformId);
        if (it != m_platformNames.end())
            return it->second;
    }
    return kDefaultName;
}

std::string CLoginData::GetCurrentPlatformName() const
{
    return GetPlatformName(m_nPlatformId);
}

std::string CLoginData::GetPlatformUserName()
{
    std::string name;
    GetPlatformUserName(name);
    return name;
}

void CLoginData::GetPlatformUserName(std::string& name)
{
    // A filled cache is not checked against m_nPlatformId, so ClearData has to come before a
    // switch to another platform. With no prefix found the cache stays empty and the next call
    // looks again.
    if (m_strPrefixCache.empty() && m_nPlatformId > 0)
    {
        std::map<int, std::string>::const_iterator it = m_userNamePrefixes.find(m_nPlatformId);
        if (it != m_userNamePrefixes.end())
            m_strPrefixCache = it->second;
    }
    name.assign(m_strPrefixCache);
    name.append(m_strAccountName);
}

std::string CLoginData::GetAgentName() const
{
    std::map<int, std::string>::const_iterator it = m_agents.find(m_nPlatformId);
    if (it != m_agents.end())
        return it->second;
    return kDefaultName;
}

bool CLoginData::IsMergedZone() const
{
    // All three conditions are needed. With a start of 1000, zone 1005 is merged once a sign is
    // present, while zone 1000 itself is not.
    return m_nMergeZoneStart != 0 && m_nZoneId > m_nMergeZoneStart && !m_strMergeZoneSign.empty();
}

int CLoginData::GetRealZoneID() const
{
    // Zone 1005 with start 1000 gives 5; an unmerged zone keeps its own id.
    if (!IsMergedZone())
        return m_nZoneId;
    // Both come from the servers; a difference beyond int stops at its top.
    const long long real = static_cast<long long>(m_nZoneId) - m_nMergeZoneStart;
    return ClampToInt(real);
}

std::string CLoginData::GetRealAgentName() const
{
    return IsMergedZone() ? m_strMergeZoneAgent : GetAgentName();
}

bool CLoginData::SetLoginToken(const char* data, int length)
{
    // Checked before anything is touched, so a refused token leaves the old one in place. At most
    // 2047 bytes pass, which keeps a terminating zero after the token in the cleared buffer.
    if (length < 0 || length >= kTokenCapacity || (data == nullptr && length > 0))
        return false;
    std::memset(m_szToken, 0, sizeof(m_szToken));
    if (length > 0)
        std::memcpy(m_szToken, data, static_cast<size_t>(length));
    m_nTokenLength = length;
    return true;
}

} // namespace Dax
