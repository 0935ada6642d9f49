#ifndef VALTO_UTILITY_CLOGINDATA_H
#define VALTO_UTILITY_CLOGINDATA_H

#include <map>
#include <string>

#include "SDK/core/Singleton.h"

namespace Dax {

// What the client knows about the current login: the platform account, the
// login server's signature, the chosen zone (and the merged zone it may
// belong to), plus the per-platform names, user-name prefixes and agents from
// the login configuration. Created and deleted by the main logic.
class CLoginData : public CSingleton<CLoginData>
{
public:
    static const int kTokenCapacity = 2048;

    CLoginData();
    ~CLoginData();
    CLoginData(const CLoginData&) = delete;
    CLoginData& operator=(const CLoginData&) = delete;

    // Empties the account, signature and zone fields; the three tables and the
    // merged-zone agent stay.
    void ClearData();

    // Lists of the form "id=value,id=value". Names and prefixes keep the first
    // entry of an id; agents take the built-in table first, then the list, a
    // later entry replacing an earlier one.
    void setPlatformNameList(const std::string& list);
    void setPlatformDaxzuiList(const std::string& list);
    void setPlatformAgentList(const std::string& list);

    std::string GetPlatformName(int platformId) const;
    std::string GetCurrentPlatformName() const;
    // Prefix of the platform (looked up once, kept until ClearData) + account name.
    std::string GetPlatformUserName();
    // The same into name, in place.
    void GetPlatformUserName(std::string& name);
    std::string GetAgentName() const;
    int GetRealZoneID() const;
    std::string GetRealAgentName() const;
    const std::string& GetZoneName() const { return m_strZoneName; }

    // Copies a token of at most kTokenCapacity - 1 bytes; false (nothing
    // changed) for a longer or negative length.
    bool SetLoginToken(const char* data, int length);
    const char* GetLoginToken() const { return m_szToken; }
    int GetLoginTokenLength() const { return m_nTokenLength; }

    // Filled by the login module.
    std::string m_strAccountName;
    std::string m_strOther;       // the login module's own text; cleared with the account
    unsigned long long m_llAccountNum1;
    unsigned long long m_llAccountNum2;
    int m_nPlatformId;            // 0 = none
    std::string m_strLoginSign;
    int m_nSignTime;
    int m_nZoneId;
    std::string m_strZoneName;
    int m_nMergeZoneStart;        // 0 = not part of a merged zone
    std::string m_strMergeZoneSign;
    std::string m_strMergeZoneAgent;

private:
    bool IsMergedZone() const;

    std::string m_strPrefixCache;
    char m_szToken[kTokenCapacity];
    int m_nTokenLength;
    std::map<int, std::string> m_platformNames;
    std::map<int, std::string> m_userNamePrefixes;
    std::map<int, std::string> m_agents;
};

} // namespace Dax

#endif
