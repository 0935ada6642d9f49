/*
 * Answers reads from two maps in memory and asks the engine's store only for a key the map lacks.
 * Setters change the maps alone and the destructor writes nothing, so Flush or saveData has to run
 * before the object goes, or the changes are lost. The getters with a default use the two map
 * lookups and swap the absent value, -1 or an empty string, for the default.
 */
#include "Config/UserDefaultManager.h"

#include "Engine/Settings.h"

CUserDefaultManager::CUserDefaultManager() : CSingleton(Dax::SSingletonTakeOver()) {}

CUserDefaultManager::~CUserDefaultManager() {
    m_intValues.clear();
    m_stringValues.clear();
}

void CUserDefaultManager::setIntegerForKey(const char* key, int value) {
    // A -1 is dropped rather than stored, so it cannot erase: after 5, setting -1 still reads 5.
    if (!key || value == -1) return;
    m_intValues[key] = value;
}

void CUserDefaultManager::setStringForKey(const char* key, const std::string& value) {
    if (!key || value.empty()) return;
    m_stringValues[key] = value;
}

int CUserDefaultManager::GetMapValueByKey(const char* key) {
    if (!key || !*key) return -1;
    auto it = m_intValues.find(key);
    if (it != m_intValues.end()) return it->second;
    int stored = engine::Settings::getInstance()->getIntegerForKey(key, -1);
    // A negative value is returned but not kept, so an absent key asks the store again on each
    // read.
    if (stored >= 0) m_intValues[key] = stored;
    return stored;
}

std::string CUserDefaultManager::GetMapValueBykey(const char* key) {
    if (!key || !*key) return std::string();
    auto it = m_stringValues.find(key);
    if (it != m_stringValues.end()) return it->second;
    std::string stored = engine::Settings::getInstance()->getStringForKey(key, "");
    if (!stored.empty()) m_stringValues[key] = stored;
    return stored;
}

int CUserDefaultManager::getIntegerForKey(const char* key, int defaultValue) {
    int v = GetMapValueByKey(key);
    return v == -1 ? defaultValue : v;
}

std::string CUserDefaultManager::getStringForKey(const char* key, const std::string& defaultValue) {
    std::string v = GetMapValueBykey(key);
    return v.empty() ? defaultValue : v;
}

void CUserDefaultManager::Flush() {
    engine::Settings* store = engine::Settings::getInstance();
    for (const auto& e : m_intValues)
        if (!e.first.empty()) store->setIntegerForKey(e.first.c_str(), e.second);
    for (const auto& e : m_stringValues)
        if (!e.first.empty()) store->setStringForKey(e.first.c_str(), e.second);
    store->flush();
}

bool CUserDefaultManager::saveData() {
    Flush();
    return true;
}
