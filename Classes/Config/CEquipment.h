#pragma once
// Equipment: an item with worn attributes, a strengthen level and appended attributes,
// and the rules that turn it into totals and fight power.

#include <functional>
#include <map>
#include <string>

#include "Config/CItem.h"
#include "Eneity/EPlayerAttributes.h"

namespace Dax {

class CEquipment : public CItem {
public:
    CEquipment();
    ~CEquipment() override;

    bool InitTemplate(CDataParse& in) override;
    bool InitInstance(void* data) override;
    void Copy(ITemplet* templet) override;
    EClassType ClassType() override { return ECT_EQUIPMENT; }
    bool Isa(EClassType type) override { return type == ECT_EQUIPMENT || CItem::Isa(type); }
    std::string GetItemImageName() override;
    // Reads the equipment instance record (also sent again by the change messages).
    void SetChangeData(void* data) override;
    std::unique_ptr<CItem> Clone() const override;

    int GetSex() const { return m_eq.nSex; }
    int GetKind() const { return m_eq.nKind; }
    int GetMaxStrengthen() const { return m_eq.nMaxStrengthen; }
    int GetAttack() const { return m_eq.nAttack; }
    int GetDefence() const { return m_eq.nDefence; }
    int GetCrit() const { return m_eq.nCrit; }
    int GetDodge() const { return m_eq.nDodge; }
    int GetMaxHP() const { return m_eq.nMaxHP; }
    int GetMaxMP() const { return m_eq.nMaxMP; }
    int GetMaxSP() const { return m_eq.nMaxSP; }
    int GetAttackspeed() const { return m_eq.nAttackSpeed; }
    int GetSpeed() const { return m_eq.nSpeed; }
    const std::string& GetResourceNum() const { return m_eq.strResourceNum; }

    unsigned char GetIntensifyLV() const { return m_nIntensifyLV; }
    void SetIntensifyLV(unsigned char level) { m_nIntensifyLV = level; }
    unsigned char GetAppendLevel() const { return m_nAppendLevel; }
    void SetAttributs(unsigned char level) { m_nAppendLevel = level; }
    unsigned char GetIsFullAppend() const { return m_nFullAppend; }
    void SetFullAppend(unsigned char full) { m_nFullAppend = full; }
    unsigned char GetExtraValue() const { return m_nExtraValue; }

    int GetTotalAttack();
    int GetTotalDefence();
    int GetTotalCrit();
    int GetTotalDodge();
    int GetTotalMaxHP();
    int GetTotalMaxMP();
    int GetTotalMaxSp();
    int GetTotalAttackSpeed();
    int GetTotalSpeed();

    // -1 in either argument means the equipment's own template id / strengthen level.
    int GetFightPower(int templateId, int strengthenLevel);
    // 0 when the template has no level 10 strengthen record.
    int GetStreng10FightPower();

    const std::multimap<int, int>& GetExpandAttrValue() const { return m_mapExpandValue; }
    const std::multimap<int, int>& GetExpandAttrOriginal() const { return m_mapExpandGrade; }
    int GetExpandAttrValue(int attrType) const;
    void AddExpandAttribute(int attrType, int grade);
    void ClearExpandAttribute();

    // Builds a preview instance from a template and a reward text
    // ("id_count_sex_level_type|grade,type|grade;...").
    void SetInstanceData(ITemplet* templet, std::string text);

    int _GetAppendValue(int templateId, int attrType, int grade, int quality);
    int _GetQuality(int count);
    int _GetStrengValue(EPlayerAttributes attr);
    int _GetFightPowerFactor(EPlayerAttributes attr) { return FightPowerFactor(attr); }
    // Fight power points per unit of an attribute (0 for attributes that add none).
    static int FightPowerFactor(EPlayerAttributes attr);

    // The local hero's sex for the reward texts; without a source it counts as 0,
    // so only the entries for both sexes apply.
    static void SetHeroSexSource(std::function<int()> source);

private:
    struct SEquipTemplate {
        int nSex = 0;
        int nKind = 0;
        int nMaxStrengthen = 0;
        int nAttack = 0, nDefence = 0, nCrit = 0, nDodge = 0, nMaxHP = 0, nMaxMP = 0, nMaxSP = 0,
            nAttackSpeed = 0, nSpeed = 0, nLuck = 0;
        std::string strResourceNum;
    };

    int _BaseValue(int attrType) const;
    int _Total(int attrType);

    SEquipTemplate m_eq;
    unsigned char m_nIntensifyLV = 0;
    unsigned char m_nAppendLevel = 0;
    unsigned char m_nFullAppend = 0;
    unsigned char m_nExtraValue = 0;
    std::multimap<int, int> m_mapExpandValue;
    std::multimap<int, int> m_mapExpandGrade;
};

}  // namespace Dax
