/*
 * Turns one report about a new bag item into a filled popup and carries out the press on its
 * button. Init loads the layout, binds its widgets and passes the report to _SetInfo; ReSetInfo
 * needs that window and fills it again for a newer report. The path is held together by
 * m_llShownId: _SetInfo stores it, and the button handlers look the item up in the bag again by
 * it, so no item pointer is kept between events. When the item is gone or the popup has done its
 * work, it posts kNewEquipClose.
 */
#include "Logic/MainLogicUI/AddNewEquip.h"

#include <string>

#include "Config/CEquipment.h"
#include "Config/CItem.h"
#include "Config/LanguageWordsMgr.h"
#include "Eneity/Role/Role.h"
#include "Engine/Log.h"
#include "Logic/Package/BackPackage.h"
#include "Logic/ItemShow/ItemColorEffect.h"
#include "Logic/Tips/TipsMgr.h"
#include "Message/CPublicDispatcher.h"
#include "Message/MsgIds.h"
#include "ShowObject/GameGuide.h"
#include "SDK/core/CDataBuff.h"
#include "SDK/core/CDataParse.h"
#include "SDK/core/CLoging.h"
#include "SDK/core/Events.h"
#include "SDK/gui/CButton.h"
#include "SDK/gui/CIcon.h"
#include "SDK/gui/CStaticImage.h"
#include "SDK/gui/CStaticText.h"
#include "SDK/gui/CWidgetForm.h"
#include "Utility/SendMsg.h"
#include "Utility/Utility.h"

namespace Dax {

const char* const CAddNewEquip::kLayout = "ui/newitem_zb.ui";
// The order matters: _SetInfo writes the most significant digit of the gain into index 0 and moves
// upwards from there.
const char* const CAddNewEquip::kGainNames[kGainDigits] = {"currency_bloodnum_01", "currency_bloodnum_11",
                                                           "currency_bloodnum_21", "currency_bloodnum_31",
                                                           "currency_bloodnum_41", "currency_bloodnum_51"};

namespace {

const char* const kTag = "CAddNewEquip";
const int kOperation = 1029;
const int kWearText = 107210005, kDescText = 107210003;
const int kType5Text = 107220101, kType7Text = 107220102, kSpecialText = 107220100;
const int kEquipDescText = 107220103, kEquipWearText = 107220104;
const unsigned int kCountAlign = 40, kDescAlign = 20, kCentreAlign = 3;
const int kConfirmWear = 1;
const int kLowLevel = 20;
const int kTipFromBag = 1;
const int kGodTreeItem = 9121, kGodTreeFunction = 109;
const int kFlyItemA = 1015, kFlyItemB = 1016;

void Post(unsigned int id) { SendMsg(id, nullptr, 0); }
void Post(unsigned int id, const CDataBuff& payload) {
    SendMsg(id, payload.GetData(), static_cast<unsigned int>(payload.GetLength()));
}

// Kind 1 is raised once the window has been placed, kind 2 when the close or the dress button has
// been handled. Without a dispatcher the event is dropped.
void RaiseOperator(int kind) {
    COperatorEvent event;
    event.nOperateId = kOperation;
    event.nValue = kind;
    if (CEventDispatcher* bus = CPublicDispatcher::GetInstance()) bus->DispatchEvent(event);
}

// These templates take the plain item branch of _SetInfo whatever their item type is, so they
// never reach the code that expects a CEquipment.
bool IsSpecialTemplate(int id) { return id == kFlyItemA || id == kFlyItemB || id == kGodTreeItem; }

void Show(CWidget* w, bool shown) {
    if (w) w->setVisible(shown);
}

}  // namespace

// All fields go into locals first, and one check after the last read covers every one of them. The
// members are assigned only after that check, which is why a short payload leaves the report as it
// was.
bool SNewEquipReport::Read(CDataParse& in) {
    const unsigned long long id = in.ReadINT_64();
    const int gain = in.ReadINT();
    int kinds[3];
    for (int& k : kinds) k = in.ReadINT();
    if (in.Failed()) return false;
    llInstanceId = id;
    nGain = gain;
    for (int i = 0; i < 3; ++i) nKinds[i] = kinds[i];
    return true;
}

CAddNewEquip::CAddNewEquip() {}

CAddNewEquip::~CAddNewEquip() { m_window.Close(); }

// Kinds outside the table, such as 0 or 15, add nothing, so _SetInfo can append all three reported
// kinds without testing them.
std::string CAddNewEquip::_GetTxtByType(int kind) {
    static const struct {
        int kind;
        int text;
    } kTexts[] = {{8, 100520137},  {9, 100520138},  {10, 100520139}, {11, 100520140}, {12, 100520141},
                  {13, 100520142}, {14, 100520143}, {16, 100520144}, {17, 100520145}};
    for (const auto& t : kTexts)
        if (t.kind == kind) return UIText(t.text) + " ";
    return std::string();
}

// Append levels are folded into six frames: below 2 gives 0, levels 2 and 3 share 1, and from 7 on
// the result stays at 5. _SetInfo passes the result to SetItemColorEff.
int CAddNewEquip::QualityOfAppend(int appendLevel) {
    if (appendLevel < 2) return 0;
    if (appendLevel <= 3) return 1;
    if (appendLevel >= 7) return 5;
    return appendLevel - 2;  // 4 -> 2, 5 -> 3, 6 -> 4
}

// Works once per window: a second call while the window exists returns before the parser is
// touched, and a newer report has to go through ReSetInfo instead.
void CAddNewEquip::Init(CDataParse& parser) {
    if (m_window.GetWindow()) {
        engine::Log::print(kTag, "CAddNewEquip::Init is not null!");
        return;
    }
    SNewEquipReport report;
    if (!report.Read(parser)) {
        // Nothing is built for a short report; the empty popup asks to go.
        ReportNoFileInfo("286 cut short, dropped");
        Post(MsgId::kNewEquipClose);
        return;
    }
    if (!m_window.Load(kLayout)) {
        engine::Log::print(kTag, "CAddNewEquip::Init is null!");
        return;
    }
    m_window.Bind("currency_btn_close_u1", m_pClose);
    m_window.Bind("currency_btn_banner_u1", m_pDress);
    m_window.Bind("icon_scdj", m_pIcon);
    m_window.Bind("static_txt_sx", m_pAttr);
    m_window.Bind("static_txt_newietmmc", m_pName);
    m_window.Bind("currency_no_2_01", m_pStreng1);
    m_window.Bind("currency_no_2_11", m_pStreng2);
    for (int i = 0; i < kGainDigits; ++i) m_window.Bind(kGainNames[i], m_pGain[i]);
    m_window.Bind("currency_item_yellow1", m_pLevel10);
    m_window.Bind("currency_item_blue1", m_pFullAppend);
    m_window.Bind("currency_item_lock1", m_pLock);
    m_window.Bind("currency_icon_add1", m_pPlus1);
    m_window.Bind("currency_icon_add2", m_pPlus2);
    m_window.Bind("currency_print_zhandoulizongzhi1", m_pPowerLabel);
    m_window.Bind("static_txt_ts", m_pDesc);
    // One check covers all the binds above. Past this point Init and _SetInfo use the main widgets
    // without null tests, so a widget added to the layout must be bound before this line. Closing
    // the window on failure also makes later _SetInfo and ReSetInfo calls return early.
    if (!m_window.GetMissing().empty() || !m_window.GetMistyped().empty()) {
        engine::Log::print(kTag, "CAddNewEquip::Init get child failed!");
        m_window.Close();
        return;
    }
    for (CStaticImage* digit : m_pGain) digit->setVisible(false);
    m_pDress->SetColor(255, 153, 18);
    m_pDress->SetText(UIText(kWearText));
    m_pDesc->SetText(UIText(kDescText));
    Show(m_pLevel10, false);
    Show(m_pFullAppend, false);
    Show(m_pStreng1, false);
    Show(m_pStreng2, false);
    m_pClose->SetEventListener(this, static_cast<WidgetCallBack>(&CAddNewEquip::_OnCloseBtnClicked));
    m_pDress->SetEventListener(this, static_cast<WidgetCallBack>(&CAddNewEquip::_OnDressBtnClicked));
    m_pIcon->SetClickOnceListener(this, static_cast<WidgetCallBackOf>(&CAddNewEquip::_OnIconClicked));
    if (!m_window.Place()) return;
    // Raised before the item is looked up, so it is sent even when _SetInfo then finds nothing to
    // show and posts the close message.
    RaiseOperator(1);
    _SetInfo(report);
}

// Replaces the shown item in the open window. A short report changes nothing, neither the picture
// nor what is worn.
void CAddNewEquip::ReSetInfo(CDataParse& parser) {
    SNewEquipReport report;
    if (!report.Read(parser)) {
        ReportNoFileInfo("286 cut short, dropped");
        return;
    }
    // An inert popup (no window) shows nothing, and wears nothing either.
    if (!m_window.GetWindow()) return;
    // This must come before _SetInfo, because _SendDressMsg wears whatever m_llShownId names and
    // _SetInfo moves that id to the new piece. Plain items leave m_bEquipShown false, so they are
    // replaced without being used.
    if (m_bEquipShown) {
        CEquipment* shown = _GetEquip(m_llShownId);
        // As the popup has always done: a fully appended, unbound piece is dropped
        // unworn, without the confirmation.
        if (shown && !(shown->GetIsFullAppend() == 1 && shown->GetIsBind() == 0)) _SendDressMsg();
    }
    _SetInfo(report);
}

// Goes from instance id to cell and from cell to item. The result is null when there is no bag,
// when the item is no longer in it, or when it is not a piece of equipment, so callers need only
// one test.
CEquipment* CAddNewEquip::_GetEquip(unsigned long long instanceId) const {
    CBackPackage* bag = CBackPackage::GetInstance();
    if (!bag) return nullptr;
    CItem* item = bag->GetPackage().GetItem(bag->GetPackage().GetCellId(instanceId));
    return item && item->Isa(ECT_EQUIPMENT) ? dynamic_cast<CEquipment*>(item) : nullptr;
}

// The cell is written only when there is a bag, so a caller that reads it must give it a start
// value, as _OnIconClicked does with -1.
CItem* CAddNewEquip::_ShownItem(int* cell) const {
    CBackPackage* bag = CBackPackage::GetInstance();
    if (!bag) return nullptr;
    const int at = bag->GetPackage().GetCellId(m_llShownId);
    if (cell) *cell = at;
    return bag->GetPackage().GetItem(at);
}

// Fills the widgets for one report and has two endings: the plain item branch returns on its own,
// and everything else is handled as equipment.
void CAddNewEquip::_SetInfo(const SNewEquipReport& report) {
    if (!m_window.GetWindow()) return;
    // Cleared before the lookup, so that after a report for a vanished item ReSetInfo does not
    // take the popup for one that shows equipment.
    m_bEquipShown = false;
    CBackPackage* bag = CBackPackage::GetInstance();
    CItem* item = bag ? bag->GetPackage().GetItem(bag->GetPackage().GetCellId(report.llInstanceId)) : nullptr;
    if (!item) {
        Post(MsgId::kNewEquipClose);
        return;
    }
    // The window is reused from report to report, so everything optional is hidden first and each
    // branch shows only what it needs. Without this, digits or marks of the previous item would
    // stay visible.
    for (CWidget* w : {static_cast<CWidget*>(m_pLevel10), static_cast<CWidget*>(m_pFullAppend),
                       static_cast<CWidget*>(m_pLock), static_cast<CWidget*>(m_pPlus1),
                       static_cast<CWidget*>(m_pPlus2), static_cast<CWidget*>(m_pPowerLabel),
                       static_cast<CWidget*>(m_pAttr), static_cast<CWidget*>(m_pStreng1),
                       static_cast<CWidget*>(m_pStreng2)})
        Show(w, false);
    for (CStaticImage* digit : m_pGain) Show(digit, false);
    // Wipes the count that an earlier stack may have left on the icon.
    m_pIcon->SetText(" ");

    const int type = item->GetItemType();
    const int templateId = static_cast<int>(item->GetTempleteId());
    if (type == 5 || type == 7 || IsSpecialTemplate(templateId)) {
        m_pDress->SetText(UIText(type == 5 ? kType5Text : type == 7 ? kType7Text : kSpecialText));
        m_pName->SetText(item->GetItemName());
        // A type 7 item gets no count unless it is one of the special templates. A count of one is
        // not written either, so the number appears from two upwards.
        if (type == 5 || IsSpecialTemplate(templateId)) {
            const int held = bag->GetItemNum(templateId);
            if (held > 1) {
                m_pIcon->SetText(std::to_string(held));
                m_pIcon->SetAlign(kCountAlign);
            }
        }
        m_pIcon->setVisible(true);
        m_pIcon->setAnchorPoint(engine::Vec2(0.f, 0.f));
        m_pIcon->SetForeOffPoint(engine::Vec2(0.f, 0.f));
        m_pIcon->SetForeImage(item->GetItemImageName());
        m_pIcon->SetForeImageVisible(true);
        m_pDesc->SetText(item->GetstrDescribe());
        m_pDesc->SetAlign(kDescAlign);
        m_pDesc->SetReturnWidth(PixelToPhysical(280));
        m_pDress->SetColor(255, 153, 18);
        // The handlers work from this id, so it has to be set on this branch too, before the early
        // return.
        m_llShownId = report.llInstanceId;
        return;
    }

    m_bEquipShown = true;
    Show(m_pLock, true);
    Show(m_pPlus1, true);
    Show(m_pPlus2, true);
    Show(m_pPowerLabel, true);
    m_pDesc->SetText(UIText(kEquipDescText));
    m_pDesc->SetAlign(kCentreAlign);
    m_pDress->SetColor(255, 153, 18);
    m_pDress->SetText(UIText(kEquipWearText));

    CEquipment* piece = _GetEquip(report.llInstanceId);
    if (!piece) {
        Post(MsgId::kNewEquipClose);
        return;
    }
    // The old piece is found through the id of the previous report, so m_llShownId must not change
    // until the comparison is done. It is 0 for the first report, and a plain item shown before
    // yields null; in both cases the gain from the report is used.
    CEquipment* old = m_llShownId ? _GetEquip(m_llShownId) : nullptr;
    // 64 bits: two fight powers from table and append values can lie more than the int
    // range apart.
    long long gain = report.nGain;
    // Powers are compared only within one kind. With 1200 for the shown piece and 1500 for the new
    // one the gain becomes 300, replacing the reported value; with 1200 for both, the new piece is
    // no improvement and the popup asks to close.
    if (old && old->GetKind() == piece->GetKind()) {
        const long long newPower = piece->GetFightPower(-1, -1);
        const long long oldPower = old->GetFightPower(-1, -1);
        if (newPower <= oldPower) {
            Post(MsgId::kNewEquipClose);
            return;
        }
        gain = newPower - oldPower;
    }
    m_llShownId = report.llInstanceId;
    m_pIcon->setVisible(true);
    m_pIcon->setAnchorPoint(engine::Vec2(0.f, 0.f));
    m_pIcon->SetForeOffPoint(engine::Vec2(0.f, 0.f));
    m_pIcon->SetForeImage(piece->GetItemImageName());
    m_pIcon->SetForeImageVisible(true);
    m_pIcon->SetBackOffPoint(engine::Vec2(0.f, 0.f));
    SetItemColorEff(m_pIcon, QualityOfAppend(piece->GetAppendLevel()));
    m_pIcon->SetBackImageVisible(true);

    Show(m_pLock, piece->GetIsBind() != 0);
    m_pName->SetText(piece->GetItemName());

    // A level below 10 fits into the first digit widget, so 7 loads "currency_no_2_7.png". Level
    // 10 needs both widgets, 1 and 0, and also turns on the level 10 frame.
    const int level = piece->GetIntensifyLV();
    if (level < 10) {
        m_pStreng1->SetImage("currency_no_2_" + std::to_string(level) + ".png");
        Show(m_pStreng1, true);
    } else if (level == 10) {
        m_pStreng1->SetImage("currency_no_2_1.png");
        m_pStreng2->SetImage("currency_no_2_0.png");
        Show(m_pStreng1, true);
        Show(m_pStreng2, true);
        Show(m_pLevel10, true);
    }
    Show(m_pFullAppend, piece->GetIsFullAppend() != 0);

    std::string attrs;
    for (int kind : report.nKinds) attrs += _GetTxtByType(kind);
    m_pAttr->SetText(attrs);
    Show(m_pAttr, true);

    // Most significant digit first; six widgets, so a seventh digit is not shown.
    if (gain > 0) {
        // For a gain of 3052 digits becomes 4 and power 1000, so the slots receive 3, 0, 5 and 2,
        // while slots 4 and 5 stay hidden from the reset above. The division leaves power at 0
        // only after the last digit, when the loop is over. A gain of 0 or less shows no digits.
        int digits = 0;
        long long power = 1;
        for (long long g = gain; g > 0; g /= 10) ++digits;
        for (int i = 1; i < digits; ++i) power *= 10;
        int slot = 0;
        long long rest = gain;
        for (int i = digits - 1; i >= 0 && slot < kGainDigits; --i, ++slot) {
            const long long digit = rest / power;
            rest %= power;
            power /= 10;
            m_pGain[slot]->SetImage("currency_bloodnum_" + std::to_string(digit) + ".png");
            Show(m_pGain[slot], true);
        }
    }
}

// Wears or uses the item named by m_llShownId. A fully appended, unbound piece is not worn here:
// its id goes out with a confirmation request instead. Items that are not equipment give a null
// piece and so go straight to the use request, for one unit.
void CAddNewEquip::_SendDressMsg() {
    CEquipment* piece = _GetEquip(m_llShownId);
    if (piece && piece->GetIsFullAppend() == 1 && piece->GetIsBind() == 0) {
        CDataBuff payload;
        payload.PushChar(static_cast<char>(kConfirmWear));
        payload.PushUInt64(m_llShownId);
        Post(MsgId::kConfirmNotice, payload);
        return;
    }
    if (CBackPackage* bag = CBackPackage::GetInstance()) bag->ReqUseItem(m_llShownId, 1);
}

void CAddNewEquip::_OnCloseBtnClicked(CWidget* widget) {
    (void)widget;
    Post(MsgId::kNewEquipClose);
    RaiseOperator(2);
}

// The item is looked up again because it may have left the bag since it was shown; then the popup
// only asks to close.
void CAddNewEquip::_OnDressBtnClicked(CWidget* widget) {
    (void)widget;
    CItem* item = _ShownItem(nullptr);
    if (!item) {
        Post(MsgId::kNewEquipClose);
        return;
    }
    // World position of the icon, used as the start point in the messages below. It stays at (0,
    // 0) when the icon has no parent.
    engine::Vec2 at(0.f, 0.f);
    if (m_pIcon && m_pIcon->getParent() && m_window.GetWindow())
        at = m_pIcon->getParent()->convertToWorldSpace(m_pIcon->getPosition());
    const int type = item->GetItemType();
    const int templateId = static_cast<int>(item->GetTempleteId());
    CRole* hero = CRole::GetInstance();
    // At level 19 a type 1 or 13 item is handed to the character panel, from level 20 on it is
    // worn directly. The two ways exclude each other, since calling _SendDressMsg as well would
    // request the same wear twice.
    if (hero && hero->GetLevel() < kLowLevel && (type == 1 || type == 13)) {
        CEquipment* piece = dynamic_cast<CEquipment*>(item);
        CDataBuff payload;
        payload.PushInt(type);
        payload.PushUInt64(m_llShownId);
        payload.PushInt(piece ? piece->GetKind() : 0);
        payload.PushInt(static_cast<int>(at.x));
        payload.PushInt(static_cast<int>(at.y));
        payload.PushString(item->GetItemImageName());
        // The character panel flies the picture into its slot and sends the wear itself.
        Post(MsgId::kRowCharacterTap, payload);
    } else {
        _SendDressMsg();
    }
    // These templates have already gone through _SendDressMsg above unless they took the panel
    // route; this message only adds the flight of the picture.
    if (templateId == kFlyItemA || templateId == kFlyItemB) {
        CDataBuff payload;
        payload.PushInt(static_cast<int>(at.x));
        payload.PushInt(static_cast<int>(at.y));
        payload.PushString(item->GetItemImageName());
        Post(MsgId::kBuffFlight, payload);
    }
    // A missing guide counts as a closed function, so the item is still used but no panel is
    // opened.
    if (templateId == kGodTreeItem) {
        CGameGuide* guide = CGameGuide::GetInstance();
        if (guide && guide->GetFunIsOpen(kGodTreeFunction)) Post(MsgId::kGodTreeOpen);
    }
    Post(MsgId::kNewEquipClose);
    RaiseOperator(2);
}

void CAddNewEquip::_OnIconClicked(CWidget* widget) {
    (void)widget;
    // Stays at -1 when there is no bag; the tip receives the cell together with the item.
    int cell = -1;
    CItem* item = _ShownItem(&cell);
    CTipsMgr* tips = CTipsMgr::GetInstance();
    if (item && tips) tips->ShowTips(item, kTipFromBag, cell);
}

}  // namespace Dax
