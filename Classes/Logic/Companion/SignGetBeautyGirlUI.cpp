/*
 * Shows the daily sign-in count for one companion and turns button taps into server requests.
 * CreateUI reads the kind and position from its payload, binds the widgets, draws the count held
 * in the world state, places the window and then asks for the sign-in record. That record arrives
 * through MessageProc and can switch the sign button off, while later counts arrive as dispatcher
 * events and redraw the digits. The kind selects a row of kKinds, which supplies the title,
 * description, figure and the count that unlocks the claim button.
 */
#include "Logic/Companion/SignGetBeautyGirlUI.h"

#include <string>

#include "Config/LanguageWordsMgr.h"
#include "Message/CPublicDispatcher.h"
#include "Message/MsgIds.h"
#include "SDK/Animation/NewAnimation.h"
#include "SDK/core/CDataBuff.h"
#include "SDK/core/CDataParse.h"
#include "SDK/core/CLoging.h"
#include "SDK/core/Events.h"
#include "SDK/gui/CButton.h"
#include "SDK/gui/CStaticImage.h"
#include "SDK/gui/CStaticText.h"
#include "Utility/CGlobalInstanceMsg.h"
#include "Utility/SendMsg.h"

namespace Dax {

const char* const CSignGetBeautyGirlUI::kLayout = "ui/vavoz_signin_zq.ui";

namespace {

// CreateUI puts these keys on the three buttons, so OnBtnClicked can tell them apart in one
// handler.
enum { kCloseKey = 0, kSignKey = 1, kClaimKey = 2 };

const int kDefaultDescText = 105610017;
const int kCountCaptionText = 105610018;
const int kCountUnitText = 105610019;
const int kSignText = 105610020;
const int kClaimText = 105610021;
const int kFigureAction = 47;
const float kFigureFrame = 0.15f;
// Two digit images: counts above this show as this.
const int kMostShown = 99;

// claimFrom is the lowest count that enables the claim button: for kind 2 a count of 24 leaves it
// disabled and 25 enables it.
struct SKind {
    const char* folder;
    const char* title;
    int descText;
    int claimFrom;
};
const SKind kKinds[CSignGetBeautyGirlUI::kKindCount] = {
    {"animation/effect/ui/roleshow/pet/670/", "vavoz_frame_bt1.png", 105620003, 7},
    {"animation/effect/ui/roleshow/pet/710/", "vavoz_frame_bt2.png", 105620004, 25},
};

// Kinds start at 1 and rows at 0, so kind 2 gives kKinds[1]. Kind 0, 3 or a negative one gives
// null, and callers then skip whatever depends on the kind.
const SKind* KindOf(int kind)
{
    return kind >= 1 && kind <= CSignGetBeautyGirlUI::kKindCount ? &kKinds[kind - 1] : nullptr;
}

// The digit becomes part of the image name, 7 giving "currency_num_levelup_7.png", so it must be a
// single decimal digit. The widget is made visible again because RefreshSignNum may have hidden
// it.
void ShowDigit(CStaticImage* image, int digit)
{
    if (!image)
        return;
    image->SetImage("currency_num_levelup_" + std::to_string(digit) + ".png");
    image->setVisible(true);
    image->SetImageVisible(true);
}

void SendRequest(const CDataBuff& out)
{
    SendMsgToServer(out.GetData(), static_cast<unsigned>(out.GetLength()), 0);
}

} // namespace

bool ReadSignRecord(const void* payload, unsigned int length, SSignRecord& out)
{
    CDataParse in(payload, length);
    SSignRecord record;
    record.year = in.ReadINT();
    record.month = in.ReadINT();
    record.today = in.ReadINT();
    const short count = in.ReadINT16();
    // The count is compared with the payload's bytes, four to a day, before memory is reserved, so
    // a garbled count cannot ask for a huge block.
    if (in.Failed() || count < 0 || static_cast<unsigned>(count) > (length - in.GetLength()) / 4)
        return false;
    record.signedDays.reserve(static_cast<size_t>(count));
    for (short i = 0; i < count; ++i)
        record.signedDays.push_back(in.ReadINT());
    if (in.Failed())
        return false;
    // Parsing fills a local record, and only a complete one reaches the caller.
    out = record;
    return true;
}

CSignGetBeautyGirlUI::CSignGetBeautyGirlUI() {}

CSignGetBeautyGirlUI::~CSignGetBeautyGirlUI()
{
    m_window.Close();
    m_listeners.Clear();
}

bool CSignGetBeautyGirlUI::CreateUI(const void* payload, unsigned int length)
{
    CDataParse in(payload, length);
    const int kind = in.ReadINT();
    const float x = in.ReadFLOAT();
    const float y = in.ReadFLOAT();
    if (in.Failed()) {
        ReportNoFileInfo("10060 of %u bytes cut short: no sign-in panel", length);
        return false;
    }
    m_nKind = kind;
    // The figure belongs to the window about to be loaded, so the pointer starts empty in case no
    // animation is made.
    m_pFigure = nullptr;
    if (!m_window.Load(kLayout))
        return false;
    if (!InitContentTxt()) {
        m_window.Place();  // logs the missing names and lets the window go
        return false;
    }
    m_window.Bind("currency_btn_close_u21", m_pClose);
    m_window.Bind("vavoz_frame_bt11", m_pTitle);
    m_window.Bind("currency_num_levelup_01", m_pDigits[0]);
    m_window.Bind("currency_num_levelup_02", m_pDigits[1]);
    m_window.Bind("petsh_form", m_pFigureArea);
    if (!m_window.AllBound()) {
        m_window.Place();
        return false;
    }
    // Must be read before the first RefreshSignNum, which may replace the units image; a later
    // count of 0 needs the original name.
    m_strUnitsLaidOut = m_pDigits[1]->GetStrImage();
    // Draws the count already known, so the panel does not wait for an event. Without a world
    // state the digits and the claim button stay as laid out.
    if (CGlobalInstanceMsg* world = CGlobalInstanceMsg::GetInstance())
        RefreshSignNum(world->GetSignNum());
    SetPetAnimation();
    if (const SKind* k = KindOf(m_nKind)) {
        m_pTitle->SetImage(k->title);
        m_pDesc->SetText(UIText(k->descText));
    }
    m_pClose->setKey(kCloseKey);
    m_pSign->setKey(kSignKey);
    m_pClaim->setKey(kClaimKey);
    for (CButton* b : {m_pClose, m_pSign, m_pClaim})
        b->SetEventListener(this, static_cast<WidgetCallBackOf>(&CSignGetBeautyGirlUI::OnBtnClicked));
    // Clearing first keeps a repeated CreateUI from registering the handler twice, and by this
    // point the widgets it touches are bound.
    m_listeners.Clear();
    m_listeners.Listen(CPublicDispatcher::GetInstance(), this, &CSignGetBeautyGirlUI::UpdateSignNum);
    CWidgetForm* form = m_window.GetWindow();
    // A negative coordinate means keeping the layout's position on that axis; x = -1 and y = 40
    // moves the form vertically only.
    if (x >= 0.f)
        form->setPositionX(x);
    if (y >= 0.f)
        form->setPositionY(y);
    if (!m_window.Place())
        return false;
    // Asked for last, once the panel stands. The request is just the message id, and MessageProc
    // handles the reply.
    CDataBuff ask;
    ask.PushInt(static_cast<int>(MsgId::kSignRecordAsk));
    SendRequest(ask);
    return true;
}

bool CSignGetBeautyGirlUI::InitContentTxt()
{
    m_window.Bind("static_txt_jswz", m_pDesc);
    m_window.Bind("static_txt_qdcsts01", m_pCountCaption);
    m_window.Bind("static_txt_qdcsts02", m_pCountUnit);
    m_window.Bind("currency_btn411", m_pSign);
    m_window.Bind("currency_btn211", m_pClaim);
    if (!m_window.AllBound())
        return false;
    m_pDesc->SetText(UIText(kDefaultDescText));
    m_pCountCaption->SetText(UIText(kCountCaptionText));
    m_pCountUnit->SetText(UIText(kCountUnitText));
    m_pSign->SetText(UIText(kSignText));
    m_pClaim->SetText(UIText(kClaimText));
    return true;
}

void CSignGetBeautyGirlUI::SetPetAnimation()
{
    const SKind* k = KindOf(m_nKind);
    if (!k || !m_pFigureArea)
        return;
    m_pFigure = CNewAnimation::AnimationWithFile(k->folder, false, true, false);
    if (!m_pFigure)
        return;
    m_pFigure->OnPlay(kFigureAction, 0, -1, 0, kFigureFrame);
    // Half the claim button's width serves as the figure's x inside its area, so a button 120 wide
    // puts it at 60. InitContentTxt has to bind the button before this runs.
    if (m_pClaim)
        m_pFigure->setPositionX(m_pClaim->getContentSize().width / 2);
    m_pFigureArea->addChild(m_pFigure);
}

// Clamps the count to 0..99, then splits it: 25 shows 2 and 5, 7 shows a lone 7 with the tens
// hidden, and 120 shows 99. The claim button is set from the clamped count, so a claimFrom above
// 99 could never be reached.
void CSignGetBeautyGirlUI::RefreshSignNum(int count)
{
    if (count < 0)
        count = 0;
    if (count > kMostShown)
        count = kMostShown;
    CStaticImage* tens = m_pDigits[0];
    CStaticImage* units = m_pDigits[1];
    if (count == 0) {
        if (units) {
            units->SetImage(m_strUnitsLaidOut);
            units->setVisible(true);
        }
        if (tens)
            tens->setVisible(false);
    } else {
        ShowDigit(units, count % 10);
        if (count >= 10)
            ShowDigit(tens, count / 10);
        else if (tens)
            tens->setVisible(false);
    }
    const SKind* k = KindOf(m_nKind);
    // Sets the button both ways, so a count that drops below the threshold disables it again.
    if (k && m_pClaim)
        m_pClaim->SetIsEnable(count >= k->claimFrom);
}

void CSignGetBeautyGirlUI::UpdateSignNum(CActivityRoomSignNumUpdate& event)
{
    if (event.name != CActivityRoomSignNumUpdate::EventName)
        return;
    RefreshSignNum(event.nCount);
    // The count moves after today's sign-in.
    if (m_pSign)
        m_pSign->SetIsEnable(false);
}

int CSignGetBeautyGirlUI::MessageProc(unsigned int id, const void* payload, unsigned int length)
{
    if (id == MsgId::kSignRecord)
        ReadSignWageInfo(payload, length);
    return 1;
}

void CSignGetBeautyGirlUI::ReadSignWageInfo(const void* payload, unsigned int length)
{
    SSignRecord record;
    if (!ReadSignRecord(payload, length, record)) {
        ReportNoFileInfo("152101 of %u bytes cut or garbled: the sign button stays as it is", length);
        return;
    }
    // Looks for today among the signed days. A match disables the sign button; no match changes
    // nothing, so the record never enables it.
    for (int day : record.signedDays) {
        if (day == record.today) {
            if (m_pSign)
                m_pSign->SetIsEnable(false);
            return;
        }
    }
}

void CSignGetBeautyGirlUI::OnBtnClicked(CWidget* widget)
{
    CButton* button = dynamic_cast<CButton*>(widget);
    if (!button)
        return;
    // Disabled before the request goes out, so a second tap cannot send it twice. A later count
    // event may enable the claim button again through RefreshSignNum, but nothing in this class
    // enables the sign button again.
    button->SetIsEnable(false);
    switch (button->getKey()) {
    case kSignKey: {
        CDataBuff out;
        out.PushInt(static_cast<int>(MsgId::kSignToday));
        SendRequest(out);
        break;
    }
    case kClaimKey: {
        CDataBuff out;
        // Kind 1 is sent as 2 and kind 2 as 3. Adding in unsigned arithmetic keeps the largest int
        // from overflowing.
        out.PushInt(static_cast<int>(MsgId::kSignClaim));
        // The kind is the opening payload's, any 32-bit value: the byte is its low 8 bits + 1.
        out.PushChar(static_cast<char>(static_cast<unsigned int>(m_nKind) + 1u));
        SendRequest(out);
        break;
    }
    case kCloseKey: {
        // Listeners hear of the close before the message that ends the panel is sent.
        if (CPublicDispatcher* bus = CPublicDispatcher::GetInstance()) {
            CSignGetBeautyClose closed;
            bus->DispatchEvent(closed);
        }
        SendMsg(MsgId::kCompanionSignClose, nullptr, 0);
        break;
    }
    default:
        break;
    }
}

} // namespace Dax
