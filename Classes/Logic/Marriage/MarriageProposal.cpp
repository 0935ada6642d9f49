// The proposal road: the proposer's panel for a target (163101) with the default ring and
// the ring shop's choice, the target's queue of received proposals behind a button
// (163102), the received-proposal panel for the oldest, the answers, and the hero's
// marriage record (163114). Both panels skip a widget their layout lacks.

#include <string>
#include <vector>

#include "Config/CItem.h"
#include "Config/UITextFormat.h"
#include "Engine/Sprite.h"
#include "Logic/Marriage/MarriageLogic.h"
#include "Logic/Marriage/MarriageRingItem.h"
#include "Logic/Marriage/MarriageUI.h"
#include "Logic/OtherPlayer/OtherPlayerRecords.h"
#include "Logic/Package/CItemIconBox.h"
#include "Logic/Skill/SkillIconSet.h"
#include "Logic/Tips/TipsMgr.h"
#include "SDK/core/CDataBuff.h"
#include "SDK/core/CLog.h"
#include "SDK/gui/CButton.h"
#include "SDK/gui/CIcon.h"
#include "SDK/gui/CScrollWidget.h"
#include "SDK/gui/CStaticImage.h"
#include "SDK/gui/CWidgetForm.h"
#include "Utility/SendMsg.h"

namespace Dax {

namespace {

// Both panels load this one layout; FillProposalTexts then gives it the proposer's or the
// receiver's side.
const char* const kPanelLayout = "ui/offer.ui";
const char* const kPageLayout = "ui/offer_flip.ui";
const char* const kListLayout = "ui/itemsbar.ui";
const char* const kButtonLayout = "ui/weddingrequired.ui";
const char* const kFallbackHead = "head/player/monsterhead_0.png";
// Pages run from 0 to 6. The bounds checks and the width of the scroll area both rest on this
// count, and the page texts must be consecutive ids from kFirstPageText, here 109410049 to
// 109410055.
const int kPages = 7;
const int kFirstPageText = 109410049;
const int kRingTipFrom = 13;
const size_t kTitleBytes = 255;  // a 256-byte buffer with its terminator

void Post(unsigned int id) { ::SendMsg(id, nullptr, 0); }

void SendRequest(const CDataBuff& request)
{
    SendMsgToServer(request.GetData(), static_cast<unsigned int>(request.GetLength()));
}

// The title with the name as its one word. A table text without a conversion stands as it
// is; one holding any conversion but a single name gives way to the default.
std::string Title(int id, const char* fallback, const std::string& name)
{
    // The table text is used as a format, so its conversions have to match the single string
    // passed to it below.
    std::string text = marriage::Word(id, fallback);
    const std::vector<std::string> conversions = UITextConversions(text);
    if (!conversions.empty() && conversions != std::vector<std::string>{"%s"})
        text = fallback;
    return FormatUIText(text, std::vector<std::string>{name}, kTitleBytes);
}

// The name is the only key to a built page: AddContent and DelContent look it up to learn whether
// the page stands. Page 3 is "content_3".
std::string PageName(int page) { return "content_" + std::to_string(page); }

// Builds one page and hangs it in the container, or returns null when the layout gives no form.
// The page's place depends on its own number alone, so pages can be built and removed in any
// order: with a form 300 wide, page 2 always stands at x 600.
CWidgetForm* BuildPage(int page, CWidgetForm* container)
{
    CWidgetForm* form = CWidgetForm::Node(kPageLayout);
    if (!form)
        return nullptr;
    const std::string name = PageName(page);
    form->SetName(name);
    form->setPosition(static_cast<float>(page) * form->getContentSize().width, 0.f);
    // Page 2 takes text 109410051, with its own name "content_2" handed over as the fallback.
    marriage::SetWrappedText(form, "static_txt1", marriage::Word(kFirstPageText + page, name.c_str()));
    container->addChild(form);
    return form;
}

}  // namespace

// With portrait 3 a sex 2 hero gets playerhead_522 and a sex 1 hero playerhead_212. Without a
// hero, or with another sex, the path carries no number, and PlaceHead turns to its fallback
// picture if no sprite comes of it.
std::string CMarriageLogic::GetHeadImage(int portrait) const
{
    // The partner is of the other sex: sex 2 heroes see the heads from 519, sex 1 from 209.
    std::string path = "head/player/playerhead_";
    CRole* hero = CRole::GetInstance();
    const int sex = hero ? hero->GetSex() : 0;
    // The sum is made in long long because the portrait comes from a message: a value near the top
    // of int would overflow when 519 is added.
    if (sex == 2)
        path += std::to_string(static_cast<long long>(portrait) + 519);
    else if (sex == 1)
        path += std::to_string(static_cast<long long>(portrait) + 209);
    return path + ".png.bt";
}

// The head is passed by reference because each panel keeps its own pointer. The old sprite goes
// first and the pointer is cleared, so each early return below leaves null and not a removed
// sprite.
void CMarriageLogic::PlaceHead(CWindowHolder& panel, engine::Sprite*& head, int portrait)
{
    if (head) {
        head->removeFromParentAndCleanup(true);
        head = nullptr;
    }
    CWidget* place = panel.Find<CWidget>("icon1");
    if (!place)
        return;
    engine::Sprite* sprite = engine::Sprite::create(GetHeadImage(portrait));
    if (!sprite)
        sprite = engine::Sprite::create(kFallbackHead);
    if (!sprite)
        return;
    // The sprite becomes a child of the window and not of icon1, so it copies that widget's
    // position; the zero anchor puts its lower left corner on that point.
    sprite->setAnchorPoint(engine::Vec2(0.f, 0.f));
    sprite->setPosition(place->getPosition());
    panel.GetWindow()->addChild(sprite, 0);
    head = sprite;
}

// Fills the shared layout for either side. The received flag picks the wording and the handlers
// together, so the same widget, such as currency_btn212, accepts on one panel and proposes on the
// other. A new widget with a handler needs its choice made for both sides.
void CMarriageLogic::FillProposalTexts(CWindowHolder& panel, const SReqMarryPlayerInfo& card, bool received)
{
    CWidgetForm* form = panel.GetWindow();
    marriage::SetText(form, "title_txt",
                      received ? Title(109620050, "%s向您发起求婚", card.strName)
                               : Title(109620060, "您向%s发起求婚", card.strName));
    marriage::SetText(form, "static_txt1", marriage::Word(109620051, "昵称:") + card.strName);
    marriage::SetText(form, "static_txt2", marriage::Word(109620052, "帮会:") + card.strGuildName);
    marriage::SetText(form, "static_txt3", marriage::Word(109620053, "等级:") + std::to_string(card.wLevel));
    marriage::SetText(form, "static_txt4",
                      received ? marriage::Word(109620054, "他向您发起了结婚请求，是否同意结婚?")
                               : marriage::Word(109620061, "请问您是希望向TA发出求婚请求吗?"));
    if (received) {
        // This item is made only to read its name and is deleted at once; the one shown in the
        // panel is made apart by SetRingToPanal. If no item comes of the id, ask_txt keeps what
        // the layout gave it.
        CItem* ring = marriage::MakeItem(card.nRingId);
        if (ring)
            marriage::SetText(form, "ask_txt", ring->GetItemName());
        delete ring;
    } else {
        marriage::SetText(form, "ask_txt", marriage::Word(109620062, "送上您的求婚戒指，表达您的爱慕之情!"));
    }
    marriage::SetText(form, "static_txt5", marriage::Word(109620055, "求婚戒指"));
    marriage::SetText(form, "static_txt6", marriage::Word(109620056, "戒指能力"));
    if (!received)
        marriage::SetText(form, "static_txt7", marriage::Word(109620063, "婚后的你们可以:"));
    typedef WidgetCallBack Handler;
    // One handler serves both the corner button and the cancel button. On the received panel
    // either of them therefore sends a refusal, while on the proposer's panel they only close.
    const Handler close = received ? static_cast<Handler>(&CMarriageLogic::OnReceiveMarryCloseClicked)
                                   : static_cast<Handler>(&CMarriageLogic::OnReqMarryCloseClicked);
    if (CButton* b = panel.Find<CButton>("currency_btn_close_u21"))
        b->SetEventListener(this, close);
    if (CButton* b = panel.Find<CButton>("currency_btn_carmine_u1")) {
        // The ring of a received proposal is already settled by the card, so the button that
        // chooses one is hidden.
        if (received) {
            b->setVisible(false);
        } else {
            b->SetText(marriage::Word(109620064, "选择\r\n婚戒"));
            b->SetEventListener(this, static_cast<Handler>(&CMarriageLogic::OnSelectRingBtnClicked));
        }
    }
    if (CButton* b = panel.Find<CButton>("currency_btn211")) {
        b->SetText(marriage::Word(109620057, "查看资料"));
        b->SetEventListener(this, received ? static_cast<Handler>(&CMarriageLogic::OnReceiveSeeOtherInfo)
                                           : static_cast<Handler>(&CMarriageLogic::OnSeeOtherInfoClicked));
    }
    if (CButton* b = panel.Find<CButton>("currency_btn212")) {
        b->SetText(received ? marriage::Word(109620058, "接受求婚") : marriage::Word(109620065, "求  婚"));
        b->SetEventListener(this, received ? static_cast<Handler>(&CMarriageLogic::OnAcceptMarryBtnClicked)
                                           : static_cast<Handler>(&CMarriageLogic::OnReqMarryClicked));
    }
    if (CButton* b = panel.Find<CButton>("currency_btn213")) {
        b->SetText(marriage::Word(109620059, "取  消"));
        b->SetEventListener(this, close);
    }
    if (CIcon* buff = panel.Find<CIcon>("icon4"))
        buff->SetClickOnceListener(this, static_cast<WidgetCallBackOf>(&CMarriageLogic::OnBuffIconClicked));
}

// Shows the skill of the ring bound to the box, so the box must have its item before this runs.
// Without a box, an item or the icon, nothing is touched.
void CMarriageLogic::SetRingSkillIcon(CWindowHolder& panel, CItemIconBox* box)
{
    CIcon* icon = panel.Find<CIcon>("icon3");
    CItem* ring = box ? box->GetBindingItem() : nullptr;
    if (!icon || !ring)
        return;
    CSkillIconSet::SetSkillIcon(ring->GetStudySkill(), icon);
    // The click handler receives nothing but the widget, so the ring's template id travels in the
    // tag and its skill in the key. OnSkillIconClicked reads both back; change the two places
    // together.
    icon->setTag(static_cast<int>(ring->GetTempleteId()));
    icon->setKey(ring->GetStudySkill());
    icon->SetClickOnceListener(this, static_cast<WidgetCallBackOf>(&CMarriageLogic::OnSkillIconClicked));
}

// --- the proposer's panel ---

void CMarriageLogic::OpenReqMarryPanal(const SReqMarryPlayerInfo& card)
{
    m_llReqTargetId = static_cast<long long>(card.llPlayerId);
    if (m_reqMarry.GetWindow())
        return;
    if (!m_reqMarry.Load(kPanelLayout)) {
        Sarnik::CLog::Log(kLogFile, "CMarriageLogic::OpenReqMarryPanal create req marry form failed!!!");
        return;
    }
    FillProposalTexts(m_reqMarry, card, false);
    PlaceHead(m_reqMarry, m_pReqHeadSprite, card.nPortrait);
    // This fills m_pReqRingBox, which SetRingSkillIcon reads two lines on, so the order matters.
    SetRingToPanal(kFirstRing, m_reqMarry.GetWindow(), m_pReqRingBox);
    // The default ring counts as selected from the start, so a proposal sent without opening the
    // ring choice still names a ring.
    m_nSelRingId = kFirstRing;
    SetRingSkillIcon(m_reqMarry, m_pReqRingBox);
    SetReqFlipContent(m_reqMarry.GetWindow());
    m_reqMarry.Place();
}

void CMarriageLogic::OnSelectRingBtnClicked(CWidget*)
{
    CDataBuff payload;
    payload.PushInt(kFirstRing);
    ::SendMsg(333, payload.GetData(), static_cast<unsigned int>(payload.GetLength()));
}

// With the proposer's panel open the new ring replaces the old one in the same box; otherwise the
// choice is passed on to RefreshSelectedRing. Both the window and the box are tested, since a
// panel can stand without a ring box.
void CMarriageLogic::ChangeSelectRing(int ring)
{
    if (m_reqMarry.GetWindow() && m_pReqRingBox) {
        marriage::DropItem(m_pReqRingBox);
        CItem* item = marriage::MakeItem(ring);
        if (!item) {
            Sarnik::CLog::Log(kLogFile, "CMarriageLogic::SetRingToPanal creat item fail!!!");
            return;
        }
        m_pReqRingBox->Binding(item);
        m_pReqRingBox->FlashUI();
        // Runs after the binding because the skill is read from the item now in the box.
        SetRingSkillIcon(m_reqMarry, m_pReqRingBox);
        // The id follows only once the item exists, so a ring that cannot be made is not taken
        // here as the selected one.
        m_nSelRingId = ring;
        return;
    }
    RefreshSelectedRing(ring);
}

void CMarriageLogic::OnReqMarryClicked(CWidget*)
{
    // The server decides whether the ring and the target will do.
    CDataBuff request;
    // The order and widths are the message's format: the id, the ring as an int, then the target
    // as 64 bits.
    request.PushInt(163202);
    request.PushInt(m_nSelRingId);
    request.PushUInt64(static_cast<unsigned long long>(m_llReqTargetId));
    SendRequest(request);
    // The request has already gone out with the ring and target when the message to close follows;
    // CloseReqMarryPanal sets both to -1.
    Post(332);
}

void CMarriageLogic::OnReqMarryCloseClicked(CWidget*) { Post(332); }

void CMarriageLogic::OnSeeOtherInfoClicked(CWidget*)
{
    SendViewPlayer(static_cast<uint64_t>(m_llReqTargetId), 0);
    SendViewPlayer(static_cast<uint64_t>(m_llReqTargetId), 1);
}

void CMarriageLogic::CloseReqMarryPanal()
{
    // The item is dropped and the head removed while the window still stands, since both hang in
    // it. The pointers are then cleared, which also sends a later ChangeSelectRing down its other
    // branch.
    marriage::DropItem(m_pReqRingBox);
    m_pReqRingBox = nullptr;
    if (m_pReqHeadSprite) {
        m_pReqHeadSprite->removeFromParentAndCleanup(true);
        m_pReqHeadSprite = nullptr;
    }
    m_reqMarry.Close();
    m_pReqFlipContent = nullptr;
    // -1 stands for no target, and below for no ring.
    m_llReqTargetId = -1;
    m_nSelRingId = -1;
}

// --- received proposals ---

void CMarriageLogic::OpenReceiveWeddingBtn(const SReqMarryPlayerInfo& card)
{
    // The card is queued before the window is checked, so a proposal arriving while the button is
    // up still joins the queue. One button serves them all, and the oldest stays in front.
    m_vecReqMarryPlayer.push_back(card);
    if (m_receiveBtn.GetWindow())
        return;
    if (!m_receiveBtn.Load(kButtonLayout))
        return;
    CButton* button = m_receiveBtn.Find<CButton>("batch_btn_reduce_g1");
    if (!button)
        return;
    button->SetEventListener(this, static_cast<WidgetCallBack>(&CMarriageLogic::OnReceiveMarryBtnClicked));
    m_receiveBtn.Place();
}

void CMarriageLogic::OnReceiveMarryBtnClicked(CWidget*) { Post(340); }

// Each call takes one card off the front. With A and B waiting, the first click shows A and leaves
// the button for B; the second shows B, and the button closes because the queue has run empty.
void CMarriageLogic::OpenReceivePlayerInfoPanel()
{
    SReqMarryPlayerInfo card;
    if (!m_vecReqMarryPlayer.empty()) {
        card = m_vecReqMarryPlayer.front();
        m_vecReqMarryPlayer.erase(m_vecReqMarryPlayer.begin());
    }
    if (m_vecReqMarryPlayer.empty())
        CloseReceiveBtn();
    // An open panel is closed first so that its ring item, head and flip container are let go
    // before the same pointers are filled for the new card.
    if (m_receive.GetWindow())
        CloseReceivePlayerInfoPanel();
    if (!m_receive.Load(kPanelLayout))
        return;
    FillProposalTexts(m_receive, card, true);
    PlaceHead(m_receive, m_pReceiveHeadSprite, card.nPortrait);
    SetRingToPanal(card.nRingId, m_receive.GetWindow(), m_pReceiveRingBox);
    SetRingSkillIcon(m_receive, m_pReceiveRingBox);
    SetReceiveFlipContent(m_receive.GetWindow());
    m_receive.Place();
    // Set after the close above, which resets this id to -1. The answers and the view request all
    // name the proposer by it.
    m_llReceiveFromId = static_cast<long long>(card.llPlayerId);
}

void CMarriageLogic::OnAcceptMarryBtnClicked(CWidget*)
{
    CDataBuff request;
    request.PushInt(163203);
    request.PushUInt64(static_cast<unsigned long long>(m_llReceiveFromId));
    // The last byte is the answer: 1 accepts, and the close handler sends 0 to refuse under the
    // same message id.
    request.PushChar(1);
    SendRequest(request);
    Post(341);
    // The others waiting get no answer.
    CloseReceiveBtn();
}

void CMarriageLogic::OnReceiveMarryCloseClicked(CWidget*)
{
    // The close is handled after this returns, so the id still stands for the request.
    Post(341);
    CDataBuff request;
    request.PushInt(163203);
    request.PushUInt64(static_cast<unsigned long long>(m_llReceiveFromId));
    request.PushChar(0);
    SendRequest(request);
}

void CMarriageLogic::OnReceiveSeeOtherInfo(CWidget*)
{
    SendViewPlayer(static_cast<uint64_t>(m_llReceiveFromId), 0);
    SendViewPlayer(static_cast<uint64_t>(m_llReceiveFromId), 1);
}

void CMarriageLogic::CloseReceivePlayerInfoPanel()
{
    marriage::DropItem(m_pReceiveRingBox);
    m_pReceiveRingBox = nullptr;
    if (m_pReceiveHeadSprite) {
        m_pReceiveHeadSprite->removeFromParentAndCleanup(true);
        m_pReceiveHeadSprite = nullptr;
    }
    m_receive.Close();
    m_pReceiveFlipContent = nullptr;
    m_llReceiveFromId = -1;
}

void CMarriageLogic::CloseReceiveBtn()
{
    // The queue goes with the button. When the last card has just been taken it is already empty;
    // after an acceptance this drops the cards still waiting.
    m_vecReqMarryPlayer.clear();
    m_receiveBtn.Close();
}

// --- the ring and its tips ---

void CMarriageLogic::SetRingToPanal(int ring, CWidgetForm* panel, CItemIconBox*& box)
{
    if (!panel)
        return;
    // The item belongs to this function until a box takes it over, so the exit below that finds no
    // icon2 has to delete it. The box pointer is written only when LayItemOver is reached.
    CItem* item = marriage::MakeItem(ring);
    if (!item) {
        Sarnik::CLog::Log(kLogFile, "CMarriageLogic::SetRingToPanal get iTemplate data fail!!!");
        return;
    }
    if (!panel->GetChild("icon2")) {
        Sarnik::CLog::Log(kLogFile, "CMarriageLogic::SetRingToPanal get ring icon failed!!!");
        delete item;
        return;
    }
    box = marriage::LayItemOver(panel, "icon2", item);
    if (box)
        box->SetClickOnceListener(this, static_cast<WidgetCallBackOf>(&CMarriageLogic::OnItemIconClicked));
}

void CMarriageLogic::OnItemIconClicked(CWidget* widget)
{
    // The cast gives null for a null widget or one of another type, so the single test on box
    // below covers both.
    CItemIconBox* box = dynamic_cast<CItemIconBox*>(widget);
    CTipsMgr* tips = CTipsMgr::GetInstance();
    if (box && tips && box->GetBindingItem())
        tips->ShowRingTips(box->GetBindingItem(), kRingTipFrom);
}

void CMarriageLogic::OnSkillIconClicked(CWidget* widget)
{
    CIcon* icon = dynamic_cast<CIcon*>(widget);
    if (icon)
        ShowRingSkillTip(icon->getKey(), icon->getTag());
}

// --- the seven pages of texts, two of them built at a time ---

void CMarriageLogic::BuildFlip(CWindowHolder& panel, CWidgetForm*& container, bool received)
{
    CScrollWidget* scroll = panel.Find<CScrollWidget>("flip_area1");
    CWidgetForm* list = CWidgetForm::Node(kListLayout);
    if (!scroll || !list) {
        Sarnik::CLog::Log(kLogFile, "CMarriageLogic::SetReqFlipContent get the scroll flip failed!!!");
        return;
    }
    container = list;
    scroll->SetContainerMark(panel.Find<CStaticImage>("currency_icon_left1"),
                             panel.Find<CStaticImage>("currency_icon_right1"));
    scroll->SetContainer(list);
    scroll->SetDirection(0);
    list->setContentSize(scroll->getContentSize());
    CWidgetForm* last = nullptr;
    for (int page = 0; page < 2; ++page)
        if (CWidgetForm* built = BuildPage(page, list))
            last = built;
    if (last) {
        const engine::Size size = last->getContentSize();
        // The area is sized for all seven pages although two exist: with pages 300 wide it is 2100
        // wide. Without this the later pages would lie outside the range that can be scrolled.
        scroll->SetContainerSize(engine::Size(kPages * size.width, size.height));
        // The distance is one page's width, the same step BuildPage uses to place the pages.
        scroll->SetMinDistance(engine::Size(size.width, 0.f));
    }
    scroll->SetStandEdge(0);
    // 0 and 1 are the pages the loop above builds; keep the two in step.
    scroll->SetBasicStartEnd(engine::Vec2(0.f, 0.f), 0, 1);
    scroll->SetScrollOverOneCallBack(
        this, received ? static_cast<ScrollOverOneHandler>(&CMarriageLogic::UpdateReceiveContentTxt)
                       : static_cast<ScrollOverOneHandler>(&CMarriageLogic::UpdateContentTxt));
}

void CMarriageLogic::SetReqFlipContent(CWidgetForm*) { BuildFlip(m_reqMarry, m_pReqFlipContent, false); }

void CMarriageLogic::SetReceiveFlipContent(CWidgetForm*) { BuildFlip(m_receive, m_pReceiveFlipContent, true); }

// Brings in one page and takes out another as the scroll moves. A page is removed only when the
// entering one is valid too: leaving 0 and entering 2 swaps them, leaving -1 and entering 2 only
// adds, and leaving 5 and entering 7 changes nothing, so running past an end never thins out the
// pages.
void CMarriageLogic::UpdateContentTxt(int leaving, int entering)
{
    if (!m_reqMarry.Find<CScrollWidget>("flip_area1"))
        return;
    if (entering >= 0 && entering < kPages)
        AddContent(entering, m_pReqFlipContent);
    if (entering >= 0 && entering < kPages && leaving >= 0 && leaving < kPages)
        DelContent(leaving, m_pReqFlipContent);
}

// The same rules as UpdateContentTxt, on the received panel's own scroll area and container.
void CMarriageLogic::UpdateReceiveContentTxt(int leaving, int entering)
{
    if (!m_receive.Find<CScrollWidget>("flip_area1"))
        return;
    if (entering >= 0 && entering < kPages)
        AddContent(entering, m_pReceiveFlipContent);
    if (entering >= 0 && entering < kPages && leaving >= 0 && leaving < kPages)
        DelContent(leaving, m_pReceiveFlipContent);
}

void CMarriageLogic::AddContent(int page, CWidgetForm*& container)
{
    if (page < 0 || page >= kPages || !container)
        return;
    // A page already present is left alone, so a repeated callback does not lay a second copy over
    // the first.
    if (!container->GetChild(PageName(page)))
        BuildPage(page, container);
}

void CMarriageLogic::DelContent(int page, CWidgetForm*& container)
{
    if (page < 0 || page >= kPages || !container)
        return;
    // Removing a page that is not there does nothing. AddContent can build it again later, in the
    // same place and with the same text.
    if (CWidget* form = container->GetChild(PageName(page)))
        form->removeFromParentAndCleanup(true);
}

// --- the hero's record ---

void CMarriageLogic::ReadMarryInfo(const SMarryInfo& info)
{
    SetMarryInfo(info);
    // The record's nValue2 is used as the ring here.
    RefreshRing(info.nValue2);
}

}  // namespace Dax
