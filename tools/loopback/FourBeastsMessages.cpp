/*
 * Writes beast states into payloads, using one record layout for both the list and the single
 * result.
 */
#include "loopback/FourBeastsMessages.h"

#include "fixtures/ResWriter.h"

namespace loopback {

namespace {

void State(fixtures::ByteWriter& w, const BeastState& s)
{
    w.I32(s.type).I32(s.level).I32(s.bless).I16(static_cast<int16_t>(s.extras.size()));
    for (int32_t v : s.extras)
        w.I32(v);
}

std::string Text(const fixtures::ByteWriter& w) { return std::string(w.bytes().begin(), w.bytes().end()); }

}  // namespace

std::string BeastStatesPayload(const std::vector<BeastState>& states, int count)
{
    fixtures::ByteWriter w;
    // Only -1 selects the real size. A count of 5 over two states writes 5 followed by two
    // records, and other negative counts go out as given.
    w.I16(static_cast<int16_t>(count == -1 ? static_cast<int>(states.size()) : count));
    for (const BeastState& s : states)
        State(w, s);
    return Text(w);
}

std::string BeastResultPayload(const BeastState& state, int8_t rose, int8_t goOn)
{
    fixtures::ByteWriter w;
    State(w, state);
    w.I8(rose).I8(goOn);
    return Text(w);
}

}  // namespace loopback
