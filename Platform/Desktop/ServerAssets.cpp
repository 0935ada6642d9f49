/*
 * Rewrites one plist file under the asset folder so that it names a given server list and, if one
 * is passed, a switch list. pointAssetsAt reads the file into a string, swaps the values there or
 * builds a fresh document, then makes the folders and writes it back. The edit is a text search
 * rather than XML parsing, so the rest of the file stays byte for byte the same.
 */
#include "ServerAssets.h"

#include <sys/stat.h>

#include <fstream>
#include <sstream>

namespace host {

namespace {

const char* const kConfig = "/Config/database/loginConfig.xml";

// An address such as a?x=1&y=2 must go into the XML as a?x=1&amp;y=2, since a bare ampersand would
// make the file malformed.
std::string escape(const std::string& text)
{
    std::string out;
    for (char c : text) {
        switch (c) {
        case '&':
            out += "&amp;";
            break;
        case '<':
            out += "&lt;";
            break;
        case '>':
            out += "&gt;";
            break;
        case '"':
            out += "&quot;";
            break;
        default:
            out += c;
        }
    }
    return out;
}

// Replaces the string after <key>name</key> inside the serverconfig section; false when
// the section or the key is missing.
bool replaceValue(std::string* doc, const std::string& name, const std::string& value)
{
    size_t section = doc->find("<key>serverconfig</key>");
    if (section == std::string::npos)
        return false;
    // The section's first closing dict tag bounds the search, so a key of the same name in a later
    // section is not changed.
    size_t dictEnd = doc->find("</dict>", section);
    size_t key = doc->find("<key>" + name + "</key>", section);
    if (key == std::string::npos || key > dictEnd)
        return false;
    size_t open = doc->find("<string>", key);
    size_t close = open == std::string::npos ? open : doc->find("</string>", open);
    if (close == std::string::npos || close > dictEnd)
        return false;
    // Steps over the 8 characters of the opening string tag, leaving both tags in place.
    open += 8;
    doc->replace(open, close - open, escape(value));
    return true;
}

std::string freshConfig(const std::string& serverList, const std::string& switchList)
{
    std::string out = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">\n<dict>\n";
    out += "\t<key>serverconfig</key>\n\t<dict>\n";
    out += "\t\t<key>serverlist</key>\n\t\t<string>" + escape(serverList) + "</string>\n";
    out += "\t\t<key>configlist</key>\n\t\t<string>" + escape(switchList) + "</string>\n";
    out += "\t</dict>\n</dict>\n</plist>\n";
    return out;
}

bool makeFolders(const std::string& file)
{
    // Only prefixes that end before a slash are made, so for /a/Config/x.xml these are /a and
    // /a/Config, never the file name itself.
    for (size_t slash = file.find('/', 1); slash != std::string::npos; slash = file.find('/', slash + 1)) {
        std::string dir = file.substr(0, slash);
        struct stat st;
        if (::stat(dir.c_str(), &st) == 0) {
            if (!S_ISDIR(st.st_mode))
                return false;
        } else if (::mkdir(dir.c_str(), 0755) != 0) {
            return false;
        }
    }
    return true;
}

} // namespace

bool pointAssetsAt(const std::string& assets, const std::string& serverList, const std::string& switchList,
                   std::string* error)
{
    const std::string path = assets + kConfig;
    std::string doc;
    {
        std::ifstream in(path, std::ios::binary);
        if (in) {
            std::stringstream text;
            text << in.rdbuf();
            doc = text.str();
        }
    }
    // A missing file and an empty one both end up here with an empty doc.
    if (doc.empty()) {
        doc = freshConfig(serverList, switchList);
    } else if (!replaceValue(&doc, "serverlist", serverList) ||
               (!switchList.empty() && !replaceValue(&doc, "configlist", switchList))) {
        *error = path + " has no serverconfig serverlist/configlist strings";
        return false;
    }
    if (!makeFolders(path)) {
        *error = "cannot make the folders of " + path;
        return false;
    }
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << doc;
    // Closing flushes the buffer, so a write that fails only then still shows in the test below.
    out.close();
    if (!out) {
        *error = "cannot write " + path;
        return false;
    }
    return true;
}

} // namespace host
