// The typed reads of CDataParse in an order the input chooses: first byte the byte order
// and the number of operations, then one byte per operation, then the data they read.
// Whatever the data, the position never leaves it and a string never points outside it.
// (A string longer than the data consumes its length field, as the client always did.)

#include <string>

#include "FuzzSupport.h"
#include "SDK/core/CDataParse.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::InputCursor in(data, size);
    const uint8_t head = in.Byte();
    const bool bigEndian = head & 1;
    const size_t opCount = head >> 1;
    const uint8_t* ops = in.Rest();
    const size_t ops_n = in.Take(opCount);
    const char* bytes = reinterpret_cast<const char*>(in.Rest());
    const unsigned length = static_cast<unsigned>(in.RestSize());

    Dax::CDataParse parse(bytes, length, bigEndian);
    for (size_t i = 0; i < ops_n; ++i) {
        const unsigned before = parse.GetLength();
        unsigned moved = 0;
        switch (ops[i] % 16) {
            case 0: parse.ReadINT(); moved = 4; break;
            case 1: parse.ReadUINT(); moved = 4; break;
            case 2: parse.ReadINT16(); moved = 2; break;
            case 3: parse.ReadUINT16(); moved = 2; break;
            case 4: parse.ReadINT8(); moved = 1; break;
            case 5: parse.ReadUINT8(); moved = 1; break;
            case 6: parse.ReadBOOL(); moved = 1; break;
            case 7: parse.ReadINT_64(); moved = 8; break;
            case 8: parse.ReadFLOAT(); moved = 4; break;
            case 9: {
                const std::string s = parse.ReadString();
                moved = s.empty() && parse.GetLength() == before + 4 ? 4 : 4 + unsigned(s.size());
                break;
            }
            case 10: {
                const std::string s = parse.ReadStringByUint16();
                moved = s.empty() && parse.GetLength() == before + 2 ? 2 : 2 + unsigned(s.size());
                break;
            }
            case 11: {
                char* text = nullptr;
                int n = -1;
                parse.ReadString(text, n);
                if (text) {
                    fuzz::Check(text >= bytes && n >= 0 && size_t(text - bytes) + size_t(n) <= length,
                                "ReadString points outside the data");
                    moved = 4 + unsigned(n);
                } else {
                    moved = 4;  // only when the length field was there
                }
                break;
            }
            case 12: parse.SetByteOrder(!parse.GetByteOrder()); break;
            case 13: {
                // Positions from outside, also past the end: later reads must refuse them.
                parse.SetCurReadPos(int(ops[i] >> 4) * int(length / 8 + 1));
                continue;
            }
            case 14: {
                char* at = parse.GetData();
                fuzz::Check(length == 0 || (at >= bytes && at <= bytes + length), "GetData outside the data");
                break;
            }
            default: parse.SetData(nullptr, length, bigEndian); continue;
        }
        const unsigned after = parse.GetLength();
        // A read moves by its width or not at all, and never past the end.
        fuzz::Check(after == before || after == before + moved, "a read moved by the wrong amount");
        fuzz::Check(after <= length || after == before, "a read left the data");
        if (moved > 0 && after == before + moved) fuzz::Reached();
    }
    return 0;
}
