/*
 * Reads an item record field by field in wire order; both public readers share one routine and
 * differ in how they take a negative attribute count.
 */
#include "Activity/Task/ItemInfo.h"

#include "SDK/core/CDataParse.h"

namespace Dax {

namespace {

bool Read(CDataParse& in, ItemInfo& out, bool negativeIsEmpty) {
    out.llInstanceId = in.ReadINT_64();
    out.nTemplateId = in.ReadINT();
    out.nCount = in.ReadINT();
    out.nValue3 = in.ReadINT();
    for (unsigned char& flag : out.aFlags) flag = in.ReadUINT8();
    out.nValue5 = in.ReadINT();
    const short attributes = in.ReadINT16();
    if (in.Failed() || (attributes < 0 && !negativeIsEmpty)) return false;
    out.vecAttributes.clear();
    // With a permitted count of -1 the loop does not run, and reading goes on at nFlag7 with no
    // attributes.
    for (short i = 0; i < attributes && !in.Failed(); ++i) {
        GoodsAttribute a;
        a.nKind = in.ReadINT();
        a.nValue = in.ReadINT();
        out.vecAttributes.push_back(a);
    }
    out.nFlag7 = in.ReadUINT8();
    out.strText = in.ReadString();
    return !in.Failed();
}

} // namespace

bool ReadItemInfo(CDataParse& in, ItemInfo& out) { return Read(in, out, false); }

bool ReadTaskItemInfo(CDataParse& in, ItemInfo& out) { return Read(in, out, true); }

} // namespace Dax
