#include "Logic/Bulletin/Bulletin.h"

#include "Engine/Files.h"
#include "SDK/xml/CXmlParser.h"

namespace Dax {

CBulletin::CBulletin() {}

CBulletin::~CBulletin() {}

bool CBulletin::MessageProc(unsigned int id, const void* payload, unsigned int length) {
    (void)id;
    (void)payload;
    (void)length;
    return false;
}

std::string CBulletin::GetWenJuanUrl() {
    if (!m_bConfigRead) {
        m_bConfigRead = true;
        CXmlParser xml;
        const std::string path = engine::Files::getInstance()->fullPathForFilename("Config/database/bulletinConfig.xml");
        if (xml.LoadXmlResource(path)) xml.GetString(m_strWenJuanUrl, "WenJuanUrl", "value");
    }
    return m_strWenJuanUrl;
}

}  // namespace Dax
