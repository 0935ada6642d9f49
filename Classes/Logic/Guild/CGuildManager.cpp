#include "Logic/Guild/CGuildManager.h"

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
