#include "Logic/Package/BackPackage.h"

#include "SDK/core/Assert.h"
#include "SDK/core/CDataBuff.h"
#include "SDK/core/CDataParse.h"
#include "SDK/core/Events.h"
#include "SDK/core/CLog.h"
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

int CBackPackage::GetItemNum(int templateId) const {
    int n = 0;
    for (const auto& entry : m_items)
        if (entry.second.nTemplateId == templateId) n += entry.second.nCount;
    return n;
}

void CBackPackage::SetCellItem(const SBagItem& item) {
    if (item.nCount < 1)
        m_items.erase(item.nCell);
    else
        m_items[item.nCell] = item;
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
