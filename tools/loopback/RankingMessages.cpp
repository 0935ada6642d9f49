#include "loopback/RankingMessages.h"

#include "fixtures/ResWriter.h"

namespace loopback {

namespace {

std::string Text(const fixtures::ByteWriter& w)
{
    return std::string(w.bytes().begin(), w.bytes().end());
}

void Guild(fixtures::ByteWriter& w, const RankingSnapshot& s)
{
    w.I64(9001).String32(s.guildName).String32(s.guildBanner).U32(1);
    w.I64(9002).String32("chief").U16(50).U8(1);
    w.I64(9003).String32("vice").U16(40).U8(0);
    w.U32(3).U8(2).String32("bulletin");
    w.U32(1).U32(2).U32(3).U32(4).I64(100);
    w.I16(1).I64(9100).U32(5);  // one friend guild
    w.I16(0);                   // no enemy guild
    w.I32(7).U8(0).U8(1).U32(20).U32(3000);
    w.U16(2).U32(1001).U32(1002);
    w.U8(0).U8(0).U32(123).String32("127.0.0.1").U32(0).U32(0).U32(0);
    w.I64(0).String32("").U32(0);
}

}  // namespace

std::string EncodeRankingSnapshot(const RankingSnapshot& s)
{
    fixtures::ByteWriter w;
    w.U64(s.playerId).I32(s.webVip).String32(s.name).I32(s.mapModel);
    w.U8(s.topType).U8(s.worshipped).U8(s.worshipNum).I32(s.allWorship).I32(s.topIdx).I32(s.level);
    w.U8(s.sex).I32(s.country).I64(s.exp);
    for (int32_t v : s.base7) w.I32(v);
    for (int32_t v : s.skill) w.I32(v);
    w.I32(s.fightPower);
    for (int32_t v : s.fp3) w.I32(v);
    w.I32(s.petModel).I32(s.petLevel).I32(s.petHt);
    for (int32_t v : s.petAdds) w.I32(v);
    w.I16(static_cast<int16_t>(s.petSkills.size()));
    for (const RankingPetSkill& k : s.petSkills) {
        w.U64(k.id).I32(k.templateId);
        // A zero-id entry ends the list there: the reader goes on after its two ids.
        if (k.id == 0 || k.templateId == 0) continue;
        w.I32(k.level).I16(static_cast<int16_t>(k.adds.size()));
        for (const auto& a : k.adds) w.I32(a.first).I32(a.second);
    }
    w.I32(s.maxKill).I32(s.maxKillTime);
    for (int32_t v : s.killPlace) w.I32(v);
    w.I32(3).I32(4).I32(5).I32(6).I32(7).U16(static_cast<uint16_t>(s.arrowRows.size()));
    for (const auto& a : s.arrowRows) w.I32(a.first).I32(a.second);
    w.I32(s.mountGrade).I32(s.mountLevel).I16(static_cast<int16_t>(s.mountSkills.size()));
    for (const RankingMountSkill& k : s.mountSkills) w.I16(k.level).I32(k.modelId).I32(k.exp);
    w.I16(static_cast<int16_t>(s.mountEquip.size()));
    for (const fixtures::EquipmentRecord& e : s.mountEquip) e.Write(w);
    w.I16(static_cast<int16_t>(s.attributes.size()));
    for (const auto& a : s.attributes) w.I32(a.first).I32(a.second);
    Guild(w, s);
    w.I16(static_cast<int16_t>(s.worn.size()));
    for (const fixtures::EquipmentRecord& e : s.worn) e.Write(w);
    w.I16(static_cast<int16_t>(s.gemPlaces.size()));
    for (const auto& p : s.gemPlaces) {
        w.I8(p.first).I16(p.second);
        for (int g = 0; g < p.second; ++g) w.I64(g + 1).I8(1).I8(2).I32(3).I8(4).I8(5).I8(6);
    }
    w.I16(static_cast<int16_t>(s.mountWeaponSkills.size()));
    for (const auto& k : s.mountWeaponSkills) w.I32(k.first).I32(k.second);
    w.I32(2).I32(3);
    w.I16(1).U8(1).I32(501).U32(2);  // one hidden-weapon skill
    w.I32(1).I32(2).I32(3).I32(4);
    w.I16(s.boneLevel).String32(s.spouse).I32(s.ring).I32(s.married);
    w.I16(static_cast<int16_t>(s.amulets.size()));
    for (const auto& a : s.amulets) w.I8(a.index).I32(a.skill).I32(a.level);
    w.I32(77);
    w.U16(static_cast<uint16_t>(s.cloakStones.size()));
    for (const auto& c : s.cloakStones) w.U8(c.first).U32(c.second);
    w.U32(88);
    w.U16(static_cast<uint16_t>(s.starStones.size()));
    for (const auto& c : s.starStones) w.U8(c.first).U32(c.second);
    w.U32(99);
    return Text(w);
}

std::string EncodeRankingReply(uint8_t used, uint8_t type, const std::vector<std::vector<RankingSnapshot>>& lists)
{
    fixtures::ByteWriter w;
    w.U8(0).U8(used).U8(type);
    std::string out = Text(w);
    for (size_t i = 0; i < 4; ++i) {
        const size_t n = i < lists.size() ? lists[i].size() : 0;
        fixtures::ByteWriter count;
        count.I16(static_cast<int16_t>(n));
        out += Text(count);
        for (size_t k = 0; k < n; ++k) out += EncodeRankingSnapshot(lists[i][k]);
    }
    return out;
}

std::string EncodeWorshipReply(uint8_t used, uint64_t playerId, int32_t total)
{
    fixtures::ByteWriter w;
    w.U8(0).U8(used).U64(playerId).I32(total);
    return Text(w);
}

}  // namespace loopback
