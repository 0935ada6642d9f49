/*
 * Recognises developer commands in typed text and carries them out. CCommondMgr owns one object
 * per command; ParseCommond lower-cases the text, splits it into word and argument, and hands it
 * to the first command whose IsCommond accepts it. The entity command also listens on the public
 * dispatcher and reports its running counts by message.
 */
#include "Logic/DebugCommand/CommondMgr.h"

#include <cctype>

#include "Eneity/EntityManager/EntityManager.h"
#include "Eneity/Entity.h"
#include "Engine/Director.h"
#include "Logic/zone/ZoneManager.h"
#include "Message/CPublicDispatcher.h"
#include "Message/MsgIds.h"
#include "SDK/core/CDataBuff.h"
#include "SDK/core/Events.h"
#include "Utility/CMemoryMonitor.h"
#include "Utility/SendMsg.h"

namespace Dax {

// ---- the commands ----

bool CShowFrameCmd::IsCommond(std::string word, std::string)
{
    return word == "showframe";
}

bool CShowFrameCmd::DoCommond(std::string, std::string)
{
    engine::Director* director = engine::Director::getInstance();
    director->setDisplayStats(!director->isDisplayStats());
    return true;
}

CShowEntityCmd::CShowEntityCmd()
{
    CPublicDispatcher* bus = CPublicDispatcher::GetInstance();
    // Listening begins when the command object is made, not when the command is typed. The recount
    // in DoCommond replaces whatever was tallied before it.
    m_listeners.Listen(bus, CCMonsChange::EventName, this, &CShowEntityCmd::MonsterChangeCallBack);
    m_listeners.Listen(bus, CCEntityChange::EventName, this, &CShowEntityCmd::PlayerChangeCallBack);
}

CShowEntityCmd::~CShowEntityCmd()
{
    m_listeners.Clear();
}

bool CShowEntityCmd::IsCommond(std::string word, std::string argument)
{
    return word == "showentitynum" && argument == "1";
}

bool CShowEntityCmd::DoCommond(std::string, std::string)
{
    // Counting starts from zero, so typing the command twice does not double the figures.
    m_nPlayers = 0;
    m_nMonsters = 0;
    if (CEntityManager* registry = CEntityManager::GetInstance()) {
        for (const auto& entry : registry->GetEntityChache()) {
            CEntity* entity = entry.second;
            if (!entity)
                continue;
            if (entity->Isa(ECT_PLAYER))
                ++m_nPlayers;
            else if (entity->Isa(ECT_MONSTER))
                ++m_nMonsters;
        }
    }
    _Post(MsgId::kCmdEntityShow);
    return true;
}

void CShowEntityCmd::MonsterChangeCallBack(Event& event)
{
    CCMonsChange* change = dynamic_cast<CCMonsChange*>(&event);
    if (!change)
        return;
    // A nonzero code adds one and zero takes one off, so an event missed here leaves the count
    // wrong until the next full recount.
    m_nMonsters += change->cCode != 0 ? 1 : -1;
    _Post(MsgId::kCmdEntityChange);
}

void CShowEntityCmd::PlayerChangeCallBack(Event& event)
{
    CCEntityChange* change = dynamic_cast<CCEntityChange*>(&event);
    if (!change)
        return;
    m_nPlayers += change->cCode != 0 ? 1 : -1;
    _Post(MsgId::kCmdEntityChange);
}

void CShowEntityCmd::_Post(unsigned int id) const
{
    CDataBuff counts;
    // Players go first, then monsters; CCmdDisplay::SetShowEntityText reads them in that order.
    counts.PushInt(m_nPlayers);
    counts.PushInt(m_nMonsters);
    SendMsg(id, counts.GetData(), static_cast<unsigned int>(counts.GetLength()));
}

bool CHideEntityCmd::IsCommond(std::string word, std::string argument)
{
    return word == "showentitynum" && argument == "0";
}

bool CHideEntityCmd::DoCommond(std::string, std::string)
{
    SendMsg(MsgId::kCmdEntityHide, nullptr, 0);
    return true;
}

bool CUseMemoryCmd::IsCommond(std::string word, std::string)
{
    return word == "showmemory";
}

bool CUseMemoryCmd::DoCommond(std::string, std::string)
{
    CMemoryMonitor* monitor = CMemoryMonitor::GetInstance();
    if (!monitor)
        return false;
    monitor->SetShowMemory(!monitor->GetShowMemory());
    return true;
}

bool CLogZoneWeekCmd::IsCommond(std::string word, std::string)
{
    return word == "logzonew";
}

bool CLogZoneWeekCmd::DoCommond(std::string, std::string)
{
    g_openOpenWeekLoging = !g_openOpenWeekLoging;
    // The switch has already been flipped, so the notice tells the new state.
    SendNoticeMsg(2, g_openOpenWeekLoging ? "Open loging!" : "Close loging!");
    return true;
}

// ---- the registry ----

CCommondMgr::CCommondMgr()
{
    Init();
}

CCommondMgr::~CCommondMgr()
{
    Destroy();
}

void CCommondMgr::Init()
{
    // The old commands go first, so calling Init again neither leaks them nor registers a command
    // twice.
    Destroy();
    m_list.push_back(new CShowFrameCmd());
    m_list.push_back(new CShowEntityCmd());
    m_list.push_back(new CHideEntityCmd());
    m_list.push_back(new CUseMemoryCmd());
    m_list.push_back(new CLogZoneWeekCmd());
}

void CCommondMgr::Destroy()
{
    for (CCommondBase* command : m_list)
        delete command;
    // Emptying the list drops the deleted pointers and makes a second Destroy harmless.
    m_list.clear();
}

bool CCommondMgr::ParseCommond(std::string text)
{
    if (text.empty())
        return false;
    for (char& c : text)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (text.compare(0, 2, "gm") != 0)
        return false;
    std::string word;
    std::string argument;
    // For "GMShowEntityNum 1" the blank is at 15, so the word is the 13 characters from 2,
    // "showentitynum", and the argument is "1". Further blanks stay in the argument, and "1 "
    // would not match "1".
    const std::string::size_type blank = text.find(' ');
    if (blank == std::string::npos) {
        word = text.substr(2);
    } else {
        // A blank right after the prefix leaves an empty word, which no command takes.
        word = blank > 2 ? text.substr(2, blank - 2) : std::string();
        argument = text.substr(blank + 1);
    }
    // The first command that accepts the text settles the result, even when its DoCommond returns
    // false.
    for (CCommondBase* command : m_list) {
        if (command && command->IsCommond(word, argument))
            return command->DoCommond(word, argument);
    }
    return false;
}

} // namespace Dax
