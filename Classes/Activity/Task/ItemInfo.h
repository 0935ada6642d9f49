#pragma once
// An item instance as the shop and the task messages send it. The waiting items of the
// provisional package come in this form.

#include <string>
#include <vector>

namespace Dax {

class CDataParse;

struct GoodsAttribute {
    int nKind = 0;
    int nValue = 0;
};

struct ItemInfo {
    unsigned long long llInstanceId = 0;
    int nTemplateId = 0;
    int nCount = 0;
    int nValue3 = 0;
    unsigned char aFlags[4] = {0, 0, 0, 0};
    int nValue5 = 0;
    std::vector<GoodsAttribute> vecAttributes;
    unsigned char nFlag7 = 0;
    std::string strText;
};

// Reads one record; false when the data end inside it or its attribute count is negative
// (the reader's Failed flag is then set or the record is left half read).
bool ReadItemInfo(CDataParse& in, ItemInfo& out);
// The task book's form of it: as every list of the task messages, a negative attribute
// count is an empty list and the record goes on; false only when the data end inside it.
bool ReadTaskItemInfo(CDataParse& in, ItemInfo& out);

} // namespace Dax
