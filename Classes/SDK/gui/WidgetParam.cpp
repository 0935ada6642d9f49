#include "SDK/gui/WidgetParam.h"

#include "SDK/core/CDataParse.h"
#include "SDK/xml/CXmlParser.h"

namespace Dax {

namespace {

float XmlFloat(CXmlParser& xml, const std::string& section, const char* key, float def)
{
    float v = def;
    xml.GetFloat(v, section, key);
    return v;
}

int XmlInt(CXmlParser& xml, const std::string& section, const char* key, int def)
{
    int v = def;
    xml.GetInt(v, section, key);
    return v;
}

bool XmlBool(CXmlParser& xml, const std::string& section, const char* key, bool def)
{
    bool v = def;
    xml.GetBool(v, section, key);
    return v;
}

std::string XmlString(CXmlParser& xml, const std::string& section, const char* key)
{
    std::string v;
    xml.GetString(v, section, key);
    return v;
}

} // namespace

bool WidgetParam::LoadParam(CXmlParser& xml, const std::string& section)
{
    position.x = XmlFloat(xml, section, "x", position.x);
    position.y = XmlFloat(xml, section, "y", position.y);
    size.width = XmlFloat(xml, section, "width", size.width);
    size.height = XmlFloat(xml, section, "height", size.height);
    name = section;
    isEnable = XmlBool(xml, section, "isEnable", isEnable);
    isPassMsg = XmlBool(xml, section, "isPassMsg", isPassMsg);
    isVisible = XmlBool(xml, section, "isVisible", isVisible);
    return true;
}

bool WidgetParam::LoadParam(CDataParse& p)
{
    position.x = p.ReadFLOAT();
    position.y = p.ReadFLOAT();
    size.width = p.ReadFLOAT();
    size.height = p.ReadFLOAT();
    name = p.ReadString();
    isEnable = p.ReadBOOL();
    isPassMsg = p.ReadBOOL();
    isVisible = p.ReadBOOL();
    return true;
}

bool WidgetFormParam::LoadParam(CXmlParser& xml, const std::string& section)
{
    WidgetParam::LoadParam(xml, section);
    childCount = static_cast<unsigned char>(XmlInt(xml, section, "childCount", childCount));
    return true;
}

bool WidgetFormParam::LoadParam(CDataParse& p)
{
    WidgetParam::LoadParam(p);
    childCount = p.ReadUINT8();
    return true;
}

// Static and touch images share their bytes: image, zoom, four caps.
static void ReadImage(CXmlParser& xml, const std::string& section, WidgetParam& base, std::string& image,
               bool& zoom)
{
    base.WidgetParam::LoadParam(xml, section);
    image = XmlString(xml, section, "image");
    bool z = false;
    bool has = xml.GetBool(z, section, "zoom");
    zoom = has && z && base.size.width != 0 && base.size.height != 0;
}

static void ReadImage(CDataParse& p, WidgetParam& base, std::string& image, bool& zoom, float caps[4])
{
    base.WidgetParam::LoadParam(p);
    image = p.ReadString();
    zoom = p.ReadBOOL();
    if (base.size.width == 0 || base.size.height == 0)
        zoom = false;
    for (int i = 0; i < 4; ++i)
        caps[i] = p.ReadFLOAT();
}

bool StaticImageParam::LoadParam(CXmlParser& xml, const std::string& section)
{
    ReadImage(xml, section, *this, image, zoom);
    return true;
}

bool StaticImageParam::LoadParam(CDataParse& p)
{
    float caps[4];
    ReadImage(p, *this, image, zoom, caps);
    capX = caps[0];
    capY = caps[1];
    capW = caps[2];
    capH = caps[3];
    return true;
}

bool TouchImageParan::LoadParam(CXmlParser& xml, const std::string& section)
{
    ReadImage(xml, section, *this, image, zoom);
    return true;
}

bool TouchImageParan::LoadParam(CDataParse& p)
{
    float dropped[4];
    ReadImage(p, *this, image, zoom, dropped);
    return true;
}

bool StaticTextParam::LoadParam(CXmlParser& xml, const std::string& section)
{
    StaticImageParam::LoadParam(xml, section);
    color.r = static_cast<unsigned char>(XmlInt(xml, section, "r", color.r));
    color.g = static_cast<unsigned char>(XmlInt(xml, section, "g", color.g));
    color.b = static_cast<unsigned char>(XmlInt(xml, section, "b", color.b));
    align = static_cast<unsigned int>(XmlInt(xml, section, "align", static_cast<int>(align)));
    fontType = static_cast<unsigned int>(XmlInt(xml, section, "fontType", static_cast<int>(fontType)));
    startX = XmlFloat(xml, section, "startX", startX);
    returnOffset = XmlFloat(xml, section, "returnOffset", returnOffset);
    returnWidth = XmlFloat(xml, section, "returnWidth", returnWidth);
    textX = XmlFloat(xml, section, "textX", textX);
    textY = XmlFloat(xml, section, "textY", textY);
    text = XmlString(xml, section, "text");
    return true;
}

bool StaticTextParam::LoadParam(CDataParse& p)
{
    StaticImageParam::LoadParam(p);
    color.r = p.ReadUINT8();
    color.g = p.ReadUINT8();
    color.b = p.ReadUINT8();
    align = static_cast<unsigned int>(p.ReadINT());
    fontType = p.ReadUINT();
    startX = p.ReadFLOAT();
    returnOffset = p.ReadFLOAT();
    returnWidth = p.ReadFLOAT();
    textX = p.ReadFLOAT();
    textY = p.ReadFLOAT();
    text = p.ReadString();
    return true;
}

bool ButtonParam::LoadParam(CXmlParser& xml, const std::string& section)
{
    StaticTextParam::LoadParam(xml, section);
    touchImage = XmlString(xml, section, "touchImage");
    disableImage = XmlString(xml, section, "disableImage");
    return true;
}

bool ButtonParam::LoadParam(CDataParse& p)
{
    StaticTextParam::LoadParam(p);
    touchImage = p.ReadString();
    disableImage = p.ReadString();
    touchCapX = p.ReadFLOAT();
    touchCapY = p.ReadFLOAT();
    touchCapW = p.ReadFLOAT();
    touchCapH = p.ReadFLOAT();
    disableCapX = p.ReadFLOAT();
    disableCapY = p.ReadFLOAT();
    disableCapW = p.ReadFLOAT();
    disableCapH = p.ReadFLOAT();
    return true;
}

bool EditboxParam::LoadParam(CXmlParser& xml, const std::string& section)
{
    StaticTextParam::LoadParam(xml, section);
    maxTextNum = static_cast<unsigned int>(XmlInt(xml, section, "maxTextNum", static_cast<int>(maxTextNum)));
    hideContent = XmlBool(xml, section, "hideContent", hideContent);
    text.clear();
    return true;
}

bool EditboxParam::LoadParam(CDataParse& p)
{
    StaticTextParam::LoadParam(p);
    maxTextNum = p.ReadUINT();
    hideContent = p.ReadBOOL();
    // A layout file cannot give an edit box an initial text.
    text.clear();
    return true;
}

bool IconParam::LoadParam(CXmlParser& xml, const std::string& section)
{
    StaticTextParam::LoadParam(xml, section);
    foreImage = XmlString(xml, section, "foreImage");
    backImage = XmlString(xml, section, "backImage");
    foreOffX = XmlInt(xml, section, "foreOffX", foreOffX);
    foreOffY = XmlInt(xml, section, "foreOffY", foreOffY);
    backOffX = XmlInt(xml, section, "backOffX", backOffX);
    backOffY = XmlInt(xml, section, "backOffY", backOffY);
    return true;
}

bool IconParam::LoadParam(CDataParse& p)
{
    StaticTextParam::LoadParam(p);
    foreImage = p.ReadString();
    backImage = p.ReadString();
    foreOffX = p.ReadINT();
    foreOffY = p.ReadINT();
    backOffX = p.ReadINT();
    backOffY = p.ReadINT();
    return true;
}

bool ProgressParam::LoadParam(CXmlParser& xml, const std::string& section)
{
    WidgetParam::LoadParam(xml, section);
    foreImage = XmlString(xml, section, "foreImage");
    backImage = XmlString(xml, section, "backImage");
    progressType = XmlInt(xml, section, "progressType", progressType);
    return true;
}

bool ProgressParam::LoadParam(CDataParse& p)
{
    WidgetParam::LoadParam(p);
    foreImage = p.ReadString();
    backImage = p.ReadString();
    progressType = p.ReadINT();
    return true;
}

} // namespace Dax
