/*
 * Fills named widgets with texts from the language table, reports absent ones, and handles the
 * items and notice forms that marriage panels show. The text setters return false instead of
 * logging, so the caller decides whether to report and stop. Items are plain heap objects:
 * MakeItem hands one out, LayItemOver takes it over whether or not it succeeds, and DropItem frees
 * it. Notices are reference counted, with OpenNotice and CloseNotice as a pair.
 */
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
    // A row the table holds stands, even an empty one; only a missing row takes the fallback.
    CLanguageWords* words = CLanguageWords::GetInstance();
    const char* text = words ? words->GetLanguageData(id, fallback) : fallback;
    // A std::string must not be built from null, so a null text or fallback becomes an empty
    // string.
    return std::string(text ? text : "");
}

bool SetText(CWidgetForm* form, const char* name, const std::string& text)
{
    // A null form, a null child and a child of another type all end as null here.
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
    // The missing list comes ahead of the mistyped one; an empty string means both are empty.
    if (!holder.GetMissing().empty())
        return holder.GetMissing().front();
    if (!holder.GetMistyped().empty())
        return holder.GetMistyped().front();
    return std::string();
}

CItem* MakeItem(int templateId)
{
    // The table keys its rows by the id's 32 bits, so copper (-1) and gold (-2) are templates too.
    CTempletMgr* templates = CTempletMgr::GetInstance();
    const unsigned int key = static_cast<unsigned int>(templateId);
    if (!templates || !templates->GetTempletObj(ECT_ITEM, key))
        return nullptr;
    return dynamic_cast<CItem*>(templates->CreateObjectBySpcTP(ECT_ITEM, key, ECT_ITEM, nullptr));
}

CItemIconBox* LayItemOver(CWidgetForm* form, const char* icon, CItem* item)
{
    CIcon* place = form ? dynamic_cast<CIcon*>(form->GetChild(icon)) : nullptr;
    if (!place || !item) {
        // The item belongs to this function from the call on, so each failing path frees it and
        // the caller must not delete it after a null.
        delete item;
        return nullptr;
    }
    const engine::Size& size = place->getContentSize();
    // The box is placed by its centre: an icon at x 40 and 60 wide puts it at x 70.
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
    // The pointer is read before UnBinding and deleted after it, so the box is never left bound to
    // a freed item.
    CItem* item = box->GetBindingItem();
    box->UnBinding();
    delete item;
}

// In 64 bits: the ring is the server's, and the lowest int less 18165 does not fit an int.
std::string RingSkillKey(int ring)
{
    // Ring 18170 gives 18170 - 18165 = 5, so its key is 25005_5.
    return "25005_" + std::to_string(static_cast<long long>(ring) - (CMarriageLogic::kFirstRing - 1));
}

void OpenNotice(CWidgetForm*& member, CWidgetForm* form)
{
    CWidgetMgr* widgets = CWidgetMgr::GetInstance();
    if (!form || !widgets)
        return;
    form->retain();
    // The member is overwritten as it stands, so one that still holds a notice has to go through
    // CloseNotice first.
    member = form;
    widgets->addChild(form);
}

void CloseNotice(CWidgetForm*& notice)
{
    if (!notice)
        return;
    // The reference is released last, which keeps the form valid during its removal; a second
    // close in the meantime finds the member already null.
    CWidgetForm* form = notice;
    notice = nullptr;
    form->removeFromParentAndCleanup(true);
    form->release();
}

}  // namespace marriage
}  // namespace Dax
