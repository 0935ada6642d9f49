/*
 * Inflates the table file, turns its rows into stage records that own their reward items, and
 * answers whether a further stage should be offered. Init hands the inflated bytes to ParseTable,
 * which reads the rows, has ParseRewardText build the items through the template manager, sorts
 * the stages by descending index and then looks up the installed version. That order matters,
 * because the lookup takes the first match in the sorted list. The rows and the current stage
 * index are the shared state that WillOpenRewardUI later compares with the hero's level.
 */
#include "Logic/DownloadReward/LoadResRewardDataMgr.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <utility>

#include "Config/CEquipment.h"
#include "Config/CItem.h"
#include "Eneity/Role/Role.h"
#include "Eneity/TempletMgr.h"
#include "Engine/Files.h"
#include "SDK/core/CDataParse.h"
#include "SDK/core/CLoging.h"
#include "SDK/core/CZlibParse.h"

namespace Dax {

const char* const CLoadResRewardDataMgr::kTableFile = "res/d_phone_update.res";

namespace {

const unsigned int kZlibStep = 4095;
// The smallest row: three numbers and three empty strings.
const unsigned int kMinRowBytes = 6 * 4;

std::function<bool(std::string&)>& BaseVersionSource()
{
    static std::function<bool(std::string&)> source;
    return source;
}

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

// One reward item: up to seven fields. Returns false when a field is too long.
struct SRewardFields {
    std::string field[CLoadResRewardDataMgr::kMaxFields];
};

int FieldInt(const std::string& text)
{
    return CLoadResRewardDataMgr::charToInt(text.c_str(), static_cast<int>(text.size()));
}

// Fields go by position: 0 id, 1 count, 3 bound flag, 4 expiry, and 5 the intensify level, which
// is read for equipment alone. A field the text did not give is empty and counts as 0. The caller
// owns the result; null means that the template is unknown or the created object has the wrong
// type.
CItem* MakeReward(const SRewardFields& f)
{
    CTempletMgr* templates = CTempletMgr::GetInstance();
    if (!templates)
        return nullptr;
    // Copper (-1) and gold (-2) are item templates too: every id goes to the lookup.
    const int id = FieldInt(f.field[0]);
    ITemplet* templet = templates->GetTempletObj(ECT_ITEM, static_cast<unsigned int>(id));
    if (!templet)
        return nullptr;
    const int count = FieldInt(f.field[1]);
    const short bound = static_cast<short>(FieldInt(f.field[3]));
    const long long expiry = static_cast<long long>(FieldInt(f.field[4]));
    if (templet->ClassType() == ECT_EQUIPMENT) {
        // The unique_ptr deletes the new object if the cast below fails; release comes after the
        // cast has succeeded, when the raw pointer takes over.
        std::unique_ptr<ITemplet> made(
            templates->CreateObjectBySpcTP(ECT_EQUIPMENT, static_cast<unsigned long>(id), ECT_ITEM, nullptr));
        CEquipment* equipment = dynamic_cast<CEquipment*>(made.get());
        if (!equipment)
            return nullptr;
        made.release();
        equipment->SetItemCurrentNum(count);
        equipment->SetIsBind(bound);
        equipment->SetLostTime(expiry);
        equipment->SetIntensifyLV(static_cast<unsigned char>(static_cast<short>(FieldInt(f.field[5]))));
        return equipment;
    }
    std::unique_ptr<ITemplet> made(
        templates->CreateObjectBySpcTP(ECT_ITEM, static_cast<unsigned long>(id), ECT_ITEM, nullptr));
    CItem* item = dynamic_cast<CItem*>(made.get());
    if (!item)
        return nullptr;
    made.release();
    item->SetItemCurrentNum(count);
    item->SetIsBind(bound);
    item->SetLostTime(expiry);
    return item;
}

} // namespace

LoadRewardData::~LoadRewardData()
{
    for (CItem* item : rewards)
        delete item;
}

CLoadResRewardDataMgr::CLoadResRewardDataMgr() {}

CLoadResRewardDataMgr::~CLoadResRewardDataMgr() { _ClearRows(); }

void CLoadResRewardDataMgr::SetBaseVersionSource(std::function<bool(std::string&)> source)
{
    BaseVersionSource() = std::move(source);
}

bool CLoadResRewardDataMgr::InstalledBaseVersion(std::string& version)
{
    const std::function<bool(std::string&)>& source = BaseVersionSource();
    return source && source(version);
}

// Deleting a row deletes its items as well, so pointers taken earlier from GetRewardList dangle
// after a reload.
void CLoadResRewardDataMgr::_ClearRows()
{
    for (LoadRewardData* row : m_rewards)
        delete row;
    m_rewards.clear();
}

void CLoadResRewardDataMgr::Init()
{
    engine::Files* files = engine::Files::getInstance();
    if (!files)
        return;
    const std::string full = files->fullPathForFilename(kTableFile);
    if (full.empty() || !files->isFileExist(full))
        return;
    const std::vector<unsigned char> bytes = files->getFileData(full);
    if (bytes.empty())
        return;
    CZlibParse zlib(kZlibStep, kZlibStep);
    if (!zlib.Uncompress(bytes.data(), bytes.size())) {
        ReportNoFileInfo("%s解压失败", kTableFile);
        return;
    }
    if (!ParseTable(zlib.getOutputBuf(), static_cast<unsigned int>(zlib.getOutputBufSize())))
        ReportNoFileInfo("%s数据有误", kTableFile);
}

bool CLoadResRewardDataMgr::ParseTable(const unsigned char* data, unsigned int length)
{
    if (!data)
        return false;
    CDataParse in;
    in.SetData(data, length, true);
    in.ReadINT();  // not used
    const int count = in.ReadINT();
    if (in.Failed() || count < 0)
        return false;
    // A count the rest of the data cannot hold is a damaged table, not a long loop.
    const unsigned int rest = length - in.GetLength();
    // The division rounds down: with 100 bytes left, 4 rows of 24 bytes pass, and a count of 5 is
    // refused before the vector is sized.
    if (static_cast<unsigned int>(count) > rest / kMinRowBytes)
        return false;

    struct SRow {
        int index, level, size;
        std::string version, description, rewards;
    };
    // Rows are read into a local vector first, so a table that breaks off halfway has not yet
    // touched m_rewards or its items.
    std::vector<SRow> rows(static_cast<size_t>(count));
    for (SRow& row : rows) {
        row.index = in.ReadINT();
        row.version = in.ReadString();
        row.level = in.ReadINT();
        row.size = in.ReadINT();
        row.description = in.ReadString();
        row.rewards = in.ReadString();
    }
    if (in.Failed())
        return false;

    _ClearRows();
    for (const SRow& row : rows) {
        LoadRewardData* stage = new LoadRewardData();
        stage->index = row.index;
        stage->version = row.version;
        stage->level = row.level;
        stage->size = row.size;
        stage->description = row.description;
        ParseRewardText(row.rewards, stage->rewards);
        m_rewards.push_back(stage);
    }
    ReorderRewardList();
    _FindCurrentVersion();
    return true;
}

// With known templates "1001,5,0,1;1002,2" gives two items: 1001 with count 5 and bound 1, and
// 1002 with count 2 and zeros for the rest. The caller owns what is appended.
void CLoadResRewardDataMgr::ParseRewardText(const std::string& text, std::vector<CItem*>& out)
{
    const size_t n = text.size();
    size_t p = 0;
    bool ended = false;  // a blank after a field ends the whole text
    while (p < n && !ended) {
        SRewardFields fields;
        bool tooLong = false;
        bool fieldsOver = false;  // an empty field ends the item's fields
        int f = 0;
        // One item: fields up to the next ";".
        while (true) {
            // Blanks before a field are skipped, while a blank after it ends the text: "1001, 5"
            // reads both fields, but "1001 ,5;1002,1" yields 1001 alone with count 0.
            while (p < n && IsBlank(text[p]))
                ++p;
            const size_t start = p;
            while (p < n && text[p] != ',' && text[p] != ';' && !IsBlank(text[p]))
                ++p;
            const size_t length = p - start;
            // In "1001,5,,1" the empty third field stops the storing, so the 1 after it is ignored
            // and bound stays 0. The scan still runs on to the ";" to find the next item.
            if (length == 0)
                fieldsOver = true;
            if (length > static_cast<size_t>(kMaxFieldLength))
                tooLong = true;
            else if (!fieldsOver && f < kMaxFields)
                fields.field[f] = text.substr(start, length);
            ++f;
            if (p < n && IsBlank(text[p])) {
                ended = true;
                break;
            }
            if (p >= n || text[p] == ';') {
                if (p < n)
                    ++p;
                break;
            }
            ++p;  // ","
        }
        if (tooLong) {
            ReportNoFileInfo("%s奖励字段超过%d字节", kTableFile, kMaxFieldLength);
            // The position already stands behind the ";" here, so the loop goes on with the next
            // item.
            continue;
        }
        if (fields.field[0].empty())
            continue;
        if (CItem* item = MakeReward(fields))
            out.push_back(item);
    }
}

void CLoadResRewardDataMgr::ReorderRewardList()
{
    if (m_rewards.size() < 2)
        return;
    std::sort(m_rewards.begin(), m_rewards.end(), &CLoadResRewardDataMgr::_CallBackCompareReward);
}

// The comparison must stay strict, since std::sort needs it to be false for equal indexes. The
// order among rows with equal indexes is unspecified.
bool CLoadResRewardDataMgr::_CallBackCompareReward(const LoadRewardData* a, const LoadRewardData* b)
{
    return a->index > b->index;
}

// Without a source or a matching row m_nCurVersionId keeps its value, which starts at 0. If two
// rows carry the same version, the higher index wins, as the list is already sorted.
void CLoadResRewardDataMgr::_FindCurrentVersion()
{
    std::string installed;
    if (!InstalledBaseVersion(installed))
        return;
    for (const LoadRewardData* row : m_rewards) {
        if (row->version == installed) {
            m_nCurVersionId = row->index;
            return;
        }
    }
}

// With current stage 2 and a level 30 hero, a stage 3 that needs level 30 gives true and one that
// needs 31 does not. Without a hero the level counts as 0.
bool CLoadResRewardDataMgr::WillOpenRewardUI() const
{
    const CRole* hero = CRole::GetInstance();
    const int heroLevel = hero ? static_cast<int>(hero->GetLevel()) : 0;
    for (const LoadRewardData* row : m_rewards) {
        if (row->index >= 1 && row->level <= heroLevel && row->index > m_nCurVersionId)
            return true;
    }
    return false;
}

int CLoadResRewardDataMgr::PWOER(int base, int exponent)
{
    // Unsigned so that a long digit string wraps as the device's integers do instead
    // of overflowing.
    unsigned int result = 1;
    for (int i = 0; i < exponent; ++i)
        result *= static_cast<unsigned int>(base);
    return static_cast<int>(result);
}

// "250" gives 2*100 + 5*10 + 0*1, and "-1" skips the sign, sums to 1 and negates it. A non-digit
// adds its code minus 48, so "1a" gives 10 + 49 = 59.
int CLoadResRewardDataMgr::charToInt(const char* text, int maxLength)
{
    if (!text || maxLength <= 0)
        return 0;
    int n = 0;
    while (n < maxLength && text[n] != '\0')
        ++n;
    int first = 0;
    bool negative = false;
    if (n > 0 && text[0] == '-') {
        negative = true;
        first = 1;
    }
    unsigned int value = 0;
    for (int i = first; i < n; ++i) {
        const int weight = n - 1 - i;
        const int digit = static_cast<unsigned char>(text[i]) - 48;
        value += static_cast<unsigned int>(digit) * static_cast<unsigned int>(PWOER(10, weight));
    }
    if (negative)
        value = 0u - value;
    return static_cast<int>(value);
}

}  // namespace Dax
