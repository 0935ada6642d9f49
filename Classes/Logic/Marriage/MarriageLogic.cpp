/*
 * Routes marriage messages to the panels and keeps the small state they share. MessageProc is the
 * centre: low ids open or close panels, while server ids with a payload are mostly decoded into
 * local records first and handed to a handler once the read has succeeded. Requests travel the
 * other way, packed into a buffer and sent to the server. The dress list, the spouse's online flag
 * and location, and the marriage record live in the controller, and a new dress list is announced
 * on the public dispatcher so that listeners can query it again.
 */
#include "Logic/Marriage/MarriageLogic.h"

#include <algorithm>

#include "Config/LanguageWordsMgr.h"
#include "Config/ZoneDataMgr.h"
#include "Engine/SpriteFrameCache.h"
#include "Engine/TextureCache.h"
#include "Logic/Marriage/MarriageRingItem.h"
#include "Message/CPublicDispatcher.h"
#include "Message/MsgIds.h"
#include "SDK/core/CDataBuff.h"
#include "SDK/core/CDataParse.h"
#include "SDK/core/CLog.h"
#include "SDK/core/Events.h"
#include "SDK/gui/CStaticImage.h"
#include "SDK/gui/CWidgetForm.h"
#include "Utility/PanelJournal.h"
#include "Utility/SendMsg.h"

namespace Dax {

const char* const CMarriageLogic::kReportLine = "结婚功能存在异常！";
const char* const CMarriageLogic::kLogFile = "MarriageLogic.log";

namespace {

const char* const kSheet = "ui/wedding.plist";
// Kept apart from the sheet's name because the destructor drops the sprite frames and the cached
// texture in two separate calls.
const char* const kSheetTexture = "ui/wedding.pvr";
// The wedding hall, where the couple in dress may not sit, shield or jump.
const int kWeddingMap = 20002;
const int kDressBlockedActions = 7;
const int kTextWrongRing = 109620073;

// Expects a finished buffer: the callers here push the request id first as an int, then any
// arguments, in the order the server is to read them.
void SendRequest(const CDataBuff& request)
{
    SendMsgToServer(request.GetData(), static_cast<unsigned int>(request.GetLength()));
}

// Writes the log line and nothing else, so the calling case must still break before it uses what
// it read.
void Drop(unsigned int id)
{
    Sarnik::CLog::Log(CMarriageLogic::kLogFile, "message %u cut short, dropped", id);
}

}  // namespace

CMarriageLogic::CMarriageLogic()
{
    engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(kSheet);
    m_vecWeddingDress.clear();
    ReadRingPriceList();
    InitLocalData();
    // Registered last, so a map change cannot reach the handler before the prices and local data
    // are in place.
    m_listeners.Listen(CPublicDispatcher::GetInstance(), this, &CMarriageLogic::OnMapChangeOver);
}

CMarriageLogic::~CMarriageLogic()
{
    CloseReqMarryPanal();
    CloseDivorceConfirm();
    DisableAgreeDivIcon();
    CloseAgreeDivorce();
    CloseDivorceForm();
    CloseReceivePlayerInfoPanel();
    CloseReceiveBtn();
    CloseSelectRingPanel();
    CloseSelectRingConfirmPanel();
    CloseMarrySuccessPanel();
    CloseCongratulationPanel();
    DestroyWeddingRequest();
    DestroyGiftList();
    DestroyGiveGiftForm();
    DestroyFoodForm();
    DestroyGiftNotice();
    DestroyWedNotice();
    ClearGiftList();
    DestroySpeakForm();
    DestroyRingChange();
    CloseNewSpeakNotice();
    CloseChgRingNotice();
    CloseDivorceNotice();
    DisableMate();
    CloseSheLYAndWuXuePanel();
    ClearWeddingList();
    m_vecRingPrice.clear();
    // Comes after the panel teardown above, so no panel closed there loses its frames while it is
    // still up.
    engine::SpriteFrameCache::getInstance()->removeSpriteFramesFromFile(kSheet);
    if (engine::TextureCache* textures = engine::TextureCache::getInstance())
        textures->removeTextureForKey(kSheetTexture);
    // The listener was registered with this object's pointer and must not outlive it.
    m_listeners.Clear();
    // Gives back the reference this class holds on the mark; it is null if no mark was ever made.
    if (m_pWeddingSelMark)
        m_pWeddingSelMark->release();
}

// Returns 1 for every id, including unknown and dropped ones, so the result tells the caller
// nothing about success. The parser made here serves the panel messages that carry a value; server
// payloads go raw to their own readers.
int CMarriageLogic::MessageProc(unsigned int id, const void* payload, unsigned int length)
{
    CDataParse in(payload, length, true);
    switch (id) {
    // The panels' own messages.
    case 327: CloseDivorceForm(); break;
    case 328: CloseDivorceConfirm(); break;
    // Both the agreement panel and the icon that leads to it go, so the icon cannot stay behind
    // for a request already dealt with.
    case 329:
        CloseAgreeDivorce();
        DisableAgreeDivIcon();
        break;
    case 332: CloseReqMarryPanal(); break;
    case 333: {
        const int lowest = in.ReadINT();
        // Failure is checked after the read, so the value means nothing until this test has
        // passed.
        if (in.Failed()) {
            Drop(id);
            break;
        }
        OpenSelectRingPanel(lowest);
        break;
    }
    case 334: CloseSelectRingPanel(); break;
    case 340: OpenReceivePlayerInfoPanel(); break;
    case 341: CloseReceivePlayerInfoPanel(); break;
    case 342: {
        const int ring = in.ReadINT();
        if (in.Failed()) {
            Drop(id);
            break;
        }
        OpenSelectRingConfirmPanel(ring);
        break;
    }
    case 343: CloseSelectRingConfirmPanel(); break;
    case 344: {
        const int ring = in.ReadINT();
        if (in.Failed()) {
            Drop(id);
            break;
        }
        ChangeSelectRing(ring);
        break;
    }
    case 335: DestroyRingChange(); break;
    case 336: DestroySpeakForm(); break;
    case 337: CloseNewSpeakNotice(); break;
    case 338: CloseChgRingNotice(); break;
    case 339: CloseDivorceNotice(); break;
    case 345: InitWeddingRequest(); break;
    case 346: DestroyWeddingRequest(); break;
    case 348: DestroyGiftList(); break;
    case 350: DestroyGiveGiftForm(); break;
    case 356: DestroyFoodForm(); break;
    case 357: DestroyGiftNotice(); break;
    case 358: DestroyWedNotice(); break;
    case 351: CloseMarrySuccessPanel(); break;
    case 352: CloseCongratulationPanel(); break;
    case 353: CloseSheLYAndWuXuePanel(); break;
    case 354: {
        const unsigned char tab = in.ReadUINT8();
        if (in.Failed()) {
            Drop(id);
            break;
        }
        OpenSheLYAndWuXuePanel(tab);
        break;
    }
    case MsgId::kAmuletMateShow: ShowMate(); break;
    case MsgId::kAmuletMateRemove: DisableMate(); break;
    // The server's.
    case 163101: {
        SReqMarryPlayerInfo card;
        // The same reader serves 163101 and 163102; the flag is false for the proposal panel and
        // true for a received proposal.
        if (!ReadReqMarryPlayer(payload, length, false, card)) {
            Drop(id);
            break;
        }
        OpenReqMarryPanal(card);
        break;
    }
    case 163102: {
        SReqMarryPlayerInfo card;
        if (!ReadReqMarryPlayer(payload, length, true, card)) {
            Drop(id);
            break;
        }
        OpenReceiveWeddingBtn(card);
        break;
    }
    case 163103: {
        int ring = -1;
        if (!ReadNewRing(payload, length, ring)) {
            Drop(id);
            break;
        }
        RefreshRing(ring);
        break;
    }
    // Listed so that they are accepted silently instead of reaching the journal entry in the
    // default case.
    case 163104:
    case 163123: break;
    case 163105: ShowAgreeDivIcon(); break;
    case 163106: ResForceDivorce(); break;
    case MsgId::kWeddingList: MsgResWeddingList(payload, length); break;
    case 163109: {
        CRole* hero = CRole::GetInstance();
        // Only a hero of sex 1 has the payload read and gets the success panel. For that hero a
        // cut message also skips the congratulation and the refresh; for others, or without a
        // hero, those two run without the payload being looked at.
        if (hero && hero->GetSex() == 1) {
            SMarrySuccessInfo info;
            if (!ReadMarrySuccess(payload, length, info)) {
                Drop(id);
                break;
            }
            OpenMarrySuccessPanel(info);
        }
        OpenCongratulationPanel();
        RefreshMarriedSuccess();
        break;
    }
    case 163110: {
        SOtherInfo record;
        std::vector<SMarriageLeaveMsgInfo> messages;
        if (!ReadSpouseInfo(payload, length, record, messages)) {
            Drop(id);
            break;
        }
        ResSpouseInfo(record, messages);
        break;
    }
    case 163111: {
        long long player = 0;
        std::vector<SMarriageLeaveMsgInfo> messages;
        if (!ReadNewLeaveMsgs(payload, length, player, messages)) {
            Drop(id);
            break;
        }
        ResNewSpeakMsg(player, messages);
        break;
    }
    case 163121: OpenChgRingNotice(); break;
    case 163107: MsgResGiftList(payload, length); break;
    case 163112: MsgResWeddingInfo(payload, length); break;
    case 163113: MsgResEatingInfo(payload, length); break;
    case 163118: InitGiftNotice(); break;
    case 163122: MsgResWeddingNotice(payload, length); break;
    case 163116: {
        SMateStarMapInfo map;
        if (!ReadMateStarMap(payload, length, map)) {
            Drop(id);
            break;
        }
        ReadSheLongYuan(map);
        break;
    }
    case 163117: {
        std::vector<SSkillInfo> skills;
        if (!ReadMateSkills(payload, length, skills)) {
            Drop(id);
            break;
        }
        ReadSheWuGong(skills);
        break;
    }
    case 163114: {
        SMarryInfo info;
        if (!ReadMarryRecord(payload, length, info)) {
            Drop(id);
            break;
        }
        ReadMarryInfo(info);
        break;
    }
    case 163115: {
        CLanguageWords* words = CLanguageWords::GetInstance();
        // Without the word table the notice is still sent, with an empty text.
        const std::string text = words ? words->GetLanguageData(kTextWrongRing) : std::string();
        SendNoticeMsg(static_cast<Notice_type>(2), text.c_str());
        break;
    }
    case 163119: {
        std::vector<unsigned long long> ids;
        if (!ReadWeddingDressList(payload, length, ids)) {
            Drop(id);
            break;
        }
        ResWeddingDress(ids);
        break;
    }
    case 163120: {
        unsigned char state = 0;
        if (!ReadMateOnline(payload, length, state)) {
            Drop(id);
            break;
        }
        ResMateOnline(state);
        break;
    }
    case 163124: {
        long long location = 0;
        if (!ReadMateLocation(payload, length, location)) {
            Drop(id);
            break;
        }
        // A location implies that the spouse is online, so both fields change together, and only
        // after a complete read.
        m_bMateOnline = true;
        m_llMateMapId = location;
        break;
    }
    case 163125:
    case 163126: break;  // two Int32 the client has no use for
    default:
        // Ids of the range the controller takes nothing from.
        PanelJournal("CMarriageLogic::MessageProc");
        break;
    }
    return 1;
}

void CMarriageLogic::Update(float dt)
{
    // The frame that uses up the time still returns here, so the close is posted one call later.
    // With 0.25 left and steps of 0.1 the timer goes to 0.15, 0.05 and -0.05, and the fourth call
    // posts 352.
    if (m_fCongratulationTime > 0.f) {
        m_fCongratulationTime -= dt;
        return;
    }
    // Posted every frame until the close is handled; closing twice does nothing.
    if (m_pCongratulationForm)
        ::SendMsg(352, nullptr, 0);
}

bool CMarriageLogic::IsMateInZone() const
{
    ZoneDataMgr* zones = ZoneDataMgr::GetInstance();
    // The mask discards the high half of the location before the lookup: 0x500004E22 becomes
    // 0x4E22, which is map 20002. Without zone data the answer is false.
    return zones && zones->IsZoneMap(static_cast<int>(static_cast<unsigned int>(m_llMateMapId & 0xFFFFFFFFll)));
}

void CMarriageLogic::ResMateOnline(unsigned char state)
{
    // 1 means online and 2 offline; any other value leaves the flag as it was, yet the outline
    // below is still set from it.
    if (state == 1) {
        m_bMateOnline = true;
        // Fresh spouse data is requested only while the spouse page exists to show it.
        if (m_pMateForm)
            ReqSpouseInfo();
    } else if (state == 2) {
        m_bMateOnline = false;
    }
    // The outline shows while the spouse is offline. It is looked up by name each time, and a
    // missing child or one of another widget type is left alone.
    if (CWidget* outline = m_pMateEquipForm ? m_pMateEquipForm->GetChild("wedding_frame_outline1") : nullptr)
        if (dynamic_cast<CStaticImage*>(outline))
            outline->setVisible(!m_bMateOnline);
}

void CMarriageLogic::ResWeddingDress(const std::vector<unsigned long long>& ids)
{
    // Must precede the check below, because BeWeddingDress searches this member.
    m_vecWeddingDress = ids;
    if (CRole* hero = CRole::GetInstance()) {
        const bool dressed = BeWeddingDress(hero->GetEntityID());
        // True takes both conditions: the hero is on the list and stands on map 20002. A listed
        // hero on another map gets false, as does an unlisted one in the hall.
        hero->Enable(kDressBlockedActions, dressed && hero->GetMapID() == kWeddingMap);
    }
    CDressUpDataChange changed;
    // Sent even without a hero, since the list also covers other players.
    if (CPublicDispatcher* bus = CPublicDispatcher::GetInstance())
        bus->DispatchEvent(changed);
}

// The request is the id followed by one byte; the kind is passed on unchecked, so its meaning
// rests with the caller.
void CMarriageLogic::ReqDivorce(char kind)
{
    CDataBuff request;
    request.PushInt(163206);
    request.PushChar(kind);
    SendRequest(request);
}

void CMarriageLogic::ReqDivorceSelect(char answer)
{
    CDataBuff request;
    request.PushInt(163208);
    request.PushChar(answer);
    SendRequest(request);
}

// Carries the id alone, with no spouse id.
void CMarriageLogic::ReqSpouseInfo()
{
    CDataBuff request;
    request.PushInt(163209);
    SendRequest(request);
}


// Compares full 64-bit ids in a linear search; an empty list gives false.
bool CMarriageLogic::BeWeddingDress(unsigned long long playerId) const
{
    return std::find(m_vecWeddingDress.begin(), m_vecWeddingDress.end(), playerId) != m_vecWeddingDress.end();
}

// Unlike ResWeddingDress, this leaves the hero's blocked actions untouched and changes just the
// list before raising the event.
void CMarriageLogic::SetWeddingDressList(const std::vector<unsigned long long>& playerIds)
{
    m_vecWeddingDress = playerIds;
    CDressUpDataChange changed;
    if (CPublicDispatcher* bus = CPublicDispatcher::GetInstance())
        bus->DispatchEvent(changed);
}

void CMarriageLogic::SetMarryInfo(const SMarryInfo& info)
{
    // Stored before the hero is looked up, so the record is kept even when there is no hero;
    // nothing here passes it on later.
    m_marry = info;
    if (CRole* hero = CRole::GetInstance())
        hero->SetMarryInfo(m_marry);
}

// Goes through SetMarryInfo so that the controller's record and the hero's copy are emptied
// together.
void CMarriageLogic::ForceDivorce() { SetMarryInfo(SMarryInfo()); }

}  // namespace Dax
