// The panel builder over any panel XML: the window a panel describes (the mount
// strengthening window for its names), its element tree under an open window, and a second
// build of the same name. Whatever the text, the registry ends holding at most the newest
// window of the name, and closing the name closes the mount window.

#include <tinyxml2.h>

#include "FuzzSupport.h"
#include "Logic/scriptsManager/ScriptsDealUI.h"
#include "SDK/gui/CWidgetForm.h"
#include "SDK/gui/CWidgetMgr.h"
#include "ui/ScriptPanelLayouts.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static Dax::CScriptsDealUI* s_ui = [] {
        fuzz::SetUpEngine();
        // The registry the built windows are added to.
        if (!Dax::CWidgetMgr::GetInstance())
            new Dax::CWidgetMgr();
        const uiw::UiWriter gift = uiw::WriteGiftBoxLayout();
        const uiw::UiWriter panel = uiw::WriteScriptPanelLayout();
        const uiw::UiWriter horse = uiw::WriteHorseQHLayout();
        fuzz::WriteAsset("ui/960X640/giftbox.ui", gift.Bytes().data(), gift.Size());
        fuzz::WriteAsset("ui/960X640/hintmap_huadong.ui", panel.Bytes().data(), panel.Size());
        fuzz::WriteAsset("ui/960X640/qh_horseqh.ui", horse.Bytes().data(), horse.Size());
        return new Dax::CScriptsDealUI();
    }();
    Dax::Script_PanelInfo_STRU panel;
    panel.xml.assign(reinterpret_cast<const char*>(data), size);
    Dax::CWidgetForm* form = s_ui->CreateForm(panel);
    if (form) {
        // The mount strengthening window is the builder's own, outside the registry of names.
        const bool fixed = form == s_ui->GetHorseQHForm();
        fuzz::Check(fixed || s_ui->GetForm(panel.panelName) == form, "the window is not registered under its name");
        fuzz::Reached();
        // The element tree of the same text under the window.
        tinyxml2::XMLDocument document;
        if (document.Parse(panel.xml.c_str(), panel.xml.size()) == tinyxml2::XML_SUCCESS)
            for (tinyxml2::XMLElement* e = document.RootElement()->FirstChildElement(); e; e = e->NextSiblingElement())
                s_ui->DealElement(e, form);
        Dax::Script_PanelInfo_STRU again = panel;
        Dax::CWidgetForm* second = s_ui->CreateForm(again);
        fuzz::Check(form->getParent() == nullptr || form == second, "the older window stayed open");
        fuzz::Check(!fixed || second == s_ui->GetHorseQHForm(), "the mount window did not open again");
    }
    if (!panel.panelName.empty())
        s_ui->CloseForm(panel.panelName);
    fuzz::Check(s_ui->GetHorseQHForm() == nullptr, "the mount window stayed open after its close");
    fuzz::Check(panel.panelName.empty() || !s_ui->HasEntry(panel.panelName), "a closed panel kept its entry");
    if (Dax::CWidgetMgr* registry = Dax::CWidgetMgr::GetInstance())
        registry->removeAllChildrenWithCleanup(true);
    fuzz::AfterInput();
    return 0;
}
