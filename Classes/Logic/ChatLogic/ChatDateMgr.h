#pragma once
// The chat store: every chat record received since the game world started (one list
// of all channels, one per channel, the system list), the chat settings of
// "Config/database/chat.xml", the chat window's filters, channel and private partner.
// Main thread only.

#include <list>
#include <string>

#include "Logic/ChatLogic/ChatTypes.h"
#include "SDK/core/Singleton.h"

namespace Dax {

class CDataParse;

// The chat settings, in the order of the file's keys; defaults as shipped.
struct SChatData {
    int nChatSave = 20;       // "chatmessage_save": records kept per chat list
    int nChatShow = 3;        // "chatmessage_show": chat lines on the strip
    int nChatLife = 50;       // "chatmessage_life": fade seconds of a strip chat line
    int nChatInput = 60;      // "chatmessage_input": input limit of the chat window
    int nSysSave = 20;        // "sysmessage_save"
    int nSysShow = 2;         // "sysmessage_show"
    int nSysLife = 20;        // "sysmessage_life"
    int nTrumpetShow = 1;     // "trumpetmessage_show"
    int nChatXPos = 15;       // "chatmessage_xpos"
    int nChatYPos = 120;      // "chatmessage_ypos"
    int nSysXPos = 15;        // "sysmessage_xpos"
    int nSysYPos = 330;       // "sysmessage_ypos"
    int nTrumpetXPos = 15;    // "trumpetmessage_xpos"
    int nTrumpetYPos = 400;   // "trumpetmessage_ypos"
    int nCheckTxtLevel = 30;  // "checktxtlevel"
    int nChatHeight = 104;    // "chatmessage_height"
    int nSysHeight = 60;      // "sysmessage_height"
    int nHornHeight = 30;     // "hornmessage_height"
    int nChatWidth1 = 860;    // "chat_width1": line width in the chat window
    int nChatWidth2 = 450;    // "chat_width2": line width on the strip
    int nChatHCaps1 = 16;     // "chat_hcaps1": gap between the rows of one line
    int nChatHCaps2 = 12;     // "chat_hcaps2": gap between lines
};

typedef std::list<SChatBaseInfo> ChatList;
typedef std::list<SSysChatInfo> SysChatList;

class CChatDateMgr : public CSingleton<CChatDateMgr> {
public:
    CChatDateMgr();
    virtual ~CChatDateMgr();

    // 103144, 109102, 109106, 111101, 111103; other ids are ignored (false). A message
    // cut short or garbled is logged and dropped: nothing stored, posted or shown.
    bool MessageProc(unsigned int id, const void* payload, unsigned int length);

    // 111101 and 111103: stored unless the hero is missing or ignores the sender.
    void AddChatDate(const void* payload, unsigned int length);
    void AddPrivateDate(const void* payload, unsigned int length);
    // 103144: a system record of the name change, and 151 for the chat window.
    void ResChatToRoleTargetNameChanged(CDataParse& in);
    // 109102: kind 6 to the system list, kind 31 a private record; others nothing.
    void OnSystemNotice(unsigned long id, const void* payload, unsigned int length);
    // 109106 of kinds 30-34: a record on the kind's channel.
    void AddPersonalNoticeWorld(const void* payload, unsigned int length);

    // Appends the plain text of a chat content to out: the k-th link mark (k <= 9)
    // becomes the name of its linked item; later marks and other link kinds add nothing.
    static void _ParseNews(const std::string& content, const SGoodsInfoRes* links, std::string& out);

    // Stores a copy under the next sequence number in the all-channel list and, for
    // channels 0-5, in its channel's list, each cut to "chatmessage_save".
    void StoreRecord(SChatBaseInfo record);
    // The next sequence numbers (process-wide, wrapping at 0xFFFF).
    static unsigned short PeekNextId() { return s_usId; }

    // 0-5 a channel's list, 9 the all-channel list, else null.
    ChatList* GetChatInfoByType(int channel);
    SysChatList* GetSyatemInfoList() { return &m_sysList; }

    bool GetChannelCheck(int channel) const;
    void SetChannelCheck(int channel, bool on);
    unsigned char GetChannelCheck() const;

    int GetCurrentChannel() const { return m_nCurrentChannel; }
    void SetCurrentChannel(int channel) { m_nCurrentChannel = channel; }
    std::string GetPrivateString() const { return m_strPrivate; }
    void SetPrivateString(const std::string& text) { m_strPrivate = text; }
    std::string GetPrivateName() const { return m_strPrivateName; }
    void SetPrivateName(const std::string& name) { m_strPrivateName = name; }

    // Whether the chat window is open; the HUD's chat button rings only while it is not.
    bool GetChatFormOpen() const { return m_bChatFormOpen; }
    void SetChatFormOpen(bool open) { m_bChatFormOpen = open; }

    SChatData GetChatData() const { return m_data; }
    void LoadChatData();

    // Replaces the first mark in text by value; nothing when it does not occur.
    static std::string& SwitchAtNumber(std::string& text, const std::string& mark, const std::string& value);

    // A newer store replaces the old one: the old is deleted first.
    static void TakeOver(CChatDateMgr* previous) { delete previous; }

    // The most records "chatmessage_save" and "sysmessage_save" may keep, and the most
    // lines the strip's three counts may ask.
    static const int kMostSaved = 200;
    static const int kMostShown = 20;

private:
    CChatDateMgr(const CChatDateMgr&) = delete;
    CChatDateMgr& operator=(const CChatDateMgr&) = delete;

    static void _Append(ChatList& list, const SChatBaseInfo& record, int limit);
    void _ReadgoodsInfoResList(SChatBaseInfo& record, CDataParse& in);
    // The chat line paths after the read: hero, ignore test, store, 244, bubble.
    void _StoreLine(const SChatBaseInfo& record);
    // False when the sender is on the hero's ignore list; otherwise posts 150 for a
    // sender other than the hero (true for the private channel).
    bool _IgnoreTest(const SChatBaseInfo& record);
    void _AppendSystem(const std::string& text);
    void _Speak(const SChatBaseInfo& record);

    ChatList m_allList;
    ChatList m_channelLists[6];
    bool m_checks[5] = {true, true, true, true, true};
    int m_nCurrentChannel = CHATCHANNEL_COMMON;
    std::string m_strPrivate;
    std::string m_strPrivateName;
    SysChatList m_sysList;
    SChatData m_data;
    bool m_bChatFormOpen = false;

    static unsigned short s_usId;
    static unsigned short s_usSysId;
};

}  // namespace Dax
