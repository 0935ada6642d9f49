#include "Eneity/TempletMgr.h"

#include <string>

#include "Config/CEquipment.h"
#include "Config/CItem.h"
#include "Config/TableFile.h"
#include "SDK/core/CDataParse.h"
#include "SDK/core/CLog.h"

namespace Dax {

CTempletMgr::CTempletMgr() : CSingleton(SSingletonTakeOver()) {}

CTempletMgr::~CTempletMgr() { Destroy(); }

bool CTempletMgr::Init() {
    if (m_bInit) return true;
    _InitItem();
    m_bInit = true;
    return true;
}

void CTempletMgr::Destroy() {
    for (STempletDataOfSingleType& table : m_tables) {
        table.mapTemplet.clear();
        table.nMaxTempletId = 0;
    }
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
            const bool equip = (itemType == 1 || itemType == 13);
            row.templet.reset(equip ? static_cast<CItem*>(new CEquipment()) : new CItem());
            row.templet->InitTemplate(in);
        },
        [this](std::unique_ptr<SItemRow> row) {
            ITemplet* dropped = _NewTempEntity(row->templet->ClassType());
            dropped->Copy(row->templet.get());
            m_tables[ECT_ITEM].mapTemplet[row->id] = std::move(row->templet);
            m_tables[ECT_SCENEITEM].mapTemplet[row->id].reset(dropped);
        });
}

ITemplet* CTempletMgr::_NewTempEntity(EClassType type) {
    switch (type) {
        case ECT_ITEM: return new CItem();
        case ECT_EQUIPMENT: return new CEquipment();
        default: return nullptr;
    }
}

ITemplet* CTempletMgr::GetTempletObj(EClassType type, unsigned int templateId) const {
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
    if (ITemplet* templet = GetTempletObj(type, templateId)) object->Copy(templet);
    if (data && !object->InitInstance(data)) {
        Sarnik::CLog::Log("TempletMgr.log", "CTempletMgr::CreateObject : Init object fail! object InitInstance error!");
        return nullptr;
    }
    return object.release();
}

ITemplet* CTempletMgr::CreateObjectBySpcTP(EClassType type, unsigned long templateId, EClassType templateType,
                                           void* data) {
    std::unique_ptr<ITemplet> object(_NewTempEntity(type));
    if (!object) return nullptr;
    if (templateId > 0xFFFFFFFFul) return nullptr;
    ITemplet* templet = GetTempletObj(templateType, static_cast<unsigned int>(templateId));
    if (!templet) return nullptr;
    object->Copy(templet);
    if (data && !object->InitInstance(data)) return nullptr;
    return object.release();
}

}  // namespace Dax
