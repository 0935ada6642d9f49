/*
 * Loads a list of item records from an XML table when the manager is constructed and hands them
 * out as borrowed pointers. _Init builds each record completely before storing it, and _Clear,
 * also run by the destructor, frees the records and unregisters the instance.
 */
#include "Config/ActivitionItem.h"

#include <new>

#include "Engine/Files.h"
#include "SDK/xml/CXmlParser.h"

namespace Dax {

namespace {
const char* const kLog = "CActivitionItem.log";
const char* const kSource = "Classes/Config/ActivitionItem";
}  // namespace

CActivitionItem::CActivitionItem() : CSingleton(kSource, "CActivitionItem", 10) { _Init(); }

CActivitionItem::~CActivitionItem() { _Clear(); }

// Stops at the first bad entry but keeps those before it: if the third of five keys has no num,
// the list holds two records. It appends without clearing, so running it again needs _Clear first,
// or the records appear twice.
void CActivitionItem::_Init() {
    CXmlParser xml;
    xml.LoadXmlResource(engine::Files::getInstance()->fullPathForFilename("Config/database/activationlist.xml"));
    std::vector<std::string> keys;
    if (!xml.GetApps(keys)) {
        ConfigLog(kLog, "CActivitionItem::_Init() get the keys failed!!!");
        return;
    }
    for (const std::string& key : keys) {
        // The nothrow form returns null instead of throwing, which is what makes the check below
        // work. Until the push_back, an early return frees the unfinished record.
        std::unique_ptr<SActivitionItemInfo> item(new (std::nothrow) SActivitionItemInfo());
        if (!item) {
            ConfigLog(kLog, "CActivitionItem::_Init() malloc memory failed!!!");
            return;
        }
        item->name = key;
        if (!xml.GetInt(item->order, key, "order")) {
            ConfigLog(kLog, "CActivitionItem::_Init() get order of %s failed!!!", key.c_str());
            return;
        }
        if (!xml.GetInt(item->id, key, "id")) {
            ConfigLog(kLog, "CActivitionItem::_Init() get id of %s failed!!!", key.c_str());
            return;
        }
        if (!xml.GetInt(item->num, key, "num")) {
            ConfigLog(kLog, "CActivitionItem::_Init() get num of %s failed!!!", key.c_str());
            return;
        }
        if (!xml.GetString(item->icon, key, "icon")) {
            ConfigLog(kLog, "CActivitionItem::_Init() get icon of %s failed!!!", key.c_str());
            return;
        }
        m_items.push_back(std::move(item));
    }
}

void CActivitionItem::_Clear() {
    m_items.clear();
    if (!IsRegistered()) ReportSingletonMisuse(kSource, "_Clear", 39);
    ClearInstance();
}

// The pointers are valid until _Clear or the destructor runs; the caller gets its own vector but
// must not delete what it points to.
std::vector<SActivitionItemInfo*> CActivitionItem::GetItemInfo() const {
    std::vector<SActivitionItemInfo*> out;
    out.reserve(m_items.size());
    for (const auto& item : m_items) out.push_back(item.get());
    return out;
}

}  // namespace Dax
