#pragma once
// Developer commands typed into the chat input. The chat window hands the player's own
// text that starts with "GM" to ParseCommond before it sends anything; a text that a
// command takes and carries out is not sent. Received lines never come here.

#include <string>
#include <vector>

#include "SDK/core/CEventDispatcher.h"
#include "SDK/core/CObjectBase.h"
#include "SDK/core/Singleton.h"

namespace Dax {

// One command: the word after "gm" and the text after the first blank, both lower-cased.
class CCommondBase : public CObjectBase
{
public:
    ~CCommondBase() override {}
    virtual bool IsCommond(std::string word, std::string argument) = 0;
    virtual bool DoCommond(std::string word, std::string argument) = 0;
};

// "showframe": the engine's frame statistics on or off.
class CShowFrameCmd : public CCommondBase
{
public:
    bool IsCommond(std::string word, std::string argument) override;
    bool DoCommond(std::string word, std::string argument) override;
};

// "showentitynum 1": counts the players and monsters on the map and opens the overlay
// (10109); the map's enter and leave events keep the counts going (10111) from then on.
class CShowEntityCmd : public CCommondBase
{
public:
    CShowEntityCmd();
    ~CShowEntityCmd() override;

    bool IsCommond(std::string word, std::string argument) override;
    bool DoCommond(std::string word, std::string argument) override;

    void MonsterChangeCallBack(Event& event);
    void PlayerChangeCallBack(Event& event);

    int GetPlayerCount() const { return m_nPlayers; }
    int GetMonsterCount() const { return m_nMonsters; }

private:
    void _Post(unsigned int id) const;

    int m_nPlayers = 0;
    int m_nMonsters = 0;
    CListenerSet m_listeners;
};

// "showentitynum 0": closes the overlay (10110).
class CHideEntityCmd : public CCommondBase
{
public:
    bool IsCommond(std::string word, std::string argument) override;
    bool DoCommond(std::string word, std::string argument) override;
};

// "showmemory": the memory monitor's figures on or off; not taken without a monitor.
class CUseMemoryCmd : public CCommondBase
{
public:
    bool IsCommond(std::string word, std::string argument) override;
    bool DoCommond(std::string word, std::string argument) override;
};

// "logzonew": the zone manager's opening-day trace on or off, told as a tip.
class CLogZoneWeekCmd : public CCommondBase
{
public:
    bool IsCommond(std::string word, std::string argument) override;
    bool DoCommond(std::string word, std::string argument) override;
};

// The registry of the commands, asked in their order; made and deleted by the UI hub.
class CCommondMgr : public CSingleton<CCommondMgr>
{
public:
    CCommondMgr();
    ~CCommondMgr();

    // Makes the commands afresh.
    void Init();
    void Destroy();

    // True when a command took the text and carried it out. The text is taken by value:
    // the caller's stays as typed.
    bool ParseCommond(std::string text);

    const std::vector<CCommondBase*>& GetCommonds() const { return m_list; }

private:
    CCommondMgr(const CCommondMgr&) = delete;
    CCommondMgr& operator=(const CCommondMgr&) = delete;

    std::vector<CCommondBase*> m_list;
};

} // namespace Dax
