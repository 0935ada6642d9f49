// Property-list dictionaries read by CXmlParser (configuration files), every value then
// taken through the typed getters.

#include <map>
#include <string>
#include <vector>

#include "FuzzSupport.h"
#include "SDK/xml/CXmlParser.h"

// Gives the same bytes to the parser twice, as a string in memory and then as a file under the
// asset root, and calls the getters only once the file has loaded. No parsed value is compared
// with an expected one.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz::AssetRoot();
    // The explicit size keeps zero bytes inside the input, where a plain C string would end at the
    // first.
    const std::string text(reinterpret_cast<const char*>(data), size);
    CXmlParser::Dictionary dict;
    CXmlParser::ParseDictionary(text, dict);

    fuzz::WriteAsset("fuzz.xml", text);
    CXmlParser parser;
    if (parser.LoadXmlResource(fuzz::AssetRoot() + "/fuzz.xml")) {
        fuzz::Reached();
        std::vector<std::string> names;
        parser.GetApps(names);
        for (const std::string& section : names) {
            std::map<std::string, std::string> texts;
            std::map<std::string, int> numbers;
            parser.GetAppInfo(texts, section);
            parser.GetAppInfo(numbers, section);
            // Keys come from the text map, so each goes through all four getters, whatever type
            // its value looks like.
            for (const auto& kv : texts) {
                int i = 0;
                float f = 0;
                bool b = false;
                std::string s;
                parser.GetInt(i, section, kv.first);
                parser.GetFloat(f, section, kv.first);
                parser.GetBool(b, section, kv.first);
                parser.GetString(s, section, kv.first);
            }
        }
    }
    fuzz::AfterInput();
    return 0;
}
