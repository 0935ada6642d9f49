// The goods record of a drop (101103), the NPC appear record (101129) and a row
// of "res/d_npc.res": the first byte picks the reader, the rest is its input.
// Whatever the bytes, a short record leaves the drop or NPC as it was, a whole
// record sets the id it leads with, and a table row never reads past its bytes.

#include <memory>

#include "FuzzMap.h"
#include "FuzzSupport.h"
#include "Eneity/Npc.h"
#include "Eneity/SceneItem.h"
#include "SDK/core/CDataParse.h"

namespace {

const size_t kGoodsBytes = 8 + 4 + 4 + 8 + 8 + 4 + 2 + 2;
const size_t kNpcFixedBytes = 8 + 4 + 3 * 4 + 1 + 2 + 2 + 1;

void SetUp()
{
    static bool s_done = [] {
        fuzz::SetUpEngine();
        fuzz::WalkableMap();
        return true;
    }();
    (void)s_done;
}

unsigned long long LeadingId(const uint8_t* data, size_t size)
{
    unsigned long long id = 0;
    for (size_t i = 0; i < 8 && i < size; ++i) id = (id << 8) | data[i];
    return id;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    SetUp();
    if (size < 1) return 0;
    const uint8_t pick = data[0] % 3;
    const uint8_t* body = data + 1;
    const size_t length = size - 1;
    Dax::CDataParse in(body, static_cast<unsigned int>(length));
    if (pick == 0) {
        Dax::CSceneItem drop;
        fuzz::Check(drop.InitInstance(&in), "a goods record was refused");
        fuzz::Check(in.GetLength() <= length, "read past the goods record");
        if (length < kGoodsBytes)
            fuzz::Check(drop.GetEntityID() == 0 && drop.GetSceneItemModeID() == 0, "a short goods record changed the drop");
        else {
            fuzz::Check(drop.GetEntityID() == LeadingId(body, length), "the drop does not carry the record's id");
            if (!in.Failed()) fuzz::Reached();
        }
        drop._GetDropItemName();
        drop.CanBePickup(1);
    } else if (pick == 1) {
        Dax::CNpc npc;
        fuzz::Check(npc.InitInstance(&in), "an NPC appear record was refused");
        fuzz::Check(in.GetLength() <= length, "read past the NPC appear record");
        if (length < kNpcFixedBytes)
            fuzz::Check(npc.GetEntityID() == 0 && npc.GetName().empty(), "a short appear record changed the NPC");
        else if (!in.Failed()) {
            fuzz::Check(npc.GetEntityID() == LeadingId(body, length), "the NPC does not carry the record's id");
            fuzz::Reached();
        }
    } else {
        Dax::CNpc npc;
        fuzz::Check(npc.InitTemplate(in), "an NPC row was refused");
        fuzz::Check(in.GetLength() <= length, "read past the NPC row");
        if (!in.Failed()) fuzz::Reached();
        npc.GetHeadImage();
    }
    fuzz::AfterInput();
    return 0;
}
