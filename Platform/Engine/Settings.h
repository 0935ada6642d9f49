#pragma once
// Stored settings (key -> text). Changes stay in memory until flush() writes them to
// "UserSettings.txt" under the writable path; a new instance reads that file. Keys and
// values are stored escaped, so any text (spaces, '=', line breaks, markup) is a valid key.
// All members may be called from any thread.

#include <map>
#include <mutex>
#include <string>

namespace engine {

class Settings {
public:
    static Settings* getInstance();
    // Drops unflushed changes.
    static void destroyInstance();
    static const char* fileName() { return "UserSettings.txt"; }

    // A missing key, or a stored text that is not a whole number, gives def.
    int getIntegerForKey(const std::string& key, int def = 0) const;
    void setIntegerForKey(const std::string& key, int value);
    std::string getStringForKey(const std::string& key, const std::string& def = "") const;
    void setStringForKey(const std::string& key, const std::string& value);
    // A missing key, or a text other than "true"/"false", gives def.
    bool getBoolForKey(const std::string& key, bool def = false) const;
    void setBoolForKey(const std::string& key, bool value);
    bool hasKey(const std::string& key) const;
    // False when the file could not be written (the values stay in memory).
    bool flush();

    static std::string escape(const std::string& text);
    // False on a malformed escape.
    static bool unescape(const std::string& text, std::string* out);

private:
    Settings();
    std::string filePath() const;
    void load();

    mutable std::mutex m_mutex;
    std::mutex m_flushMutex;  // one writer of the file at a time
    std::map<std::string, std::string> m_values;
};

}  // namespace engine
