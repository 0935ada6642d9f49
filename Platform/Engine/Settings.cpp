/*
 * Keeps text settings in a map in memory and mirrors them to one file of key=value lines. The
 * single instance fills the map from the file while it is constructed; after that the getters and
 * setters work on the map under m_mutex, converting numbers and booleans to and from the stored
 * text. Nothing reaches the file until flush(), which writes the map in the escaped form that
 * load() reverses.
 */
#include "Engine/Settings.h"

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>

#include "Engine/Files.h"

namespace engine {

namespace {
std::mutex g_instanceMutex;
Settings* g_settings = nullptr;

int hexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}
}  // namespace

// The lock covers construction too, so two threads that call first at the same moment get one
// instance, with its file already loaded.
Settings* Settings::getInstance() {
    std::lock_guard<std::mutex> lock(g_instanceMutex);
    if (!g_settings) g_settings = new Settings();
    return g_settings;
}

// Pointers handed out before this call are dead after it; the next getInstance() reads the file
// again.
void Settings::destroyInstance() {
    std::lock_guard<std::mutex> lock(g_instanceMutex);
    delete g_settings;
    g_settings = nullptr;
}

Settings::Settings() { load(); }

std::string Settings::filePath() const { return Files::getInstance()->getWritablePath() + fileName(); }

// '%', '=' and control bytes become %XX, so a line is always key=value.
std::string Settings::escape(const std::string& text) {
    static const char kHex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(text.size());
    for (unsigned char c : text) {
        // Line breaks fall in the control range, so none can split a record; bytes above 0x7f pass
        // unchanged. "a=b" becomes "a%3Db", since '=' is 0x3D.
        if (c == '%' || c == '=' || c < 0x20 || c == 0x7f) {
            out += '%';
            out += kHex[c >> 4];
            out += kHex[c & 15];
        } else {
            out += static_cast<char>(c);
        }
    }
    return out;
}

bool Settings::unescape(const std::string& text, std::string* out) {
    out->clear();
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '%') {
            *out += text[i];
            continue;
        }
        // Both digits must exist: for "%4", i + 2 is 2, equal to the size, and the text is
        // refused.
        if (i + 2 >= text.size()) return false;
        int hi = hexValue(text[i + 1]);
        int lo = hexValue(text[i + 2]);
        if (hi < 0 || lo < 0) return false;
        *out += static_cast<char>(hi * 16 + lo);
        i += 2;
    }
    return true;
}

void Settings::load() {
    std::string content = Files::getInstance()->getStringFromFile(filePath());
    size_t pos = 0;
    while (pos < content.size()) {
        size_t end = content.find('\n', pos);
        if (end == std::string::npos) end = content.size();
        std::string line = content.substr(pos, end - pos);
        pos = end + 1;
        // escape() leaves no bare '=' inside a key, so the first one is the separator.
        size_t eq = line.find('=');
        std::string key, value;
        // A damaged line is skipped; the rest of the file still counts.
        if (eq == std::string::npos || !unescape(line.substr(0, eq), &key) || !unescape(line.substr(eq + 1), &value))
            continue;
        m_values[key] = value;
    }
}

int Settings::getIntegerForKey(const std::string& key, int def) const {
    std::string text;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        auto it = m_values.find(key);
        if (it == m_values.end()) return def;
        text = it->second;
    }
    // strtol would read no digits yet stop on the terminator, so the test below would take an
    // empty text for a valid 0.
    if (text.empty()) return def;
    errno = 0;
    char* end = nullptr;
    long v = std::strtol(text.c_str(), &end, 10);
    // Where long has 64 bits, "3000000000" parses without an error and only the INT_MAX test turns
    // it into def; "12x" stops at 'x' and gives def too.
    if (errno != 0 || *end != '\0' || v < INT_MIN || v > INT_MAX) return def;
    return static_cast<int>(v);
}

void Settings::setIntegerForKey(const std::string& key, int value) { setStringForKey(key, std::to_string(value)); }

std::string Settings::getStringForKey(const std::string& key, const std::string& def) const {
    std::lock_guard<std::mutex> lock(m_mutex);
    auto it = m_values.find(key);
    return it == m_values.end() ? def : it->second;
}

void Settings::setStringForKey(const std::string& key, const std::string& value) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_values[key] = value;
}

bool Settings::getBoolForKey(const std::string& key, bool def) const {
    std::string text = getStringForKey(key, "");
    if (text == "true") return true;
    if (text == "false") return false;
    return def;
}

void Settings::setBoolForKey(const std::string& key, bool value) { setStringForKey(key, value ? "true" : "false"); }

bool Settings::hasKey(const std::string& key) const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_values.count(key) != 0;
}

bool Settings::flush() {
    // Taken before the map is copied, so a flush with older values cannot rename its file over a
    // newer one, and two flushes never share the .tmp file. m_mutex is held only for the copy, so
    // getters do not wait for the disk.
    std::lock_guard<std::mutex> flushLock(m_flushMutex);
    std::string content;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        for (const auto& kv : m_values) content += escape(kv.first) + "=" + escape(kv.second) + "\n";
    }
    // Written beside and renamed over, so a failed write never leaves half a file.
    std::string path = filePath();
    std::string tmp = path + ".tmp";
    if (!Files::getInstance()->writeFile(tmp, content)) return false;
    if (std::rename(tmp.c_str(), path.c_str()) != 0) {
        std::remove(tmp.c_str());
        return false;
    }
    return true;
}

}  // namespace engine
