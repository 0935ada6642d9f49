#pragma once
// Items: one template per row of "res/d_item.res", and instances copied from a
// template and filled from a server record.

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Eneity/ITemplet.h"

namespace Dax {

class CTableRow;

// Column kinds of a "res/d_item.res" row (59 columns).
const std::string& ItemRowKinds();

class CItem : public ITemplet {
public:
    CItem();
    ~CItem() override;

    bool InitTemplate(CDataParse& in) override;
    bool InitInstance(void* data) override;
    void Copy(ITemplet* templet) override;
    EClassType ClassType() override { return ECT_ITEM; }
    bool Isa(EClassType type) override { return type == ECT_ITEM || ITemplet::Isa(type); }
    // "item_<icon number>.png", cached.
    virtual std::string GetItemImageName();
    // A plain item's change record is one 32-bit value: the changeable value.
    virtual void SetChangeData(void* data);
    // A copy of template and instance, of the item's own class: for a view that must
    // outlive the object it was shown.
    virtual std::unique_ptr<CItem> Clone() const;

    const std::string& GetItemName() const { return m_tpl.strName; }
    int GetItemType() const { return m_tpl.nItemType; }
    int GetChangeValue() const { return m_tpl.nChangeValue; }
    int GetOverLapMax() const { return m_tpl.nOverLapMax; }
    int GetBuyPrice() const { return m_tpl.nBuyPrice; }
    int GetSellPrice() const { return m_tpl.nSellPrice; }
    int GetSellConfirmSign() const { return m_tpl.nSellConfirm; }
    int GetLowestLevel() const { return m_tpl.nLowestLevel; }
    int GetBasicAttack() const { return m_tpl.nBasicAttack; }
    int GetBasicDefence() const { return m_tpl.nBasicDefence; }
    int GetBasicBaoJi() const { return m_tpl.nBasicCrit; }
    int GetBasicShanBi() const { return m_tpl.nBasicDodge; }
    int GetBasicMaxHP() const { return m_tpl.nBasicMaxHP; }
    const std::string& GetstrBuffNum() const { return m_tpl.strBuffNum; }
    int GetCoolTime() const { return m_tpl.nCoolTime; }
    int GetPublicCoolTier() const { return m_tpl.nPublicCoolTier; }
    int GetPublicCoolTime() const { return m_tpl.nPublicCoolTime; }
    int GetStudySkill() const { return m_tpl.nStudySkill; }
    int GetOpenUIId() const { return m_tpl.nOpenUIId; }
    int GetDefaultColor() const { return m_tpl.nDefaultColor; }
    const std::string& GetstrDescribe() const { return m_tpl.strDescribe; }
    int GetTinyIcon() const { return m_tpl.nTinyIcon; }
    int GetUseBatchSign() const { return m_tpl.nUseBatchSign; }

    int GetItemCurrentNum() const { return m_nCurrentNum; }
    void SetItemCurrentNum(int num) { m_nCurrentNum = num; }
    unsigned long long GetItemInstanceID() const { return m_nInstanceID; }
    void SetItemInstanceID(unsigned long long id) { m_nInstanceID = id; }
    short GetIsBind() const { return m_nIsBind; }
    void SetIsBind(short bind) { m_nIsBind = bind; }
    long long GetLostTime() const { return m_nLostTime; }
    void SetLostTime(long long time) { m_nLostTime = time; }
    const std::string& GetParameters() const { return m_strParameters; }
    void SetParameters(const std::string& text) { m_strParameters = text; }

    // The shared item template of an id (an item or equipment row), or null. The
    // template manager, a layer above the tables, installs the lookup when it is made,
    // so that the bag below it can make item instances.
    typedef CItem* (*TemplateLookup)(unsigned int templateId);
    static void SetTemplateLookup(TemplateLookup lookup);
    static CItem* FindTemplate(unsigned int templateId);

protected:
    // Template fields; an equipment leaves the item-only ones empty.
    struct SItemTemplate {
        std::string strName;
        int nItemType = -1;
        int nChangeValue = 0;
        int nOverLapMax = 0;
        int nBuyPrice = 0;
        int nKept8 = 0;
        int nSellPrice = 0;
        int nSellConfirm = 0;
        int nKept11 = 0, nKept12 = 0, nKept13 = 0;
        int nLowestLevel = 0;
        int nBasicAttack = 0, nBasicDefence = 0, nBasicCrit = 0, nBasicDodge = 0, nBasicMaxHP = 0;
        int nKept23 = 0, nKept24 = 0, nKept25 = 0, nKept26 = 0, nKept27 = 0;
        std::string strBuffNum;
        int nCoolTime = 0, nPublicCoolTier = 0, nPublicCoolTime = 0;
        int nKept32 = 0, nKept33 = 0;
        std::string strKept34;
        int nStudySkill = 0;
        int nOpenUIId = 0;
        int nDefaultColor = 0;
        std::string strDescribe;
        int nTinyIcon = 0;
        int nUseBatchSign = 0;
        int nKept54 = 0, nKept55 = 0, nKept56 = 0;
    };

    // The columns both classes keep.
    void _ReadCommon(const CTableRow& row);

    // The instance record that follows the head the caller has read (big-endian).
    struct SInstanceRecord {
        unsigned char bind = 0, level = 0, append = 0, full = 0, extra = 0;
        long long lostTime = 0;
        unsigned short count = 0;                 // the pair count as sent
        std::vector<std::pair<int, int>> pairs;   // attribute type, grade
        std::string params;
    };
    static void _ReadInstanceRecord(CDataParse& in, SInstanceRecord& rec);

    SItemTemplate m_tpl;

    int m_nCurrentNum = 0;
    unsigned long long m_nInstanceID = 0;
    short m_nIsBind = 0;
    long long m_nLostTime = 0;
    std::string m_strParameters;
    std::string m_strImageName;
};

}  // namespace Dax
