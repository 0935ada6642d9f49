/*
 * Turns the bytes of another player's record and of his mount record into plain structs, and sends
 * the request to look at a player. Reading is positional: each field must be read in this order
 * and width, even those thrown away, or everything after it shifts. Nested lists all go through
 * one helper that stops at the end of the data. The scalar fields are not tested one by one; the
 * parser's failure state is tested once at the end and decides for the whole record. The two
 * message readers fill a local record and hand it over only when complete, so a short message
 * leaves the caller's old record alone.
 */
#include "Logic/OtherPlayer/OtherPlayerRecords.h"

#include <algorithm>

#include "Config/HorseData.h"
#include "Message/MsgIds.h"
#include "SDK/core/CDataBuff.h"
#include "SDK/core/CDataParse.h"
#include "Utility/SendMsg.h"

namespace Dax {

namespace {

// Reads an int16 count and that many entries; a count of 0 or less gives none. Stops
// at the first read past the end, so a count beyond the data costs no more than the
// bytes there are.
template <class T, class ReadOne>
void ReadList(CDataParse& in, std::vector<T>& list, ReadOne readOne)
{
    const int count = in.ReadINT16();
    for (int i = 0; i < count && !in.Failed(); ++i) {
        // A fresh entry on each pass, so a nested list never carries items over from the entry
        // before.
        T entry;
        readOne(entry);
        // The entry being read when the data ran out is dropped. A count of 5 with bytes for two
        // and a half entries gives a list of 2, and the parser stays failed for the caller to see.
        if (in.Failed())
            break;
        list.push_back(entry);
    }
}

void ReadEquip(CDataParse& in, SEquipInfo& e)
{
    e.llItemId = static_cast<int64_t>(in.ReadINT_64());
    e.nItemModelId = in.ReadINT();
    e.cItemLevel = in.ReadUINT8();
    // If the data ends inside this inner list, the outer ReadList sees the same failure and drops
    // the whole piece.
    ReadList(in, e.vItemAttributes, [&in](SEquipAttribute& a) {
        a.cAttributeType = in.ReadUINT8();
        a.cAttributeValue = in.ReadUINT8();
    });
    e.cItemBind = in.ReadUINT8();
    e.llItemLosttime = static_cast<int64_t>(in.ReadINT_64());
    in.ReadINT8();  // the full-append flag: the attribute count says it
}

// The cloak's and the star array's inset stones: index and template, read past.
void SkipStones(CDataParse& in)
{
    // Filled only so that ReadList's count and end-of-data handling can be reused; the list is
    // thrown away on return.
    std::vector<int> dropped;
    ReadList(in, dropped, [&in](int& v) {
        in.ReadINT8();
        v = in.ReadINT();
    });
}

} // namespace

int SOtherInfo::GetValueByAttrType(int id) const
{
    for (const SPlayerAttributeItem& item : vAttributes)
        if (item.nType == id)
            return item.nValue;
    // A stored value of 0 and a missing attribute look the same to the caller.
    return 0;
}

bool ReadOtherInfo(CDataParse& in, SOtherInfo& r)
{
    // ReadList only appends, so without this reset a record read twice would hold both sets of
    // lists.
    r.Clear();
    r.llPlayerid = static_cast<int64_t>(in.ReadINT_64());
    r.nCountry = in.ReadINT();
    r.strPlayername = in.ReadString();
    r.nSex = in.ReadINT();
    r.nLevel = in.ReadINT();
    r.llExp = static_cast<int64_t>(in.ReadINT_64());
    r.nZhenqi = in.ReadINT();
    r.nPrestige = in.ReadINT();
    r.nAvatar = in.ReadINT();
    r.nChapter = in.ReadINT();
    ReadList(in, r.vAttributes, [&in](SPlayerAttributeItem& a) {
        a.nType = in.ReadINT();
        a.nValue = in.ReadINT();
    });
    ReadList(in, r.vEquipInfo, [&in](SEquipInfo& e) { ReadEquip(in, e); });
    r.cExtraFlag = in.ReadUINT8();
    r.nExtraValue = in.ReadINT();

    OtherGuildInfo& g = r.stGuildInfo;
    g.llGuildId = static_cast<int64_t>(in.ReadINT_64());
    g.strGuildName = in.ReadString();
    g.strGuildBanner = in.ReadString();
    g.strBannerExtra = in.ReadString();
    g.nBannerValue1 = in.ReadINT();
    g.cBannerFlag = in.ReadUINT8();
    g.nBannerValue2 = in.ReadINT();
    g.cMemberFlag = in.ReadUINT8();

    r.nFightPower = in.ReadINT();
    // Lists within a list: each slot gives its position, then its own gem count and gems. A slot
    // cut short is dropped together with the gems already read for it.
    ReadList(in, r.vPosGemInfo, [&in](SPosGemInfo& slot) {
        slot.cPos = in.ReadUINT8();
        ReadList(in, slot.vGemInfo, [&in](GemInfo& gem) {
            gem.llGemId = in.ReadINT_64();
            gem.cLevel = in.ReadUINT8();
            gem.cValue2 = in.ReadUINT8();
            gem.nValue3 = in.ReadINT();
            gem.cPlace = in.ReadUINT8();
            gem.cActivated = in.ReadUINT8();
            in.ReadUINT8();  // the last value: the other player's gems keep it 0
        });
    });
    r.nGemExtra1 = in.ReadINT();
    r.nGemExtra2 = in.ReadINT();
    r.cGemExtraFlag = in.ReadUINT8();

    SArrowInfo& bow = r.stArrowInfo;
    bow.nArrowLevel = in.ReadINT();
    bow.stStarInfo.nStarMainLv = in.ReadINT();
    bow.stStarInfo.nStarSubLv = in.ReadINT();
    bow.stBowInfo.nBowMainLv = in.ReadINT();
    bow.stBowInfo.nBowSubLv = in.ReadINT();
    ReadList(in, bow.vFightSpiritList, [&in](SFightSpiritInfo& f) {
        f.nType = in.ReadINT();
        f.nNum = in.ReadINT();
    });

    // Layer and level are 16-bit here and for the hidden weapon below, unlike the 32-bit levels
    // around them.
    r.stHorseWeaponInfo.nLayer = in.ReadINT16();
    r.stHorseWeaponInfo.nLevel = in.ReadINT16();
    ReadList(in, r.stHorseWeaponInfo.vSkillList, [&in](SHorseWeaponSkillInfo& s) {
        s.skillId = in.ReadINT();
        s.level = in.ReadINT();
    });
    r.stHiddenWeaponInfo.nLayer = in.ReadINT16();
    r.stHiddenWeaponInfo.nLevel = in.ReadINT16();
    ReadList(in, r.stHiddenWeaponInfo.vSkillList, [&in](SHiddenWeaponSkillInfo& s) {
        s.cIndex = in.ReadUINT8();
        s.nSkill = in.ReadINT();
        s.nSkillLevel = in.ReadINT();
    });

    r.nRealmLevel = in.ReadINT();
    r.nRealmIntensifyLevel = in.ReadINT();
    r.strSpouseName = in.ReadString();
    r.nRingModelId = in.ReadINT();
    r.nMarriedTime = in.ReadINT();

    SAmuletInfo& amulet = r.stAmuletInfo;
    amulet.nAmuletValue1 = in.ReadINT();
    amulet.nAmuletValue2 = in.ReadINT();
    amulet.nAmuletValue3 = in.ReadINT();
    amulet.nAmuletValue4 = in.ReadINT();
    amulet.nAmuletValue5 = in.ReadINT();
    ReadList(in, amulet.vSkillList, [&in](SAmuletSkillInfo& s) {
        s.cIndex = in.ReadUINT8();
        s.nSkill = in.ReadINT();
        s.nSkillLevel = in.ReadINT();
    });
    r.strAmuletExtra = in.ReadString();

    // The trailing block: each stone list by its own count.
    for (int i = 0; i < 4; ++i)
        in.ReadINT();
    // The block is four ints and a stone list, twice, then two ints. Since each list has its own
    // count, the second group of ints can be found only by reading the first list through.
    SkipStones(in);
    for (int i = 0; i < 4; ++i)
        in.ReadINT();
    SkipStones(in);
    in.ReadINT();
    in.ReadINT();
    // The one test that covers the scalar fields above. Bytes left over after the last int do not
    // make it false, so the record may be the head of a longer message.
    return !in.Failed();
}

bool ReadOtherInfoMessage(const void* payload, unsigned int length, SOtherInfo& out)
{
    // A null payload is parsed as length 0, whatever length was passed with it.
    CDataParse in(payload, payload ? length : 0);
    SOtherInfo read;
    if (!ReadOtherInfo(in, read))
        return false;
    out = std::move(read);
    return true;
}

bool ReadOthersHorseInfoMessage(const void* payload, unsigned int length, SOthersHorseInfo& out)
{
    CDataParse in(payload, payload ? length : 0);
    SOthersHorseInfo r;
    r.llPlayerid = static_cast<int64_t>(in.ReadINT_64());
    r.nHorseLayer = in.ReadUINT16();
    r.nHorseGrade = in.ReadUINT16();
    r.cHorseFlag = in.ReadUINT8();
    r.nHorseExtra = in.ReadUINT16();
    ReadList(in, r.vSkillList, [&in](SHorseSkillInfo& s) {
        s.nSkillLevel = in.ReadINT16();
        s.nSkill = in.ReadINT();
        s.nExp = in.ReadINT();
    });
    ReadList(in, r.vEquipInfo, [&in](SEquipInfo& e) { ReadEquip(in, e); });
    r.nHorseValue = in.ReadINT();
    r.nHorseduangu = in.ReadINT16();
    if (in.Failed())
        return false;
    // Sorted after the failure test and before the handover, so the caller's record never holds
    // the skills in received order.
    SortOthersHorseSkills(r.vSkillList);
    out = std::move(r);
    return true;
}

void SortOthersHorseSkills(std::vector<SHorseSkillInfo>& skills)
{
    CHorseDataMgr* table = CHorseDataMgr::GetInstance();
    // Packs both stages into one number, open stage above the low eight bits: open 3, show 5 gives
    // 773, which sorts before open 4, show 0 at 1024. While each stage fits in a byte the largest
    // rank is 65535, one below the 65536 used for no template.
    auto rank = [table](const SHorseSkillInfo& s) {
        const SHorseSkill* t = table ? table->GetHorseSkill(s.nSkill) : nullptr;
        // No template: after every skill that has one.
        return t ? (t->cOpenGrade << 8 | t->cShowGrade) : 0x10000;
    };
    // Stable, so equal ranks keep their received order. Without the table every skill ranks the
    // same and the list stays as it came.
    std::stable_sort(skills.begin(), skills.end(),
                     [&rank](const SHorseSkillInfo& a, const SHorseSkillInfo& b) { return rank(a) < rank(b); });
}

void SendViewPlayer(uint64_t playerId, uint8_t kind)
{
    // The order of the pushes is the message layout: id, player, kind. The length is taken after
    // the last push.
    CDataBuff request;
    request.PushInt(MsgId::kPlayerRecordRequest);
    request.PushUInt64(playerId);
    request.PushChar(static_cast<char>(kind));
    SendMsgToServer(request.GetData(), static_cast<unsigned int>(request.GetLength()));
}

} // namespace Dax
