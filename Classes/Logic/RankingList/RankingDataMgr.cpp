/*
 * Turns one ranking reply into lists of player records. The manager reads three header bytes,
 * makes a prototype for the ranking type and clones it for each entry of the four lists. A clone
 * reads a full snapshot through the shared base reader, which fills the common fields in the
 * record and the type parts in a MidData, from which the subclass keeps its own part. The snapshot
 * is read strictly in order, so discarded fields must still be read. New lists replace the held
 * ones only after the whole reply was read. Records own their equipment, and the manager owns the
 * records.
 */
#include "Logic/RankingList/RankingDataMgr.h"

#include <algorithm>
#include <limits>
#include <memory>

#include "Config/CEquipment.h"
#include "Config/HorseData.h"
#include "Config/LanguageWordsMgr.h"
#include "Config/UITextFormat.h"
#include "Eneity/Role/Role.h"
#include "Eneity/TempletMgr.h"
#include "SDK/core/CDataParse.h"
#include "SDK/core/CLog.h"
#include "SDK/core/CLoging.h"

namespace Dax {

namespace {

const char* const kLog = "Ranking.log";
const int kDateText = 101720125;
// The date text's buffer held 512 bytes with its terminator.
const std::size_t kDateBytes = 511;

std::function<bool(time_t, struct tm&)>& LocalTimeSource()
{
    // Built on first use and shared by the setter and by LocalTime. An empty function means that
    // the device's own clock conversion is used.
    static std::function<bool(time_t, struct tm&)> s_source;
    return s_source;
}

// A count of a list; the loops reading its entries stop once the data ran out, so a
// count from outside never costs more than the bytes that are there.
int Count16(CDataParse& in) { return in.ReadINT16(); }
// For the lists whose count is read unsigned. A count of 0 runs no loop, and the reader goes
// straight on to the next field.
int CountU16(CDataParse& in) { return in.ReadUINT16(); }

// For lists that own their pieces. Emptying the list after the deletes lets a later call, such as
// the one from a destructor, find nothing to delete twice.
void DeleteAll(std::vector<CEquipment*>& list)
{
    for (CEquipment* e : list) delete e;
    list.clear();
}

// One equipment entry; the object or null when none could be made from its template.
CEquipment* ReadEquip(CDataParse& in, bool worn)
{
    // The whole entry is read before any object is made, so an entry whose template fails still
    // leaves the reader at the start of the next one. Null therefore has two causes, and callers
    // ask in.Failed() to tell short data from a piece that could not be made.
    const uint64_t itemId = in.ReadINT_64();
    const int model = in.ReadINT();
    const unsigned char level = in.ReadUINT8();
    const int n = in.ReadINT16();
    std::vector<std::pair<int, int>> attrs;
    for (int i = 0; i < n && !in.Failed(); ++i) {
        const unsigned char type = in.ReadUINT8();
        const unsigned char value = in.ReadUINT8();
        // Drops a pair of which only a part was there.
        if (in.Failed()) break;
        // Mount pieces carry their bytes signed, worn pieces unsigned.
        if (worn)
            attrs.emplace_back(type, value);
        else
            attrs.emplace_back(static_cast<signed char>(type), static_cast<signed char>(value));
    }
    const bool bound = in.ReadUINT8() != 0;
    const long long lost = static_cast<long long>(in.ReadINT_64());
    in.ReadINT8();
    if (in.Failed()) return nullptr;

    CTempletMgr* templates = CTempletMgr::GetInstance();
    // Negative ids name item templates too (copper is -1).
    ITemplet* object =
        templates ? templates->CreateObjectBySpcTP(ECT_EQUIPMENT, static_cast<unsigned long>(model), ECT_ITEM, nullptr)
                  : nullptr;
    // The factory returns the general template type. An object of another class is deleted here,
    // as the caller only gets null and could not free it; for a null object both the cast and the
    // delete do nothing.
    CEquipment* equip = dynamic_cast<CEquipment*>(object);
    if (!equip) {
        delete object;
        return nullptr;
    }
    // Only worn pieces take over the instance id; for a mount piece it is read and dropped.
    if (worn) equip->SetItemInstanceID(itemId);
    equip->SetIntensifyLV(level);
    equip->SetAttributs(static_cast<unsigned char>(n));
    // Exactly six pairs mark the piece as fully appended; with five the flag is not set.
    if (n == 6) equip->SetFullAppend(1);
    for (const auto& a : attrs) equip->AddExpandAttribute(a.first, a.second);
    equip->SetIsBind(bound ? 1 : 0);
    equip->SetLostTime(lost);
    return equip;
}

// The guild part: only the two names are kept.
void ReadGuild(CDataParse& in, std::string& name, std::string& banner)
{
    // The bare reads throw their value away but move the reader on. Their order and widths are
    // part of the format: removing or changing one would shift every field after the guild part,
    // including the worn equipment.
    in.ReadINT_64();
    name = in.ReadString();
    banner = in.ReadString();
    in.ReadUINT();
    in.ReadINT_64();
    in.ReadString();
    in.ReadUINT16();
    in.ReadUINT8();
    in.ReadINT_64();
    in.ReadString();
    in.ReadUINT16();
    in.ReadUINT8();
    in.ReadUINT();
    in.ReadUINT8();
    in.ReadString();
    for (int i = 0; i < 4; ++i) in.ReadUINT();
    in.ReadINT_64();
    // Two lists follow each other, each with its own count and entries of a 64-bit and a 32-bit
    // value.
    for (int list = 0; list < 2; ++list) {
        const int count = Count16(in);
        for (int i = 0; i < count && !in.Failed(); ++i) {
            in.ReadINT_64();
            in.ReadUINT();
        }
    }
    in.ReadINT();
    in.ReadUINT8();
    in.ReadUINT8();
    in.ReadUINT();
    in.ReadUINT();
    const int maps = CountU16(in);
    for (int i = 0; i < maps && !in.Failed(); ++i) in.ReadUINT();
    in.ReadUINT8();
    in.ReadUINT8();
    in.ReadUINT();
    in.ReadString();
    in.ReadUINT();
    in.ReadUINT();
    in.ReadUINT();
    in.ReadINT_64();
    in.ReadString();
    in.ReadUINT();
}

// The position of a value decides its attribute type. The values {100, 0, 5, 0, 0, 7} give the
// pairs (8,100), (11,5) and (13,7); zeros and negatives leave no pair. The last two types stand as
// 14, 13, so the table must keep the order in which the values are read.
void SetPetAddAttr(RankingDataPet& pet, const int (&values)[6])
{
    static const int kTypes[6] = {8, 9, 11, 12, 14, 13};
    pet.vPetAddAttr.clear();
    for (int i = 0; i < 6; ++i)
        if (values[i] > 0) pet.vPetAddAttr.emplace_back(kTypes[i], values[i]);
}

// The calendar counts years from 1900 and months from 0, so tm_year 117 with tm_mon 2 is shown as
// 2017 and 3. When the moment can't be converted the text is empty.
std::string DateText(int seconds)
{
    struct tm local = {};
    if (!RankingDataBase::LocalTime(static_cast<time_t>(seconds), local)) return std::string();
    return CutUTF8(FormatUIText(UIText(kDateText), {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday}),
                   kDateBytes);
}

// Logs and gives false, so that each one-argument Init can reject its record in a single return.
bool Invalid()
{
    Sarnik::CLog::Log(kLog, "init ranking data failed.");
    return false;
}

// The mount table's opening grade, used as the sort key of the mount skills. A skill without a row
// gets -1 and so comes before those with a grade of 0 or more.
int OpenGrade(const SHorseSkillInfo& skill)
{
    CHorseDataMgr* horses = CHorseDataMgr::GetInstance();
    const SHorseSkill* row = horses ? horses->GetHorseSkill(skill.nSkill) : nullptr;
    return row ? row->cOpenGrade : -1;
}

} // namespace

void RankingDataBase::SetLocalTimeSource(std::function<bool(time_t, struct tm&)> source)
{
    LocalTimeSource() = std::move(source);
}

// A source that was set decides alone, its false included; the device's time is no fallback for
// it. localtime_r writes into the caller's struct instead of a buffer shared by the process.
bool RankingDataBase::LocalTime(time_t when, struct tm& out)
{
    if (LocalTimeSource()) return LocalTimeSource()(when, out);
    return localtime_r(&when, &out) != nullptr;
}

RankingDataBase::RankingDataBase() {}

// Frees the worn pieces only; the mount pieces belong to RankingDataHorse. Being virtual, it lets
// the manager delete every kind of record through a base pointer.
RankingDataBase::~RankingDataBase() { _ClearEquip(); }

void RankingDataBase::_ClearEquip() { DeleteAll(vEquipInf); }

// Gives a blank record of the same class, not a copy: no field is carried over. The manager uses
// it to make one record per entry.
RankingDataBase* RankingDataBase::clone() const { return new RankingDataBase(); }

// Fields are stored while they are read, so after false the record may hold a mix of new and old
// values and must be dropped. Success is judged once, at the end.
bool RankingDataBase::Init(CDataParse& in, MidData& mid)
{
    llPlayerid = in.ReadINT_64();
    nWebvip = in.ReadINT();
    strPlayername = in.ReadString();
    nMapModelId = in.ReadINT();
    cToptype = in.ReadUINT8();
    cWorship = in.ReadUINT8() != 0;
    cWorshipnum = in.ReadUINT8();
    nAllworshipnum = in.ReadINT();
    nTopidx = in.ReadINT();
    nLevel = in.ReadINT();
    cSex = in.ReadUINT8();
    nCountry = in.ReadINT();
    llExp = static_cast<int>(static_cast<uint32_t>(in.ReadINT_64()));
    nZhenqi = in.ReadINT();
    nAvatar = in.ReadINT();
    nChapter = in.ReadINT();
    nKingcitybuffid = in.ReadINT();
    nVipid = in.ReadINT();
    nPrestige = in.ReadINT();
    nMoney = in.ReadINT();

    RankingDataSkill& skill = mid.skill;
    skill.nTotalSkillLevel = in.ReadINT();
    skill.nMoziSkillLevel = in.ReadINT();
    skill.nMozibackSkillLevel = in.ReadINT();
    skill.nLongyuanSkillLevel = in.ReadINT();
    skill.nLongyuanbackSkillLevel = in.ReadINT();
    skill.nLysection = in.ReadINT();
    skill.nLylevel = in.ReadINT();

    nFightPower = in.ReadINT();
    // Kept twice: the record has it for every ranking type, while RankingDataFP tests the copy in
    // mid.
    mid.fp.nFightPower = nFightPower;
    mid.fp.nAttrfightPower = in.ReadINT();
    mid.fp.nEquipfightPower = in.ReadINT();
    mid.fp.nSkillfightPower = in.ReadINT();

    RankingDataPet& pet = mid.pet;
    pet.nPetmodelId = in.ReadINT();
    pet.nPetlevel = in.ReadINT();
    pet.nPethtcount = in.ReadINT();
    int added[6];
    // All six are read before any is filtered, so zeros still take their place in the data.
    for (int& v : added) v = in.ReadINT();
    SetPetAddAttr(pet, added);
    pet.vPetskillinfolist.clear();
    const int petSkills = Count16(in);
    for (int i = 0; i < petSkills && !in.Failed(); ++i) {
        SSkillInfo info;
        if (!ReadSkillInfoFromDataParser(in, info)) {
            // An entry without ids ends the list; what follows its ids is the next field.
            ReportNoFileInfo("%s", "解析技能数据失败");
            break;
        }
        if (in.Failed()) break;
        pet.vPetskillinfolist.push_back(std::move(info));
    }

    RankingDataMK& mk = mid.mk;
    mk.nMaxEventcut = in.ReadINT();
    const int when = in.ReadINT();
    mk.nEvencutmapid = in.ReadINT();
    mk.nEvencutmonid = in.ReadINT();
    mk.nEvencutmapx = in.ReadINT();
    mk.nEvencutmapy = in.ReadINT();
    // The moment was read before the map fields, but its text is made only when everything so far
    // was there; otherwise a missing number would be shown as a date.
    mk.nMaxEventcutTime = in.Failed() ? std::string() : DateText(when);

    // The bow and star part is read past.
    for (int i = 0; i < 5; ++i) in.ReadINT();
    const int arrows = CountU16(in);
    for (int i = 0; i < arrows && !in.Failed(); ++i) {
        in.ReadINT();
        in.ReadINT();
    }

    RankingDataHorse& horse = mid.horse;
    nHorselayer = in.ReadINT();
    horse.nHorselayer = nHorselayer;
    horse.nHorselevel = in.ReadINT();
    horse.vSkillinfolist.clear();
    const int horseSkills = Count16(in);
    for (int i = 0; i < horseSkills && !in.Failed(); ++i) {
        SHorseSkillInfo s;
        s.nSkillLevel = in.ReadINT16();
        s.nSkill = in.ReadINT();
        s.nExp = in.ReadINT();
        if (!in.Failed()) horse.vSkillinfolist.push_back(s);
    }
    // Frees what an earlier read left in mid before the list is filled again.
    horse.ClearHorseEquip();
    mid.bHorseEquipFailed = false;
    const int horseEquips = Count16(in);
    for (int i = 0; i < horseEquips && !in.Failed() && !mid.bHorseEquipFailed; ++i) {
        CEquipment* e = ReadEquip(in, false);
        if (e) {
            horse.vHorseequipinfo.push_back(e);
        } else if (!in.Failed()) {
            Sarnik::CLog::Log(kLog, "create equipFailed.");
            mid.bHorseEquipFailed = true;
        }
    }
    // After a mount piece that could not be made the list's other entries are not
    // read as pieces: the rest of the snapshot is read past and the snapshot fails.
    if (mid.bHorseEquipFailed) {
        // The list holds the pieces made before the failing one, so its size plus one is the first
        // entry still unread. With 5 entries of which the third fails, 2 are held and the loop
        // reads entries 3 and 4, counted from 0. This brings the reader to the attributes, and the
        // manager can go on with the next player.
        for (int i = static_cast<int>(horse.vHorseequipinfo.size()) + 1; i < horseEquips && !in.Failed(); ++i) {
            CEquipment* skipped = ReadEquip(in, false);
            delete skipped;
        }
    }

    vAttributes.clear();
    const int attrs = Count16(in);
    for (int i = 0; i < attrs && !in.Failed(); ++i) {
        const int type = in.ReadINT();
        const int value = in.ReadINT();
        // A type that comes twice keeps its last value.
        if (!in.Failed()) vAttributes[type] = value;
    }

    ReadGuild(in, strGuildName, strGuildBanner);

    // Pieces of an earlier read are freed first, so reading into the same record again doesn't
    // leak them.
    _ClearEquip();
    const int worn = Count16(in);
    for (int i = 0; i < worn && !in.Failed(); ++i) {
        // Unlike a mount piece, a worn piece that could not be made is only logged and left out;
        // the record stays valid.
        CEquipment* e = ReadEquip(in, true);
        if (e)
            vEquipInf.push_back(e);
        else if (!in.Failed())
            Sarnik::CLog::Log(kLog, "create equipFailed.");
    }

    const int gemPlaces = Count16(in);
    // Each place carries its own count of gems, so the inner count has to be read even though
    // nothing is kept.
    for (int i = 0; i < gemPlaces && !in.Failed(); ++i) {
        in.ReadINT8();
        const int gems = Count16(in);
        for (int g = 0; g < gems && !in.Failed(); ++g) {
            in.ReadINT_64();
            in.ReadINT8();
            in.ReadINT8();
            in.ReadINT();
            in.ReadINT8();
            in.ReadINT8();
            in.ReadINT8();
        }
    }
    const int weaponSkills = Count16(in);
    for (int i = 0; i < weaponSkills && !in.Failed(); ++i) {
        in.ReadINT();
        in.ReadINT();
    }
    in.ReadINT();
    in.ReadINT();
    const int hiddenSkills = Count16(in);
    for (int i = 0; i < hiddenSkills && !in.Failed(); ++i) {
        in.ReadUINT8();
        in.ReadINT();
        in.ReadUINT();
    }
    for (int i = 0; i < 4; ++i) in.ReadINT();

    // Stored in the record itself, not in mid: RankingDataHorse later passes it on as the bone
    // level.
    nHorseduangu = in.ReadINT16();
    strSpousename = in.ReadString();
    nRingmodelid = in.ReadINT();
    nMarriedtime = in.ReadINT();

    vAmuletSkillInf.clear();
    const int amulets = Count16(in);
    for (int i = 0; i < amulets && !in.Failed(); ++i) {
        AmuletSkill a;
        // The cast makes the index signed on every platform: a byte of 255 gives key -1. A
        // repeated index replaces the earlier entry.
        a.cIndex = static_cast<signed char>(in.ReadINT8());
        a.nSkill = in.ReadINT();
        a.nLevel = in.ReadINT();
        if (!in.Failed()) vAmuletSkillInf[a.cIndex] = a;
    }
    in.ReadINT();
    // Two lists in a row, each closed by one more 32-bit value after its entries.
    for (int stones = 0; stones < 2; ++stones) {
        const int count = CountU16(in);
        for (int i = 0; i < count && !in.Failed(); ++i) {
            in.ReadUINT8();
            in.ReadUINT();
        }
        in.ReadUINT();
    }
    // A snapshot that was read to its end can still be refused, for a mount piece that could not
    // be made or for player id 0. The reader then already stands at the next snapshot.
    return !in.Failed() && !mid.bHorseEquipFailed && llPlayerid != 0;
}

// Enough for type 1, which shows only common fields. The local mid frees the mount pieces it
// collected when it goes out of scope.
bool RankingDataBase::Init(CDataParse& in)
{
    MidData mid;
    if (!Init(in, mid)) return Invalid();
    return true;
}

// The type parts share one pattern: read the snapshot, reject the record when the main value is 0,
// and only then take over the part from mid. A player without any skill level thus doesn't enter
// the skill list.
bool RankingDataSkill::Init(CDataParse& in)
{
    MidData mid;
    if (!RankingDataBase::Init(in, mid) || mid.skill.nTotalSkillLevel == 0) return Invalid();
    const RankingDataSkill& s = mid.skill;
    nTotalSkillLevel = s.nTotalSkillLevel;
    nMoziSkillLevel = s.nMoziSkillLevel;
    nMozibackSkillLevel = s.nMozibackSkillLevel;
    nLongyuanSkillLevel = s.nLongyuanSkillLevel;
    nLongyuanbackSkillLevel = s.nLongyuanbackSkillLevel;
    nLysection = s.nLysection;
    nLylevel = s.nLylevel;
    return true;
}

bool RankingDataFP::Init(CDataParse& in)
{
    MidData mid;
    if (!RankingDataBase::Init(in, mid) || mid.fp.nFightPower == 0) return Invalid();
    nFightPower = mid.fp.nFightPower;
    nAttrfightPower = mid.fp.nAttrfightPower;
    nEquipfightPower = mid.fp.nEquipfightPower;
    nSkillfightPower = mid.fp.nSkillfightPower;
    return true;
}

// A snapshot without a pet model is rejected. The two lists are swapped out of mid, which is about
// to end, instead of being copied.
bool RankingDataPet::Init(CDataParse& in)
{
    MidData mid;
    if (!RankingDataBase::Init(in, mid) || mid.pet.nPetmodelId == 0) return Invalid();
    nPetmodelId = mid.pet.nPetmodelId;
    nPetlevel = mid.pet.nPetlevel;
    nPethtcount = mid.pet.nPethtcount;
    vPetAddAttr.swap(mid.pet.vPetAddAttr);
    vPetskillinfolist.swap(mid.pet.vPetskillinfolist);
    return true;
}

bool RankingDataMK::Init(CDataParse& in)
{
    MidData mid;
    if (!RankingDataBase::Init(in, mid) || mid.mk.nMaxEventcut == 0) return Invalid();
    nMaxEventcut = mid.mk.nMaxEventcut;
    nMaxEventcutTime = mid.mk.nMaxEventcutTime;
    nEvencutmapid = mid.mk.nEvencutmapid;
    nEvencutmonid = mid.mk.nEvencutmonid;
    nEvencutmapx = mid.mk.nEvencutmapx;
    nEvencutmapy = mid.mk.nEvencutmapy;
    return true;
}

// Runs before the base destructor, which then frees the worn pieces.
RankingDataHorse::~RankingDataHorse() { ClearHorseEquip(); }

void RankingDataHorse::ClearHorseEquip() { DeleteAll(vHorseequipinfo); }

bool RankingDataHorse::Init(CDataParse& in)
{
    MidData mid;
    if (!RankingDataBase::Init(in, mid) || mid.horse.nHorselayer == 0) return Invalid();
    ClearHorseEquip();
    nHorselayer = mid.horse.nHorselayer;
    nHorselevel = mid.horse.nHorselevel;
    vSkillinfolist.swap(mid.horse.vSkillinfolist);
    // The swap hands over ownership: mid is left with the emptied list and its destructor deletes
    // nothing. A plain copy of the pointers would have both sides delete the same pieces.
    vHorseequipinfo.swap(mid.horse.vHorseequipinfo);
    // Has to come after the base reading, which sets nHorseduangu, and after the swap. The vector
    // is passed by value, but only its pointers are copied; the pieces stay owned by this record.
    GetHorseAddAttToPlayer(static_cast<int16_t>(nHorselayer), nHorselevel, vHorseequipinfo, mapHorseAddAtt,
                           nHorseduangu);
    // Skills that open at the same grade keep their order from the reply.
    if (vSkillinfolist.size() > 1)
        std::stable_sort(vSkillinfolist.begin(), vSkillinfolist.end(),
                         [](const SHorseSkillInfo& a, const SHorseSkillInfo& b) { return OpenGrade(a) < OpenGrade(b); });
    return true;
}

void GetHorseAddAttToPlayer(int16_t grade, int level, std::vector<CEquipment*> equips, std::map<int, int>& out,
                            int16_t boneLevel)
{
    CHorseDataMgr* horses = CHorseDataMgr::GetInstance();
    // The grade is a byte in the mount table: another value names no grade.
    if (!horses || grade < 0 || grade > 255 || !horses->GetHorseBasic(static_cast<char>(grade))) return;
    SHorseAdd bonus;
    bonus.strKey.clear();
    // The key joins grade and level: grade 3 with level 12 looks up "3_12". Without such a row a
    // default one is used and the sums of the pieces still count.
    if (const SHorseAdd* row = horses->GetHorseAdd(std::to_string(grade) + "_" + std::to_string(level)))
        bonus = *row;
    else
        bonus = SHorseAdd();
    // Wide sums, so that adding the int-sized totals of several pieces can't overflow before the
    // results are limited.
    long long hp = 0, mp = 0, sp = 0, crit = 0, dodge = 0, speed = 0, attack = 0, defence = 0;
    for (CEquipment* e : equips) {
        if (!e) continue;
        hp += e->GetTotalMaxHP();
        mp += e->GetTotalMaxMP();
        sp += e->GetTotalMaxSp();
        crit += e->GetTotalCrit();
        dodge += e->GetTotalDodge();
        speed += e->GetTotalSpeed();
        attack += e->GetTotalAttack();
        defence += e->GetTotalDefence();
    }
    // Cleared only after the grade was found, so the early return above leaves the caller's map
    // alone.
    out.clear();
    // Each bone level adds 2 percent, and only to the table's part. With bone level 25 f is 0.5,
    // so pieces worth 500 and a table value of 100 give 600 + 50 = 650.
    const float f = static_cast<float>((2.0 * boneLevel) / 100.0);
    // Sums of table values can pass the int range: they end at its bounds instead.
    auto with = [f](long long sum, unsigned short add) {
        const float value = static_cast<float>(sum + add) + static_cast<float>(add) * f;
        // As a float the int maximum rounds up to 2147483648, so a value equal to it must not
        // reach the cast below. Testing for "not less" catches that case too.
        if (!(value < static_cast<float>(std::numeric_limits<int>::max()))) return std::numeric_limits<int>::max();
        if (!(value > static_cast<float>(std::numeric_limits<int>::min()))) return std::numeric_limits<int>::min();
        return static_cast<int>(value);
    };
    out[8] = with(hp, bonus.nMaxHP);
    out[9] = with(mp, bonus.nMaxMP);
    out[7] = with(sp, bonus.nMaxSP);
    out[14] = with(crit, bonus.nCrit);
    out[13] = with(dodge, bonus.nDodge);
    // Move speed gets no share from the bone level, so it is limited in whole numbers.
    out[17] = static_cast<int>(std::clamp<long long>(speed + bonus.nMoveSpeed, std::numeric_limits<int>::min(),
                                                      std::numeric_limits<int>::max()));
    out[11] = with(attack, bonus.nAttack);
    out[12] = with(defence, bonus.nDefence);
}

CRankingDataMgr::CRankingDataMgr() {}

CRankingDataMgr::~CRankingDataMgr()
{
    for (auto& list : m_lists) _Clear(list);
}

void CRankingDataMgr::_Clear(std::vector<RankingDataBase*>& list)
{
    for (RankingDataBase* r : list) delete r;
    list.clear();
}

// The caller owns the result. Type 4 has no class and gives null like any other unlisted type. A
// new type needs a case here and its own clone, or its entries would be read as base records.
RankingDataBase* CRankingDataMgr::CreatePrototype(int type)
{
    switch (type) {
    case 1: return new RankingDataBase();
    case 2: return new RankingDataHorse();
    case 3: return new RankingDataSkill();
    case 5: return new RankingDataMK();
    case 6: return new RankingDataPet();
    case 7: return new RankingDataFP();
    default: return nullptr;
    }
}

bool CRankingDataMgr::Init(CDataParse& in)
{
    in.ReadUINT8();
    const unsigned char used = in.ReadUINT8();
    const int type = in.ReadUINT8();
    if (in.Failed()) {
        Sarnik::CLog::Log(kLog, "the ranking reply is short: dropped");
        return false;
    }
    std::unique_ptr<RankingDataBase> prototype(CreatePrototype(type));
    // An unknown type still counts as a reply: the old lists are emptied and the type and worship
    // count taken over, although the result is false. The entries are not read.
    if (!prototype) {
        for (auto& list : m_lists) _Clear(list);
        m_cWorshiped = used;
        m_nType = type;
        // Ten worships in all: with 3 used the hero has 7 left.
        if (CRole* hero = CRole::GetInstance()) hero->SetLeftWorshipNum(static_cast<char>(10 - used));
        Sarnik::CLog::Log(kLog, "unknown rank data type:%d", type);
        return false;
    }

    // Owns the new records until they are taken over. On the return for short data its destructor
    // frees those already made, and after the swaps it holds only empty lists.
    struct Fresh {
        std::vector<RankingDataBase*> lists[4];
        ~Fresh()
        {
            for (auto& list : lists) CRankingDataMgr::_Clear(list);
        }
    } fresh;
    for (auto& list : fresh.lists) {
        const int count = Count16(in);
        for (int i = 0; i < count && !in.Failed(); ++i) {
            std::unique_ptr<RankingDataBase> record(prototype->clone());
            // A record that was read whole but rejected is freed by its unique_ptr, and the loop
            // goes on with the next entry; a list can thus end up shorter than its count. Only
            // release() passes the record on to the list.
            if (record->Init(in) && !in.Failed()) list.push_back(record.release());
        }
    }
    // A reply that does not read whole is dropped: the last reply stays.
    if (in.Failed()) {
        Sarnik::CLog::Log(kLog, "the ranking reply of type %d is short: dropped", type);
        return false;
    }
    // Nothing can fail from here on, so lists, type and worship count change together. Record
    // pointers taken from the lists earlier end here, while references from GetTop5 and GetNear5
    // stay valid and show the new records.
    for (int i = 0; i < 4; ++i) {
        _Clear(m_lists[i]);
        m_lists[i].swap(fresh.lists[i]);
    }
    m_cWorshiped = used;
    m_nType = type;
    if (CRole* hero = CRole::GetInstance()) hero->SetLeftWorshipNum(static_cast<char>(10 - used));
    return true;
}

} // namespace Dax
