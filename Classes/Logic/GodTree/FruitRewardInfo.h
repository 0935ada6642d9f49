#pragma once
// One rewarded item as the god tree, the palace treasure hunt and the activity room's
// gift draws receive it: five i32 (a value, the item id, the count, a value, the
// enhancement level), then an i16 count of attributes, each an 8-bit kind and an i32.

#include <vector>

namespace Dax {

class CDataParse;

struct STempAttributes {
    unsigned char cKind = 0;
    int nValue = 0;
};

struct SFruitRewardinfo {
    SFruitRewardinfo() {}
    // The attribute entries belong to whoever owns the record (see ClearFruitInfo).
    ~SFruitRewardinfo() {}
    SFruitRewardinfo(const SFruitRewardinfo&) = delete;
    SFruitRewardinfo& operator=(const SFruitRewardinfo&) = delete;

    int nFirst = 0;
    int nItemId = 0;
    int nCount = 0;
    int nFourth = 0;
    int nStrengthLevel = 0;
    std::vector<STempAttributes*> attributes;
};

// Reads one record. A negative attribute count reads as none; the reader stops at the
// end of the data. Null when the data ended inside the record (nothing is left over).
SFruitRewardinfo* ReadFruitRewardInfo(CDataParse& in);

// An i16 count, then that many records, appended to `out`. False when the data ended
// inside the list: `out` is then as it was.
bool ReadFruitRewardList(CDataParse& in, std::vector<SFruitRewardinfo*>& out);

// Deletes every record with its attribute entries and empties the list.
void ClearFruitInfo(std::vector<SFruitRewardinfo*>& list);

// A new record with its own copies of the attribute entries.
SFruitRewardinfo* CopyFruitRewardInfo(const SFruitRewardinfo& from);
// Replaces `out` (its records deleted first) by copies of every record of `from`.
void CopyFruitRewardList(const std::vector<SFruitRewardinfo*>& from, std::vector<SFruitRewardinfo*>& out);

}  // namespace Dax
