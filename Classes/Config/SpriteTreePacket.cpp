/*
 * Loads the fruit-tree groups and the packet fruit counts, and answers questions about growth
 * stage, picture, price and colour. Init reads the group table first, with ParseItemData turning
 * one text column into stages, and then calls InitTreeCon for the counts. Several records may
 * share a group id: simple lookups use the first one through _FirstOfGroup, while the stage
 * lookups walk them all.
 */
#include "Config/SpriteTreePacket.h"

#include <climits>

#include "Config/LanguageWordsMgr.h"
#include "Config/TableColumns.h"
#include "SDK/core/CDataParse.h"
#include "Utility/Utility.h"

namespace Dax {

namespace {
const int kRipeText = 103220047;
const char* const kLogFile = "CSpriteTreePacket.log";
}  // namespace

CSpriteTreePacket::CSpriteTreePacket()
    : CSingleton("Classes/Config/SpriteTreePacket", "CSpriteTreePacket", 13) {
    Init();
}

CSpriteTreePacket::~CSpriteTreePacket() {
    m_vecCon.clear();
    m_vecPacket.clear();
}

// "Seed|a.png|60;Bloom|b.png|120" appends two stages, of 60 and 120. A piece with fewer fields
// keeps the defaults for the rest, and stages already in the vector stay.
void CSpriteTreePacket::ParseItemData(const std::string& text, std::vector<SGrowUp>* stages) {
    if (!stages || text.empty()) return;
    for (const std::string& piece : StrSplit(text, ";")) {
        SGrowUp stage;
        std::vector<std::string> fields = StrSplit(piece, "|");
        if (fields.size() > 0) stage.strName = fields[0];
        if (fields.size() > 1) stage.strPhoto = fields[1];
        if (fields.size() > 2) stage.nTime = StringToInt(fields[2].c_str());
        stages->push_back(stage);
    }
}

// The result is that of the second table, or 0 when the first one fails.
int CSpriteTreePacket::Init() {
    static const std::string kinds = ColumnKinds(14, {3, 4, 9});
    const int read = LoadTableRows<SSpriteTreePacket>(
        STableFile("d_spirittree_packet.res"),
        [this](CDataParse& in, SSpriteTreePacket& p) {
            CTableRow r;
            r.Read(in, kinds);
            p.nRowId = r.I(1);
            p.nGroupId = r.I(2);
            p.strName = r.S(3);
            p.strDescribe = r.S(4);
            p.nKept5 = r.I(5);
            p.nKept6 = r.I(6);
            p.nKept7 = r.I(7);
            p.nKept8 = r.I(8);
            ParseItemData(r.S(9), &p.stages);
            p.nKept10 = r.I(10);
            p.nKept11 = r.I(11);
            p.nKept12 = r.I(12);
            p.nYuanBao = r.I(13);
            p.nKept14 = r.I(14);
        },
        [this](std::unique_ptr<SSpriteTreePacket> p) { m_vecPacket.push_back(*p); });
    // Without the group table the packet counts are not read.
    return read ? InitTreeCon() : 0;
}

// Reads 18 columns a row and keeps three of them.
int CSpriteTreePacket::InitTreeCon() {
    return LoadTableRows<SSpirittreeCon>(
        STableFile("d_spirittree_pack_con.res"),
        [](CDataParse& in, SSpirittreeCon& c) {
            // Reads go strictly in column order, so unwanted columns must still be read, with the
            // right type, to reach the later ones.
            in.ReadINT();
            c.nPacketId = in.ReadINT();
            c.nKept3 = in.ReadINT();
            c.nFruitNum = in.ReadINT();
            for (int i = 5; i <= 7; ++i) in.ReadINT();
            in.ReadString();
            for (int i = 9; i <= 18; ++i) in.ReadINT();
        },
        [this](std::unique_ptr<SSpirittreeCon> c) { m_vecCon.push_back(std::move(c)); });
}

// The pointer leads into m_vecPacket itself and is invalid once that vector grows or is cleared.
const SSpriteTreePacket* CSpriteTreePacket::_FirstOfGroup(int groupId) const {
    for (const auto& p : m_vecPacket)
        if (p.nGroupId == groupId) return &p;
    return nullptr;
}

// Adds up the stage times of the group's first record. Returns -1 for id 0 or an empty table and 0
// for a group that is not held.
int CSpriteTreePacket::GetTotalTimeByGroupID(int groupId) const {
    if (groupId == 0) {
        ConfigLog(kLogFile, "CSpriteTreePacket::GetTotalTimeByGroupID  nId = 0");
        return -1;
    }
    if (m_vecPacket.empty()) return -1;
    const SSpriteTreePacket* p = _FirstOfGroup(groupId);
    if (!p) return 0;
    // Times come from a patched table: sum wide, then saturate.
    long long total = 0;
    for (const auto& s : p->stages) total += s.nTime;
    if (total > INT_MAX) return INT_MAX;
    if (total < INT_MIN) return INT_MIN;
    return static_cast<int>(total);
}

// Takes the time left until ripe and finds the stage by counting down from the total. With stages
// of 60 and 120 the total is 180: at 150 left, 180 - 60 = 120 is below 150, so the first stage is
// current; at 100 left, 120 is not below 100 but the next value, 0, is, so it is the second.
std::string CSpriteTreePacket::GetGrowName(int groupId, int timeLeft) const {
    CLanguageWords* words = CLanguageWords::GetInstance();
    if (!words) return std::string();
    // Tested before the id, so a negative time gives the ripe text for any group, 0 included.
    if (timeLeft < 0) return words->GetLanguageData(kRipeText);
    if (groupId == 0) {
        ConfigLog(kLogFile, "CSpriteTreePacket::GetGrowType  nId = 0");
        return std::string();
    }
    if (m_vecPacket.empty()) return std::string();
    // Held in a long long so that subtracting many stage times cannot overflow an int.
    long long rest = GetTotalTimeByGroupID(groupId);
    // A group that is not held totals 0 and gets the ripe text as well.
    if (rest <= 0) return words->GetLanguageData(kRipeText);
    // Rest carries over from one record of the group to the next.
    for (const auto& p : m_vecPacket) {
        if (p.nGroupId != groupId) continue;
        for (const auto& s : p.stages) {
            rest -= s.nTime;
            if (rest < timeLeft) return s.strName;
        }
    }
    return std::string();
}

// Matches on the stage's name, such as one returned by GetGrowName. When stages of a group share a
// name, the first one's picture is returned.
std::string CSpriteTreePacket::GetPhotoName(int groupId, std::string stageName) const {
    if (groupId == 0 || stageName.empty()) return std::string();
    for (const auto& p : m_vecPacket) {
        if (p.nGroupId != groupId) continue;
        for (const auto& s : p.stages)
            if (s.strName == stageName) return s.strPhoto;
    }
    return std::string();
}

// A fixed mapping, independent of the loaded tables; an id without a case gives black.
engine::Color3B CSpriteTreePacket::GetColorByID(int id) const {
    switch (id) {
        case 1001: return engine::Color3B(255, 255, 0);
        case 2001: return engine::Color3B(124, 252, 0);
        case 3001: return engine::Color3B(255, 69, 0);
        case 4001: return engine::Color3B(255, 0, 0);
        case 5001:
        case 100001:
        case 100002:
        case 100003:
        case 1000001:
        case 1000002:
        case 1000003: return engine::Color3B(189, 252, 201);
        case 6001: return engine::Color3B(30, 144, 255);
        case 6002: return engine::Color3B(153, 51, 250);
        case 10001: return engine::Color3B(250, 255, 240);
        case 20001: return engine::Color3B(255, 215, 0);
        default: return engine::Color3B(0, 0, 0);
    }
}

std::string CSpriteTreePacket::GetFruitName(int groupId) const {
    const SSpriteTreePacket* p = groupId > 0 ? _FirstOfGroup(groupId) : nullptr;
    return p ? p->strName : std::string();
}

std::string CSpriteTreePacket::GetDescribByID(int groupId) const {
    const SSpriteTreePacket* p = groupId > 0 ? _FirstOfGroup(groupId) : nullptr;
    return p ? p->strDescribe : std::string();
}

// 0 can mean a price of 0 or a group that is not held; callers cannot tell them apart.
int CSpriteTreePacket::GetYuanBaoByGroupID(int groupId) const {
    const SSpriteTreePacket* p = groupId > 0 ? _FirstOfGroup(groupId) : nullptr;
    return p ? p->nYuanBao : 0;
}

// -1 marks a packet that is not held, which keeps it apart from a stored count of 0.
int CSpriteTreePacket::GetFruitNum(int packetId) const {
    for (const auto& c : m_vecCon)
        if (c->nPacketId == packetId) return c->nFruitNum;
    return -1;
}

}  // namespace Dax
