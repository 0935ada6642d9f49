// The item and equipment instance records (bag and change messages): first byte picks the
// class, the rest is the record after the head the caller has read.

#include "Config/CEquipment.h"
#include "Config/CItem.h"
#include "FuzzSupport.h"
#include "SDK/core/CDataParse.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::InputCursor in(data, size);
    const uint8_t pick = in.Byte();
    Dax::CDataParse parse(in.Rest(), static_cast<unsigned>(in.RestSize()), true);
    if (pick & 1) {
        Dax::CEquipment equip;
        fuzz::Check(equip.InitInstance(&parse), "an equipment record was refused");
        if (!parse.Failed()) fuzz::Reached();
        // Every appended attribute was a whole pair of the record.
        fuzz::Check(equip.GetExpandAttrOriginal().size() * 8 <= in.RestSize(), "pairs beyond the record");
        fuzz::Check(equip.GetExpandAttrValue().size() == equip.GetExpandAttrOriginal().size(),
                    "values and grades differ");
        equip.GetTotalAttack();
        equip.GetFightPower(-1, -1);
        // The change messages send the record again.
        parse.SetData(in.Rest(), static_cast<unsigned>(in.RestSize()), true);
        equip.SetChangeData(&parse);
    } else {
        Dax::CItem item;
        fuzz::Check(item.InitInstance(&parse), "an item record was refused");
        if (!parse.Failed()) fuzz::Reached();
        item.SetChangeData(&parse);
    }
    fuzz::Check(parse.GetLength() <= in.RestSize(), "read past the record");
    return 0;
}
