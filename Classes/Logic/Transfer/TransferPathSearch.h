#pragma once
// The transfer points of "res/d_transfer.res" and the fewest-hop chain of them
// from one map to another. Loaded once when made; main thread.

#include <map>
#include <string>
#include <vector>

#include "SDK/core/Singleton.h"

namespace Dax {

class CDataParse;

struct NodeInfo {
    int nId = 0;
    int nMapId = 0;
    int nTargetMapId = 0;
    int nX = 0;  // tile column on its map
    int nY = 0;  // tile row, 0 at the top
    int nRange = 0;
    int nNumber = 0;
    int nArrivalX = 0;
    int nArrivalY = 0;
    int nArrival1 = 0;
    int nArrival2 = 0;
    std::string strName;
    int nExtra = 0;
};

class CTransferPathSearch : public CSingleton<CTransferPathSearch> {
public:
    typedef std::map<int, NodeInfo> NodeMap;

    // Loads the table; a missing or damaged file leaves it empty.
    CTransferPathSearch();
    ~CTransferPathSearch();

    // Point ids in travel order from fromMap to toMap; empty when the maps are equal
    // or toMap cannot be reached.
    std::vector<int> GetTransferPath(int fromMap, int toMap) const;
    // Copies of the points standing on a map, in ascending id.
    std::vector<NodeInfo> GetMapTransferInfo(int mapId) const;
    // The point of an id, or the empty record (id 0).
    const NodeInfo& GetNodeInfo(int id) const;

    const NodeMap& GetNodes() const { return m_nodes; }

    // Header, row count and rows from a big-endian reader; rows stop at the end of
    // the data and a short row is dropped.
    void _ParaseTransferInfo(CDataParse& in);

private:
    void _Init();
    void _LoadTransferRes();
    // One row; false when the data ended inside it.
    static bool _ReadRow(CDataParse& in, NodeInfo& node);

    NodeMap m_nodes;
};

}  // namespace Dax
