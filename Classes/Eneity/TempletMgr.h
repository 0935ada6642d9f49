#pragma once
// Owner of the template objects, one table per class type, and the factory that builds
// live objects from a template and an instance record.

#include <map>
#include <memory>
#include <string>

#include "Eneity/EClassType.h"
#include "Eneity/ITemplet.h"
#include "SDK/core/Singleton.h"

namespace Dax {

struct STempletDataOfSingleType {
    std::map<unsigned int, std::unique_ptr<ITemplet>> mapTemplet;
    int nMaxTempletId = 0;
};

class CTempletMgr : public CSingleton<CTempletMgr> {
public:
    CTempletMgr();
    ~CTempletMgr();
    CTempletMgr(const CTempletMgr&) = delete;
    CTempletMgr& operator=(const CTempletMgr&) = delete;

    // Loads the template tables once; later calls answer true at once.
    bool Init();
    // Deletes every template so that the next Init loads again.
    void Destroy();

    ITemplet* CreateObject(EClassType type, unsigned int templateId, void* data);
    ITemplet* CreateObjectBySpcTP(EClassType type, unsigned long templateId, EClassType templateType,
                                  void* data);
    ITemplet* GetTempletObj(EClassType type, unsigned int templateId) const;
    int GetTempletObjMaxID(EClassType type) const;
    // The table file of a type: items and mount bases only; false (name untouched) for others.
    static bool _GetFileName(EClassType type, std::string& name);
    // The same name, empty for other types.
    static std::string _GetFileName(EClassType type);
    // Templates in a table; 0 outside 1-13.
    size_t GetTempletCount(EClassType type) const { return _InTableRange(type) ? m_tables[type].mapTemplet.size() : 0; }

private:
    friend class CSingleton<CTempletMgr>;
    // A newer manager takes over: the earlier one gives up its templates.
    static void TakeOver(CTempletMgr* previous) { previous->Destroy(); }

    static bool _InTableRange(int type) { return type >= ECT_ITEM && type <= ECT_PET; }
    ITemplet* _NewTempEntity(EClassType type);
    void _InitItem();
    // Monster and NPC rows: the first column is the template id.
    void _InitTable(EClassType type, const char* file);
    void _InitMonster();
    void _InitNpc();
    void _InitPet();

    STempletDataOfSingleType m_tables[ECT_COUNT];
    bool m_bInit = false;
};

}  // namespace Dax
