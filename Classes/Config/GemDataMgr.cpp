#include "Config/GemDataMgr.h"

#include <cstdio>

#include "Config/TableColumns.h"
#include "SDK/core/CDataParse.h"

namespace Dax {

namespace {

void ReadTwoNumbers(const std::string& text, int& first, int& second) {
    first = second = 0;
    std::sscanf(text.c_str(), "%d_%d", &first, &second);
}

int HexDigit(char c) {
    if (c >= 'a' && c <= 'f') return c - 87;
    // Upper-case digits too: a colour typed as "#FF8000" would otherwise come out wrong.
    if (c >= 'A' && c <= 'F') return c - 55;
    return c - 48;
}

}  // namespace

CGemDataMgr::CGemDataMgr() : CSingleton(__FILE__, "CGemDataMgr", __LINE__) { Init(); }

CGemDataMgr::~CGemDataMgr() { Clear(); }

int CGemDataMgr::Init() {
    InitGemActiviteData();
    return InitGemUpData();
}

unsigned char CGemDataMgr::StringToHex(const char* pair) {
    if (!pair) return 0;
    const int value = HexDigit(pair[0]) * 16 + (pair[0] ? HexDigit(pair[1]) : 0);
    return static_cast<unsigned char>(value & 0xFF);
}

engine::Color3B CGemDataMgr::ParseColor(const std::string& text) {
    unsigned char rgb[3] = {0, 0, 0};
    if (!text.empty() && text[0] == '#') {
        for (int i = 0; i < 3; ++i) {
            const size_t at = 1 + 2 * static_cast<size_t>(i);
            if (at + 2 > text.size()) break;  // a short text leaves the rest black
            rgb[i] = StringToHex(text.c_str() + at);
        }
    }
    return engine::Color3B(rgb[0], rgb[1], rgb[2]);
}

int CGemDataMgr::InitGemActiviteData() {
    static const std::string kinds = ColumnKinds(12, {1, 6, 8});
    STableFile file("d_gem_activation.res");
    return LoadTableRows<std::pair<std::string, GemActiviteData>>(
        file,
        [](CDataParse& in, std::pair<std::string, GemActiviteData>& rec) {
            CTableRow row;
            row.Read(in, kinds);
            rec.first = row.S(1);
            GemActiviteData& d = rec.second;
            d.nKept2 = row.I(2);
            d.nKept3 = row.I(3);
            d.nKept4 = row.I(4);
            d.nKept5 = row.I(5);
            ReadTwoNumbers(row.S(6), d.nMaterialId, d.nMaterialCount);
            d.nZhenQiCost = row.I(7);
            d.strKept8 = row.S(8);
        },
        [this](std::unique_ptr<std::pair<std::string, GemActiviteData>> rec) {
            InsertLast(m_mapGemActivite, rec->first,
                       std::unique_ptr<GemActiviteData>(new GemActiviteData(std::move(rec->second))));
        });
}

int CGemDataMgr::InitGemUpData() {
    static const std::string kinds = ColumnKinds(27, {1, 2, 6, 9});
    STableFile file("d_gem_up.res");
    // This line has always carried the doubled suffix; keep it as it is.
    file.openFailText = "d_gem_up.res.res文件打开失败";
    return LoadTableRows<std::pair<std::string, GemUpData>>(
        file,
        [](CDataParse& in, std::pair<std::string, GemUpData>& rec) {
            CTableRow row;
            row.Read(in, kinds);
            rec.first = row.S(1);
            GemUpData& d = rec.second;
            d.strName = row.S(2);
            d.nKept3 = row.I(3);
            d.nKept4 = row.I(4);
            d.nKept5 = row.I(5);
            d.color = ParseColor(row.S(6));
            ReadTwoNumbers(row.S(9), d.nMaterialId, d.nMaterialCount);
            d.nKept10 = row.I(10);
            d.nUpgradeNeed = row.I(11);
            for (int i = 0; i < 10; ++i) d.nAttr[i] = row.I(18 + i);
        },
        [this](std::unique_ptr<std::pair<std::string, GemUpData>> rec) {
            InsertLast(m_mapGemUp, rec->first, std::unique_ptr<GemUpData>(new GemUpData(std::move(rec->second))));
        });
}

void CGemDataMgr::Clear() {
    m_mapGemUp.clear();
    m_mapGemActivite.clear();
}

GemUpData* CGemDataMgr::GetGemUpData(const std::string& key) const { return FindRecord(m_mapGemUp, key); }

GemActiviteData* CGemDataMgr::GetGemActiviteData(const std::string& key) const {
    return FindRecord(m_mapGemActivite, key);
}

}  // namespace Dax
