#pragma once
// What the client knows of pets apart from the pets on the map: the pet
// templates, the fight values of every template at every level and the hero's
// own pets by template id. The map entities and the template manager read it.
// Main thread only.

#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "SDK/core/Singleton.h"

namespace Dax {

// One pet template; every field starts as 0 or empty.
class CPetTemplateAttribute {
public:
    typedef std::vector<std::pair<unsigned int, unsigned short>> ItemList;

    const std::string& GetName() const { return m_strName; }
    const std::string& GetSceneResID() const { return m_strSceneRes; }
    int GetPortraitID() const { return m_nPortrait; }
    unsigned short GetMaxLv() const { return m_nMaxLv; }
    int GetMilitaryLv() const { return m_nMilitaryLv; }
    int GetNeedPetTPID() const { return m_nNeedPet; }
    unsigned short GetRoleLv() const { return m_nRoleLv; }
    const ItemList& GetneedItem() const { return m_needItems; }
    int GetConsumeMoney() const { return m_nConsumeMoney; }
    int GetNeedFinishTaskID() const { return m_nNeedTask; }
    unsigned short GetShowNeedRoleLv() const { return m_nShowRoleLv; }
    unsigned char GetAddAttrTimesByCommFit() const { return m_nFitTimes; }
    unsigned char GetFitTimesPerDay() const { return m_nFitPerDay; }
    int GetConsumeMoneyFit() const { return m_nFitMoney; }
    int GetMLMaxCount() const { return m_nMLMax; }
    int GetMLDayCount() const { return m_nMLDay; }
    int GetMLUseZhenQi() const { return m_nMLZhenQi; }
    int GetMLUseMoney() const { return m_nMLMoney; }
    int GetAddAttackFrstFit() const { return m_nFirstAttack; }
    int GetAddDefFrstFit() const { return m_nFirstDefence; }
    int GetAddCritFrstFit() const { return m_nFirstCrit; }
    int GetAddDodgeFrstFit() const { return m_nFirstDodge; }
    int GetAddLifeFrstFit() const { return m_nFirstLife; }
    int GetAddMagicFrstFit() const { return m_nFirstMagic; }

    // Filled by the table reader (and by tests).
    std::string m_strName;
    std::string m_strSceneRes;
    int m_nPortrait = 0;
    unsigned short m_nMaxLv = 0;
    int m_nMilitaryLv = 0;
    int m_nNeedPet = 0;
    unsigned short m_nRoleLv = 0;
    ItemList m_needItems;
    int m_nConsumeMoney = 0;
    int m_nNeedTask = 0;
    unsigned short m_nShowRoleLv = 0;
    unsigned char m_nFitTimes = 0;
    unsigned char m_nFitPerDay = 0;
    int m_nFitMoney = 0;
    int m_nMLMax = 0;
    int m_nMLDay = 0;
    int m_nMLZhenQi = 0;
    int m_nMLMoney = 0;
    int m_nFirstAttack = 0;
    int m_nFirstDefence = 0;
    int m_nFirstCrit = 0;
    int m_nFirstDodge = 0;
    int m_nFirstLife = 0;
    int m_nFirstMagic = 0;
};

// The fight values of one template at one level.
struct SFightDataByLv {
    unsigned int nMaxHP = 0;
    int nAttack = 0;
    unsigned short nAttackSpeed = 0;
    unsigned short nCrit = 0;
    int nDodge = 0;
    unsigned short nMoveSpeed = 0;
};

// The hero's data of one owned pet.
class CRolePetInstAttrib {
public:
    unsigned long long GetInstID() const { return m_llInstID; }
    unsigned short GetFitTimesTotal() const { return m_nFitTotal; }
    unsigned short GetFitTimesToday() const { return m_nFitToday; }
    int GetMLTimesTotal() const { return m_nMLTotal; }
    int GetMLTimesToday() const { return m_nMLToday; }

    void _SetInstID(unsigned long long id) { m_llInstID = id; }
    void _SetFitTimesTotal(unsigned short n) { m_nFitTotal = n; }
    void _SetFitTimesToday(unsigned short n) { m_nFitToday = n; }
    void _SetMLTimesTotal(int n) { m_nMLTotal = n; }
    void _SetMLTimesToday(int n) { m_nMLToday = n; }

private:
    unsigned long long m_llInstID = 0;
    unsigned short m_nFitTotal = 0;
    unsigned short m_nFitToday = 0;
    int m_nMLTotal = 0;
    int m_nMLToday = 0;
};

class CPetDataMgr : public CSingleton<CPetDataMgr> {
public:
    typedef std::map<unsigned int, CPetTemplateAttribute> TemplateMap;
    typedef std::map<unsigned long, CRolePetInstAttrib*> InstMap;

    CPetDataMgr();
    ~CPetDataMgr();

    void Update(float dt);

    // The pet messages of module 110; false until the feature reads them.
    bool MessageProc(unsigned int id, const void* payload, unsigned int length);
    CPetDataMgr(const CPetDataMgr&) = delete;
    CPetDataMgr& operator=(const CPetDataMgr&) = delete;

    // The manager, made on first use (null only when it cannot be made).
    static CPetDataMgr* Inst();

    // Marks the tables loaded; the pet feature's table reader fills them. True.
    bool Init();
    // Releases the templates and the fight data.
    void Destory();
    bool IsLoaded() const { return m_bLoaded; }

    // Null before any template is known.
    TemplateMap* GetTPDataContainer() { return m_templates.empty() ? nullptr : &m_templates; }
    CPetTemplateAttribute* GetPetTPData(unsigned int templateId);
    const SFightDataByLv* GetFightDataByLv(unsigned int templateId, int level) const;

    CRolePetInstAttrib* GetPetInstData(unsigned long templateId);
    CRolePetInstAttrib* GetPetInstData(unsigned long long instanceId, unsigned long* templateId);
    InstMap* GetInstDataContainer() { return &m_pets; }
    unsigned long GetInScenePetTPID() const { return m_nInScenePet; }

    // Filling, for the table reader, the pet messages and tests. A repeated key replaces.
    void AddTemplate(unsigned int templateId, const CPetTemplateAttribute& record);
    void AddFightData(unsigned int templateId, int level, const SFightDataByLv& data);
    void AddPetInstData(unsigned long templateId, const CRolePetInstAttrib& record);
    void ClearPetInstData();
    void SetInScenePetTPID(unsigned long templateId) { m_nInScenePet = templateId; }

private:
    TemplateMap m_templates;
    std::map<std::pair<unsigned int, int>, SFightDataByLv> m_fight;
    InstMap m_pets;
    unsigned long m_nInScenePet = 0;
    bool m_bLoaded = false;
};

}  // namespace Dax
