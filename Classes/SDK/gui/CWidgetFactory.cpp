#include "SDK/gui/CWidgetFactory.h"

#include <map>

#include "SDK/core/CDataParse.h"
#include "SDK/gui/CButton.h"
#include "SDK/gui/CEditbox.h"
#include "SDK/gui/CIcon.h"
#include "SDK/gui/CLinkText.h"
#include "SDK/gui/CProgressUI.h"
#include "SDK/gui/CRadioGroup.h"
#include "SDK/gui/CScrollWidget.h"
#include "SDK/gui/CStaticImage.h"
#include "SDK/gui/CStaticText.h"
#include "SDK/gui/CTouchImage.h"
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

// Reads the record of its kind, then builds the widget from it.
template <class Param, class Widget>
CWidget* MakeFromRecord(CDataParse& p)
{
    Param param;
    param.LoadParam(p);
    return Widget::Node(&param);
}

CWidget* MakeRadioGroup(CDataParse& p)
{
    return CRadioGroup::Node(p);
}

CWidget* MakeTab(CDataParse& p)
{
    return CTab::Node(p);
}

std::map<int, WidgetMaker>& Makers()
{
    static std::map<int, WidgetMaker> makers = {
        {1, &MakeForm},
        {2, &MakeFromRecord<ButtonParam, CButton>},
        {3, &MakeFromRecord<CheckboxParam, CCheckbox>},
        {4, &MakeFromRecord<EditboxParam, CEditbox>},
        {5, &MakeFromRecord<IconParam, CIcon>},
        {6, &MakeFromRecord<LinkTextParam, CLinkText>},
        {7, &MakeFromRecord<ProgressParam, CProgressUI>},
        {8, &MakeStaticImage},
        {9, &MakeStaticText},
        {11, &MakeRadioGroup},
        {12, &MakeTab},
        {13, &MakeFromRecord<ScrollWidgetParam, CScrollWidget>},
        {14, &MakeFromRecord<TouchImageParan, CTouchImage>},
        {15, &MakeFromRecord<GuidePointParam, CGuidePoint>},
    };
    return makers;
}

} // namespace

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
    if (CIcon* icon = dynamic_cast<CIcon*>(child))
        return icon->OnTouchUp(point);
    if (CScrollWidget* scroll = dynamic_cast<CScrollWidget*>(child)) {
        CWidgetForm* container = scroll->GetContainer();
        return container && scroll->isVisible() && scroll->GetIsEnable() && scroll->IsContainsPoint(point) &&
               container->OnTouchUp(point);
    }
    return false;
}

CWidgetForm* CWidgetFactory::ScrolledContainer(CWidget* child)
{
    CScrollWidget* scroll = dynamic_cast<CScrollWidget*>(child);
    return scroll ? scroll->GetContainer() : nullptr;
}

void CWidgetFactory::DetachActiveEditbox()
{
    if (CEditbox* box = CEditbox::s_pActivedEditbox) {
        box->detachWithIME();
        CEditbox::s_pActivedEditbox = nullptr;
    }
}

} // namespace Dax
