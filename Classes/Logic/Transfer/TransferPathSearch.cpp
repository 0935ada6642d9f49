/*
 * Reads a table of transfer points, each leading from one map to another, and finds routes through
 * them. The constructor fills m_nodes from the table file, and _ParaseTransferInfo can add rows
 * from a reader; both go through _ReadRow and key a point by its id. The queries then read only
 * that map. GetTransferPath searches it breadth first and walks back from the goal to collect the
 * ids.
 */
#include "Logic/Transfer/TransferPathSearch.h"

#include <cstdlib>
#include <set>

#include "Config/TableFile.h"
#include "SDK/core/CDataParse.h"
#include "Utility/IntRange.h"
#include "Utility/Utility.h"

namespace Dax {

namespace {

const char* const kLog = "TransferPathSearch.log";

struct SReached {
    int id;
    int mapId;
    int targetMapId;
};

// Matches text against a pattern of literal characters and "%d" the way sscanf does,
// filling the numbers up to the first mismatch; a number past the int's ends stops at
// them (sscanf leaves that undefined).
void MatchNumbers(const char* text, const char* pattern, int* const* out) {
    const char* p = text;
    for (const char* f = pattern; *f; ++f) {
        if (f[0] == '%' && f[1] == 'd') {
            char* end = nullptr;
            // Like %d, strtoll skips leading blanks and takes a sign. When it consumes nothing,
            // end stays at p and matching stops with the earlier numbers kept.
            const long long value = std::strtoll(p, &end, 10);
            if (end == p) return;
            **out++ = ClampToInt(value);
            p = end;
            ++f;
        } else if (*p++ != *f) {
            return;
        }
    }
}

}  // namespace

CTransferPathSearch::CTransferPathSearch() { _Init(); }

CTransferPathSearch::~CTransferPathSearch() { m_nodes.clear(); }

void CTransferPathSearch::_Init() {
    m_nodes.clear();
    _LoadTransferRes();
}

void CTransferPathSearch::_LoadTransferRes() {
    STableFile file("d_transfer.res");
    file.logFile = kLog;
    file.noPathText = "d_transfer.res文件全路径获得失败";
    file.openFailText = "d_transfer.res文件打开失败";
    CTableReader table;
    if (table.Open(file) != CTableReader::kReady) return;
    CDataParse& in = table.In();
    const int count = table.RowCount();
    for (int i = 0; i < count; ++i) {
        // Rows read before a failure stay in the map, so a damaged table still gives its first
        // part.
        if (!table.NextRow()) {
            ConfigLog(kLog, "CTransferPathSearch rows:%d read:%d", count, i);
            break;
        }
        NodeInfo node;
        if (!_ReadRow(in, node)) {
            ConfigLog(kLog, "CTransferPathSearch row %d of %d is short", i, count);
            break;
        }
        m_nodes[node.nId] = node;
    }
}

bool CTransferPathSearch::_ReadRow(CDataParse& in, NodeInfo& node) {
    node.nId = in.ReadINT();
    node.nMapId = in.ReadINT();
    const std::string position = in.ReadString();
    node.nTargetMapId = in.ReadINT();
    const std::string arrival = in.ReadString();
    const std::string number = in.ReadString();
    node.strName = in.ReadString();
    node.nExtra = in.ReadINT();
    if (in.Failed()) return false;
    // Numbers the pattern does not reach stay 0.
    int* const place[] = {&node.nX, &node.nY, &node.nRange};
    // "{12,30}#4" gives nX 12, nY 30 and nRange 4, while "{12,30}" fills the first two alone.
    MatchNumbers(position.c_str(), "{%d,%d}#%d", place);
    int* const arrive[] = {&node.nArrivalX, &node.nArrivalY, &node.nArrival1, &node.nArrival2};
    MatchNumbers(arrival.c_str(), "{%d,%d}#%d@%d", arrive);
    if (!number.empty()) node.nNumber = StringToInt(number.c_str());
    return true;
}

void CTransferPathSearch::_ParaseTransferInfo(CDataParse& in) {
    in.ReadINT();
    const int count = in.ReadINT();
    if (in.Failed()) return;
    for (int i = 0; i < count && !in.End(); ++i) {
        NodeInfo node;
        if (!_ReadRow(in, node)) break;
        m_nodes[node.nId] = node;
    }
}

std::vector<int> CTransferPathSearch::GetTransferPath(int fromMap, int toMap) const {
    std::vector<int> result;
    if (fromMap == toMap) return result;
    std::vector<SReached> reached;
    std::set<int> visited;
    visited.insert(fromMap);
    size_t head = 0;
    int current = fromMap;
    bool found = false;
    for (;;) {
        // Expands one map at a time, with reached serving as both queue and record. Marking a map
        // as visited when it is first reached lets it enter once, so loops end and the first
        // arrival uses the fewest hops.
        for (NodeMap::const_iterator it = m_nodes.begin(); it != m_nodes.end(); ++it) {
            const NodeInfo& node = it->second;
            if (node.nMapId != current || visited.count(node.nTargetMapId)) continue;
            visited.insert(node.nTargetMapId);
            reached.push_back(SReached{node.nId, node.nMapId, node.nTargetMapId});
            if (node.nTargetMapId == toMap) {
                found = true;
                break;
            }
        }
        if (found || head == reached.size()) break;
        current = reached[head].targetMapId;
        ++head;
    }
    if (!found) return result;
    // Walks back from the goal. With 10 leading from map 1 to 2 and 20 from 2 to 3, it starts with
    // 20, then seeks the entry that reached map 2 and puts 10 in front: {10, 20}.
    int m = reached.back().mapId;
    result.push_back(reached.back().id);
    for (size_t i = reached.size() - 1; i-- > 0;) {
        if (reached[i].targetMapId != m) continue;
        result.insert(result.begin(), reached[i].id);
        m = reached[i].mapId;
    }
    return result;
}

std::vector<NodeInfo> CTransferPathSearch::GetMapTransferInfo(int mapId) const {
    std::vector<NodeInfo> out;
    for (NodeMap::const_iterator it = m_nodes.begin(); it != m_nodes.end(); ++it)
        if (it->second.nMapId == mapId) out.push_back(it->second);
    return out;
}

const NodeInfo& CTransferPathSearch::GetNodeInfo(int id) const {
    // Static, so the reference returned for an unknown id stays valid after the call.
    static const NodeInfo s_empty;
    NodeMap::const_iterator it = m_nodes.find(id);
    return it == m_nodes.end() ? s_empty : it->second;
}

}  // namespace Dax
