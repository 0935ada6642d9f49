/*
 * Turns equipment table rows, server records and reward texts into attribute totals and fight
 * power. An attribute's total is the sum of three parts: the template value in m_eq, the bonus of
 * the strengthen record for this template and level, and the appended values. Appended attributes
 * are kept in two multimaps, one with computed values and one with the original grades, filled
 * together. The template id must be set before appended attributes are added, since their value
 * ranges are looked up by it.
 */
#include "Config/CEquipment.h"

#include <cstdio>
#include <limits>

#include "Config/EquipAppendDataMgr.h"
#include "Config/StrengDataMgr.h"
#include "Config/TableColumns.h"
#include "SDK/core/CDataParse.h"
#include "Utility/IntRange.h"

namespace Dax {

namespace {

// A function-local static is created on first use, so the source can be set even during static
// initialization. An empty source is allowed; SetInstanceData then uses 0.
std::function<int()>& HeroSexSource() {
    static std::function<int()> source;
    return source;
}

// Bounds of the loop in GetFightPower. An attribute outside this range adds nothing to fight
// power.
const int kFirstAttr = EPA_MAXHP;
const int kLastAttr = EPA_MOVESPEED;

// Template 1001 at level 5 gives "1001_5", the key of the strengthen table.
std::string StrengKey(int templateId, int level) {
    return std::to_string(templateId) + "_" + std::to_string(level);
}

ItemStrengData* FindStreng(const std::string& key) {
    CItemStrengDataMgr* mgr = CItemStrengDataMgr::GetInstance();
    return mgr ? mgr->GetItemStrengData(key) : nullptr;
}

}  // namespace

void CEquipment::SetHeroSexSource(std::function<int()> source) { HeroSexSource() = std::move(source); }

CEquipment::CEquipment() {}

CEquipment::~CEquipment() {}

// The numbers are column positions in the row, so a change to the table layout has to be followed
// here. Columns shared with other items are taken by _ReadCommon.
bool CEquipment::InitTemplate(CDataParse& in) {
    CTableRow row;
    row.Read(in, ItemRowKinds());
    _ReadCommon(row);
    m_eq.nSex = row.I(4);
    m_eq.nKind = row.I(14);
    m_eq.nMaxStrengthen = row.I(16);
    m_eq.nAttack = row.I(18);
    m_eq.nDefence = row.I(19);
    m_eq.nCrit = row.I(20);
    m_eq.nDodge = row.I(21);
    m_eq.nMaxHP = row.I(22);
    m_eq.nMaxMP = row.I(23);
    m_eq.nMaxSP = row.I(24);
    m_eq.nAttackSpeed = row.I(25);
    m_eq.nSpeed = row.I(26);
    m_eq.nLuck = row.I(27);
    m_eq.strResourceNum = row.S(47);
    return true;
}

bool CEquipment::InitInstance(void* data) {
    if (!data) return false;
    SetChangeData(data);
    return true;
}

void CEquipment::SetChangeData(void* data) {
    if (!data) return;
    SInstanceRecord rec;
    // The void pointer must really point to a CDataParse; nothing checks its type.
    _ReadInstanceRecord(*static_cast<CDataParse*>(data), rec);
    SetIsBind(rec.bind);
    m_nIntensifyLV = rec.level;
    m_nAppendLevel = rec.append;
    SetLostTime(rec.lostTime);
    // The record can arrive again for the same object. Without this the multimaps would keep the
    // old attributes beside the new ones and the totals would grow.
    ClearExpandAttribute();
    m_nFullAppend = (rec.count == 6) ? 1 : 0;
    const int quality = _GetQuality(rec.count);
    for (const auto& pair : rec.pairs) {
        const int value = _GetAppendValue(static_cast<int>(m_nTempleteId), pair.first, pair.second, quality);
        // Same key and same order in both maps, so the n-th value of an attribute belongs to its
        // n-th grade.
        m_mapExpandValue.emplace(pair.first, value);
        m_mapExpandGrade.emplace(pair.first, pair.second);
    }
    m_nExtraValue = rec.extra;
    SetParameters(rec.params);
}

// Copies the whole object, with level and appended attributes; Copy takes over just the base
// item's part and the template values.
std::unique_ptr<CItem> CEquipment::Clone() const { return std::unique_ptr<CItem>(new CEquipment(*this)); }

void CEquipment::Copy(ITemplet* templet) {
    if (!templet) return;
    CItem::Copy(templet);
    if (templet->Isa(ECT_EQUIPMENT)) m_eq = static_cast<CEquipment*>(templet)->m_eq;
}

std::string CEquipment::GetItemImageName() { return CItem::GetItemImageName(); }

// Maps the number of appended attributes to a factor index: 0 and 1 give 0, 2 and 3 give 1, 4
// gives 2, 5 gives 3 and 6 gives 4.
int CEquipment::_GetQuality(int count) {
    int quality = count;
    if (count > 0) --quality;
    if (count > 2) --quality;
    return quality;
}

// Scales the table range by quality, then takes the point at grade percent of it. With a range of
// 100 to 200, quality 2 and grade 50, the range becomes 115 to 230 and the result 172.5, cut to
// 172.
int CEquipment::_GetAppendValue(int templateId, int attrType, int grade, int quality) {
    // In ten-thousandths: 10000 keeps the range, 20000 doubles it.
    static const int kQualityFactor[5] = {10000, 10500, 11500, 15000, 20000};
    int minValue = 0, maxValue = 0;
    CEquipAppendDataMgr* mgr = CEquipAppendDataMgr::GetInstance();
    if (!mgr || !mgr->GetAppendRangeValue(templateId, attrType, minValue, maxValue)) {
        ConfigLog("CEquipMent.cpp", "CEquipment::_GetAppendValue Get mod value fail!");
        // The failed lookup may have written to one of them; zeroing both makes the result 0.
        minValue = maxValue = 0;
    }
    // A server count beyond six appended attributes must not read past the factors.
    if (quality < 0) quality = 0;
    if (quality > 4) quality = 4;
    const long long factor = kQualityFactor[quality];
    // 64-bit so that large table minima cannot overflow.
    const long long low = factor * minValue / 10000;
    const long long high = factor * maxValue / 10000;
    if (grade > 100) grade = 100;
    const float fLow = static_cast<float>(low);
    const float value = (static_cast<float>(high) - fLow) * static_cast<float>(grade) / 100.0f + fLow;
    // Converting a float outside the int range is undefined, so the limits are tested first. The
    // negated comparison also catches NaN.
    if (!(value < static_cast<float>(std::numeric_limits<int>::max()))) return std::numeric_limits<int>::max();
    if (!(value > static_cast<float>(std::numeric_limits<int>::min()))) return std::numeric_limits<int>::min();
    return static_cast<int>(value);
}

// Level 0 has no bonus and luck is not strengthened here, so neither looks up a record.
int CEquipment::_GetStrengValue(EPlayerAttributes attr) {
    if (m_nIntensifyLV == 0 || attr == EPA_LUCK) return 0;
    const ItemStrengData* rec = FindStreng(StrengKey(static_cast<int>(m_nTempleteId), m_nIntensifyLV));
    return rec ? rec->GetBonus(attr) : 0;
}

int CEquipment::FightPowerFactor(EPlayerAttributes attr) {
    switch (attr) {
        case EPA_MAXHP: return 2;
        case EPA_MAXMP: return 1;
        case EPA_MAXSP: return 1;
        case EPA_ATTACK: return 14;
        case EPA_DEFENCE: return 10;
        case EPA_DODGE: return 40;
        case EPA_CRIT: return 40;
        case EPA_LUCK: return 8;
        case EPA_ATTACKSPEED: return 25;
        case EPA_MOVESPEED: return 15;
        default: return 0;
    }
}

int CEquipment::_BaseValue(int attrType) const {
    switch (attrType) {
        case EPA_MAXHP: return m_eq.nMaxHP;
        case EPA_MAXMP: return m_eq.nMaxMP;
        case EPA_MAXSP: return m_eq.nMaxSP;
        case EPA_ATTACK: return m_eq.nAttack;
        case EPA_DEFENCE: return m_eq.nDefence;
        case EPA_DODGE: return m_eq.nDodge;
        case EPA_CRIT: return m_eq.nCrit;
        case EPA_LUCK: return m_eq.nLuck;
        case EPA_ATTACKSPEED: return m_eq.nAttackSpeed;
        case EPA_MOVESPEED: return m_eq.nSpeed;
        default: return 0;
    }
}

int CEquipment::_Total(int attrType) {
    // Widened before adding, so three large parts cannot overflow; the sum is then held to the int
    // range.
    const long long total = static_cast<long long>(_BaseValue(attrType)) +
                            _GetStrengValue(static_cast<EPlayerAttributes>(attrType)) + GetExpandAttrValue(attrType);
    if (total > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
    if (total < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
    return static_cast<int>(total);
}

int CEquipment::GetTotalAttack() { return _Total(EPA_ATTACK); }
int CEquipment::GetTotalDefence() { return _Total(EPA_DEFENCE); }
int CEquipment::GetTotalCrit() { return _Total(EPA_CRIT); }
int CEquipment::GetTotalDodge() { return _Total(EPA_DODGE); }
int CEquipment::GetTotalMaxHP() { return _Total(EPA_MAXHP); }
int CEquipment::GetTotalMaxMP() { return _Total(EPA_MAXMP); }
int CEquipment::GetTotalMaxSp() { return _Total(EPA_MAXSP); }
int CEquipment::GetTotalAttackSpeed() { return _Total(EPA_ATTACKSPEED); }
int CEquipment::GetTotalSpeed() { return _Total(EPA_MOVESPEED); }

// The arguments choose the strengthen record; base and appended values are still this object's
// own. With 100 attack and 500 max HP the sum is 100 * 14 + 500 * 2 = 2400, which gives 240.
int CEquipment::GetFightPower(int templateId, int strengthenLevel) {
    if (templateId == -1) templateId = static_cast<int>(m_nTempleteId);
    if (strengthenLevel == -1) strengthenLevel = m_nIntensifyLV;
    const ItemStrengData* rec = FindStreng(StrengKey(templateId, strengthenLevel));
    long long sum = 0;
    for (int type = kFirstAttr; type <= kLastAttr; ++type) {
        // Reads the bonus from rec rather than through _GetStrengValue, which knows just the
        // current level. A missing record counts as no bonus.
        const long long value = static_cast<long long>(_BaseValue(type)) + (rec ? rec->GetBonus(type) : 0) +
                                GetExpandAttrValue(type);
        sum += value * _GetFightPowerFactor(static_cast<EPlayerAttributes>(type));
    }
    return ClampToInt(sum / 10);
}

int CEquipment::GetStreng10FightPower() {
    // Tested first, because GetFightPower would otherwise return the power without any strengthen
    // bonus.
    if (!FindStreng(StrengKey(static_cast<int>(m_nTempleteId), 10))) return 0;
    return GetFightPower(-1, 10);
}

int CEquipment::GetExpandAttrValue(int attrType) const {
    // 64-bit, held to the int range: a record may append the same attribute many times.
    long long sum = 0;
    auto range = m_mapExpandValue.equal_range(attrType);
    for (auto it = range.first; it != range.second; ++it) sum += it->second;
    if (sum > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
    if (sum < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
    return static_cast<int>(sum);
}

// The value is computed once, with the quality for m_nAppendLevel at the time of the call; a later
// change of that level does not recompute it.
void CEquipment::AddExpandAttribute(int attrType, int grade) {
    const int value = _GetAppendValue(static_cast<int>(m_nTempleteId), attrType, grade, _GetQuality(m_nAppendLevel));
    m_mapExpandValue.emplace(attrType, value);
    m_mapExpandGrade.emplace(attrType, grade);
}

void CEquipment::ClearExpandAttribute() {
    m_mapExpandValue.clear();
    m_mapExpandGrade.clear();
}

void CEquipment::SetInstanceData(ITemplet* templet, std::string text) {
    if (!templet) return;
    // Sets the template id that AddExpandAttribute needs, so it has to come before the parsing.
    Copy(templet);
    if (!templet->Isa(ECT_ITEM)) return;

    const int heroSex = HeroSexSource() ? HeroSexSource()() : 0;
    int appended = 0;
    std::string::size_type start = 0;
    while (start <= text.size()) {
        std::string::size_type end = text.find(';', start);
        const std::string entry = text.substr(start, end == std::string::npos ? std::string::npos : end - start);
        // After the last entry start moves past text.size(), which ends the loop.
        start = (end == std::string::npos) ? text.size() + 1 : end + 1;
        if (entry.empty()) continue;

        int itemId = 0, count = 0, sex = 0, level = 0;
        // "1001_1_0_5_3|50,4|80" gives id 1001, count 1, sex 0 and level 5. Fields a short entry
        // lacks stay 0.
        std::sscanf(entry.c_str(), "%d_%d_%d_%d", &itemId, &count, &sex, &level);
        if (sex != 0 && sex != heroSex) continue;
        m_nIntensifyLV = static_cast<unsigned char>(level);

        // Takes what follows the last underscore, here "3|50,4|80", which adds two attributes. In
        // an entry without attributes this is the level, which has no pair and ends the loop at
        // once.
        std::string attrs = entry.substr(entry.find_last_of('_') + 1);
        while (!attrs.empty()) {
            int type = 0, grade = 0;
            // A piece without a type|grade pair ends the entry's attribute list.
            if (std::sscanf(attrs.c_str(), "%d|%d", &type, &grade) != 2) break;
            AddExpandAttribute(type, grade);
            ++appended;
            std::string::size_type comma = attrs.find(',');
            if (comma == std::string::npos) break;
            attrs.erase(0, comma + 1);
        }
    }
    // Counts the attributes of all accepted entries together, whereas the strengthen level is that
    // of the last accepted one.
    m_nAppendLevel = static_cast<unsigned char>(appended);
}

}  // namespace Dax
