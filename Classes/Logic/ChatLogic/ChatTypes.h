#pragma once
// The chat records every chat panel shares, and the one reader of each chat line
// layout (111101, 111103 and their link list). A reader fills one record and says
// whether the message was whole; a cut or garbled message is to be dropped.

#include <cstdint>
#include <string>

namespace Dax {

class CDataParse;

enum CHATCHANNEL {
    CHATCHANNEL_WORLD = 0,
    CHATCHANNEL_COMMON = 1,
    CHATCHANNEL_PRIVATE = 2,
    CHATCHANNEL_TEAM = 3,
    CHATCHANNEL_FACTION = 4,
    CHATCHANNEL_HORN = 5,
    CHATCHANNEL_ALL = 9,
};

enum { kChatMaxLinks = 10, kChatMaxAttributes = 10, kChatMaxGems = 10 };

// The link mark inside a chat text: the k-th 0x0C stands for link k.
const char kChatLinkMark = 0x0C;
// Sender id of the records the client makes itself.
const unsigned long long kChatClientSenderId = ~0ULL;

struct SAtrribut {
    int nType = 0;
    int nGrade = 0;
    void Clear() { *this = SAtrribut(); }
};

struct SGemInfo {
    unsigned long long ullItemId = 0;
    uint8_t byte1 = 0;
    uint8_t byte2 = 0;
    int nValue = 0;
    uint8_t byte3 = 0;
    uint8_t byte4 = 0;
    void Clear() { *this = SGemInfo(); }
};

struct ItemInfoBase {
    unsigned long long ullItemId = 0;
    int nTempletId = 0;
    int nCount = 0;
    int nTipValue = 0;
    uint8_t byBound = 0;
    uint8_t byStrengthen = 0;
    uint8_t byAttrCount = 0;  // attributes in use; also the colour of an equipment link
    uint8_t byFullAppend = 0;
    int nExpiry = 0;
    SAtrribut attrs[kChatMaxAttributes];
    uint8_t bySpare = 0;
    std::string strText;
    void Clear() { *this = ItemInfoBase(); }
};

struct SGoodsInfoRes {
    int nKind = 0;      // 0: an item link; other kinds are kept and show nothing
    int nExplain = 0;   // above 0: low-level heroes get the explanation text
    ItemInfoBase item;
    SGemInfo gems[kChatMaxGems];
    void Clear() { *this = SGoodsInfoRes(); }
};

struct SChatBaseInfo {
    short sVipType = 0;
    int nChannel = CHATCHANNEL_ALL;
    unsigned long long ullSenderId = 0;
    int nValueA = 0;
    int nValueB = 0;
    int nPost = 0;
    int nValueC = 0;
    unsigned long long ullPartnerId = 0;
    int nValueD = 0;
    std::string strSenderName;
    std::string strPartnerName;
    short sPartnerVipType = 0;
    std::string strContent;
    SGoodsInfoRes links[kChatMaxLinks];
    uint8_t byGM = 0;
    int nFlagE = 0;
    int nFlagF = 0;
    unsigned short usSeq = 0;
    // Set only on the records the client makes itself (system sender, name change);
    // the ignore list is never asked about them, and a server line can carry the same
    // name or id, so the system sender's look follows this mark.
    bool bClientMade = false;

    void Clear() { *this = SChatBaseInfo(); }
    // A record of the client's own: cleared, the all-ones sender id, its mark.
    void MakeClientRecord(int channel, const std::string& senderName, const std::string& content);
};

struct SSysChatInfo {
    unsigned short usSeq = 0;
    std::string strText;
};

// The link list: Int16 count, then that many links; each link's attribute and gem
// counts likewise. The first ten entries of each are kept; later ones are read past,
// so the fields after them come from their place. False when the data ended early.
bool ReadChatLinks(CDataParse& in, SChatBaseInfo& record);
// 111101 and 111103 into a cleared record; false when the message was cut short.
bool ReadChatLine(const void* payload, unsigned int length, SChatBaseInfo& record);
bool ReadPrivateLine(const void* payload, unsigned int length, SChatBaseInfo& record);

}  // namespace Dax
