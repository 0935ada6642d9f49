#pragma once
// Write-back cache in front of the engine's stored settings. Reads fall through to the
// store once; writes stay in memory until saveData().

#include <map>
#include <string>

#include "SDK/core/Singleton.h"

class CUserDefaultManager : public Dax::CSingleton<CUserDefaultManager> {
public:
    CUserDefaultManager();
    ~CUserDefaultManager();
    CUserDefaultManager(const CUserDefaultManager&) = delete;
    CUserDefaultManager& operator=(const CUserDefaultManager&) = delete;

    static CUserDefaultManager* ShareUserDefault() { return GetInstance(); }

    // -1 (integers) and "" (strings) mean absent: they are never cached by the setters.
    void setIntegerForKey(const char* key, int value);
    void setStringForKey(const char* key, const std::string& value);
    int getIntegerForKey(const char* key, int defaultValue);
    std::string getStringForKey(const char* key, const std::string& defaultValue);

    int GetMapValueByKey(const char* key);
    std::string GetMapValueBykey(const char* key);

    // Writes every cached entry to the store and flushes it.
    void Flush();
    bool saveData();

private:
    std::map<std::string, int> m_intValues;
    std::map<std::string, std::string> m_stringValues;
};
