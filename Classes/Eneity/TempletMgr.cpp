/*
 * Loads the template tables and builds live objects from them. Init fills the tables in m_tables
 * for items, dropped goods, monsters, NPCs and pets; GetTempletObj finds a template by type and
 * id, and the two Create functions make a fresh object, copy the template into it and then feed it
 * the instance record. The tables own the templates, while a created object belongs to the caller.
 * The row loaders pass two callbacks, one that parses a row and one that stores it; pets take
 * their ids from the pet data instead.
 */
#include "Eneity/TempletMgr.h"

#include <string>

#include "Config/CEquipment.h"
#include "Config/CItem.h"
#include "Config/TableFile.h"
#include "Eneity/Monster.h"
#include "Eneity/Npc.h"
#include "Eneity/Pet.h"
#include "Eneity/SceneItem.h"
#include "Logic/Pet/PetDataMgr.h"
#include "SDK/core/CDataParse.h"
#include "SDK/core/CLog.h"
#include "SDK/core/CLoging.h"

namespace Dax {

namespace {
// The item templates of the current manager, for the layers below it.
CItem* ItemTemplate(unsigned int templateId) {
    // Asks for the manager on each call instead of keeping a pointer, so the lookup follows a
    // newer manager that took over. The Isa test comes before the static_cast because the table
    // holds plain ITemplet pointers.
    CTempletMgr* templates = CTempletMgr::GetInstance();
    ITemplet* templet = templates ? templates->GetTempletObj(ECT_ITEM, templateId) : nullptr;
    return templet && templet->Isa(ECT_ITEM) ? static_cast<CItem*>(templet) : nullptr;
}
}  // namespace

CTempletMgr::CTempletMgr() : CSingleton(SSingletonTakeOver()) { CItem::SetTemplateLookup(&ItemTemplate); }

CTempletMgr::~CTempletMgr() { Destroy(); }

bool CTempletMgr::Init() {
    if (m_bInit) return true;
    // Pet data is prepared first because _InitPet walks its container and loads nothing when there
    // is none.
    if (CPetDataMgr* pets = CPetDataMgr::Inst()) pets->Init();
    _InitItem();
    _InitMonster();
    _InitNpc();
    _InitPet();
    m_bInit = true;
    return true;
}

void CTempletMgr::Destroy() {
    // The tables own their objects, so a pointer obtained from GetTempletObj must not be used
    // after this.
    for (STempletDataOfSingleType& table : m_tables) {
        table.mapTemplet.clear();
        table.nMaxTempletId = 0;
    }
    if (CPetDataMgr* pets = CPetDataMgr::GetInstance()) pets->Destory();
    m_bInit = false;
}

namespace {
// One row's two objects: the item template and its dropped-goods copy.
struct SItemRow {
    unsigned int id = 0;
    std::unique_ptr<CItem> templet;
};
}  // namespace

void CTempletMgr::_InitItem() {
    LoadTableRows<SItemRow>(
        STableFile("d_item.res"),
        [](CDataParse& in, SItemRow& row) {
            // The class depends on the item type: peek at the first three columns, then rewind.
            const unsigned int rowStart = in.GetLength();
            row.id = static_cast<unsigned int>(in.ReadINT());
            in.ReadString();
            const int itemType = in.ReadINT();
            in.SetCurReadPos(static_cast<int>(rowStart));
            // Types 1 and 13 become CEquipment, any other type a plain CItem. The choice has to be
            // made before InitTemplate, which then reads the row from its first column.
            const bool equip = (itemType == 1 || itemType == 13);
            row.templet.reset(equip ? static_cast<CItem*>(new CEquipment()) : new CItem());
            row.templet->InitTemplate(in);
        },
        [this](std::unique_ptr<SItemRow> row) {
            // The second object is made from the template's own class type and filled by Copy.
            // That has to happen before the moves below, after which row->templet is empty.
            ITemplet* dropped = _NewTempEntity(row->templet->ClassType());
            dropped->Copy(row->templet.get());
            // Both tables use the same id, and a repeated id replaces the earlier pair.
            m_tables[ECT_ITEM].mapTemplet[row->id] = std::move(row->templet);
            m_tables[ECT_SCENEITEM].mapTemplet[row->id].reset(dropped);
        });
}

namespace {
// One monster or NPC row's template.
struct SEntityRow {
    unsigned int id = 0;
    std::unique_ptr<ITemplet> templet;
};
}  // namespace

void CTempletMgr::_InitTable(EClassType type, const char* file) {
    LoadTableRows<SEntityRow>(
        STableFile(file),
        [this, type](CDataParse& in, SEntityRow& row) {
            const unsigned int rowStart = in.GetLength();
            row.id = static_cast<unsigned int>(in.ReadINT());
            // The id was only peeked at; InitTemplate gets the row from its first column again.
            in.SetCurReadPos(static_cast<int>(rowStart));
            row.templet.reset(_NewTempEntity(type));
            // A row no class reads consumes nothing, which ends the table.
            if (row.templet) {
                row.templet->SetTempleteId(row.id);
                row.templet->InitTemplate(in);
            }
        },
        [this, type](std::unique_ptr<SEntityRow> row) {
            if (row->templet) m_tables[type].mapTemplet[row->id] = std::move(row->templet);
        });
}

void CTempletMgr::_InitMonster() { _InitTable(ECT_MONSTER, "d_monster.res"); }

void CTempletMgr::_InitNpc() { _InitTable(ECT_NPC, "d_npc.res"); }

namespace {
// The report file is read as GBK: these lines keep those bytes.
// 初始化宠物模板对象时,获得模板数据失败
const char kNoPetData[] =
    "\xB3\xF5\xCA\xBC\xBB\xAF\xB3\xE8\xCE\xEF\xC4\xA3\xB0\xE5\xB6\xD4\xCF\xF3\xCA\xB1,"
    "\xBB\xF1\xB5\xC3\xC4\xA3\xB0\xE5\xCA\xFD\xBE\xDD\xCA\xA7\xB0\xDC";
// 模板对象已经存在，存在重复模板数据 ID[%d]
const char kPetTwice[] =
    "\xC4\xA3\xB0\xE5\xB6\xD4\xCF\xF3\xD2\xD1\xBE\xAD\xB4\xE6\xD4\xDA\xA3\xAC\xB4\xE6\xD4\xDA"
    "\xD6\xD8\xB8\xB4\xC4\xA3\xB0\xE5\xCA\xFD\xBE\xDD ID[%d]";
// 分配宠物对象失败
const char kPetNotMade[] = "\xB7\xD6\xC5\xE4\xB3\xE8\xCE\xEF\xB6\xD4\xCF\xF3\xCA\xA7\xB0\xDC";
// 初始化宠物模板对象失败。ID:[%d]
const char kPetRefused[] =
    "\xB3\xF5\xCA\xBC\xBB\xAF\xB3\xE8\xCE\xEF\xC4\xA3\xB0\xE5\xB6\xD4\xCF\xF3\xCA\xA7\xB0\xDC"
    "\xA1\xA3ID:[%d]";
}  // namespace

void CTempletMgr::_InitPet() {
    CPetDataMgr* pets = CPetDataMgr::GetInstance();
    CPetDataMgr::TemplateMap* templates = pets ? pets->GetTPDataContainer() : nullptr;
    if (!templates) {
        ReportNoFileInfo("%s", kNoPetData);
        return;
    }
    STempletDataOfSingleType& table = m_tables[ECT_PET];
    unsigned int largest = 0;
    bool any = false;
    for (const auto& entry : *templates) {
        const unsigned int id = entry.first;
        // The first entry for an id stays: a repeat is reported and skipped, not replaced.
        if (table.mapTemplet.count(id)) {
            ReportNoFileInfo(kPetTwice, static_cast<int>(id));
            continue;
        }
        // The nothrow form gives null when memory runs out. The loop then stops, and the pets
        // stored so far remain usable.
        std::unique_ptr<CPet> pet(new (std::nothrow) CPet());
        if (!pet) {
            ReportNoFileInfo("%s", kPetNotMade);
            break;
        }
        pet->SetTempleteId(id);
        // There is no row to parse, so InitTemplate gets an empty parser and the id set just above
        // is what it can go by.
        CDataParse empty(nullptr, 0);
        if (!pet->InitTemplate(empty)) {
            ReportNoFileInfo(kPetRefused, static_cast<int>(id));
            continue;
        }
        table.mapTemplet[id] = std::move(pet);
        // The flag lets the first stored id set the maximum. Stored ids 3, 9 and 5 give 9; a
        // refused pet does not count because the loop has already moved on.
        if (!any || id > largest) largest = id;
        any = true;
    }
    table.nMaxTempletId = static_cast<int>(largest);
}

bool CTempletMgr::_GetFileName(EClassType type, std::string& name) {
    switch (type) {
    case ECT_ITEM: name = "res/d_item.res"; return true;
    case ECT_HORSEBASIC: name = "res/d_horse_basic.res"; return true;
    default: return false;
    }
}

std::string CTempletMgr::_GetFileName(EClassType type) {
    std::string name;
    _GetFileName(type, name);
    return name;
}

// The caller owns the result. A type without a case gives null, which both Create functions pass
// on.
ITemplet* CTempletMgr::_NewTempEntity(EClassType type) {
    switch (type) {
        case ECT_ITEM: return new CItem();
        case ECT_EQUIPMENT: return new CEquipment();
        case ECT_SCENEITEM: return new CSceneItem();
        case ECT_MONSTER: return new CMonster();
        case ECT_NPC: return new CNpc();
        case ECT_PET: return new CPet();
        default: return nullptr;
    }
}

ITemplet* CTempletMgr::GetTempletObj(EClassType type, unsigned int templateId) const {
    // The check guards the array index below.
    if (!_InTableRange(type)) {
        Sarnik::CLog::Log("TempletMgr.log", "CTempletMgr::GetTempletObj : input parameter eType==%d over range",
                          static_cast<int>(type));
        return nullptr;
    }
    const auto& map = m_tables[type].mapTemplet;
    auto it = map.find(templateId);
    return it == map.end() ? nullptr : it->second.get();
}

int CTempletMgr::GetTempletObjMaxID(EClassType type) const {
    return _InTableRange(type) ? m_tables[type].nMaxTempletId : 0;
}

ITemplet* CTempletMgr::CreateObject(EClassType type, unsigned int templateId, void* data) {
    std::unique_ptr<ITemplet> object(_NewTempEntity(type));
    if (!object) return nullptr;
    // A missing template is no error here: the object simply goes without Copy. Null data skips
    // InitInstance in the same way. If InitInstance fails, the unique_ptr deletes the object.
    if (ITemplet* templet = GetTempletObj(type, templateId)) object->Copy(templet);
    if (data && !object->InitInstance(data)) {
        Sarnik::CLog::Log("TempletMgr.log", "CTempletMgr::CreateObject : Init object fail! object InitInstance error!");
        return nullptr;
    }
    return object.release();
}

ITemplet* CTempletMgr::CreateObjectBySpcTP(EClassType type, unsigned long templateId, EClassType templateType,
                                           void* data) {
    // The object's class comes from type and its template from templateType, so a scene item can
    // be built from an item template. Unlike CreateObject, a missing template gives null.
    std::unique_ptr<ITemplet> object(_NewTempEntity(type));
    if (!object) return nullptr;
    // The tables key their ids by 32 bits; an int id widened by a caller (copper is -1)
    // keeps its low 32 bits.
    ITemplet* templet = GetTempletObj(templateType, static_cast<unsigned int>(templateId));
    if (!templet) return nullptr;
    object->Copy(templet);
    if (data && !object->InitInstance(data)) return nullptr;
    return object.release();
}

}  // namespace Dax
