#ifndef VALTO_SDK_GUI_WIDGETPARAM_H
#define VALTO_SDK_GUI_WIDGETPARAM_H

// Layout records of every widget type: the fields of a `.ui` record body, in
// file order. Each reader first runs its base's reader, then reads its own
// fields. The property-list readers take the section name as the widget name.

#include <string>

#include "Engine/Types.h"

class CXmlParser;

namespace Dax {

class CDataParse;

struct WidgetParam {
    WidgetParam() : isEnable(false), isPassMsg(false), isVisible(true) {}
    virtual ~WidgetParam() {}
    virtual bool LoadParam(CXmlParser& xml, const std::string& section);
    virtual bool LoadParam(CDataParse& parser);

    engine::Vec2 position;
    engine::Size size;
    std::string name;
    bool isEnable;
    bool isPassMsg;
    bool isVisible;
};

struct WidgetFormParam : WidgetParam {
    WidgetFormParam() : childCount(0) { isEnable = true; }
    bool LoadParam(CXmlParser& xml, const std::string& section) override;
    bool LoadParam(CDataParse& parser) override;

    unsigned char childCount;
};

struct StaticImageParam : WidgetParam {
    StaticImageParam() : zoom(false), capX(0), capY(0), capW(0), capH(0) {}
    bool LoadParam(CXmlParser& xml, const std::string& section) override;
    bool LoadParam(CDataParse& parser) override;

    std::string image;
    bool zoom;
    float capX, capY, capW, capH;
};

// Same bytes as a static image; the caps are read and dropped.
struct TouchImageParan : WidgetParam {
    TouchImageParan() : zoom(false) {}
    bool LoadParam(CXmlParser& xml, const std::string& section) override;
    bool LoadParam(CDataParse& parser) override;

    std::string image;
    bool zoom;
};

struct StaticTextParam : StaticImageParam {
    StaticTextParam()
        : color(255, 255, 255), align(3), fontType(0), startX(0), returnOffset(0), returnWidth(0),
          textX(0), textY(0)
    {
    }
    bool LoadParam(CXmlParser& xml, const std::string& section) override;
    bool LoadParam(CDataParse& parser) override;

    engine::Color3B color;
    unsigned int align;
    unsigned int fontType;
    float startX, returnOffset, returnWidth;
    float textX, textY;
    std::string text;
};

struct LinkTextParam : StaticTextParam {
    LinkTextParam() { isEnable = true; }
};

struct ButtonParam : StaticTextParam {
    ButtonParam()
        : touchCapX(0), touchCapY(0), touchCapW(0), touchCapH(0), disableCapX(0), disableCapY(0),
          disableCapW(0), disableCapH(0)
    {
        isEnable = true;
    }
    bool LoadParam(CXmlParser& xml, const std::string& section) override;
    bool LoadParam(CDataParse& parser) override;

    std::string touchImage;
    std::string disableImage;
    float touchCapX, touchCapY, touchCapW, touchCapH;
    float disableCapX, disableCapY, disableCapW, disableCapH;
};

struct CheckboxParam : ButtonParam {
};

struct EditboxParam : StaticTextParam {
    EditboxParam() : maxTextNum(5), hideContent(false)
    {
        isEnable = true;
        align = 5;
    }
    bool LoadParam(CXmlParser& xml, const std::string& section) override;
    bool LoadParam(CDataParse& parser) override;

    unsigned int maxTextNum;
    bool hideContent;
};

struct IconParam : StaticTextParam {
    IconParam() : foreOffX(0), foreOffY(0), backOffX(0), backOffY(0) { isEnable = true; }
    bool LoadParam(CXmlParser& xml, const std::string& section) override;
    bool LoadParam(CDataParse& parser) override;

    std::string foreImage;
    std::string backImage;
    int foreOffX, foreOffY, backOffX, backOffY;
};

struct ProgressParam : WidgetParam {
    ProgressParam() : progressType(0) {}
    bool LoadParam(CXmlParser& xml, const std::string& section) override;
    bool LoadParam(CDataParse& parser) override;

    std::string foreImage;
    std::string backImage;
    int progressType;
};

struct ScrollWidgetParam : WidgetParam {
};

// The point is not carried by layout files: it stays (0, 0) for them.
struct GuidePointParam : WidgetParam {
    engine::Vec2 point;
};

} // namespace Dax

#endif
