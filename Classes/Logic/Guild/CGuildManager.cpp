#include "Logic/Guild/CGuildManager.h"

#include "Config/LanguageWordsMgr.h"
#include "Engine/Files.h"
#include "SDK/xml/CXmlParser.h"
#include "Utility/Utility.h"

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
    if (info.llGuildId == 0) return;
    for (GuildFlagInfo& kept : m_vecFlags) {
        if (kept.nId == info.nId) {
            kept = info;
            return;
        }
    }
    m_vecFlags.push_back(info);
}

const GuildFlagUpdata* CGuildManager::GetFlagData(int level) {
    if (level <= 0) return nullptr;
    if (!m_bFlagDataRead) {
        m_bFlagDataRead = true;
        CXmlParser xml;
        std::vector<std::string> sections;
        if (xml.LoadXmlResource(engine::Files::getInstance()->fullPathForFilename("Config/database/qizhi.xml")) && xml.GetApps(sections)) {
            for (const std::string& section : sections) {
                GuildFlagUpdata data;
                data.nLevel = StringToInt(section.c_str());
                if (data.nLevel <= 0) continue;
                xml.GetInt(data.expcof, section, "expcof");
                xml.GetInt(data.dazuocof, section, "dazuocof");
                xml.GetInt(data.atk, section, "atk");
                xml.GetInt(data.def, section, "def");
                xml.GetInt(data.maxhp, section, "maxhp");
                m_mapFlagData.emplace(data.nLevel, data);
            }
        }
    }
    auto it = m_mapFlagData.find(level);
    return it == m_mapFlagData.end() ? nullptr : &it->second;
}

void CGuildManager::Update(float dt) { (void)dt; }

bool CGuildManager::MessageProc(unsigned int id, const void* payload, unsigned int length) {
    (void)id;
    (void)payload;
    (void)length;
    return false;
}

}  // namespace Dax
