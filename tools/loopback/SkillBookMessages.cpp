/*
 * Builds each payload by writing fields into a fresh ByteWriter in wire order and returning its
 * bytes as a string. The order of the chained calls is the layout, so a moved or resized field
 * shifts everything after it for the reader. Values go out as given, without range checks.
 */
#include "loopback/SkillBookMessages.h"

#include "fixtures/ResWriter.h"

namespace loopback {

namespace {

std::string Text(const fixtures::ByteWriter& w) { return std::string(w.bytes().begin(), w.bytes().end()); }

// Writes the 12-byte record that opens the three realm payloads and returns the writer, so callers
// can chain their own fields after it.
fixtures::ByteWriter& Realm(fixtures::ByteWriter& w, const RealmRecord& realm)
{
    return w.I32(realm.level).I32(realm.strengthenings).I32(realm.bless);
}

}  // namespace

std::string HeartMethodDataPayload(const HeartMethodState& s)
{
    fixtures::ByteWriter w;
    w.I32(0).I16(0).U8(s.map).U8(s.stars).I16(s.rounds).I32(s.roundMap).I32(s.roundStar);
    return Text(w);
}

std::string HeartMethodLightPayload(const HeartMethodState& s, bool failed)
{
    fixtures::ByteWriter w;
    w.I32(0).I16(0).U8(s.map).U8(s.stars).U8(failed ? 1 : 0);
    return Text(w);
}

std::string StarMapTipPayload(uint8_t map, uint8_t state)
{
    fixtures::ByteWriter w;
    w.U8(map).U8(state);
    return Text(w);
}

std::string RealmPayload(const RealmRecord& realm)
{
    fixtures::ByteWriter w;
    return Text(Realm(w, realm));
}

std::string RealmBreakPayload(const RealmRecord& realm, int32_t result, int32_t kind, int32_t value,
                              const std::string& text)
{
    fixtures::ByteWriter w;
    Realm(w, realm).I32(result).I32(kind).I32(value).String32(text);
    return Text(w);
}

std::string RealmStrongPayload(const RealmRecord& realm, int32_t result, const std::string& text)
{
    fixtures::ByteWriter w;
    Realm(w, realm).I32(result).String32(text);
    return Text(w);
}

}  // namespace loopback
