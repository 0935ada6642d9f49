/*
 * Builds the tip of one piece of equipment from two layouts: the tip window and a long attribute
 * list that scrolls inside it. ShowTips copies what the buttons need later, binds and fills the
 * tip's own widgets, then fills the list section by section along a running height, and registers
 * the window only when all of that succeeded. The pointer to the piece is valid only during
 * ShowTips, so the button handlers work from the copied instance id, name, origin and value. The
 * origin decides which buttons remain and whether the piece is compared with the worn one.
 */
#include "Logic/Tips/EquipTips.h"

#include "Config/CEquipment.h"
#include "Config/GemDataMgr.h"
#include "Config/StrengDataMgr.h"
#include "Eneity/GemInfo.h"
#include "Config/LanguageWordsMgr.h"
#include "Eneity/Role/Role.h"
#include "Engine/Director.h"
#include "Engine/Log.h"
#include "Logic/EquipLogic/StrengthSidePanel.h"
#include "Logic/Package/BackPackage.h"
#include "Logic/Package/CItemIconBox.h"
#include "Logic/Setting/CSystemSetting.h"
#include "Message/CPublicDispatcher.h"
#include "Message/MsgIds.h"
#include "SDK/core/CDataBuff.h"
#include "SDK/core/CLoging.h"
#include "SDK/core/Events.h"
#include "SDK/gui/CButton.h"
#include "SDK/gui/CScrollWidget.h"
#include "SDK/gui/CStaticImage.h"
#include "SDK/gui/CStaticText.h"
#include "SDK/gui/CWidgetForm.h"
#include "SDK/gui/CWidgetMgr.h"
#include "Utility/SendMsg.h"
#include "Utility/Utility.h"

namespace Dax {

const char* const CEquipTips::kLayout = "ui/weapon.ui";
const char* const CEquipTips::kListLayout = "ui/message.ui";

namespace {

const char* const kLogTag = "CEquipTips";
const int kOpenOperation = 1024;
const int kPutOnOperation = 57;
const int kShowOperation = 56;
const int kNoticeWearAppended = 1;
const engine::Color3B kButtonColour(245, 222, 179);

// Sends the operation with a state to whoever listens on the dispatcher; nothing happens without
// one. The tip itself uses 1 for opened and 2 for closed, while the put-on and show buttons send
// 0.
void Operator(int operation, int state) {
    CPublicDispatcher* bus = CPublicDispatcher::GetInstance();
    if (!bus)
        return;
    COperatorEvent event;
    event.nOperateId = operation;
    event.nValue = state;
    bus->DispatchEvent(event);
}

void Hide(CWidget* widget) {
    if (widget)
        widget->setVisible(false);
}

// Keeps the widget's own x and puts it at the running height, in design pixels.
void At(CWidget* widget, int y) {
    if (widget)
        widget->setPosition(engine::Vec2(widget->getPosition().x, PixelToPhysical(static_cast<float>(y))));
}

// A missing form, a missing child and a child of another class all come back as null, so callers
// test only once.
template <class T>
T* Child(CWidgetForm* form, const char* name) {
    return form ? dynamic_cast<T*>(form->GetChild(name)) : nullptr;
}

// Every name of the group as widgets of T, in order; false when one is missing.
template <class T>
bool Group(CWidgetForm* form, std::initializer_list<const char*> names, std::vector<T*>& out) {
    // Emptied first and again on failure, so a caller sees either the complete group or none of
    // it. The order of the names matters, because the fill methods address rows by index across
    // several groups.
    out.clear();
    for (const char* name : names) {
        T* widget = Child<T>(form, name);
        if (!widget) {
            engine::Log::print(kLogTag, "%s missing from the attribute list", name);
            out.clear();
            return false;
        }
        out.push_back(widget);
    }
    return true;
}

// Writes null into out when the widget is missing, so no pointer from an earlier window survives.
template <class T>
bool One(CWidgetForm* form, const char* name, T*& out) {
    out = Child<T>(form, name);
    if (!out)
        engine::Log::print(kLogTag, "%s missing from the attribute list", name);
    return out != nullptr;
}

typedef void (CObjectBase::*Handler)(CWidget*);
// Turns a handler of a derived class into the general callback type. The conversion is not checked
// at run time: the listener registered with it has to be an object of class T.
template <class T>
Handler H(void (T::*member)(CWidget*)) {
    return static_cast<Handler>(member);
}

void Send(const CDataBuff& request) {
    SendMsgToServer(request.GetData(), static_cast<unsigned int>(request.GetLength()));
}

void CloseAll() { SendMsg(MsgId::kCloseAllTips, nullptr, 0); }

// The names joined for a log line, "-" for none.
std::string Names(const std::vector<std::string>& names) {
    // The separator goes before each name but the first, so two names read "a, b".
    std::string text;
    for (const std::string& name : names)
        text += (text.empty() ? "" : ", ") + name;
    return text.empty() ? "-" : text;
}

// The gem colour of a colour type: its line colour and socket picture.
struct SGemColour {
    engine::Color3B colour;
    const char* picture;
};
// Types 1 to 5 and 6 to 10 share five colours, so 3 and 8 are both blue. An unknown type gives
// white text with the red picture rather than failing.
SGemColour GemColour(int colourType) {
    switch (colourType) {
    case 1:
    case 6: return {engine::Color3B(255, 0, 0), "currency_icon_redxiangqian.png"};
    case 2:
    case 7: return {engine::Color3B(0, 255, 0), "currency_icon_greenxiangqian.png"};
    case 3:
    case 8: return {engine::Color3B(20, 144, 255), "currency_icon_bluexiangqian.png"};
    case 4:
    case 9: return {engine::Color3B(234, 165, 33), "currency_icon_yellowxiangqian.png"};
    case 5:
    case 10: return {engine::Color3B(147, 33, 234), "currency_icon_purplexiangqian.png"};
    default: return {engine::Color3B(255, 255, 255), "currency_icon_redxiangqian.png"};
    }
}

// The label of an appended attribute code, 0 for a code the list has no label for.
int AppendLabel(int code) {
    // The labels for dodge and critical hits differ from those in _FillBase, so the two tables
    // cannot simply be merged.
    switch (code) {
    case EPA_MAXHP: return 100820032;
    case EPA_MAXMP: return 100820048;
    case EPA_MAXSP: return 100820049;
    case EPA_ATTACK: return 100820030;
    case EPA_DEFENCE: return 100820031;
    case EPA_DODGE: return 100820033;
    case EPA_CRIT: return 100820034;
    case EPA_ATTACKSPEED: return 100820043;
    case EPA_MOVESPEED: return 100820044;
    default: return 0;
    }
}

// Row steps in design pixels, converted only in At. The counts below have to match the number of
// widget names in _FetchListWidgets, because the loops index the groups up to them without a
// further check.
const int kLine = 23, kGap = 26, kGemHeadGap = 46;
const int kHoles = 5, kStars = 10, kPips = 6;

}  // namespace

CEquipTips::CEquipTips() {}

// Closes without the closing event: the tips go with their manager.
CEquipTips::~CEquipTips() { m_window.Close(); }

// Shows a piece, replacing a tip that is already open; that replacement sends no closing event. A
// null piece or an origin at or past kFromEnd is refused before anything is touched, so an open
// tip then stays as it is.
bool CEquipTips::ShowTips(CEquipment* equipment, int from, const engine::Vec2& point, int value) {
    if (!equipment || from >= kFromEnd)
        return false;
    // Always rebuilt for the new piece.
    m_window.Close();
    // Has to follow the close: the members still point at widgets of the window just closed.
    _ResetData();
    // Borrowed, not owned. The fill methods read it, and it is set back to null before a
    // successful return.
    m_pEquipment = equipment;
    m_llInstanceId = equipment->GetItemInstanceID();
    m_nTemplateId = static_cast<int>(equipment->GetTempleteId());
    m_strItemName = equipment->GetItemName();
    m_nFrom = from;
    m_nValue = value;
    m_bFullAppend = equipment->GetIsFullAppend() == 1;
    m_bBound = equipment->GetIsBind() != 0;

    bool built = m_window.Load(kLayout);
    if (built) {
        // m_building keeps the list form alive while it is filled, since no window holds it yet.
        // m_pListWindow is only a plain pointer to the same form.
        m_building = CWidgetForm::Node(kListLayout);
        m_pListWindow = m_building.get();
        built = m_pListWindow != nullptr;
    }
    if (built) {
        // Captions are found by name, so they can be set before _InitControls binds the members.
        _Caption(m_pListWindow, "sellprice_txt", 100810005);
        _Caption(m_window.GetWindow(), "now_txt", 100810006);
        _Caption(m_window.GetWindow(), "up10_txt", 100810007);
        // The order matters: _InitScroll needs a bound tip window and is skipped when a control is
        // missing.
        built = _InitControls() && _InitScroll();
    }
    // The temporary hold ends here. After a successful build the form has already been handed to
    // the scroll widget; after a failed one the plain pointer is cleared below.
    m_building = nullptr;
    if (!built) {
        // Never registered: nothing shows.
        m_window.Close();
        m_pListWindow = nullptr;
        m_pEquipment = nullptr;
        return false;
    }
    // Needs the item picture and form bound by _InitControls, and the piece, which is dropped
    // further down.
    _AddIconBox();
    // Positioned before it is registered, so the window is already in place when it is first
    // shown.
    _Place(point);
    if (!m_window.Place()) {
        _ResetData();
        return false;
    }
    if (from == 5 || from == 7 || from == 8) {
        Hide(m_pShow);
        Hide(m_pShowCaption);
        Hide(m_pPutOn);
        Hide(m_pThrow);
        Hide(m_pTakeOff);
        Hide(m_pBuy);
    }
    // From here on only the copied fields describe the piece, and a handler must not go back to
    // this pointer.
    m_pEquipment = nullptr;
    Operator(kOpenOperation, 1);
    return true;
}

void CEquipTips::_Caption(CWidgetForm* form, const char* name, int textId) {
    CStrengthSidePanel::SetWord(Child<CStaticText>(form, name), textId);
}

// The item picture is hidden and serves only as a marker for the icon box. The box wants a centre,
// so half the size is added to the position: a picture at (40, 300) of 60 by 60 gives (70, 330).
void CEquipTips::_AddIconBox() {
    Hide(m_pItemImage);
    const engine::Size& size = m_pItemImage->getContentSize();
    const engine::Vec2 centre = m_pItemImage->getPosition() + engine::Vec2(size.width / 2, size.height / 2);
    CItemIconBox* box = CItemIconBox::Node(m_pIconForm, false, centre.x, centre.y);
    if (!box)
        return;
    box->Init(false);
    // The piece may be a caller's temporary, gone once the tip stands.
    box->BindingHeld(m_pEquipment);
    m_pIconForm->addChild(box);
    m_pIconBox = box;
}

// Sets the x position from the touch point, with y fixed at 0, and keeps the right edge on the
// screen. With a screen width of 960 and a tip 300 wide, a point at x 800 would end at 1100, so
// the tip moves to 660.
void CEquipTips::_Place(const engine::Vec2& point) {
    CWidgetForm* window = m_window.GetWindow();
    const float width = window->getContentSize().width;
    float scale = 1.f;
    // A missing setting or a scale of zero or less counts as 1, which keeps the division below
    // defined.
    if (CSystemSetting* settings = CSystemSetting::GetInstance())
        scale = settings->GetScale() > 0.f ? settings->GetScale() : 1.f;
    // The window size is divided by the interface scale to get the width in the units the tip is
    // positioned in: 1920 at scale 2 gives 960.
    const float screen = engine::Director::getInstance()->getWinSize().width / scale;
    float x = point.x;
    if (x + width > screen)
        x = screen - width;
    // The worn piece stands left of the tip, or right of it without room.
    if (m_nFrom == kFromCompare)
        x -= width;
    // For a point at x 100 and width 300 the comparison tip would land at -200; adding two widths
    // gives 400, just right of the main tip, which covers 100 to 400.
    if (x < 0.f)
        x += 2 * width;
    window->setPosition(engine::Vec2(x, 0.f));
}

bool CEquipTips::IsContainsPoint(const engine::Vec2& point) { return m_window.ContainsPoint(point); }

// Without a window this does nothing, so repeated calls send no second closing event. The event
// goes out last, when the fields are already reset.
void CEquipTips::CloseTips() {
    if (!m_window.GetWindow())
        return;
    m_window.Close();
    _ResetData();
    Operator(kOpenOperation, 2);
}

// Returns the copied data and the list's widget pointers to their empty state. None of these
// pointers is owned, so clearing them frees nothing. The origin becomes kFromEnd, the value
// ShowTips refuses, meaning that no piece is shown.
void CEquipTips::_ResetData() {
    m_llInstanceId = 0;
    m_nTemplateId = 0;
    m_pEquipment = nullptr;
    m_nFrom = kFromEnd;
    m_strItemName.clear();
    m_nValue = 0;
    m_bFullAppend = false;
    m_bBound = false;
    m_pIconBox = nullptr;
    m_pScroll = nullptr;
    m_pMarkUp = m_pMarkDown = nullptr;
    m_pListWindow = nullptr;
    m_pPrice = nullptr;
    m_pCoin = nullptr;
    m_pPriceCaption = nullptr;
    m_pStrengthenGround = nullptr;
    m_pStrengthenTitle = nullptr;
    m_pAppendGround = nullptr;
    m_pAppendTitle = nullptr;
    m_pGemGround = nullptr;
    m_pGemTitle = nullptr;
    for (std::vector<CStaticImage*>* list :
         {&m_stars, &m_baseBullets, &m_pips, &m_appendBullets, &m_sockets, &m_gemBullets, &m_socketFrames})
        list->clear();
    for (std::vector<CStaticText*>* list : {&m_baseNames, &m_baseValues, &m_baseBonuses, &m_appendLines, &m_gemLines})
        list->clear();
}

// Binds the tip's own widgets, then sets up buttons, texts, comparison marks and quality colour.
// The later blocks hide further controls according to origin, so a button is visible at the end
// only if no block has hidden it.
bool CEquipTips::_InitControls() {
    CWindowHolder& w = m_window;
    w.Bind("form", m_pIconForm);
    w.Bind("currency_btn_close_u1", m_pClose);
    w.Bind("item_txt", m_pName);
    w.Bind("currency_no_2_31", m_pLevelDigit);
    w.Bind("tips_print_yizhuangbei1", m_pEquipped);
    w.Bind("type_txt", m_pKind);
    w.Bind("requirelevel_txt", m_pRequireLevel);
    w.Bind("requiresex_txt", m_pRequireSex);
    w.Bind("currency_btn_show_u1", m_pShow);
    w.Bind("now_txt", m_pNowCaption);
    w.Bind("up10_txt", m_pUp10Caption);
    w.Bind("nownumber_txt", m_pNowPower);
    w.Bind("up10number_txt", m_pUp10Power);
    w.Bind("currency_icon_plus1", m_pPowerMarker);
    w.Bind("currency_icon_minus1", m_pUp10Marker);
    w.Bind("fix_btn", m_pPutOn);
    w.Bind("discard_btn", m_pThrow);
    w.Bind("tips_print_yibangding1", m_pBound);
    w.Bind("tips_frame_purple1", m_pFrame);
    w.Bind("item", m_pItemImage);
    w.Bind("unfix_btn", m_pTakeOff);
    w.Bind("buy_btn", m_pBuy);
    w.Bind("show_txt", m_pShowCaption);
    w.Bind("currency_grid_611", m_pGrid);
    // Checked once after all the binds, so the log line names the whole set of missing or mistyped
    // widgets instead of just the first.
    if (!w.AllBound()) {
        // The tip is never placed, so the holder would not name what is missing.
        engine::Log::print(kLogTag, "%s not opened: missing %s; wrong kind %s", kLayout, Names(w.GetMissing()).c_str(),
                           Names(w.GetMistyped()).c_str());
        return false;
    }

    CEquipment* piece = m_pEquipment;
    Hide(m_pGrid);
    m_pEquipped->setZOrder(50);
    m_pUp10Caption->SetIsEnable(false);
    m_pNowCaption->SetIsEnable(false);

    // A worn piece keeps only the take-off button, and another player's origin keeps none of
    // these. The rest start with show, put on and throw, which the task, comparison and shop
    // blocks below may hide again.
    if (m_nFrom == kFromWorn) {
        Hide(m_pShow);
        Hide(m_pShowCaption);
        Hide(m_pThrow);
        Hide(m_pPutOn);
        Hide(m_pUp10Marker);
        m_pTakeOff->SetEventListener(this, H(&CEquipTips::_OnBtnTakeOffClicked));
    } else if (m_nFrom == kFromOther) {
        Hide(m_pShow);
        Hide(m_pShowCaption);
        Hide(m_pThrow);
        Hide(m_pPutOn);
        Hide(m_pTakeOff);
        Hide(m_pUp10Marker);
    } else {
        m_pShow->SetEventListener(this, H(&CEquipTips::_OnBtnShowClicked));
        Hide(m_pTakeOff);
    }
    const int captions[3] = {100820001, 100820002, 100820003};
    CButton* buttons[3] = {m_pTakeOff, m_pPutOn, m_pThrow};
    // Hidden buttons get their caption and colour too; this is simpler than repeating the origin
    // cases and has no visible effect.
    for (int i = 0; i < 3; ++i) {
        CStrengthSidePanel::SetWord(buttons[i], captions[i]);
        buttons[i]->SetColor(kButtonColour);
    }
    m_pPutOn->SetEventListener(this, H(&CEquipTips::_OnBtnPutOnClicked));
    m_pThrow->SetEventListener(this, H(&CEquipTips::_OnBtnThrowClicked));
    m_pClose->SetEventListener(this, H(&CEquipTips::_OnBtnCloseClicked));

    m_pName->SetText(m_strItemName);
    // The level is part of the picture's name: level 7 loads "currency_no_2_7.png".
    m_pLevelDigit->SetImage("currency_no_2_" + std::to_string(static_cast<int>(piece->GetIntensifyLV())) + ".png");
    m_pBound->setVisible(piece->GetIsBind() != 0);
    m_pItemImage->SetImage(piece->GetItemImageName());

    CRole* hero = CRole::GetInstance();
    m_pRequireLevel->SetText(UIText(100820004) + std::to_string(piece->GetLowestLevel()));
    // Red only when the hero is strictly below the required level; reaching it exactly is enough.
    // Without a hero the layout's colour stays.
    if (hero && static_cast<int>(hero->GetLevel()) < piece->GetLowestLevel())
        m_pRequireLevel->SetColor(255, 0, 0);
    const int sex = piece->GetSex();
    // Any value other than 1 and 2 takes the third text and is never marked red below.
    const int sexText = sex == 1 ? 100820006 : sex == 2 ? 100820007 : 100820008;
    m_pRequireSex->SetText(UIText(100820005) + UIText(sexText));
    if (hero && (sex == 1 || sex == 2) && sex != static_cast<int>(hero->GetSex()))
        m_pRequireSex->SetColor(225, 0, 0);

    const int power = piece->GetFightPower(-1, -1);
    const int power10 = piece->GetStreng10FightPower();
    m_pNowPower->SetText(std::to_string(power));
    m_pUp10Power->SetText(std::to_string(power10));
    const int kind = piece->GetKind();
    // Kinds 1 to 10 map onto consecutive texts: kind 1 gives 100820009 and kind 10 gives
    // 100820018. The next id is already the buy button's caption, so an unknown kind must not run
    // on and gets a blank instead.
    if (kind >= 1 && kind <= 10)
        CStrengthSidePanel::SetWord(m_pKind, 100820009 + kind - 1);
    else
        m_pKind->SetText(std::string());

    // Tips for the worn piece and for the comparison keep their "equipped" mark and are not
    // compared. Other origins are measured against the piece the hero wears in the same position.
    if (m_nFrom != kFromWorn && m_nFrom != kFromCompare) {
        Hide(m_pEquipped);
        CEquipment* worn = hero ? hero->GetEquipByPositon(kind) : nullptr;
        if (!worn) {
            Hide(m_pPowerMarker);
            Hide(m_pUp10Marker);
        } else {
            struct {
                CStaticImage* marker;
                int shown, worn;
            } compares[2] = {{m_pUp10Marker, power10, worn->GetStreng10FightPower()},
                             {m_pPowerMarker, power, worn->GetFightPower(-1, -1)}};
            // With 1200 shown against 1000 worn the marker becomes a plus, the other way round a
            // minus, and equal values hide it.
            for (const auto& c : compares) {
                if (c.shown < c.worn)
                    c.marker->SetImage("currency_icon_minus.png");
                else if (c.shown > c.worn)
                    c.marker->SetImage("currency_icon_plus.png");
                else
                    Hide(c.marker);
            }
        }
    }
    // Task and comparison tips are only for reading, so the action buttons go away whatever the
    // first block left visible.
    if (m_nFrom == kFromTask || m_nFrom == kFromCompare) {
        Hide(m_pShow);
        Hide(m_pShowCaption);
        Hide(m_pPutOn);
        Hide(m_pThrow);
        Hide(m_pTakeOff);
        Hide(m_pUp10Marker);
    }
    // The shop offers only the purchase; for all other origins the buy button is hidden.
    if (m_nFrom == kFromShop) {
        m_pBuy->SetColor(kButtonColour);
        m_pBuy->SetFontType(0);
        CStrengthSidePanel::SetWord(m_pBuy, 100820019);
        m_pBuy->SetAlign(3);
        m_pBuy->SetEventListener(this, H(&CEquipTips::_OnBtnBuyClicked));
        Hide(m_pShow);
        Hide(m_pShowCaption);
        Hide(m_pPutOn);
        Hide(m_pThrow);
        Hide(m_pTakeOff);
    } else {
        Hide(m_pBuy);
    }

    struct SQuality {
        const char* frame;
        engine::Color3B colour;
    };
    const int append = piece->GetAppendLevel();
    // The append level sets the frame and the name's colour: below 2 white, 2 and 3 yellow, 4
    // green, 5 blue, 6 purple. Above 6 both keep what the layout gave them.
    if (append <= 6) {
        const SQuality quality = append < 2    ? SQuality{"", engine::Color3B(255, 255, 255)}
                                 : append <= 3 ? SQuality{"tips_frame_yellow.png", engine::Color3B(255, 255, 0)}
                                 : append == 4 ? SQuality{"tips_frame_green.png", engine::Color3B(0, 255, 0)}
                                 : append == 5 ? SQuality{"tips_frame_blue.png", engine::Color3B(135, 206, 235)}
                                               : SQuality{"tips_frame_purple.png", engine::Color3B(153, 51, 250)};
        m_pFrame->SetImage(quality.frame);
        m_pName->SetColor(quality.colour);
    }
    return true;
}

// Collects the widgets of the list in groups whose indexes belong together: row 2 of the base
// names, values, bonuses and bullets is moved as one line by _FillBase. Changing the order in one
// group alone would mix up the rows. The scroll area and its two end marks come from the tip, the
// rest from the list.
bool CEquipTips::_FetchListWidgets() {
    CWidgetForm* list = m_pListWindow;
    CWidgetForm* tip = m_window.GetWindow();
    m_pScroll = Child<CScrollWidget>(tip, "flip_area");
    if (m_pScroll)
        m_pScroll->SetStandEdge(1);
    // The three price widgets are not checked here; _FillPrice tests them before use.
    m_pPrice = Child<CStaticText>(list, "pricenum_txt");
    m_pCoin = Child<CStaticImage>(list, "currency_icon_money11");
    m_pPriceCaption = Child<CStaticText>(list, "sellprice_txt");
    bool ok = One(list, "currency_item_yellow1", m_pStrengthenGround) && One(list, "intensify_txt", m_pStrengthenTitle) &&
              Group(list,
                    {"currency_icon_emptystar11", "currency_icon_emptystar12", "currency_icon_emptystar13",
                     "currency_icon_emptystar14", "currency_icon_emptystar15", "currency_icon_emptystar16",
                     "currency_icon_emptystar17", "currency_icon_emptystar18", "currency_icon_emptystar19",
                     "currency_icon_emptystar110"},
                    m_stars);
    if (!m_pScroll) {
        engine::Log::print(kLogTag, "flip_area missing from the tip");
        ok = false;
    }
    // The chain stops at the first missing widget, which Group or One has already logged, so later
    // groups stay empty and the tip is not shown.
    return ok &&
           Group(list,
                 {"currency_icon_lingxing10", "currency_icon_lingxing9", "currency_icon_lingxing8",
                  "currency_icon_lingxing7", "currency_icon_lingxing6", "currency_icon_lingxing5",
                  "currency_icon_lingxing4", "currency_icon_lingxing3"},
                 m_baseBullets) &&
           Group(list, {"hit_txt", "def_txt", "attackspeed_txt", "life_txt", "tili_txt", "neili_txt", "dodge_txt", "Crit_txt"},
                 m_baseNames) &&
           Group(list,
                 {"hitnumber1_txt", "defnumber1_txt", "attackspeednumber1_txt", "liefnumber1_txt", "tiliinumber1_txt",
                  "neilinumber1_txt", "dodgenumber1_txt", "critnumber1_txt"},
                 m_baseValues) &&
           Group(list,
                 {"hitnumber2_txt", "defnumber2_txt", "attackspeednumber2_txt", "lifenumber2_txt", "tilinumber2_txt",
                  "neilinumber2_txt", "dodgenumber2_txt", "critnumber2_txt"},
                 m_baseBonuses) &&
           One(list, "currency_item_blue1", m_pAppendGround) && One(list, "maxadd_txt", m_pAppendTitle) &&
           Group(list,
                 {"currency_icon_attributelempty1", "currency_icon_attributelempty2", "currency_icon_attributelempty3",
                  "currency_icon_attributelempty4", "currency_icon_attributelempty5", "currency_icon_attributelempty6"},
                 m_pips) &&
           Group(list,
                 {"currency_icon_lingxing21", "currency_icon_lingxing2", "currency_icon_lingxing22",
                  "currency_icon_lingxing24", "currency_icon_lingxing23", "currency_icon_lingxing25"},
                 m_appendBullets) &&
           Group(list, {"attribute_txt", "attribute1_txt", "attribute2_txt", "attribute3_txt", "attribute4_txt", "attribute5_txt"},
                 m_appendLines) &&
           One(list, "currency_item_purple1", m_pGemGround) && One(list, "maxinlay_txt", m_pGemTitle) &&
           Group(list,
                 {"currency_icon_redxiangqian1", "currency_icon_purplexiangqian1", "currency_icon_yellowxiangqian1",
                  "currency_icon_greenxiangqian1", "currency_icon_bluexiangqian1"},
                 m_sockets) &&
           Group(list,
                 {"currency_icon_lingxing1", "currency_icon_lingxing15", "currency_icon_lingxing14",
                  "currency_icon_lingxing13", "currency_icon_lingxing12"},
                 m_gemBullets) &&
           Group(list,
                 {"currency_icon_wuxiangqian1", "currency_icon_wuxiangqian2", "currency_icon_wuxiangqian3",
                  "currency_icon_wuxiangqian4", "currency_icon_wuxiangqian5"},
                 m_socketFrames) &&
           Group(list, {"gem_txt", "gem1_txt", "gem2_txt", "gem3_txt", "gem4_txt"}, m_gemLines) &&
           One(tip, "currency_icon_u1", m_pMarkUp) && One(tip, "currency_icon_d1", m_pMarkDown);
}

// Lays out the list from the bottom up: each fill method places its section at y and raises y for
// the next, so gems end up lowest and the price on top. The calls therefore cannot be reordered
// without moving the sections.
bool CEquipTips::_InitScroll() {
    if (!_FetchListWidgets())
        return false;
    int y = 7;
    _FillGems(y);
    _FillAppended(y);
    if (!_FillBase(y))
        return false;
    _FillStrengthen(y);
    if (!_FillPrice(y))
        return false;
    // Adds room for the price row above its base line. A piece with one base attribute and neither
    // gems, appended attributes nor strengthening goes 7, 30, 56 and gets a height of 83 design
    // pixels.
    const float height = PixelToPhysical(static_cast<float>(y + 27));
    m_pListWindow->setContentSize(engine::Size(m_pListWindow->getContentSize().width, height));
    // The marks and the container are given only after the final size is set, since the offset
    // below is computed from that height.
    m_pScroll->SetContainerMark(m_pMarkUp, m_pMarkDown);
    m_pScroll->SetContainer(m_pListWindow);
    // The top of the list shows first.
    m_pScroll->SetContainerOffset(engine::Vec2(0.f, m_pScroll->getContentSize().height - height), false);
    m_pScroll->SetMinDistance(engine::Size(0.f, static_cast<float>(kLine)));
    m_pScroll->SetDirection(1);
    return true;
}

// Fills the inlay section at the bottom of the list. Gems belong to the hero's equipment slots,
// not to the piece, so they are looked up by the piece's kind and shown only for the worn and
// comparison origins. With gems in holes 0 and 1, y goes from 7 to 30 and 53 for the lines, 76 for
// the title, and leaves at 122.
void CEquipTips::_FillGems(int& y) {
    int levels[kHoles] = {0, 0, 0, 0, 0};
    int colourType = 1;
    // The slot byte is the kind - 1; compared as slot + 1 so that no table kind overflows.
    const int kind = m_pEquipment->GetKind();
    CRole* hero = CRole::GetInstance();
    if (CPlayer::GemMap* gems = hero ? hero->GetGemInfo() : nullptr) {
        for (const auto& entry : *gems) {
            const GemInfo* gem = entry.second;
            // Skips empty, inactive and foreign entries; a slot byte of 3 belongs to kind 4.
            if (!gem || gem->llGemId == 0 || gem->cActivated != 1 || static_cast<int>(gem->cEquipPos) + 1 != kind)
                continue;
            // The list has rows for holes 0 to 4 only.
            if (gem->cPlace >= kHoles)
                continue;
            levels[gem->cPlace] = gem->cLevel;
            // One colour type serves the whole piece: the last matching gem in the map's order
            // decides it.
            colourType = gem->cValue2;
        }
    }
    // The first hole decides: without a gem there the whole section is hidden and y is unchanged,
    // so the next section takes its place.
    if (!((m_nFrom == kFromWorn || m_nFrom == kFromCompare) && levels[0] >= 1)) {
        m_pGemTitle->SetText(std::string());
        Hide(m_pGemGround);
        for (std::vector<CStaticImage*>* list : {&m_sockets, &m_gemBullets, &m_socketFrames})
            for (CStaticImage* image : *list) Hide(image);
        for (CStaticText* line : m_gemLines) Hide(line);
        return;
    }
    // The colour and the attribute type are fixed before the loop, because the loop may lower
    // colourType by 5.
    const SGemColour colour = GemColour(colourType);
    const int attrType = colourType > 5 ? colourType - 5 : colourType;
    CGemDataMgr* table = CGemDataMgr::GetInstance();
    // Runs from the last hole to the first while y grows, so hole 0 ends up as the top line.
    for (int hole = kHoles - 1; hole >= 0; --hole) {
        if (!table || levels[hole] == 0) {
            Hide(m_gemBullets[hole]);
            Hide(m_gemLines[hole]);
            continue;
        }
        // Holes 4 and 3 use the type as stored, holes 2 to 0 its counterpart in 1 to 5. For type 8
        // at level 6, hole 4 looks up "8_6" and hole 1 "3_6". This relies on the loop running
        // downwards, since the lowered type is kept for the holes that follow.
        if (hole <= 2 && colourType > 5)
            colourType -= 5;
        const GemUpData* record =
            table->GetGemUpData(std::to_string(colourType) + "_" + std::to_string(levels[hole]));
        if (!record)
            continue;
        y += kLine;
        At(m_gemBullets[hole], y);
        At(m_gemLines[hole], y);
        // The record spreads its effect over several attribute numbers; their sum is shown as a
        // single value.
        long long sum = 0;
        for (int value : record->nAttr) sum += value;
        const std::string name = UIText(100820019 + colourType);
        const std::string attr = UIText(100820029 + attrType);
        std::string line;
        // Below level 7 the line gives the level in brackets after the name; from 7 on a fixed
        // prefix replaces it.
        if (levels[hole] < 7)
            line = name + "(" + std::to_string(levels[hole]) + UIText(100820039) + ") +" + std::to_string(sum) + attr;
        else
            line = UIText(100820040) + name + "+" + std::to_string(sum) + attr;
        m_gemLines[hole]->SetText(line);
        m_gemLines[hole]->SetColor(colour.colour);
    }
    y += kLine;
    CStrengthSidePanel::SetWord(m_pGemTitle, 100820041);
    At(m_pGemTitle, y);
    // The last hole decides the title: up to level 5 the plain one without its ground, from level
    // 6 on the ground and the other text.
    if (levels[kHoles - 1] <= 5)
        Hide(m_pGemGround);
    else
        CStrengthSidePanel::SetWord(m_pGemTitle, 100820042);
    At(m_pGemGround, y);
    for (int hole = 0; hole < kHoles; ++hole) {
        // The socket pictures sit 7 design pixels higher than their frames.
        At(m_sockets[hole], y + 7);
        At(m_socketFrames[hole], y);
        if (levels[hole] == 0)
            Hide(m_sockets[hole]);
        else
            m_sockets[hole]->SetImage(colour.picture);
    }
    // Leaves more room than a text line, because the title row also carries the sockets.
    y += kGemHeadGap;
}

// Fills the appended attributes. Rows are placed at y before it is raised, unlike in _FillBase:
// starting at 7 with two attributes, they stand at 7 and 30, pips and title at 53, and y leaves at
// 79.
void CEquipTips::_FillAppended(int& y) {
    const int level = m_pEquipment->GetAppendLevel();
    // Counts the rows really used; skipped entries leave no gap, and the rows from n on are hidden
    // below.
    size_t n = 0;
    if (level == 0) {
        for (CStaticImage* pip : m_pips) Hide(pip);
        // Without appended attributes the title has nothing to head.
        Hide(m_pAppendTitle);
    } else {
        for (const auto& entry : m_pEquipment->GetExpandAttrValue()) {
            const int label = AppendLabel(entry.first);
            // Six rows; a code without a label has no text to show.
            if (entry.second == 0 || label == 0 || n >= m_appendLines.size())
                continue;
            m_appendLines[n]->SetText(UIText(label) + " +" + std::to_string(entry.second));
            m_appendLines[n]->SetColor(135, 206, 235);
            At(m_appendLines[n], y);
            At(m_appendBullets[n], y);
            y += kLine;
            ++n;
        }
        for (int pip = 0; pip < kPips; ++pip) {
            // Pips below the append level are full: level 4 gives four full and two empty ones.
            m_pips[pip]->SetImage(pip < level ? "currency_icon_attributelfull.png" : "currency_icon_attributelempty.png");
            At(m_pips[pip], y);
        }
        CStrengthSidePanel::SetWord(m_pAppendTitle, 100820045);
        At(m_pAppendTitle, y);
    }
    for (size_t i = n; i < m_appendLines.size(); ++i) {
        Hide(m_appendLines[i]);
        Hide(m_appendBullets[i]);
    }
    // A fully appended piece gets the ground and another title, which overwrites the one set above
    // at the same height.
    if (m_pEquipment->GetIsFullAppend() == 0) {
        Hide(m_pAppendGround);
    } else {
        m_pAppendGround->setVisible(true);
        At(m_pAppendGround, y);
        // Placed with its ground, so shown again even where append level 0 hid it.
        m_pAppendTitle->setVisible(true);
        CStrengthSidePanel::SetWord(m_pAppendTitle, 100820046);
        At(m_pAppendTitle, y);
    }
    // The step past the title row is taken only when the branch for a non-zero level laid out that
    // row.
    if (level != 0)
        y += kGap;
}

// Fills the base attributes with their strengthening bonuses. Returns false, which stops the whole
// tip, when a strengthened piece has no record; an unstrengthened one needs none and shows no
// bonuses.
bool CEquipTips::_FillBase(int& y) {
    CEquipment* piece = m_pEquipment;
    const int level = piece->GetIntensifyLV();
    const ItemStrengData* record = nullptr;
    if (level != 0) {
        CItemStrengDataMgr* table = CItemStrengDataMgr::GetInstance();
        // The key joins template and level: template 3001 at level 5 is looked up as "3001_5".
        record = table ? table->GetItemStrengData(std::to_string(piece->GetTempleteId()) + "_" + std::to_string(level))
                       : nullptr;
        if (!record) {
            engine::Log::print(kLogTag, "no strengthen record for %u at %d", piece->GetTempleteId(), level);
            return false;
        }
    }
    // The table's order is the order on screen. It has eight entries and each base group has eight
    // widgets, so n cannot run past the groups; a ninth attribute would need a widget in each of
    // them.
    struct SBase {
        int value;
        int name;
        bool colon;
        int code;
    } const bases[] = {{piece->GetAttack(), 100820030, true, EPA_ATTACK},
                       {piece->GetDefence(), 100820031, true, EPA_DEFENCE},
                       {piece->GetAttackspeed(), 100820043, false, EPA_ATTACKSPEED},
                       {piece->GetMaxHP(), 100820032, true, EPA_MAXHP},
                       {piece->GetMaxMP(), 100820048, true, EPA_MAXMP},
                       {piece->GetMaxSP(), 100820049, true, EPA_MAXSP},
                       {piece->GetDodge(), 100820050, true, EPA_DODGE},
                       {piece->GetCrit(), 100820051, true, EPA_CRIT}};
    size_t n = 0;
    for (const SBase& base : bases) {
        // Attributes of zero take no row: a piece with only attack and crit uses rows 0 and 1.
        if (base.value == 0)
            continue;
        m_baseNames[n]->SetText(UIText(base.name) + (base.colon ? ": " : ""));
        m_baseValues[n]->SetText(std::to_string(base.value));
        // A bonus of zero is hidden instead of being shown as "(+0)".
        const int bonus = record ? record->GetBonus(base.code) : 0;
        if (bonus != 0) {
            m_baseBonuses[n]->SetText("(+" + std::to_string(bonus) + ")");
        } else {
            Hide(m_baseBonuses[n]);
        }
        ++n;
    }
    // The first attribute stands on top.
    for (size_t i = n; i-- > 0;) {
        y += kLine;
        At(m_baseValues[i], y);
        At(m_baseBonuses[i], y);
        At(m_baseBullets[i], y);
        At(m_baseNames[i], y);
    }
    // Unused rows would otherwise stay visible where the layout has them.
    for (size_t i = n; i < m_baseNames.size(); ++i) {
        Hide(m_baseBullets[i]);
        Hide(m_baseNames[i]);
        Hide(m_baseValues[i]);
        Hide(m_baseBonuses[i]);
    }
    return true;
}

// Adds the star row above the base attributes. At level 0 the row is hidden and y does not move,
// so the price closes up.
void CEquipTips::_FillStrengthen(int& y) {
    const int level = m_pEquipment->GetIntensifyLV();
    if (level == 0) {
        // No row: the stars and title stay out of view.
        Hide(m_pStrengthenGround);
        Hide(m_pStrengthenTitle);
        for (CStaticImage* star : m_stars) Hide(star);
        return;
    }
    y += kGap;
    for (int star = 0; star < kStars; ++star) {
        // At level 7 the stars 0 to 6 are full and the last three empty. Full stars also get a
        // fixed size, set after the picture.
        if (star < level) {
            m_stars[star]->SetImage("currency_icon_fullstar1.png");
            m_stars[star]->setContentSize(engine::Size(PixelToPhysical(22), PixelToPhysical(23)));
        } else {
            m_stars[star]->SetImage("currency_icon_emptystar1.png");
        }
        At(m_stars[star], y);
    }
    CStrengthSidePanel::SetWord(m_pStrengthenTitle, 100820052);
    At(m_pStrengthenTitle, y);
    // Only the exact top level, 10, shows the ground and replaces the title just set.
    if (level == kStars) {
        m_pStrengthenGround->setVisible(true);
        At(m_pStrengthenGround, y);
        CStrengthSidePanel::SetWord(m_pStrengthenTitle, 100820053);
    } else {
        Hide(m_pStrengthenGround);
    }
}

// Places the top row of the list. Its three widgets were fetched without a check, so they are
// tested here, and a missing one stops the tip before it is registered.
bool CEquipTips::_FillPrice(int& y) {
    if (!m_pPrice || !m_pCoin || !m_pPriceCaption) {
        engine::Log::print(kLogTag, "a price widget is missing from the attribute list");
        return false;
    }
    y += kGap;
    m_pPrice->SetText(std::to_string(m_pEquipment->GetSellPrice()));
    At(m_pPrice, y);
    At(m_pPriceCaption, y);
    At(m_pCoin, y);
    return true;
}

// ---- buttons ----

void CEquipTips::_OnBtnCloseClicked(CWidget*) { CloseAll(); }

// Asks the server to take the piece off. The message id comes first and the instance id second;
// that order is the request's format. The request is complete before CloseAll, since CloseTips
// sets the stored id to 0.
void CEquipTips::_OnBtnTakeOffClicked(CWidget*) {
    CDataBuff request;
    request.PushInt(MsgId::kDragTakeOffRequest);
    request.PushUInt64(m_llInstanceId);
    Send(request);
    CloseAll();
}

void CEquipTips::_OnBtnPutOnClicked(CWidget*) {
    // A fully appended piece that is not yet bound goes to the confirmation notice; others are
    // requested at once.
    if (m_bFullAppend && !m_bBound) {
        // The notice asks first and sends the same request on confirmation.
        CDataBuff notice;
        notice.PushChar(static_cast<char>(kNoticeWearAppended));
        notice.PushUInt64(m_llInstanceId);
        SendMsg(MsgId::kConfirmNotice, notice.GetData(), static_cast<unsigned int>(notice.GetLength()));
    } else {
        CDataBuff request;
        request.PushInt(MsgId::kUseItemRequest);
        request.PushUInt64(m_llInstanceId);
        request.PushInt(1);
        Send(request);
    }
    CloseAll();
    // Sent on both paths, so it reports the click on the button and not that the piece is worn.
    Operator(kPutOnOperation, 0);
}

void CEquipTips::_OnBtnThrowClicked(CWidget*) {
    // Only the bag's own cell, and only while it still holds the piece shown: from
    // other origins the value is no cell, and a sort may have moved the piece.
    CBackPackage* bag = CBackPackage::GetInstance();
    CItem* inCell = nullptr;
    // Cells count from 1 up to and including the package size, so 0 and negative values never
    // reach GetItem.
    if (m_nFrom == kFromBag && bag && m_nValue >= 1 && m_nValue <= bag->GetPackage().GetPackageSize())
        inCell = bag->GetPackage().GetItem(m_nValue);
    // The instance id confirms that the cell still holds the shown piece. If it does not, nothing
    // is discarded and the reason is logged; the tips close either way.
    if (inCell && inCell->GetItemInstanceID() == m_llInstanceId)
        bag->ReqDiscardItem(m_nValue);
    else
        CLoging::Inst().Log("CEquipTips.log", "throw not sent: origin %d cell %d instance %llu", m_nFrom, m_nValue,
                            m_llInstanceId);
    CloseAll();
}

// Hands the piece to the chat window as a link: instance id, then the caller's value, then the
// name, in the order in which the receiver has to read them.
void CEquipTips::_OnBtnShowClicked(CWidget*) {
    CDataBuff link;
    link.PushUInt64(m_llInstanceId);
    link.PushInt(m_nValue);
    link.PushString(m_strItemName);
    SendMsg(MsgId::kChatWinItemLink, link.GetData(), static_cast<unsigned int>(link.GetLength()));
    CloseAll();
    Operator(kShowOperation, 0);
}

void CEquipTips::_OnBtnBuyClicked(CWidget*) {
    CloseAll();
    CDataBuff buy;
    buy.PushUInt64(m_llInstanceId);
    // This handler builds no server request itself; it only passes the shop message on within the
    // client.
    SendMsg(MsgId::kShopBuyShown, buy.GetData(), static_cast<unsigned int>(buy.GetLength()));
}

}  // namespace Dax
