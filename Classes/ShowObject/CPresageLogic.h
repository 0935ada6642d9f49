#ifndef VALTO_SHOWOBJECT_CPRESAGELOGIC_H
#define VALTO_SHOWOBJECT_CPRESAGELOGIC_H

#include <string>
#include <vector>

#include "SDK/core/CEventDispatcher.h"
#include "SDK/core/Events.h"
#include "SDK/core/Singleton.h"

namespace Dax {

// The tabs of the to-do panel; the panel's own "all" tab is 4, never a MainType.
enum PresageMainType { PMT_STRENGTHEN = 0, PMT_TASK = 1, PMT_ACTIVITY = 2, PMT_MEMO = 3, PMT_ALL = 4 };

// The kinds of reminder; one entry of each at most. -2 is none.
typedef int PresageSubType;
const PresageSubType kPresageNone = -2;

// One template of "Presage.xml", or one live entry (a template with the poster's text).
struct presageData {
    int MainType = -1;
    int SubType = kPresageNone;
    std::string ShowInfo;
    int MainPriority = 0;
    int SubPriority = 0;
    std::string ItemImage;
    std::string ShowImage1;
    std::string ShowImage2;
    bool IsZoneAward = false;
    std::string Title;
    std::string text;
};

// The to-do reminder list of the whole run: the templates of "Presage.xml" and the live
// entries, kept sorted by priority. Every change goes to the hub as client 414 so the
// panel and the button refresh. Features register their "ProphetNotifyCheck" listeners
// on the list itself; once five or more listen, each check reaches one of them in turn.
class CPresageLogic : public CEventDispatcher, public CSingleton<CPresageLogic>
{
public:
    enum { kCheckSeconds = 3, kRotateFrom = 5 };
    enum { kAdded = 1, kRemoved = 2, kTextChanged = 3 };
    static const char* const kTableFile;  // "Config/database/Presage.xml"

    CPresageLogic();
    ~CPresageLogic();

    // Empties both lists and reads the templates again (also after a resource update).
    void Init();
    // The status machine calls it on every change; the entries belong to the run, so it
    // keeps them.
    void ClearUserData() {}
    void Destroy();
    // Taken down with Destroy first.
    static void ReleaseInstance(CPresageLogic* instance)
    {
        instance->Destroy();
        delete instance;
    }

    bool AddItem(PresageSubType sub, const std::string& text);
    void ChangeItem(PresageSubType sub, const std::string& text);
    void ReMoveItem(PresageSubType sub);
    bool HasItem(PresageSubType sub) const;
    // The ShowInfo of the first template of the sub type; "" without one.
    // Empty when the table has no such row.
    const std::string& GetShowFormat(PresageSubType sub) const;
    bool GetTempeData(PresageSubType sub, presageData& out) const;
    const std::vector<presageData>& GetAllUserData() const { return m_entries; }
    void GetAllUserDataByType(int mainType, std::vector<presageData>& out) const;
    int GetDataCount() const { return static_cast<int>(m_entries.size()); }
    const std::vector<presageData>& GetTemplates() const { return m_templates; }
    int GetAddSubType() const { return m_nAddSubType; }
    void ResetAddSubType() { m_nAddSubType = kPresageNone; }
    const std::string& GetAddImage1() const { return m_strAddImage1; }
    const std::string& GetAddImage2() const { return m_strAddImage2; }

    // Per frame while the hero exists: every 3 whole seconds a "ProphetNotifyCheck".
    void Update(float dt);
    // Under five listeners every one is called; from five on only the one whose turn it is.
    int DispatchEvent(Event& event) override;
    int GetDispatchCursor() const { return m_nCursor; }

private:
    CPresageLogic(const CPresageLogic&) = delete;
    CPresageLogic& operator=(const CPresageLogic&) = delete;

    void _ReadTable();
    void _Sort();
    static void _Post(int kind, const presageData& entry);
    presageData* _FindEntry(PresageSubType sub);
    const presageData* _FindTemplate(PresageSubType sub) const;

    std::vector<presageData> m_templates;
    std::vector<presageData> m_entries;
    int m_nCheckSeconds = kCheckSeconds;
    float m_fSecondTimer = 0.f;
    // One check event for every dispatch: its name would be copied onto the heap each time.
    CProphetNotifyCheck m_check;
    int m_nSeconds = 0;
    int m_nCursor = 0;
    int m_nAddSubType = kPresageNone;
    std::string m_strAddImage1;
    std::string m_strAddImage2;
};

// What any feature posts to the list through the main queue: 411 (or 412 when the entry
// is already listed) with its text, and 413.
void SendPresageAdd(PresageSubType sub, const std::string& text);
void SendPresageDel(PresageSubType sub);

} // namespace Dax

#endif
