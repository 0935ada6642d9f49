#include "Logic/Guild/CGuildManager.h"

#include "Config/LanguageWordsMgr.h"

namespace Dax {

CGuildManager::CGuildManager() {}

CGuildManager::~CGuildManager() {}

std::string CGuildManager::GetBangYuMine(unsigned long long guildId, int& relation) const {
    relation = kNoRelation;
    if (guildId == 0) return std::string();
    if (m_llMyGuild != 0 && guildId == m_llMyGuild) {
        relation = kOwnGuild;
        return m_strBangName;
    }
    if (m_setAllied.count(guildId))
        relation = kAllied;
    else if (m_setEnemy.count(guildId))
        relation = kEnemy;
    return std::string();
}

std::string CGuildManager::GetBangName(unsigned long long guildId) const {
    static const int kShortNamePrefix = 101720066;
    if (guildId == 0) return std::string();
    std::map<unsigned long long, std::string>::const_iterator it = m_mapShortNames.find(guildId);
    if (it == m_mapShortNames.end()) return std::string();
    CLanguageWords* words = CLanguageWords::GetInstance();
    return (words ? words->GetLanguageData(kShortNamePrefix) : std::string()) + it->second;
}

void CGuildManager::SetShortGuildName(unsigned long long guildId, const std::string& name) {
    if (guildId != 0) m_mapShortNames[guildId] = name;
}

void CGuildManager::SetMyGuild(unsigned long long guildId, const std::string& name) {
    m_llMyGuild = guildId;
    m_strBangName = guildId != 0 ? name : std::string();
}

void CGuildManager::SetRelations(const std::set<unsigned long long>& allied,
                                 const std::set<unsigned long long>& enemies) {
    m_setAllied = allied;
    m_setEnemy = enemies;
}

const GuildFlagInfo* CGuildManager::GetFlagInfoByID(int id) const {
    if (id <= 0) return nullptr;
    auto it = m_mapFlags.find(id);
    return it == m_mapFlags.end() ? nullptr : &it->second;
}

void CGuildManager::SetFlagInfo(const GuildFlagInfo& info) {
    if (info.nId > 0) m_mapFlags[info.nId] = info;
}

void CGuildManager::Update(float dt) { (void)dt; }

bool CGuildManager::MessageProc(unsigned int id, const void* payload, unsigned int length) {
    (void)id;
    (void)payload;
    (void)length;
    return false;
}

}  // namespace Dax
