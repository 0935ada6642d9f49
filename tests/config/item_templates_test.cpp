// Item table -> templates, instance records, reward texts and the equipment's numbers.

#include <gtest/gtest.h>

#include <climits>
#include <memory>
#include <utility>
#include <vector>

#include "Config/CEquipment.h"
#include "Config/CItem.h"
#include "Config/EquipAppendDataMgr.h"
#include "Config/StrengDataMgr.h"
#include "Eneity/TempletMgr.h"
#include "SDK/core/CDataParse.h"
#include "table_fixture.h"

using namespace Dax;
using fixtures::Cell;
using fixtures::Row;

namespace {

// Column number, counted from 1, and the value to put there.
typedef std::vector<std::pair<int, Cell>> Cells;

Row ItemRow(int id, int type, Cells cells) {
    // The fixed cells go in front of the caller's. Columns nobody sets receive LayoutRow's filler:
    // 900 plus the column number, or "c" plus it for texts.
    cells.insert(cells.begin(), {{1, id}, {2, "item" + std::to_string(id)}, {3, type}});
    return fixtures::LayoutRow(fixtures::ItemTableColumns(), cells);
}

// An equipment row whose ten attribute columns (18..27) are given, in column order:
// attack, defence, crit, dodge, max HP, max MP, max SP, attack speed, move speed, luck.
Row EquipRow(int id, const std::vector<int>& attrs) {
    Cells cells;
    // Attributes left out become 0, not filler, so EquipRow(21, {100}) is an equipment with attack
    // 100 and nothing else that could enter the sums.
    for (int i = 0; i < 10; ++i) cells.push_back({18 + i, i < static_cast<int>(attrs.size()) ? attrs[i] : 0});
    return ItemRow(id, 1, cells);
}

// The fields of one server instance record. The defaults describe a fresh item, so a test sets
// only what it checks.
struct SRecord {
    int bind = 0, level = 0, append = 0, full = 0;
    int lostTime = 0;
    std::vector<std::pair<int, int>> pairs;
    int extra = 0;
    std::string params;
};

fixtures::Bytes Encode(const SRecord& r) {
    fixtures::ByteWriter w;
    // The order and widths here are the wire format that InitInstance reads, so both have to
    // change together. The pair count is 16 bits wide and precedes the pairs.
    w.U8(r.bind).U8(r.level).U8(r.append).U8(r.full).I32(r.lostTime).U16(static_cast<uint16_t>(r.pairs.size()));
    for (const auto& p : r.pairs) w.I32(p.first).I32(p.second);
    w.U8(r.extra).String32(r.params);
    return w.bytes();
}

// Strengthen row: key, and the ten bonuses of columns 16..25.
Row StrengRow(const std::string& key, const std::vector<int>& bonus, int cost = 0) {
    // The key joins template id and level, as in "52_3". Bonuses left out are 0, so they do not
    // disturb the sums.
    Cells cells{{1, key}, {6, cost}};
    for (int i = 0; i < 10; ++i) cells.push_back({16 + i, i < static_cast<int>(bonus.size()) ? bonus[i] : 0});
    return fixtures::LayoutRow(fixtures::ItemStrengthTableColumns(), cells);
}

// Append row: id and (min, max) for attack (cols 3, 4) and luck (cols 30, 31); others 0.
Row AppendRow(int id, int attackMin, int attackMax, int luckMin = 0, int luckMax = 0) {
    Cells cells{{1, id}};
    // Zeroes every range first, since fillers would otherwise count as real ranges. The four
    // columns set below are then listed a second time, which relies on the later cell winning in
    // LayoutRow.
    for (int c = 2; c <= 31; ++c) cells.push_back({c, 0});
    cells.push_back({3, attackMin});
    cells.push_back({4, attackMax});
    cells.push_back({30, luckMin});
    cells.push_back({31, luckMax});
    return fixtures::LayoutRow(fixtures::EquipAppendTableColumns(), cells);
}

}  // namespace

// Holds the three managers an equipment draws its numbers from: templates, strengthen bonuses and
// append ranges. A test loads just the ones it needs; a table left out contributes nothing.
class ItemTemplates : public TableFixture {
protected:
    void TearDown() override {
        // The hero's sex source is static, so it is cleared here to keep it from reaching the next
        // test.
        CEquipment::SetHeroSexSource(nullptr);
        m_append.reset();
        m_streng.reset();
        m_mgr.reset();
        TableFixture::TearDown();
    }

    void LoadItems(const std::vector<Row>& rows) {
        WriteTable("d_item.res", fixtures::ItemTableColumns(), rows);
        // The new manager is constructed before reset deletes the old one, so a second LoadItems
        // in the same test relies on the takeover rule checked in
        // ANewerManagerTakesOverAndTheOlderGivesUpItsTemplates.
        m_mgr.reset(new CTempletMgr());
        // Constructing a template manager reads nothing; the table is loaded by Init.
        ASSERT_TRUE(m_mgr->Init());
    }
    void LoadStreng(const std::vector<Row>& rows) {
        WriteTable("d_item_strength.res", fixtures::ItemStrengthTableColumns(), rows);
        // The strengthen manager needs no further call: its constructor loads the table, so the
        // file has to be written first.
        m_streng.reset(new CItemStrengDataMgr());
    }
    void LoadAppend(const std::vector<Row>& rows) {
        WriteTable("d_equip_append.res", fixtures::EquipAppendTableColumns(), rows);
        m_append.reset(new CEquipAppendDataMgr());
        // The append manager, in contrast, is given its path explicitly.
        m_append->LoadData("res/d_equip_append.res");
    }
    // The caller owns the result. The template is looked up under ECT_ITEM, because that is where
    // equipment templates are stored. Without a record the object has only its template's values.
    std::unique_ptr<CEquipment> NewEquip(unsigned id, fixtures::Bytes* record = nullptr) {
        CDataParse in;
        if (record) in.SetData(record->data(), static_cast<unsigned>(record->size()), true);
        ITemplet* obj = m_mgr->CreateObjectBySpcTP(ECT_EQUIPMENT, id, ECT_ITEM, record ? &in : nullptr);
        // EXPECT and not ASSERT, since an ASSERT needs a function returning void; callers check
        // for null themselves.
        EXPECT_NE(obj, nullptr);
        return std::unique_ptr<CEquipment>(static_cast<CEquipment*>(obj));
    }

    std::unique_ptr<CTempletMgr> m_mgr;
    std::unique_ptr<CItemStrengDataMgr> m_streng;
    std::unique_ptr<CEquipAppendDataMgr> m_append;
};

// Types 1 and 13 become equipment, 2 and 0 plain items. The row's type decides the class, not the
// table it is asked from.
TEST_F(ItemTemplates, ItemTypeChoosesTheClassInBothTables) {
    LoadItems({ItemRow(101, 1, {}), ItemRow(102, 13, {}), ItemRow(103, 2, {}), ItemRow(104, 0, {})});
    struct {
        unsigned id;
        EClassType cls;
    } cases[] = {{101, ECT_EQUIPMENT}, {102, ECT_EQUIPMENT}, {103, ECT_ITEM}, {104, ECT_ITEM}};
    for (const auto& c : cases) {
        for (EClassType table : {ECT_ITEM, ECT_SCENEITEM}) {
            ITemplet* t = m_mgr->GetTempletObj(table, c.id);
            ASSERT_NE(t, nullptr) << c.id << " table " << table;
            EXPECT_EQ(t->ClassType(), c.cls) << c.id;
            EXPECT_EQ(t->GetTempleteId(), c.id);
            EXPECT_EQ(static_cast<CItem*>(t)->GetItemName(), "item" + std::to_string(c.id));
        }
        // Each table owns a separate object for the same id, so changing one template does not
        // touch the other.
        EXPECT_NE(m_mgr->GetTempletObj(ECT_ITEM, c.id), m_mgr->GetTempletObj(ECT_SCENEITEM, c.id));
    }
    EXPECT_EQ(m_mgr->GetTempletObj(ECT_ITEM, 999), nullptr);
    // A class without a table answers null, just as an unknown id does.
    EXPECT_EQ(m_mgr->GetTempletObj(ECT_TEMPLET, 101), nullptr);
    EXPECT_EQ(m_mgr->GetTempletObj(static_cast<EClassType>(14), 101), nullptr);
    EXPECT_EQ(m_mgr->GetTempletObj(ECT_MONSTER, 101), nullptr);
}

TEST_F(ItemTemplates, ItemKeepsItsColumnsAndReadsWholeRows) {
    // Every unset column holds a filler, so a reader one column off gets the wrong values
    // and the second row comes out misread.
    LoadItems({ItemRow(7, 2, {}), ItemRow(8, 1, {})});
    auto* item = static_cast<CItem*>(m_mgr->GetTempletObj(ECT_ITEM, 7));
    ASSERT_NE(item, nullptr);
    ASSERT_EQ(item->ClassType(), ECT_ITEM);
    // Each expected number is 900 plus its column, so a failure tells which column was actually
    // read: 906 in place of 905 means one too far.
    EXPECT_EQ(item->GetItemType(), 2);
    EXPECT_EQ(item->GetChangeValue(), 905);
    EXPECT_EQ(item->GetOverLapMax(), 906);
    EXPECT_EQ(item->GetBuyPrice(), 907);
    EXPECT_EQ(item->GetSellPrice(), 909);
    EXPECT_EQ(item->GetSellConfirmSign(), 910);
    EXPECT_EQ(item->GetLowestLevel(), 915);
    EXPECT_EQ(item->GetBasicAttack(), 918);
    EXPECT_EQ(item->GetBasicDefence(), 919);
    EXPECT_EQ(item->GetBasicBaoJi(), 920);
    EXPECT_EQ(item->GetBasicShanBi(), 921);
    EXPECT_EQ(item->GetBasicMaxHP(), 922);
    EXPECT_EQ(item->GetstrBuffNum(), "c28");
    EXPECT_EQ(item->GetCoolTime(), 929);
    EXPECT_EQ(item->GetPublicCoolTier(), 930);
    EXPECT_EQ(item->GetPublicCoolTime(), 931);
    EXPECT_EQ(item->GetStudySkill(), 937);
    EXPECT_EQ(item->GetOpenUIId(), 939);
    EXPECT_EQ(item->GetDefaultColor(), 943);
    EXPECT_EQ(item->GetstrDescribe(), "c45");
    EXPECT_EQ(item->GetTinyIcon(), 946);
    EXPECT_EQ(item->GetUseBatchSign(), 953);

    auto* equip = static_cast<CEquipment*>(m_mgr->GetTempletObj(ECT_ITEM, 8));
    ASSERT_NE(equip, nullptr);
    ASSERT_EQ(equip->ClassType(), ECT_EQUIPMENT);
    EXPECT_EQ(equip->GetItemName(), "item8");
    EXPECT_EQ(equip->GetSex(), 904);
    EXPECT_EQ(equip->GetKind(), 914);
    EXPECT_EQ(equip->GetMaxStrengthen(), 916);
    // Column 18, which a plain item reports as its basic attack, is read into the equipment's own
    // attack.
    EXPECT_EQ(equip->GetAttack(), 918);
    EXPECT_EQ(equip->GetMaxSP(), 924);
    EXPECT_EQ(equip->GetSpeed(), 926);
    EXPECT_EQ(equip->GetResourceNum(), "c47");
    EXPECT_EQ(equip->GetUseBatchSign(), 953);
    // The item-only fields stay empty on an equipment.
    EXPECT_EQ(equip->GetBasicAttack(), 0);
    EXPECT_EQ(equip->GetstrBuffNum(), "");
    EXPECT_EQ(equip->GetstrDescribe(), "");
    EXPECT_EQ(equip->GetCoolTime(), 0);
    EXPECT_EQ(equip->GetOpenUIId(), 0);
}

TEST_F(ItemTemplates, InitOnceUntilDestroyed) {
    LoadItems({ItemRow(1, 2, {})});
    WriteTable("d_item.res", fixtures::ItemTableColumns(), {ItemRow(2, 2, {})});
    // Init succeeds again but does not read the rewritten file: id 1 is still there and id 2 is
    // not. Only Destroy makes the next Init load anew.
    EXPECT_TRUE(m_mgr->Init());
    EXPECT_NE(m_mgr->GetTempletObj(ECT_ITEM, 1), nullptr);
    EXPECT_EQ(m_mgr->GetTempletObj(ECT_ITEM, 2), nullptr);
    m_mgr->Destroy();
    EXPECT_EQ(m_mgr->GetTempletObj(ECT_ITEM, 1), nullptr);
    EXPECT_TRUE(m_mgr->Init());
    EXPECT_EQ(m_mgr->GetTempletObj(ECT_ITEM, 1), nullptr);
    EXPECT_NE(m_mgr->GetTempletObj(ECT_ITEM, 2), nullptr);
}

TEST_F(ItemTemplates, ANewerManagerTakesOverAndTheOlderGivesUpItsTemplates) {
    LoadItems({ItemRow(3, 2, {})});
    // Creating a second manager moves the instance pointer at once and empties the older one. The
    // newer starts empty as well, until its own Init.
    std::unique_ptr<CTempletMgr> newer(new CTempletMgr());
    EXPECT_EQ(CTempletMgr::GetInstance(), newer.get());
    EXPECT_EQ(m_mgr->GetTempletObj(ECT_ITEM, 3), nullptr);
    EXPECT_EQ(newer->GetTempletObj(ECT_ITEM, 3), nullptr);
    EXPECT_TRUE(newer->Init());
    EXPECT_NE(newer->GetTempletObj(ECT_ITEM, 3), nullptr);
    // Destroying the older manager must leave the pointer alone, as it now belongs to the newer;
    // only the current holder's destruction resets it to null.
    m_mgr.reset();
    EXPECT_EQ(CTempletMgr::GetInstance(), newer.get());
    newer.reset();
    EXPECT_EQ(CTempletMgr::GetInstance(), nullptr);
}

TEST_F(ItemTemplates, LaterRowOfAnIdReplacesTheTemplate) {
    // The two rows differ in type as well, so the plain item has to be replaced by an object of
    // another class; refilling the old one would not do.
    LoadItems({ItemRow(5, 2, {{46, 1}}), ItemRow(5, 1, {{46, 2}})});
    auto* t = static_cast<CItem*>(m_mgr->GetTempletObj(ECT_ITEM, 5));
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->ClassType(), ECT_EQUIPMENT);
    EXPECT_EQ(t->GetTinyIcon(), 2);
}

TEST_F(ItemTemplates, MissingItemTableLeavesTablesEmpty) {
    m_mgr.reset(new CTempletMgr());
    // A missing table is not a failure of Init; it just leaves no templates, and creating an
    // object from one then gives null.
    EXPECT_TRUE(m_mgr->Init());
    EXPECT_EQ(m_mgr->GetTempletObj(ECT_ITEM, 1), nullptr);
    EXPECT_EQ(m_mgr->CreateObjectBySpcTP(ECT_ITEM, 1, ECT_ITEM, nullptr), nullptr);
}

TEST_F(ItemTemplates, CreateObjectByType) {
    LoadItems({ItemRow(11, 2, {{46, 1203}})});
    SRecord rec;
    rec.params = "p";
    fixtures::Bytes bytes = Encode(rec);
    CDataParse in(bytes.data(), static_cast<unsigned>(bytes.size()), true);

    std::unique_ptr<ITemplet> item(m_mgr->CreateObject(ECT_ITEM, 11, &in));
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->ClassType(), ECT_ITEM);
    EXPECT_EQ(static_cast<CItem*>(item.get())->GetTinyIcon(), 1203);
    EXPECT_EQ(static_cast<CItem*>(item.get())->GetParameters(), "p");

    // Without a template the object keeps its defaults.
    std::unique_ptr<ITemplet> bare(m_mgr->CreateObject(ECT_EQUIPMENT, 11, nullptr));
    ASSERT_NE(bare, nullptr);
    // CreateObject searches the table of the class asked for, and item 11 is not under
    // ECT_EQUIPMENT. It still returns an object, whose item type stays at the default -1.
    EXPECT_EQ(bare->ClassType(), ECT_EQUIPMENT);
    EXPECT_EQ(static_cast<CItem*>(bare.get())->GetItemType(), -1);

    // Classes that CreateObject does not build give null, whatever the id.
    for (int type : {0, 3, 4, 9, 14})
        EXPECT_EQ(m_mgr->CreateObject(static_cast<EClassType>(type), 11, nullptr), nullptr) << type;
    // Unlike CreateObject, this call insists on a template: id 12 has none, so no bare object is
    // returned.
    EXPECT_EQ(m_mgr->CreateObjectBySpcTP(ECT_EQUIPMENT, 12, ECT_ITEM, &in), nullptr);
    EXPECT_EQ(m_mgr->GetTempletObjMaxID(ECT_PET), 0);
}

TEST(ItemClasses, IsaFollowsTheClassChain) {
    CItem item;
    CEquipment equip;
    EXPECT_TRUE(item.Isa(ECT_ITEM));
    EXPECT_TRUE(item.Isa(ECT_TEMPLET));
    EXPECT_FALSE(item.Isa(ECT_EQUIPMENT));
    EXPECT_TRUE(equip.Isa(ECT_EQUIPMENT));
    EXPECT_TRUE(equip.Isa(ECT_ITEM));
    EXPECT_TRUE(equip.Isa(ECT_TEMPLET));
    // ECT_SCENEITEM names a second table that also holds equipment, not a base class, so Isa must
    // deny it.
    EXPECT_FALSE(equip.Isa(ECT_SCENEITEM));
    EXPECT_EQ(item.GetItemType(), -1);
}

TEST_F(ItemTemplates, InstanceRecordRoundTrip) {
    LoadItems({ItemRow(20, 2, {}), EquipRow(21, {100})});
    LoadAppend({AppendRow(21, 10, 20)});

    SRecord rec;
    rec.bind = 1;
    rec.level = 12;
    rec.append = 3;
    rec.full = 1;
    rec.lostTime = -5;
    // Type 11 appears twice, so lookups by type have to add up both values; type 12 has no range
    // in the append row.
    rec.pairs = {{11, 50}, {11, 100}, {12, 30}};
    rec.extra = 7;
    rec.params = "{\"PLAYER_NAME\":\"阿三\"}";
    fixtures::Bytes bytes = Encode(rec);

    {
        CDataParse in(bytes.data(), static_cast<unsigned>(bytes.size()), true);
        std::unique_ptr<CItem> item(static_cast<CItem*>(m_mgr->CreateObject(ECT_ITEM, 20, &in)));
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->GetIsBind(), 1);
        EXPECT_EQ(item->GetLostTime(), -5);
        EXPECT_EQ(item->GetParameters(), rec.params);
        // A plain item makes no use of the level or the pairs but must still read past them, or
        // the next record in the stream would start at the wrong byte.
        EXPECT_TRUE(in.End());
    }

    std::unique_ptr<CEquipment> eq = NewEquip(21, &bytes);
    ASSERT_NE(eq, nullptr);
    EXPECT_EQ(eq->GetIsBind(), 1);
    EXPECT_EQ(eq->GetIntensifyLV(), 12);
    EXPECT_EQ(eq->GetAppendLevel(), 3);
    EXPECT_EQ(eq->GetIsFullAppend(), 0);  // replaced: only six pairs make it full
    EXPECT_EQ(eq->GetLostTime(), -5);
    EXPECT_EQ(eq->GetExtraValue(), 7);
    EXPECT_EQ(eq->GetParameters(), rec.params);
    // Three pairs: quality 1 (factor 10500): attack 10..20 -> 10..21.
    EXPECT_EQ(eq->GetExpandAttrValue(11), 15 + 21);
    EXPECT_EQ(eq->GetExpandAttrValue(12), 0);  // no defence range in the table
    // The original pairs stay apart from the computed values: type 11 is held twice, and type 12
    // keeps its grade 30 although its value is 0.
    EXPECT_EQ(eq->GetExpandAttrOriginal().count(11), 2u);
    EXPECT_EQ(eq->GetExpandAttrOriginal().find(12)->second, 30);
    // No strengthen record for level 12: totals are the row plus the appended values.
    EXPECT_EQ(eq->GetTotalAttack(), 100 + 36);
    EXPECT_EQ(eq->GetTotalDefence(), 0);

    // A change record replaces the appended attributes.
    SRecord change;
    change.level = 2;
    // Six pairs of grade 0 replace the earlier three. They make the item full even though the
    // record's own full byte is 0.
    change.pairs = {{11, 0}, {11, 0}, {11, 0}, {11, 0}, {11, 0}, {11, 0}};
    fixtures::Bytes changeBytes = Encode(change);
    CDataParse changeIn(changeBytes.data(), static_cast<unsigned>(changeBytes.size()), true);
    eq->SetChangeData(&changeIn);
    EXPECT_EQ(eq->GetIntensifyLV(), 2);
    EXPECT_EQ(eq->GetIsFullAppend(), 1);
    EXPECT_EQ(eq->GetExpandAttrValue().size(), 6u);
    EXPECT_EQ(eq->GetExpandAttrValue(11), 6 * 20);  // quality 4: low 20
    EXPECT_EQ(eq->GetExpandAttrValue(12), 0);

    std::unique_ptr<ITemplet> fresh(m_mgr->CreateObject(ECT_EQUIPMENT, 21, nullptr));
    ASSERT_NE(fresh, nullptr);
    // Without a record there is nothing to read, so the call reports false.
    EXPECT_FALSE(fresh->InitInstance(nullptr));
}

TEST_F(ItemTemplates, PlainItemChangeRecordIsTheChangeableValue) {
    LoadItems({ItemRow(30, 2, {{5, 3}})});
    std::unique_ptr<CItem> item(static_cast<CItem*>(m_mgr->CreateObject(ECT_ITEM, 30, nullptr)));
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->GetChangeValue(), 3);
    fixtures::ByteWriter w;
    // For a plain item the change record is a single 32-bit number, not the full record that an
    // equipment expects.
    w.I32(77);
    CDataParse in(w.bytes().data(), static_cast<unsigned>(w.size()), true);
    item->SetChangeData(&in);
    EXPECT_EQ(item->GetChangeValue(), 77);
}

// The index grows from the second attribute on: 0 or 1 give 0, 2 or 3 give 1, then 4, 5 and 6 give
// 2, 3 and 4.
TEST(EquipmentRules, QualityIndexOfAnAppendCount) {
    CEquipment eq;
    const int expected[] = {0, 0, 1, 1, 2, 3, 4};
    for (int count = 0; count <= 6; ++count) EXPECT_EQ(eq._GetQuality(count), expected[count]) << count;
}

// The grade is a percentage of the way from minimum to maximum: 10 + (20 - 10) * 50 / 100 = 15.
// Above 100 it stays at the maximum, while -50 goes below the minimum, to 5. Quality scales both
// ends first, so grade 100 at quality 4 gives 40.
TEST_F(ItemTemplates, AppendValueCases) {
    LoadAppend({AppendRow(500, 10, 20, 200000, 300000)});
    CEquipment eq;
    struct {
        int type, grade, quality, value;
    } cases[] = {
        {11, 50, 0, 15},    {11, 150, 0, 20},   {11, -50, 0, 5},    {11, 100, 0, 20},  {11, 0, 0, 10},
        {11, 0, 1, 10},     {11, 0, 2, 11},     {11, 0, 3, 15},     {11, 0, 4, 20},    {11, 100, 4, 40},
        // a quality past the table (more than six appended attributes) uses the last factor
        {11, 0, 5, 20},     {11, 0, 200, 20},   {11, 0, -3, 10},
        // factor x minimum does not fit 32 bits: 20000 x 200000
        {15, 50, 4, 500000}, {15, 0, 4, 400000},
        // no range for the type
        {12, 50, 0, 0},     {7, 50, 0, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(eq._GetAppendValue(500, c.type, c.grade, c.quality), c.value)
            << "type " << c.type << " grade " << c.grade << " quality " << c.quality;
    // An id without an append row has no ranges, so its value is 0.
    EXPECT_EQ(eq._GetAppendValue(501, 11, 50, 0), 0);
}

TEST_F(ItemTemplates, ServerCountBeyondSixUsesTheLastQuality) {
    LoadItems({EquipRow(40, {})});
    LoadAppend({AppendRow(40, 10, 20)});
    // The full flag needs exactly six attributes, but the values keep the last quality, which
    // doubles the minimum: seven of grade 0 give 7 * 20 = 140.
    for (int count : {7, 9, 200}) {
        SRecord rec;
        rec.pairs.assign(count, {11, 0});
        fixtures::Bytes bytes = Encode(rec);
        std::unique_ptr<CEquipment> eq = NewEquip(40, &bytes);
        ASSERT_NE(eq, nullptr);
        EXPECT_EQ(eq->GetIsFullAppend(), 0) << count;
        EXPECT_EQ(eq->GetExpandAttrValue(11), count * 20) << count;
    }
}

// Appended values near the int limits add up (with the base) to the nearest limit instead of wrapping.
TEST_F(ItemTemplates, AppendedValuesSumToTheIntLimitAtMost) {
    struct Case {
        int base, low, high, count;
        // The third case separates the two limits: the appended 140 fits, and only adding it to a
        // base of INT_MAX reaches the end of the range.
        long long want, total;
    };
    const Case cases[] = {
        {0, INT_MAX, INT_MAX, 2, INT_MAX, INT_MAX},
        {0, INT_MIN, INT_MIN, 3, INT_MIN, INT_MIN},
        {INT_MAX, 10, 20, 7, 7 * 20, INT_MAX},
        {-5, INT_MIN, INT_MIN, 1, INT_MIN, INT_MIN},
        {5, 10, 20, 7, 7 * 20, 5 + 7 * 20},  // beyond six appended: the last quality doubles the minimum
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.base) + " " + std::to_string(c.low));
        // Both tables are reloaded for each case under the same id, so the newest managers have to
        // supply the values.
        LoadItems({EquipRow(41, {c.base})});
        LoadAppend({AppendRow(41, c.low, c.high)});
        SRecord rec;
        rec.pairs.assign(c.count, {11, 0});
        fixtures::Bytes bytes = Encode(rec);
        std::unique_ptr<CEquipment> eq = NewEquip(41, &bytes);
        ASSERT_NE(eq, nullptr);
        EXPECT_EQ(eq->GetExpandAttrValue(11), c.want);
        EXPECT_EQ(eq->GetTotalAttack(), c.total);
    }
}

TEST_F(ItemTemplates, FightPowerCases) {
    // Template 51 has only luck and 50 only attack, so each shows a single factor; 52 uses all
    // ten.
    LoadItems({EquipRow(50, {100}), EquipRow(51, {0, 0, 0, 0, 0, 0, 0, 0, 0, 5}),
               EquipRow(52, {10, 10, 1, 1, 100, 10, 10, 1, 1, 1}), EquipRow(53, {100}),
               EquipRow(54, {INT_MAX}), EquipRow(55, {INT_MIN})});
    // Template 52 at level 3: every bonus 1, luck included (luck counts in the fight power
    // but not in the totals).
    LoadStreng({StrengRow("52_3", {1, 1, 1, 1, 1, 1, 1, 1, 1, 1}), StrengRow("53_10", {10}),
                StrengRow("53_2", {5})});

    struct {
        unsigned id;
        int level;
        // The expected power is the sum of value times factor, divided by 10 with the remainder
        // dropped: 588 gives 58 and 744 gives 74.
        int power;
    } cases[] = {
        {50, 0, 140},
        {51, 0, 4},
        // 10*14 + 10*10 + 1*40 + 1*40 + 100*2 + 10 + 10 + 25 + 15 + 8 = 588
        {52, 0, 58},
        // each bonus adds its factor once: 588 + (14+10+40+40+2+1+1+25+15+8) = 744
        {52, 3, 74},
        {53, 2, (105 * 14) / 10},
        // a table's extreme attack times its factor is held at the int's ends
        {54, 0, INT_MAX},
        {55, 0, INT_MIN},
    };
    for (const auto& c : cases) {
        std::unique_ptr<CEquipment> eq = NewEquip(c.id);
        ASSERT_NE(eq, nullptr);
        // The level selects the strengthen row, so template 52 at level 3 uses "52_3".
        eq->SetIntensifyLV(static_cast<unsigned char>(c.level));
        // An argument of -1 stands for the equipment's own template id or level.
        EXPECT_EQ(eq->GetFightPower(-1, -1), c.power) << c.id << "_" << c.level;
    }

    std::unique_ptr<CEquipment> eq = NewEquip(53);
    // Only the bonus follows the arguments; the base values stay the equipment's own.
    EXPECT_EQ(eq->GetFightPower(-1, 10), (110 * 14) / 10);
    // Attack 100 of template 53 plus the bonuses of "52_3": 1414 + 142 = 1556, which gives 155.
    EXPECT_EQ(eq->GetFightPower(52, 3), (101 * 14 + 10 + 40 + 40 + 2 + 1 + 1 + 25 + 15 + 8) / 10);
    // Uses row "53_10" whatever the current level: 110 * 14 / 10 = 154. Template 50 has no such
    // row and gets 0, not its unstrengthened power.
    EXPECT_EQ(eq->GetStreng10FightPower(), 154);
    EXPECT_EQ(NewEquip(50)->GetStreng10FightPower(), 0);

    std::unique_ptr<CEquipment> e52 = NewEquip(52);
    e52->SetIntensifyLV(3);
    EXPECT_EQ(e52->GetTotalAttack(), 11);
    EXPECT_EQ(e52->GetTotalMaxHP(), 101);
    EXPECT_EQ(e52->GetTotalSpeed(), 2);
    // The row does hold a luck bonus of 1, but it is withheld here and counted only by the fight
    // power.
    EXPECT_EQ(e52->_GetStrengValue(EPA_LUCK), 0);
    e52->SetIntensifyLV(0);
    // There is no row "52_0", so the total drops back to the base value; the earlier bonus is not
    // stored in the equipment.
    EXPECT_EQ(e52->GetTotalAttack(), 10);
}

TEST_F(ItemTemplates, FightPowerFactors) {
    CEquipment eq;
    // Covers types 7 to 18, where expected[0] belongs to type 7. The two end types have factor 0
    // and so never change the fight power.
    const int expected[] = {0, 2, 1, 1, 14, 10, 40, 40, 8, 25, 15, 0};
    for (int type = 7; type <= 18; ++type)
        EXPECT_EQ(eq._GetFightPowerFactor(static_cast<EPlayerAttributes>(type)), expected[type - 7]) << type;
}

// Entries are separated by ';'. The third field is the sex, where 0 suits everyone, the fourth the
// level, and the last a comma-separated list of type|grade pairs.
TEST_F(ItemTemplates, RewardTextAppliesOnlyTheHerosEntries) {
    LoadItems({EquipRow(60, {})});
    LoadAppend({AppendRow(60, 10, 20)});
    // The hero has sex 2, so entries marked 1 must be ignored wherever they stand in the text.
    CEquipment::SetHeroSexSource([] { return 2; });
    ITemplet* templet = m_mgr->GetTempletObj(ECT_ITEM, 60);

    // When several entries apply, the last sets the level and the attributes add up. In the fifth
    // case that is level 6 with three attributes worth 15 + 10 + 20 = 45, taken from the plain
    // 10..20 range with no quality factor.
    struct {
        const char* text;
        int level;
        int appended;
        int attack;
    } cases[] = {
        {"60_1_1_3_11|50;60_1_2_5_11|100", 5, 1, 20},
        {"60_1_2_5_11|100;60_1_1_3_11|50", 5, 1, 20},
        {"60_1_0_4_11|50,11|0", 4, 2, 25},
        {"60_1_1_4_11|50", 0, 0, 0},
        {"60_1_0_2_11|50;60_1_2_6_11|0,11|100", 6, 3, 45},
        {"", 0, 0, 0},
        {"60_1_0_7", 7, 0, 0},
    };
    for (const auto& c : cases) {
        CEquipment eq;
        eq.SetInstanceData(templet, c.text);
        // The template id is set even when the text is empty or no entry applies.
        EXPECT_EQ(eq.GetTempleteId(), 60u) << c.text;
        EXPECT_EQ(eq.GetIntensifyLV(), c.level) << c.text;
        EXPECT_EQ(eq.GetAppendLevel(), c.appended) << c.text;
        EXPECT_EQ(eq.GetExpandAttrValue(11), c.attack) << c.text;
    }

    // With no source the hero's sex is unknown, so only entries marked 0 count: the first is
    // skipped and the second gives level 1 and the minimum, 10.
    CEquipment::SetHeroSexSource(nullptr);
    CEquipment neutral;
    neutral.SetInstanceData(templet, "60_1_1_3_11|50;60_1_0_1_11|0");
    EXPECT_EQ(neutral.GetIntensifyLV(), 1);
    EXPECT_EQ(neutral.GetExpandAttrValue(11), 10);

    CEquipment untouched;
    // Without a template the text is ignored altogether, and even the id stays 0.
    untouched.SetInstanceData(nullptr, "60_1_0_3_11|50");
    EXPECT_EQ(untouched.GetIntensifyLV(), 0);
    EXPECT_EQ(untouched.GetTempleteId(), 0u);
}

TEST(ItemClasses, IconNames) {
    struct {
        int icon;
        const char* name;
    } cases[] = {{1203, "item_1203.png"}, {0, "item_0.png"}, {-4, "item_-4.png"}};
    for (const auto& c : cases) {
        // Icons arrive through the template; build a one-row reader for each.
        fixtures::TableWriter t(fixtures::ItemTableColumns());
        t.AddRow(fixtures::LayoutRow(fixtures::ItemTableColumns(), {{3, 2}, {46, c.icon}}));
        fixtures::Bytes plain = t.Plain();
        // The reader starts 8 bytes in, where the row begins, because InitTemplate expects to
        // stand at the first column.
        CDataParse in(plain.data() + 8, static_cast<unsigned>(plain.size() - 8), true);
        CItem item;
        item.InitTemplate(in);
        // The row must be used up exactly; a leftover or missing column would shift every later
        // row of a real table.
        EXPECT_TRUE(in.End());
        EXPECT_EQ(item.GetItemImageName(), c.name);
        CEquipment equip;
        // Copying from a plain item into an equipment has to carry the icon across the two
        // classes.
        equip.Copy(&item);
        EXPECT_EQ(equip.GetItemImageName(), c.name);
    }
}
