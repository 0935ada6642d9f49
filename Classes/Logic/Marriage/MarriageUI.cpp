#include "Logic/Marriage/MarriageUI.h"

#include "Config/CItem.h"
#include "Config/LanguageWordsMgr.h"
#include "Eneity/TempletMgr.h"
#include "Logic/Marriage/MarriageLogic.h"
#include "Logic/Package/CItemIconBox.h"
#include "SDK/core/CLog.h"
#include "SDK/core/CLoging.h"
#include "SDK/gui/CIcon.h"
#include "SDK/gui/CStaticText.h"
#include "SDK/gui/CWidgetForm.h"
#include "SDK/gui/CWidgetMgr.h"
#include "SDK/gui/CWindowHolder.h"
#include "Utility/Utility.h"

namespace Dax {
namespace marriage {

std::string Word(int id, const char* fallback)
{
    CLanguageWords* words = CLanguageWords::GetInstance();
    const std::string text = words ? words->GetLanguageData(id) : std::string();
    return text.empty() ? std::string(fallback ? fallback : "") : text;
}

bool SetText(CWidgetForm* form, const char* name, const std::string& text)
{
    CStaticText* widget = form ? dynamic_cast<CStaticText*>(form->GetChild(name)) : nullptr;
    if (!widget)
        return false;
    widget->SetText(text);
    return true;
}

bool SetWrappedText(CWidgetForm* form, const char* name, const std::string& text)
{
    CStaticText* widget = form ? dynamic_cast<CStaticText*>(form->GetChild(name)) : nullptr;
    if (!widget)
        return false;
    widget->SetReturnWidth(widget->getContentSize().width - PixelToPhysical(10.f));
    widget->SetText(text);
    return true;
}

void ReportMissing(const std::string& name)
{
    ReportNoFileInfo("%s", CMarriageLogic::kReportLine);
    Sarnik::CLog::Log(CMarriageLogic::kLogFile, "控件获取失败:%s", name.c_str());
}

std::string FirstMissing(const CWindowHolder& holder)
{
    if (!holder.GetMissing().empty())
        return holder.GetMissing().front();
    if (!holder.GetMistyped().empty())
        return holder.GetMistyped().front();
    return std::string();
}

CItem* MakeItem(int templateId)
{
    CTempletMgr* templates = CTempletMgr::GetInstance();
    if (!templates || templateId <= 0 || !templates->GetTempletObj(ECT_ITEM, static_cast<unsigned int>(templateId)))
        return nullptr;
    return dynamic_cast<CItem*>(
        templates->CreateObjectBySpcTP(ECT_ITEM, static_cast<unsigned long>(templateId), ECT_ITEM, nullptr));
}

CItemIconBox* LayItemOver(CWidgetForm* form, const char* icon, CItem* item)
{
    CIcon* place = form ? dynamic_cast<CIcon*>(form->GetChild(icon)) : nullptr;
    if (!place || !item) {
        delete item;
        return nullptr;
    }
    const engine::Size& size = place->getContentSize();
    CItemIconBox* box =
        CItemIconBox::Node(form, false, place->getPositionX() + size.width / 2, place->getPositionY() + size.height / 2);
    if (!box) {
        delete item;
        return nullptr;
    }
    box->Binding(item);
    box->FlashUI();
    form->addChild(box);
    place->setVisible(false);
    return box;
}

void DropItem(CItemIconBox* box)
{
    if (!box)
        return;
    CItem* item = box->GetBindingItem();
    box->UnBinding();
    delete item;
}

// In 64 bits: the ring is the server's, and the lowest int less 18165 does not fit an int.
std::string RingSkillKey(int ring)
{
    return "25005_" + std::to_string(static_cast<long long>(ring) - (CMarriageLogic::kFirstRing - 1));
}

void OpenNotice(CWidgetForm*& member, CWidgetForm* form)
{
    CWidgetMgr* widgets = CWidgetMgr::GetInstance();
    if (!form || !widgets)
        return;
    form->retain();
    member = form;
    widgets->addChild(form);
}

void CloseNotice(CWidgetForm*& notice)
{
    if (!notice)
        return;
    CWidgetForm* form = notice;
    notice = nullptr;
    form->removeFromParentAndCleanup(true);
    form->release();
}

}  // namespace marriage
}  // namespace Dax
