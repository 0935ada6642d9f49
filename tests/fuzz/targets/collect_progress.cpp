// The album's progress reader (153101). Whatever the bytes, every stored record keeps
// totals no smaller than the counts of the entries it kept (repeated items add to the
// totals but keep one entry), in 64 bits, and at least as many complete fragments as its
// kept complete entries; a cut message leaves the known record as it was.

#include "FuzzSupport.h"
#include "Logic/EquipLogic/CollectLogic.h"
#include "SDK/core/CDataParse.h"

namespace {

Dax::CCollectLogic& Album()
{
    static Dax::CCollectLogic* album = new Dax::CCollectLogic();
    return *album;
}

uint32_t BE32(const uint8_t* p) { return (uint32_t(p[0]) << 24) | (uint32_t(p[1]) << 16) | (uint32_t(p[2]) << 8) | p[3]; }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::SetUpEngine();
    Dax::CCollectLogic& album = Album();
    // Collection 9 with fragment 18000 at 3 of 5.
    const uint8_t known[] = {0, 0, 1, 0, 0, 0, 9, 0, 1, 0, 0, 0x46, 0x50, 0, 0, 0, 3, 0, 0, 0, 5};
    Dax::CDataParse first(known, sizeof known, true);
    album.ParseResCollectInfo(first);

    Dax::CDataParse in(size ? data : nullptr, static_cast<unsigned>(size), true);
    album.ParseResCollectInfo(in);
    // A message that stops inside its first record's id stores nothing.
    if (size < 7) {
        const Dax::SSeverCollectType* nine = album.GetSCollectData(9);
        fuzz::Check(nine && nine->llSubmitted == 3 && nine->llRequired == 5 && nine->nComplete == 0,
                    "a cut message changed the known record");
        return 0;
    }
    for (int id : {9, static_cast<int>(BE32(data + 3))}) {
        const Dax::SSeverCollectType* record = album.GetSCollectData(id);
        if (!record)
            continue;
        long long kept = 0;
        int keptComplete = 0;
        for (const auto& item : record->items) {
            kept += item.second.nCollected;
            keptComplete += static_cast<long long>(item.second.nCollected) == item.second.nRequired ? 1 : 0;
        }
        fuzz::Check(record->llSubmitted >= kept, "the submitted total lost the kept counts");
        fuzz::Check(record->nComplete >= keptComplete, "a complete entry was not counted");
        if (id != 9)
            fuzz::Reached();
    }
    return 0;
}
