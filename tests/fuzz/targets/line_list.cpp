// The server's line list 101124 as the line list reads it: whatever the bytes, a list is
// taken only when all the values its count names are there, it never has more than 20
// rows or fewer than none, and the reader stops at the end of the data. Without a hero
// the line list builds nothing from it.

#include "FuzzSupport.h"
#include "Logic/MainLogicUI/LineBtnUI.h"
#include "SDK/core/CDataParse.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::AssetRoot();
    Dax::SLineList lines;
    Dax::CDataParse in(data, static_cast<unsigned int>(size));
    const bool read = lines.Read(in);
    if (size >= 2) {
        const short n = static_cast<short>((data[0] << 8) | data[1]);
        const size_t needed = 2 + 4 * static_cast<size_t>(n > 0 ? n : 0);
        fuzz::Check(read == (size >= needed), "a list taken without its values, or a whole one refused");
        if (read) {
            fuzz::Reached();
            fuzz::Check(lines.nCount == n, "the count is not the server's");
            fuzz::Check(lines.nRows == (n < 0 ? 0 : (n > 20 ? 20 : n)), "rows beyond the row names or below none");
        }
    } else {
        fuzz::Check(!read, "a list without its count");
    }
    {
        Dax::CLineBtnUI list;
        fuzz::Check(list.MessagePro(101124, data, static_cast<unsigned int>(size)), "101124 not taken");
        fuzz::Check(list.GetListForm() == nullptr && list.GetRows().empty(), "a list built without a hero");
        fuzz::Check(!list.MessagePro(101125, data, static_cast<unsigned int>(size)), "another id taken");
    }
    fuzz::AfterInput();
    return 0;
}
