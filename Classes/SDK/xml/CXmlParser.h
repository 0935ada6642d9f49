#pragma once

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

// Property-list dictionary reader: top-level sections, each a dictionary of
// key -> text. Sections and keys keep the file's order.
class CXmlParser {
public:
    struct Section {
        std::string name;
        std::vector<std::pair<std::string, std::string>> entries;
    };
    typedef std::vector<Section> Dictionary;

    CXmlParser();
    ~CXmlParser();
    CXmlParser(const CXmlParser&) = delete;
    CXmlParser& operator=(const CXmlParser&) = delete;

    // Full path. A second load on the same parser is refused (Assert box).
    bool LoadXmlResource(const std::string& path);

    bool GetApps(std::vector<std::string>& names);
    bool GetAppInfo(std::map<std::string, std::string>& entries, const std::string& section);
    bool GetAppInfo(std::map<std::string, int>& entries, const std::string& section);

    bool GetInt(int& value, const std::string& section, const std::string& key);
    bool GetFloat(float& value, const std::string& section, const std::string& key);
    bool GetBool(bool& value, const std::string& section, const std::string& key);
    bool GetString(std::string& value, const std::string& section, const std::string& key);

    const std::string& GetFileName() const { return m_fileName; }

    // Parses property-list text; false when it is not a dictionary property list.
    static bool ParseDictionary(const std::string& text, Dictionary& out);

private:
    const Section* _FindSection(const std::string& section) const;
    const std::string* _ParseXml(const std::string& section, const std::string& key) const;

    std::string m_fileName;
    std::unique_ptr<Dictionary> m_pDict;
};
