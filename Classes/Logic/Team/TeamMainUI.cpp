/*
 * Drives the team window and its three tabs: the hero's own team, the teams of the map and the
 * players of the map. Init asks the server for the lists and then builds the widgets; redraws read
 * from CRoleTeam and CCurrentMapTeam, not from the message that triggered them. On the own-team
 * tab a tapped portrait becomes the pick, kept as a slot and a player id, and the option buttons
 * act on it. Because the list can change between tap and button, the id decides who is meant and
 * the slot is looked up again.
 */
#include "Logic/Team/TeamMainUI.h"

#include <algorithm>
#include <string>

#include "Config/CEquipment.h"
#include "Config/LanguageWordsMgr.h"
#include "Eneity/Role/Role.h"
#include "Eneity/TempletMgr.h"
#include "Engine/Files.h"
#include "Engine/Layer.h"
#include "Engine/Log.h"
#include "Engine/Sprite.h"
#include "Engine/SpriteFrameCache.h"
#include "Engine/TextureCache.h"
#include "Logic/Friend/FriendsLogic.h"
#include "Logic/Team/CurrentMapTeam.h"
#include "Logic/Team/RoleTeam.h"
#include "Message/CPublicDispatcher.h"
#include "Message/MsgIds.h"
#include "SDK/Map/DMapInfo.h"
#include "SDK/core/CDataBuff.h"
#include "SDK/core/CDataParse.h"
#include "SDK/core/CLog.h"
#include "SDK/core/CLoging.h"
#include "SDK/core/Events.h"
#include "SDK/gui/CButton.h"
#include "SDK/gui/CIcon.h"
#include "SDK/gui/CRadioGroup.h"
#include "SDK/gui/CStaticImage.h"
#include "SDK/gui/CStaticText.h"
#include "SDK/gui/CWidgetForm.h"
#include "Utility/FileExist.h"
#include "Utility/SendMsg.h"
#include "Utility/Utility.h"
#include "World/GameMap.h"

namespace Dax {

const char* const CTeamMainUI::kLayout = "ui/party.ui";
const char* const CTeamMainUI::kSheet = "ui/party.plist";
const char* const CTeamMainUI::kTexture = "ui/party.pvr";
const char* const CTeamMainUI::kListLayout = "ui/party_form.ui";
const char* const CTeamMainUI::kContainerLayout = "ui/party_container.ui";
const char* const CTeamMainUI::kRowLayout = "ui/party_list.ui";
const char* const CTeamMainUI::kPortraitLayout = "ui/party_new_icon.ui";

namespace {

const char* const kClassLog = "CTeamMainUI.log";
const char* const kTabNames[3] = {"currency_btn501", "currency_btn502", "currency_btn503"};
const char* const kPageNames[3] = {"form_wodeduiwu", "form_fujinduiwu", "form_fujinwanjia"};

// The option buttons 211 .. 216 by their index in the window.
enum { kQuit = 0, kFire = 1, kInvite = 2, kAppoint = 3, kAddFriend = 4, kSee = 5 };

void RaiseOperator(int state) { RaiseOperatorEvent(CTeamMainUI::kOperation, state); }

void RaisePosition(unsigned long long memberId)
{
    CTeamPositionUpdateEvent event;
    event.llMemberId = memberId;
    event.nKind = 2;
    if (CPublicDispatcher* bus = CPublicDispatcher::GetInstance())
        bus->DispatchEvent(event);
}

// Without a hero this is 0, so _SelectRoleTeam then enables the see button for any nonzero id.
unsigned long long HeroId()
{
    CRole* hero = CRole::GetInstance();
    return hero ? hero->GetEntityID() : 0;
}

// Null for an id of 0 or below, for an id without a template and for a template that is not
// equipment. The portrait code treats these cases alike and falls back to its default.
CEquipment* EquipmentTemplate(int templateId)
{
    CTempletMgr* templates = CTempletMgr::GetInstance();
    if (!templates || templateId <= 0)
        return nullptr;
    return dynamic_cast<CEquipment*>(templates->GetTempletObj(ECT_ITEM, static_cast<unsigned int>(templateId)));
}

// A picture file into an icon, or the icon hidden and the file reported.
void PutPicture(CIcon* icon, const std::string& path, const char* report)
{
    engine::Files* files = engine::Files::getInstance();
    // The existence test comes first, so that no sprite is tried for a file that is not there;
    // both a missing file and a failed creation end in the report below.
    engine::Sprite* sprite =
        files && IsFileExsit(files->fullPathForFilename(path)) ? engine::Sprite::create(path) : nullptr;
    if (sprite) {
        icon->setVisible(true);
        icon->SetForeImage(sprite);
    } else {
        ReportNoFileInfo(report, path.c_str());
        icon->setVisible(false);
    }
}

void Show(CWidget* widget, bool visible)
{
    if (widget)
        widget->setVisible(visible);
}

}  // namespace

// The queries for the map's teams and the map's players share this body and differ only in the id.
void CTeamMainUI::_SendEmptyString(unsigned int id)
{
    CDataBuff request;
    request.PushInt(static_cast<int>(id));
    request.PushString(std::string());
    SendMsgToServer(request.GetData(), static_cast<unsigned int>(request.GetLength()));
}

// Asks for one player in two requests that are equal but for the last byte, 0 in the first and 1
// in the second.
void CTeamMainUI::_SendPlayerRecord(unsigned long long playerId)
{
    for (char part = 0; part < 2; ++part) {
        CDataBuff request;
        request.PushInt(static_cast<int>(MsgId::kPlayerRecordRequest));
        request.PushUInt64(playerId);
        request.PushChar(part);
        SendMsgToServer(request.GetData(), static_cast<unsigned int>(request.GetLength()));
    }
}

CTeamMainUI::CTeamMainUI() {}

// The window is closed before its sheet and texture are released, since its widgets may draw from
// them until then. State 2 is the counterpart of the state 1 raised when the window has been
// placed.
CTeamMainUI::~CTeamMainUI()
{
    m_window.Close();
    m_pTeamListForm = nullptr;
    m_pPlayerListForm = nullptr;
    engine::SpriteFrameCache::getInstance()->removeSpriteFramesFromFile(kSheet);
    engine::TextureCache::getInstance()->removeTextureForKey(kTexture);
    RaiseOperator(2);
    _ForgetWidgets();
}

// Drops pointers and deletes nothing. It belongs right after the window is closed: the other
// methods tell by a null pointer that their widgets are gone, and a pointer left standing would
// lead them to a dead widget.
void CTeamMainUI::_ForgetWidgets()
{
    m_pClose = nullptr;
    m_pTitle = nullptr;
    m_pTab = nullptr;
    std::fill(m_pTabButtons, m_pTabButtons + 3, nullptr);
    std::fill(m_pPages, m_pPages + 3, nullptr);
    m_pOptionArea = nullptr;
    m_pCaption = nullptr;
    m_pAutoInvite = nullptr;
    m_pAutoApply = nullptr;
    std::fill(m_pBoxCaptions, m_pBoxCaptions + 2, nullptr);
    std::fill(m_pOptions, m_pOptions + 6, nullptr);
    for (SSlot& slot : m_slots)
        slot = SSlot();
    std::fill(m_pPortrait, m_pPortrait + kSlots, nullptr);
    std::fill(m_llPortraitMember, m_llPortraitMember + kSlots, 0ULL);
    std::fill(m_pBonusIcons, m_pBonusIcons + 2, nullptr);
    std::fill(m_pBonusOff, m_pBonusOff + 2, nullptr);
    std::fill(m_pBonusOn, m_pBonusOn + 2, nullptr);
    std::fill(m_pBonusTexts, m_pBonusTexts + 4, nullptr);
    std::fill(m_pTeamHolders, m_pTeamHolders + 2, nullptr);
    std::fill(m_pPlayerHolders, m_pPlayerHolders + 2, nullptr);
    std::fill(m_pTeamButtons, m_pTeamButtons + 4, nullptr);
    std::fill(m_pPlayerButtons, m_pPlayerButtons + 4, nullptr);
    m_pTeamListForm = nullptr;
    m_pPlayerListForm = nullptr;
    m_teamList = SList();
    m_playerList = SList();
}

bool CTeamMainUI::_HeroInTeam() const
{
    CRole* hero = CRole::GetInstance();
    // Troop id 0 means that the hero has no team; the button handlers apply the same rule.
    return hero && hero->GetTroopID() != 0;
}

void CTeamMainUI::_Notice(int textId) { SendNoticeMsg(1, UIText(textId).c_str()); }

// Same text lookup as _Notice, but the text travels as an event over the dispatcher; without a
// dispatcher nothing is shown.
void CTeamMainUI::_ReportNotice(int textId)
{
    CReportMessageEvent event;
    event.nType = 1;
    event.strText = UIText(textId);
    if (CPublicDispatcher* bus = CPublicDispatcher::GetInstance())
        bus->DispatchEvent(event);
}

// ---- opening and closing ----

bool CTeamMainUI::Init()
{
    // Added before the layout is loaded, so the frames are there when the widgets are made. The
    // destructor takes them out again.
    engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(kSheet);
    CRole* hero = CRole::GetInstance();
    CDataBuff team;
    team.PushInt(static_cast<int>(MsgId::kTeamInfoQuery));
    // Sent with 0 when there is no hero or no team; the query goes out in either case, unlike the
    // one in _TabClickEvent.
    team.PushUInt64(hero ? hero->GetTroopID() : 0);
    SendMsgToServer(team.GetData(), static_cast<unsigned int>(team.GetLength()));
    _SendEmptyString(MsgId::kTeamListQuery);
    _SendEmptyString(MsgId::kTeamPlayersQuery);
    // The three queries are already on their way here, so a failed build does not take them back.
    if (_InitTeamMainUI())
        return true;
    ::SendMsg(MsgId::kTeamWindowClose, nullptr, 0);
    return false;
}

bool CTeamMainUI::_InitTeamMainUI()
{
    if (m_window.GetWindow() || !m_window.Load(kLayout))
        return false;
    m_window.Bind("currency_btn_close_u1", m_pClose);
    m_window.Bind("static_txt_biaoti", m_pTitle);
    m_window.Bind("lable_party", m_pTab);
    // Tab button 0 is bound in _InitRoleTeam together with its page, so it may be used only after
    // that method has succeeded.
    m_window.Bind(kTabNames[1], m_pTabButtons[1]);
    m_window.Bind(kTabNames[2], m_pTabButtons[2]);
    // From here on each stage runs only if the ones before it succeeded, because && stops at the
    // first false. That is why the lines after the failure branch can use the widgets unchecked.
    bool built = m_window.AllBound();
    if (!built)
        engine::Log::print("CTeamMainUI", "组队主UICTeamMainUI 有成员指针为NULL");
    // The my-team tab logs its own line.
    built = built && _InitRoleTeam();
    if (built && !(_InitMapTeam() && _InitMapPlayer())) {
        engine::Log::print("CTeamMainUI", "组队主UICTeamMainUI 有成员指针为NULL");
        built = false;
    }
    // A partly built window is given up as a whole, and the members that were bound so far are
    // cleared with it.
    if (!built) {
        m_window.Close();
        _ForgetWidgets();
        return false;
    }
    m_pTitle->SetText(UIText(101710021));
    // Selected before the listener is attached below, so this first choice cannot reach
    // _TabClickEvent.
    m_pTab->SetSelCheckBox(m_pTabButtons[0]);
    m_pTabButtons[2]->SetText(UIText(101710005));
    m_pTabButtons[1]->SetText(UIText(101710010));
    for (CCheckbox* box : m_pTabButtons)
        box->SetColor(245, 222, 179);
    m_pClose->SetEventListener(this, static_cast<WidgetCallBack>(&CTeamMainUI::_CloseBtnClicked));
    m_pTab->SetEventListener(this, static_cast<WidgetCallBack>(&CTeamMainUI::_TabClickEvent));
    if (!m_window.Place()) {
        _ForgetWidgets();
        return false;
    }
    // Raised only once the window stands; a build that fails earlier never announces it.
    RaiseOperator(1);
    return true;
}

// Returns 1 on every path, also for ids it does nothing with.
int CTeamMainUI::MessageProc(unsigned int id, const void* payload, unsigned int length)
{
    if (id == MsgId::kTeamMapLists || id == MsgId::kTeamMapTeamsChanged || id == MsgId::kTeamMapPlayersChanged) {
        CCurrentMapTeam* teams = CCurrentMapTeam::GetInstance();
        if (!teams)
            return 1;
        // Copied, so the list in the singleton stays as it is whatever the update does with its
        // argument.
        std::vector<SMapTeamInfo> copy = teams->GetMapTeamInfoVec();
        _UpdateMapTeamUI(copy);
        // Each of the three ids refreshes all three tabs, whichever list has changed.
        _UpdateUI();
        _UpdateMapPlayerUI();
    } else if (id == MsgId::kTeamSwitchesSet) {
        // A null payload counts as empty whatever length says, so the reads fail instead of
        // following the pointer.
        CDataParse in(payload, payload ? length : 0);
        const bool invite = in.ReadINT8() != 0;
        const bool apply = in.ReadINT8() != 0;
        // Two bytes or nothing: a short message leaves the boxes as they are.
        if (in.Failed())
            return 1;
        // Only the boxes are set here. CRoleTeam holds its own copy of both switches, from which
        // _InitRoleTeam fills the boxes when the window opens.
        if (m_pAutoInvite && m_pAutoApply) {
            m_pAutoInvite->SetIsSelected(invite);
            m_pAutoApply->SetIsSelected(apply);
        }
    }
    return 1;
}

// ---- the my-team tab ----

bool CTeamMainUI::_InitRoleTeam()
{
    m_window.Bind(kTabNames[0], m_pTabButtons[0]);
    m_window.Bind(kPageNames[0], m_pPages[0]);
    m_window.Bind("static_txt_wbxx", m_pCaption);
    m_window.Bind("form_dwcz", m_pOptionArea);
    m_window.Bind("currency_checkbox_grid11", m_pAutoInvite);
    m_window.Bind("currency_checkbox_grid12", m_pAutoApply);
    m_window.Bind("static_txt_zdsz01", m_pBoxCaptions[0]);
    m_window.Bind("static_txt_zdsz02", m_pBoxCaptions[1]);
    for (int i = 0; i < 6; ++i)
        m_window.Bind(("currency_btn21" + std::to_string(i + 1)).c_str(), m_pOptions[i]);
    for (int s = 0; s < kSlots; ++s) {
        const std::string n = std::to_string(s + 1);
        // Forms and frames are numbered from 1, but the three texts have no number in the first
        // slot and count from 1 after it. Slot 0 gives form_cyzs01 and static_txt_mc, slot 2 gives
        // form_cyzs03 and static_txt_mc2.
        const std::string tail = s == 0 ? std::string() : std::to_string(s);
        SSlot& slot = m_slots[s];
        m_window.Bind(("form_cyzs0" + n).c_str(), slot.pForm);
        // The captain is the first entry of the list, so only slot 0 has this frame. In the other
        // slots the pointer stays null and Show skips it.
        if (s == 0)
            m_window.Bind("party_frame_dz1", slot.pCaptain);
        m_window.Bind(("party_frame_yl" + n).c_str(), slot.pFar);
        m_window.Bind(("party_icon_mcbjt" + n).c_str(), slot.pHighlight);
        m_window.Bind(("static_txt_mc" + tail).c_str(), slot.pName);
        m_window.Bind(("static_txt_dj" + tail).c_str(), slot.pLevel);
        m_window.Bind(("static_txt_ditu" + tail).c_str(), slot.pLine);
    }
    const char* const kinds[2] = {"exp", "hp"};
    // Row 0 is exp and owns texts 0 and 1, row 1 is hp and owns texts 2 and 3. In each pair the
    // even one takes the percentage and the odd one the head count, as _SetExpHp writes them.
    for (int k = 0; k < 2; ++k) {
        const std::string kind = kinds[k];
        m_window.Bind(("icon_" + kind).c_str(), m_pBonusIcons[k]);
        m_window.Bind(("party_btn_" + kind + "_u1").c_str(), m_pBonusOff[k]);
        m_window.Bind(("party_btn_" + kind + "_d1").c_str(), m_pBonusOn[k]);
        m_window.Bind(("static_txt_" + kind).c_str(), m_pBonusTexts[2 * k]);
        m_window.Bind(("static_txt_" + kind + "01").c_str(), m_pBonusTexts[2 * k + 1]);
    }
    if (!m_window.AllBound()) {
        engine::Log::print("CTeamMainUI", "组队主UICTeamMainUI::_InitRoleTeam 有成员指针为NULL");
        return false;
    }
    // Off until a member is picked; _SelectRoleTeam and _UpdateOptionAreaBtnState switch it
    // afterwards.
    m_pOptions[kSee]->SetIsEnable(false);
    m_pCaption->SetText(UIText(101710011));
    // In the order of the option enum. The first label is only a starting value:
    // _UpdateOptionAreaBtnState replaces it, and _QuitBtnClicked acts on the replaced text.
    static const int kLabels[6] = {101710017, 101710016, 101710015, 101710014, 101710013, 101710012};
    for (int i = 0; i < 6; ++i)
        m_pOptions[i]->SetText(UIText(kLabels[i]));
    m_pBoxCaptions[0]->SetText(UIText(101710019));
    m_pBoxCaptions[1]->SetText(UIText(101710018));
    m_pTabButtons[0]->SetText(UIText(101710020));
    m_pTab->reorderChild(m_pPages[0], 2);
    _SetShowFlag(false);
    _SetExpHpShowFlag(false);
    CRoleTeam* team = CRoleTeam::GetInstance();
    // Without a team object both boxes start ticked, the same as the defaults of CRoleTeam.
    m_pAutoInvite->SetIsSelected(team ? team->GetAuroInvite() : true);
    m_pAutoApply->SetIsSelected(team ? team->GetAutoApply() : true);
    // Index i must mean the same option here, in kLabels and in the enum, so a new option has to
    // be entered at the same place in all of them.
    static const WidgetCallBack kHandlers[6] = {
        static_cast<WidgetCallBack>(&CTeamMainUI::_QuitBtnClicked),
        static_cast<WidgetCallBack>(&CTeamMainUI::_FireBtnClicked),
        static_cast<WidgetCallBack>(&CTeamMainUI::_AddTeamMemberBtnClicked),
        static_cast<WidgetCallBack>(&CTeamMainUI::_AppointBtnClicked),
        static_cast<WidgetCallBack>(&CTeamMainUI::_AddFriendBtnClicked),
        static_cast<WidgetCallBack>(&CTeamMainUI::_SeeBtnClicked)};
    for (int i = 0; i < 6; ++i)
        m_pOptions[i]->SetEventListener(this, kHandlers[i]);
    m_pAutoInvite->SetEventListener(this, static_cast<WidgetCallBack>(&CTeamMainUI::_CheckGird1Click));
    m_pAutoApply->SetEventListener(this, static_cast<WidgetCallBack>(&CTeamMainUI::_CheckGird2Click));
    m_pBoxCaptions[0]->SetReturnWidth(PixelToPhysical(240.f));
    m_pBoxCaptions[1]->SetReturnWidth(PixelToPhysical(240.f));
    _UpdateUI();
    return true;
}

// Redraws the own-team tab from nothing: the slots are emptied, refilled from the list, and then
// the bonus and the pick are brought into line. The pick comes last because it is searched in the
// entries that were really shown.
void CTeamMainUI::_UpdateUI()
{
    _SetShowFlag(false);
    CRole* hero = CRole::GetInstance();
    CRoleTeam* team = CRoleTeam::GetInstance();
    // The slots are already hidden at this point, so without a hero or a team object the tab shows
    // no members.
    if (!hero || !team || !m_pOptionArea)
        return;
    // Only the first four entries have slots; a longer list is kept as the server sent it.
    const std::vector<STeamMemberInfo>& all = team->GetMemberInfoVec();
    // Six members give entries 0 to 3, two members give both. Being a copy, it can be emptied
    // below without touching the team.
    std::vector<STeamMemberInfo> shown(all.begin(), all.begin() + std::min<size_t>(all.size(), kSlots));
    if (hero->GetTroopID() == 0) {
        _UpdateOptionAreaBtnState(0);
        _SetExpHp(false, shown);
        // The hero's troop id outranks the list: members still stored are not shown, and the
        // emptied copy makes the search below drop the pick.
        shown.clear();
    } else if (!shown.empty()) {
        // The first slot that cannot be filled ends the loop, and the bonus is worked out only
        // when all of them were filled.
        bool filled = true;
        for (size_t i = 0; i < shown.size() && filled; ++i)
            filled = _InitTeamMember(shown[i], static_cast<int>(i));
        if (filled)
            _SetExpHp(true, shown);
    } else {
        _SetShowFlag(false);
        _SetExpHpShowFlag(false);
    }
    // The pick follows its member to his new slot, or goes with him. It stays without a
    // highlight (the refill hid them all); the option area has set view for it.
    int slot = -1;
    // If player 77 was picked in slot 2 and the member in slot 1 leaves, 77 is found at 1 and the
    // slot number becomes 1 while the id stays. A picked member who now stands behind the fourth
    // entry is not found, and his pick is dropped.
    if (m_nSelectSlot >= 0)
        for (size_t i = 0; i < shown.size() && slot < 0; ++i)
            if (shown[i].llPlayerId == m_llSelectMember)
                slot = static_cast<int>(i);
    if (slot < 0)
        _ClearMemberPick();
    else
        m_nSelectSlot = slot;
}

// Slot and id form one pick and are reset together; slot -1 is the mark for no pick that the
// button handlers test.
void CTeamMainUI::_ClearMemberPick()
{
    m_nSelectSlot = -1;
    m_llSelectMember = 0;
    for (SSlot& s : m_slots)
        Show(s.pHighlight, false);
    if (m_pOptions[kSee])
        m_pOptions[kSee]->SetIsEnable(false);
}

// Turns the pick into an index of the current list, which may have changed since the tap. It gives
// -1 without a pick and the list's size when the picked member is gone, which the handlers
// recognise as slot >= count. With 77 picked in slot 1 and now third in a list of three, the
// result is 2; if 77 has left that list, it is 3.
int CTeamMainUI::_PickedSlot(const CRoleTeam& team) const
{
    if (m_nSelectSlot == -1 || team.GetMemberIDByIndex(m_nSelectSlot) == m_llSelectMember)
        return m_nSelectSlot;
    const std::vector<STeamMemberInfo>& list = team.GetMemberInfoVec();
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i].llPlayerId == m_llSelectMember)
            return static_cast<int>(i);
    return static_cast<int>(list.size());
}

// Mode 0 is a hero without a team, 1 the captain, 2 any other member. The quit button is never
// disabled, only relabelled between creating and leaving; the captain has every other option, a
// plain member only adding friends and seeing, a hero without a team none.
void CTeamMainUI::_UpdateOptionAreaBtnState(unsigned char mode)
{
    if (!CLanguageWords::GetInstance())
        return;
    // Checked up front, so either all six buttons change or none does.
    for (CButton* b : m_pOptions)
        if (!b)
            return;
    m_pOptions[kQuit]->SetText(UIText(mode == 0 ? 101520012 : 101520013));
    const bool member = mode == 1 || mode == 2;
    // During a refill the slot number is still the one from before. If that member turns out to be
    // gone, _UpdateUI ends with _ClearMemberPick, which switches the button off again.
    m_pOptions[kSee]->SetIsEnable(member && m_nSelectSlot != -1);
    m_pOptions[kAddFriend]->SetIsEnable(member);
    m_pOptions[kAppoint]->SetIsEnable(mode == 1);
    m_pOptions[kInvite]->SetIsEnable(mode == 1);
    m_pOptions[kFire]->SetIsEnable(mode == 1);
}

void CTeamMainUI::_SelectRoleTeam(CWidget* widget)
{
    CRoleTeam* team = CRoleTeam::GetInstance();
    if (!widget || !team)
        return;
    // The portrait's name is its slot number, written by _InitMember, so parsing it gives the slot
    // back.
    const int slot = StringToInt(widget->GetName().c_str());
    m_nSelectSlot = slot;
    const bool shown = slot >= 0 && slot < kSlots && m_pPortrait[slot];
    // The id remembered with the portrait wins over the list, because the list may have changed
    // since the portrait was drawn. The pick is then the player who is seen in that slot, not the
    // one who has moved to its index.
    const unsigned long long id = shown ? m_llPortraitMember[slot] : team->GetMemberIDByIndex(slot);
    m_llSelectMember = id;
    // The hero's own portrait can be picked, but there is no looking up his own record.
    if (m_pOptions[kSee])
        m_pOptions[kSee]->SetIsEnable(id != HeroId());
    if (slot < 0 || slot >= kSlots)
        return;
    // One pass lights the tapped slot and puts out the other ones, so at most one highlight is
    // visible.
    for (int s = 0; s < kSlots; ++s)
        Show(m_slots[s].pHighlight, s == slot);
    RaisePosition(id);
}

void CTeamMainUI::_CloseBtnClicked(CWidget* widget)
{
    if (widget)
        ::SendMsg(MsgId::kTeamWindowClose, nullptr, 0);
}

void CTeamMainUI::_QuitBtnClicked(CWidget* widget)
{
    CRole* hero = CRole::GetInstance();
    CButton* button = dynamic_cast<CButton*>(widget);
    if (!button || !CLanguageWords::GetInstance() || !hero)
        return;
    // One button does two jobs and its label tells which: text 101520012 creates a team, 101520013
    // asks about leaving. _UpdateOptionAreaBtnState must set the label from the same two ids; with
    // any other text a tap does nothing.
    const std::string label = button->GetText();
    if (label == UIText(101520012)) {
        CDataBuff request;
        request.PushInt(static_cast<int>(MsgId::kTeamCreate));
        SendMsgToServer(request.GetData(), static_cast<unsigned int>(request.GetLength()));
    } else if (label == UIText(101520013)) {
        // Posted inside the client, not to the server. The fields are the four values
        // CSureCancelFrame::Init takes, and its sure button sends the first three. Flag 1 goes
        // with the hero leaving, 0 with the removal of another member in _FireBtnClicked.
        CDataBuff confirm;
        confirm.PushInt(static_cast<int>(MsgId::kTeamRemove));
        confirm.PushUInt64(hero->GetEntityID());
        confirm.PushChar(1);
        confirm.PushString(UIText(101520025));
        ::SendMsg(MsgId::kTeamConfirmOpen, confirm.GetData(), static_cast<unsigned int>(confirm.GetLength()));
    }
}

// The tests run from the general to the particular, each with its own notice: no team, not the
// captain, nobody picked, the captain himself picked, a member who has left, an entry without an
// id. Only a pick that passes them all opens the confirm dialog.
void CTeamMainUI::_FireBtnClicked(CWidget* widget)
{
    CRole* hero = CRole::GetInstance();
    if (!widget || !hero || !CLanguageWords::GetInstance())
        return;
    if (hero->GetTroopID() == 0) {
        _Notice(101520019);
        return;
    }
    CRoleTeam* team = CRoleTeam::GetInstance();
    if (!team)
        return;
    // Entry 0 of the list is the captain. An empty list gives 0 here, and the separate test keeps
    // that from ever matching a hero.
    const unsigned long long captain = team->GetMemberIDByIndex(0);
    if (captain == 0 || captain != hero->GetEntityID()) {
        _Notice(101520020);
        return;
    }
    const int count = static_cast<int>(team->GetMemberInfoVec().size());
    const int slot = _PickedSlot(*team);
    if (slot == -1)
        _Notice(101520015);
    else if (slot == 0)
        _Notice(101520022);
    else if (slot >= count)
        _Notice(101520023);
    else if (team->GetMemberIDByIndex(slot) == 0)
        _Notice(101520018);
    else {
        CDataBuff confirm;
        confirm.PushInt(static_cast<int>(MsgId::kTeamRemove));
        confirm.PushUInt64(team->GetMemberIDByIndex(slot));
        confirm.PushChar(0);
        confirm.PushString(UIText(101520024));
        ::SendMsg(MsgId::kTeamConfirmOpen, confirm.GetData(), static_cast<unsigned int>(confirm.GetLength()));
        // Dropped as soon as the question is put, whatever the answer; the player id has already
        // gone out with the message.
        _ClearMemberPick();
    }
}

void CTeamMainUI::_AddTeamMemberBtnClicked(CWidget* widget)
{
    if (widget)
        ::SendMsg(MsgId::kTeamInviteOpen, nullptr, 0);
}

// Works on the same pick as _FireBtnClicked, but a hero without a team or without the captain's
// place is turned away silently, and the request goes straight to the server without a confirm
// dialog.
void CTeamMainUI::_AppointBtnClicked(CWidget* widget)
{
    CRole* hero = CRole::GetInstance();
    CRoleTeam* team = CRoleTeam::GetInstance();
    if (!widget || !hero || hero->GetTroopID() == 0 || !CLanguageWords::GetInstance() || !team)
        return;
    const unsigned long long captain = team->GetMemberIDByIndex(0);
    if (captain == 0 || captain != hero->GetEntityID())
        return;
    const int count = static_cast<int>(team->GetMemberInfoVec().size());
    const int slot = _PickedSlot(*team);
    if (slot == -1)
        _Notice(101520015);
    else if (slot == 0)
        _Notice(101520016);
    else if (slot >= count)
        _Notice(101520017);
    else if (team->GetMemberIDByIndex(slot) == 0)
        _Notice(101520018);
    else {
        // The team's id comes first, then the id of the picked member.
        CDataBuff request;
        request.PushInt(static_cast<int>(MsgId::kTeamAppoint));
        request.PushUInt64(hero->GetTroopID());
        request.PushUInt64(team->GetMemberIDByIndex(slot));
        SendMsgToServer(request.GetData(), static_cast<unsigned int>(request.GetLength()));
        m_nSelectSlot = -1;
        m_llSelectMember = 0;
    }
}

void CTeamMainUI::_AddFriendBtnClicked(CWidget* widget)
{
    if (!widget || !CLanguageWords::GetInstance())
        return;
    // Has to come before _PickedSlot is used: a missing pick would pass through it as -1 and come
    // back from GetMemberIDByIndex as player 0.
    if (m_nSelectSlot == -1) {
        _Notice(101520015);
        return;
    }
    CRoleTeam* team = CRoleTeam::GetInstance();
    CRole* hero = CRole::GetInstance();
    CFriendsLogic* friends = CFriendsLogic::GetInstance();
    if (!team || !hero || !friends)
        return;
    const unsigned long long id = team->GetMemberIDByIndex(_PickedSlot(*team));
    // Compared by id and not by slot, since the hero can stand anywhere in the list.
    if (id == hero->GetEntityID())
        _Notice(101520014);
    else
        friends->AddFriend(id, 0);
}

void CTeamMainUI::_SeeBtnClicked(CWidget* widget)
{
    if (!widget)
        return;
    if (m_nSelectSlot == -1) {
        _Notice(101520021);
        return;
    }
    // The slot is looked up again, so a member who has moved since the tap is still the one asked
    // about.
    if (CRoleTeam* team = CRoleTeam::GetInstance())
        _SendPlayerRecord(team->GetMemberIDByIndex(_PickedSlot(*team)));
}

void CTeamMainUI::_CheckGird1Click(CWidget* widget)
{
    CCheckbox* box = dynamic_cast<CCheckbox*>(widget);
    if (!box || !m_pAutoInvite)
        return;
    const bool on = m_pAutoInvite->GetIsSelected();
    // Kept on the client as well as sent, so a window opened later starts with this choice.
    if (CRoleTeam* team = CRoleTeam::GetInstance())
        team->SetAutoInvite(on);
    CDataBuff request;
    request.PushInt(static_cast<int>(MsgId::kTeamAutoInviteSet));
    request.PushChar(on ? 1 : 0);
    SendMsgToServer(request.GetData(), static_cast<unsigned int>(request.GetLength()));
}

// The same steps as _CheckGird1Click for the applications switch, with its own box, setter and
// message id.
void CTeamMainUI::_CheckGird2Click(CWidget* widget)
{
    CCheckbox* box = dynamic_cast<CCheckbox*>(widget);
    if (!box || !m_pAutoApply)
        return;
    const bool on = m_pAutoApply->GetIsSelected();
    if (CRoleTeam* team = CRoleTeam::GetInstance())
        team->SetAutoApply(on);
    CDataBuff request;
    request.PushInt(static_cast<int>(MsgId::kTeamAutoApplySet));
    request.PushChar(on ? 1 : 0);
    SendMsgToServer(request.GetData(), static_cast<unsigned int>(request.GetLength()));
}

void CTeamMainUI::_TabClickEvent(CWidget* widget)
{
    (void)widget;
    // The last button of each map list stands for its whole tab; a click that arrives before both
    // tabs are built is dropped.
    if (!m_window.GetWindow() || !m_pTab || !m_pOptions[kSee] || !m_pTeamButtons[3] || !m_pPlayerButtons[3])
        return;
    for (int i = 0; i < 3; ++i)
        if (!m_pTabButtons[i] || !m_pPages[i])
            return;
    // Each branch clears the picks of the other two tabs and keeps its own, so a pick never
    // outlives the tab it was made on.
    const std::string selected = m_pTab->GetSelectedButton();
    if (selected == kTabNames[0]) {
        _ClearTeamPick();
        _ClearPlayerPick();
        _UpdateUI();
        // No query without a team here, where Init would send troop id 0.
        if (CRole* hero = CRole::GetInstance())
            if (hero->GetTroopID() != 0) {
                CDataBuff request;
                request.PushInt(static_cast<int>(MsgId::kTeamInfoQuery));
                request.PushUInt64(hero->GetTroopID());
                SendMsgToServer(request.GetData(), static_cast<unsigned int>(request.GetLength()));
            }
    } else if (selected == kTabNames[1]) {
        _ClearMemberPick();
        _ClearPlayerPick();
        m_pTeamButtons[3]->SetIsEnable(m_nSelectTeam != -1);
        if (CCurrentMapTeam* teams = CCurrentMapTeam::GetInstance()) {
            // The stored list is drawn at once, so the tab is not blank while the query sent below
            // is under way.
            std::vector<SMapTeamInfo> copy = teams->GetMapTeamInfoVec();
            _UpdateMapTeamUI(copy);
        }
        _SendEmptyString(MsgId::kTeamListQuery);
    } else if (selected == kTabNames[2]) {
        _ClearMemberPick();
        _ClearTeamPick();
        m_pPlayerButtons[3]->SetIsEnable(m_nSelectPlayer != -1);
        _UpdateMapPlayerUI();
        _SendEmptyString(MsgId::kTeamPlayersQuery);
    }
}

// ---- the member slots ----

void CTeamMainUI::_SetShowFlag(bool show)
{
    (void)show;
    // Empties every slot. The portrait is taken out of its form, and its pointer and id are reset
    // in the same step so that no later call reaches it; the frames and texts are only hidden and
    // serve the next fill.
    for (int i = 0; i < kSlots; ++i) {
        SSlot& slot = m_slots[i];
        if (slot.pForm && m_pPortrait[i])
            slot.pForm->removeChild(m_pPortrait[i], true);
        m_pPortrait[i] = nullptr;
        m_llPortraitMember[i] = 0;
        Show(slot.pForm, false);
        Show(slot.pCaptain, false);
        Show(slot.pFar, false);
        Show(slot.pHighlight, false);
        Show(slot.pName, false);
        Show(slot.pLevel, false);
        Show(slot.pLine, false);
    }
}

bool CTeamMainUI::_InitTeamMember(const STeamMemberInfo& entry, int slot)
{
    // The range test belongs here, because _InitMember indexes the slot arrays without one.
    return slot >= 0 && slot < kSlots && _InitMember(entry, slot);
}

bool CTeamMainUI::_InitMember(const STeamMemberInfo& entry, int index)
{
    CRole* hero = CRole::GetInstance();
    SSlot& slot = m_slots[index];
    if (!CLanguageWords::GetInstance() || !hero || !slot.pForm)
        return false;
    // Made before anything in the slot is changed, so a failure leaves the slot hidden, as
    // _SetShowFlag left it.
    CWidgetForm* portrait = GetMemberIconForm(entry);
    if (!portrait)
        return false;
    portrait->SetName(std::to_string(index));
    portrait->setTag(index);
    portrait->SetEventListener(this, static_cast<WidgetCallBack>(&CTeamMainUI::_SelectRoleTeam));
    // The negative order draws the portrait beneath the form's other children, such as the frames
    // and the highlight.
    slot.pForm->addChild(portrait, -1);
    m_pPortrait[index] = portrait;
    // Stored beside the portrait so that _SelectRoleTeam can name this player even after the list
    // has been replaced.
    m_llPortraitMember[index] = entry.llPlayerId;
    if (!entry.strName.empty())
        slot.pName->SetText(entry.strName);
    slot.pLevel->SetText(std::to_string(entry.nLevel) + UIText(101520007));
    GameMap* map = GameMap::GetInstance();
    // Stays null without a map object; the line is written only when the entry's map has a row
    // with a name.
    const CDMapItem* row = map ? map->GetDMapResInfo()->GetDMapItem(entry.nMapId) : nullptr;
    if (row && !row->GetMapName().empty())
        slot.pLine->SetText("[" + std::to_string(entry.nLine) + UIText(101520011));
    // The options depend on the hero's own place in the list: at index 0 he is the captain and
    // gets mode 1, anywhere else mode 2.
    if (entry.llPlayerId == hero->GetEntityID())
        _UpdateOptionAreaBtnState(index == 0 ? 1 : 2);
    Show(slot.pName, true);
    Show(slot.pLevel, true);
    Show(slot.pLine, true);
    Show(slot.pCaptain, true);
    Show(slot.pForm, true);
    return true;
}

// The portrait is returned without a parent, name, tag or listener; _InitMember adds all of these.
// Null means that the layout or one of its three pictures could not be had.
CWidgetForm* CTeamMainUI::GetMemberIconForm(const STeamMemberInfo& entry)
{
    CWidgetForm* portrait = CWidgetForm::Node(kPortraitLayout);
    if (!portrait)
        return nullptr;
    CIcon* body = dynamic_cast<CIcon*>(portrait->GetChild("icon_nanjuese"));
    CIcon* maleWeapon = dynamic_cast<CIcon*>(portrait->GetChild("icon_nanwuqi"));
    CIcon* femaleWeapon = dynamic_cast<CIcon*>(portrait->GetChild("icon_nvwuqi"));
    if (!body || !maleWeapon || !femaleWeapon) {
        Sarnik::CLog::Log(kClassLog, "CTeamMainUI::GetMemberIconForm create party_new_icon error!!!");
        return nullptr;
    }
    // The pictures lie over the portrait, and the tap has to get through them to the form, which
    // carries the listener.
    body->SetIsPassMsg(true);
    maleWeapon->SetIsPassMsg(true);
    femaleWeapon->SetIsPassMsg(true);
    const bool male = entry.stAppearance.cSex == 1;
    if (CEquipment* weapon = EquipmentTemplate(entry.stAppearance.nWeaponId)) {
        const std::string folder = male ? "player/player_print_weaponmale/player_print_weaponmale"
                                        : "player/player_print_weaponfamale/player_print_weaponfamale";
        // The resource number is appended to a prefix chosen by sex: number 12 for a man gives
        // player/player_print_weaponmale/player_print_weaponmale12.pvr.ccz.
        PutPicture(male ? maleWeapon : femaleWeapon, folder + weapon->GetResourceNum() + ".pvr.ccz",
                   "根据文件[%s]创建武器精灵失败");
    } else {
        // A member without a usable weapon template keeps his portrait, only with empty hands.
        maleWeapon->setVisible(false);
        femaleWeapon->setVisible(false);
        Sarnik::CLog::Log(kClassLog, "CTeamMainUI::GetMemberIconForm fail!");
    }
    std::string file;
    // Without an armour template the body falls back to picture 1 for a man and 2 for a woman, so
    // there is a file to try in either case.
    if (CEquipment* armour = EquipmentTemplate(entry.stAppearance.nArmorId))
        file = "player/player_print_player/player_print_player" + armour->GetResourceNum() + ".pvr.ccz";
    else
        file = male ? "player/player_print_player/player_print_player1.pvr.ccz"
                    : "player/player_print_player/player_print_player2.pvr.ccz";
    PutPicture(body, file, "根据文件[%s]创建角色精灵失败");
    return portrait;
}

// Compares each shown member's place with the hero's, marks the slots of those who are elsewhere,
// and works out the two bonuses from the number who are with him. It needs the slots filled first,
// because the marking is laid over their portraits.
void CTeamMainUI::_SetExpHp(bool inTeam, const std::vector<STeamMemberInfo>& list)
{
    if (!inTeam || list.empty()) {
        _SetShowFlag(false);
        _SetExpHpShowFlag(false);
        return;
    }
    CRole* hero = CRole::GetInstance();
    if (!hero)
        return;
    const unsigned long long heroId = hero->GetEntityID();
    // Places are measured against the hero's own entry; the first entry stands in when he is not
    // in the list.
    const STeamMemberInfo* reference = &list[0];
    for (const STeamMemberInfo& e : list)
        if (e.llPlayerId == heroId) {
            reference = &e;
            break;
        }
    int nearby = 0;
    for (size_t i = 0; i < list.size(); ++i) {
        const STeamMemberInfo& e = list[i];
        const int slot = static_cast<int>(i);
        // The hero is not counted, so standing alone gives no bonus.
        if (e.llPlayerId == heroId) {
            _SetYL(slot, false);
        } else if (e.llSceneId == reference->llSceneId && e.nLine == reference->nLine) {
            ++nearby;
            _SetYL(slot, false);
        } else {
            _SetYL(slot, true);
        }
    }
    // With nobody near, the texts keep their old values, which are out of sight because the call
    // below hides them.
    if (nearby > 0) {
        m_pBonusTexts[1]->SetText(std::to_string(nearby));
        m_pBonusTexts[3]->SetText(std::to_string(nearby));
        // Two members beside the hero give 20% in the exp row and 4% in the hp row.
        m_pBonusTexts[0]->SetText(std::to_string(nearby * 10) + "%");
        m_pBonusTexts[2]->SetText(std::to_string(nearby * 2) + "%");
    }
    _SetExpHpShowFlag(nearby > 0);
}

void CTeamMainUI::_SetExpHpShowFlag(bool show)
{
    // The off and on pictures take turns, so exactly one of each pair is asked to be visible.
    for (int k = 0; k < 2; ++k) {
        Show(m_pBonusOff[k], !show);
        Show(m_pBonusOn[k], show);
    }
    for (CStaticText* t : m_pBonusTexts)
        Show(t, show);
}

void CTeamMainUI::_SetYL(int slot, bool far)
{
    if (slot < 0 || slot >= kSlots)
        return;
    Show(m_slots[slot].pFar, far);
    CWidgetForm* portrait = m_pPortrait[slot];
    if (!far) {
        // The veil carries the slot number as its tag and is found by it; in a freshly made
        // portrait there is none to remove.
        if (portrait)
            portrait->removeChildByTag(slot, true);
        return;
    }
    if (portrait) {
        const engine::Size& size = portrait->getContentSize();
        // Dark grey with alpha 200 of 255 over the whole portrait, so the picture stays faintly
        // visible.
        engine::ColorLayer* veil = engine::ColorLayer::create(engine::Color4B(70, 70, 70, 200), size.width, size.height);
        if (veil) {
            veil->setAnchorPoint(engine::Vec2(0, 0));
            veil->setPosition(engine::Vec2(0, 0));
            // The portrait has the same tag within its form, but the search for the veil runs
            // among the portrait's children, so the two do not clash.
            veil->setTag(slot);
            portrait->addChild(veil, 1);
        }
    }
    // Reached only for a far slot, with or without a portrait; a member who stands near raises no
    // position event here.
    CRoleTeam* team = CRoleTeam::GetInstance();
    RaisePosition(team ? team->GetMemberIDByIndex(slot) : 0);
}

}  // namespace Dax
