/*
 * Loads one raise height per XML section into a map at construction and answers lookups by section
 * name, with 450 as the fallback.
 */
#include "Config/ChatTuiGao.h"

#include <vector>

#include "Engine/Files.h"
#include "SDK/xml/CXmlParser.h"
#include "Utility/Utility.h"

namespace Dax {

namespace {
const int kDefaultHeight = 450;
}

CChatTuoGao::CChatTuoGao() : CSingleton("Classes/Config/ChatTuiGao", "CChatTuoGao", 13) { Init(); }

CChatTuoGao::~CChatTuoGao() { m_mapData.clear(); }

void CChatTuoGao::Init() {
    CXmlParser xml;
    xml.LoadXmlResource(engine::Files::getInstance()->fullPathForFilename("Config/database/LiaotianTuigao.xml"));
    std::vector<std::string> keys;
    if (!xml.GetApps(keys)) return;
    for (const std::string& key : keys) {
        std::string text;
        // A section without MoveUp ends the whole load: entries before it stay, and the sections
        // after it are answered with the default height.
        if (!xml.GetString(text, key, "MoveUp")) {
            ConfigLog("CChatTuoGao.log", "CChatTuoGao::Init get name  fail!");
            return;
        }
        // Read as atoi reads; a height beyond the integer range saturates.
        m_mapData.emplace(key, StringToInt(text.c_str()));
    }
}

int CChatTuoGao::GetFenBianLV(std::string& key) const {
    if (key.empty()) return kDefaultHeight;
    auto it = m_mapData.find(key);
    return it == m_mapData.end() ? kDefaultHeight : it->second;
}

}  // namespace Dax
