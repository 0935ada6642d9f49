// The skill and buff records of the entity messages, read in sequence until one fails:
// first byte picks the record kind, the rest is the message.

#include "FuzzSupport.h"
#include "SDK/core/CDataParse.h"
#include "Utility/SkillBuffInfo.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::InputCursor in(data, size);
    const bool skills = in.Byte() & 1;
    Dax::CDataParse parse(in.Rest(), static_cast<unsigned>(in.RestSize()), true);
    for (;;) {
        const unsigned before = parse.GetLength();
        bool ok;
        size_t pairs, stated;
        if (skills) {
            Dax::SSkillInfo info;
            ok = Dax::ReadSkillInfoFromDataParser(parse, info);
            pairs = info.effects.size();
            stated = info.nEffectCount > 0 ? size_t(info.nEffectCount) : 0;
        } else {
            Dax::SBuffInfo info;
            ok = Dax::ReadBuffInfoFromDataParser(parse, info);
            pairs = info.pairs.size();
            stated = info.nPairCount > 0 ? size_t(info.nPairCount) : 0;
        }
        fuzz::Check(parse.GetLength() <= in.RestSize(), "read past the message");
        if (!ok) break;
        // A record that was read holds every pair it states, each read from the message.
        fuzz::Check(pairs == stated, "a record holds other pairs than it states");
        fuzz::Check(pairs * 5 <= in.RestSize(), "pairs beyond what the message holds");
        fuzz::Reached();
        if (parse.GetLength() == before) break;
    }
    return 0;
}
