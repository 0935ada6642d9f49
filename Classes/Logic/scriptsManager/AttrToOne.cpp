/*
 * Shows the hero's ten worn pieces as clickable icons in a window built from a layout, and reports
 * picks, the action button and the close button as messages. CreateForm copies the panel, builds
 * the window once and has _Fill set icons and texts; a later call stores the new panel and refills
 * the same window. A click on an icon runs getEquipImage in select mode, which sets the selected
 * instance id, and _PostPick then sends that id. The action button sends the same kind of message,
 * but only after a pick has left a nonzero id.
 */
#include "Logic/scriptsManager/AttrToOne.h"

#include <tinyxml2.h>

#include <cstdio>

#include "Config/CEquipment.h"
#include "Config/LanguageWordsMgr.h"
#include "Eneity/Role/Role.h"
#include "Engine/Log.h"
#include "Engine/NinePatch.h"
#include "Engine/SpriteFrameCache.h"
#include "Engine/TextureCache.h"
#include "Message/MsgIds.h"
#include "SDK/core/CDataBuff.h"
#include "SDK/gui/CButton.h"
#include "SDK/gui/CIcon.h"
#include "SDK/gui/CStaticText.h"
#include "SDK/gui/CWidgetForm.h"
#include "SDK/gui/CWidgetMgr.h"
#include "Utility/SendMsg.h"
#include "Utility/Utility.h"

namespace Dax {

namespace {

const char* const kLog = "CAttrToOne";
const char* const kSheet = "ui/qh.plist";
const char* const kTexture = "ui/qh.pvr";
const char* const kLayout = "ui/qh_fujiasx.ui";
// The body position each icon shows.
const int kPositions[10] = {1, 2, 5, 6, 10, 3, 4, 7, 8, 9};
// By icon number (and, for item checks, by body position).
const char* const kButtonNames[11] = {"",           "sbtnDengWuqi",  "sbtnDengYifu",  "sbtnFJtou",
                                      "sbtnDengXianglian", "sbtnDengHuwan", "sbtnDengHutui", "sbtnDengJiezi",
                                      "sbtnDengPeis", "sbtnDengYaodai", "sbtnDengXiezi"};
// Left is the id of an element in the panel's XML, right the label that shows it; DealElement does
// the matching.
const char* const kTextPairs[6][2] = {{"labFJTitletxt", "static_txt3"},        {"labFJNotice1", "static_txt1"},
                                      {"labFJRongLianTitleWord1", "static_txt4"}, {"labFJJewWord", "static_txt5"},
                                      {"labFJJewWord1", "static_txt13"},      {"labFJRongLianTitleWord11", "static_txt12"}};

// A null form, a missing child and a child of another class all give null, so callers need one
// check.
template <class T>
T* Find(CWidgetForm* form, const std::string& name)
{
    return form ? dynamic_cast<T*>(form->GetChild(name)) : nullptr;
}

// The first match wins. The result points into the given panel, so it must not be kept once
// m_panel is assigned again.
const Script_PanelTxtInfo_STRU* Text(const Script_PanelInfo_STRU& panel, const std::string& name)
{
    for (const Script_PanelTxtInfo_STRU& text : panel.texts)
        if (text.name == name)
            return &text;
    return nullptr;
}

// The picture is switched on explicitly because OnIconClicked hides the big icon's picture when an
// empty position is picked.
void ShowImage(CIcon* icon, const std::string& image)
{
    icon->setVisible(true);
    icon->setAnchorPoint(engine::Vec2(0, 0));
    icon->SetForeOffPoint(engine::Vec2(0, 0));
    icon->SetForeImage(image);
    icon->SetForeImageVisible(true);
}

} // namespace

// Until CreateForm sets m_bHasPanel, getEquipImage and addOtherText return early.
CAttrToOne::CAttrToOne()
    : m_pBigIcon(nullptr), m_pForm(nullptr), m_pSelection(nullptr), m_nSelectedID(0), m_pNameLabel(nullptr),
      m_bHasPanel(false)
{
}

CAttrToOne::~CAttrToOne()
{
    engine::SpriteFrameCache::getInstance()->removeSpriteFramesFromFile(kSheet);
    engine::TextureCache::getInstance()->removeTextureForKey(kTexture);
    m_nSelectedID = 0;
    // The selection frame hangs on an icon inside the form, so it goes first. Both objects were
    // retained here, so each is detached and then released once.
    if (m_pSelection) {
        m_pSelection->removeFromParentAndCleanup(true);
        m_pSelection->release();
        m_pSelection = nullptr;
    }
    if (m_pForm) {
        if (m_pForm->getParent())
            m_pForm->getParent()->removeChild(m_pForm, true);
        m_pForm->release();
        m_pForm = nullptr;
    }
    // These two are borrowed children of the form and are not released.
    m_pBigIcon = nullptr;
    m_pNameLabel = nullptr;
}

// Null comes back without a hero, a layout or the widget manager. When the window already exists,
// the name argument is not applied to it.
CWidgetForm* CAttrToOne::CreateForm(const std::string& name, const Script_PanelInfo_STRU& panel)
{
    if (!CRole::GetInstance())
        return nullptr;
    // Stored before the test for an existing window, since _Fill reads m_panel on both paths.
    m_panel = panel;
    m_bHasPanel = true;
    if (m_pForm) {
        _Fill();
        return m_pForm;
    }
    engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(kSheet);
    CWidgetForm* form = CWidgetForm::Node(kLayout);
    CWidgetMgr* registry = CWidgetMgr::GetInstance();
    if (!form || !registry) {
        engine::Log::print(kLog, "归一符的道具创建创建界面失败！");
        return nullptr;
    }
    form->SetName(name);
    // Pairs with the release in the destructor and keeps m_pForm valid even if the widget manager
    // drops the form.
    form->retain();
    m_pForm = form;
    registry->addChild(form);
    // The big icon and the name label are this window's own to keep.
    if (CScriptWindows* windows = CScriptsManager::OpenedWindows())
        windows->Open(form, {Find<CIcon>(form, "icon11"), Find<CStaticText>(form, "static_txt20")});
    // Wired before the icons are checked, so a window with an incomplete layout can still report
    // its close button.
    if (CButton* close = Find<CButton>(form, "currency_btn_close_u1"))
        close->SetEventListener(this, static_cast<WidgetCallBackOf>(&CAttrToOne::OnClose));
    CIcon* icons[10] = {};
    // One missing icon ends the setup: the window is returned without icon listeners and without
    // texts.
    for (int i = 0; i < 10; ++i) {
        icons[i] = Find<CIcon>(form, "icon" + std::to_string(i + 1));
        if (!icons[i])
            return form;
    }
    m_pBigIcon = Find<CIcon>(form, "icon11");
    m_pNameLabel = Find<CStaticText>(form, "static_txt20");
    if (!m_pBigIcon || !m_pNameLabel)
        return form;
    for (CIcon* icon : icons)
        icon->SetClickOnceListener(this, static_cast<WidgetCallBackOf>(&CAttrToOne::OnIconClicked));
    _Fill();
    return form;
}

// A name the layout lacks is skipped silently.
void CAttrToOne::_SetText(const std::string& widget, const std::string& text)
{
    if (CStaticText* label = Find<CStaticText>(m_pForm, widget))
        label->SetText(text);
}

void CAttrToOne::_Fill()
{
    for (int i = 0; i < 10; ++i) {
        CIcon* icon = Find<CIcon>(m_pForm, "icon" + std::to_string(i + 1));
        const std::string image = getEquipImage(i, false);
        if (icon && !image.empty())
            ShowImage(icon, image);
    }
    // The label number picks the text name: label 6 reads labFJPointWord51 and label 11 reads
    // labFJPointWord101.
    for (int n = 6; n <= 11; ++n)
        if (const Script_PanelTxtInfo_STRU* text = Text(m_panel, "labFJPointWord" + std::to_string((n - 1) * 10 + 1)))
            _SetText("static_txt" + std::to_string(n), text->text);
    // Here label 14 reads labFJPointWord5 and label 19 reads labFJPointWord10. Labels 12 and 13
    // are left out because kTextPairs fills them from the XML.
    for (int n = 14; n <= 19; ++n)
        if (const Script_PanelTxtInfo_STRU* text = Text(m_panel, "labFJPointWord" + std::to_string(n - 9)))
            _SetText("static_txt" + std::to_string(n), text->text);
    CButton* action = Find<CButton>(m_pForm, "currency_btn411");
    if (action) {
        // The listener depends on the text: a panel that does not describe this button gives it
        // neither.
        if (const Script_PanelTxtInfo_STRU* text = Text(m_panel, "btnFJRongLian")) {
            action->SetText(text->text);
            action->SetEventListener(this, static_cast<WidgetCallBackOf>(&CAttrToOne::OnButtonClicked));
        }
    }
    addOtherText();
}

void CAttrToOne::updateForm(Script_PanelStatusInfo_STRU&)
{
    std::printf("%s\n", "归一符面板更新了");
}

// Returns the image name of the piece shown by icon index 0 to 9, or an empty string without a
// panel or hero, for an index out of range or when nothing is worn. With select it also moves the
// selection and the name label.
std::string CAttrToOne::getEquipImage(int index, bool select)
{
    CRole* hero = CRole::GetInstance();
    if (!m_bHasPanel || !hero || index < 0 || index > 9)
        return std::string();
    // Cleared before the lookup, so picking an empty position leaves id 0 and a blank name instead
    // of the previous piece.
    if (select) {
        m_nSelectedID = 0;
        if (m_pNameLabel)
            m_pNameLabel->SetText("");
    }
    // The index is one less than the icon number: icon3 is index 2 and shows body position 5.
    CEquipment* piece = hero->GetEquipByPositon(kPositions[index]);
    if (!piece)
        return std::string();
    if (select) {
        std::printf(" zzzzzzzzzzzzzzzzzzz= %d\n", static_cast<int>(piece->GetAppendLevel()));
        // For an append level of 5 or less the twelve point labels all get one prompt text; 12 and
        // 13 are skipped because they belong to the XML texts.
        if (piece->GetAppendLevel() <= 5) {
            CLanguageWords* words = CLanguageWords::GetInstance();
            const std::string choose = words ? words->GetLanguageData(200020020, "请选择准备")
                                             : std::string("请选择准备");
            for (int n = 6; n <= 19; ++n)
                if (n <= 11 || n >= 14)
                    _SetText("static_txt" + std::to_string(n), choose);
        }
        m_nSelectedID = piece->GetItemInstanceID();
        // The label reads as the item name, a plus sign and the intensify level, for instance "+7"
        // at the end for level 7.
        if (m_pNameLabel)
            m_pNameLabel->SetText(piece->GetItemName() + "+" + std::to_string(piece->GetIntensifyLV()));
    }
    return piece->GetItemImageName();
}

void CAttrToOne::OnIconClicked(CWidget* widget)
{
    if (!widget)
        return;
    const std::string name = widget->GetName();
    // A script may rename an icon: digits past 32 bits saturate, never wrap onto an icon.
    const int n = name.size() > 4 ? StringToInt(name.c_str() + 4) : 0;
    // The range guards two lookups below: kButtonNames[n], which has entries up to 10, and index n
    // - 1 in getEquipImage.
    if (n < 1 || n > 10) {
        engine::Log::print(kLog, "没有找到控件%s的点击事件处理",
                           name.c_str());
        return;
    }
    // At most one icon carries the frame. Detaching and releasing undo the addChild and retain
    // made for the previous pick.
    if (m_pSelection) {
        m_pSelection->removeFromParentAndCleanup(true);
        m_pSelection->release();
        m_pSelection = nullptr;
    }
    engine::SpriteFrame* frame = engine::SpriteFrameCache::getInstance()->spriteFrameByName("currency_btn2.png");
    // Without the frame picture the click ends before the pick, so the selected id keeps its value
    // and no message goes out.
    if (!frame)
        return;
    const engine::Rect& rect = frame->getRect();
    // The inner rectangle starts 3 pixels in from the frame's own origin in the sheet and is 24 by
    // 24; that part stretches while the border keeps its size.
    engine::NinePatch* selection = engine::NinePatch::createWithSpriteFrame(
        frame, engine::Rect(rect.origin.x + PixelToPhysical(3), rect.origin.y + PixelToPhysical(3), PixelToPhysical(24),
                            PixelToPhysical(24)));
    if (selection) {
        selection->setContentSize(widget->getContentSize());
        selection->setAnchorPoint(engine::Vec2(0, 0));
        selection->retain();
        widget->addChild(selection, -1);
        m_pSelection = selection;
    }
    const std::string image = getEquipImage(n - 1, true);
    // An empty image means nothing is worn there, so the big picture is hidden. The pick is still
    // posted, with "0" as its id.
    if (m_pBigIcon) {
        if (!image.empty()) {
            ShowImage(m_pBigIcon, image);
        } else {
            m_nSelectedID = 0;
            m_pBigIcon->SetForeImageVisible(false);
        }
    }
    _PostPick(widget, kButtonNames[n]);
}

// The receiver gets the name of the widget's direct parent, the button name, the number 3 and the
// 64-bit id as decimal text, in this order.
void CAttrToOne::_PostPick(CWidget* widget, const std::string& button)
{
    CWidget* parent = dynamic_cast<CWidget*>(widget->getParent());
    CDataBuff out;
    out.PushString(parent ? parent->GetName() : std::string());
    out.PushString(button);
    out.PushInt(3);
    out.PushString(std::to_string(m_nSelectedID));
    SendMsg(MsgId::kScriptPanelTap, out.GetData(), static_cast<unsigned int>(out.GetLength()));
}

void CAttrToOne::OnButtonClicked(CWidget* widget)
{
    if (!widget || m_nSelectedID == 0)
        return;
    _PostPick(widget, "btnFJRongLian");
}

// Only asks for the close; the window itself is not removed here. The button must sit directly
// below the form, whose name the message carries.
void CAttrToOne::OnClose(CWidget* widget)
{
    if (!widget)
        return;
    if (CWidgetForm* window = dynamic_cast<CWidgetForm*>(widget->getParent())) {
        CDataBuff out;
        out.PushString(window->GetName());
        SendMsg(MsgId::kScriptPanelClose, out.GetData(), static_cast<unsigned int>(out.GetLength()));
    }
}

// Despite its name this answers 1 or 0, not an id. An unknown button name or a missing hero gives
// 0.
unsigned long long CAttrToOne::GetItemID(const std::string& buttonName)
{
    CRole* hero = CRole::GetInstance();
    if (!hero)
        return 0;
    for (int index = 0; index <= 10; ++index) {
        if (buttonName != kButtonNames[index])
            continue;
        CEquipment* piece = hero->GetEquipByPositon(index);
        // The null test comes first, so an empty position gives 0 even while nothing is selected.
        return piece && piece->GetItemInstanceID() == m_nSelectedID ? 1 : 0;
    }
    return 0;
}

// Text that does not parse leaves the labels as they are. The walk starts at the root's children,
// so an id on the root itself is not matched.
void CAttrToOne::addOtherText()
{
    if (!m_bHasPanel)
        return;
    tinyxml2::XMLDocument document(true, tinyxml2::COLLAPSE_WHITESPACE);
    if (document.Parse(m_panel.xml.c_str(), m_panel.xml.size()) != tinyxml2::XML_SUCCESS || !document.RootElement())
        return;
    for (const tinyxml2::XMLElement* e = document.RootElement()->FirstChildElement(); e; e = e->NextSiblingElement())
        DealElement(e);
}

// The argument must point to an XMLElement; the void type keeps the XML library out of the header.
// Elements are handled in document order, parents before children, so for a repeated id the later
// text stays.
void CAttrToOne::DealElement(const void* node)
{
    const tinyxml2::XMLElement* element = static_cast<const tinyxml2::XMLElement*>(node);
    if (!element) {
        engine::Log::print(kLog, "ScriptsDealUI  func(DealElement)   deal the Element 's content is NULL");
        return;
    }
    const char* id = element->Attribute("id");
    // An element without an id ends its branch here: its children are not visited.
    if (!id)
        return;
    for (const auto& pair : kTextPairs) {
        if (std::string(id) != pair[0])
            continue;
        if (CStaticText* label = Find<CStaticText>(m_pForm, pair[1])) {
            label->SetReturnWidth(label->getContentSize().width);
            // htmlText wins over text; with neither attribute the label keeps its content.
            const char* text = element->Attribute("htmlText");
            if (!text)
                text = element->Attribute("text");
            if (text)
                label->SetText(text);
        }
        break;
    }
    for (const tinyxml2::XMLElement* child = element->FirstChildElement(); child; child = child->NextSiblingElement())
        DealElement(child);
}

}  // namespace Dax
