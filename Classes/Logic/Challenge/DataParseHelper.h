#pragma once
// One reader for every arena value: a scalar, a record (its Update), a snapshot by pointer
// or a list (16-bit signed count, then the elements). Each form reports false once the
// payload has run out, so a record stops at the first field it does not hold.

#include <string>
#include <utility>
#include <vector>

#include "SDK/core/CDataParse.h"

namespace Dax {

struct STopInf;

inline bool ReadType(CDataParse& in, int& value)
{
    value = in.ReadINT();
    return !in.Failed();
}

inline bool ReadType(CDataParse& in, char& value)
{
    value = static_cast<char>(in.ReadINT8());
    return !in.Failed();
}

inline bool ReadType(CDataParse& in, short& value)
{
    value = in.ReadINT16();
    return !in.Failed();
}

inline bool ReadType(CDataParse& in, unsigned long long& value)
{
    value = in.ReadINT_64();
    return !in.Failed();
}

inline bool ReadType(CDataParse& in, std::string& value)
{
    value = in.ReadString();
    return !in.Failed();
}

template <class T>
bool ReadType(CDataParse& in, T& record)
{
    return record.Update(in);
}

// A null snapshot opens the "Assert error" box.
bool ReadType(CDataParse& in, STopInf* record);

// Appends to the list (it is not cleared). Elements are read one by one, so a count larger
// than the payload ends at the first element that does not fit instead of reserving for it.
template <class T>
bool ReadType(CDataParse& in, std::vector<T>& list)
{
    const short count = in.ReadINT16();
    if (in.Failed()) return false;
    for (short i = 0; i < count; ++i) {
        T element{};
        if (!ReadType(in, element)) return false;
        list.push_back(std::move(element));
    }
    return true;
}

// The snapshot list: each snapshot allocated, read through its pointer and appended; one
// that fails is freed.
bool ReadType(CDataParse& in, std::vector<STopInf*>& list);

}  // namespace Dax
