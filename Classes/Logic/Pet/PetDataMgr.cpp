/*
 * Keeps the pet templates, their fight values by level and the hero's own pets, and applies the
 * server's pet messages to them. Init reads two tables, while MessageProc hands each message to
 * its handler. Handlers parse into local staging objects and touch the stored pets after the data
 * proved complete, so a cut message changes no pet. Messages with a full record replace the stored
 * object; the others edit it in place. The manager owns the pet records, keyed by template id, so
 * there is at most one pet per template.
 */
#include "Logic/Pet/PetDataMgr.h"

#include <cstdlib>
#include <cstring>
#include <limits>

#include "Config/TableFile.h"
#include "SDK/core/CDataBuff.h"
#include "SDK/core/CDataParse.h"
#include "SDK/core/CLoging.h"
#include "Utility/SendMsg.h"
#include "Message/MsgIds.h"

namespace Dax {

namespace {

const char kSourcePath[] = "Classes/Logic/Pet/PetDataMgr.cpp";
// The inflater of both pet tables reserves and grows by this much.
const unsigned kTableStep = 4080;
const unsigned long kCompanionPet = 2;
void Post(unsigned id) { SendMsg(id, nullptr, 0); }

// The value travels as a signed int of the same bits; a receiver has to cast it back.
void PostInt(unsigned id, unsigned value) {
    CDataBuff out;
    out.PushInt(static_cast<int>(value));
    SendMsg(id, out.GetData(), static_cast<unsigned>(out.GetLength()));
}

// "1001_2;1002_5": entries kept up to the first bad one.
void ReadItemList(const std::string& text, CPetTemplateAttribute::ItemList& items) {
    size_t start = 0;
    while (start < text.size()) {
        // The last entry has no separator after it, so the end of the text closes it. A trailing
        // semicolon adds no entry, because start then equals the size.
        size_t end = text.find(';', start);
        if (end == std::string::npos) end = text.size();
        const std::string entry = text.substr(start, end - start);
        if (entry.size() > 127) {
            ReportNoFileInfo("道具列表数据异常[%s]", text.c_str());
            return;
        }
        // "1001_2;1002;1003_1" yields just (1001, 2): the entry without a bar ends the reading and
        // the third is not looked at.
        const size_t bar = entry.find('_');
        if (bar == std::string::npos) {
            ReportNoFileInfo("道具列表数据异常[%s]. 缺少_号", text.c_str());
            return;
        }
        const unsigned long item = std::strtoul(entry.substr(0, bar).c_str(), nullptr, 10);
        const unsigned long count = std::strtoul(entry.substr(bar + 1).c_str(), nullptr, 10);
        items.emplace_back(static_cast<unsigned int>(item), static_cast<unsigned short>(count));
        start = end + 1;
    }
}

// "301;302;0;303": numbers up to the end or the first 0.
void ReadSkillList(const std::string& text, std::vector<unsigned int>& skills) {
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find(';', start);
        if (end == std::string::npos) end = text.size();
        // strtoul gives 0 for text without a number, so an empty entry ends the list just like a
        // written 0: "301;;303" keeps 301.
        const unsigned long skill = std::strtoul(text.substr(start, end - start).c_str(), nullptr, 10);
        if (skill == 0) return;
        skills.push_back(static_cast<unsigned int>(skill));
        start = end + 1;
    }
}

// Sums of the server's values are held to the int range instead of overflowing.
int AddHeld(int a, long long b) {
    // Added in 64 bits first: 2147483000 + 1000 is 2147484000, which is held at 2147483647. The
    // second operand is 64-bit so that a caller can pass the negation of any int.
    const long long sum = static_cast<long long>(a) + b;
    if (sum > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
    if (sum < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
    return static_cast<int>(sum);
}

// Steps over int columns that are not kept. The count has to match the layout, or each later field
// is read from the wrong place.
void Skip(CDataParse& in, int count) {
    for (int i = 0; i < count; ++i) in.ReadINT();
}

// Both pet tables inflate in steps of kTableStep and go to the report on a fault.
bool OpenPetTable(const char* name, CTableReader& table) {
    STableFile file(name);
    file.logStyle = ETableLog::kReport;
    file.reserve = kTableStep;
    file.growth = kTableStep;
    return table.Open(file) == CTableReader::kReady;
}

// A count of pairs, then that many (id, value); false when the count is negative.
bool ReadPairs(CDataParse& in, std::vector<std::pair<int, int>>& pairs) {
    // On false the vector may already hold some pairs, so callers use it only after true. The loop
    // also stops at the first failed read, whatever the count promised.
    const short count = in.ReadINT16();
    if (count < 0) return false;
    for (short i = 0; i < count && !in.Failed(); ++i) {
        const int attribute = in.ReadINT();
        const int value = in.ReadINT();
        pairs.emplace_back(attribute, value);
    }
    return !in.Failed();
}

}  // namespace

// The reads follow the column order, skipped columns included, so adding or moving one shifts
// everything after it. Both lists are cleared before they are filled, which lets an object be read
// again.
bool CPetTemplateAttribute::Init(CDataParse& in) {
    m_strName = in.ReadString();
    // Read as a full int and narrowed afterwards: the width of the read follows the column, not
    // the member.
    m_nShowRoleLv = static_cast<unsigned short>(in.ReadINT());
    m_nMilitaryLv = in.ReadINT();
    m_nNeedPet = in.ReadINT();
    m_nRoleLv = static_cast<unsigned short>(in.ReadINT());
    m_nNeedTask = in.ReadINT();
    m_needItems.clear();
    ReadItemList(in.ReadString(), m_needItems);
    Skip(in, 2);
    m_nConsumeMoney = in.ReadINT();
    Skip(in, 1);
    m_nMaxLv = static_cast<unsigned short>(in.ReadINT());
    // Stops in the middle of the row, so the reader is not at the start of the next one. That is
    // why _LoadTemplates ends its loop on false.
    if (m_nMaxLv == 0) {
        ReportNoFileInfo("读取侍宠[%s]最大可升级等级失败", m_strName.c_str());
        return false;
    }
    m_strSceneRes = in.ReadString();
    m_strPanelRes = in.ReadString();
    Skip(in, 1);
    m_nPortrait = in.ReadINT();
    Skip(in, 3);
    m_nFitTimes = static_cast<unsigned char>(in.ReadINT());
    m_nFitPerDay = static_cast<unsigned char>(in.ReadINT());
    m_nFirstAttack = in.ReadINT();
    m_nFirstDefence = in.ReadINT();
    m_nFirstCrit = in.ReadINT();
    m_nFirstDodge = in.ReadINT();
    m_nFirstLife = in.ReadINT();
    m_nFirstMagic = in.ReadINT();
    m_nFitAttack = in.ReadINT();
    m_nFitDefence = in.ReadINT();
    m_nFitCrit = in.ReadINT();
    m_nFitDodge = in.ReadINT();
    m_nFitLife = in.ReadINT();
    m_nFitMagic = in.ReadINT();
    Skip(in, 2);
    m_nFitMoney = in.ReadINT();
    Skip(in, 9);
    m_nTalentSkill = in.ReadINT();
    m_shiftSkills.clear();
    ReadSkillList(in.ReadString(), m_shiftSkills);
    m_nSkillSlots = static_cast<unsigned char>(in.ReadINT());
    Skip(in, 1);
    in.ReadString();
    m_nQuality = static_cast<unsigned short>(in.ReadINT());
    m_nMLDay = in.ReadINT();
    m_nMLAttack = in.ReadINT();
    m_nMLDefence = in.ReadINT();
    m_nMLCrit = in.ReadINT();
    m_nMLDodge = in.ReadINT();
    m_nMLHP = in.ReadINT();
    m_nMLMP = in.ReadINT();
    Skip(in, 2);
    m_nMLZhenQi = in.ReadINT();
    m_nMLMoney = in.ReadINT();
    in.ReadString();
    Skip(in, 1);
    m_nMLMax = in.ReadINT();
    // A row cut anywhere after the level check is noticed here, with the fields already assigned.
    return !in.Failed();
}

// Starts behind the key column, which _LoadLevels has read. It returns nothing, so the caller has
// to ask the reader whether the row was complete.
void SFightDataByLv::Init(CDataParse* in) {
    in->ReadINT();
    in->ReadString();
    in->ReadINT();
    nMaxHP = in->ReadUINT();
    nAttack = in->ReadINT();
    nAttackSpeed = static_cast<unsigned short>(in->ReadINT());
    nCrit = static_cast<unsigned short>(in->ReadINT());
    nDodge = in->ReadINT();
    Skip(*in, 2);
    nMoveSpeed = static_cast<unsigned short>(in->ReadINT());
    in->ReadINT();
}

// Adds a training value to the running totals and also notes it as part of the latest training, so
// that OnServMLResult can take it out again. With (1, 100) stored, merging (1, 20) leaves (1, 120)
// in the totals and (1, 20) in the latest list.
void CRolePetInstAttrib::_MergeML(int attribute, int value) {
    if (value == 0) return;
    bool merged = false;
    for (auto& pair : m_addAttribs) {
        if (pair.first == attribute) {
            pair.second = AddHeld(pair.second, value);
            merged = true;
            break;
        }
    }
    if (!merged) m_addAttribs.emplace_back(attribute, value);
    m_latestML.emplace_back(attribute, value);
}

// On false some members may already be overwritten, so the message handlers read into a staging
// record, not into a stored pet.
bool CRolePetInstAttrib::Init(CDataParse& in, unsigned int* templateId) {
    m_llInstID = in.ReadINT_64();
    const unsigned int petTemplate = in.ReadUINT();
    // Handed out before the checks, so the caller's variable is written even when the record is
    // refused.
    if (templateId) *templateId = petTemplate;
    // Tested before the zero checks, so that a cut record is not reported as one with a zero id.
    if (in.Failed()) return false;
    if (petTemplate == 0) {
        ReportNoFileInfo("从数据包中读取的宠物模板ID为0");
        return false;
    }
    if (m_llInstID == 0) {
        ReportNoFileInfo("从数据包中读取的宠物实例ID为0");
        return false;
    }
    m_nLevel = in.ReadINT();
    m_nCurLife = in.ReadINT();
    m_nMaxLife = in.ReadINT();
    Skip(in, 4);
    m_nMoveSpeed = in.ReadINT();
    m_bFight = in.ReadUINT8() != 0;
    m_nRelive = in.ReadINT();
    m_nFitTotal = static_cast<unsigned short>(in.ReadINT());
    m_nFitToday = static_cast<unsigned short>(in.ReadINT());
    Skip(in, 1);
    m_nMLTotal = in.ReadINT();
    m_nMLToday = in.ReadINT();
    Skip(in, 1);
    const short skills = in.ReadINT16();
    if (in.Failed() || skills < 0) return false;
    m_skills.clear();
    for (short i = 0; i < skills; ++i) {
        SSkillInfo skill;
        if (!ReadSkillInfoFromDataParser(in, skill)) {
            // Past a bad entry the rest of the record cannot be placed.
            if (!in.Failed()) ReportNoFileInfo("解析技能数据失败");
            return false;
        }
        m_skills.push_back(skill);
    }
    // Both lists are read completely before the members change. The added values go in first and
    // the training values are merged on top: added (1, 100) and training (1, 20) give a total of
    // 120. Zero values are dropped from both.
    AttribList added;
    AttribList training;
    if (!ReadPairs(in, added) || !ReadPairs(in, training)) return false;
    m_addAttribs.clear();
    m_latestML.clear();
    for (const auto& pair : added)
        if (pair.second != 0) m_addAttribs.push_back(pair);
    for (const auto& pair : training) _MergeML(pair.first, pair.second);
    return !in.Failed();
}

CPetDataMgr::CPetDataMgr() {}

CPetDataMgr::~CPetDataMgr() {
    Destory();
    ClearPetInstData();
}

namespace {
void DestroyAtExit() { CPetDataMgr::DestroyInstance(); }
}  // namespace

// Creates the manager on first use, with empty tables until Init runs. The function-local static
// registers the exit handler once, even if the instance is destroyed and made again.
CPetDataMgr* CPetDataMgr::Inst() {
    if (!GetInstance()) {
        static const bool s_registered = std::atexit(&DestroyAtExit) == 0;
        (void)s_registered;
        Create();
    }
    return GetInstance();
}

// False means the table could not be opened. A bad row ends the reading but still returns true,
// and the rows before it are kept.
bool CPetDataMgr::_LoadLevels() {
    CTableReader table;
    if (!OpenPetTable("d_petattribute.res", table)) return false;
    CDataParse& in = table.In();
    int rows = 0;
    while (table.NextRow()) {
        ++rows;
        const std::string key = in.ReadString();
        if (key.empty() || in.Failed()) {
            ReportNoFileInfo("读取数据失败");
            return true;
        }
        const size_t bar = key.find('_');
        if (bar == std::string::npos) {
            ReportNoFileInfo("解析ID_Lv对中，没有'_'号");
            return true;
        }
        // The key "1001_5" becomes template 1001, level 5.
        const unsigned int templateId =
            static_cast<unsigned int>(std::strtoul(key.substr(0, bar).c_str(), nullptr, 10));
        const unsigned short level =
            static_cast<unsigned short>(std::strtoul(key.substr(bar + 1).c_str(), nullptr, 10));
        const auto pair = std::make_pair(templateId, static_cast<int>(level));
        // The first row of a key wins. A repeated one is still read in full below, since that is
        // what moves the reader on to the next row.
        const bool repeated = m_fight.count(pair) != 0;
        if (repeated)
            ReportNoFileInfo("表中有重复的数据[%d_%d]", static_cast<int>(templateId), static_cast<int>(level));
        SFightDataByLv row;
        row.Init(&in);
        // A row cut by the end of the data is not kept.
        if (in.Failed()) {
            ReportNoFileInfo("读取数据失败");
            return true;
        }
        if (!repeated) m_fight.emplace(pair, row);
    }
    // The data ended before the rows the count promised: the next key lies past the end.
    if (rows < table.RowCount()) ReportNoFileInfo("读取数据失败");
    return true;
}

bool CPetDataMgr::_LoadTemplates() {
    CTableReader table;
    if (!OpenPetTable("d_petinfo.res", table)) return false;
    CDataParse& in = table.In();
    while (table.NextRow()) {
        const unsigned int templateId = in.ReadUINT();
        // Checked before the map is indexed, so a failed id read creates no empty template.
        if (in.Failed()) break;
        if (m_templates.count(templateId)) {
            ReportNoFileInfo("表中有重复的数据 [%d]", static_cast<int>(templateId));
            // Reads the repeated row into a throwaway object to get past it; the template loaded
            // first stays.
            CPetTemplateAttribute scratch;
            if (!scratch.Init(in)) break;
            continue;
        }
        // A row that stops the reading keeps the columns read before it.
        if (!m_templates[templateId].Init(in)) break;
    }
    return true;
}

// The loaded flag is set after both tables opened. If the second fails, the levels already read
// remain but the manager does not count as loaded.
bool CPetDataMgr::Init() {
    if (!_LoadLevels()) return false;
    if (!_LoadTemplates()) return false;
    m_bLoaded = true;
    return true;
}

// Drops the hero's pets along with the tables, so pointers from the getters are invalid
// afterwards.
void CPetDataMgr::Destory() {
    m_templates.clear();
    m_fight.clear();
    ClearPetInstData();
    m_bLoaded = false;
}

CPetTemplateAttribute* CPetDataMgr::GetPetTPData(unsigned int templateId) {
    // Templates given by hand (tests, tools) count as loaded.
    if (!m_bLoaded && m_templates.empty()) {
        ReportSingletonMisuse(kSourcePath, "GetPetTPData", 317);
        return nullptr;
    }
    auto it = m_templates.find(templateId);
    return it == m_templates.end() ? nullptr : &it->second;
}

// Looks for exactly this level and returns null when the table has no row for it; no nearby level
// is substituted.
const SFightDataByLv* CPetDataMgr::GetFightDataByLv(unsigned int templateId, int level) const {
    auto it = m_fight.find(std::make_pair(templateId, level));
    return it == m_fight.end() ? nullptr : &it->second;
}

// The manager keeps ownership. The pointer goes stale as soon as a message replaces this pet's
// record or the whole list, so fetch it again instead of storing it.
CRolePetInstAttrib* CPetDataMgr::GetPetInstData(unsigned long templateId) {
    auto it = m_pets.find(templateId);
    return it == m_pets.end() ? nullptr : it->second;
}

// Searches all pets, because the map is keyed by template id. The output is written on a match and
// left alone otherwise.
CRolePetInstAttrib* CPetDataMgr::GetPetInstData(unsigned long long instanceId, unsigned long* templateId) {
    for (auto& entry : m_pets) {
        if (entry.second && entry.second->GetInstID() == instanceId) {
            if (templateId) *templateId = entry.first;
            return entry.second;
        }
    }
    return nullptr;
}

// Returns the first pet flagged as fighting, or 0 when there is none.
unsigned long CPetDataMgr::GetInScenePetTPID() const {
    for (const auto& entry : m_pets)
        if (entry.second && entry.second->GetIsFight()) return entry.first;
    return 0;
}

// Rewrites the flag of every pet, so at most one remains fighting; an id that is not in the list,
// such as 0, takes all of them out.
void CPetDataMgr::SetInScenePetTPID(unsigned long templateId) {
    for (auto& entry : m_pets)
        if (entry.second) entry.second->_SetIsFight(entry.first == templateId);
}

// Each id is followed by a comma, the last one too: a single pet 2 gives "2,", no pets give an
// empty string.
std::string CPetDataMgr::GetOpenPetID() const {
    std::string ids;
    for (const auto& entry : m_pets) ids += std::to_string(entry.first) + ",";
    return ids;
}

// Overwrites an existing template, whereas the table loader keeps the first.
void CPetDataMgr::AddTemplate(unsigned int templateId, const CPetTemplateAttribute& record) {
    m_templates[templateId] = record;
}

void CPetDataMgr::AddFightData(unsigned int templateId, int level, const SFightDataByLv& data) {
    m_fight[std::make_pair(templateId, level)] = data;
}

// Indexing creates a null slot for a new pet. An existing record is assigned in place, so pointers
// to it stay valid, unlike with _Replace.
void CPetDataMgr::AddPetInstData(unsigned long templateId, const CRolePetInstAttrib& record) {
    CRolePetInstAttrib*& slot = m_pets[templateId];
    if (slot)
        *slot = record;
    else
        slot = new CRolePetInstAttrib(record);
}

void CPetDataMgr::ClearPetInstData() {
    for (auto& entry : m_pets) delete entry.second;
    m_pets.clear();
}

void CPetDataMgr::Update(float dt) { (void)dt; }

// Asks the server to choose the first shift skill of the pet's template. Nothing is sent when the
// pet or its template is unknown or the template lists no shift skill.
bool CPetDataMgr::_SelFirstSelSkill(unsigned long templateId) {
    CRolePetInstAttrib* pet = GetPetInstData(templateId);
    auto it = m_templates.find(static_cast<unsigned int>(templateId));
    if (!pet || it == m_templates.end() || it->second.GetShiftSkills().empty()) return false;
    CDataBuff request;
    request.PushInt(static_cast<int>(MsgId::kPetChooseSkill));
    request.PushUInt64(pet->GetInstID());
    request.PushInt(1);
    request.PushInt(static_cast<int>(it->second.GetShiftSkills().front()));
    SendMsgToServer(request.GetData(), static_cast<unsigned>(request.GetLength()));
    return true;
}

// Deletes the old object and stores a copy of the staged one, so earlier pointers to this pet are
// dead. The result tells whether there was an old one.
bool CPetDataMgr::_Replace(const SStagedPet& staged) {
    CRolePetInstAttrib*& slot = m_pets[staged.templateId];
    const bool replaced = slot != nullptr;
    delete slot;
    slot = new CRolePetInstAttrib(staged.record);
    return replaced;
}

// Opens the countdown for a pet that is in the fight and has a positive relive count. The count is
// sent as a float after the template id.
void CPetDataMgr::_PostRelive(const SStagedPet& staged) {
    if (staged.record.GetReliveCount() <= 0 || !staged.record.GetIsFight()) return;
    CDataBuff out;
    out.PushInt(static_cast<int>(staged.templateId));
    out.PushFloat(static_cast<float>(staged.record.GetReliveCount()));
    SendMsg(MsgId::kPetReliveOpen, out.GetData(), static_cast<unsigned>(out.GetLength()));
}

bool CPetDataMgr::_ReadOne(unsigned int id, const void* payload, unsigned int length, SStagedPet& staged) {
    CDataParse in(payload, length);
    if (!staged.record.Init(in, &staged.templateId) || in.Failed()) {
        ReportNoFileInfo("宠物消息[%u]不完整(%u字节)，已丢弃", id, length);
        return false;
    }
    return true;
}

// Gives -1 for a refused record, 0 for a pet new to the list and 1 for a replaced one. The
// template id is written in the last two cases only.
int CPetDataMgr::_OneRecord(unsigned int id, const void* payload, unsigned int length, unsigned int* templateId) {
    SStagedPet staged;
    if (!_ReadOne(id, payload, length, staged)) return -1;
    *templateId = staged.templateId;
    const bool replaced = _Replace(staged);
    _PostRelive(staged);
    return replaced ? 1 : 0;
}

bool CPetDataMgr::_OnServInitPetList(const void* payload, unsigned int length) {
    CDataParse in(payload, length);
    const short count = in.ReadINT16();
    std::vector<SStagedPet> staged;
    // The list is taken whole or not at all: with a count of 3 and a cut second record, the old
    // pets stay. A count of 0 is valid and empties the list.
    bool whole = !in.Failed() && count >= 0;
    for (short i = 0; whole && i < count; ++i) {
        SStagedPet pet;
        whole = pet.record.Init(in, &pet.templateId) && !in.Failed();
        if (whole) staged.push_back(pet);
    }
    if (!whole) {
        ReportNoFileInfo("宠物列表[110101]不完整(%u字节)，已丢弃", length);
        return false;
    }
    ClearPetInstData();
    for (const SStagedPet& pet : staged) {
        _Replace(pet);
        _PostRelive(pet);
    }
    if (GetPetInstData(kCompanionPet)) Post(MsgId::kFirstRechargeButtonOff);
    return true;
}

bool CPetDataMgr::_OnServAddPet(const void* payload, unsigned int length) {
    SStagedPet staged;
    if (!_ReadOne(110102, payload, length, staged)) return false;
    // A pet already in the list is reported and replaced all the same, and the steps below run for
    // it too.
    if (_Replace(staged)) ReportNoFileInfo("重复添加宠物，模板ID[%u]", staged.templateId);
    _PostRelive(staged);
    // Has to follow _Replace, since the instance id is looked up in the stored list.
    _SelFirstSelSkill(staged.templateId);
    PostInt(MsgId::kPetGained, staged.templateId);
    if (staged.templateId == kCompanionPet) {
        Post(MsgId::kFirstRechargeClose);
        Post(MsgId::kFirstRechargeButtonOff);
    }
    return true;
}

bool CPetDataMgr::_OnServRelive(const void* payload, unsigned int length) {
    // Handled first: if the record still carries a relive count, _PostRelive opens the countdown,
    // and the close below then comes after it.
    const bool taken = _OnServRecord(110107, payload, length);
    // The pet is back whatever its record held: the countdown closes even when the record is refused.
    Post(MsgId::kPetReliveClose);
    return taken;
}

bool CPetDataMgr::_OnServRecord(unsigned int id, const void* payload, unsigned int length) {
    unsigned int templateId = 0;
    const int replaced = _OneRecord(id, payload, length, &templateId);
    // A refused record (-1) returns false and a replaced one (1) true; just the newly added pet
    // goes on to the reports.
    if (replaced != 0) return replaced > 0;
    // A record of a pet the list lacks is kept all the same; only the report differs by message.
    switch (id) {
    case 110103: ReportNoFileInfo("改变宠物信息时,宠物并不在列表中。模板ID[%u]", templateId); break;
    case 110106: ReportNoFileInfo("宠物死亡时,宠物并不在列表中。模板ID[%u]", templateId); break;
    case 110107: ReportNoFileInfo("宠物复活时,宠物并不在列表中。模板ID[%u]", templateId); break;
    case 110108: ReportNoFileInfo("宠物出战时,宠物并不在列表中。模板ID[%u]", templateId); break;
    case 110109: ReportNoFileInfo("宠物休息时,宠物并不在列表中。模板ID[%u]", templateId); break;
    case 110112: ReportNoFileInfo("清空模板ID为[%u]的宠物,该宠物不在宠物实例表中", templateId); break;
    default: break;
    }
    return true;
}

// Reads the layout the fit and training results share; skipByte covers the extra byte that 110104
// has and 110115 lacks. The result may be used only when a pet is returned, as null stands for
// both cut data and an unknown pet.
CRolePetInstAttrib* CPetDataMgr::_ReadCultivation(unsigned int id, const void* payload, unsigned int length,
                                                  bool skipByte, SCultivation& result) {
    CDataParse in(payload, length);
    const unsigned long long instanceId = in.ReadINT_64();
    result.total = in.ReadINT();
    result.today = in.ReadINT();
    in.ReadINT();
    if (skipByte) in.ReadUINT8();
    if (!ReadPairs(in, result.pairs) || in.Failed()) {
        ReportNoFileInfo("宠物消息[%u]不完整(%u字节)，已丢弃", id, length);
        return nullptr;
    }
    CRolePetInstAttrib* pet = _GetPetInstData(instanceId);
    if (!pet)
        ReportNoFileInfo("根据宠物实例ID[%lli]获得宠物实例数据失败", static_cast<long long>(instanceId));
    return pet;
}

bool CPetDataMgr::_OnServFitResult(const void* payload, unsigned int length) {
    SCultivation fit;
    CRolePetInstAttrib* pet = _ReadCultivation(110104, payload, length, true, fit);
    if (!pet) return false;
    pet->_SetFitTimesTotal(static_cast<unsigned short>(fit.total));
    pet->_SetFitTimesToday(static_cast<unsigned short>(fit.today));
    // The fit message brings the complete list, so the old one is replaced, not added to.
    pet->_AddAttribs().clear();
    for (const auto& pair : fit.pairs)
        if (pair.second != 0) pet->_AddAttribs().push_back(pair);
    return true;
}

// Swaps the last training's share of the totals for the new one. With a total of 120, of which 20
// came from the last training, a new value of 35 gives 120 - 20 + 35 = 135.
bool CPetDataMgr::OnServMLResult(const void* payload, unsigned int length) {
    SCultivation training;
    CRolePetInstAttrib* pet = _ReadCultivation(110115, payload, length, false, training);
    if (!pet) return false;
    pet->_SetMLTimesTotal(training.total);
    pet->_SetMLTimesToday(training.today);
    // The previous training's increments are already in the added attributes.
    for (const auto& latest : pet->_LatestMLAttribs())
        for (auto& added : pet->_AddAttribs())
            if (added.first == latest.first) added.second = AddHeld(added.second, -static_cast<long long>(latest.second));
    // Emptied after the subtraction and before the merge, because _MergeML appends the new
    // increments to this same list.
    pet->_LatestMLAttribs().clear();
    for (const auto& pair : training.pairs) pet->_MergeML(pair.first, pair.second);
    return true;
}

bool CPetDataMgr::_OnServChangeSingleInfo(const void* payload, unsigned int length) {
    CDataParse in(payload, length);
    const unsigned long long instanceId = in.ReadINT_64();
    const int kind = in.ReadINT();
    const int value = in.ReadINT();
    if (in.Failed() || instanceId == 0) {
        ReportNoFileInfo("宠物消息[%u]不完整(%u字节)，已丢弃", 110105u, length);
        return false;
    }
    CRolePetInstAttrib* pet = _GetPetInstData(instanceId);
    if (!pet) return false;
    // Kind 8 brings the new maximum life itself, while 16 and 5 bring a change: with a current
    // life of 500, a value of -120 leaves 380. Other kinds are refused without a report.
    switch (kind) {
    case 8:
        pet->_SetMaxLife(value);
        break;
    case 16:
        pet->_SetMoveSpeed(AddHeld(pet->GetMoveSpeed(), value));
        break;
    case 5:
        pet->_SetCurLife(AddHeld(pet->GetCurLife(), value));
        break;
    default:
        return false;
    }
    return true;
}

bool CPetDataMgr::_OnServSkillShift(const void* payload, unsigned int length) {
    CDataParse in(payload, length);
    const unsigned long long instanceId = in.ReadINT_64();
    // The failure test comes first, so a cut message is reported as incomplete below and not as a
    // zero id.
    if (!in.Failed() && instanceId == 0) {
        ReportNoFileInfo("从数据包中读取的宠物实例ID为0");
        return false;
    }
    const short count = in.ReadINT16();
    // Collected aside and swapped in as a whole at the end. A count of 0 is valid and leaves the
    // pet without skills. Unlike CRolePetInstAttrib::Init, a bad entry here does not refuse the
    // message.
    std::vector<SSkillInfo> skills;
    bool whole = !in.Failed() && count >= 0;
    for (short i = 0; whole && i < count; ++i) {
        SSkillInfo skill;
        // A bad entry is skipped; the next is read after its two ids.
        if (ReadSkillInfoFromDataParser(in, skill)) skills.push_back(skill);
        whole = !in.Failed();
    }
    if (!whole) {
        ReportNoFileInfo("宠物消息[%u]不完整(%u字节)，已丢弃", 110110u, length);
        return false;
    }
    CRolePetInstAttrib* pet = _GetPetInstData(instanceId);
    if (!pet) {
        ReportNoFileInfo("根据实例ID[%lli]获得宠物实例数据失败", static_cast<long long>(instanceId));
        return false;
    }
    pet->_Skills() = skills;
    return true;
}

bool CPetDataMgr::MessageProc(unsigned int id, const void* payload, unsigned int length) {
    switch (id) {
    case 110101:
        return _OnServInitPetList(payload, length);
    case 110102:
        return _OnServAddPet(payload, length);
    case 110103:
    case 110106:
    case 110108:
    case 110109:
    case 110112:
        // These five carry a full record and are stored alike, 110112 included: it replaces the
        // pet's record and does not remove the entry.
        return _OnServRecord(id, payload, length);
    case 110104:
        return _OnServFitResult(payload, length);
    case 110105:
        return _OnServChangeSingleInfo(payload, length);
    case 110107:
        return _OnServRelive(payload, length);
    case 110110:
        return _OnServSkillShift(payload, length);
    case 110115:
        return OnServMLResult(payload, length);
    default:
        // Reported and refused, so a new server message needs its own case here.
        ReportNoFileInfo("未处理的消息[%d]", static_cast<int>(id));
        return false;
    }
}

}  // namespace Dax
