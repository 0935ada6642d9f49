/*
 * Turns plist-style XML into named sections of key and text pairs and answers typed lookups from
 * them. LoadXmlResource reads the file and has ParseDictionary build the sections; the getters
 * then search these in document order and convert the text at each call. Until a load has
 * succeeded, the lookups return false.
 */
#include "SDK/xml/CXmlParser.h"

#include <tinyxml2.h>

#include <climits>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>

#include "SDK/core/Assert.h"

namespace {

// Text of a scalar value element; false for containers and unknown kinds.
bool ScalarText(const tinyxml2::XMLElement* value, std::string& out)
{
    const char* kind = value->Name();
    if (std::strcmp(kind, "string") == 0 || std::strcmp(kind, "integer") == 0 ||
        std::strcmp(kind, "real") == 0 || std::strcmp(kind, "date") == 0) {
        // GetText gives null for an empty element, which counts here as an empty text and not as a
        // missing value.
        const char* text = value->GetText();
        out = text ? text : "";
        return true;
    }
    // Booleans are stored as digits so that the number conversion behind GetInt and GetBool can
    // read them.
    if (std::strcmp(kind, "true") == 0) {
        out = "1";
        return true;
    }
    if (std::strcmp(kind, "false") == 0) {
        out = "0";
        return true;
    }
    return false;
}

// The files are patched from outside: text beyond int saturates instead of wrapping
// (atoi leaves it undefined), so "4294967296" is not read as 0.
int TextToInt(const std::string& text)
{
    // Reads the leading number, so "12abc" gives 12 and text without one gives 0. Beyond 64 bits
    // strtoll itself stops at its limits, which the checks below then bring into int range.
    const long long v = std::strtoll(text.c_str(), nullptr, 10);
    if (v > INT_MAX) return INT_MAX;
    if (v < INT_MIN) return INT_MIN;
    return static_cast<int>(v);
}

// Walks the children as key and value neighbours and calls visit for each pair.
template <typename Visit>
void ForEachPair(const tinyxml2::XMLElement* dict, Visit visit)
{
    for (const tinyxml2::XMLElement* key = dict->FirstChildElement(); key != nullptr;) {
        const tinyxml2::XMLElement* value = key->NextSiblingElement();
        // A stray element is stepped over singly, so pairing resumes at the next key. A key with
        // nothing after it ends the walk, because value is null.
        if (std::strcmp(key->Name(), "key") != 0 || value == nullptr) {
            key = value;
            continue;
        }
        const char* name = key->GetText();
        visit(std::string(name ? name : ""), value);
        key = value->NextSiblingElement();
    }
}

}  // namespace

CXmlParser::CXmlParser() {}

CXmlParser::~CXmlParser() {}

bool CXmlParser::ParseDictionary(const std::string& text, Dictionary& out)
{
    tinyxml2::XMLDocument doc;
    if (doc.Parse(text.data(), text.size()) != tinyxml2::XML_SUCCESS) return false;
    const tinyxml2::XMLElement* root = doc.RootElement();
    if (root == nullptr) return false;
    // The plist wrapper is optional; a bare dict as root is accepted too.
    if (std::strcmp(root->Name(), "plist") == 0) root = root->FirstChildElement();
    if (root == nullptr || std::strcmp(root->Name(), "dict") != 0) return false;

    // Built aside and swapped in at the end, so out keeps its old content when parsing fails.
    Dictionary dict;
    ForEachPair(root, [&dict](const std::string& name, const tinyxml2::XMLElement* value) {
        // Only dictionaries become sections; other values at the top level are ignored.
        if (std::strcmp(value->Name(), "dict") != 0) return;
        Section* section = nullptr;
        // A section name that occurs again adds to the first section of that name. The pointer
        // holds during the inner walk, since that adds entries but no sections.
        for (Section& existing : dict)
            if (existing.name == name) section = &existing;
        if (section == nullptr) {
            dict.push_back(Section{name, {}});
            section = &dict.back();
        }
        ForEachPair(value, [section](const std::string& key, const tinyxml2::XMLElement* item) {
            std::string text;
            // Nested containers have no scalar text, so their keys are left out.
            if (!ScalarText(item, text)) return;
            for (auto& entry : section->entries) {
                if (entry.first == key) {
                    entry.second = text;  // a repeated key replaces the value in place
                    return;
                }
            }
            section->entries.emplace_back(key, text);
        });
    });
    out.swap(dict);
    return true;
}

bool CXmlParser::LoadXmlResource(const std::string& path)
{
    // One object loads one file: after a success a further load is refused and the first content
    // stays.
    if (m_pDict) {
        // Fixed text: the box must read the same in every build.
        ::Dax::AssertError(__FILE__, "LoadXmlResource", 41);
        return false;
    }
    std::ifstream in(path.c_str(), std::ios::in | std::ios::binary);
    if (!in) return false;
    std::ostringstream content;
    content << in.rdbuf();
    // Kept local until it has parsed, so a failed load leaves the object empty and another path
    // can be tried.
    std::unique_ptr<Dictionary> dict(new Dictionary());
    if (!ParseDictionary(content.str(), *dict)) return false;
    m_pDict = std::move(dict);
    m_fileName = path;
    return true;
}

const CXmlParser::Section* CXmlParser::_FindSection(const std::string& section) const
{
    if (!m_pDict) return nullptr;
    for (const Section& s : *m_pDict)
        if (s.name == section) return &s;
    return nullptr;
}

// Null stands for no file, no such section or no such key alike. The result points into the loaded
// dictionary and is not the caller's to free.
const std::string* CXmlParser::_ParseXml(const std::string& section, const std::string& key) const
{
    const Section* s = _FindSection(section);
    if (s == nullptr) return nullptr;
    for (const auto& entry : s->entries)
        if (entry.first == key) return &entry.second;
    return nullptr;
}

bool CXmlParser::GetApps(std::vector<std::string>& names)
{
    if (!m_pDict) return false;
    // Appends to names without clearing what the caller already has there.
    for (const Section& s : *m_pDict) names.push_back(s.name);
    return true;
}

bool CXmlParser::GetAppInfo(std::map<std::string, std::string>& entries, const std::string& section)
{
    const Section* s = _FindSection(section);
    if (s == nullptr) return false;
    // insert does not overwrite, so a key already in the caller's map keeps its value.
    for (const auto& entry : s->entries) entries.insert(entry);
    return true;
}

bool CXmlParser::GetAppInfo(std::map<std::string, int>& entries, const std::string& section)
{
    const Section* s = _FindSection(section);
    if (s == nullptr) return false;
    for (const auto& entry : s->entries) entries.insert(std::make_pair(entry.first, TextToInt(entry.second)));
    return true;
}

bool CXmlParser::GetInt(int& value, const std::string& section, const std::string& key)
{
    const std::string* text = _ParseXml(section, key);
    // When nothing is found value stays untouched, here and in the getters below, so a caller can
    // set its default beforehand.
    if (text == nullptr) return false;
    value = TextToInt(*text);
    return true;
}

bool CXmlParser::GetFloat(float& value, const std::string& section, const std::string& key)
{
    const std::string* text = _ParseXml(section, key);
    if (text == nullptr) return false;
    // atof gives 0 for text that is no number, and the call still returns true.
    value = static_cast<float>(std::atof(text->c_str()));
    return true;
}

bool CXmlParser::GetBool(bool& value, const std::string& section, const std::string& key)
{
    const std::string* text = _ParseXml(section, key);
    if (text == nullptr) return false;
    // A true element was stored as "1" and any nonzero number counts as true, but a string element
    // with the word "true" converts to 0 and reads as false.
    value = TextToInt(*text) != 0;
    return true;
}

bool CXmlParser::GetString(std::string& value, const std::string& section, const std::string& key)
{
    const std::string* text = _ParseXml(section, key);
    if (text == nullptr) return false;
    value = *text;
    return true;
}
