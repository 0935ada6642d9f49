/*
 * Parses map rows from a sequential reader into items keyed by map id. LoadResData builds one item
 * per row and InitData reads its columns; text columns 22, 27, 30, 33 and 34 are then decoded into
 * sets, points and maps by small parsers that walk an iterator through the string. These parsers
 * report no errors: text they cannot finish leaves whatever was decoded up to there.
 */
#include "SDK/Map/DMapInfo.h"

#include <algorithm>

#include "SDK/core/CDataParse.h"
#include "SDK/core/CLog.h"
#include "Utility/Utility.h"

namespace Dax {

namespace {

const char* const kLog = "DMapInfo.log";

int ToInt(std::string::const_iterator begin, std::string::const_iterator end) {
    return StringToInt(std::string(begin, end).c_str());
}

}  // namespace

bool CDMapItem::_IsText(int column) {
    // Decides whether InitData reads a string or an integer, so the list must match the file: one
    // wrong kind would misplace the reads after it.
    switch (column) {
    case 1: case 22: case 27: case 30: case 33: case 34:
        return true;
    default:
        return false;
    }
}

void CDMapItem::InitData(CDataParse& in) {
    for (int column = 1; column <= kColumns; ++column) {
        if (_IsText(column))
            m_strTexts[column] = in.ReadString();
        else
            m_nInts[column] = in.ReadINT();
    }
    m_strName = m_strTexts[1];
    _GetOpenLine(m_strTexts[22]);
    const std::string& flag = m_strTexts[27];
    TextIt it = flag.begin();
    _ReadSPoint(it, flag.end(), m_flagPos);
    _GetMusic(m_strTexts[30]);
    _ReadSPointSet(m_strTexts[33], m_randDie);
    _ReadSPointSet(m_strTexts[34], m_randQuit);
}

void CDMapItem::_GetOpenLine(const std::string& text) {
    // Leading, doubled and trailing bars are skipped: "|1||3|" gives {1, 3}.
    TextIt it = text.begin();
    while (it != text.end()) {
        while (it != text.end() && *it == '|') ++it;
        if (it == text.end()) break;
        TextIt token = std::find(it, text.end(), '|');
        m_openLines.insert(ToInt(it, token));
        it = token;
    }
}

// Leaves begin on the closing bracket, or at end when a part is missing, so the caller can search
// onward without meeting the same point again. "[12,34]" gives x 12 and y 34; without a '[' the
// point is unchanged.
void CDMapItem::_ReadSPoint(TextIt& begin, TextIt end, _PointTag& point) {
    begin = std::find(begin, end, '[');
    if (begin == end) return;
    TextIt comma = std::find(begin, end, ',');
    if (comma == end) {
        begin = end;
        return;
    }
    point.x = ToInt(begin + 1, comma);
    begin = comma + 1;
    TextIt close = std::find(begin, end, ']');
    if (close == end) {
        begin = end;
        return;
    }
    point.y = ToInt(begin, close);
    begin = close;
}

void CDMapItem::_ReadSPointSet(const std::string& text, std::vector<_PointTag>& points) {
    // The first '[' counts as the bracket around the whole list and is skipped, so "[[1,2],[3,4]]"
    // gives (1,2) and (3,4).
    TextIt it = std::find(text.begin(), text.end(), '[');
    if (it == text.end()) return;
    ++it;
    while (it != text.end()) {
        _PointTag point;
        _ReadSPoint(it, text.end(), point);
        points.push_back(point);
        it = std::find(it, text.end(), '[');
    }
}

// "1_100;2_200" maps 1 to 100 and 2 to 200. A repeated left number keeps its last value.
void CDMapItem::_GetMusic(const std::string& text) {
    TextIt it = text.begin();
    while (it != text.end()) {
        while (it != text.end() && *it == ';') ++it;
        if (it == text.end()) break;
        TextIt under = std::find(it, text.end(), '_');
        if (under == text.end()) break;
        TextIt next = std::find(under + 1, text.end(), ';');
        m_music[ToInt(it, under)] = ToInt(under + 1, next);
        it = next;
    }
}

int CDMapItem::GetIntColumn(int column) const {
    if (column < 1 || column > kColumns || _IsText(column)) return 0;
    return m_nInts[column];
}

const std::string& CDMapItem::GetTextColumn(int column) const {
    static const std::string s_empty;
    if (column < 1 || column > kColumns || !_IsText(column)) return s_empty;
    return m_strTexts[column];
}

void CDMapInfo::LoadResData(CDataParse& in) {
    in.ReadINT();
    const int count = in.ReadINT();
    if (in.Failed() || count <= 0) return;
    for (int i = 0; i < count; ++i) {
        // Stop at the end of the data: a count past it reads no rows of zeros.
        if (in.End()) {
            Sarnik::CLog::Log(kLog, "CDMapInfo::LoadResData rows:%d read:%d", count, i);
            break;
        }
        CDMapItem item;
        item.InitData(in);
        // Tested once the whole row is read and before it is stored; rows stored earlier stay in
        // the table.
        if (in.Failed()) {
            Sarnik::CLog::Log(kLog, "CDMapInfo::LoadResData row %d of %d is short", i, count);
            break;
        }
        m_items[item.GetMapId()] = item;
    }
}

const CDMapItem* CDMapInfo::GetDMapItem(int mapId) const {
    ItemMap::const_iterator it = m_items.find(mapId);
    return it == m_items.end() ? nullptr : &it->second;
}

}  // namespace Dax
