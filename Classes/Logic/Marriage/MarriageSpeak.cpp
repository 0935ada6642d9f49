// Leave messages between the spouses (the list inside the spouse page, the writing form,
// the notice of a new one), the ring change panel with every ring picture of the marriage
// panels, and the small two-button notices.

#include <ctime>
#include <limits>
#include <string>
#include <vector>

#include "Config/CItem.h"
#include "Config/UITextFormat.h"
#include "Eneity/Role/Role.h"
#include "Eneity/TempletMgr.h"
#include "Logic/Marriage/MarriageLogic.h"
#include "Logic/Marriage/MarriageUI.h"
#include "Message/CPublicDispatcher.h"
#include "SDK/core/CDataBuff.h"
#include "SDK/core/CDataParse.h"
#include "SDK/core/Events.h"
#include "SDK/gui/CButton.h"
#include "SDK/gui/CEditbox.h"
#include "SDK/gui/CIcon.h"
#include "SDK/gui/CStaticText.h"
#include "SDK/gui/CWidgetForm.h"
#include "SDK/gui/CWidgetMgr.h"
#include "SDK/gui/WidgetParam.h"
#include "Utility/SendMsg.h"
#include "Utility/Utility.h"

namespace Dax {

namespace {

// Builds the leave message list and its writing form, runs the ring change panel and opens three
// small notices. Window and notice taps post ids through ::SendMsg, while a written message and a
// ring change leave through SendMsgToServer. The Init functions stop at the first required widget
// that is missing, and the matching Open function then destroys the partial window. The ring
// change panel starts from the hero's marriage record; RefreshSelectedRing and RefreshRing later
// rewrite the icons' tags and keys, and the tag of icon4 is what the change request sends.
const char* const kListLayout = "ui/itemsbar.ui";
const char* const kSpeakLayout = "ui/sendwhisper.ui";
const char* const kRingChangeLayout = "ui/ringchange.ui";
const char* const kNoticeLayout = "ui/receivewhisper.ui";
const char* const kGrid = "currency_grid_min.png";
const char* const kWeddingBuffPicture = "wedding_frame_skill.png";
const int kTextOtherHeader = 109420051;
const int kTextOwnHeader = 109420052;
const int kTextBestRing = 109410127;
// Counts bytes, not characters: of Chinese characters, three bytes each in UTF-8, at most 42 fit.
const size_t kHeaderBytes = 127;

void Post(unsigned int id) { ::SendMsg(id, nullptr, 0); }

void PostInt(unsigned int id, int value)
{
    CDataBuff payload;
    payload.PushInt(value);
    ::SendMsg(id, payload.GetData(), static_cast<unsigned int>(payload.GetLength()));
}

int HeroRing()
{
    CRole* hero = CRole::GetInstance();
    // Without a hero the ring is -1. NextRing turns that into 0, and GetRingImgName gives an empty
    // name for both.
    return hero ? hero->GetMarryInfo().nValue2 : -1;
}

// The worn ring is the server's: the largest int has none after it, and stays as it is.
int NextRing(int ring) { return ring < std::numeric_limits<int>::max() ? ring + 1 : ring; }

// The name does not depend on the ring: it comes out as "skill_60_25005.png" for both sides of the
// panel.
std::string CoupleSkillPicture() { return "skill_60_" + std::to_string(25005) + ".png"; }

// Each lookup below is of a widget the panel needs: a miss is reported and ends the build.
bool Button(CWindowHolder& window, const char* name, int text, CObjectBase* owner, WidgetCallBack tap)
{
    CButton* button = window.Find<CButton>(name);
    if (!button) {
        marriage::ReportMissing(name);
        return false;
    }
    // Text 0 keeps the caption of the layout, as the corner close buttons need.
    if (text)
        button->SetText(marriage::Word(text));
    button->SetEventListener(owner, tap);
    return true;
}

bool Text(CWindowHolder& window, const char* name, int text, bool wrap = false)
{
    CStaticText* widget = window.Find<CStaticText>(name);
    if (!widget) {
        marriage::ReportMissing(name);
        return false;
    }
    // The wrap width is the widget's own layout width, so it is read before the new text goes in.
    if (wrap)
        widget->SetReturnWidth(widget->getContentSize().width);
    widget->SetText(marriage::Word(text));
    return true;
}

// The ring change panel's ring (a tag) or ring-skill (a key) icon.
bool RingIcon(CWindowHolder& window, const char* name, CMarriageLogic* owner, WidgetCallBackOf tap)
{
    CIcon* icon = window.Find<CIcon>(name);
    if (!icon) {
        marriage::ReportMissing(name);
        return false;
    }
    // Sets the frame and the tap alone; InitRingChange adds pictures, tags and keys once the six
    // icons are known to exist.
    icon->SetBottonImage(kGrid);
    icon->SetClickOnceListener(owner, tap);
    return true;
}

// Accepts a null icon, so callers can pass a lookup straight in. The tag is set even when the
// picture name is empty, because OnBeChangeRingBtn sends the tag.
void ShowRing(CIcon* icon, int ring, const std::string& picture)
{
    if (!icon)
        return;
    icon->setTag(ring);
    icon->SetForeImage(picture);
    icon->SetForeImageVisible(true);
}

}  // namespace

// --- leave messages ---

bool CMarriageLogic::GetLeaveMsgs(CDataParse& in, std::vector<SMarriageLeaveMsgInfo>& out)
{
    return ReadLeaveMsgs(in, out);
}

void CMarriageLogic::ResNewSpeakMsg(long long playerId, std::vector<SMarriageLeaveMsgInfo>& messages)
{
    CRole* hero = CRole::GetInstance();
    // The message carries the id signed and the hero's is compared unsigned, so the cast keeps the
    // bits: -1 becomes the largest 64-bit value. Another player's id skips the notice, but the
    // list below is refreshed either way.
    if (hero && static_cast<unsigned long long>(playerId) == hero->GetEntityID())
        OpenNewSpeakNotice();
    RefreshSpeak(messages);
}

// Returns the list unattached, or null when its layout does not load; no messages give a valid
// form of height 0.
CWidgetForm* CMarriageLogic::CreateLeaveMsgForm(std::vector<SMarriageLeaveMsgInfo>& messages)
{
    CWidgetForm* list = CWidgetForm::Node(kListLayout);
    if (!list)
        return nullptr;
    const float width = PixelToPhysical(286.f);
    CRole* hero = CRole::GetInstance();
    const std::string heroName = hero ? hero->GetName() : std::string();
    const std::string otherFormat = marriage::Word(kTextOtherHeader);
    const std::string ownFormat = marriage::Word(kTextOwnHeader);
    float height = 0.f;
    for (const SMarriageLeaveMsgInfo& m : messages) {
        StaticTextParam param;
        param.align = 32;
        param.returnWidth = width;
        CStaticText* header = CStaticText::Node(&param);
        CStaticText* body = CStaticText::Node(&param);
        // A message whose texts cannot be made is left out before any height is added, so it
        // leaves no gap.
        if (!header || !body)
            continue;
        // Ownership is decided by name, as the record holds no id of the writer. It picks both the
        // header colour and the header wording.
        const bool own = m.strName == heroName;
        if (own)
            header->SetColor(218, 112, 214);
        else
            header->SetColor(135, 206, 235);
        const time_t when = static_cast<time_t>(m.nTime);
        struct tm local = {};
        // Turns the UTC seconds into the device's local time. tm_mon counts from 0, so the header
        // adds 1: January is 0 here and shows as 1.
        localtime_r(&when, &local);
        // Filled once: a second pass would read the "%" a "%%" left as a conversion again.
        const std::string text = FormatUIText(own ? ownFormat : otherFormat,
                                              {local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min});
        // Cut after the numbers are filled in, so the limit covers the finished header.
        header->SetText(CutUTF8(text, kHeaderBytes));
        body->SetText(m.strText);
        // The sizes come from the measured text, so this has to follow SetText and precede the
        // height sums below.
        header->setContentSize(header->GetTextSize());
        body->setContentSize(body->GetTextSize());
        const float bodyHeight = body->getContentSize().height;
        const float headerHeight = header->getContentSize().height;
        // The list stacks upwards. With a body of 40 and a header of 20, the first message has its
        // body at 0 and its header at 40, and the next body starts at 60; later messages therefore
        // stand above earlier ones.
        body->setPosition(engine::Vec2(0.f, height));
        header->setPosition(engine::Vec2(0.f, height + bodyHeight));
        height += headerHeight + bodyHeight;
        list->addChild(header);
        list->addChild(body);
    }
    list->setContentSize(engine::Size(width, height));
    return list;
}

std::string CMarriageLogic::GetRingImgName(int ringId) const
{
    CTempletMgr* templates = CTempletMgr::GetInstance();
    // Rejecting 0 and below also protects the unsigned cast: -1 would otherwise be looked up as
    // template 4294967295.
    if (ringId <= 0 || !templates)
        return std::string();
    // The cast gives null for a missing template and for one that is not an item, and both end in
    // an empty picture name.
    CItem* item = dynamic_cast<CItem*>(templates->GetTempletObj(ECT_ITEM, static_cast<unsigned int>(ringId)));
    return item ? item->GetItemImageName() : std::string();
}

void CMarriageLogic::OpenSpeakForm()
{
    if (m_speak.GetWindow())
        return;
    // A failed build can leave the window loaded. Destroying it lets the next call try again
    // instead of returning at the check above.
    if (!InitSpeakForm())
        DestroySpeakForm();
}

bool CMarriageLogic::InitSpeakForm()
{
    if (m_speak.GetWindow())
        return true;
    if (!m_speak.Load(kSpeakLayout))
        return false;
    const WidgetCallBack cancel = static_cast<WidgetCallBack>(&CMarriageLogic::OnCancelSpeakBtn);
    // The chain stops at the first missing widget, so a broken layout reports one name per
    // attempt.
    const bool ok = Text(m_speak, "title_txt", 109410102) && Text(m_speak, "static_txt1", 109410103) &&
                    Button(m_speak, "currency_btn211", 109420042, this,
                           static_cast<WidgetCallBack>(&CMarriageLogic::OnSendSpeakBtn)) &&
                    Button(m_speak, "currency_btn212", 109420043, this, cancel) &&
                    Button(m_speak, "currency_btn_close_u21", 0, this, cancel);
    if (!ok)
        return false;
    // A window that loads but cannot be placed counts as failed too, and OpenSpeakForm closes it.
    return m_speak.Place();
}

void CMarriageLogic::DestroySpeakForm() { m_speak.Close(); }

void CMarriageLogic::OnSendSpeakBtn(CWidget*)
{
    // The edit box is looked up at the tap, not among the widgets InitSpeakForm requires. Without
    // it nothing is sent and the form stays.
    CEditbox* edit = m_speak.GetWindow() ? m_speak.Find<CEditbox>("static_txt2") : nullptr;
    if (!edit)
        return;
    CDataBuff request;
    request.PushInt(163205);
    request.PushString(edit->GetText());
    SendMsgToServer(request.GetData(), static_cast<unsigned int>(request.GetLength()));
    // Posted after the request has gone out, since the text is read from an edit box that belongs
    // to this form.
    Post(336);
}

void CMarriageLogic::OnCancelSpeakBtn(CWidget*) { Post(336); }

// --- ring change ---

void CMarriageLogic::OpenRingChange()
{
    if (m_ringChange.GetWindow())
        return;
    if (!InitRingChange())
        DestroyRingChange();
}

bool CMarriageLogic::InitRingChange()
{
    if (m_ringChange.GetWindow())
        return true;
    if (!m_ringChange.Load(kRingChangeLayout))
        return false;
    // Read once, so that both sides of the panel are built from the same worn ring.
    const int current = HeroRing();
    const WidgetCallBackOf ringTip = static_cast<WidgetCallBackOf>(&CMarriageLogic::OnRingIcon);
    const WidgetCallBackOf skillTip = static_cast<WidgetCallBackOf>(&CMarriageLogic::OnRingSkillIcon);
    bool ok = Text(m_ringChange, "title_txt", 109410070) && Text(m_ringChange, "static_txt1", 109410071) &&
              Text(m_ringChange, "static_txt4", 109410074) && Text(m_ringChange, "static_txt2", 109410072) &&
              Text(m_ringChange, "static_txt3", 109410059) && Text(m_ringChange, "static_txt5", 109410072) &&
              Text(m_ringChange, "static_txt6", 109410059) && Text(m_ringChange, "static_txt7", 109410077, true);
    const char* const names[] = {"icon1", "icon2", "icon3", "icon4", "icon5", "icon6"};
    // Indexes 0 and 3, icon1 and icon4, are the rings and get the ring tip; the other four get the
    // skill tip. A miss in the texts above or among the icons ends the loop.
    for (int i = 0; ok && i < 6; ++i)
        ok = RingIcon(m_ringChange, names[i], this, i == 0 || i == 3 ? ringTip : skillTip);
    ok = ok && Button(m_ringChange, "currency_btn_close_u21", 0, this,
                      static_cast<WidgetCallBack>(&CMarriageLogic::OnCloseRingChangeBtn)) &&
         Button(m_ringChange, "currency_btn211", 109420029, this,
                static_cast<WidgetCallBack>(&CMarriageLogic::OnBeChangeRingBtn)) &&
         Button(m_ringChange, "currency_btn212", 109420030, this,
                static_cast<WidgetCallBack>(&CMarriageLogic::OnSelectRingBtn));
    if (!ok)
        return false;
    // The current ring on the left, the next one on the right, each with its two skills.
    for (int side = 0; side < 2; ++side) {
        // With ring 5 worn, side 0 fills icon1 to icon3 for ring 5, and side 1 starts at names[3]
        // and shows ring 6 on icon4.
        const int ring = side ? NextRing(current) : current;
        ShowRing(m_ringChange.Find<CIcon>(names[side * 3]), ring, GetRingImgName(ring));
        CIcon* skill = m_ringChange.Find<CIcon>(names[side * 3 + 1]);
        CIcon* buff = m_ringChange.Find<CIcon>(names[side * 3 + 2]);
        // These pointers need no check: RingIcon has already found the six names, and a miss
        // returned above.
        skill->SetForeImage(CoupleSkillPicture());
        skill->SetForeImageVisible(true);
        skill->setKey(current);
        // Both icons of a side share one tap handler; tag 0 stands for the couple skill and tag 1,
        // below, for the wedding buff.
        skill->setTag(0);
        buff->SetForeImage(kWeddingBuffPicture);
        buff->SetForeImageVisible(true);
        buff->setKey(current);
        buff->setTag(1);
    }
    return m_ringChange.Place();
}

void CMarriageLogic::DestroyRingChange() { m_ringChange.Close(); }

void CMarriageLogic::OnCloseRingChangeBtn(CWidget*) { Post(335); }

void CMarriageLogic::OnBeChangeRingBtn(CWidget*)
{
    // The ring to change to is read from the icon on the right: the next ring at first, or the one
    // RefreshSelectedRing put there since.
    CIcon* next = m_ringChange.GetWindow() ? m_ringChange.Find<CIcon>("icon4") : nullptr;
    if (!next)
        return;
    CDataBuff request;
    // The message id goes first and its body after it, as in the speak request. With ring 5 worn
    // and no other choice made, the buffer holds 163220 and then 6.
    request.PushInt(163220);
    request.PushInt(next->getTag());
    SendMsgToServer(request.GetData(), static_cast<unsigned int>(request.GetLength()));
    Post(335);
}

// Counts from the hero's ring at the moment of the tap, not from the ring on the panel: wearing 5
// posts 6, even if icon4 shows a better one.
void CMarriageLogic::OnSelectRingBtn(CWidget*) { PostInt(333, NextRing(HeroRing())); }

void CMarriageLogic::RefreshSelectedRing(int ringId)
{
    // A ring no better than the worn one is ignored: with 5 worn, 5 changes nothing and 6 is
    // taken.
    if (!m_ringChange.GetWindow() || HeroRing() >= ringId)
        return;
    ShowRing(m_ringChange.Find<CIcon>("icon4"), ringId, GetRingImgName(ringId));
    for (const char* name : {"icon5", "icon6"})
        if (CIcon* icon = m_ringChange.Find<CIcon>(name))
            icon->setKey(ringId);
}

// Brings the pictures in line after the worn ring changed: the spouse page, the spouse's equipment
// form, then the left side of the ring change panel.
void CMarriageLogic::RefreshRing(int ringId)
{
    const std::string picture = GetRingImgName(ringId);
    // The icon may be null when there is no spouse page; ShowRing then does nothing.
    ShowRing(m_pMateRingIcon, ringId, picture);
    for (CIcon* icon : m_pRingSkillIcons)
        if (icon)
            icon->setKey(ringId);
    if (m_pMateEquipForm)
        ShowRing(dynamic_cast<CIcon*>(m_pMateEquipForm->GetChild("icon_ring")), ringId, picture);
    if (ringId == kBestRing) {
        // Nothing better to change to or buy.
        Post(335);
        // These ids are posted without checking whether the shop or the confirmation is open, so
        // their receivers have to cope with a closed one.
        Post(334);
        Post(343);
        CReportMessageEvent report;
        report.nType = 2;
        report.strText = marriage::Word(kTextBestRing);
        if (CPublicDispatcher* bus = CPublicDispatcher::GetInstance())
            bus->DispatchEvent(report);
        // Returns before the panel update below, because 335, the panel's own close id, was posted
        // above.
        return;
    }
    if (!m_ringChange.GetWindow())
        return;
    // Touches just the worn ring's side; icon4 to icon6 keep the ring they had.
    ShowRing(m_ringChange.Find<CIcon>("icon1"), ringId, picture);
    for (const char* name : {"icon2", "icon3"})
        if (CIcon* icon = m_ringChange.Find<CIcon>(name))
            icon->setKey(ringId);
}

// --- notices ---

CWidgetForm* CMarriageLogic::CreateNoticeForm(int titleText, int bodyText, int buttonText, WidgetCallBack button,
                                              WidgetCallBack close, std::string* missing)
{
    if (!button || !close)
        return nullptr;
    CWidgetForm* form = CWidgetForm::Node(kNoticeLayout);
    if (!form)
        return nullptr;
    const struct {
        const char* name;
        int text;
    } texts[] = {{"static_txt1", titleText}, {"static_txt2", bodyText}};
    for (const auto& t : texts) {
        // A missing text ends the build just for a caller that passed `missing`. The three notices
        // below pass nothing, so they open without that text.
        if (!marriage::SetText(form, t.name, marriage::Word(t.text)) && missing) {
            *missing = t.name;
            return nullptr;
        }
    }
    CButton* act = dynamic_cast<CButton*>(form->GetChild("currency_btn212"));
    CButton* shut = dynamic_cast<CButton*>(form->GetChild("currency_btn_close_u21"));
    // Both buttons are required whether or not `missing` was passed, since a notice without them
    // could not be dismissed. If both are absent, the action button is the one named.
    if (!act || !shut) {
        if (missing)
            *missing = act ? "currency_btn_close_u21" : "currency_btn212";
        return nullptr;
    }
    act->SetText(marriage::Word(buttonText));
    act->SetEventListener(this, button);
    shut->SetEventListener(this, close);
    return form;
}

void CMarriageLogic::OpenNewSpeakNotice()
{
    // One notice at a time: further messages that arrive while it is open do not stack another.
    if (m_pNewSpeakNotice)
        return;
    marriage::OpenNotice(m_pNewSpeakNotice,
                         CreateNoticeForm(109410068, 109410069, 109420028,
                                          static_cast<WidgetCallBack>(&CMarriageLogic::OnNewSpeakFunBtn),
                                          static_cast<WidgetCallBack>(&CMarriageLogic::OnCloseNewSpeakBtn)));
}

void CMarriageLogic::CloseNewSpeakNotice()
{
    // OpenNewSpeakNotice opens just while this pointer is null, so closing has to reset it or no
    // later message could raise the notice.
    marriage::CloseNotice(m_pNewSpeakNotice);
}

void CMarriageLogic::OnNewSpeakFunBtn(CWidget*)
{
    // The amulet window on its spouse page.
    PostInt(399, 1);
    // The same id as the close button posts, so acting on the notice also dismisses it.
    Post(337);
}

void CMarriageLogic::OnCloseNewSpeakBtn(CWidget*) { Post(337); }

void CMarriageLogic::OpenChgRingNotice()
{
    if (m_pChgRingNotice)
        return;
    // This notice just informs, so its action button and its close button share one handler.
    const WidgetCallBack close = static_cast<WidgetCallBack>(&CMarriageLogic::OnCloseChgRingBtn);
    marriage::OpenNotice(m_pChgRingNotice, CreateNoticeForm(109410118, 109410119, 106620063, close, close));
}

void CMarriageLogic::CloseChgRingNotice()
{
    marriage::CloseNotice(m_pChgRingNotice);
}

void CMarriageLogic::OnCloseChgRingBtn(CWidget*) { Post(338); }

void CMarriageLogic::OpenDivorceNotice()
{
    if (m_pDivorceNotice)
        return;
    // As with the ring notice, both buttons merely dismiss it, here through 339; the separate id
    // keeps an open ring notice (338) untouched.
    const WidgetCallBack close = static_cast<WidgetCallBack>(&CMarriageLogic::OnCloseDivNoticeBtn);
    marriage::OpenNotice(m_pDivorceNotice, CreateNoticeForm(109410006, 109410007, 109420002, close, close));
}

void CMarriageLogic::CloseDivorceNotice()
{
    marriage::CloseNotice(m_pDivorceNotice);
}

void CMarriageLogic::OnCloseDivNoticeBtn(CWidget*) { Post(339); }

}  // namespace Dax
