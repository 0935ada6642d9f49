#pragma once
// Small helpers the members page and its office, recruiting and banner panels share.

#include <cerrno>
#include <cstdlib>
#include <string>

#include "Eneity/Role/Role.h"
#include "Logic/Guild/CGuildManager.h"
#include "SDK/gui/WidgetListener.h"

namespace Dax {
namespace guildmembers {

inline unsigned long long HeroId()
{
    const CRole* hero = CRole::GetInstance();
    return hero ? hero->GetEntityID() : 0;
}

inline unsigned long long OwnGuild()
{
    const CGuildManager* guilds = CGuildManager::GetInstance();
    return guilds ? guilds->GetCurrentGuildID() : 0;
}

// A decimal id from a widget name; 0 for anything else.
inline unsigned long long IdOfName(const std::string& name)
{
    if (name.empty() || name.find_first_not_of("0123456789") != std::string::npos)
        return 0;
    errno = 0;
    const unsigned long long id = std::strtoull(name.c_str(), nullptr, 10);
    return errno == ERANGE ? 0 : id;
}

// The decimal number a name carries from `at` on; 0 when none.
inline int NumberFrom(const std::string& name, size_t at)
{
    int n = 0;
    for (size_t i = at; i < name.size() && i < at + 6 && name[i] >= '0' && name[i] <= '9'; ++i)
        n = n * 10 + (name[i] - '0');
    return n;
}

template <class F>
WidgetCallBackOf Cb(F f)
{
    return static_cast<WidgetCallBackOf>(f);
}

}  // namespace guildmembers
}  // namespace Dax
