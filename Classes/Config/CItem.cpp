/*
 * Fills item objects from two sources: a 59-column table row gives the template values, and a
 * server record gives the state of a single item. InitTemplate reads the row, Copy hands its
 * values to a new item, and InitInstance then adds the record. Each object holds its own m_tpl by
 * value, so SetChangeData on a copied item leaves the template as it was. Both kinds of data are
 * read in sequence, so the order of the reads is the data format.
 */
#include "Config/CItem.h"

#include "Config/TableColumns.h"
#include "SDK/core/CDataParse.h"

namespace Dax {

const std::string& ItemRowKinds() {
    // The listed numbers are the 1-based text columns, such as 2 and 45, which are taken with
    // row.S; keep the list in step with the row.S and row.I calls below.
    static const std::string kinds = ColumnKinds(59, {2, 28, 34, 40, 44, 45, 47, 48, 49, 50, 51});
    return kinds;
}

CItem::CItem() {}

CItem::~CItem() {}

void CItem::_ReadCommon(const CTableRow& row) {
    m_nTempleteId = static_cast<unsigned int>(row.I(1));
    m_tpl.strName = row.S(2);
    m_tpl.nItemType = row.I(3);
    m_tpl.nChangeValue = row.I(5);
    m_tpl.nOverLapMax = row.I(6);
    m_tpl.nBuyPrice = row.I(7);
    m_tpl.nKept8 = row.I(8);
    m_tpl.nSellPrice = row.I(9);
    m_tpl.nSellConfirm = row.I(10);
    m_tpl.nKept11 = row.I(11);
    m_tpl.nKept12 = row.I(12);
    m_tpl.nKept13 = row.I(13);
    m_tpl.nLowestLevel = row.I(15);
    m_tpl.nDefaultColor = row.I(43);
    m_tpl.nTinyIcon = row.I(46);
    m_tpl.nUseBatchSign = row.I(53);
    m_tpl.nKept54 = row.I(54);
    m_tpl.nKept55 = row.I(55);
    m_tpl.nKept56 = row.I(56);
}

bool CItem::InitTemplate(CDataParse& in) {
    CTableRow row;
    row.Read(in, ItemRowKinds());
    _ReadCommon(row);
    m_tpl.nBasicAttack = row.I(18);
    m_tpl.nBasicDefence = row.I(19);
    m_tpl.nBasicCrit = row.I(20);
    m_tpl.nBasicDodge = row.I(21);
    m_tpl.nBasicMaxHP = row.I(22);
    m_tpl.nKept23 = row.I(23);
    m_tpl.nKept24 = row.I(24);
    m_tpl.nKept25 = row.I(25);
    m_tpl.nKept26 = row.I(26);
    m_tpl.nKept27 = row.I(27);
    m_tpl.strBuffNum = row.S(28);
    m_tpl.nCoolTime = row.I(29);
    m_tpl.nPublicCoolTier = row.I(30);
    m_tpl.nPublicCoolTime = row.I(31);
    m_tpl.nKept32 = row.I(32);
    m_tpl.nKept33 = row.I(33);
    m_tpl.strKept34 = row.S(34);
    m_tpl.nStudySkill = row.I(37);
    m_tpl.nOpenUIId = row.I(39);
    m_tpl.strDescribe = row.S(45);
    return true;
}

void CItem::_ReadInstanceRecord(CDataParse& in, SInstanceRecord& rec) {
    rec.bind = in.ReadINT8();
    rec.level = in.ReadINT8();
    rec.append = in.ReadINT8();
    rec.full = in.ReadINT8();
    rec.lostTime = in.ReadINT();
    rec.count = static_cast<unsigned short>(in.ReadINT16());
    // A count beyond the data stops at the first pair that is not there whole
    // (a failed read leaves the position alone) instead of adding junk pairs.
    for (unsigned i = 0; i < rec.count; ++i) {
        // Example: count is 3 and 20 bytes are left. Two pairs take 16, the third gets only its
        // 4-byte type, so the position moved 4 instead of 8 and goes back to the start of that
        // pair. rec.count stays 3 while rec.pairs holds 2.
        const unsigned start = in.GetLength();
        const int type = in.ReadINT();
        const int grade = in.ReadINT();
        if (in.GetLength() - start != 8) {
            in.SetCurReadPos(static_cast<int>(start));
            break;
        }
        rec.pairs.emplace_back(type, grade);
    }
    rec.extra = in.ReadINT8();
    rec.params = in.ReadString();
}

bool CItem::InitInstance(void* data) {
    if (!data) return false;
    SInstanceRecord rec;
    _ReadInstanceRecord(*static_cast<CDataParse*>(data), rec);
    m_nIsBind = rec.bind;
    m_nLostTime = rec.lostTime;
    m_strParameters = rec.params;
    return true;
}

void CItem::SetChangeData(void* data) {
    if (!data) return;
    m_tpl.nChangeValue = static_cast<CDataParse*>(data)->ReadINT();
}

// A derived class has to override this, or its clone is sliced to a plain CItem.
std::unique_ptr<CItem> CItem::Clone() const { return std::unique_ptr<CItem>(new CItem(*this)); }

void CItem::Copy(ITemplet* templet) {
    // The class check makes the downcast valid; any other class leaves this item unchanged.
    // Instance fields are not copied, unlike in Clone.
    if (!templet || !templet->Isa(ECT_ITEM)) return;
    CItem* src = static_cast<CItem*>(templet);
    m_nTempleteId = src->m_nTempleteId;
    m_tpl = src->m_tpl;
}

namespace {
CItem::TemplateLookup s_templateLookup = nullptr;
}

void CItem::SetTemplateLookup(TemplateLookup lookup) { s_templateLookup = lookup; }

CItem* CItem::FindTemplate(unsigned int templateId) { return s_templateLookup ? s_templateLookup(templateId) : nullptr; }

std::string CItem::GetItemImageName() {
    m_strImageName = "item_" + std::to_string(m_tpl.nTinyIcon) + ".png";
    return m_strImageName;
}

}  // namespace Dax
