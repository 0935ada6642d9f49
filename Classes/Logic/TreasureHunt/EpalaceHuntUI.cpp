/*
 * Plays a treasure-hunt board whose moves are decided by the server. CreateHuntFormUI asks for the
 * board, and the answer reaches _Init through MessagePro, which builds the windows. After that,
 * throw, step, fork and reward messages mostly set targets, timers and pending flags, and update
 * carries them out frame by frame: the needle, the walk, the delayed throw request, the news and
 * the unlocking of the die. The side panel shows either the die or the current task. News entries
 * are kept in CGlobalInstanceMsg rather than here.
 */
#include "Logic/TreasureHunt/EpalaceHuntUI.h"

#include "Logic/TreasureHunt/HuntMessages.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdio>
#include <memory>

#include "Activity/Task/RoleTask.h"
#include "Config/BuffDataMgr.h"
#include "Config/CEquipment.h"
#include "Config/CItem.h"
#include "Config/EffectInfoMgr.h"
#include "Config/LanguageWordsMgr.h"
#include "Config/TaskExplorEpalaceMgr.h"
#include "Config/UITextFormat.h"
#include "Eneity/Monster.h"
#include "Eneity/Role/Role.h"
#include "Eneity/TempletMgr.h"
#include "Engine/Log.h"
#include "Engine/SpriteFrameCache.h"
#include "Engine/TextureCache.h"
#include "Logic/DianJiangChun/ListenProphetNotifyCheck.h"
#include "Logic/GodTree/FruitRewardInfo.h"
#include "Logic/Package/BackPackage.h"
#include "Message/CPublicDispatcher.h"
#include "Message/MsgIds.h"
#include "OS/Random.h"
#include "SDK/core/CDataBuff.h"
#include "SDK/core/CDataParse.h"
#include "SDK/core/CLog.h"
#include "SDK/core/CLoging.h"
#include "SDK/core/Events.h"
#include "SDK/gui/CButton.h"
#include "SDK/gui/CHintEffect.h"
#include "SDK/gui/CIcon.h"
#include "SDK/gui/CStaticImage.h"
#include "SDK/gui/CStaticText.h"
#include "SDK/gui/CWidgetForm.h"
#include "ShowObject/CPresageLogic.h"
#include "ShowObject/DressUpAnimationShow.h"
#include "ShowObject/OneAnimationShow.h"
#include "Utility/CGlobalData.h"
#include "Utility/CGlobalInstanceMsg.h"
#include "Utility/SendMsg.h"
#include "Utility/Utility.h"
#include "World/CLoadResource.h"

namespace Dax {

const char* const CEpalaceHuntUI::kLayout = "ui/digongxunbao.ui";
const char* const CEpalaceHuntUI::kForkLayout = "ui/dgxb_zzlp.ui";
const char* const CEpalaceHuntUI::kSheet = "ui/dgxb.plist";
const char* const CEpalaceHuntUI::kTexture = "ui/dgxb.pvr";
const char* const CEpalaceHuntUI::kLog = "CEpalaceHuntUI.log";

namespace {

const unsigned int kStep = MsgId::kPalaceHuntStep;
const unsigned int kThrow = MsgId::kPalaceHuntThrow;
const unsigned int kBoard = MsgId::kPalaceHuntState;
const unsigned int kFork = MsgId::kPalaceHuntFork;
const unsigned int kReward = MsgId::kPalaceHuntReward;

const float kThrowPeriod = 7200.f;     // seconds between two free throws

// Seconds to the next free throw from the server's seconds since the last one. The figure
// comes from outside and is shown through an int: it is held below 2^31.
float NextThrowIn(int elapsed)
{
    // Near 2^31 floats lie 128 apart, so a larger limit would round up to 2^31 and no longer fit
    // an int. The subtraction is done in double because an extreme elapsed value would overflow an
    // int. An elapsed time of 200 gives 7000 seconds.
    static const double kLargestShown = 2147483520.0;  // the largest float below 2^31
    const double next = static_cast<double>(kThrowPeriod) - static_cast<double>(elapsed);
    return static_cast<float>(std::min(kLargestShown, next));
}
const float kRequestDelay = 1.5f;      // the die rolls this long before 143201 goes
const float kShortLock = 2.5f;
const float kForkLock = 7.0f;          // a fork follows: the wheel needs its time
const float kStepSeconds = 0.5f;
const float kSpinSeconds = 4.5f;
const float kNewsDelay = 1.0f;
const float kTaskFormDelay = 1.5f;
const int kStandAction = 61;
const int kGlobalHintLevel = 1001;
const std::size_t kRemindBytes = 255;

const int kCountPrefix = 103920011;
const int kCountdownSuffix = 103920015;
const int kNoThrowsText = 103920023;
const int kTaskFirstText = 103920024;
const int kHandInText = 103920021;
const int kPayText = 103920022;

const char* const kVipPath = "currency_btn_vipchuansong_d.png";
const char* const kVipPathPressed = "currency_btn_vipchuansong_u.png";
const char* const kPath = "dgxb_btn_xunlu_d.png";
const char* const kPathPressed = "dgxb_btn_xunlu_u.png";

void Log(const char* format, const char* what)
{
    Sarnik::CLog::Log(CEpalaceHuntUI::kLog, format, what);
}

// The UI text, reported when the table lacks it.
std::string Word(int id)
{
    const std::string text = UIText(id);
    if (text.empty())
        ReportNoFileInfo("CLanguageWords::GetInstance()->GetLanguageData(%d)返回空字符串", id);
    return text;
}

// An empty text leaves the layout's own in place.
void SetWord(CStaticText* widget, int id)
{
    const std::string text = Word(id);
    if (widget && !text.empty())
        widget->SetText(text);
}

std::string Numbered(const char* prefix, int n) { return prefix + std::to_string(n); }

std::string KindPicture(const char* size, int kind)
{
    return std::string("dgxb_") + size + "_" + std::to_string(kind) + ".png";
}

void ShowFore(CIcon* icon, const std::string& frame)
{
    if (!icon)
        return;
    icon->setVisible(true);
    icon->SetForeOffPoint(engine::Vec2(0.f, 0.f));
    icon->SetForeImage(frame);
    icon->SetForeImageVisible(true);
}

// Sends a message that consists of its id alone, as the first int of the buffer.
void Request(unsigned int id)
{
    CDataBuff b;
    b.PushInt(static_cast<int>(id));
    SendMsgToServer(b.GetData(), static_cast<unsigned int>(b.GetLength()));
}

// Unlike Request, the id travels beside the payload here and is not written into the buffer.
void Post(unsigned int id, const CDataBuff& b)
{
    SendMsg(id, b.GetData(), static_cast<unsigned int>(b.GetLength()));
}

// Empty parts are kept: "a_b" gives "a" and "b", "a_" gives "a" and an empty string. Even an empty
// text gives one part, so the result has at least one element.
std::vector<std::string> SplitAt(const std::string& text, char cut)
{
    std::vector<std::string> parts;
    std::size_t start = 0;
    for (;;) {
        const std::size_t at = text.find(cut, start);
        parts.push_back(text.substr(start, at == std::string::npos ? std::string::npos : at - start));
        if (at == std::string::npos)
            return parts;
        start = at + 1;
    }
}

// The format carries two texts joined by '_'. _SetSaiZiNum uses the first for the throws left and
// _OnTaskAdd the second for the monster to hunt. It is empty when there is no presage list.
std::string RemindFormat()
{
    CPresageLogic* list = CPresageLogic::GetInstance();
    return list ? list->GetShowFormat(CListenProphetNotifyCheck::kPalaceHunt) : std::string();
}

// The template stays with the manager, so callers must not delete it. Null stands for a missing
// manager, an unknown id or a template of another type.
CMonster* MonsterTemplate(int id)
{
    CTempletMgr* templates = CTempletMgr::GetInstance();
    return templates ? dynamic_cast<CMonster*>(templates->GetTempletObj(ECT_MONSTER, static_cast<unsigned int>(id)))
                     : nullptr;
}

CItem* ItemTemplate(int id)
{
    CTempletMgr* templates = CTempletMgr::GetInstance();
    return templates ? dynamic_cast<CItem*>(templates->GetTempletObj(ECT_ITEM, static_cast<unsigned int>(id)))
                     : nullptr;
}

// Makes a fresh piece of equipment from its template and hands it to the caller. Null covers a
// missing template as well as an item that is not equipment.
std::unique_ptr<CEquipment> EquipmentOf(int id)
{
    CTempletMgr* templates = CTempletMgr::GetInstance();
    ITemplet* tpl = templates ? templates->GetTempletObj(ECT_ITEM, static_cast<unsigned int>(id)) : nullptr;
    if (!tpl)
        return nullptr;
    std::unique_ptr<ITemplet> made(templates->CreateObjectBySpcTP(
        tpl->ClassType(), static_cast<unsigned long>(static_cast<unsigned int>(id)), ECT_ITEM, nullptr));
    // The new object stays owned by made until the cast has succeeded. If it is no equipment, made
    // deletes it; otherwise release passes the same object on without a second owner.
    CEquipment* piece = dynamic_cast<CEquipment*>(made.get());
    if (!piece)
        return nullptr;
    made.release();
    return std::unique_ptr<CEquipment>(piece);
}

bool HasFolder(std::string folder)
{
    CLoadResource* loader = CLoadResource::GetInstance();
    return loader && loader->HasResourceForKey(folder);
}

// A missing record gives 0. No normal level is below that, so the hints that compare with it then
// stay off.
int HintLevel()
{
    CGlobalData* globals = CGlobalData::GetInstance();
    GlobalData* record = globals ? globals->GetGlobalData(kGlobalHintLevel) : nullptr;
    return record ? record->value : 0;
}

// Directions of a fork, keyed by its id; null for an id the board does not know.
const int* ForkDirections(unsigned char forkId)
{
    // The directions are the ones _Walk uses: 0 adds to y, 2 adds to x, 4 and 6 subtract from
    // them. The order inside a row matters too, since _RefreshForkForm gives the first two
    // directions more sectors than the third.
    static const int k3[3] = {0, 2, 4};
    static const int k17[3] = {0, 2, 6};
    static const int k20[3] = {2, 4, 6};
    static const int k34[3] = {0, 4, 6};
    switch (forkId) {
    case 3: return k3;
    case 17: return k17;
    case 20: return k20;
    case 34: return k34;
    default: return nullptr;
    }
}

void Notice(int textId)
{
    CPublicDispatcher* bus = CPublicDispatcher::GetInstance();
    if (!bus)
        return;
    CNoticeMessageEvent notice;
    notice.strText = UIText(textId);
    bus->DispatchEvent(notice);
}

} // namespace

CEpalaceHuntUI::CEpalaceHuntUI() {}

CEpalaceHuntUI::~CEpalaceHuntUI()
{
    _Clear();
}

// Nothing is built yet. The windows are made when the state message arrives, and m_bAwaitingBoard
// is what lets MessagePro accept it.
void CEpalaceHuntUI::CreateHuntFormUI()
{
    Request(MsgId::kPalaceHuntAsk);
    m_bAwaitingBoard = true;
}

int CEpalaceHuntUI::MessagePro(unsigned int id, const void* payload, unsigned int length)
{
    switch (id) {
    case kStep:
        _DealWalkInfo(payload, length);
        break;
    case kThrow:
        _SetSaiZiNum(payload, length);
        break;
    case kBoard:
        // A board message that was not asked for, or that comes when the board already stands, is
        // ignored. This keeps _Init from building the windows a second time.
        if (m_bAwaitingBoard && !_Init(payload, length))
            _Close("CEpalaceHuntUI::_Init failed");
        break;
    case kFork:
        _PlayForkInfo(payload, length);
        break;
    case kReward:
        _DealGetReward(payload, length);
        break;
    default:
        break;
    }
    return 1;
}

// Posts the close message and destroys nothing itself. Widgets are released in _Clear.
void CEpalaceHuntUI::_Close(const char* why)
{
    Log("%s: the board closes", why);
    SendMsg(MsgId::kPalaceHuntClose, nullptr, 0);
}

// ---- the board ----

bool CEpalaceHuntUI::_Init(const void* payload, unsigned int length)
{
    // Returns false only for a board that cannot be shown, which makes MessagePro close it. A
    // message that is too short counts as handled and leaves the waiting flag set.
    SHuntBoardInfo board;
    if (!ReadHuntBoard(payload, length, board)) {
        // Still awaiting: the board's own answer may follow.
        Log("%s", "143103 ends inside its fields: dropped");
        return true;
    }
    const int elapsed = board.nElapsed;
    const int task = board.nTask;
    const unsigned char cell = board.cCell;
    const unsigned char throws = board.cThrows;
    const SPlayerAppearanceInfo& look = board.look;
    m_fNextThrowSeconds = NextThrowIn(elapsed);
    m_cThrowsLeft = throws;

    // The sheet's frames are added before the layouts and cells, which name pictures by frame.
    // _Clear removes them again.
    engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(kSheet);
    if (!m_board.Load(kLayout)) {
        Log("%s cannot be read", kLayout);
        return false;
    }
    // The board's steps work on the window before it is placed.
    m_pEpalaceHuntForm = m_board.GetWindow();
    if (!_BindBoard()) {
        ReportNoFileInfo("%s", "地宫寻宝界面有误，请查看日志文件");
        return false;
    }
    // The steps run in this order and stop at the first failure. They come after _BindBoard
    // because they use the widgets bound there; placing the figure, for example, needs the cells.
    if (!_InitEpalaceHuntGrid() || !_InitNewRewardInfo() || !_InitShuoMingForm() || !_InitTaskForm() ||
        !_InitSaiZiForm() || !_InitPlayerSprite(look, cell) || !_InitForkForm() || !InitContentTxt())
        return false;

    m_pCloseBtn->SetEventListener(this, static_cast<void (CObjectBase::*)(CWidget*)>(&CEpalaceHuntUI::_OnCloseBtnClicked));
    m_pTaskBanner->setVisible(false);
    _SetCountLabel();
    m_pCountLabel->SetColor(255, 255, 0);
    // With more than 11 throws the stock is full and no further free throw is being waited for, so
    // the countdown is hidden. The same limit is used in _RefreshTimeAndNum.
    if (m_cThrowsLeft > 11) {
        m_pCountdownLabel->setVisible(false);
    } else {
        std::string time;
        m_pCountdownLabel->setVisible(true);
        m_pCountdownLabel->SetText(_GetTimeString(static_cast<int>(m_fNextThrowSeconds), time) + UIText(kCountdownSuffix));
        m_pCountdownLabel->SetColor(255, 0, 0);
    }

    // A negative task means none is running and the die is shown. A positive one is the task's id.
    // With 0 the id is taken from the hero's own tasks, and it is an error if he holds no hunt
    // task.
    if (task < 0) {
        _DiceMode();
    } else {
        int shown = task;
        if (task == 0) {
            CRoleTask* tasks = CRoleTask::GetInstance();
            if (tasks && !tasks->HasTreasureHuntTask()) {
                Log("%s", "task 0 without a treasure-hunt task");
                return false;
            }
            shown = tasks ? tasks->GetFinishHuntTask() : 0;
        }
        // The task panel is made visible before it is filled, because _RefreshTaskForm adds the
        // hint to its button only when the panel is showing.
        _TaskMode();
        if (!_RefreshTaskForm(shown))
            return false;
    }

    // Listening starts after the widgets are bound and filled, so no event handler meets a
    // half-built board.
    CPublicDispatcher* bus = CPublicDispatcher::GetInstance();
    m_listeners.Listen(bus, this, &CEpalaceHuntUI::_RefreshMonsterCount);
    m_listeners.Listen(bus, this, &CEpalaceHuntUI::_OnTaskFinish);
    m_listeners.Listen(bus, this, &CEpalaceHuntUI::_OnTaskFinishRes);
    m_listeners.Listen(bus, this, &CEpalaceHuntUI::_OnTaskAdd);
    m_listeners.Listen(CRole::GetInstance(), this, &CEpalaceHuntUI::_OnVipChange);
    m_listeners.Listen(bus, this, &CEpalaceHuntUI::OnRoleChangeMap);

    // The wheel is placed with 1000, apart from the board, and was hidden by _InitForkForm until a
    // fork comes.
    if (!m_board.Place() || !m_fork.Place(1000))
        return false;
    // Cleared at the very end, after both windows stand. An attempt that failed earlier has not
    // used up the wait.
    m_bAwaitingBoard = false;
    return true;
}

// Binds everything first and checks once at the end, so the later steps can rely on the pointers.
// Widget numbers start at 1 and array indexes at 0: "icon1" goes to m_pCells[0].
bool CEpalaceHuntUI::_BindBoard()
{
    m_board.Bind("btn_close", m_pCloseBtn);
    m_board.Bind("dgxb_font_rwjxz", m_pTaskBanner);
    m_board.Bind("static_jinri_cisu", m_pCountLabel);
    m_board.Bind("static_zhengjiacisu", m_pCountdownLabel);
    for (int n = 1; n <= kCells; ++n)
        m_board.Bind(Numbered("icon", n).c_str(), m_pCells[n - 1]);
    for (int i = 1; i <= kNews; ++i) {
        m_board.Bind(Numbered("static_news_", i).c_str(), m_pNewsTexts[i - 1]);
        m_board.Bind(Numbered("icon_new_", i).c_str(), m_pNewsIcons[i - 1]);
    }
    m_board.Bind("form_shuoming", m_pShuoMingForm);
    m_board.Bind("form_renwu", m_pTaskForm);
    m_board.Bind("static_mbgw_mc", m_pTargetName);
    m_board.Bind("static_mbgs_jisu", m_pKillCount);
    m_board.Bind("jinyan", m_pExpLabel);
    m_board.Bind("zhenqi", m_pEnergyLabel);
    m_board.Bind("static_jy_sz", m_pExpValue);
    m_board.Bind("static_zq_sz", m_pEnergyValue);
    m_board.Bind("xunlu", m_pFindPathBtn);
    m_board.Bind("btn_renwu", m_pTaskBtn);
    m_board.Bind("form_saizi", m_pSaiZiForm);
    m_board.Bind("icon_touzi", m_pSaiZiIcon);
    m_board.Bind("dgxb_font_touzi", m_pSaiZiLabel);
    if (m_board.AllBound())
        return true;
    const std::vector<std::string>& missing = m_board.GetMissing();
    // When AllBound is false and nothing is missing, a widget must have been found with the wrong
    // type. That is why the other list can be read with front.
    const std::string first = missing.empty() ? m_board.GetMistyped().front() : missing.front();
    Sarnik::CLog::Log(kLog, "Get %s child %s failed!!!", kLayout, first.c_str());
    return false;
}

// Gives each cell the picture of its kind from the map table. One cell without a record or with an
// unknown kind fails the whole board.
bool CEpalaceHuntUI::_InitEpalaceHuntGrid()
{
    CTaskExplorEpalaceMapMgr* map = CTaskExplorEpalaceMapMgr::GetInstance();
    if (!map || !m_pEpalaceHuntForm) {
        Log("%s", "no board map table");
        return false;
    }
    for (int n = 1; n <= kCells; ++n) {
        SExplorEpalaceMap* record = map->GetInfoByID(n);
        if (!record || !_SetEpalaceIconImage(m_pCells[n - 1], record->nKind)) {
            Sarnik::CLog::Log(kLog, "cell %d has no record or a kind without a picture", n);
            return false;
        }
    }
    return true;
}

// Pictures exist for the kinds 1002 to 1005, the same range _DealGetReward accepts. The kind is
// stored as the icon's key, and the anchor is moved to the lower left corner, which _CellPoint
// counts from.
bool CEpalaceHuntUI::_SetEpalaceIconImage(CIcon* icon, int kind)
{
    if (!icon || kind < 1002 || kind > 1005)
        return false;
    icon->setVisible(true);
    icon->setAnchorPoint(engine::Vec2(0.f, 0.f));
    ShowFore(icon, KindPicture("big", kind));
    icon->setKey(kind);
    return true;
}

// Picks the folder for the body. Without armour it is the hero's replacement body if one is
// active, else the default for the sex. An empty result means the armour could not be resolved,
// and _InitPlayerSprite then uses the default.
std::string CEpalaceHuntUI::_GetArmorConfig(const SPlayerAppearanceInfo& look)
{
    const bool male = look.cSex == 1;
    if (look.nArmorId == 0) {
        CLoadResource* loader = CLoadResource::GetInstance();
        CRole* hero = CRole::GetInstance();
        std::string path;
        EReplaceType type = ERT_NONE;
        if (loader && hero && loader->CheckReplaceRes(path, hero->GetEntityID(), type) && type == ERT_BODY)
            return path;
        return male ? "animation/playerwalk/1/" : "animation/playerwalk/2/";
    }
    std::unique_ptr<CEquipment> armour = EquipmentOf(look.nArmorId);
    if (!armour)
        return std::string();
    if (armour->GetResourceNum().empty()) {
        engine::Log::print("CEpalaceHuntUI", "CPlayer::_ChangeArmor Get equip rosource fail! %d", look.nArmorId);
        return std::string();
    }
    const std::string path = "animation/playerwalk/" + armour->GetResourceNum() + "/";
    // Armour with resource number "12" looks for "animation/playerwalk/12/". When that folder is
    // not there, a general one is used so that the figure still has a body.
    if (!HasFolder(path))
        return male ? "animation/playerride/0/" : "animation/playerwalk/0/";
    return path;
}

// An empty result means no weapon is drawn. A known weapon whose folder is missing falls back to
// folder "1/" for the same sex.
std::string CEpalaceHuntUI::_GetWeaponConfig(const SPlayerAppearanceInfo& look)
{
    std::unique_ptr<CEquipment> weapon = EquipmentOf(look.nWeaponId);
    if (!weapon)
        return std::string();
    const std::string folder = look.cSex == 1 ? "animation/weaponwalk/male/" : "animation/weaponwalk/female/";
    const std::string path = folder + weapon->GetResourceNum() + "/";
    return HasFolder(path) ? path : folder + "1/";
}

bool CEpalaceHuntUI::_InitPlayerSprite(const SPlayerAppearanceInfo& look, unsigned char cell)
{
    const bool male = look.cSex == 1;
    m_pLWAnimationShow = CLWAnimationShow::CreateWithFile(male ? "animation/playerwalk/21/" : "animation/playerwalk/22/");
    if (!m_pLWAnimationShow) {
        Log("%s", "the hero's figure cannot be made");
        return false;
    }
    const std::string body = _GetArmorConfig(look);
    // The body is dressed over the base figure made above. An empty path from _GetArmorConfig is
    // replaced here, whereas an empty weapon path is skipped below.
    m_pLWAnimationShow->DressUpAnimation(
        body.empty() ? (male ? "animation/playerwalk/1/" : "animation/playerwalk/2/") : body, EDressUp_Body, false);
    const std::string weapon = _GetWeaponConfig(look);
    if (!weapon.empty())
        m_pLWAnimationShow->DressUpAnimation(weapon, EDressUp_Weapon, false);
    m_pLWAnimationShow->SetAnimation(kStandAction, 0, -1, 0, 0.1f);
    if (!m_pEpalaceHuntForm) {
        m_pLWAnimationShow = nullptr;
        return false;
    }
    // Cells count from 1, so the range is checked before the index is formed. For a cell outside
    // it the figure is added without a position of its own.
    if (cell >= 1 && cell <= kCells && m_pCells[cell - 1]) {
        const GamePoint p = _CellPoint(cell);
        m_pLWAnimationShow->setPosition(p.x, p.y);
        // The first step measures its distance from m_lastDest, so the starting cell has to be
        // recorded here.
        m_lastDest = p;
    }
    m_pLWAnimationShow->setVisible(true);
    m_pEpalaceHuntForm->addChild(m_pLWAnimationShow);
    return true;
}

// Expects a cell from 1 to kCells that has been checked by the caller. The offsets of 30 and 20
// pixels move the point from the cell's lower left corner into the cell, where the figure stands.
GamePoint CEpalaceHuntUI::_CellPoint(unsigned char cell) const
{
    const engine::Vec2& at = m_pCells[cell - 1]->getPosition();
    return GamePoint(at.x + PixelToPhysical(30), at.y + PixelToPhysical(20));
}

// Writes the time into out and returns a copy. 3725 seconds give 1 hour, 2 minutes and 5 seconds,
// 65 give 1 minute and 5 seconds, and 45 give seconds alone. From an hour upward the minutes
// appear even when they are 0; a negative time gives an empty text.
std::string CEpalaceHuntUI::_GetTimeString(int s, std::string& out)
{
    out.clear();
    if (s < 0)
        return out;
    if (s >= 3600) {
        AppendUICount(out, s / 3600, 103920027);
        AppendUICount(out, (s % 3600) / 60, 103920025);
    } else if (s >= 60) {
        AppendUICount(out, s / 60, 103920025);
    }
    AppendUICount(out, s % 60, 103920026);
    return out;
}

void CEpalaceHuntUI::_SetCountLabel()
{
    if (m_pEpalaceHuntForm && m_pCountLabel)
        m_pCountLabel->SetText(UIText(kCountPrefix) + std::to_string(m_cThrowsLeft));
}

// Shows the figures it is given and does not store them. _SetSaiZiNum puts the count into
// m_cThrowsLeft itself.
void CEpalaceHuntUI::_RefreshTimeAndNum(unsigned char throws, int seconds)
{
    if (!m_pCountdownLabel || !m_pCountLabel || !m_pEpalaceHuntForm)
        return;
    if (throws > 11) {
        m_pCountdownLabel->setVisible(false);
    } else {
        std::string time;
        m_pCountdownLabel->setVisible(true);
        m_pCountdownLabel->SetText(_GetTimeString(seconds, time) + UIText(kCountdownSuffix));
        m_pCountdownLabel->SetColor(255, 0, 0);
    }
    m_pCountLabel->SetText(UIText(kCountPrefix) + std::to_string(throws));
}

void CEpalaceHuntUI::_OnCloseBtnClicked(CWidget* widget)
{
    (void)widget;
    SendMsg(MsgId::kPalaceHuntClose, nullptr, 0);
}

// This and _TaskMode switch the same four widgets in opposite directions, so the die and the task
// are not shown together. If one widget is missing, nothing is changed, which avoids a
// half-switched panel.
void CEpalaceHuntUI::_DiceMode()
{
    if (!m_pShuoMingForm || !m_pTaskForm || !m_pTaskBanner || !m_pSaiZiForm)
        return;
    m_pShuoMingForm->setVisible(true);
    m_pTaskForm->setVisible(false);
    m_pTaskBanner->setVisible(false);
    m_pSaiZiForm->setVisible(true);
}

void CEpalaceHuntUI::_TaskMode()
{
    if (!m_pShuoMingForm || !m_pTaskForm || !m_pTaskBanner || !m_pSaiZiForm)
        return;
    m_pShuoMingForm->setVisible(false);
    m_pTaskForm->setVisible(true);
    m_pTaskBanner->setVisible(true);
    m_pSaiZiForm->setVisible(false);
}

// Moves the needle, the countdown and the figure, then looks at four delayed actions: the throw
// request, the news, the unlocking of the die and the opening of the task panel. Each has a timer
// and a pending flag; clearing the flag makes it happen once.
void CEpalaceHuntUI::update(float dt)
{
    _Spin(dt);
    // Keeps the needle within one turn, so that _Spin can compare it directly with a target angle
    // between 0 and 288.
    if (m_fNeedleAngle >= 360.f)
        m_fNeedleAngle = 0.f;

    if (m_fNextThrowSeconds > 0.f) {
        if (m_pEpalaceHuntForm && m_pCountdownLabel) {
            std::string time;
            m_pCountdownLabel->SetText(_GetTimeString(static_cast<int>(m_fNextThrowSeconds), time) +
                                       UIText(kCountdownSuffix));
        }
        m_fNextThrowSeconds -= dt;
    } else {
        // A waiting period has run out, so one throw is added here without asking the server, up
        // to kMaxThrows. The count is only an estimate: the next throw message replaces it. The
        // timer then starts a full period again.
        m_cThrowsLeft = m_cThrowsLeft <= 11 ? static_cast<unsigned char>(m_cThrowsLeft + 1)
                                             : static_cast<unsigned char>(kMaxThrows);
        m_fNextThrowSeconds = kThrowPeriod;
        _SetCountLabel();
    }

    _Walk(dt);

    // The request goes out in the first frame that finds the delay used up. Until then
    // OnRoleChangeMap can still call the throw off.
    if (m_fThrowDelay > 0.f && m_bThrowPending) {
        m_fThrowDelay -= dt;
    } else if (m_bThrowPending) {
        Request(MsgId::kPalaceHuntThrowAsk);
        m_bThrowPending = false;
        m_fThrowDelay = -1.f;
    }

    // The timer is tested before it is reduced, so the news appears in the frame after it has
    // dropped below zero. This gives the figure time to arrive before the reward is listed.
    if (m_fNewsDelay < 0.f && m_bNewsPending) {
        _RefreshNewRewardInfo();
        m_bNewsPending = false;
    } else if (m_fNewsDelay >= 0.f) {
        m_fNewsDelay -= dt;
    }

    // The flag is cleared only if the die could really be unlocked. Otherwise the attempt is
    // repeated in the next frame instead of leaving the die locked.
    if (m_fDieLockDelay < 0.f && m_bDieLockPending) {
        if (m_pEpalaceHuntForm && m_pSaiZiForm && m_pSaiZiIcon && m_pSaiZiLabel) {
            m_pSaiZiIcon->SetIsEnable(true);
            m_pSaiZiLabel->setVisible(true);
            m_bDieLockPending = false;
            _ApplyHint();
        }
    } else if (m_fDieLockDelay >= 0.f) {
        m_fDieLockDelay -= dt;
    }

    if (m_fTaskFormDelay < 0.f && m_bTaskFormPending) {
        // Cleared before the panel is opened, so a task that cannot be shown asks for closing once
        // and not in each frame.
        m_bTaskFormPending = false;
        _OpenTaskForm();
        return;
    }
    if (m_fTaskFormDelay >= 0.f)
        m_fTaskFormDelay -= dt;
}

// The figure and the die's animation are children of the board, so after the windows have closed
// their pointers are only dropped. The sectors are reset for the same reason.
void CEpalaceHuntUI::_Clear()
{
    m_fork.Close();
    m_board.Close();
    m_pLWAnimationShow = nullptr;
    m_pThrowAnimation = nullptr;
    for (SDirImgInfo& sector : m_sectors)
        sector = SDirImgInfo();
    m_listeners.Clear();
    m_bAwaitingBoard = false;
    // The frames are taken out of the cache before the texture they refer to.
    engine::SpriteFrameCache::getInstance()->removeSpriteFramesFromFile(kSheet);
    if (engine::TextureCache* textures = engine::TextureCache::getInstance())
        textures->removeTextureForKey(kTexture);
}

// ---- die, walk and wheel ----

void CEpalaceHuntUI::_ApplyHint()
{
    CRole* hero = CRole::GetInstance();
    if (!CGlobalData::GetInstance() || !hero || !m_pSaiZiIcon)
        return;
    // The die glows for heroes below the configured level, as long as a throw is left. With a
    // level limit of 20, a hero of level 19 sees it and one of level 20 does not.
    if (hero->GetLevel() < HintLevel() && m_cThrowsLeft != 0)
        m_pSaiZiIcon->AddHintEffect(E_HINT_EFFECT_YQ, true);
}

// Clearing the pointer makes repeated calls harmless. The throw, its answer, a step and a map
// change each call this without knowing whether the die is still rolling.
void CEpalaceHuntUI::_RemoveThrowAnimation()
{
    if (m_pThrowAnimation) {
        m_pThrowAnimation->removeFromParentAndCleanup(true);
        m_pThrowAnimation = nullptr;
    }
}

// The die rests on its six until the first throw has been answered. Its click listener is what
// starts a throw.
bool CEpalaceHuntUI::_InitSaiZiForm()
{
    if (!m_pEpalaceHuntForm || !m_pSaiZiForm || !m_pSaiZiIcon || !m_pSaiZiLabel)
        return false;
    ShowFore(m_pSaiZiIcon, "dgxb_touzi_6.png");
    m_pSaiZiIcon->SetClickOnceListener(this,
                                       static_cast<WidgetCallBackOf>(&CEpalaceHuntUI::_OnSaiZiIconClicked));
    m_pSaiZiForm->setVisible(true);
    m_pSaiZiForm->setZOrder(70);
    _ApplyHint();
    return true;
}

// Starts a throw on the client: the die rolls, the count drops and the icon is locked, while the
// request itself is left to update. The number comes later with the server's answer in
// _SetSaiZiNum.
void CEpalaceHuntUI::_OnSaiZiIconClicked(CWidget* widget)
{
    (void)widget;
    if (m_cThrowsLeft == 0) {
        Notice(kNoThrowsText);
        return;
    }
    CRoleTask* tasks = CRoleTask::GetInstance();
    // A running hunt task has to be finished or paid off before the next throw, so the click only
    // shows a notice.
    if (tasks && tasks->HasTreasureHuntTask()) {
        Notice(kTaskFirstText);
        return;
    }
    SEffectInfo entry;
    if (CEffectInfoMgr* effects = CEffectInfoMgr::GetInstance())
        effects->GetEffectInfoByKey("ui/dgxb_touzi", entry);
    // Any earlier animation is removed first, because the pointer holds one and a second would
    // leave the first on the panel.
    _RemoveThrowAnimation();
    m_pThrowAnimation = COneAnimationShow::CreateWithFile("animation/effect/ui/dgxb_touzi/");
    if (m_pThrowAnimation) {
        m_pThrowAnimation->SetAnimation(entry.ActionID, 0, -1, 0, 0.1f);
        m_pThrowAnimation->setScale(entry.Scale);
        m_pThrowAnimation->setVisible(true);
        if (m_pSaiZiForm && m_pSaiZiIcon && m_pSaiZiLabel) {
            const engine::Size& size = m_pSaiZiForm->getContentSize();
            m_pThrowAnimation->setPosition(size.width / 2 - PixelToPhysical(20), size.height / 2 + PixelToPhysical(20));
            m_pSaiZiForm->addChild(m_pThrowAnimation, 11000);
            // The still picture and its label make room for the rolling die. ShowFore brings the
            // icon back when the number arrives.
            m_pSaiZiIcon->setVisible(false);
            m_pSaiZiLabel->setVisible(false);
        } else {
            // Nowhere to show it: it would otherwise outlive the board unowned.
            m_pThrowAnimation = nullptr;
        }
    }
    // The request waits for kRequestDelay so that the die is seen rolling before an answer can
    // stop it.
    m_fThrowDelay = kRequestDelay;
    m_bThrowPending = true;
    // Cannot wrap below zero, since a count of 0 was turned away at the top. The server's count
    // replaces this value with the answer.
    --m_cThrowsLeft;
    if (m_pSaiZiIcon)
        m_pSaiZiIcon->SetIsEnable(false);
    // Locks the die for the short time. If the throw leads to a step, _DealWalkInfo sets the lock
    // again, longer when a fork follows.
    m_fDieLockDelay = kShortLock;
    m_bDieLockPending = true;
}

// Takes the server's answer to a throw: the number, the throws left and the time since the last
// free one. The server's figures replace what the client has counted so far.
void CEpalaceHuntUI::_SetSaiZiNum(const void* payload, unsigned int length)
{
    SHuntThrow read;
    if (!ReadHuntThrow(payload, length, read)) {
        Log("%s", "143102 ends inside its fields: dropped");
        return;
    }
    const unsigned char number = read.cNumber;
    const unsigned char throws = read.cThrows;
    m_fNextThrowSeconds = NextThrowIn(read.nElapsed);
    _RefreshTimeAndNum(throws, static_cast<int>(m_fNextThrowSeconds));
    m_cThrowsLeft = throws;

    if (throws > 0) {
        // Keeps the reminder in step with the count. The first part of the format gets the number
        // of throws twice and is cut to kRemindBytes; a format without '_' is sent as it is. With
        // no throws left the reminder is removed instead.
        std::string text = RemindFormat();
        if (!text.empty()) {
            const std::vector<std::string> parts = SplitAt(text, '_');
            if (parts.size() >= 2)
                text = CutUTF8(FormatUIText(parts[0], {static_cast<long long>(throws), static_cast<long long>(throws)}),
                               kRemindBytes);
        }
        CListenProphetNotifyCheck::SendAddPresageMsg(CListenProphetNotifyCheck::kPalaceHunt, text);
    } else if (CListenProphetNotifyCheck::GetInstance()) {
        CListenProphetNotifyCheck::SendDelPresageMsg(CListenProphetNotifyCheck::kPalaceHunt);
    }

    // The rolling die is taken away before the face is shown. ShowFore also makes the icon visible
    // again, which the click had hidden.
    _RemoveThrowAnimation();
    if (m_pSaiZiForm && m_pSaiZiIcon && m_pSaiZiLabel) {
        ShowFore(m_pSaiZiIcon, "dgxb_touzi_" + std::to_string(number) + ".png");
        m_pSaiZiLabel->setVisible(false);
    }
}

// Starts one step of the figure: it puts the wheel away, sets the target and speed, picks the
// walking animation and locks the die. The movement itself happens in _Walk.
void CEpalaceHuntUI::_DealWalkInfo(const void* payload, unsigned int length)
{
    SHuntStep step;
    if (!ReadHuntStep(payload, length, step)) {
        Log("%s", "143101 ends inside its fields: dropped");
        return;
    }
    // A step means the fork has been decided, so the wheel is hidden even if the needle is still
    // turning.
    if (m_pForkForm && (m_bSpinning || m_pForkForm->isVisible())) {
        for (SDirImgInfo& sector : m_sectors)
            sector.bTaken = false;
        m_pForkForm->setVisible(false);
        m_bSpinning = false;
    }
    _RemoveThrowAnimation();

    const signed char direction = step.cDirection;
    const unsigned char cell = step.cCell;
    const signed char follow = step.cFollow;
    CTaskExplorEpalaceMapMgr* map = CTaskExplorEpalaceMapMgr::GetInstance();
    // A cell the map table does not know moves nothing. The wheel and the die's animation have
    // been cleared by then.
    if (!map || !map->GetInfoByID(cell))
        return;

    if (m_pLWAnimationShow && cell >= 1 && cell <= kCells && m_pCells[cell - 1]) {
        // The distance runs from the last target, not from where the figure is drawn. From (100,
        // 50) to (160, 50) it is 60, which at kStepSeconds of 0.5 gives a speed of 120 a second,
        // so steps of any length take the same time.
        m_nextDest = _CellPoint(cell);
        const float dx = m_nextDest.x - m_lastDest.x;
        const float dy = m_nextDest.y - m_lastDest.y;
        m_fRemainDistance = std::sqrt(dx * dx + dy * dy);
        m_lastDest = m_nextDest;
        m_fStepSpeed = m_fRemainDistance / kStepSeconds;
    }
    // There is no separate animation for direction 6: it uses 79, that of direction 2, mirrored.
    // Direction 4 has 81, and 77 serves direction 0 and any other value.
    m_nWalkAction = 77;
    m_cDirection = direction;
    int mirrored = 0;
    if (direction == 2) {
        m_nWalkAction = 79;
    } else if (direction == 4) {
        m_nWalkAction = 81;
    } else if (direction == 6) {
        m_nWalkAction = 79;
        mirrored = 1;
    }
    if (m_pLWAnimationShow) {
        m_pLWAnimationShow->SetAnimation(m_nWalkAction, 0, -1, mirrored, 0.1f);
        m_bWalking = true;
    }
    if (m_pEpalaceHuntForm && m_pSaiZiForm && m_pSaiZiIcon && m_pSaiZiLabel) {
        m_pSaiZiIcon->SetIsEnable(false);
        m_pSaiZiLabel->setVisible(false);
        // A follow value that is itself a direction announces a fork. The die then stays locked
        // for kForkLock, which is longer than the wheel's kSpinSeconds.
        const bool fork = follow == 0 || follow == 2 || follow == 4 || follow == 6;
        m_fDieLockDelay = fork ? kForkLock : kShortLock;
        m_bDieLockPending = true;
    }
}

void CEpalaceHuntUI::_Walk(float dt)
{
    if (!m_pLWAnimationShow)
        return;
    if (m_bWalking && m_fRemainDistance > 0.f) {
        // The step covers speed times frame time along one axis, and the same amount is taken off
        // the remaining distance.
        const float s = m_fStepSpeed * dt;
        engine::Vec2 p = m_pLWAnimationShow->getPosition();
        switch (m_cDirection) {
        case 0: p.y += s; break;
        case 2: p.x += s; break;
        case 4: p.y -= s; break;
        case 6: p.x -= s; break;
        default: return;
        }
        m_pLWAnimationShow->setPosition(p);
        m_fRemainDistance -= s;
    } else if (m_fRemainDistance <= 0.f) {
        // The last frame usually goes a little too far, so the figure is set exactly on its target
        // and changed back to the standing animation.
        m_bWalking = false;
        m_fRemainDistance = -1.f;
        m_pLWAnimationShow->SetAnimation(kStandAction, 0, -1, 0, 0.1f);
        m_pLWAnimationShow->setPosition(m_lastDest.x, m_lastDest.y);
    }
}

// Binds the sectors "dgxb_fx1" onward to m_sectors from index 0 and the needle beside them. The
// wheel stays hidden until _RefreshForkForm shows it.
bool CEpalaceHuntUI::_InitForkForm()
{
    if (!m_fork.Load(kForkLayout)) {
        Log("%s cannot be read", kForkLayout);
        return false;
    }
    m_pForkForm = m_fork.GetWindow();
    for (int i = 1; i <= kSectors; ++i) {
        m_fork.Bind(Numbered("dgxb_fx", i).c_str(), m_sectors[i - 1].pImage);
        m_sectors[i - 1].bTaken = false;
    }
    m_fork.Bind("dgxb_zhen1", m_pNeedle);
    if (!m_fork.AllBound()) {
        const std::vector<std::string>& missing = m_fork.GetMissing();
        const std::string first = missing.empty() ? m_fork.GetMistyped().front() : missing.front();
        Sarnik::CLog::Log(kLog, "Get %s child %s failed!!!", kForkLayout, first.c_str());
        return false;
    }
    m_pForkForm->setVisible(false);
    return true;
}

void CEpalaceHuntUI::_PlayForkInfo(const void* payload, unsigned int length)
{
    SHuntFork fork;
    if (!ReadHuntFork(payload, length, fork)) {
        Log("%s", "143105 ends inside its fields: dropped");
        return;
    }
    // A fork that is not in ForkDirections cannot be drawn, so the board closes instead of waiting
    // on an empty wheel.
    if (!_RefreshForkForm(fork.cForkId, fork.cDirection))
        _Close("CEpalaceHuntUI::_PlayForkInfo failed");
}

// Sector 3 lies at 3 * 72 = 216 degrees. When a chosen direction fills two sectors, the one filled
// last sets the target, and the needle may end on either of them because the sectors are drawn at
// random.
void CEpalaceHuntUI::_FillSector(int direction, signed char chosen, int sector)
{
    SDirImgInfo& slot = m_sectors[sector];
    char picture[32];
    std::snprintf(picture, sizeof picture, "%s%d.png", "dgxb_", direction);
    slot.pImage->SetImage(picture);
    slot.pImage->setVisible(true);
    slot.bTaken = true;
    if (direction == chosen)
        m_fTargetAngle = 72.f * static_cast<float>(sector);
}

bool CEpalaceHuntUI::_RefreshForkForm(unsigned char forkId, signed char direction)
{
    if (!m_pForkForm || !m_pNeedle) {
        Log("%s", "a fork without the wheel");
        return false;
    }
    const int* directions = ForkDirections(forkId);
    if (!directions) {
        Sarnik::CLog::Log(kLog, "fork %d is not on the board", forkId);
        return false;
    }
    m_bSpinning = true;
    m_fSpinTime = kSpinSeconds;
    m_cDirection = direction;
    // A fork right after another (no step between) would find every sector taken: the
    // wheel starts empty each time, and each draw picks among the sectors still free.
    for (SDirImgInfo& sector : m_sectors)
        sector.bTaken = false;
    // k / 2 is 0, 0, 1, 1, so the first two directions each take two random sectors. The loop
    // after this one gives the third direction the first sector still free. On a wheel of five,
    // all are then filled.
    for (int k = 0; k < 4; ++k) {
        std::vector<int> free;
        for (int i = 0; i < kSectors; ++i)
            if (m_sectors[i].pImage && !m_sectors[i].bTaken)
                free.push_back(i);
        if (free.empty())
            break;
        // Picks an index into the list of free sectors, not a sector number. The sign is removed
        // because a negative remainder would become a huge index.
        const long r = os::lrand48() % static_cast<long>(free.size());
        _FillSector(directions[k / 2], direction, free[static_cast<std::size_t>(r < 0 ? -r : r)]);
    }
    for (int i = 0; i < kSectors; ++i)
        if (m_sectors[i].pImage && !m_sectors[i].bTaken) {
            _FillSector(directions[2], direction, i);
            break;
        }
    m_pForkForm->setVisible(true);
    return true;
}

// Turns the needle by 360 degrees a second, which is 6 degrees in a frame of 1/60 second. The
// outcome is already fixed in m_fTargetAngle; the turning only leads up to it.
void CEpalaceHuntUI::_Spin(float dt)
{
    if (!m_pForkForm || !m_pNeedle || !m_bSpinning)
        return;
    if (m_fSpinTime > 0.f) {
        m_pNeedle->setVisible(true);
        m_pNeedle->setRotation(m_fNeedleAngle + dt * 360.f);
        m_fNeedleAngle += dt * 360.f;
        // Stopping is allowed in the last second only. One turn takes a second, so the needle
        // passes its target once more in that time, and within 20 degrees of it snaps into place.
        if (m_fSpinTime < 1.f && std::fabs(m_fNeedleAngle - m_fTargetAngle) <= 20.f) {
            m_pNeedle->setRotation(m_fTargetAngle);
            m_bSpinning = false;
        }
    } else {
        // Long frames can step over the 20-degree window: the wheel still ends on its target.
        m_pNeedle->setRotation(m_fTargetAngle);
        m_bSpinning = false;
    }
    m_fSpinTime -= dt;
}

// Calls off a throw whose request has not been sent yet and makes the die usable again. Once the
// request is out nothing is undone here, as an answer is to be expected.
void CEpalaceHuntUI::OnRoleChangeMap(CCMapChanged& event)
{
    (void)event;
    if (!m_bThrowPending || m_fThrowDelay <= 0.f)
        return;
    m_fThrowDelay = -1.f;
    m_bThrowPending = false;
    if (m_pEpalaceHuntForm)
        _RemoveThrowAnimation();
    if (m_pEpalaceHuntForm && m_pSaiZiForm && m_pSaiZiLabel && m_pSaiZiIcon) {
        m_pSaiZiForm->setVisible(true);
        m_pSaiZiLabel->setVisible(true);
        m_pSaiZiIcon->setVisible(true);
        m_pSaiZiIcon->SetIsEnable(true);
        // The lock's timer and flag are reset together with the icon, otherwise update would
        // unlock the die a second time later.
        m_fDieLockDelay = -1.f;
        m_bDieLockPending = false;
        _ApplyHint();
    }
}

// ---- task, news and labels ----

bool CEpalaceHuntUI::InitContentTxt()
{
    static const struct {
        const char* name;
        int text;
    } kLabels[] = {{"static_txt_zmc", 103910008}, {"static_xbgz", 103910001}, {"static_rwmb", 103910007},
                   {"static_mbgw", 103910006},    {"static_mbgs", 103910005}, {"static_rwjl", 103910002},
                   {"jinyan", 103910003},         {"zhenqi", 103910004}};
    // All eight labels are looked up before the first is written, so a layout that lacks one is
    // refused with no text changed.
    CStaticText* found[8] = {};
    for (int i = 0; i < 8; ++i) {
        found[i] = m_board.Find<CStaticText>(kLabels[i].name);
        if (!found[i]) {
            Sarnik::CLog::Log(kLog, "Get %s child %s failed!!!", kLayout, kLabels[i].name);
            return false;
        }
    }
    for (int i = 0; i < 8; ++i)
        SetWord(found[i], kLabels[i].text);
    return true;
}

bool CEpalaceHuntUI::_InitShuoMingForm()
{
    if (!m_pShuoMingForm)
        return false;
    static const unsigned char kColours[5][3] = {
        {255, 153, 18}, {160, 32, 240}, {0, 255, 0}, {227, 23, 13}, {0, 255, 255}};
    for (int i = 1; i <= 5; ++i) {
        CStaticText* text = m_board.Find<CStaticText>(Numbered("static_sm_", i).c_str());
        if (!text) {
            Sarnik::CLog::Log(kLog, "Get %s child %s failed!!!", kLayout, Numbered("static_sm_", i).c_str());
            return false;
        }
        SetWord(text, 103920015 + i);
        text->SetColor(kColours[i - 1][0], kColours[i - 1][1], kColours[i - 1][2]);
    }
    for (int i = 2; i <= 5; ++i) {
        CIcon* icon = m_board.Find<CIcon>(Numbered("icon_shuomin_", i).c_str());
        if (!icon) {
            Sarnik::CLog::Log(kLog, "Get %s child %s failed!!!", kLayout, Numbered("icon_shuomin_", i).c_str());
            return false;
        }
        // The icon's number gives the kind it explains: "icon_shuomin_2" shows kind 1002 and
        // "icon_shuomin_5" kind 1005, the same pictures as on the cells.
        ShowFore(icon, KindPicture("big", 1000 + i));
    }
    m_pShuoMingForm->setVisible(true);
    return true;
}

bool CEpalaceHuntUI::_InitTaskForm()
{
    if (!m_pTaskForm || !m_pTargetName || !m_pKillCount || !m_pExpLabel || !m_pEnergyLabel || !m_pExpValue ||
        !m_pEnergyValue || !m_pFindPathBtn || !m_pTaskBtn)
        return false;
    m_pTargetName->SetColor(0, 255, 0);
    m_pKillCount->SetColor(255, 0, 0);
    m_pFindPathBtn->SetEventListener(
        this, static_cast<void (CObjectBase::*)(CWidget*)>(&CEpalaceHuntUI::_OnSearchRoadBtnClicked));
    SetWord(m_pTaskBtn, kHandInText);
    m_pTaskBtn->setKey(1);
    m_pTaskBtn->SetIsEnable(true);
    m_pTaskBtn->SetEventListener(this,
                                 static_cast<void (CObjectBase::*)(CWidget*)>(&CEpalaceHuntUI::_OnTaskBtnClicked));
    CRole* hero = CRole::GetInstance();
    // The layout's own pictures are those of an ordinary hero, so only a VIP needs a change here.
    // _OnVipChange sets both cases, since the status can go either way while the board is open.
    if (hero && hero->IsVip()) {
        m_pFindPathBtn->SetImage(kVipPath);
        m_pFindPathBtn->SetTouchImage(kVipPathPressed);
    }
    m_pTaskForm->setVisible(false);
    return true;
}

std::string CEpalaceHuntUI::TaskAmountText(int amount)
{
    if (amount <= 10000)
        return std::to_string(amount);
    // Integer division first: 25000 is 2.5W, 10001 is 1W.
    const float tenThousands = static_cast<float>(amount / 1000) / 10.f;
    char text[32];
    // %g leaves out a trailing ".0", so 20000 reads "2W" and not "2.0W".
    std::snprintf(text, sizeof text, "%gW", static_cast<double>(tenThousands));
    return text;
}

// Unlike TaskAmountText this rounds and keeps one decimal: 10001 becomes "1.0W", and 19960 becomes
// "2.0W" where the task panel has "1.9W".
std::string CEpalaceHuntUI::NewsAmountText(int amount)
{
    if (amount <= 10000)
        return std::to_string(amount);
    char text[32];
    std::snprintf(text, sizeof text, "%.1fW", static_cast<double>(amount) / 10000.0);
    return text;
}

// Fills the panel from the hunt table, the monster's template and the hero's progress. Any of them
// missing gives false, on which both callers have the board closed. m_nCurrentTask is set after
// these checks, so a failed call leaves it alone.
bool CEpalaceHuntUI::_RefreshTaskForm(int taskId)
{
    CTaskExplorEpalaceMgr* table = CTaskExplorEpalaceMgr::GetInstance();
    STaskExplorEpalace* record = table ? table->GetInfoByID(taskId) : nullptr;
    if (!m_pTaskForm || !m_pEpalaceHuntForm || !record) {
        Sarnik::CLog::Log(kLog, "task %d is not in the hunt table", taskId);
        return false;
    }
    // The kill data is held in a unique_ptr, so it is freed on each way out. The monster is a
    // template and is not freed.
    std::unique_ptr<SExplorEpalaceKill> kill(table->GetKillData(taskId));
    CMonster* monster = kill ? MonsterTemplate(kill->nMonsterId) : nullptr;
    if (!monster) {
        Sarnik::CLog::Log(kLog, "task %d names no known monster", taskId);
        return false;
    }
    if (m_pTargetName)
        m_pTargetName->SetText(monster->GetName());
    if (m_pKillCount && m_pTaskBtn) {
        CRoleTask* tasks = CRoleTask::GetInstance();
        TreasureHuntTaskInfo* hunt = tasks ? tasks->GetTreasureHuntTaskInfo(taskId) : nullptr;
        if (!hunt) {
            Sarnik::CLog::Log(kLog, "the hero holds no hunt task %d", taskId);
            return false;
        }
        // A task without progress entries counts as 0 kills, which shows for example "(0/10)".
        const int reached = hunt->killProgress.empty() ? 0 : hunt->killProgress.front().count;
        const int required = hunt->killSpec.count;
        m_pKillCount->SetText("(" + std::to_string(reached) + "/" + std::to_string(required) + ")");
        // The button has two uses, and its key tells _OnTaskBtnClicked which: 0 hands in a
        // finished task, 1 pays to finish it. Text, colour and key have to change together.
        if (reached == required) {
            m_pKillCount->SetColor(0, 255, 0);
            SetWord(m_pTaskBtn, kHandInText);
            m_pTaskBtn->setKey(0);
        } else {
            m_pKillCount->SetColor(255, 0, 0);
            SetWord(m_pTaskBtn, kPayText);
            m_pTaskBtn->setKey(1);
        }
    }
    if (m_pExpValue && m_pEnergyValue) {
        m_pExpValue->SetText(TaskAmountText(record->nReward1));
        m_pEnergyValue->SetText(TaskAmountText(record->nReward3));
        m_pExpValue->SetColor(255, 255, 255);
        m_pEnergyValue->SetColor(255, 255, 255);
    }
    m_nCurrentTask = taskId;
    CRole* hero = CRole::GetInstance();
    if (CGlobalData::GetInstance() && hero && m_pTaskForm->isVisible() && m_pTaskBtn &&
        hero->GetLevel() < HintLevel())
        m_pTaskBtn->AddHintEffect(E_HINT_EFFECT_LK, true);
    return true;
}

// Called from update when the delay after _OnTaskAdd is over. The panel is switched first, as the
// hint depends on it being visible.
void CEpalaceHuntUI::_OpenTaskForm()
{
    _TaskMode();
    if (!_RefreshTaskForm(m_nCurrentTask))
        _Close("CEpalaceHuntUI::_OpenTaskForm failed");
}

void CEpalaceHuntUI::_OnTaskAdd(CEpalaceHuntTaskAdd& event)
{
    // The id is stored at once, but the panel opens after kTaskFormDelay, so the player first sees
    // the figure reach its cell. The reminder below does not wait for it.
    m_nCurrentTask = event.palaceTaskId;
    m_fTaskFormDelay = kTaskFormDelay;
    m_bTaskFormPending = true;
    CTaskExplorEpalaceMgr* table = CTaskExplorEpalaceMgr::GetInstance();
    if (!table || !table->GetInfoByID(m_nCurrentTask))
        return;
    std::unique_ptr<SExplorEpalaceKill> kill(table->GetKillData(m_nCurrentTask));
    CMonster* monster = kill ? MonsterTemplate(kill->nMonsterId) : nullptr;
    if (!monster)
        return;
    // The second part of the format receives the monster's name twice. If the format has no '_',
    // it is sent unchanged.
    std::string text = RemindFormat();
    if (!text.empty()) {
        const std::vector<std::string> parts = SplitAt(text, '_');
        if (parts.size() >= 2)
            text = FormatUIText(parts[1], std::vector<std::string>{monster->GetName(), monster->GetName()},
                                kRemindBytes);
    }
    if (CListenProphetNotifyCheck::GetInstance())
        CListenProphetNotifyCheck::SendAddPresageMsg(CListenProphetNotifyCheck::kPalaceHunt, text);
}

void CEpalaceHuntUI::_RefreshMonsterCount(CEpalaceHuntTaskChange& event)
{
    if (!m_pEpalaceHuntForm || !m_pKillCount)
        return;
    m_pKillCount->SetText(event.progressText);
    m_pKillCount->SetColor(255, 0, 0);
}

// Brings the panel to the same state as a finished task in _RefreshTaskForm: green count, hand-in
// text and key 0. From then on a click hands the task in instead of offering to pay.
void CEpalaceHuntUI::_OnTaskFinish(CEpalaceHuntTaskFinish& event)
{
    if (!m_pEpalaceHuntForm || !m_pKillCount || !m_pTaskBtn)
        return;
    m_pKillCount->SetText(event.progressText);
    m_pKillCount->SetColor(0, 255, 0);
    SetWord(m_pTaskBtn, kHandInText);
    m_pTaskBtn->setKey(0);
}

// Call this right before adding an entry. It drops one when more than three are stored, and takes
// the new mark off the rest so that the entry added next stands out.
void CEpalaceHuntUI::_MakeRoomForNews()
{
    CGlobalInstanceMsg* world = CGlobalInstanceMsg::GetInstance();
    if (!world)
        return;
    if (world->GetEpalaceReward()->size() > 3)
        world->DeleteReward();
    for (SRewardInfo* entry : *world->GetEpalaceReward())
        if (entry)
            entry->bNew = false;
}

// Lists the finished task's rewards as news and brings the die back. The rewards are looked up by
// m_nCurrentTask, so it is reset only at the end.
void CEpalaceHuntUI::_OnTaskFinishRes(CEpalaceHuntTaskFinishRes& event)
{
    (void)event;
    if (m_pEpalaceHuntForm && m_pTaskForm && m_pShuoMingForm)
        _DiceMode();
    CTaskExplorEpalaceMgr* table = CTaskExplorEpalaceMgr::GetInstance();
    CGlobalInstanceMsg* world = CGlobalInstanceMsg::GetInstance();
    if (!table || !world)
        return;
    _MakeRoomForNews();
    std::unique_ptr<SRewardInfo> entry(new SRewardInfo());
    entry->strPicture = KindPicture("min", 1003);
    entry->strDescription = UIText(103920012);
    // Without a record the entry keeps its heading alone. Rewards of 0 are left out, so no "0"
    // appears in the list.
    if (STaskExplorEpalace* record = table->GetInfoByID(m_nCurrentTask)) {
        if (record->nReward1 > 0)
            entry->strDescription += NewsAmountText(record->nReward1) + UIText(103920003);
        if (record->nReward3 > 0)
            entry->strDescription += NewsAmountText(record->nReward3) + UIText(103920004);
        if (record->nReward2 > 0)
            entry->strDescription += NewsAmountText(record->nReward2) + UIText(103920001);
    }
    entry->cColor[0] = 255;
    entry->cColor[1] = 255;
    entry->cColor[2] = 0;
    // The entry passes to the world state, which keeps the list; after release it is no longer
    // freed here.
    world->AddReward(entry.release());
    m_fNewsDelay = kNewsDelay;
    m_bNewsPending = true;
    // With -1 the task button does nothing until another task arrives, because its handler asks
    // for an id of at least 1.
    m_nCurrentTask = -1;
}

void CEpalaceHuntUI::_OnVipChange(CVipChangeEvt& event)
{
    if (!m_pEpalaceHuntForm || !m_pTaskForm || !m_pFindPathBtn)
        return;
    const bool vip = event.nFlag != 0;
    m_pFindPathBtn->SetImage(vip ? kVipPath : kPath);
    m_pFindPathBtn->SetTouchImage(vip ? kVipPathPressed : kPathPressed);
}

void CEpalaceHuntUI::_OnTaskBtnClicked(CWidget* widget)
{
    CButton* button = dynamic_cast<CButton*>(widget);
    const int key = button ? button->getKey() : -1;
    // Key 0 means the kills are complete: the task is handed in directly with a 0 after the
    // message id. The paid way uses a 1 there and adds the currency.
    if (key == 0 && m_nCurrentTask >= 1) {
        CDataBuff b;
        b.PushInt(static_cast<int>(MsgId::kPalaceHuntTaskEnd));
        b.PushChar(0);
        b.PushInt(m_nCurrentTask);
        SendMsgToServer(b.GetData(), static_cast<unsigned int>(b.GetLength()));
    } else if (key == 1 && m_nCurrentTask >= 1 && CRole::GetInstance()) {
        CTaskExplorEpalaceMgr* table = CTaskExplorEpalaceMgr::GetInstance();
        STaskExplorEpalace* record = table ? table->GetInfoByID(m_nCurrentTask) : nullptr;
        if (!record)
            return;
        // The price comes from the table and the gold from the server: ten times the one and
        // the gap between them are taken in 64 bits, so no figure wraps.
        const long long price = record->nGold;
        CBackPackage* bag = CBackPackage::GetInstance();
        const long long reputation = bag ? bag->GetReputation() : 0;
        const long long gold = bag ? bag->GetGold() : 0;
        // Does not pay yet. It posts a confirmation whose payload holds the amount, followed by
        // the message id, the 1, the task and the currency, the order used for handing in.
        auto offer = [this](long long amount, bool inReputation) {
            CDataBuff b;
            b.PushInt(0);
            b.PushInt(static_cast<int>(amount));
            b.PushInt(static_cast<int>(MsgId::kPalaceHuntTaskEnd));
            b.PushChar(1);
            b.PushInt(m_nCurrentTask);
            b.PushBool(inReputation);
            Post(MsgId::kGoldSpendConfirm, b);
        };
        // Reputation costs ten times the gold price and is tried first: a price of 20 asks for 200
        // reputation, then for 20 gold. If neither is enough, the missing gold is reported, so 20
        // against 15 held gives 5.
        const long long inReputation = price * 10;
        if (reputation >= inReputation && inReputation >= INT_MIN) {
            offer(inReputation, true);
        } else if (gold >= price) {
            offer(price, false);
        } else if (CGlobalInstanceMsg::GetInstance() && price - gold > 0) {
            CDataBuff b;
            b.PushInt(static_cast<int>(std::min<long long>(price - gold, INT_MAX)));
            Post(MsgId::kGoldShortTip, b);
        }
    }
    // The reminder about the task is removed after a click, whichever of the branches above ran.
    if (CListenProphetNotifyCheck::GetInstance())
        CListenProphetNotifyCheck::SendDelPresageMsg(CListenProphetNotifyCheck::kPalaceHunt);
}

void CEpalaceHuntUI::_OnSearchRoadBtnClicked(CWidget* widget)
{
    (void)widget;
    CRoleTask* tasks = CRoleTask::GetInstance();
    if (CRole::GetInstance() && tasks)
        tasks->AutoTreasureHuntTask(m_nCurrentTask);
}

std::string CEpalaceHuntUI::_GetRewardString(const std::vector<SFruitRewardinfo*>& records, int buffId) const
{
    static const int kKindTexts[8] = {103920001, 103920002, 103920004, 103920003,
                                      103920005, 103920006, 103920007, 103920008};
    std::string text;
    for (const SFruitRewardinfo* record : records) {
        if (!record)
            continue;
        const int kind = record->nItemId;
        // Negative ids from -1 to -8 are not items but amounts with a fixed name: -1 takes
        // kKindTexts[0] and -3 takes kKindTexts[2]. Positive ids are items named by their
        // template; 0 and ids below -8 add nothing.
        if (kind >= -8 && kind <= -1) {
            text += std::to_string(record->nCount) + UIText(kKindTexts[-kind - 1]);
        } else if (kind > 0) {
            if (CItem* item = ItemTemplate(kind))
                text += std::to_string(record->nCount) + item->GetItemName() + " ";
        }
    }
    if (buffId > 0) {
        CBuffDataMgr* buffs = CBuffDataMgr::GetInstance();
        if (SBuffData* buff = buffs ? buffs->GetBuffData(buffId) : nullptr)
            text += buff->name + "BUFF";
    }
    return text;
}

// Turns a reward message into a news entry that appears after kNewsDelay. The records are pointers
// read from the message and are released with ClearFruitInfo once the text has been made from
// them.
void CEpalaceHuntUI::_DealGetReward(const void* payload, unsigned int length)
{
    SHuntReward read;
    if (!ReadHuntReward(payload, length, read)) {
        Log("%s", "143106 ends inside its fields: dropped");
        return;
    }
    const int kind = read.nKind;
    const int buffId = read.nBuffId;
    std::vector<SFruitRewardinfo*>& records = read.records;
    CGlobalInstanceMsg* world = CGlobalInstanceMsg::GetInstance();
    // The kind is checked before room is made: a kind without news adds nothing, so it
    // must not cost the oldest entry and the new flags either.
    if (!world || kind < 1002 || kind > 1005) {
        ClearFruitInfo(records);
        return;
    }
    _MakeRoomForNews();
    std::unique_ptr<SRewardInfo> entry(new SRewardInfo());
    entry->strPicture = KindPicture("min", kind);
    switch (kind) {
    case 1002:
        // This kind grants two throws: a hero with 9 has 11 afterwards. At 11 only one more fits,
        // so the count goes to kMaxThrows with a different text and the countdown disappears. A
        // full stock is not changed.
        if (m_cThrowsLeft <= 10) {
            entry->strDescription = UIText(103920009);
            m_cThrowsLeft = static_cast<unsigned char>(m_cThrowsLeft + 2);
        } else if (m_cThrowsLeft == 11) {
            entry->strDescription = UIText(103920010);
            m_cThrowsLeft = static_cast<unsigned char>(kMaxThrows);
            if (m_pCountdownLabel)
                m_pCountdownLabel->setVisible(false);
        }
        _SetCountLabel();
        entry->cColor[0] = 255;
        entry->cColor[1] = 97;
        entry->cColor[2] = 3;
        break;
    case 1003:
        entry->strDescription = UIText(103920012) + _GetRewardString(records, buffId);
        entry->cColor[0] = 255;
        entry->cColor[1] = 255;
        entry->cColor[2] = 0;
        break;
    case 1004:
        entry->strDescription = UIText(103920013) + _GetRewardString(records, buffId);
        entry->cColor[0] = 255;
        entry->cColor[1] = 255;
        entry->cColor[2] = 255;
        break;
    // Only 1005 can arrive here, as other kinds were turned away before the switch.
    default:
        entry->strDescription = UIText(103920014) + _GetRewardString(records, buffId);
        entry->cColor[0] = 65;
        entry->cColor[1] = 105;
        entry->cColor[2] = 225;
        break;
    }
    world->AddReward(entry.release());
    m_fNewsDelay = kNewsDelay;
    m_bNewsPending = true;
    ClearFruitInfo(records);
    // Kind 1003 is the one _OnTaskFinishRes uses for its entry as well, and both lead back to the
    // die.
    if (kind == 1003 && m_pEpalaceHuntForm)
        _DiceMode();
}

// Rows already stored are drawn as the board opens, so earlier rewards are visible again after it
// was closed.
bool CEpalaceHuntUI::_InitNewRewardInfo()
{
    for (int i = 0; i < kNews; ++i)
        if (!m_pNewsTexts[i] || !m_pNewsIcons[i])
            return false;
    if (!CGlobalInstanceMsg::GetInstance()) {
        Log("%s", "no world state for the news");
        return false;
    }
    _RefreshNewRewardInfo();
    return true;
}

void CEpalaceHuntUI::_RefreshNewRewardInfo()
{
    CGlobalInstanceMsg* world = CGlobalInstanceMsg::GetInstance();
    if (!world)
        return;
    // Copies the pointers, not the entries, which still belong to the world state.
    const std::vector<SRewardInfo*> news = *world->GetEpalaceReward();
    // Rows are filled from the last one upward, starting with the newest entry, so the list reads
    // from old to new. Entries that no longer find a row are passed over, and unused rows at the
    // top stay as they are.
    int row = kNews;
    for (auto it = news.rbegin(); it != news.rend(); ++it) {
        row -= 1;
        const SRewardInfo* entry = *it;
        if (!entry || row < 0)
            continue;
        CIcon* icon = m_pNewsIcons[row];
        CStaticText* text = m_pNewsTexts[row];
        if (!icon || !text)
            continue;
        ShowFore(icon, entry->strPicture);
        text->SetText(entry->bNew ? "[NEW]" + entry->strDescription : entry->strDescription);
        text->SetColor(entry->cColor[0], entry->cColor[1], entry->cColor[2]);
    }
}

} // namespace Dax
