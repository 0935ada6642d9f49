/*
 * Keeps a list of notices in step with what the hero can do now, and opens the matching panel when
 * one is clicked. A check event adds or deletes the notices that local data can decide and asks
 * the server for the palace-hunt and wage states; those answers come back through MessageProc and
 * settle the remaining two. A pending flag per request makes an answer count once, and it stays
 * set when the answer could not be used. Built texts for pets and battles are cached, so repeated
 * checks do not format them again.
 */
#include "Logic/DianJiangChun/ListenProphetNotifyCheck.h"

#include <memory>
#include <vector>

#include "ActivityPanels/OpenServerMain.h"
#include "Config/TaskExplorEpalaceMgr.h"
#include "Config/UITextFormat.h"
#include "Eneity/Monster.h"
#include "Eneity/Role/Role.h"
#include "Eneity/TempletMgr.h"
#include "Engine/Log.h"
#include "Logic/MainLogicUI/TopUI/ActivityRoomUI.h"
#include "Logic/Pet/PetDataMgr.h"
#include "Logic/zone/ClassicBattleLogic.h"
#include "Message/CPublicDispatcher.h"
#include "Message/MsgIds.h"
#include "SDK/core/CDataBuff.h"
#include "SDK/core/CDataParse.h"
#include "SDK/core/Events.h"
#include "ShowObject/GameGuide.h"
#include "Utility/CGlobalInstanceMsg.h"
#include "Utility/PanelJournal.h"
#include "Utility/SendMsg.h"

namespace Dax {

namespace {

const int kFunHeart = 502;
const int kFunPets = 104;
const int kFunRealm = 504;
const int kFunClassicBattle = 918;
const int kLoginGiftActivity = 7601368;

// Without a guide object a function counts as closed, so a click on its notice does nothing.
bool FunctionOpen(int id)
{
    CGameGuide* guide = CGameGuide::GetInstance();
    return guide && guide->GetFunIsOpen(id);
}

const std::string& Format(PresageSubType sub)
{
    // Static because the function returns a reference: the empty text must outlive the call when
    // there is no list.
    static const std::string kNone;
    CPresageLogic* list = CPresageLogic::GetInstance();
    return list ? list->GetShowFormat(sub) : kNone;
}

void Request(unsigned int id)
{
    CDataBuff request;
    request.PushInt(static_cast<int>(id));
    SendMsgToServer(request.GetData(), static_cast<unsigned int>(request.GetLength()));
}

// Posts through the global SendMsg with no payload, unlike Request, which goes to the server.
void Post(unsigned int id) { ::SendMsg(id, nullptr, 0); }

void PostInt(unsigned int id, int value)
{
    CDataBuff buff;
    buff.PushInt(value);
    ::SendMsg(id, buff.GetData(), static_cast<unsigned int>(buff.GetLength()));
}

void PostShort(unsigned int id, short value)
{
    CDataBuff buff;
    buff.PushShort(value);
    ::SendMsg(id, buff.GetData(), static_cast<unsigned int>(buff.GetLength()));
}

// The two halves of the palace-hunt format, dice first, monster second.
std::vector<std::string> SplitFormat(const std::string& format)
{
    std::vector<std::string> parts;
    size_t start = 0;
    for (;;) {
        // "a_b" gives "a" and "b", and "a__b" gives "a", an empty part and "b". Text without an
        // underscore comes back as one part, which callers detect by a size below 2.
        const size_t cut = format.find('_', start);
        parts.push_back(format.substr(start, cut == std::string::npos ? std::string::npos : cut - start));
        if (cut == std::string::npos)
            break;
        start = cut + 1;
    }
    return parts;
}

}  // namespace

CListenProphetNotifyCheck::CListenProphetNotifyCheck()
{
    PanelJournal("CListenProphetNotifyCheck::CListenProphetNotifyCheck");
    // Checks come from the notice list and clicks from the public dispatcher, so there are two
    // registrations. The wage state is requested right away, without waiting for the first check.
    m_listeners.Listen(CPresageLogic::GetInstance(), CProphetNotifyCheck::EventName, this,
                       &CListenProphetNotifyCheck::OnProphetNotifyCheck);
    m_listeners.Listen(CPublicDispatcher::GetInstance(), CPresageClick::EventName, this,
                       &CListenProphetNotifyCheck::OnProphetNotifyClick);
    ReqWageInfo();
}

// The listeners hold this object, so they are removed before it goes away; an event after that
// would call into a destroyed object.
CListenProphetNotifyCheck::~CListenProphetNotifyCheck() { m_listeners.Clear(); }

void CListenProphetNotifyCheck::SendAddPresageMsg(PresageSubType sub, const std::string& text)
{
    SendPresageAdd(sub, text);
}

void CListenProphetNotifyCheck::SendDelPresageMsg(PresageSubType sub) { SendPresageDel(sub); }

bool CListenProphetNotifyCheck::MessageProc(unsigned int id, const void* payload, unsigned int length)
{
    if (id != MsgId::kPalaceHuntState && id != MsgId::kWageState)
        return false;
    // A null payload is read as length 0, whatever length was passed, so the reader is never told
    // that bytes exist behind a null pointer.
    CDataParse in(payload, payload ? length : 0, true);
    if (id == MsgId::kPalaceHuntState)
        DealEpalaceInfo(in);
    else
        DealWageInfo(in);
    return true;
}

void CListenProphetNotifyCheck::ReqEpalaceInfo()
{
    CRole* hero = CRole::GetInstance();
    // Below the starting level nothing is sent and the flag is left alone, so no answer is
    // expected on account of this call.
    if (!hero || hero->GetLevel() < kHuntFromLevel)
        return;
    Request(MsgId::kPalaceHuntAsk);
    m_bEpalacePending = true;
}

void CListenProphetNotifyCheck::ReqWageInfo()
{
    Request(MsgId::kWageAsk);
    m_bWagePending = true;
}

void CListenProphetNotifyCheck::_CheckPet(PresageSubType sub, int pet, int& remembered)
{
    // With no pet the notice goes away, but remembered keeps the last pet found; a click uses that
    // value.
    if (pet == 0) {
        SendDelPresageMsg(sub);
        return;
    }
    remembered = pet;
    const int slot = sub == kAppointPet ? 0 : 1;
    const std::string& format = Format(sub);
    // The text is rebuilt when the pet or the format differs from the cached one; otherwise the
    // cached text is sent again. Slot 0 belongs to kAppointPet and slot 1 to kFitPet, so the two
    // do not overwrite each other.
    if (pet != m_nPetShown[slot] || format != m_strPetFormat[slot]) {
        m_nPetShown[slot] = pet;
        m_strPetFormat[slot] = format;
        std::string text = format;
        CPetDataMgr* pets = CPetDataMgr::Inst();
        if (CPetTemplateAttribute* record = pets ? pets->GetPetTPData(static_cast<unsigned int>(pet)) : nullptr)
            text = FormatUIText(text, std::vector<std::string>{record->GetName()}, kTextBytes);
        else
            m_nPetShown[slot] = 0;  // the name is filled in once the pet's record is there
        m_strPetText[slot] = text;
    }
    SendAddPresageMsg(sub, m_strPetText[slot]);
}

void CListenProphetNotifyCheck::OnProphetNotifyCheck(Event& event)
{
    if (event.name != CProphetNotifyCheck::EventName)
        return;
    // Both requests just go out here; their notices change later, when the answers reach
    // MessageProc. The rest of the method uses data already at hand.
    ReqEpalaceInfo();
    ReqWageInfo();
    CRole* hero = CRole::GetInstance();
    // Without a hero the five notices that depend on one are neither added nor deleted.
    if (hero) {
        if (hero->GetHeartCanAct())
            SendAddPresageMsg(kHeart, Format(kHeart));
        else
            SendDelPresageMsg(kHeart);
        _CheckPet(kAppointPet, hero->ComputeBeAppointPet(), m_nAppointPet);
        _CheckPet(kFitPet, hero->ComputeBeFitPet(), m_nFitPet);
        if (hero->GetRealmCanBreak())
            SendAddPresageMsg(kRealmBreak, Format(kRealmBreak));
        else
            SendDelPresageMsg(kRealmBreak);
        if (hero->GetRealmInfo().nBless != 0)
            SendAddPresageMsg(kRealmBless, Format(kRealmBless));
        else
            SendDelPresageMsg(kRealmBless);
    }
    COpenServerMain* activities = COpenServerMain::GetInstance();
    if (activities && activities->GetActivityInfo(kLoginGiftActivity))
        SendAddPresageMsg(kLoginGift, Format(kLoginGift));
    else
        SendDelPresageMsg(kLoginGift);
    CClassicBattleLogic* battle = CClassicBattleLogic::GetInstance();
    if (FunctionOpen(kFunClassicBattle) && battle) {
        const int left = battle->GetCanChallengeCount();
        if (left != 0) {
            const std::string& format = Format(kClassicBattle);
            // The count is part of the text, so a change from 3 to 2 rebuilds it, while a repeated
            // 3 reuses m_strBattleText.
            if (left != m_nBattleLeft || format != m_strBattleFormat) {
                m_nBattleLeft = left;
                m_strBattleFormat = format;
                m_strBattleText = CutUTF8(FormatUIText(format, {left}), kTextBytes);
            }
            SendAddPresageMsg(kClassicBattle, m_strBattleText);
        } else {
            SendDelPresageMsg(kClassicBattle);
        }
    }
}

void CListenProphetNotifyCheck::DealEpalaceInfo(CDataParse& in)
{
    // An answer that was not asked for, or a second one after the first was used, is ignored.
    if (!m_bEpalacePending)
        return;
    // This int and the byte after task are not used, but they must be read to bring the reader to
    // the next field.
    in.ReadINT();
    const int task = in.ReadINT();
    in.ReadUINT8();
    const int throws = in.ReadUINT8();
    // Returning before the flag is cleared lets the next complete answer still be used.
    if (in.Failed()) {
        engine::Log::print("CListenProphetNotifyCheck", "%s", "143103 ends inside its fields: dropped");
        return;
    }
    const std::string format = Format(kPalaceHunt);
    const std::vector<std::string> parts = format.empty() ? std::vector<std::string>() : SplitFormat(format);
    // A running task wins over throws left. Task 0 with 3 throws puts 3 into the first half of the
    // format; a positive task puts the monster's name into the second half; task 0 with no throws
    // deletes the notice. A format without two halves is shown unchanged.
    if (task > 0) {
        CTaskExplorEpalaceMgr* tasks = CTaskExplorEpalaceMgr::GetInstance();
        // The table makes a new record on each call.
        const std::unique_ptr<SExplorEpalaceKill> kill(tasks && tasks->GetInfoByID(task) ? tasks->GetKillData(task)
                                                                                           : nullptr);
        // The kill record gives the monster id, and the template of that id gives the name. A
        // missing table, record or template, or one that is not a CMonster, leaves monster null.
        CTempletMgr* templates = CTempletMgr::GetInstance();
        CMonster* monster =
            kill && templates ? dynamic_cast<CMonster*>(templates->GetTempletObj(
                                    ECT_MONSTER, static_cast<unsigned int>(kill->nMonsterId)))
                              : nullptr;
        if (!monster)
            return;  // stays pending: the next answer is evaluated again
        const std::string text = parts.size() >= 2
                                     ? FormatUIText(parts[1], std::vector<std::string>{monster->GetName()}, kHuntTextBytes)
                                     : format;
        SendAddPresageMsg(kPalaceHunt, text);
    } else if (throws != 0) {
        const std::string text =
            parts.size() >= 2 ? CutUTF8(FormatUIText(parts[0], {throws}), kHuntTextBytes) : format;
        SendAddPresageMsg(kPalaceHunt, text);
    } else {
        SendDelPresageMsg(kPalaceHunt);
    }
    m_bEpalacePending = false;
}

void CListenProphetNotifyCheck::DealWageInfo(CDataParse& in)
{
    if (!m_bWagePending)
        return;
    SWageInfo wage;
    if (!CActivityRoomUI::ReadWageHead(in, wage)) {
        engine::Log::print("CListenProphetNotifyCheck", "%s", "152102 ends inside its fields: dropped");
        return;
    }
    // The same answer also carries the server's day count, which is stored globally whether or not
    // a gift waits.
    if (CGlobalInstanceMsg* world = CGlobalInstanceMsg::GetInstance())
        world->SetOpenServerDay(wage.nDayCount);
    // Counts the states equal to 0: for 0, 1, 0, 2 the result is 2. It starts from zero because
    // the member still holds the count of the previous answer.
    m_nWaitingGifts = 0;
    for (int state : wage.states)
        m_nWaitingGifts += state == 0 ? 1 : 0;
    if (m_nWaitingGifts <= 0)
        SendDelPresageMsg(kOnlineGift);
    else
        SendAddPresageMsg(kOnlineGift, Format(kOnlineGift));
    // Cleared at the end, so an answer that was cut short leaves the request open for the next
    // one.
    m_bWagePending = false;
}

void CListenProphetNotifyCheck::OnProphetNotifyClick(Event& event)
{
    if (event.name != CPresageClick::EventName)
        return;
    // The name alone does not prove the type, so the cast is checked before nId is read.
    CPresageClick* click = dynamic_cast<CPresageClick*>(&event);
    if (!click)
        return;
    const int sub = click->nId;
    switch (sub) {
    case kHeart:
        if (FunctionOpen(kFunHeart)) {
            // The panel is opened first and its tab chosen by the second message. The realm
            // notices below open the same panel with tab 4 instead of 2.
            Post(MsgId::kOpenSkillPanel);
            PostShort(MsgId::kSelectSkillTab, 2);
        }
        break;
    case kFitPet:
    case kAppointPet:
        if (FunctionOpen(kFunPets)) {
            // A reference, so the fallback to 1 is stored in the member too and lasts until a
            // check finds a pet.
            int& pet = sub == kFitPet ? m_nFitPet : m_nAppointPet;
            if (pet == 0)
                pet = 1;
            PostInt(MsgId::kPetWindowOpen, pet);
        }
        break;
    case kClassicBattle:
        Post(MsgId::kPresageClassicBattle);
        break;
    case kRealmBreak:
    case kRealmBless:
        if (FunctionOpen(kFunRealm)) {
            Post(MsgId::kOpenSkillPanel);
            PostShort(MsgId::kSelectSkillTab, 4);
        }
        break;
    case kPalaceHunt:
        Post(MsgId::kPresagePalaceHunt);
        break;
    case kLoginGift:
        Post(MsgId::kPresageLoginGift);
        break;
    case kOnlineGift:
        Post(MsgId::kPresageActivityRoom);
        // Sent after the message that opens the room, in the same order as the skill panel and its
        // tab.
        PostInt(MsgId::kPresageActivityTab, 2);
        break;
    default:
        break;
    }
}

}  // namespace Dax
