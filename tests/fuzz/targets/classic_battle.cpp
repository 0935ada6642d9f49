// The classic battle's readers: the first byte picks the battle information (165101, an
// Int16 count of records with two strings each), the challenge success (165103) or the
// first-pass reward (165104). A message cut or garbled anywhere is dropped whole: what a
// failed read leaves is exactly what stood before it; a whole one keeps at most the
// records its bytes can hold.

#include <string>

#include "FuzzSupport.h"
#include "Logic/zone/ClassicBattleLogic.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::InputCursor in(data, size);
    const unsigned int pick = in.Byte() % 3;
    const void* rest = in.Rest();
    const unsigned int length = static_cast<unsigned>(in.RestSize());
    switch (pick) {
    case 0: {
        Dax::SClassicBattleInfoMsg info;
        info.nCurLayer = 77;
        info.layers.resize(1);
        info.layers[0].strBossInfo = "kept";
        if (info.Read(rest, length)) {
            // Each record takes nine bytes at least, after the ten of the header.
            fuzz::Check(info.layers.size() * 9 + 10 <= length, "more records than bytes");
            fuzz::Reached();
        } else {
            fuzz::Check(info.nCurLayer == 77 && info.layers.size() == 1 && info.layers[0].strBossInfo == "kept",
                        "a dropped battle information changed the state");
        }
        break;
    }
    case 1: {
        Dax::SClassicBattleSuccessMsg success;
        success.nCurLayer = 77;
        if (success.Read(rest, length))
            fuzz::Reached();
        else
            fuzz::Check(success.nCurLayer == 77 && length < 8, "a dropped success changed the layer or was whole");
        break;
    }
    default: {
        Dax::SClassicBattleFirstPassMsg pass;
        pass.strReward = "kept";
        pass.nNumber = 77;
        if (pass.Read(rest, length)) {
            fuzz::Check(pass.strReward.size() + 8 <= length, "a reward text longer than its bytes");
            fuzz::Reached();
        } else {
            fuzz::Check(pass.strReward == "kept" && pass.nNumber == 77, "a dropped first pass changed what stood");
        }
        break;
    }
    }
    return 0;
}
