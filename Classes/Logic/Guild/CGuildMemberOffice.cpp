// The members tab's dialogs: the office dialog with its confirmation, the expulsion, and
// the recruiting window with the nearby players and the world search's results.

#include <algorithm>
#include <map>

#include "Eneity/CPlayer.h"
#include "Eneity/EntityManager/EntityManager.h"
#include "Eneity/Role/Role.h"
#include "Engine/NinePatch.h"
#include "Engine/SpriteFrameCache.h"
#include "Logic/Guild/CGuildManager.h"
#include "Logic/Guild/CGuildMemberList.h"
#include "Logic/Guild/CGuildUI.h"
#include "Logic/Guild/GuildGrowUtil.h"
#include "Logic/Guild/GuildMemberShared.h"
#include "Message/MsgIds.h"
#include "SDK/core/CDataBuff.h"
#include "SDK/core/Events.h"
#include "SDK/gui/CEditbox.h"
#include "SDK/gui/CScrollWidget.h"
#include "SDK/gui/CStaticImage.h"
#include "Utility/Utility.h"

namespace Dax {

using namespace guildgrow;
using namespace guildmembers;

namespace {

// The hint is recognised by comparing the box's text with this one, so a box showing exactly this
// text counts as empty.
const int kSearchHint = 101720029;
const char* const kOfficeBox = "currency_checkbox_grid";
const int kLevelWord = 101520007;

// Gives null when the picture or the row is missing. The mark takes the row's size and becomes its
// child; the caller keeps a reference so that it can remove it later.
engine::NinePatch* Highlight(CWidget* row, int z)
{
    engine::SpriteFrame* frame = engine::SpriteFrameCache::getInstance()->spriteFrameByName("currency_btn2.png");
    if (!frame || !row)
        return nullptr;
    const engine::Rect& rect = frame->getRect();
    engine::NinePatch* mark = engine::NinePatch::createWithSpriteFrame(
        frame, engine::Rect(rect.origin.x + PixelToPhysical(3), rect.origin.y + PixelToPhysical(3),
                            PixelToPhysical(24), PixelToPhysical(24)));
    if (!mark)
        return nullptr;
    mark->setContentSize(row->getContentSize());
    mark->setAnchorPoint(engine::Vec2(0, 0));
    row->addChild(mark, z);
    return mark;
}

// Expulsion and invitation share this form: the message id, then the guild's id, then the player's
// id. The order of the two ids matters, as both have the same type.
void SendIds(unsigned int id, unsigned long long first, unsigned long long second)
{
    CDataBuff out;
    out.PushInt(static_cast<int>(id));
    out.PushUInt64(first);
    out.PushUInt64(second);
    SendMsgToServer(out.GetData(), static_cast<unsigned int>(out.GetLength()));
}

}  // namespace

// ---- offices and expulsion ----

void CGuildMemberList::OnClickMemberFun(CWidget* button)
{
    // A hero without an office gets no dialog, although the row's button is there for everyone.
    const CGuildManager* guilds = CGuildManager::GetInstance();
    if (!guilds || guilds->GetCurrentPower() < 1)
        return;
    // A choice left from an earlier dialog must not be applied to the member clicked now.
    m_nChosenOffice = 0;
    // The button carries no id itself; its parent is the row, whose name is the member's id.
    CWidget* row = button ? dynamic_cast<CWidget*>(button->getParent()) : nullptr;
    if (!row)
        return;
    const unsigned long long id = IdOfName(row->GetName());
    if (id == HeroId()) {
        Notice(2, 101720045);
        return;
    }
    // The dialog and its confirmation find their target through this field. If the dialog is
    // already open, only the target changes and the window is kept.
    m_llSelectedMemberId = id;
    if (m_office.GetWindow())
        return;
    if (!m_office.Load(kOfficeLayout) || !m_office.Place(800))
        return;
    CWidgetForm* form = m_office.GetWindow();
    if (CButton* close = Child<CButton>(form, "currency_btn_close_u21"))
        close->SetEventListener(this, Cb(&CGuildMemberList::onClickZhiWeiClose));
    // Boxes 11 to 16 stand for offices 1 to 6. The number in the name is all that onClickZhiWei
    // has to tell them apart.
    for (int n = 11; n <= 16; ++n) {
        const std::string name = kOfficeBox + std::to_string(n);
        if (CCheckbox* box = Child<CCheckbox>(form, name.c_str()))
            box->SetEventListener(this, Cb(&CGuildMemberList::onClickZhiWei));
    }
    const struct {
        const char* name;
        int text;
    } texts[] = {{"static_txt3", 102510042},  {"static_txt4", 102510041},  {"static_txt12", 102510034},
                 {"static_txt9", 102510037},  {"static_txt10", 102510036}, {"static_txt11", 102510035},
                 {"static_txt5", 102510040},  {"static_txt6", 102510039},  {"static_txt7", 102510038},
                 {"static_txt13", 102510033}, {"static_txt14", 102510032}};
    for (const auto& t : texts)
        if (CStaticText* label = Show(form, t.name, UIText(t.text)))
            label->SetReturnWidth(label->getContentSize().width);
    if (CStaticText* label = Child<CStaticText>(form, "static_txt2"))
        label->SetReturnWidth(label->getContentSize().width);
    if (CButton* apply = Child<CButton>(form, "currency_btn411")) {
        apply->SetText(UIText(102510031));
        apply->SetEventListener(this, Cb(&CGuildMemberList::OnClickModify));
    }
}

// The boxes are separate widgets, so the single choice is kept here: when a box of another name is
// clicked, the one held before is toggled and the new one takes its place.
void CGuildMemberList::onClickZhiWei(CWidget* checkBox)
{
    CCheckbox* box = dynamic_cast<CCheckbox*>(checkBox);
    if (!box)
        return;
    if (m_pChosenCheckbox && m_pChosenCheckbox->GetName() != box->GetName())
        m_pChosenCheckbox->SetIsSelected(!m_pChosenCheckbox->GetIsSelected());
    m_pChosenCheckbox = box;
    // The number behind the prefix is stored unchanged, so currency_checkbox_grid13 gives 13,
    // which is later sent as office 3.
    m_nChosenOffice = NumberFrom(box->GetName(), std::string(kOfficeBox).size());
}

// Asks for closing first and then, if a box was chosen, for the confirmation. The choice survives
// the closing because ClosePowerUI clears the checkbox pointer but not m_nChosenOffice.
void CGuildMemberList::OnClickModify(CWidget*)
{
    Post(MsgId::kGuildOfficeClose);
    if (m_nChosenOffice > 0)
        Post(MsgId::kGuildOfficeOpen);
}

void CGuildMemberList::onClickZhiWeiClose(CWidget*) { Post(MsgId::kGuildOfficeClose); }

// Works from two fields set earlier, the chosen box and the selected member, and leaves early when
// either is unusable.
void CGuildMemberList::OpenZhiWeriUI()
{
    // A number outside the six boxes is reset to 0, so it cannot be taken for a choice later.
    if (m_nChosenOffice < 11 || m_nChosenOffice > 16) {
        m_nChosenOffice = 0;
        return;
    }
    // A confirmation still open belongs to an earlier choice. It is closed without asking for a
    // redraw, as a new one follows at once.
    if (m_confirm.GetWindow())
        _CloseConfirm();
    if (!m_confirm.Load(kConfirmLayout) || !m_confirm.Place(800))
        return;
    CWidgetForm* form = m_confirm.GetWindow();
    if (CButton* cancel = Child<CButton>(form, "currency_btn212")) {
        cancel->SetText(UIText(103110015));
        cancel->SetEventListener(this, Cb(&CGuildMemberList::OnQueDingCancel));
    }
    if (CButton* ok = Child<CButton>(form, "currency_btn211")) {
        ok->SetText(UIText(103110014));
        ok->SetEventListener(this, Cb(&CGuildMemberList::OnQueDingOK));
    }
    // The member may have left the list since the dialog was opened. Then a notice is shown and
    // the window just loaded is closed again.
    const GuildMemberInfo* member = GetMemberInfo(m_llSelectedMemberId);
    if (!member) {
        Notice(1, 101720041);
        m_confirm.Close();
        return;
    }
    // Only box 11, which is office 1, waits for the player's answer. For the others the
    // appointment is sent at once and the texts below are never filled in.
    if (m_nChosenOffice != 11) {
        OnQueDingOK(nullptr);
        return;
    }
    Show(form, "static_txt", UIText(101720040), kRed);
    Show(form, "static_txt2", UIText(101720039), kWhite);
    Show(form, "static_txt3", UIText(101720038) + member->memberName, kGreen);
    Show(form, "static_txt4", UIText(101720037) + std::to_string(member->memberLevel) + UIText(kLevelWord), kWhite);
    for (const auto& t : {std::make_pair("static_txt5", 101720036), std::make_pair("static_txt6", 101720035)})
        if (CStaticText* label = Show(form, t.first, UIText(t.second), kRed))
            label->SetReturnWidth(label->getContentSize().width);
}

// Reached from the OK button and directly from OpenZhiWeriUI. With no target or the hero as target
// it shows a notice and sends nothing; in both cases the closing is asked for at the end.
void CGuildMemberList::OnQueDingOK(CWidget*)
{
    if (m_llSelectedMemberId == 0 || m_llSelectedMemberId == HeroId()) {
        Notice(1, 101720034);
    } else if (m_nChosenOffice >= 11 && m_nChosenOffice <= 16) {
        CDataBuff out;
        out.PushInt(static_cast<int>(MsgId::kGuildAppoint));
        out.PushUInt64(OwnGuild());
        out.PushUInt64(m_llSelectedMemberId);
        // Turns the box number into the office the server expects, in one byte: 11 becomes 1 and
        // 16 becomes 6.
        out.PushChar(static_cast<char>(m_nChosenOffice - 10));
        SendMsgToServer(out.GetData(), static_cast<unsigned int>(out.GetLength()));
    }
    Post(MsgId::kGuildOfficeClose);
}

void CGuildMemberList::OnQueDingCancel(CWidget*) { Post(MsgId::kGuildOfficeClose); }

// The redraw lets the list show the office after an appointment. CloseUI uses _CloseConfirm
// instead, because its page is about to go.
void CGuildMemberList::CloseZhiWeriUI()
{
    _CloseConfirm();
    GotoSort(Guild_Class_Members, 0, 0);
}

void CGuildMemberList::_CloseConfirm()
{
    m_pChosenCheckbox = nullptr;
    m_confirm.Close();
}

void CGuildMemberList::ClosePowerUI()
{
    // The chosen box lives in the office dialog.
    m_pChosenCheckbox = nullptr;
    m_office.Close();
}

// Takes the member selected by a row click or by the office button. No selection, or the hero's
// own row, sends nothing.
void CGuildMemberList::OnTickUser(CWidget*)
{
    if (m_llSelectedMemberId == 0 || m_llSelectedMemberId == HeroId())
        return;
    SendIds(MsgId::kGuildExpel, OwnGuild(), m_llSelectedMemberId);
    // A second press then finds no selection and cannot send the same expulsion twice.
    m_llSelectedMemberId = 0;
}

// ---- recruiting ----

void CGuildMemberList::OpenZhaoPlayerUI()
{
    // The window is built only if it is not there yet; the rows are filled anew on each call.
    if (!m_recruit.GetWindow())
        _BuildRecruit();
    UpdateZhouWeiPlayer();
}

void CGuildMemberList::_BuildRecruit()
{
    if (!m_recruit.Load(kRecruitLayout) || !m_recruit.Place(600))
        return;
    CWidgetForm* form = m_recruit.GetWindow();
    Show(form, "static_txt", UIText(102510012));
    // A pick from an earlier opening would have no highlighted row in the new window.
    m_llPickedPlayerId = 0;
    const struct {
        const char* name;
        int text;
        WidgetCallBackOf listener;
    } buttons[] = {
        {"currency_btn211", 101720062, Cb(&CGuildMemberList::OnClickFindUser)},
        {"currency_btn411", 101720061, Cb(&CGuildMemberList::OnClickSeePlayerMessage)},
        {"currency_btn412", 101720060, Cb(&CGuildMemberList::OnClickAddUserToBang)},
        {"currency_btn413", 101720059, Cb(&CGuildMemberList::OnClickSeePlayerFront)},
        {"currency_btn414", 101720058, Cb(&CGuildMemberList::OnClickSeePlayerNext)},
        {"faction_paixu_u1", 101720057, Cb(&CGuildMemberList::OnClickPaiXuPlayer)},
        {"faction_paixu_u2", 101720056, Cb(&CGuildMemberList::OnClickPaiXuPlayer)},
        {"currency_btn_close_u1", 0, Cb(&CGuildMemberList::OnCloseFindUI)},
    };
    for (const auto& b : buttons)
        if (CButton* button = Child<CButton>(form, b.name)) {
            // The close button has text id 0 and keeps what its layout gives it.
            if (b.text)
                button->SetText(UIText(b.text));
            if (b.text == 101720059)
                button->SetReturnWidth(button->getContentSize().width);
            button->SetEventListener(this, b.listener);
        }
    if (CEditbox* box = Child<CEditbox>(form, "edit_box")) {
        // The box starts with the hint as its real text. The two listeners below take it out and
        // put it back as the player enters and leaves the box.
        box->SetText(UIText(kSearchHint));
        box->SetColor(255, 255, 255);
        box->SetEventListener(this, static_cast<ObjectTextHandler>(&CGuildMemberList::OnClickFindEdit));
        box->SetDetachListener(this, Cb(&CGuildMemberList::OnClickFindPlayer));
    }
}

// An empty box, a missing box and a box with the hint give the same result, so callers need a
// single test for nothing typed.
std::string CGuildMemberList::_TypedText() const
{
    CEditbox* box = Child<CEditbox>(m_recruit.GetWindow(), "edit_box");
    const std::string text = box ? box->GetText() : std::string();
    return text == UIText(kSearchHint) ? std::string() : text;
}

// Rebuilds the whole row list on each call: it gathers the players, orders them through the
// multimap's keys and builds the rows of one page. Does nothing while the window is closed, so a
// late search answer does no harm.
void CGuildMemberList::UpdateZhouWeiPlayer()
{
    CWidgetForm* form = m_recruit.GetWindow();
    if (!form)
        return;
    ClearUserFormList();
    const std::string typed = _TypedText();
    // The rows are rebuilt and the highlight is gone, so the pick goes with them; otherwise an
    // invitation could reach a player no longer marked.
    m_llPickedPlayerId = 0;
    // Keys compare as text, so levels order as text too (10 before 9).
    std::multimap<std::string, OtherPlayerInfo> entries;
    const auto add = [&](unsigned long long id, const std::string& name, unsigned int level) {
        OtherPlayerInfo p;
        p.playerId = id;
        p.name = name;
        p.level = level;
        // Sort type 2 uses the level as key and any other value uses the name. Players with equal
        // keys keep the order in which they were added.
        entries.insert({m_nRecruitSort == 2 ? std::to_string(level) : name, p});
    };
    // The typed text only chooses the source: empty takes the players nearby, anything else takes
    // the stored search results, without comparing them with the text.
    if (typed.empty()) {
        if (CEntityManager* entities = CEntityManager::GetInstance())
            for (const auto& e : entities->GetEntityChache()) {
                CEntity* entity = e.second;
                if (!entity || !entity->Isa(ECT_PLAYER))
                    continue;
                CPlayer* player = dynamic_cast<CPlayer*>(entity);
                // Guild id 0 means the player is in no guild; those who have one are not offered.
                if (!player || player->GetBanghuiID() != 0)
                    continue;
                add(player->GetEntityID(), player->GetName(), player->GetLevel());
            }
    } else {
        for (const SearchPlayerInfo& s : m_searchResults)
            add(static_cast<unsigned long long>(s.llPlayerid), s.strPlayername,
                static_cast<unsigned int>(static_cast<unsigned short>(s.nLevel)));
    }
    CScrollWidget* area = Child<CScrollWidget>(form, "flip_area");
    if (!area)
        return;
    area->SetContainerMark(Child<CStaticImage>(form, "currency_icon_u11"), Child<CStaticImage>(form, "currency_icon_d11"));
    // Unlike the member list, this container is made new on each call, as ClearUserFormList has
    // dropped the old one.
    m_recruitContainer = CWidgetForm::Node(kContainerLayout);
    if (!m_recruitContainer)
        return;
    const int n = static_cast<int>(entries.size());
    m_nRecruitPageCount = std::max(1, (n + kRecruitRows - 1) / kRecruitRows);
    m_nRecruitPage = std::max(1, std::min(m_nRecruitPage, m_nRecruitPageCount));
    // Number 1 is the smallest key; page p shows numbers n-5p+1 to n-5p+5.
    const int lowest = n - kRecruitRows * m_nRecruitPage + 1;
    const unsigned long long hero = HeroId();
    float y = 0, last = 0;
    int number = 0;
    // With 12 players page 1 draws numbers 8 to 12 and page 3, whose lowest is -2, draws 1 and 2.
    // Later numbers are placed higher, so the greatest key stands on top, the reverse of the
    // member list.
    for (const auto& entry : entries) {
        ++number;
        if (number < lowest || number > lowest + kRecruitRows - 1)
            continue;
        const OtherPlayerInfo& p = entry.second;
        // The hero is left out only after being counted, so the page that would show the hero has
        // one row fewer.
        if (p.playerId == hero)
            continue;
        engine::RefPtr<CWidgetForm> row(CWidgetForm::Node(kRecruitRowLayout));
        if (!row)
            continue;
        row->setPosition(0, y);
        last = row->getContentSize().height;
        y += last;
        m_recruitRows.push_back(row);
        // The id travels in the row's name, and OnClickZhouWeiPlayer reads it from there.
        row->SetName(std::to_string(p.playerId));
        row->SetClickEventListener(this, static_cast<WidgetCallBack>(&CGuildMemberList::OnClickZhouWeiPlayer));
        if (CStaticText* name = Show(row.get(), "static_txt", p.name, kWhite))
            name->SetAlign(4);
        if (CStaticText* level = Show(row.get(), "static_txt2", std::to_string(p.level) + UIText(kLevelWord), kWhite))
            level->SetAlign(4);
        m_recruitContainer->addChild(row.get());
    }
    Show(form, "static_txt3", std::to_string(m_nRecruitPage) + "/" + std::to_string(m_nRecruitPageCount));
    const engine::Size view = area->getContentSize();
    m_recruitContainer->setContentSize(engine::Size(view.width, y));
    // Puts the top of the rows at the top of the area, also when they fill only part of it.
    m_recruitContainer->setPositionY(view.height - y);
    area->SetContainer(m_recruitContainer.get());
    area->SetContainerSize(engine::Size(view.width, y));
    area->SetDirection(1);
    area->SetMinDistance(engine::Size(view.width, last));
}

// Releases from the inside outwards: the highlight hangs on a row and the rows hang in the
// container.
void CGuildMemberList::ClearUserFormList()
{
    engine::RemoveAndRelease(m_recruitHighlight);
    guildgrow::ReleaseRows(m_recruitRows);
    engine::RemoveAndRelease(m_recruitContainer);
}

void CGuildMemberList::CloseZhaoPlayerUI()
{
    _CloseRecruit();
    GotoSort(Guild_Class_Members, 0, 0);
}

// Leaves the sort, the page number and the search results alone, so they apply again at the next
// opening.
void CGuildMemberList::_CloseRecruit()
{
    ClearUserFormList();
    m_recruit.Close();
}

// The event is shared by the panels that search, so results for a panel other than number 2 are
// ignored. OnClickFindUser sends the same number with its request.
void CGuildMemberList::GetSearchPlayerList(Event& event)
{
    CWorldSearchOKEvt* done = dynamic_cast<CWorldSearchOKEvt*>(&event);
    const E_PANEL_TYPE kGuildPanel = 2;
    if (!done || event.name != CWorldSearchOKEvt::EventName || done->nPanelType != kGuildPanel)
        return;
    // The old results go before the new ones are fetched, so a failed search leaves an empty list
    // and not the previous one.
    m_searchResults.clear();
    const CWorldSearch* search = CWorldSearch::GetInstance();
    if (search && search->GetSearchList(kGuildPanel, m_searchResults))
        Post(MsgId::kGuildRecruitRefresh);
    else
        Notice(1, 101720028);
}

void CGuildMemberList::OnClickFindUser(CWidget*)
{
    CEditbox* box = Child<CEditbox>(m_recruit.GetWindow(), "edit_box");
    // With the hint still showing there is nothing to search for: the box is emptied, the old
    // results are dropped and the refresh lists the players nearby.
    if (box && box->GetText() == UIText(kSearchHint)) {
        box->SetText(std::string());
        m_searchResults.clear();
        Post(MsgId::kGuildRecruitRefresh);
        return;
    }
    // The answer does not come back here but as the event that GetSearchPlayerList handles.
    ReqSearchInfo request;
    request.nSearchMode = 0;
    request.nPanelType = 2;
    request.strName = box ? box->GetText() : std::string();
    if (CWorldSearch* search = CWorldSearch::GetInstance())
        search->SearchToWorld(request);
}

// Shared by the two buttons that need a picked player. Without one, the notice depends on the
// action and on whether there are rows to pick from, which makes four texts.
void CGuildMemberList::_PickedAction(bool invite)
{
    if (m_llPickedPlayerId == 0) {
        const bool rows = !m_recruitRows.empty();
        Notice(1, invite ? (rows ? 101720031 : 101720030) : (rows ? 101720032 : 101720033));
        return;
    }
    if (invite) {
        SendIds(MsgId::kGuildInvite, OwnGuild(), m_llPickedPlayerId);
    } else {
        // The record is asked for in two messages that differ in their last byte, 0 and then 1.
        for (char kind : {0, 1}) {
            CDataBuff out;
            out.PushInt(static_cast<int>(MsgId::kPlayerRecordRequest));
            out.PushUInt64(m_llPickedPlayerId);
            out.PushChar(kind);
            SendMsgToServer(out.GetData(), static_cast<unsigned int>(out.GetLength()));
        }
    }
    // The pick is used up by the action, so a second press asks for a new choice instead of
    // repeating the message.
    engine::RemoveAndRelease(m_recruitHighlight);
    m_llPickedPlayerId = 0;
}

void CGuildMemberList::OnClickSeePlayerMessage(CWidget*) { _PickedAction(false); }

void CGuildMemberList::OnClickAddUserToBang(CWidget*) { _PickedAction(true); }

void CGuildMemberList::OnClickSeePlayerFront(CWidget*)
{
    if (m_nRecruitPage >= 2) {
        --m_nRecruitPage;
        Post(MsgId::kGuildRecruitRefresh);
    }
}

// The page may go one past the last, as UpdateZhouWeiPlayer clamps it: on page 2 of 2 it becomes 3
// and the refresh sets it back to 2.
void CGuildMemberList::OnClickSeePlayerNext(CWidget*)
{
    if (m_nRecruitPage > m_nRecruitPageCount) {
        m_nRecruitPage = m_nRecruitPageCount;
        return;
    }
    ++m_nRecruitPage;
    Post(MsgId::kGuildRecruitRefresh);
}

// faction_paixu_u1 stores 1 and orders by name, faction_paixu_u2 stores 2 and orders by level. The
// page number is kept.
void CGuildMemberList::OnClickPaiXuPlayer(CWidget* button)
{
    if (!button)
        return;
    m_nRecruitSort = NumberFrom(button->GetName(), std::string("faction_paixu_u").size());
    Post(MsgId::kGuildRecruitRefresh);
}

// Resets the pick and the sort, which _CloseRecruit does not touch, and leaves the closing itself
// to the message.
void CGuildMemberList::OnCloseFindUI(CWidget*)
{
    m_llPickedPlayerId = 0;
    m_nRecruitSort = 0;
    Post(MsgId::kGuildRecruitClose);
}

// The pick is stored even when no highlight can be made. The old mark is removed first, so at most
// one row is marked.
void CGuildMemberList::OnClickZhouWeiPlayer(CWidget* row)
{
    if (!row)
        return;
    m_llPickedPlayerId = IdOfName(row->GetName());
    engine::RemoveAndRelease(m_recruitHighlight);
    m_recruitHighlight = Highlight(row, -1);
}

// Clears the box when its text is the hint, so the player does not have to delete it; text the
// player has typed is left alone.
void CGuildMemberList::OnClickFindEdit(const std::string& text)
{
    if (text != UIText(kSearchHint))
        return;
    if (CEditbox* box = Child<CEditbox>(m_recruit.GetWindow(), "edit_box"))
        box->SetText(std::string());
}

// Puts the hint back into a box left empty. _TypedText reads both states as empty, so the list's
// source does not change.
void CGuildMemberList::OnClickFindPlayer(CWidget* editBox)
{
    CEditbox* box = dynamic_cast<CEditbox*>(editBox);
    if (box && box->GetText().empty())
        box->SetText(UIText(kSearchHint));
}

}  // namespace Dax
