/*
 * Builds game windows from XML panel descriptions and posts the player's taps and closes as
 * messages. CreateForm parses the XML, takes the window's name from the root's id and uses
 * getScriptIDByFormName to route it to the fixed mount-equipment window, to a CAttrToOne object or
 * to getCustomForm, which fills a ready-made layout. Custom windows are kept by name in m_forms
 * with a reference of their own, while the other two live in separate members, so CloseForm and
 * updateFormMess check the id before the map. The click callbacks only post names; a window goes
 * when CloseForm runs. DealElement and the Create methods are a more general builder that turns an
 * element tree into nested widgets.
 */
#include "Logic/scriptsManager/ScriptsDealUI.h"

#include <tinyxml2.h>

#include <climits>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <vector>

#include "Config/CEquipment.h"
#include "Config/LanguageWordsMgr.h"
#include "Eneity/PlayHorseInfo.h"
#include "Eneity/Role/Role.h"
#include "Engine/Log.h"
#include "Engine/NinePatch.h"
#include "Engine/Sprite.h"
#include "Engine/SpriteFrameCache.h"
#include "Engine/TextureCache.h"
#include "Logic/Setting/CSystemSetting.h"
#include "Logic/scriptsManager/AttrToOne.h"
#include "Message/MsgIds.h"
#include "SDK/core/CDataBuff.h"
#include "SDK/core/CLog.h"
#include "SDK/font/CFontManager.h"
#include "SDK/gui/CButton.h"
#include "SDK/gui/CIcon.h"
#include "SDK/gui/CStaticText.h"
#include "SDK/gui/CWidgetForm.h"
#include "SDK/gui/CWidgetMgr.h"
#include "SDK/gui/WidgetParam.h"
#include "Utility/SendMsg.h"
#include "Utility/Utility.h"

namespace Dax {

namespace {

const char* const kLog = "scriptsDealUI";
const char* const kClassLog = "scriptsDealUI.log";
const unsigned int kCloseMsg = MsgId::kScriptPanelClose;
const unsigned int kTapMsg = MsgId::kScriptPanelTap;

// Must contain the WFI_HORSE_QH text of m_formIds: the window carries this name, and CloseForm
// reaches CloseHorseQH only when the name maps to that id.
const char* const kHorseWindow = "panDialogRiderWeaponStrengthen";
const char* const kHorseLayout = "ui/qh_horseqh.ui";
const char* const kHorseSheet = "ui/qh.plist";
const char* const kHorseTexture = "ui/qh.pvr";
const char* const kHorseMarkFrame = "currency_btn2.png";
// The name each slot's pick is reported under, by slot.
const char* const kHorseSlotNames[SPlayHorseInfo::kEquipSlots] = {"sbtnAnJu", "sbtnShengJu", "sbtnDengJu",
                                                                   "sbtnTiJu"};
// The position of the start request's parameter that the picked piece's id fills.
const int kHorseIdParam = 7;

// The piece the hero's mount wears in a slot, or null.
CEquipment* HorsePiece(int slot)
{
    // Read afresh from the hero on each call, so a piece that was changed or taken off is never
    // shown from an old pointer.
    CRole* hero = CRole::GetInstance();
    SPlayHorseInfo* horse = hero ? hero->GetHorseInfo() : nullptr;
    if (!horse || slot < 0 || slot >= SPlayHorseInfo::kEquipSlots)
        return nullptr;
    return horse->pHorseEquip[slot];
}

bool HeroHasHorse()
{
    CRole* hero = CRole::GetInstance();
    return hero && hero->GetHorseInfo();
}

void ShowPiece(CIcon* icon, CEquipment& piece)
{
    // Also undoes the hidden fore image that _PickHorseSlot leaves on the large icon after an
    // empty slot was tapped.
    icon->setVisible(true);
    icon->setAnchorPoint(engine::Vec2(0, 0));
    icon->SetForeOffPoint(engine::Vec2(0, 0));
    icon->SetForeImage(piece.GetItemImageName());
    icon->SetForeImageVisible(true);
}

// Name and strengthening level in one text: a piece named "Saddle" at level 7 gives "Saddle+7".
std::string PieceText(const CEquipment& piece)
{
    return piece.GetItemName() + "+" + IntToString(piece.GetIntensifyLV());
}

std::string Lower(const char* text)
{
    std::string out = text ? text : "";
    // Only the bytes A to Z change, whatever the locale, so the bytes of multi-byte characters
    // pass through untouched.
    for (char& c : out)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return out;
}

std::string Attribute(const tinyxml2::XMLElement* element, const char* name)
{
    const char* value = element->Attribute(name);
    return value ? std::string(value) : std::string();
}

// A missing or unreadable attribute counts as 0, so an element without width or height later fails
// the Sized test.
float Converted(const tinyxml2::XMLElement* element, const char* name)
{
    return PixelToPhysical(element->FloatAttribute(name, 0.f));
}

// A size of at least 1 on both sides; "nan" reads as a number but is no size.
bool Sized(float width, float height)
{
    return width >= 1 && height >= 1;
}

// An integer attribute converted and truncated; the widest ints round up past INT_MAX as float.
int ConvertedInt(const tinyxml2::XMLElement* element, const char* name)
{
    // The cast to int drops the fraction, so 99.9 becomes 99. A float of 2147483648 or more does
    // not fit an int and casting it would be undefined, hence the cap.
    const float value = PixelToPhysical(static_cast<float>(element->IntAttribute(name, 0)));
    return value >= 2147483648.f ? INT_MAX : static_cast<int>(value);
}

// Image names in a panel are names inside the resources.
bool IsRelativeName(const std::string& name)
{
    return !name.empty() && name[0] != '/' && name.find("..") == std::string::npos &&
           name.find('\\') == std::string::npos;
}

// "<b>", "</b>" and "</font>" go; a font colour becomes the renderer's "{RRGGBB}" mark;
// ASCII letters are shown in upper case.
std::string Markup(std::string text)
{
    // Worked example: <font color="#ff0000">Hi</font> loses its end tag here, becomes {ff0000">Hi,
    // then {ff0000}Hi, and leaves as {FF0000}HI.
    for (const char* drop : {"<b>", "</b>", "</font>"})
        CScriptsDealUI::SwitchAtNumber(text, drop, "");
    CScriptsDealUI::SwitchAtNumber(text, "<font color=\"#", "{");
    CScriptsDealUI::SwitchAtNumber(text, "\">", "}");
    // Has to come last: the tag patterns above are lower case and would no longer match
    // upper-cased text. The colour digits are raised along with the words.
    for (char& c : text)
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
    return text;
}

// A window the builder opened, for module 148 and the script to know as a panel's.
void Opened(CWidgetForm* window, const std::vector<CWidget*>& kept = std::vector<CWidget*>())
{
    if (CScriptWindows* windows = CScriptsManager::OpenedWindows())
        windows->Open(window, kept);
}

// The payload is the window's name, followed by the widget's name when one is given. Taps pass a
// widget and closes pass null, so the two messages differ in length.
void PostNames(unsigned int id, const std::string& window, const std::string* widget)
{
    CDataBuff out;
    out.PushString(window);
    if (widget)
        out.PushString(*widget);
    SendMsg(id, out.GetData(), static_cast<unsigned int>(out.GetLength()));
}

} // namespace

CScriptsDealUI::CScriptsDealUI()
    : m_pHorseIcons{}, m_pHorseTexts{}, m_pHorseStart(nullptr), m_pHorseClose(nullptr), m_nHorseItemID(0),
      m_nHorseSlot(-1), m_pHorseMark(nullptr), m_pAttrToOne(nullptr)
{
    // Each text is looked for inside a panel's name, not compared with the whole of it, so a text
    // that is part of another row's text would make the two ids ambiguous.
    m_formIds = {{WFI_BIANSHENG, "bianSheng_1"},         {WFI_FOURINONE, "FourInOnePanel_1"},
                 {WFI_YUANEGG_MIN, "OpenYuanEggBoxMin"}, {WFI_YUANEGG_MID, "OpenYuanEggBoxMid"},
                 {WFI_YUANEGG_MAX, "OpenYuanEggBoxMax"}, {WFI_CHANGEATTR, "panChangeAttr_1"},
                 {WFI_HORSE_QH, "panDialogRiderWeaponStrengthen"}, {WFI_WHITELOVER_MIN, "WhiteLoverMin"},
                 {WFI_WHITELOVER_MID, "WhiteLoverMid"},  {WFI_WHITELOVER_MAX, "WhiteLoverMax"},
                 {WFI_TUPO, "tuPo_1"},                   {WFI_UPLEVEL, "upLevel_1"},
                 {WFI_ATTR_TO_ONE, "RenFJWuPanel"}};
}

CScriptsDealUI::~CScriptsDealUI()
{
    // Unlike m_forms, this object is owned outright and holds no shared reference, so a plain
    // delete ends it here and in CloseForm.
    delete m_pAttrToOne;
    m_pAttrToOne = nullptr;
    for (auto& entry : m_forms) {
        // Entries can hold null, as CreateForm stores the result of a failed build too. Removing
        // the form from its parent drops the parent's hold; release then gives back the reference
        // taken in getCustomForm.
        if (CWidgetForm* form = entry.second) {
            if (form->getParent())
                form->getParent()->removeChild(form, true);
            form->release();
        }
    }
    m_forms.clear();
    m_formIds.clear();
    // The mark is taken off its icon while the mount window still stands; CloseHorseQH below
    // removes that window's children but does not touch m_pHorseMark.
    if (m_pHorseMark) {
        m_pHorseMark->removeFromParentAndCleanup(true);
        m_pHorseMark->release();
        m_pHorseMark = nullptr;
    }
    CloseHorseQH();
}

int CScriptsDealUI::getScriptIDByFormName(const char* name) const
{
    if (!name || !*name)
        return WFI_NONE;
    const std::string text(name);
    // A name matches when it contains the row's text: "upLevel_12" contains "upLevel_1" and gets
    // WFI_UPLEVEL. Several names can share one id, which is why m_forms is keyed by the full name.
    for (const auto& row : m_formIds)
        if (text.find(row.second) != std::string::npos)
            return row.first;
    return WFI_NONE;
}

// Null means an unknown name or a window that could not be built. The mount and attribute-to-one
// windows are not kept in m_forms, so they are not found here either.
CWidgetForm* CScriptsDealUI::GetForm(const std::string& name) const
{
    auto found = m_forms.find(name);
    return found == m_forms.end() ? nullptr : found->second;
}

CWidgetForm* CScriptsDealUI::CreateForm(Script_PanelInfo_STRU& panel)
{
    if (panel.xml.empty()) {
        engine::Log::print(kLog, "XML file not read");
        return nullptr;
    }
    // Entity processing is on, so an attribute holding &lt;b&gt; or &quot; arrives as plain tags
    // and quotes, the form in which Markup looks for them.
    tinyxml2::XMLDocument document(true, tinyxml2::COLLAPSE_WHITESPACE);
    // A failure here or in the checks below returns before CloseForm, so a window already open
    // under the name stays as it is.
    if (document.Parse(panel.xml.c_str(), panel.xml.size()) != tinyxml2::XML_SUCCESS)
        return nullptr;
    tinyxml2::XMLElement* root = document.RootElement();
    if (!root) {
        engine::Log::print(kLog, "XML  data is Error data!");
        return nullptr;
    }
    // A window without a name could never be closed or replaced by one.
    const char* id = root->Attribute("id");
    if (!id || !*id) {
        engine::Log::print(kLog, "read  root panel name is failure!");
        return nullptr;
    }
    // The caller's panel is changed too: panelName is filled from the XML, whatever it held
    // before.
    panel.panelName = id;
    const std::string name = panel.panelName;
    const int formId = getScriptIDByFormName(name.c_str());
    CWidgetForm* made = nullptr;
    switch (formId) {
    case WFI_HORSE_QH:
        // This window replaces itself inside OpenHorseQH and is never entered in m_forms, so it
        // returns without reaching the common ending below.
        return OpenHorseQH();
    case WFI_ATTR_TO_ONE:
        // One object serves repeated opens and lasts until CloseForm or the destructor deletes it.
        if (!m_pAttrToOne)
            m_pAttrToOne = new CAttrToOne();
        return m_pAttrToOne->CreateForm(m_formIds[WFI_ATTR_TO_ONE], panel);
    case WFI_CHANGEATTR:
        break;
    case WFI_YUANEGG_MIN:
    case WFI_YUANEGG_MID:
    case WFI_YUANEGG_MAX:
    case WFI_WHITELOVER_MIN:
    case WFI_WHITELOVER_MID:
    case WFI_WHITELOVER_MAX:
        made = getCustomForm(root, panel.texts);
        break;
    // Names without a row in m_formIds get WFI_NONE and land here, as do listed ids without a case
    // of their own, such as WFI_TUPO. They are built as custom forms all the same.
    default:
        engine::Log::print(kLog, "id= %d , name = %s, not to found! default deal to custom form deal!", formId,
                           name.c_str());
        made = getCustomForm(root, panel.texts);
        break;
    }
    // The new window shows before the old one of the name goes.
    CloseForm(name);
    // made may be null, for WFI_CHANGEATTR or when the build failed. The entry still makes the
    // name known to updateFormMess, and code that reads the map has to test the pointer.
    m_forms[name] = made;
    return made;
}

void CScriptsDealUI::CloseForm(const std::string& name)
{
    if (name.empty())
        return;
    // The id decides first, because the mount and attribute-to-one windows have no entry in
    // m_forms and the lookup further down would miss them.
    const int formId = getScriptIDByFormName(name.c_str());
    if (formId == WFI_HORSE_QH) {
        CloseHorseQH();
        return;
    }
    if (formId == WFI_ATTR_TO_ONE) {
        delete m_pAttrToOne;
        m_pAttrToOne = nullptr;
        return;
    }
    auto found = m_forms.find(name);
    if (found == m_forms.end())
        return;
    if (CWidgetForm* form = found->second) {
        if (form->getParent())
            form->getParent()->removeChild(form, true);
        form->release();
    }
    // Erased only after the release, since found still supplies the form's pointer; with the entry
    // gone, closing the same name twice does nothing the second time.
    m_forms.erase(found);
}

void CScriptsDealUI::updateFormMess(Script_PanelStatusInfo_STRU& status)
{
    // Kind 1 closes the named window, whichever sort it is. Other kinds are passed on only to the
    // attribute-to-one window; for the mount window they are dropped, and for the rest an unknown
    // name is just logged.
    if (status.kind == 1) {
        CloseForm(status.panelName);
        return;
    }
    const int formId = getScriptIDByFormName(status.panelName.c_str());
    if (formId == WFI_HORSE_QH)
        return;
    if (formId == WFI_ATTR_TO_ONE) {
        if (m_pAttrToOne)
            m_pAttrToOne->updateForm(status);
        return;
    }
    if (!m_forms.count(status.panelName))
        engine::Log::print(kLog, " %s panel not find the CWidgetForm", status.panelName.c_str());
}

// Gives 0 when that window is not open or formName belongs to another one, so a caller can't tell
// these cases from an id of 0.
unsigned long long CScriptsDealUI::getItemID(const std::string& formName, const std::string& text)
{
    // Only the attribute-to-one window answers item checks.
    if (!m_pAttrToOne || getScriptIDByFormName(formName.c_str()) != WFI_ATTR_TO_ONE)
        return 0;
    return m_pAttrToOne->GetItemID(text);
}

CWidgetForm* CScriptsDealUI::getCustomForm(tinyxml2::XMLElement* root, const std::vector<Script_PanelTxtInfo_STRU>& texts)
{
    if (!root || !root->FirstChildElement())
        return nullptr;
    // The form keeps the size of its layout file. The XML width is only checked, while the XML
    // height also serves to turn the y axis for labels.
    const float width = Converted(root, "width");
    const float height = Converted(root, "height");
    if (!Sized(width, height)) {
        engine::Log::print(kLog, " create widget is width or height  <= 0");
        return nullptr;
    }
    const int z = root->IntAttribute("background-layout-type", 0);
    CWidgetForm* form = CWidgetForm::Node("ui/giftbox.ui");
    CWidgetMgr* registry = CWidgetMgr::GetInstance();
    if (!form || !registry)
        return nullptr;
    // This reference belongs to m_forms and is given back in CloseForm or the destructor. It is
    // taken after the null checks, so the early returns above have nothing to release.
    form->retain();
    // The callbacks report the window by this name, so it has to be the same id that CreateForm
    // uses as the key in m_forms.
    form->SetName(Attribute(root, "id"));
    registry->addChild(form, z);
    if (CButton* close = dynamic_cast<CButton*>(form->GetChild("currency_btn_close_u21")))
        close->SetEventListener(this, static_cast<WidgetCallBackOf>(&CScriptsDealUI::OnCloseWidgetForm));
    // The layout offers a single title and a single action button. If the XML names several, each
    // one overwrites the one before and the last stays.
    CStaticText* title = dynamic_cast<CStaticText*>(form->GetChild("static_txt1"));
    CButton* action = dynamic_cast<CButton*>(form->GetChild("currency_btn211"));
    // Only direct children of the root are read; elements nested deeper are not visited.
    for (tinyxml2::XMLElement* child = root->FirstChildElement(); child; child = child->NextSiblingElement()) {
        const std::string kind = Lower(child->Value());
        const bool label = kind == "label";
        const bool button = kind == "button" || kind == "textbutton";
        if (!label && !button)
            continue;
        // Labels carry their words in htmlText and buttons in text. An element lacking its text or
        // its id is skipped, since the id is needed for the prefix tests and the records below.
        const char* textAttribute = child->Attribute(label ? "htmlText" : "text");
        const char* idAttribute = child->Attribute("id");
        if (!textAttribute || !idAttribute)
            continue;
        const std::string elementId = idAttribute;
        // Tests the first eight characters, so "btnClose2" matches as well. The layout has its own
        // close button, already wired above, and the XML one is not needed.
        if (elementId.compare(0, 8, "btnClose") == 0)
            continue;
        std::string text = textAttribute;
        // Titles are settled here and leave the loop before the records are applied, so a record
        // never changes a title.
        if (label && elementId.compare(0, 8, "labTitle") == 0) {
            if (title) {
                title->SetText(text);
                title->SetColor(255, 255, 255);
            }
            continue;
        }
        // The first record with the element's id wins. Kind 1 fills the placeholder: "Cost {@}
        // gold" with "50" gives "Cost 50 gold". Any other kind replaces the whole text.
        for (const Script_PanelTxtInfo_STRU& record : texts) {
            if (record.name != elementId)
                continue;
            if (record.kind == 1)
                SwitchAtNumber(text, "{@}", record.text);
            else
                text = record.text;
            break;
        }
        if (label) {
            if (text.empty())
                continue;
            const float x = Converted(child, "x");
            // The XML measures y from the top and the form from the bottom. With height 400 and y
            // 100 this gives 300; a text node 20 high is then lowered by half its height, to 290.
            float y = height - Converted(child, "y");
            const char* colour = child->Attribute("color");
            const engine::Color3B rgb = str_hextoccc3(colour, colour ? static_cast<unsigned>(std::strlen(colour)) : 0);
            // Lines wrap at the layout's own width less 20 converted pixels, not at the width
            // given in the XML.
            const int wrap = static_cast<int>(form->getContentSize().width - PixelToPhysical(20));
            CFontManager* fonts = CFontManager::Instance();
            engine::Node* node = fonts ? fonts->MakeFontNode(Markup(text), 0, rgb, 0, wrap, 0, nullptr) : nullptr;
            if (node) {
                y -= node->getContentSize().height / 2;
                node->setPosition(x, y);
                form->addChild(node);
            }
        } else if (action) {
            action->SetText(text);
            // Carries the XML id as the button's name, because OnCloseWidgetFormButton reports the
            // name of the widget that was tapped.
            action->SetName(elementId);
            action->SetEventListener(this, static_cast<WidgetCallBackOf>(&CScriptsDealUI::OnCloseWidgetFormButton));
        }
    }
    Opened(form);
    return form;
}

// Builds one element under parent, then its children under the widget just made. Recursion follows
// the XML nesting, so a builder that returns null ends that branch.
void CScriptsDealUI::DealElement(tinyxml2::XMLElement* element, CWidget* parent)
{
    if (!element || !parent) {
        engine::Log::print(kLog, "ScriptsDealUI  func(DealElement)   deal the Element 's content is NULL");
        return;
    }
    typedef CWidget* (CScriptsDealUI::*Builder)(tinyxml2::XMLElement*, CWidget*);
    // Built once, on the first call, and shared by later ones. The keys must be lower case,
    // because the element's name is lowered before the lookup.
    static const std::map<std::string, Builder> builders = {
        {"label", &CScriptsDealUI::CreateLabel},
        {"panel", &CScriptsDealUI::CreatePanel},
        {"image", &CScriptsDealUI::CreateImage},
        {"button", &CScriptsDealUI::CreateButton},
        {"textbutton", &CScriptsDealUI::CreateTextButton},
        {"statebutton", &CScriptsDealUI::CreateStateButton},
        {"progressbar", &CScriptsDealUI::CreateProgressBar},
        {"grid", &CScriptsDealUI::CreateGrid},
        {"edit", &CScriptsDealUI::CreateEdit},
        {"scrollpanel", &CScriptsDealUI::CreateScrollPanel},
        {"listsel", &CScriptsDealUI::CreateListSel},
        {"textstatebutton", &CScriptsDealUI::CreateTextStateButton},
        {"gridgroup", &CScriptsDealUI::CreateGridGroup},
    };
    const std::string kind = Lower(element->Value());
    auto builder = builders.find(kind);
    if (builder == builders.end()) {
        engine::Log::print(kLog, " %s type is not to deal!", kind.c_str());
        return;
    }
    CWidget* made = (this->*builder->second)(element, parent);
    // Null does not always mean failure: CreateImage returns it even after drawing its sprite, so
    // this line is logged for images too.
    if (!made) {
        engine::Log::print(kLog, "create widget is NULL");
        return;
    }
    if (CScriptWindows* windows = CScriptsManager::OpenedWindows())
        windows->Adopt(made);
    for (tinyxml2::XMLElement* child = element->FirstChildElement(); child; child = child->NextSiblingElement())
        DealElement(child, made);
}

// Returns false only when the image name is empty or not relative. An unsupported type, a bad
// rectSize or a sprite that can't be created is logged and still gives true, and the panel goes on
// without a background.
bool CScriptsDealUI::_Background(tinyxml2::XMLElement* element, engine::Node* target, float width, float height, int z,
                                 const engine::Vec2& at)
{
    const int type = element->IntAttribute("background_type", 0);
    const std::string image = Attribute(element, "background_image0");
    if (type != 0 && type != 3) {
        engine::Log::print(kLog, "not to accept %d type for backgroud image", type);
        return true;
    }
    std::vector<std::string> numbers;
    // Type 3 needs four numbers. With "8,8,48,48" the stretched middle starts at (8, 8) and
    // measures 48 - 8 - 8 = 32 each way, before conversion to physical units.
    if (type == 3)
        numbers = StrSplit(Attribute(element, "rectSize"), ",");
    if (image.empty() || !IsRelativeName(image)) {
        engine::Log::print(kLog, " scriptsDealUI  imgName config is error! ");
        return false;
    }
    engine::Node* sprite = nullptr;
    // Type 0 takes the name as that of a sprite frame, while type 3 loads it as a texture and cuts
    // the frame out itself.
    if (type == 0) {
        sprite = engine::Sprite::createWithSpriteFrameName(image);
        if (!sprite)
            engine::Log::print(kLog, "create Sprite image is failure!");
    } else if (numbers.size() < 4) {
        engine::Log::print(kLog, " scriptsDealUI  nine rect is error! ");
    } else {
        float v[4];
        for (int i = 0; i < 4; ++i)
            v[i] = std::strtof(numbers[static_cast<size_t>(i)].c_str(), nullptr);
        const float capW = v[2] - v[0] - v[1];
        const float capH = v[3] - v[0] - v[1];
        // A cap that does not fit its source has no nine slices.
        if (!(v[0] >= 0 && v[1] >= 0 && v[2] > 0 && v[3] > 0 && capW >= 0 && capH >= 0)) {
            // A "nan" in rectSize ends up here as well: strtof accepts it, every comparison with
            // it is false, and the negated test therefore catches it.
            engine::Log::print(kLog, " scriptsDealUI  nine rect is error! ");
        } else {
            engine::Texture* texture = engine::TextureCache::getInstance()->addImage(image);
            engine::SpriteFrame* frame = texture ? engine::SpriteFrame::create(
                texture, engine::Rect(0, 0, PixelToPhysical(v[2]), PixelToPhysical(v[3]))) : nullptr;
            sprite = frame ? engine::NinePatch::createWithSpriteFrame(
                                 frame, engine::Rect(PixelToPhysical(v[0]), PixelToPhysical(v[1]), PixelToPhysical(capW),
                                                     PixelToPhysical(capH)))
                           : nullptr;
            if (!sprite)
                engine::Log::print(kLog, "%s", "");
        }
    }
    if (sprite) {
        // With the anchor at the lower left corner, the given position is the sprite's corner and
        // the given size spreads up and to the right from it.
        sprite->setAnchorPoint(engine::Vec2(0, 0));
        sprite->setContentSize(engine::Size(width, height));
        sprite->setPosition(at);
        target->addChild(sprite, z);
    }
    return true;
}

CWidget* CScriptsDealUI::CreatePanel(tinyxml2::XMLElement* element, CWidget* parent)
{
    if (!element)
        return nullptr;
    // Sizes are whole units here, so a panel that converts to less than 1, say 0.6, truncates to 0
    // and is refused.
    const int width = ConvertedInt(element, "width");
    const int height = ConvertedInt(element, "height");
    const char* id = element->Attribute("id");
    if (width <= 0 || height <= 0) {
        engine::Log::print(kLog, " %s 's width = %d, height = %d,  is error!", id ? id : "none", width, height);
        Sarnik::CLog::Log(kClassLog, " %s 's width = %d, height = %d,  is error!", id ? id : "none", width, height);
        return nullptr;
    }
    CWidgetForm* window = CWidgetForm::Node("ui/hintmap_huadong.ui");
    if (!window) {
        engine::Log::print(kLog, "create widgetForm failure!");
        Sarnik::CLog::Log(kClassLog, "create widgetForm failure!");
        return nullptr;
    }
    window->setContentSize(engine::Size(static_cast<float>(width), static_cast<float>(height)));
    window->setAnchorPoint(engine::Vec2(0, 0));
    if (id)
        window->SetName(id);
    const int z = element->IntAttribute("background-layout-type", 0);
    // A panel without a parent is a window of its own: it is centred, added to the widget manager
    // and recorded as opened. A 400 by 300 panel on the 960 by 640 fallback sits at (280, 170).
    if (!parent) {
        CSystemSetting* settings = CSystemSetting::GetInstance();
        const engine::Size screen = settings ? settings->getResolutionSize() : engine::Size(960, 640);
        window->setPosition((screen.width - static_cast<float>(width)) * 0.5f, (screen.height - static_cast<float>(height)) * 0.5f);
        if (CWidgetMgr* registry = CWidgetMgr::GetInstance()) {
            registry->addChild(window, z);
            Opened(window);
        }
    } else {
        window->setPosition(Converted(element, "x"), Converted(element, "y"));
        parent->addChild(window, z);
    }
    // Null makes DealElement stop at this panel, so its child elements are not built.
    if (!_Background(element, window, static_cast<float>(width), static_cast<float>(height), 0, engine::Vec2(0, 0)))
        return nullptr;
    return window;
}

CWidget* CScriptsDealUI::CreateLabel(tinyxml2::XMLElement* element, CWidget* parent)
{
    if (!element || !parent)
        return nullptr;
    const float x = Converted(element, "x"), y = Converted(element, "y");
    // The label's own size only decides whether it is made. The width handed to the text widget is
    // the parent's, and x and y are used as given, without the turn that getCustomForm makes.
    const float width = Converted(element, "width"), height = Converted(element, "height");
    if (!Sized(width, height)) {
        engine::Log::print(kLog, " create widget is width or height  <= 0");
        return nullptr;
    }
    StaticTextParam param;
    const char* colour = element->Attribute("color");
    param.color = str_hextoccc3(colour, colour ? static_cast<unsigned>(std::strlen(colour)) : 0);
    param.align = 1;
    param.returnWidth = parent->getContentSize().width;
    param.text = Attribute(element, "htmlText");
    CStaticText* label = CStaticText::Node(&param);
    if (!label)
        return nullptr;
    label->setPosition(x, y);
    label->setAnchorPoint(engine::Vec2(0, 0));
    if (const char* id = element->Attribute("id"))
        label->SetName(id);
    parent->addChild(label, element->IntAttribute("background-layout-type", 0));
    return label;
}

CWidget* CScriptsDealUI::CreateImage(tinyxml2::XMLElement* element, CWidget* parent)
{
    if (!element || !parent)
        return nullptr;
    const float width = Converted(element, "width"), height = Converted(element, "height");
    if (!Sized(width, height)) {
        engine::Log::print(kLog, " create widget is width or height  <= 0");
        return nullptr;
    }
    _Background(element, parent, width, height, element->IntAttribute("background-layout-type", 0),
                engine::Vec2(Converted(element, "x"), Converted(element, "y")));
    // A sprite is no widget: nothing is built under an image.
    return nullptr;
}

CWidget* CScriptsDealUI::CreateButton(tinyxml2::XMLElement* element, CWidget* parent)
{
    if (!element || !parent)
        return nullptr;
    if (!Sized(Converted(element, "width"), Converted(element, "height")))
        engine::Log::print(kLog, " create widget is width or height  <= 0");
    return nullptr;
}

CWidget* CScriptsDealUI::CreateTextButton(tinyxml2::XMLElement*, CWidget*) { return nullptr; }
CWidget* CScriptsDealUI::CreateStateButton(tinyxml2::XMLElement*, CWidget*) { return nullptr; }
CWidget* CScriptsDealUI::CreateProgressBar(tinyxml2::XMLElement*, CWidget*) { return nullptr; }
CWidget* CScriptsDealUI::CreateGrid(tinyxml2::XMLElement*, CWidget*) { return nullptr; }
CWidget* CScriptsDealUI::CreateEdit(tinyxml2::XMLElement*, CWidget*) { return nullptr; }
CWidget* CScriptsDealUI::CreateScrollPanel(tinyxml2::XMLElement*, CWidget*) { return nullptr; }
CWidget* CScriptsDealUI::CreateListSel(tinyxml2::XMLElement*, CWidget*) { return nullptr; }
CWidget* CScriptsDealUI::CreateTextStateButton(tinyxml2::XMLElement*, CWidget*) { return nullptr; }
CWidget* CScriptsDealUI::CreateGridGroup(tinyxml2::XMLElement*, CWidget*) { return nullptr; }

// Reads hex digits of either case without a prefix: "ff" gives 255. A character that is no hex
// digit or a value above 0x7fffffff gives 0, the same result as empty input.
int CScriptsDealUI::str_hextol(const char* text, unsigned length)
{
    if (!text || length == 0)
        return 0;
    long long value = 0;
    for (unsigned i = 0; i < length; ++i) {
        const char c = text[i];
        int digit = 0;
        if (c >= '0' && c <= '9')
            digit = c - '0';
        else if (c >= 'a' && c <= 'f')
            digit = c - 'a' + 10;
        else if (c >= 'A' && c <= 'F')
            digit = c - 'A' + 10;
        else
            return 0;
        // The value is at most 0x7fffffff before the shift, so four more bits fit easily in a long
        // long and the check that follows sees the true number.
        value = (value << 4) | digit;
        if (value > 0x7fffffffLL)
            return 0;
    }
    return static_cast<int>(value);
}

engine::Color3B CScriptsDealUI::str_hextoccc3(const char* text, unsigned length)
{
    // Only the exact form 0xRRGGBB with a lower-case x is read; anything else, including a missing
    // colour, gives white.
    if (!text || length != 8 || text[0] != '0' || text[1] != 'x')
        return engine::Color3B(255, 255, 255);
    // "0xff8000" yields 255, 128, 0. Bad digits after the prefix make str_hextol return 0, so such
    // a colour turns out black, not white.
    const int v = str_hextol(text + 2, 6);
    return engine::Color3B(static_cast<unsigned char>((v >> 16) & 0xff), static_cast<unsigned char>((v >> 8) & 0xff),
                           static_cast<unsigned char>(v & 0xff));
}

std::string& CScriptsDealUI::SwitchAtNumber(std::string& text, const std::string& pattern, const std::string& replacement)
{
    // An empty pattern is found at every position, so with an empty replacement the loop below
    // would never end.
    if (pattern.empty())
        return text;
    // The search resumes behind the inserted text, so a replacement that itself contains the
    // pattern is not replaced again and the loop comes to an end.
    for (size_t at = text.find(pattern); at != std::string::npos; at = text.find(pattern, at + replacement.size()))
        text.replace(at, pattern.size(), replacement);
    return text;
}

void CScriptsDealUI::OnCloseWidgetForm(CWidget* widget)
{
    // Any close forgets the mount piece picked.
    m_nHorseItemID = 0;
    m_nHorseSlot = -1;
    if (!widget)
        return;
    // Closes nothing itself: the message carries the window's name, and the window stays until
    // CloseForm is called. The widget has to sit directly under the form, or no message is sent.
    if (CWidgetForm* window = dynamic_cast<CWidgetForm*>(widget->getParent()))
        PostNames(kCloseMsg, window->GetName(), nullptr);
}

void CScriptsDealUI::OnCloseWidgetFormButton(CWidget* widget)
{
    if (!widget)
        return;
    if (CWidgetForm* window = dynamic_cast<CWidgetForm*>(widget->getParent())) {
        const std::string name = widget->GetName();
        PostNames(kTapMsg, window->GetName(), &name);
    }
}

CWidgetForm* CScriptsDealUI::OpenHorseQH()
{
    // An open mount window is torn down first, which also clears the widget pointers, so those
    // bound below can't be mixed with old ones.
    CloseHorseQH();
    engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(kHorseSheet);
    if (!m_horseWindow.Load(kHorseLayout)) {
        Sarnik::CLog::Log(kClassLog, "create HorseQHForm failure!");
        return nullptr;
    }
    m_horseWindow.GetWindow()->SetName(kHorseWindow);
    if (!m_horseWindow.Place())
        return nullptr;
    CWidgetForm* window = m_horseWindow.GetWindow();
    // Looked up in this order; the first one missing leaves the window open and inert.
    bool found = true;
    for (int i = 0; found && i < 5; ++i)
        found = m_horseWindow.Bind(("icon" + std::to_string(i + 1)).c_str(), m_pHorseIcons[i]);
    // The first three texts are fixed captions; the fourth shows the name and level of the picked
    // piece, next to the fifth icon.
    for (int i = 0; found && i < 4; ++i)
        found = m_horseWindow.Bind(("static_txt" + std::to_string(i + 1)).c_str(), m_pHorseTexts[i]);
    found = found && m_horseWindow.Bind("currency_labelframe111", m_pHorseStart) &&
            m_horseWindow.Bind("currency_btn_close_u21", m_pHorseClose);
    // The widgets bound here are this window's own to keep.
    std::vector<CWidget*> kept(std::begin(m_pHorseIcons), std::end(m_pHorseIcons));
    kept.insert(kept.end(), std::begin(m_pHorseTexts), std::end(m_pHorseTexts));
    kept.push_back(m_pHorseStart);
    kept.push_back(m_pHorseClose);
    // Recorded before the check on found, so a window with missing widgets is also known as
    // opened.
    Opened(window, kept);
    if (!found) {
        // Binding stopped at the first failure. Calling back() needs an entry, so the mistyped
        // list is read only when the missing one is empty.
        const std::vector<std::string>& missing = m_horseWindow.GetMissing();
        const std::vector<std::string>& mistyped = m_horseWindow.GetMistyped();
        engine::Log::print(kLog, "%s: no widget %s", kHorseLayout,
                           (missing.empty() ? mistyped : missing).back().c_str());
        return window;
    }
    m_pHorseTexts[0]->SetText(UIText(109810003));
    m_pHorseTexts[1]->SetText(UIText(109810001));
    m_pHorseTexts[2]->SetText(UIText(109810002));
    const WidgetCallBackOf picks[4] = {static_cast<WidgetCallBackOf>(&CScriptsDealUI::OnIconClicked1),
                                       static_cast<WidgetCallBackOf>(&CScriptsDealUI::OnIconClicked2),
                                       static_cast<WidgetCallBackOf>(&CScriptsDealUI::OnIconClicked3),
                                       static_cast<WidgetCallBackOf>(&CScriptsDealUI::OnIconClicked4)};
    for (int i = 0; i < 4; ++i)
        m_pHorseIcons[i]->SetClickOnceListener(this, picks[i]);
    m_pHorseStart->SetEventListener(this, static_cast<WidgetCallBackOf>(&CScriptsDealUI::OnButtonClicked));
    m_pHorseClose->SetEventListener(this, static_cast<WidgetCallBackOf>(&CScriptsDealUI::OnCloseWidgetForm));
    m_pHorseStart->SetText(UIText(100210120));
    // Without a mount the window is still complete, with captions and listeners set; only the
    // pieces are left out.
    if (!HeroHasHorse())
        return window;
    for (int slot = 0; slot < SPlayHorseInfo::kEquipSlots; ++slot)
        if (CEquipment* piece = HorsePiece(slot))
            ShowPiece(m_pHorseIcons[slot], *piece);
    // The pick outlives CloseHorseQH, so a window opened again shows it once more if the slot
    // still holds a piece. A click on the close button forgets it.
    if (m_nHorseItemID != 0 && m_nHorseSlot >= 0 && HorsePiece(m_nHorseSlot))
        _ShowHorsePiece(m_nHorseSlot);
    return window;
}

void CScriptsDealUI::_ShowHorsePiece(int slot)
{
    CEquipment* piece = HorsePiece(slot);
    // The pointers are null while no window is bound, so the call then does nothing.
    if (!piece || !m_pHorseIcons[4] || !m_pHorseTexts[3])
        return;
    m_pHorseTexts[3]->SetText(PieceText(*piece));
    ShowPiece(m_pHorseIcons[4], *piece);
}

void CScriptsDealUI::CloseHorseQH()
{
    CWidgetForm* window = m_horseWindow.GetWindow();
    if (!window)
        return;
    // The children go first, then the bound pointers and the window, and the sheet's frames and
    // texture are dropped from the caches last, when the widgets no longer need them.
    window->removeAllChildrenWithCleanup(true);
    // Clears the bound widgets before the window goes.
    m_horseWindow.Close();
    engine::SpriteFrameCache::getInstance()->removeSpriteFramesFromFile(kHorseSheet);
    engine::TextureCache::getInstance()->removeTextureForKey(kHorseTexture);
}

// Slot must be 0 to 3, as the four icon callbacks pass it: it also indexes kHorseSlotNames without
// a check.
void CScriptsDealUI::_PickHorseSlot(int slot, CWidget* icon)
{
    if (!HeroHasHorse())
        return;
    // The mark moves before the slot is examined, so an empty slot is marked too.
    ShowHorseStrangClick(icon);
    const CEquipment* piece = HorsePiece(slot);
    if (piece && m_pHorseIcons[4] && m_pHorseTexts[3]) {
        // The id goes into the start request and the slot lets OpenHorseQH show the pick again, so
        // both are set and cleared together.
        m_nHorseItemID = piece->GetItemInstanceID();
        m_nHorseSlot = slot;
        _ShowHorsePiece(slot);
    } else {
        m_nHorseItemID = 0;
        m_nHorseSlot = -1;
        if (m_pHorseIcons[4] && m_pHorseTexts[3]) {
            m_pHorseTexts[3]->SetText("");
            m_pHorseIcons[4]->SetForeImageVisible(false);
        }
    }
    // Sent for an empty slot as well. A tap on the second icon reports slot 1 as "sbtnShengJu".
    const std::string name = kHorseSlotNames[slot];
    PostNames(kTapMsg, kHorseWindow, &name);
}

void CScriptsDealUI::OnIconClicked1(CWidget* widget) { _PickHorseSlot(0, widget); }
void CScriptsDealUI::OnIconClicked2(CWidget* widget) { _PickHorseSlot(1, widget); }
void CScriptsDealUI::OnIconClicked3(CWidget* widget) { _PickHorseSlot(2, widget); }
void CScriptsDealUI::OnIconClicked4(CWidget* widget) { _PickHorseSlot(3, widget); }

void CScriptsDealUI::OnButtonClicked(CWidget*)
{
    // The fields go out in a fixed order: window, button, parameter position, then the id as text.
    // With nothing picked the id is 0, and the request is sent all the same.
    CDataBuff out;
    out.PushString(kHorseWindow);
    out.PushString("btnBeggin");
    out.PushInt(kHorseIdParam);
    out.PushString(Int64ToString(m_nHorseItemID));
    SendMsg(kTapMsg, out.GetData(), static_cast<unsigned int>(out.GetLength()));
}

void CScriptsDealUI::ShowHorseStrangClick(CWidget* icon)
{
    if (!icon)
        return;
    // There is one mark at a time. The old one goes before the new frame is looked up, so if that
    // lookup fails no icon is marked.
    if (m_pHorseMark) {
        m_pHorseMark->removeFromParentAndCleanup(true);
        m_pHorseMark->release();
        m_pHorseMark = nullptr;
    }
    engine::SpriteFrame* frame = engine::SpriteFrameCache::getInstance()->spriteFrameByName(kHorseMarkFrame);
    if (!frame)
        return;
    const engine::Rect& rect = frame->getRect();
    // The stretched middle is given in texture coordinates, so the frame's own origin is added: it
    // begins 3 converted pixels inside the frame and is 24 on each side.
    engine::NinePatch* mark = engine::NinePatch::createWithSpriteFrame(
        frame, engine::Rect(rect.origin.x + PixelToPhysical(3), rect.origin.y + PixelToPhysical(3), PixelToPhysical(24),
                            PixelToPhysical(24)));
    if (!mark)
        return;
    mark->setContentSize(icon->getContentSize());
    mark->setAnchorPoint(engine::Vec2(0, 0));
    // The icon also holds the mark as its child, but CloseHorseQH removes those children. This
    // extra reference keeps m_pHorseMark valid until it is released here or in the destructor.
    mark->retain();
    icon->addChild(mark, -1);
    m_pHorseMark = mark;
}

}  // namespace Dax
