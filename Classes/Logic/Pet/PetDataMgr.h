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
#include "Utility/SkillBuffInfo.h"

namespace Dax {

class CDataParse;

// One pet template; every field starts as 0 or empty.
class CPetTemplateAttribute {
public:
    typedef std::vector<std::pair<unsigned int, unsigned short>> ItemList;

    const std::string& GetName() const { return m_strName; }
    const std::string& GetSceneResID() const { return m_strSceneRes; }
    const std::string& GetPanelResID() const { return m_strPanelRes; }
    unsigned char GetNumShiftSkill() const { return m_nSkillSlots; }
    int GetAddAttackFit() const { return m_nFitAttack; }
    int GetAddDefFit() const { return m_nFitDefence; }
    int GetAddCritFit() const { return m_nFitCrit; }
    int GetAddDodgeFit() const { return m_nFitDodge; }
    int GetAddLifeFit() const { return m_nFitLife; }
    int GetAddMagicFit() const { return m_nFitMagic; }
    unsigned short GetQuality() const { return m_nQuality; }
    int GetTalentSkillID() const { return m_nTalentSkill; }
    int GetMLAddAttack() const { return m_nMLAttack; }
    int GetMLAddDeffence() const { return m_nMLDefence; }
    int GetMLAddCrit() const { return m_nMLCrit; }
    int GetMLAddDodge() const { return m_nMLDodge; }
    int GetMLAddHP() const { return m_nMLHP; }
    int GetMLAddMP() const { return m_nMLMP; }
    const std::vector<unsigned int>& GetShiftSkills() const { return m_shiftSkills; }

    // One row of "res/d_petinfo.res" after its template id; false when the row
    // cannot stand (a maximum level of 0), with the columns before it kept.
    bool Init(CDataParse& in);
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
    std::string m_strPanelRes;
    unsigned char m_nSkillSlots = 0;
    int m_nFitAttack = 0;
    int m_nFitDefence = 0;
    int m_nFitCrit = 0;
    int m_nFitDodge = 0;
    int m_nFitLife = 0;
    int m_nFitMagic = 0;
    unsigned short m_nQuality = 0;
    int m_nTalentSkill = 0;
    int m_nMLAttack = 0;
    int m_nMLDefence = 0;
    int m_nMLCrit = 0;
    int m_nMLDodge = 0;
    int m_nMLHP = 0;
    int m_nMLMP = 0;
    std::vector<unsigned int> m_shiftSkills;
};

// The fight values of one template at one level.
struct SFightDataByLv {
    unsigned int nMaxHP = 0;
    int nAttack = 0;
    unsigned short nAttackSpeed = 0;
    unsigned short nCrit = 0;
    int nDodge = 0;
    unsigned short nMoveSpeed = 0;

    // Columns 2 to 13 of one "res/d_petattribute.res" row.
    void Init(CDataParse* in);
};

// The hero's data of one owned pet.
class CRolePetInstAttrib {
public:
    typedef std::vector<std::pair<int, int>> AttribList;

    // One pet record of the server's pet messages, read whole. False, with the
    // reader marked or the record refused, when the record is cut, garbled or
    // names instance 0; the caller keeps the record only on true.
    bool Init(CDataParse& in, unsigned int* templateId);
    void Update(float dt) { (void)dt; }

    unsigned long long GetInstID() const { return m_llInstID; }
    int GetCurLv() const { return m_nLevel; }
    int GetCurLife() const { return m_nCurLife; }
    int GetMaxLife() const { return m_nMaxLife; }
    int GetMoveSpeed() const { return m_nMoveSpeed; }
    unsigned short GetFitTimesTotal() const { return m_nFitTotal; }
    unsigned short GetFitTimesToday() const { return m_nFitToday; }
    int GetReliveCount() const { return m_nRelive; }
    int GetMLTimesTotal() const { return m_nMLTotal; }
    int GetMLTimesToday() const { return m_nMLToday; }
    bool GetIsFight() const { return m_bFight; }
    const std::vector<SSkillInfo>& GetSkills() const { return m_skills; }
    const AttribList& GetAddAttribs() const { return m_addAttribs; }
    const AttribList& GetLatestMLAttribs() const { return m_latestML; }

    void _SetInstID(unsigned long long id) { m_llInstID = id; }
    void _SetCurLv(int n) { m_nLevel = n; }
    void _SetCurLife(int n) { m_nCurLife = n; }
    void _SetMaxLife(int n) { m_nMaxLife = n; }
    void _SetMoveSpeed(int n) { m_nMoveSpeed = n; }
    void _SetFitTimesTotal(unsigned short n) { m_nFitTotal = n; }
    void _SetFitTimesToday(unsigned short n) { m_nFitToday = n; }
    void _SetReliveCount(int n) { m_nRelive = n; }
    void _SetMLTimesTotal(int n) { m_nMLTotal = n; }
    void _SetMLTimesToday(int n) { m_nMLToday = n; }
    void _SetIsFight(bool fight) { m_bFight = fight; }
    std::vector<SSkillInfo>& _Skills() { return m_skills; }
    AttribList& _AddAttribs() { return m_addAttribs; }
    AttribList& _LatestMLAttribs() { return m_latestML; }
    // Adds a training increment to the added attributes and keeps it as latest.
    void _MergeML(int attribute, int value);

private:
    unsigned long long m_llInstID = 0;
    int m_nLevel = 0;
    int m_nCurLife = 0;
    int m_nMaxLife = 0;
    int m_nMoveSpeed = 0;
    unsigned short m_nFitTotal = 0;
    unsigned short m_nFitToday = 0;
    int m_nRelive = 0;
    int m_nMLTotal = 0;
    int m_nMLToday = 0;
    bool m_bFight = false;
    std::vector<SSkillInfo> m_skills;
    AttribList m_addAttribs;
    AttribList m_latestML;
};

class CPetDataMgr : public CSingleton<CPetDataMgr> {
public:
    typedef std::map<unsigned int, CPetTemplateAttribute> TemplateMap;
    typedef std::map<unsigned long, CRolePetInstAttrib*> InstMap;

    CPetDataMgr();
    ~CPetDataMgr();

    void Update(float dt);

    // The pet messages of module 110. True when the message was read whole and
    // applied; a cut or garbled message is logged and dropped, the pets unchanged.
    bool MessageProc(unsigned int id, const void* payload, unsigned int length);
    CPetDataMgr(const CPetDataMgr&) = delete;
    CPetDataMgr& operator=(const CPetDataMgr&) = delete;

    // The manager, made on first use (null only when it cannot be made).
    static CPetDataMgr* Inst();

    // Reads "res/d_petattribute.res", then "res/d_petinfo.res"; true when both were read.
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
    CRolePetInstAttrib* _GetPetInstData(unsigned long long instanceId) { return GetPetInstData(instanceId, nullptr); }
    // The first fighting pet in template order, 0 for none.
    unsigned long GetInScenePetTPID() const;
    // Every owned template id in ascending order, each followed by ",".
    std::string GetOpenPetID() const;
    // Asks the server to put the template's first changeable skill into slot 1.
    bool _SelFirstSelSkill(unsigned long templateId);

    // Filling, for the table reader, the pet messages and tests. A repeated key replaces.
    void AddTemplate(unsigned int templateId, const CPetTemplateAttribute& record);
    void AddFightData(unsigned int templateId, int level, const SFightDataByLv& data);
    void AddPetInstData(unsigned long templateId, const CRolePetInstAttrib& record);
    void ClearPetInstData();
    // Sets the fighting flag of that template's record and clears the others' (0: none fights).
    void SetInScenePetTPID(unsigned long templateId);

private:
    struct SStagedPet {
        unsigned int templateId = 0;
        CRolePetInstAttrib record;
    };

    bool _LoadLevels();
    bool _LoadTemplates();
    // Puts a staged record in place of its template's; true when one was replaced.
    bool _Replace(const SStagedPet& staged);
    void _PostRelive(const SStagedPet& staged);
    bool _ReadOne(unsigned int id, const void* payload, unsigned int length, SStagedPet& staged);
    // -1 refused, 0 a new record, 1 a replaced one.
    int _OneRecord(unsigned int id, const void* payload, unsigned int length, unsigned int* templateId);

    // A message that is one whole record (110103, 110106-110109, 110112): read and put in
    // place; a pet the list lacked is reported. False when the record is refused.
    bool _OnServRecord(unsigned int id, const void* payload, unsigned int length);
    // What a fit (110104) and a spirit training (110115) result share.
    struct SCultivation {
        int total = 0;
        int today = 0;
        CRolePetInstAttrib::AttribList pairs;
    };
    // The result's counts and pairs, and the pet its instance id names; null, reported,
    // for a cut message or an unknown pet. A fit has one byte more before the pairs.
    CRolePetInstAttrib* _ReadCultivation(unsigned int id, const void* payload, unsigned int length, bool skipByte,
                                         SCultivation& result);

    bool _OnServInitPetList(const void* payload, unsigned int length);
    bool _OnServAddPet(const void* payload, unsigned int length);
    bool _OnServFitResult(const void* payload, unsigned int length);
    bool _OnServChangeSingleInfo(const void* payload, unsigned int length);
    bool _OnServRelive(const void* payload, unsigned int length);
    bool _OnServSkillShift(const void* payload, unsigned int length);
    bool OnServMLResult(const void* payload, unsigned int length);

    TemplateMap m_templates;
    std::map<std::pair<unsigned int, int>, SFightDataByLv> m_fight;
    InstMap m_pets;
    bool m_bLoaded = false;
};

}  // namespace Dax
