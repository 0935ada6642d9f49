/*
 * Unpacks the board's server payloads into plain structs, one reader per message. Each reader
 * takes the fields in wire order into locals, asks the parser once at the end whether it ran out
 * of data, and only then writes the caller's struct. The reward reader also handles heap records,
 * so it has ownership to settle on the way out.
 */
#include "Logic/TreasureHunt/HuntMessages.h"

#include "Logic/GodTree/FruitRewardInfo.h"
#include "SDK/core/CDataParse.h"

namespace Dax {

bool ReadHuntBoard(const void* payload, unsigned int length, SHuntBoardInfo& out)
{
    // A null payload counts as zero bytes, whatever length says.
    CDataParse in(payload, payload ? length : 0);
    SHuntBoardInfo read;
    read.nElapsed = in.ReadINT();
    read.nTask = in.ReadINT();
    read.cCell = in.ReadUINT8();
    read.cThrows = in.ReadUINT8();
    SPlayerAppearanceInfo& look = read.look;
    look.cSex = in.ReadUINT8();
    look.nArmorId = in.ReadINT();
    look.nWeaponId = in.ReadINT();
    look.cLook = in.ReadUINT8();
    look.nMountId = in.ReadINT();
    look.nMountWeaponId = in.ReadINT();
    // The array's size sets how many ints are consumed, so resizing nLooks shifts every field
    // after it.
    for (int& v : look.nLooks)
        v = in.ReadINT();
    look.nMountStage = in.ReadINT16();
    look.nLookAfterStage = in.ReadINT();
    look.nCloakId = in.ReadINT();
    look.nStarArrayId = in.ReadINT();
    look.cLast = in.ReadUINT8();
    if (in.Failed())
        return false;
    out = read;
    return true;
}

bool ReadHuntThrow(const void* payload, unsigned int length, SHuntThrow& out)
{
    CDataParse in(payload, payload ? length : 0);
    SHuntThrow read;
    read.cNumber = in.ReadUINT8();
    read.cThrows = in.ReadUINT8();
    read.nElapsed = in.ReadINT();
    if (in.Failed())
        return false;
    out = read;
    return true;
}

bool ReadHuntStep(const void* payload, unsigned int length, SHuntStep& out)
{
    CDataParse in(payload, payload ? length : 0);
    SHuntStep read;
    // The cast keeps the value signed whatever plain char is on the platform: byte 0xFF becomes
    // -1.
    read.cDirection = static_cast<signed char>(in.ReadINT8());
    read.cCell = in.ReadUINT8();
    read.nValue = in.ReadINT();
    read.cFollow = static_cast<signed char>(in.ReadINT8());
    if (in.Failed())
        return false;
    out = read;
    return true;
}

bool ReadHuntFork(const void* payload, unsigned int length, SHuntFork& out)
{
    CDataParse in(payload, payload ? length : 0);
    SHuntFork read;
    read.cForkId = in.ReadUINT8();
    read.cDirection = static_cast<signed char>(in.ReadINT8());
    if (in.Failed())
        return false;
    out = read;
    return true;
}

bool ReadHuntReward(const void* payload, unsigned int length, SHuntReward& out)
{
    CDataParse in(payload, payload ? length : 0);
    const int kind = in.ReadINT();
    std::vector<SFruitRewardinfo*> records;
    if (in.Failed() || !ReadFruitRewardList(in, records))
        return false;
    const int buffId = in.ReadINT();
    // The records are already allocated here, so a missing buff id must free them before leaving.
    if (in.Failed()) {
        ClearFruitInfo(records);
        return false;
    }
    out.nKind = kind;
    // Appends and hands over ownership: two records already in out plus three read make five,
    // while nKind and nBuffId are overwritten.
    out.records.insert(out.records.end(), records.begin(), records.end());
    out.nBuffId = buffId;
    return true;
}

} // namespace Dax
