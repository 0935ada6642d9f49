// The stall market's readers: the stall lists (123101, 123103, 123108), whole stalls
// (123102, 123104-123107), the log (123109), the stall name (123110, 123111), the
// client's 10032 and the on-shelf key of 10041, on a controller with one plain item
// template in the table. First byte picks the message; the rest is the payload. Whatever the bytes, a message either
// replaces its record whole or leaves every record as it was, and no entry holds more
// than its payload could carry.

#include <string>
#include <vector>

#include "Config/CItem.h"
#include "Eneity/TempletMgr.h"
#include "FuzzSupport.h"
#include "Logic/Stall/StallLogic.h"
#include "SDK/core/CDataParse.h"
#include "fixtures/ResWriter.h"
#include "fixtures/TableLayouts.h"

namespace {

const unsigned kIds[] = {123101, 123102, 123103, 123104, 123105, 123106,
                         123107, 123108, 123109, 123110, 123111, 10032};
const size_t kIdCount = sizeof(kIds) / sizeof(kIds[0]);

void SetUp()
{
    static bool s_done = [] {
        fuzz::SetUpEngine();
        const std::vector<fixtures::Column> columns = fixtures::ItemTableColumns();
        fixtures::TableWriter table(columns);
        table.AddRow(fixtures::LayoutRow(columns, {{1, 2001}, {3, 2}, {6, 20}}));
        table.AddRow(fixtures::LayoutRow(columns, {{1, 201}, {3, 1}, {14, 2}, {47, ""}}));
        if (!table.WriteFile(fuzz::AssetRoot() + "/res/d_item.res")) fuzz::Fail("item table not written");
        new Dax::CTempletMgr();
        if (!Dax::CTempletMgr::GetInstance()->Init()) fuzz::Fail("item table not loaded");
        return true;
    }();
    (void)s_done;
}

// What the records hold, to compare before and after a message.
std::string Snapshot(Dax::CStallLogic& stall)
{
    std::string out;
    const Dax::SStallsBriefList* list = stall.GetStallsList();
    out += std::to_string(list->nStart) + "," + std::to_string(list->nEnd) + "," + std::to_string(list->vecEntries.size());
    for (const auto& e : list->vecEntries) out += "|" + e->strSellerName + e->strStallName;
    for (int which = 0; which < 2; ++which) {
        const Dax::SStallsInfo* s = stall.GetStallsInfo(which);
        out += "#" + std::to_string(s->ullSellerId) + s->strStallName + std::to_string(s->vecGoods.size());
    }
    out += "#" + std::to_string(stall.GetStallLogList()->vecLogs.size());
    out += "#" + std::to_string(stall.GetWaitStall());
    return out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    SetUp();
    fuzz::InputCursor in(data, size);
    const unsigned id = kIds[in.Byte() % kIdCount];
    const uint8_t* body = in.Rest();
    const size_t length = in.RestSize();
    Dax::CStallLogic stall;
    const std::string before = Snapshot(stall);
    stall.MessageProc(id, length ? body : nullptr, static_cast<unsigned>(length));
    const std::string after = Snapshot(stall);

    // The same payload through the reader alone tells whether the message was whole.
    Dax::CDataParse parse(body, static_cast<unsigned>(length));
    bool whole = false;
    size_t held = 0;
    if (id == 123101 || id == 123103 || id == 123108) {
        Dax::SStallsBriefList list;
        whole = Dax::CStallLogic::ResStallsBriefList(list, parse);
        held = list.vecEntries.size();
        // An entry takes at least 32 bytes after the 13 of the head.
        if (whole) fuzz::Check(13 + held * 32 <= length, "more stall entries than the payload holds");
    } else if (id == 123109) {
        Dax::SStallsLogInfo log;
        whole = Dax::CStallLogic::ResLogList(log, parse);
        held = log.vecLogs.size();
    } else if (id == 10032 || id == 123110 || id == 123111) {
        whole = true;
    } else {
        Dax::SStallsInfo one;
        whole = Dax::CStallLogic::ResStallsInfo(one, parse);
        held = one.vecGoods.size();
        if (whole) fuzz::Check(19 + held * 28 <= length, "more goods than the payload holds");
    }
    fuzz::Check(parse.GetLength() <= length, "a stall reader read past its payload");
    // The same bytes as the on-shelf dialog's key (10041): whole exactly when eight are there.
    Dax::CDataParse keyParse(body, static_cast<unsigned>(length), true);
    unsigned long long key = 0;
    const bool keyWhole = Dax::CStallDialogs::ReadShelfKey(keyParse, key);
    fuzz::Check(keyWhole == (length >= 8), "the on-shelf key was taken from the wrong length");
    fuzz::Check(keyWhole || key == 0, "a short on-shelf key was kept");
    if (!whole) fuzz::Check(before == after, "a cut stall message changed the records");
    if (whole && (held > 0 || id >= 123110)) fuzz::Reached();
    if (whole && id == 10032 && length >= 8) fuzz::Reached();
    fuzz::AfterInput();
    return 0;
}
