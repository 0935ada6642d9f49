#include "Config/HorseData.h"

#include "Config/TableColumns.h"
#include "Engine/Files.h"
#include "SDK/core/CDataParse.h"
#include "SDK/xml/CXmlParser.h"

namespace Dax {

namespace {

template <class Record, class ReadFn>
int LoadInto(const char* fileName, std::vector<std::unique_ptr<Record>>& out, ReadFn read) {
    return LoadTableRows<Record>(STableFile(fileName), read,
                                 [&out](std::unique_ptr<Record> r) { out.push_back(std::move(r)); });
}

template <class Record>
Record* FindByKey(const std::vector<std::unique_ptr<Record>>& records, const std::string& key) {
    for (const auto& r : records)
        if (r->strKey == key) return r.get();
    return nullptr;
}

}  // namespace

CHorseDataMgr::CHorseDataMgr() : CSingleton("Classes/Config/HorseData", "CHorseDataMgr", 14) { Init(); }

CHorseDataMgr::~CHorseDataMgr() { Clear(); }

int CHorseDataMgr::Init() {
    // Each table is read only when every earlier one was.
    return Init_HorseConfig() && Init_HorseSkill() && Init_HorseBasic() && Init_HorseAdd() &&
                   Init_HorseSkillExp()
               ? 1
               : 0;
}

int CHorseDataMgr::Init_HorseConfig() {
    engine::Files* files = engine::Files::getInstance();
    const std::string full = files->fullPathForFilename("Config/database/horse.xml");
    if (full.empty() || !files->isFileExist(full)) return 1;
    CXmlParser parser;
    if (parser.LoadXmlResource(full)) parser.GetInt(m_nDrugLevelLimit, "horse", "druglevlimit");
    return 1;
}

int CHorseDataMgr::Init_HorseSkill() {
    static const std::string kinds = ColumnKinds(12, {2, 11, 12});
    return LoadInto("d_horse_skills.res", m_vecSkill, [](CDataParse& in, SHorseSkill& s) {
        CTableRow r;
        r.Read(in, kinds);
        s.nSkillId = static_cast<unsigned short>(r.I(1));
        s.strKept2 = r.S(2);
        s.cShowGrade = static_cast<unsigned char>(r.I(3));
        s.cOpenGrade = static_cast<unsigned char>(r.I(4));
        for (int i = 0; i < 6; ++i) s.nKept[i] = r.I(5 + i);
        s.strKept11 = r.S(11);
        s.strKept12 = r.S(12);
    });
}

int CHorseDataMgr::Init_HorseBasic() {
    static const std::string kinds = ColumnKinds(27, {2, 3, 19, 23, 24, 25});
    return LoadInto("d_horse_basic.res", m_vecBasic, [](CDataParse& in, SHorseBasic& b) {
        CTableRow r;
        r.Read(in, kinds);
        auto u8 = [&r](int c) { return static_cast<unsigned char>(r.I(c)); };
        auto u16 = [&r](int c) { return static_cast<unsigned short>(r.I(c)); };
        auto s16 = [&r](int c) { return static_cast<short>(r.I(c)); };
        b.cGrade = u8(1);
        b.strName = r.S(2);
        b.strKept3 = r.S(3);
        b.cKept4 = u8(4);
        b.nKept5 = s16(5);
        b.nKept6 = s16(6);
        b.nLookId = u16(7);
        b.nKept8 = s16(8);
        b.cLevelCap = u8(9);
        b.cSkillLevelCap = u8(10);
        b.nPotential = u16(11);
        b.cNeedLevel = u8(12);
        b.nMoney = u16(13);
        b.nItemId = u16(14);
        b.nItemNum = u16(15);
        b.nKept16 = s16(16);
        b.nKept17 = s16(17);
        b.strKept19 = r.S(19);
        b.nKept20 = s16(20);
        b.nKept21 = s16(21);
        b.nBlessMax = u16(22);
        b.strKept23 = r.S(23);
        b.strKept24 = r.S(24);
        b.strKept25 = r.S(25);
        b.nKept26 = r.I(26);
        b.cKept27 = u8(27);
    });
}

int CHorseDataMgr::Init_HorseAdd() {
    static const std::string kinds = ColumnKinds(12, {1});
    return LoadInto("d_horse_addition.res", m_vecAdd, [](CDataParse& in, SHorseAdd& a) {
        CTableRow r;
        r.Read(in, kinds);
        a.strKey = r.S(1);
        a.cKept2 = static_cast<unsigned char>(r.I(2));
        a.cKept3 = static_cast<unsigned char>(r.I(3));
        unsigned short* values[] = {&a.nAttack, &a.nDefence, &a.nCrit,         &a.nDodge,     &a.nMaxHP,
                                    &a.nMaxMP,  &a.nMaxSP,   &a.nAttackSpeed, &a.nMoveSpeed};
        for (int i = 0; i < 9; ++i) *values[i] = static_cast<unsigned short>(r.I(4 + i));
    });
}

int CHorseDataMgr::Init_HorseSkillExp() {
    return LoadInto("d_horse_skill_exp.res", m_vecSkillExp, [](CDataParse& in, SHorseSkillExp& e) {
        e.strKey = in.ReadString();
        e.nExp = in.ReadINT();
    });
}

void CHorseDataMgr::Clear() {
    m_vecSkillExp.clear();
    m_vecBasic.clear();
    m_vecAdd.clear();
    m_vecSkill.clear();
}

SHorseSkill* CHorseDataMgr::GetHorseSkill(int skillId) const {
    for (const auto& s : m_vecSkill)
        if (static_cast<int>(s->nSkillId) == skillId) return s.get();
    return nullptr;
}

SHorseBasic* CHorseDataMgr::GetHorseBasic(char grade) const {
    for (const auto& b : m_vecBasic)
        if (b->cGrade == static_cast<unsigned char>(grade)) return b.get();
    return nullptr;
}

SHorseAdd* CHorseDataMgr::GetHorseAdd(const std::string& key) const { return FindByKey(m_vecAdd, key); }

SHorseSkillExp* CHorseDataMgr::GetHorseSkillExp(const std::string& key) const {
    return FindByKey(m_vecSkillExp, key);
}

}  // namespace Dax
