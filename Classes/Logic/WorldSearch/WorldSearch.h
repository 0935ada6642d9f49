#pragma once
// The world player search: panels ask the server for players by name through
// SearchToWorld and fetch the answer for their panel type with GetSearchList once
// "WorldSearchOk" carries that type. One list per panel type, so two panels may
// search at the same time.

#include <map>
#include <string>
#include <vector>

#include "SDK/core/Singleton.h"

namespace Dax {

class CDataParse;

// The key of the stored lists: 1 the add-friend panel, 2 the guild member list.
typedef int E_PANEL_TYPE;

struct SearchPlayerInfo {
    long long llPlayerid = 0;
    short nLevel = 0;
    std::string strPlayername;
    unsigned char cFlag = 1;  // kept as received
};

struct ReqSearchInfo {
    int nSearchMode = 1;  // 1 add-friend searches, 0 the guild member list's
    E_PANEL_TYPE nPanelType = 1;
    std::string strName;
    short nParam1 = 0;
    short nParam2 = 0;
    unsigned char cFlag = 1;
};

class CWorldSearch : public CSingleton<CWorldSearch> {
public:
    static const E_PANEL_TYPE kFirstPanelType = 0;
    static const E_PANEL_TYPE kLastPanelType = 3;

    CWorldSearch();
    virtual ~CWorldSearch();

    // Writes request 118215; the answer comes later as 118111.
    void SearchToWorld(const ReqSearchInfo& request);

    // 118111; false for every other id, which it does not read.
    bool MessageProc(unsigned int id, const void* payload, unsigned int length);

    // Reads a reply whole; only a complete one with a valid panel type replaces that
    // type's list and raises "WorldSearchOk".
    void DealWithPlayerList(CDataParse& in);

    // Copies the stored list of a panel type into out; false (out untouched) for a
    // type outside 0..3 or one no reply has come for.
    bool GetSearchList(E_PANEL_TYPE type, std::vector<SearchPlayerInfo>& out) const;

private:
    CWorldSearch(const CWorldSearch&) = delete;
    CWorldSearch& operator=(const CWorldSearch&) = delete;

    std::map<E_PANEL_TYPE, std::vector<SearchPlayerInfo>> m_mapSearchList;
};

}  // namespace Dax
