// The two map tables: the first byte picks the map table or the transfer table, the
// rest is the inflated table (header, row count, rows); lookups and a route search
// then run over what was kept.

#include "FuzzSupport.h"
#include "Logic/Transfer/TransferPathSearch.h"
#include "SDK/Map/DMapInfo.h"
#include "SDK/core/CDataParse.h"

using namespace Dax;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::AssetRoot();
    fuzz::InputCursor in(data, size);
    const uint8_t pick = in.Byte();
    CDataParse parse(in.Rest(), static_cast<unsigned>(in.RestSize()), true);
    if (pick % 2 == 0) {
        CDMapInfo info;
        info.LoadResData(parse);
        if (!parse.Failed() && !info.GetItemsVec().empty()) fuzz::Reached();
        for (const auto& kv : info.GetItemsVec()) {
            const CDMapItem* item = info.GetDMapItem(kv.first);
            if (!item || item->GetMapId() != kv.first) fuzz::Fail("map row under the wrong id");
        }
    } else {
        CTransferPathSearch::DestroyInstance();
        CTransferPathSearch* search = new CTransferPathSearch();
        search->_ParaseTransferInfo(parse);
        if (!parse.Failed() && !search->GetNodes().empty()) fuzz::Reached();
        int steps = 0;
        for (const auto& kv : search->GetNodes()) {
            if (++steps > 8) break;
            std::vector<int> route = search->GetTransferPath(kv.second.nMapId, kv.second.nTargetMapId);
            if (kv.second.nMapId != kv.second.nTargetMapId && route.empty()) fuzz::Fail("a direct point gives no route");
            search->GetMapTransferInfo(kv.second.nMapId);
        }
        CTransferPathSearch::DestroyInstance();
    }
    fuzz::AfterInput();
    return 0;
}
