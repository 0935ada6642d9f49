/*
 * Takes the all-gems message from raw bytes to records on the player. ReadGemInfo reads one
 * record, ReadAllGemInfo gathers them piece by piece, and ApplyAllGemInfo stores them only after
 * the whole message has been read.
 */
#include "Eneity/GemInfo.h"

#include "Eneity/CPlayer.h"
#include "Message/CPublicDispatcher.h"
#include "SDK/core/CDataParse.h"
#include "SDK/core/CLoging.h"
#include "SDK/core/Events.h"

namespace Dax {

bool ReadGemInfo(CDataParse& parse, uint8_t equipPos, GemInfo& gem) {
    GemInfo read;
    read.llGemId = parse.ReadINT_64();
    read.cLevel = parse.ReadUINT8();
    read.cValue2 = parse.ReadUINT8();
    read.nValue3 = parse.ReadINT();
    read.cPlace = parse.ReadUINT8();
    read.cActivated = parse.ReadUINT8();
    read.cValue7 = parse.ReadUINT8();
    read.cEquipPos = equipPos;
    // Checked once after all the reads; the caller's gem is written only from a complete record.
    if (parse.Failed()) return false;
    gem = read;
    return true;
}

bool ReadAllGemInfo(CDataParse& parse, std::vector<GemInfo>& out) {
    out.clear();
    std::vector<GemInfo> gems;
    const int pieces = parse.ReadINT16();
    bool negative = pieces < 0;
    for (int i = 0; i < pieces && !parse.Failed() && !negative; ++i) {
        const uint8_t position = parse.ReadUINT8();
        const int records = parse.ReadINT16();
        // A negative count fails the whole message, since where the next piece starts can't be
        // known.
        negative = records < 0;
        // A bad count ends the reading at the end of the bytes, never past them.
        for (int j = 0; j < records && !parse.Failed(); ++j) {
            GemInfo gem;
            if (ReadGemInfo(parse, position, gem)) gems.push_back(gem);
        }
    }
    if (parse.Failed() || negative) return false;
    // Records reach the caller only here, so a failure in the last piece leaves none of the
    // earlier ones behind.
    out.swap(gems);
    return true;
}

bool ApplyAllGemInfo(CPlayer& player, const void* payload, unsigned int length) {
    CDataParse parse(payload, length);
    std::vector<GemInfo> gems;
    if (!ReadAllGemInfo(parse, gems)) {
        CLoging::Inst().Log("Player.log", "%s", "gem records cut short, dropped");
        return false;
    }
    for (const GemInfo& gem : gems) player.AddGemInfo(gem);
    CGemInfoUpdate updated;
    // Raised after the loop so that listeners find all the gems stored.
    if (CPublicDispatcher* bus = CPublicDispatcher::GetInstance()) bus->DispatchEvent(updated);
    return true;
}

}  // namespace Dax
