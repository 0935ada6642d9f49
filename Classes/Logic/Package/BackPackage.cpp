#include "Logic/Package/BackPackage.h"

#include "Config/CItem.h"
#include "Message/MsgIds.h"

#include "SDK/core/Assert.h"
#include "SDK/core/CDataBuff.h"
#include "SDK/core/CDataParse.h"
#include "SDK/core/Events.h"
#include "SDK/core/CLog.h"
#include "Utility/CGlobalData.h"
#include "Utility/SendMsg.h"

namespace Dax {

CBackPackage::CBackPackage() {}

CBackPackage::~CBackPackage() {}

bool CBackPackage::ReqDiscardItem(int cell) {
    if (cell < 0) {
        Sarnik::CLog::Log("BackPackage.log", "CBackPackage::ReqDiscardItem cell:%d", cell);
        return false;
    }
    CDataBuff buff;
    buff.PushInt(kDiscardItemRequest);
    buff.PushInt(cell);
    SendMsgToServer(buff.GetData(), buff.GetLength(), 0);
    return true;
}

void CBackPackage::_ChangeMapItemPrompt(int mapId) {
    // The bag holds no items until the inventory messages arrive; the prompts
    // themselves come with them. The map entered is kept for them.
    m_nPromptedMap = mapId;
}

void CBackPackage::_SetOpenedSpace(int count) {
    if (count < 0) count = 0;
    if (count > kMaxCells) count = kMaxCells;
    m_nOpenedSpace = count;
    CCBackPackSpaceUpdate event;
    m_dispatcher.DispatchEvent(event);
}

namespace {

// One item record: instance, template, count, cell, then the instance data
// (bind, three bytes, expiry, n pairs, a byte, the parameter text).
bool ReadItemRecord(CDataParse& in, SBagItem& item) {
    item.llInstanceId = in.ReadINT_64();
    item.nTemplateId = in.ReadINT();
    item.nCount = in.ReadINT();
    item.nCell = in.ReadINT();
    in.ReadUINT8();
    in.ReadUINT8();
    in.ReadUINT8();
    in.ReadUINT8();
    in.ReadINT();
    const int pairs = in.ReadINT16();
    if (in.Failed() || pairs < 0) return false;
    for (int i = 0; i < pairs && !in.Failed(); ++i) {
        in.ReadINT();
        in.ReadINT();
    }
    in.ReadUINT8();
    in.ReadString();
    return !in.Failed();
}

}  // namespace

bool CBackPackage::ReadItemList(CDataParse& in, std::map<int, SBagItem>* out) {
    const int count = in.ReadINT16();
    if (in.Failed() || count < 0) {
        Sarnik::CLog::Log("BackPackage.log", "CBackPackage::_InitItems short count");
        return false;
    }
    for (int i = 0; i < count; ++i) {
        SBagItem item;
        if (!ReadItemRecord(in, item)) {
            Sarnik::CLog::Log("BackPackage.log", "CBackPackage::_InitItems short item %d of %d", i, count);
            return false;
        }
        if (item.nCell < 1 || item.nCell > kMaxCells) {
            Sarnik::CLog::Log("BackPackage.log", "CBackPackage::_InitItems cell:%d", item.nCell);
            continue;
        }
        if (out) (*out)[item.nCell] = item;
    }
    return true;
}

bool CBackPackage::_InitItems(CDataParse& in) {
    std::map<int, SBagItem> items;
    if (!ReadItemList(in, &items)) return false;
    m_items.swap(items);
    // A new list replaces every cell: objects of the old one go with it.
    m_objects.clear();
    CCBackPackItemUpdate event;
    m_dispatcher.DispatchEvent(event);
    return true;
}

void CBackPackage::_UpdateMoney(EMongyType kind, int value) {
    CCMoneyUpdate event;
    event.nKind = kind;
    event.nValue = value;
    m_dispatcher.DispatchEvent(event);
}

bool CBackPackage::ReqCellTimeQuery(int cell) {
    if (cell < 1 || cell > kMaxCells) {
        Sarnik::CLog::Log("BackPackage.log", "CBackPackage::ReqCellTimeQuery cell:%d", cell);
        return false;
    }
    CDataBuff buff;
    buff.PushInt(kCellTimeQuery);
    buff.PushInt(cell);
    SendMsgToServer(buff.GetData(), buff.GetLength(), 0);
    return true;
}

void CBackPackage::_AddNewItemPrompt() { ++m_nPromptScans; }

int CBackPackage::GetCanUseCell() const {
    const int free = m_package.GetPackageSize() - m_package.GetUsedSize();
    return free > 0 ? free : 0;
}

int CBackPackage::GetItemNum(int templateId) const {
    int n = 0;
    for (const auto& entry : m_items)
        if (entry.second.nTemplateId == templateId) n += entry.second.nCount;
    return n;
}

int CBackPackage::GetItemNumNotExpired(int templateId, long long now) const {
    int n = 0;
    for (const auto& entry : m_items) {
        if (entry.second.nTemplateId != templateId) continue;
        auto object = m_objects.find(entry.first);
        if (object != m_objects.end() && object->second->GetLostTime() > 0 && object->second->GetLostTime() <= now)
            continue;
        n += entry.second.nCount;
    }
    return n;
}

void CBackPackage::SetCellItem(const SBagItem& item) {
    auto object = m_objects.find(item.nCell);
    if (object != m_objects.end() &&
        (item.nCount < 1 || object->second->GetItemInstanceID() != item.llInstanceId))
        m_objects.erase(object);
    if (item.nCount < 1)
        m_items.erase(item.nCell);
    else
        m_items[item.nCell] = item;
}

bool CBackPackage::AddItem(int cell, CItem* item) {
    std::unique_ptr<CItem> owned(item);
    if (!item || cell < 1 || cell > kMaxCells || m_items.count(cell)) {
        Sarnik::CLog::Log("BackPackage.log", "CBackPackage::AddItem cell:%d refused", cell);
        return false;
    }
    SBagItem record;
    record.llInstanceId = item->GetItemInstanceID();
    record.nTemplateId = static_cast<int>(item->GetTempleteId());
    record.nCount = item->GetItemCurrentNum();
    record.nCell = cell;
    m_items[cell] = record;
    m_objects[cell] = std::move(owned);
    CCBackPackItemUpdate event;
    event.nUpdate = EItemUpdate_Add;
    event.nCell = cell;
    event.pItem = item;
    m_dispatcher.DispatchEvent(event);
    return true;
}

bool CBackPackage::ChangeItemCount(int cell, int count) {
    auto record = m_items.find(cell);
    if (record == m_items.end()) return false;
    if (count < 1) return RemoveItem(cell);
    record->second.nCount = count;
    CItem* item = m_package.GetItem(cell);
    if (item) item->SetItemCurrentNum(count);
    CCBackPackItemUpdate event;
    event.nUpdate = EItemUpdate_Change;
    event.nCell = cell;
    event.pItem = item;
    m_dispatcher.DispatchEvent(event);
    return true;
}

bool CBackPackage::RemoveItem(int cell) {
    auto record = m_items.find(cell);
    if (record == m_items.end()) return false;
    m_items.erase(record);
    std::unique_ptr<CItem> item;
    auto object = m_objects.find(cell);
    if (object != m_objects.end()) {
        item = std::move(object->second);
        m_objects.erase(object);
    }
    // Listeners see the item before it goes.
    CCBackPackItemUpdate event;
    event.nUpdate = EItemUpdate_Remove;
    event.nCell = cell;
    event.pItem = item.get();
    m_dispatcher.DispatchEvent(event);
    return true;
}

namespace {

// The text value of a key in a flat JSON object ("KEY":"value"); false when absent.
bool JsonText(const std::string& json, const std::string& key, std::string& value) {
    const std::string quoted = "\"" + key + "\"";
    std::string::size_type at = json.find(quoted);
    if (at == std::string::npos) return false;
    at = json.find_first_not_of(" \t\r\n", at + quoted.size());
    if (at == std::string::npos || json[at] != ':') return false;
    at = json.find_first_not_of(" \t\r\n", at + 1);
    if (at == std::string::npos || json[at] != '"') return false;
    const std::string::size_type end = json.find('"', at + 1);
    if (end == std::string::npos) return false;
    value = json.substr(at + 1, end - at - 1);
    return true;
}

}  // namespace

unsigned long long CBackPackage::GetItemInstId(int templateId, const std::string& playerName, bool bound,
                                               long long now) const {
    for (const auto& entry : m_objects) {
        const CItem& item = *entry.second;
        if (static_cast<int>(item.GetTempleteId()) != templateId) continue;
        if ((item.GetIsBind() != 0) != bound) continue;
        std::string owner;
        if (!JsonText(item.GetParameters(), "PLAYER_NAME", owner) || owner != playerName) continue;
        if (item.GetLostTime() > 0 && item.GetLostTime() <= now) continue;
        return item.GetItemInstanceID();
    }
    return 0;
}

unsigned long long CBackPackage::GetItemInstId(int templateId, bool bound, long long now) const {
    for (const auto& entry : m_objects) {
        const CItem& item = *entry.second;
        if (static_cast<int>(item.GetTempleteId()) != templateId) continue;
        if ((item.GetIsBind() != 0) != bound) continue;
        if (item.GetLostTime() > 0 && item.GetLostTime() <= now) continue;
        return item.GetItemInstanceID();
    }
    return 0;
}

bool CBackPackage::IsMakeBuff(int templateId) {
    const int kMakeBuffConstant = 1050;
    CGlobalData* table = CGlobalData::GetInstance();
    const GlobalData* row = table ? table->GetGlobalData(kMakeBuffConstant) : nullptr;
    if (!row) return false;
    const std::string& list = row->text;
    std::string::size_type start = 0;
    while (start <= list.size()) {
        std::string::size_type end = list.find(',', start);
        if (end == std::string::npos) end = list.size();
        const std::string entry = list.substr(start, end - start);
        if (!entry.empty() && entry.find_first_not_of("0123456789") == std::string::npos && entry.size() < 10 &&
            std::stoi(entry) == templateId)
            return true;
        start = end + 1;
    }
    return false;
}

bool CBackPackage::ReqUseItem(unsigned long long instanceId, int count) {
    CDataBuff buff;
    buff.PushInt(MsgId::kUseItemRequest);
    buff.PushUInt64(instanceId);
    buff.PushInt(count);
    SendMsgToServer(buff.GetData(), buff.GetLength(), 0);
    return true;
}

CItem* CPackage::GetItem(int cell) const {
    auto object = m_bag.m_objects.find(cell);
    return object == m_bag.m_objects.end() ? nullptr : object->second.get();
}

int CPackage::GetCellId(unsigned long long instanceId) const {
    for (const auto& entry : m_bag.m_items)
        if (entry.second.llInstanceId == instanceId) return entry.first;
    return -1;
}

int CPackage::GetPackageSize() const { return m_bag.GetOpenedSpace(); }

int CPackage::GetUsedSize() const { return static_cast<int>(m_bag.GetItems().size()); }

void CBackPackage::OnUpdate(float dt) { (void)dt; }

bool CBackPackage::MessageProc(unsigned int id, const void* payload, unsigned int length) {
    (void)id;
    (void)payload;
    (void)length;
    return false;
}

}  // namespace Dax
