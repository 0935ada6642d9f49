#include "Logic/ChatLogic/ChatDateMgr.h"

#include "Utility/PanelJournal.h"

namespace Dax {

unsigned short CChatDateMgr::s_usId = 0;
unsigned short CChatDateMgr::s_usSysId = 0;

CChatDateMgr::CChatDateMgr() { LoadChatData(); }

CChatDateMgr::~CChatDateMgr() {}

bool CChatDateMgr::MessageProc(unsigned int id, const void* payload, unsigned int length) {
    (void)id;
    (void)payload;
    (void)length;
    PanelJournal("CChatDateMgr::MessageProc");
    return false;
}

void CChatDateMgr::LoadChatData() { m_data = SChatData(); }

void CChatDateMgr::_Append(ChatList& list, const SChatBaseInfo& record, int limit) {
    list.push_back(record);
    while (!list.empty() && static_cast<int>(list.size()) > limit)
        list.pop_front();
}

void CChatDateMgr::StoreRecord(SChatBaseInfo record) {
    record.usSeq = s_usId++;
    _Append(m_allList, record, m_data.nChatSave);
    if (record.nChannel >= CHATCHANNEL_WORLD && record.nChannel <= CHATCHANNEL_HORN)
        _Append(m_channelLists[record.nChannel], record, m_data.nChatSave);
}

ChatList* CChatDateMgr::GetChatInfoByType(int channel) {
    if (channel >= CHATCHANNEL_WORLD && channel <= CHATCHANNEL_HORN)
        return &m_channelLists[channel];
    if (channel == CHATCHANNEL_ALL)
        return &m_allList;
    return nullptr;
}

bool CChatDateMgr::GetChannelCheck(int channel) const {
    return channel >= 0 && channel < 5 && m_checks[channel];
}

void CChatDateMgr::SetChannelCheck(int channel, bool on) {
    if (channel >= 0 && channel < 5)
        m_checks[channel] = on;
}

unsigned char CChatDateMgr::GetChannelCheck() const {
    unsigned char mask = 0;
    for (int i = 0; i < 5; ++i) {
        if (m_checks[i])
            mask = static_cast<unsigned char>(mask | (1u << i));
    }
    return mask;
}

std::string& CChatDateMgr::SwitchAtNumber(std::string& text, const std::string& mark, const std::string& value) {
    const size_t at = mark.empty() ? std::string::npos : text.find(mark);
    if (at != std::string::npos)
        text.replace(at, mark.size(), value);
    return text;
}

}  // namespace Dax
