#include "SDK/gui/CWidgetFactory.h"

#include <map>

#include "SDK/core/CDataParse.h"
#include "SDK/core/CLog.h"
#include "SDK/gui/CStaticImage.h"
#include "SDK/gui/CStaticText.h"
#include "SDK/gui/CWidgetForm.h"
#include "SDK/gui/WidgetParam.h"

namespace Dax {

namespace {

CWidget* MakeForm(CDataParse& p)
{
    return CWidgetForm::Node(p);
}

CWidget* MakeStaticImage(CDataParse& p)
{
    StaticImageParam param;
    param.LoadParam(p);
    return CStaticImage::Node(&param);
}

CWidget* MakeStaticText(CDataParse& p)
{
    StaticTextParam param;
    param.LoadParam(p);
    return CStaticText::Node(&param);
}

// Kinds whose widget class is not part of this library yet: the body is read
// so that the records after it stay in step, and no widget is made.
template <class Param>
CWidget* SkipBody(CDataParse& p)
{
    Param param;
    param.LoadParam(p);
    Sarnik::CLog::Log("WidgetForm.log", "no widget class for record \"%s\"", param.name.c_str());
    return nullptr;
}

// A selection group body is a form body; until its class exists it is read
// as a plain form and dropped.
CWidget* SkipFormBody(CDataParse& p)
{
    CWidgetForm::Node(p);
    Sarnik::CLog::Log("WidgetForm.log", "no widget class for a selection group record");
    return nullptr;
}

std::map<int, WidgetMaker>& Makers()
{
    static std::map<int, WidgetMaker> makers = {
        {1, &MakeForm},
        {2, &SkipBody<ButtonParam>},
        {3, &SkipBody<CheckboxParam>},
        {4, &SkipBody<EditboxParam>},
        {5, &SkipBody<IconParam>},
        {6, &SkipBody<LinkTextParam>},
        {7, &SkipBody<ProgressParam>},
        {8, &MakeStaticImage},
        {9, &MakeStaticText},
        {11, &SkipFormBody},
        {12, &SkipFormBody},
        {13, &SkipBody<ScrollWidgetParam>},
        {14, &SkipBody<TouchImageParan>},
        {15, &SkipBody<GuidePointParam>},
    };
    return makers;
}

} // namespace

bool CWidgetFactory::IsValidCode(int code)
{
    return Makers().count(code) != 0;
}

bool CWidgetFactory::Create(int code, CDataParse& parser, CWidget*& widget)
{
    widget = nullptr;
    auto it = Makers().find(code);
    if (it == Makers().end())
        return false;
    widget = it->second(parser);
    return true;
}

bool CWidgetFactory::Register(int code, WidgetMaker maker)
{
    auto it = Makers().find(code);
    if (it == Makers().end() || !maker)
        return false;
    it->second = maker;
    return true;
}

bool CWidgetFactory::ChildTakesRelease(CWidget* child, const engine::Vec2& point)
{
    if (CWidgetForm* form = dynamic_cast<CWidgetForm*>(child))
        return form->OnTouchUp(point);
    return false;
}

CWidgetForm* CWidgetFactory::ScrolledContainer(CWidget*)
{
    return nullptr;
}

void CWidgetFactory::DetachActiveEditbox() {}

} // namespace Dax
