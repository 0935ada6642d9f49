#include "Utility/SkillBuffInfo.h"

#include <new>

#include "SDK/core/CDataParse.h"
#include "SDK/core/CLoging.h"

namespace Dax {

namespace {

// Reads count pairs with read(); false (reported) when they cannot be stored or the
// payload ends before the last one: a count is never trusted beyond the bytes that are
// there. The pairs read are dropped with the record, and the position is left after the
// last whole pair.
template <class Pair, class ReadOne>
bool ReadPairs(CDataParse& parse, int count, std::vector<Pair>& out, ReadOne read)
{
    if (parse.Failed())
    {
        ReportNoFileInfo("%s", "解析数据失败");
        return false;
    }
    if (count <= 0)
        return true;
    try
    {
        out.reserve(static_cast<size_t>(count));
    }
    catch (const std::bad_alloc&)
    {
        ReportNoFileInfo("%s", "分配内存空间失败");
        return false;
    }
    for (int i = 0; i < count; ++i)
    {
        const unsigned start = parse.GetLength();
        Pair pair = read();
        if (parse.Failed())
        {
            parse.SetCurReadPos(static_cast<int>(start));
            out.clear();
            ReportNoFileInfo("%s", "解析数据失败");
            return false;
        }
        out.push_back(pair);
    }
    return true;
}

} // namespace

bool ReadSkillInfoFromDataParser(CDataParse& parse, SSkillInfo& info)
{
    info.effects.clear();
    info.nEffectCount = 0;
    info.llInstanceId = parse.ReadINT_64();
    info.nSkillId = parse.ReadINT();
    if (info.llInstanceId == 0 || info.nSkillId == 0)
        return false;
    info.nLevel = parse.ReadINT();
    info.fCoolDown = 0.0f;
    info.nEffectCount = parse.ReadINT16();
    return ReadPairs(parse, info.nEffectCount, info.effects, [&parse]() {
        int32_t first = parse.ReadINT();
        int32_t second = parse.ReadINT();
        return std::make_pair(first, second);
    });
}

bool ReadBuffInfoFromDataParser(CDataParse& parse, SBuffInfo& info)
{
    info.pairs.clear();
    info.nPairCount = 0;
    info.llInstanceId = parse.ReadINT_64();
    return ReadBuffInfoTailFromDataParser(parse, info);
}

bool ReadBuffInfoTailFromDataParser(CDataParse& parse, SBuffInfo& info)
{
    info.pairs.clear();
    info.nPairCount = 0;
    info.nBuffId = parse.ReadINT();
    if (info.llInstanceId == 0 || info.nBuffId == 0)
    {
        ReportNoFileInfo("%s", "解析数据失败");
        return false;
    }
    info.nValue = parse.ReadINT();
    info.dTime = static_cast<double>(parse.ReadINT());
    info.nValue2 = parse.ReadINT();
    info.nValue3 = parse.ReadINT();
    info.nValue4 = parse.ReadINT();
    info.nPairCount = parse.ReadINT16();
    return ReadPairs(parse, info.nPairCount, info.pairs, [&parse]() {
        int8_t first = static_cast<int8_t>(parse.ReadINT8());
        int32_t second = parse.ReadINT();
        return std::make_pair(first, second);
    });
}

} // namespace Dax
