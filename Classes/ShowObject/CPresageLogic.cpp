/*
 * Holds the reminder templates read from the table and the live entries copied from them, and
 * posts a message for each entry added, changed or removed. Init has to run before AddItem can
 * succeed, because an entry is only made from a matching template. Update counts seconds and sends
 * the check event through DispatchEvent, which calls all listeners or just one by their number.
 * The free functions at the end turn a feature's request into a message, so the caller does not
 * touch the list itself.
 */
#include "ShowObject/CPresageLogic.h"

#include <utility>

#include "Engine/Files.h"
#include "Message/MsgIds.h"
#include "SDK/core/Assert.h"
#include "SDK/core/CDataBuff.h"
#include "SDK/core/CLoging.h"
#include "SDK/core/Events.h"
#include "SDK/xml/CXmlParser.h"
#include "Utility/SendMsg.h"

namespace Dax {

const char* const CPresageLogic::kTableFile = "Config/database/Presage.xml";

CPresageLogic::CPresageLogic() {}

CPresageLogic::~CPresageLogic() {}

void CPresageLogic::Init()
{
    m_entries.clear();
    // _ReadTable only appends, so a second Init without this would hold every template twice.
    m_templates.clear();
    _ReadTable();
}

void CPresageLogic::Destroy()
{
    m_entries.clear();
    m_templates.clear();
}

void CPresageLogic::_ReadTable()
{
    engine::Files* files = engine::Files::getInstance();
    const std::string full = files ? files->fullPathForFilename(kTableFile) : std::string();
    CXmlParser xml;
    std::vector<std::string> sections;
    if (full.empty() || !xml.LoadXmlResource(full) || !xml.GetApps(sections)) {
        ReportNoFileInfo("%s", "Presage.xml missing");
        return;
    }
    for (const std::string& key : sections) {
        presageData record;
        int zoneAward = 0;
        // The chain stops at the first getter that fails, and a record is stored only when all ten
        // fields were read.
        const bool complete = xml.GetInt(record.SubType, key, "SubType") && xml.GetInt(record.MainType, key, "MainType") &&
                              xml.GetString(record.ShowInfo, key, "ShowInfo") &&
                              xml.GetInt(record.MainPriority, key, "MainPriority") &&
                              xml.GetInt(record.SubPriority, key, "SubPriority") &&
                              xml.GetString(record.ItemImage, key, "ItemImage") &&
                              xml.GetString(record.ShowImage1, key, "ShowImage1") &&
                              xml.GetString(record.ShowImage2, key, "ShowImage2") &&
                              xml.GetInt(zoneAward, key, "IsZoneAward") && xml.GetString(record.Title, key, "Title");
        if (!complete) {
            // The templates read so far stay; the rest of the file is not trusted.
            ReportNoFileInfo("Presage.xml [%s] incomplete", key.c_str());
            return;
        }
        // Exactly 1 sets the flag; 0, 2 or a negative number leaves it false.
        record.IsZoneAward = zoneAward == 1;
        m_templates.push_back(record);
    }
}

// The result points into m_entries, so it must not be kept across an add, a removal or a sort.
presageData* CPresageLogic::_FindEntry(PresageSubType sub)
{
    for (presageData& entry : m_entries)
        if (entry.SubType == sub)
            return &entry;
    return nullptr;
}

// The first match wins when the table repeats a sub type. The pointer holds until Init or Destroy
// empties the templates.
const presageData* CPresageLogic::_FindTemplate(PresageSubType sub) const
{
    for (const presageData& record : m_templates)
        if (record.SubType == sub)
            return &record;
    return nullptr;
}

bool CPresageLogic::HasItem(PresageSubType sub) const
{
    for (const presageData& entry : m_entries)
        if (entry.SubType == sub)
            return true;
    return false;
}

const std::string& CPresageLogic::GetShowFormat(PresageSubType sub) const
{
    // Static, so the returned reference stays valid after the call when no template matches.
    static const std::string kNone;
    const presageData* record = _FindTemplate(sub);
    return record ? record->ShowInfo : kNone;
}

bool CPresageLogic::GetTempeData(PresageSubType sub, presageData& out) const
{
    const presageData* record = _FindTemplate(sub);
    if (!record)
        return false;
    out = *record;
    return true;
}

void CPresageLogic::GetAllUserDataByType(int mainType, std::vector<presageData>& out) const
{
    // Appends in list order and does not clear out first; the caller passes an empty vector if it
    // wants this type alone.
    for (const presageData& entry : m_entries)
        if (entry.MainType == mainType)
            out.push_back(entry);
}

void CPresageLogic::_Post(int kind, const presageData& entry)
{
    // A reader has to take the fields in this order: kind, first image, second image, sub type.
    CDataBuff buff;
    buff.PushInt(kind);
    buff.PushString(entry.ShowImage1);
    buff.PushString(entry.ShowImage2);
    buff.PushInt(entry.SubType);
    ::SendMsg(MsgId::kPresageListChanged, buff.GetData(), static_cast<unsigned int>(buff.GetLength()));
}

bool CPresageLogic::AddItem(PresageSubType sub, const std::string& text)
{
    // A sub type already listed is refused here; its text is changed through ChangeItem.
    if (sub == kPresageNone || HasItem(sub))
        return false;
    const presageData* record = _FindTemplate(sub);
    if (!record)
        return false;
    DAX_ASSERT(!text.empty());
    // A copy, so the poster's text stays out of the template and the next add starts from the
    // table's values.
    presageData entry = *record;
    entry.text = text;
    m_entries.push_back(entry);
    _Sort();
    // Stored before the post, so whoever handles the message already finds the newest sub type and
    // its images.
    m_nAddSubType = sub;
    m_strAddImage1 = entry.ShowImage1;
    m_strAddImage2 = entry.ShowImage2;
    // Posts the local copy, because the sort may have moved the stored entry away from the end.
    _Post(kAdded, entry);
    return true;
}

void CPresageLogic::ChangeItem(PresageSubType sub, const std::string& text)
{
    presageData* entry = _FindEntry(sub);
    if (!entry)
        return;
    // The priorities do not change with the text, so no new sort is needed.
    entry->text = text;
    _Post(kTextChanged, *entry);
}

void CPresageLogic::ReMoveItem(PresageSubType sub)
{
    for (std::vector<presageData>::iterator it = m_entries.begin(); it != m_entries.end(); ++it) {
        if (it->SubType != sub)
            continue;
        // The message goes out while the entry still stands.
        _Post(kRemoved, *it);
        // The erase invalidates the iterator, so the loop has to end here; AddItem allows one
        // entry per sub type, so no other is left to find.
        m_entries.erase(it);
        return;
    }
}

void CPresageLogic::_Sort()
{
    // Two exchange passes exactly like this, so that entries of equal keys keep the
    // order the players know.
    const size_t n = m_entries.size();
    // Writing i + 1 < n keeps an empty list out of the loop, where n - 1 would wrap around.
    // Smaller numbers move to the front: (2,1), (1,5), (1,3) as main and sub priority become
    // (1,5), (1,3), (2,1).
    for (size_t i = 0; i + 1 < n; ++i)
        for (size_t j = i + 1; j < n; ++j)
            if (m_entries[j].MainPriority < m_entries[i].MainPriority)
                std::swap(m_entries[i], m_entries[j]);
    // Swaps only inside one main priority, so the first pass's order survives: the example ends as
    // (1,3), (1,5), (2,1).
    for (size_t i = 0; i + 1 < n; ++i)
        for (size_t j = i + 1; j < n; ++j)
            if (m_entries[j].SubPriority < m_entries[i].SubPriority &&
                m_entries[j].MainPriority == m_entries[i].MainPriority)
                std::swap(m_entries[i], m_entries[j]);
}

void CPresageLogic::Update(float dt)
{
    // With frames of 0.4 s the timer passes 1 on every third frame, at 1.2 s, so a check goes out
    // after nine frames, about 3.6 s.
    m_fSecondTimer += dt;
    if (m_fSecondTimer < 1.0f)
        return;
    // A long frame counts as one second: the excess is dropped.
    m_fSecondTimer = 0.f;
    if (++m_nSeconds < m_nCheckSeconds)
        return;
    m_nSeconds = 0;
    m_check.name = CProphetNotifyCheck::EventName;  // in case a listener renamed it
    DispatchEvent(m_check);
}

int CPresageLogic::DispatchEvent(Event& event)
{
    const size_t count = GetListenerCount(event.name);
    if (count < kRotateFrom)
        return CEventDispatcher::DispatchEvent(event);
    // Listeners that left can put the cursor past the end: that check calls nobody and
    // the next one starts again at the first.
    if (m_nCursor >= 0 && static_cast<size_t>(m_nCursor) < count)
        DispatchEventToOne(event, static_cast<size_t>(m_nCursor));
    // With five listeners the cursor runs 0 to 4 and back to 0, so each is called on every fifth
    // check. Below five it stands still and goes on from the same place later.
    ++m_nCursor;
    if (m_nCursor < 0 || static_cast<size_t>(m_nCursor) >= count)
        m_nCursor = 0;
    // The result is 1 even when the cursor pointed past the end and nobody was called.
    return 1;
}

void SendPresageAdd(PresageSubType sub, const std::string& text)
{
    // Without a list instance the entry counts as not listed, and the add message is sent.
    CPresageLogic* list = CPresageLogic::GetInstance();
    CDataBuff buff;
    buff.PushInt(sub);
    buff.PushString(text);
    ::SendMsg(list && list->HasItem(sub) ? MsgId::kPresageText : MsgId::kPresageAdd, buff.GetData(),
              static_cast<unsigned int>(buff.GetLength()));
}

// Sent without looking at the list, since ReMoveItem does nothing for a sub type that is not
// there.
void SendPresageDel(PresageSubType sub)
{
    CDataBuff buff;
    buff.PushInt(sub);
    ::SendMsg(MsgId::kPresageDel, buff.GetData(), static_cast<unsigned int>(buff.GetLength()));
}

} // namespace Dax
