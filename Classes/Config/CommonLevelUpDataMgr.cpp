/*
 * Loads level-up steps by id and turns the JSON item list of a step into need entries. InitData
 * parses each list once while loading, and NeedListOf serves that stored result to frequent
 * checks. ParseNeedItems parses a text afresh and adds the held count of each item, which comes
 * from a callback shared by the whole program and installed through SetHeldCountSource.
 */
#include "Config/CommonLevelUpDataMgr.h"

#include <json/json.h>

#include <sstream>

#include "Config/TableColumns.h"
#include "SDK/core/CDataParse.h"
#include "SDK/core/CLoging.h"
#include "SDK/core/JsonText.h"

namespace Dax {

namespace {
const char* const kBadItemsText = "物品需求格式错误：%s";

// A text that is not a list at all (but for an empty one), or a list with an entry that
// cannot be read.
void ReportIfBad(const SNeedList& list, const std::string& text) {
    if ((!list.bArray && !text.empty()) || list.bMalformed) ReportNoFileInfo(kBadItemsText, text.c_str());
}

std::function<int(int)>& HeldCountSource() {
    // A function-local static is built on first use, so a source can be installed even while other
    // static objects are still being set up.
    static std::function<int(int)> source;
    return source;
}
}  // namespace

void CCommonLevelUpDataMgr::SetHeldCountSource(std::function<int(int)> source) {
    HeldCountSource() = std::move(source);
}

CCommonLevelUpDataMgr::CCommonLevelUpDataMgr() : CSingleton(__FILE__, "CCommonLevelUpDataMgr", __LINE__) {
    InitData();
}

CCommonLevelUpDataMgr::~CCommonLevelUpDataMgr() {
    ClearData();
}

int CCommonLevelUpDataMgr::InitData() {
    static const std::string kinds = ColumnKinds(14, {3});
    STableFile file("d_common_levelup.res");
    file.logStyle = ETableLog::kReport;
    file.logFile = "CommonLevelUpDataMgr.log";
    file.allocFailText = "new SLevelUpData Failed";
    return LoadTableRows<SLevelUpData>(
        file,
        [](CDataParse& in, SLevelUpData& r) {
            CTableRow row;
            row.Read(in, kinds);
            r.nId = row.I(1);
            r.nKept2 = row.I(2);
            r.strItems = row.S(3);
            r.nMoney = row.I(4);
            r.nKept5 = row.I(5);
            r.nKept6 = row.I(6);
            r.nKept7 = row.I(7);
            r.nKept8 = row.I(8);
            r.nKept9 = row.I(9);
            r.nBlessMax = row.I(10);
            r.nKept11 = row.I(11);
            r.nKept12 = row.I(12);
            r.nKept13 = row.I(13);
            r.nKept14 = row.I(14);
            // The parsed list and the text it came from are stored together; NeedListOf compares
            // that text to tell whether the list is still current.
            ParseNeedList(r.strItems, r.needList);
            r.needListText = r.strItems;
        },
        [this](std::unique_ptr<SLevelUpData> r) { m_listData.push_back(std::move(r)); });
}

void CCommonLevelUpDataMgr::ClearData() { m_listData.clear(); }

SLevelUpData* CCommonLevelUpDataMgr::GetLevelUpDataByID(int id) const {
    for (const auto& r : m_listData)
        if (r->nId == id) return r.get();
    return nullptr;
}

// Example: [[101,3],[102,"x"],[7],8] gives the entries (101, 3) with bNumbers true and (102, 0)
// with bNumbers false. [7] is left out without a mark, while "x" and 8 each set bMalformed.
// ParseNeedItems would then build a condition for 101 only.
void CCommonLevelUpDataMgr::ParseNeedList(const std::string& text, SNeedList& out) {
    // Starting from an empty list means that a text which fails to parse leaves no entries of an
    // earlier call behind.
    out = SNeedList();
    Json::Value root;
    if (!ParseJsonText(text, root) || !root.isArray()) return;
    out.bArray = true;
    for (Json::ArrayIndex i = 0; i < root.size(); ++i) {
        const Json::Value& pair = root[i];
        if (!pair.isArray()) {
            out.bMalformed = true;
            continue;
        }
        if (pair.size() < 2) continue;
        // Entries that are not numbers are kept as 0 rather than thrown on.
        SNeedEntry entry;
        const bool item = JsonNumberToInt(pair[0], entry.nItemId);
        const bool count = JsonNumberToInt(pair[1], entry.nNeedNum);
        entry.bNumbers = item && count;
        if (!entry.bNumbers) out.bMalformed = true;
        out.entries.push_back(entry);
    }
}

// The reference points into the step, so it lasts as long as the row, and its contents are
// replaced when strItems has changed by the next call.
const SNeedList& CCommonLevelUpDataMgr::NeedListOf(SLevelUpData& step) {
    if (step.needListText != step.strItems) {
        ParseNeedList(step.strItems, step.needList);
        step.needListText = step.strItems;
    }
    return step.needList;
}

void CCommonLevelUpDataMgr::ReportBadNeedList(SLevelUpData& step) {
    ReportIfBad(NeedListOf(step), step.strItems);
}

void CCommonLevelUpDataMgr::ParseNeedItems(std::string items, std::vector<SItemCond>& out) {
    out.clear();
    SNeedList list;
    ParseNeedList(items, list);
    ReportIfBad(list, items);
    for (const SNeedEntry& entry : list.entries) {
        if (!entry.bNumbers) continue;
        SItemCond cond;
        cond.nItemId = entry.nItemId;
        cond.nNeedNum = entry.nNeedNum;
        // Calling an empty std::function would throw, hence the test. The count is a snapshot and
        // does not follow later changes of the bag.
        cond.nHaveNum = HeldCountSource() ? HeldCountSource()(cond.nItemId) : 0;
        out.push_back(cond);
    }
}

}  // namespace Dax
