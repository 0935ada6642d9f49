#pragma once
// The batch-use dialog on the item-use kit: opening it as the bag window and the item
// tip do (10048 through the main queue), its widgets by name, its count and typing.

#include <string>

#include "ItemUseKit.h"
#include "Logic/GameUI/CGameUILogic.h"
#include "Logic/Package/BatchUseItem.h"
#include "Logic/Package/CItemIconBox.h"
#include "SDK/gui/CButton.h"
#include "SDK/gui/CEditbox.h"
#include "SDK/gui/CStaticImage.h"
#include "SDK/gui/CStaticText.h"
#include "SDK/gui/CWidgetForm.h"

namespace invtest {

class BatchUseTest : public ItemUseTest {
protected:
    Dax::CBatchUseItem* Dialog()
    {
        return static_cast<Dax::CBatchUseItem*>(const_cast<void*>(Hub().FindPanel("m_pBatchUseItem")));
    }
    Dax::CWidgetForm* Form()
    {
        Dax::CBatchUseItem* dialog = Dialog();
        return dialog ? dialog->GetForm() : nullptr;
    }
    void Open(unsigned long long id, float x = -10.f, float y = -10.f)
    {
        Post(MsgId::kBatchUseOpen, P().u64(id).f(x).f(y));
        Frames(2);
    }
    template <class W>
    W* Child(const char* name)
    {
        Dax::CWidgetForm* form = Form();
        return form ? dynamic_cast<W*>(form->GetChild(name)) : nullptr;
    }
    Dax::CButton* Button(const char* name) { return Child<Dax::CButton>(name); }
    Dax::CButton* Add() { return Button("batch_btn_add_u1"); }
    Dax::CButton* Reduce() { return Button("batch_btn_reduce_u1"); }
    Dax::CButton* Max() { return Button("currency_btn711"); }
    Dax::CButton* UseButton() { return Button("batch_btn_use_u1"); }
    Dax::CButton* Close() { return Button("currency_btn_close_u1"); }
    Dax::CEditbox* Box() { return Child<Dax::CEditbox>("static_txt_sz"); }
    std::string Count()
    {
        Dax::CEditbox* box = Box();
        return box ? box->GetText() : std::string("<closed>");
    }
    // Types into the count box as the keyboard does.
    void Type(const std::string& text)
    {
        ASSERT_NE(Box(), nullptr);
        Box()->insertText(text.c_str(), static_cast<int>(text.size()));
    }
};

} // namespace invtest
