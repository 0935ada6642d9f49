#include "Logic/GodTree/FruitRewardInfo.h"

#include <memory>

#include "SDK/core/CDataParse.h"

namespace Dax {

namespace {

void DeleteRecord(SFruitRewardinfo* record)
{
    if (!record)
        return;
    for (STempAttributes* attribute : record->attributes)
        delete attribute;
    record->attributes.clear();
    delete record;
}

}  // namespace

SFruitRewardinfo* ReadFruitRewardInfo(CDataParse& in)
{
    std::unique_ptr<SFruitRewardinfo> record(new SFruitRewardinfo());
    record->nFirst = in.ReadINT();
    record->nItemId = in.ReadINT();
    record->nCount = in.ReadINT();
    record->nFourth = in.ReadINT();
    record->nStrengthLevel = in.ReadINT();
    int count = in.ReadINT16();
    if (count < 0)
        count = 0;
    for (int i = 0; i < count && !in.Failed(); ++i) {
        std::unique_ptr<STempAttributes> attribute(new STempAttributes());
        attribute->cKind = in.ReadUINT8();
        attribute->nValue = in.ReadINT();
        if (in.Failed())
            break;
        record->attributes.push_back(attribute.release());
    }
    if (in.Failed()) {
        DeleteRecord(record.release());
        return nullptr;
    }
    return record.release();
}

bool ReadFruitRewardList(CDataParse& in, std::vector<SFruitRewardinfo*>& out)
{
    int count = in.ReadINT16();
    if (count < 0)
        count = 0;
    std::vector<SFruitRewardinfo*> read;
    for (int i = 0; i < count && !in.Failed(); ++i) {
        SFruitRewardinfo* record = ReadFruitRewardInfo(in);
        if (!record)
            break;
        read.push_back(record);
    }
    if (in.Failed()) {
        ClearFruitInfo(read);
        return false;
    }
    out.insert(out.end(), read.begin(), read.end());
    return true;
}

void ClearFruitInfo(std::vector<SFruitRewardinfo*>& list)
{
    for (SFruitRewardinfo* record : list)
        DeleteRecord(record);
    list.clear();
}

SFruitRewardinfo* CopyFruitRewardInfo(const SFruitRewardinfo& from)
{
    std::unique_ptr<SFruitRewardinfo> copy(new SFruitRewardinfo());
    copy->nFirst = from.nFirst;
    copy->nItemId = from.nItemId;
    copy->nCount = from.nCount;
    copy->nFourth = from.nFourth;
    copy->nStrengthLevel = from.nStrengthLevel;
    copy->attributes.reserve(from.attributes.size());
    for (const STempAttributes* attribute : from.attributes)
        if (attribute)
            copy->attributes.push_back(new STempAttributes(*attribute));
    return copy.release();
}

void CopyFruitRewardList(const std::vector<SFruitRewardinfo*>& from, std::vector<SFruitRewardinfo*>& out)
{
    if (&from == &out)
        return;
    std::vector<SFruitRewardinfo*> copies;
    copies.reserve(from.size());
    for (const SFruitRewardinfo* record : from)
        if (record)
            copies.push_back(CopyFruitRewardInfo(*record));
    ClearFruitInfo(out);
    out.swap(copies);
}

}  // namespace Dax
