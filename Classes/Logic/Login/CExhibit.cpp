/*
 * Builds a scripted demo scene, feeds it frames, messages and touches, and takes it down again.
 * Inite reads the XML first, because the monster records and attack groups found there drive
 * CreateMonster; it then creates the managers and the hero and sets flags in m_built that tell
 * Destroy what to undo. Update passes each frame to the handler of the current state. A touch is
 * claimed at its start by widgets, entities or the map, and the target remembered in
 * m_nTouchTarget decides at its end who receives it, unless the current state swallows it.
 */
#include "Logic/Login/CExhibit.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <new>

#include "Config/LanguageWordsMgr.h"
#include "Eneity/Attacher.h"
#include "Eneity/EntityManager/EntityManager.h"
#include "Eneity/Monster.h"
#include "Eneity/Role/Role.h"
#include "Eneity/TempletMgr.h"
#include "Engine/Director.h"
#include "Engine/Files.h"
#include "Engine/SpriteFrameCache.h"
#include "Engine/TextureCache.h"
#include "Engine/TouchDispatcher.h"
#include "Logic/AutoMachine/AutoMachineRule.h"
#include "Logic/GameUI/CGameUILogic.h"
#include "Logic/MainLogicUI/NeiLiDunLogic.h"
#include "Logic/MainLogicUI/TiaoyueLogic.h"
#include "Message/CPublicDispatcher.h"
#include "Message/MsgIds.h"
#include "SDK/Map/ViewPort.h"
#include "SDK/core/CDataParse.h"
#include "SDK/core/CLog.h"
#include "SDK/core/CLoging.h"
#include "SDK/core/Events.h"
#include "SDK/gui/CButton.h"
#include "SDK/gui/CDrag.h"
#include "SDK/gui/CWidgetForm.h"
#include "SDK/gui/CWidgetMgr.h"
#include "SDK/xml/CXmlParser.h"
#include "Utility/CGlobalInstanceMsg.h"
#include "Utility/SendMsg.h"
#include "Utility/Utility.h"
#include "World/GameMap.h"

namespace Dax {

const char* const CExhibit::kConfigFile = "Config/database/Exhibit.xml";
const char* const CExhibit::kPointerKey = "animation/effect/ui/zhishi/";
const char* const CExhibit::kShieldForm = "main_neilidun";
const char* const CExhibit::kSkillGridForm = "main_skillgrid2";

float CExhibit::s_fStepTime = 0.f;
int CExhibit::s_nEntityId = 0;
float CExhibit::s_fStoryTime = 1.f;
int CExhibit::s_nStoryTextId = CExhibit::kFirstStoryText;
bool CExhibit::s_bHeroShown = false;

namespace {

// A direction from the script: anything outside the enumeration is no direction (the bare
// cast of such a number is undefined).
PathSeek::EDirection DirectionOf(int value)
{
    // Relies on UpLeft and None being the lowest and highest values of the enumeration; both
    // bounds are accepted.
    return value >= PathSeek::EDirection_UpLeft && value <= PathSeek::EDirection_None
               ? static_cast<PathSeek::EDirection>(value)
               : PathSeek::EDirection_None;
}

const char* const kLogFile = "Exhibit.log";
const char* const kHeroLook = "animation/playerwalk/zhujue/";
const char* const kExitLayout = "ui/tuichu.ui";
const char* const kExitButton = "currency_btn211";

// Inite loads these sheets, and Destroy removes first their frames and then the textures of the
// second list. A sheet added here needs its texture there too.
const char* const kSheets[] = {"icon/icon_01.plist", "ui/textimage.plist", "icon/skillicon.plist",
                               "icon/debuff.plist",  "ui/task.plist",      "ui/mainUI.plist"};
const char* const kSheetTextures[] = {"icon/icon_01.pvr.ccz", "ui/textimage.pvr", "icon/skillicon.pvr",
                                      "icon/debuff.pvr",      "ui/task.pvr",      "ui/mainUI.pvr"};

// The pixel pair follows from the tile pair by the rule CreateMonster uses: 102 * 25 + 12 = 2562
// and 40 * 25 + 12 = 1012. Change both pairs together.
const int kHeroTileX = 102, kHeroTileY = 40;
const float kHeroPixelX = 2562.f, kHeroPixelY = 1012.f;
const int kBossTileX = 73, kBossTileY = 60;
const int kBossSpeed = 200;
const int kSpeakTileX = 94, kSpeakTileY = 46;
const int kHeroDefaultSkill = 10001;
// A slide shorter than this both ways is a tap.
const float kTapSlack = 25.f;

typedef PathSeek::CPathSeeker<GameMap, PathSeek::CNoneSync> Seeker;

// "%d_%d_%d_%d_%d_%d": up to six numbers, each after a '_' but the first; the
// scan stops at the first piece that is no number. Values beyond int are clamped.
int ScanInfo(const std::string& text, int (&out)[6])
{
    const char* p = text.c_str();
    int count = 0;
    while (count < 6) {
        if (count > 0) {
            if (*p != '_')
                break;
            ++p;
        }
        char* end = nullptr;
        errno = 0;
        const long value = std::strtol(p, &end, 10);
        if (end == p)
            break;
        out[count++] = static_cast<int>(std::max<long>(INT_MIN, std::min<long>(INT_MAX, value)));
        p = end;
    }
    return count;
}

} // namespace

CExhibit::CExhibit()
    : m_eExhibitState(EXHIBIT_INTRO), m_nTouchTarget(0), m_nStep(0), m_pExitForm(nullptr), m_pExitBtn(nullptr),
      m_pBoss(nullptr), m_pFinalMonster(nullptr), m_pSpeakMonster(nullptr), m_nSkillGroup(1),
      m_bSkillCasting(false), m_pGameUILogic(nullptr), m_pBackdrop(nullptr), m_pManSprite(nullptr),
      m_pWomanSprite(nullptr), m_pTopCurtain(nullptr), m_pBottomCurtain(nullptr), m_nBuffInstId(0),
      m_pEndLabel(nullptr), m_nJumpStep(0), m_fJumpTime(0.f), m_pPointerShow(nullptr), m_nShieldStep(0),
      m_pShieldShow(nullptr), m_pSkillShow(nullptr), m_pMap(nullptr)
{
    // These statics outlive the object. Without the reset a second showcase in the same run would
    // go on with the entity ids and story position of the first.
    s_fStepTime = 0.f;
    s_nEntityId = 0;
    s_fStoryTime = 1.f;
    s_nStoryTextId = kFirstStoryText;
    s_bHeroShown = false;
}

CExhibit::~CExhibit()
{
    // The presentation is removed while the map, the registry and the hero still exist, as Destroy
    // deletes those. Destroy is virtual, but called from a destructor it resolves to this class's
    // own version.
    RemoveStory(true);
    RemoveCurtain(true);
    RemoveHero();
    RemoveShow();
    RemoveNLDShow();
    RemoveSkillShow();
    Destroy();
}

CExhibit* CExhibit::Create()
{
    CExhibit* exhibit = new (std::nothrow) CExhibit();
    if (!exhibit)
        return nullptr;
    if (!exhibit->Inite()) {
        // The destructor takes down exactly what the set-up had built.
        delete exhibit;
        return nullptr;
    }
    return exhibit;
}

unsigned long long CExhibit::_NextInstanceId()
{
    // Ids count up from 0 in the order of asking. In Inite the hero asks first and gets 0, the
    // boss gets 1 and the configured monsters follow. A monster the registry refuses has still
    // used up its number.
    const long long id = s_nEntityId;  // sign-extended
    ++s_nEntityId;
    return static_cast<unsigned long long>(id);
}

// ---- configuration ----

bool CExhibit::ReadConfig()
{
    const std::string full = engine::Files::getInstance()->fullPathForFilename(kConfigFile);
    CXmlParser parser;
    if (full.empty() || !parser.LoadXmlResource(full)) {
        Sarnik::CLog::Log(kLogFile, "CExhibit::ReadConfig no dictionary %s", kConfigFile);
        return false;
    }
    std::string groups;
    if (!parser.GetString(groups, "skill", "id")) {
        Sarnik::CLog::Log(kLogFile, "CExhibit::ReadConfig no skill id");
        return false;
    }
    // Groups are split at '_', and skill and direction within a group at ','. "10001,3_10002,5"
    // gives group 1 skill 10001 with direction number 3, and group 2 skill 10002 with direction
    // number 5. A missing part keeps the default of SSkillAttack.
    const std::vector<std::string> pieces = StrSplit(groups, "_");
    for (size_t i = 0; i < pieces.size(); ++i) {
        SSkillAttack* attack = new (std::nothrow) SSkillAttack();
        if (!attack)
            return false;
        const std::vector<std::string> values = StrSplit(pieces[i], ",");
        if (!values.empty())
            attack->nSkillId = StringToInt(values[0].c_str());
        if (values.size() > 1)
            attack->eDir = DirectionOf(StringToInt(values[1].c_str()));
        // Keys start at 1, like m_nSkillGroup. For a new key operator[] makes a null entry, so the
        // delete does nothing; if the key is already there, the old group is freed before it is
        // replaced.
        SSkillAttack*& slot = m_mapSkillAttack[static_cast<int>(i) + 1];
        delete slot;
        slot = attack;
    }
    std::vector<std::string> sections;
    parser.GetApps(sections);
    for (const std::string& section : sections) {
        std::string info;
        if (!parser.GetString(info, section, "info"))
            continue;
        SMonsterCreate* record = new (std::nothrow) SMonsterCreate();
        if (!record)
            return false;
        // Filled with the record's defaults beforehand, since ScanInfo writes only what it finds:
        // "430_73_60" sets template and tile and leaves direction, speed and group. A record left
        // at group 0 joins no attack group, as those start at 1.
        int numbers[6] = {record->nTempleteId, record->pos.x,  record->pos.y,
                          static_cast<int>(record->eDir), record->nSpeed, record->nGroup};
        ScanInfo(info, numbers);
        record->nTempleteId = numbers[0];
        record->pos = PathSeek::Position(numbers[1], numbers[2]);
        record->eDir = DirectionOf(numbers[3]);
        record->nSpeed = numbers[4];
        record->nGroup = numbers[5];
        m_vecMonsterCreate.push_back(record);
    }
    return true;
}

// ---- set-up ----

bool CExhibit::Inite()
{
    if (!ReadConfig())
        return false;

    m_pMap = GameMap::Create();
    if (!m_pMap)
        return false;
    // Set as soon as the map exists, so that a failure in any later step still gets it deleted by
    // Destroy.
    m_built.map = true;
    m_pMap->LoadDMapRes();
    m_pMap->LoadMap(kMapId);
    if (CViewPort* view = CViewPort::GetInstance())
        view->SetMapSize(static_cast<float>(m_pMap->GetXTiledNum() * GameMap::GetTilePixel()),
                         static_cast<float>(m_pMap->GetYTiledNum() * GameMap::GetTilePixel()));
    Seeker::Inst().ReSetMapData();

    if (CTempletMgr* templates = CTempletMgr::GetInstance()) {
        templates->Init();
        m_built.templates = true;
    }

    CEntityManager* entities = CEntityManager::GetInstance();
    if (!entities)
        entities = CEntityManager::Create();
    if (!entities)
        return false;
    m_built.registry = true;

    m_pGameUILogic = new (std::nothrow) CGameUILogic();
    if (!m_pGameUILogic)
        return false;

    // A second singleton over a live one would leave the first unregistered.
    if (CTiaoyueLogic::GetInstance() || !CTiaoyueLogic::Create())
        return false;
    // Reached only if this object created the instance. Had one been live already, the set-up
    // would have failed above with the flag still false, and Destroy would skip it.
    m_built.jumpLogic = true;
    if (CAutoMachineRule::GetInstance() || !CAutoMachineRule::Create())
        return false;
    m_built.autoRules = true;

    if (CRole::GetInstance() || !CRole::Create())
        return false;
    m_built.hero = true;
    CRole* hero = CRole::GetInstance();
    if (hero) {
        // The hero keeps a reference to this object through these listeners, which is why Destroy
        // removes them before it deletes the hero.
        hero->AddEventListener(CSkillCD::EventName, this, &CExhibit::AttackOnece);
        hero->AddEventListener(CMonsterAttack::EventName, this, &CExhibit::MonsterAttackOnece);
    }

    if (CGlobalInstanceMsg::GetInstance() || !CGlobalInstanceMsg::Create())
        return false;
    m_built.worldState = true;

    if (hero) {
        hero->SetTile(kHeroTileX, kHeroTileY, true);
        hero->SetPixel(kHeroPixelX, kHeroPixelY);
        hero->_AddMoveSpeed(160);
        hero->_AddMaxSP(99999);
        hero->_AddSP(99999);
        hero->_AddMaxHP(99999);
        hero->_AddHP(99999);
        hero->_AddMaxMP(4000);
        hero->_AddMP(4000);
        hero->SetMapID(kMapId);
        // The registry looks entities up by id, as MessageProc does for fight results, so the id
        // is set before the hero is added.
        hero->_SetEntityID(_NextInstanceId());
        hero->SetDefaultSkillID(kHeroDefaultSkill);
        entities->AddEntity(hero);
        std::string look = kHeroLook;
        hero->ExhibitShow(look);
        hero->SetDirection(PathSeek::EDirection_DownLeft);
        hero->EnableAutoFight(false, 0);
        hero->AddReferMove();
        hero->AddReferJump();
        hero->SetExhibit(true);
    }

    m_pBoss = CreateMonster(kBossTemplate, PathSeek::Position(kBossTileX, kBossTileY), PathSeek::EDirection_UpRight,
                            kBossSpeed);
    // A missing boss fails the whole set-up, whereas a configured monster that cannot be created
    // is just skipped.
    if (!m_pBoss)
        return false;
    CreateMonster();

    engine::SpriteFrameCache* frames = engine::SpriteFrameCache::getInstance();
    for (const char* sheet : kSheets)
        frames->addSpriteFramesWithFile(sheet);
    m_built.sheets = true;

    m_pExitForm = CWidgetForm::Node(kExitLayout);
    if (!m_pExitForm)
        return false;
    // Takes a reference of our own, given back in Destroy. It comes before the button lookup, so a
    // layout without that button still has its form released when Create deletes the object.
    m_pExitForm->retain();
    m_pExitBtn = dynamic_cast<CButton*>(m_pExitForm->GetChild(kExitButton));
    if (!m_pExitBtn)
        return false;
    m_pExitBtn->SetEventListener(this, static_cast<WidgetCallBackOf>(&CExhibit::OnExitBtnClicked));
    if (CLanguageWords* words = CLanguageWords::GetInstance())
        m_pExitBtn->SetText(words->GetLanguageData(kExitText));
    if (CWidgetMgr* widgets = CWidgetMgr::GetInstance())
        widgets->addChild(m_pExitForm);
    return true;
}

// On success the monster is in the registry and the caller only borrows the pointer. On failure
// the result is null, and an object already created has been deleted here.
CMonster* CExhibit::CreateMonster(int nTempleteId, PathSeek::Position pos, PathSeek::EDirection eDir, int nSpeed)
{
    CTempletMgr* templates = CTempletMgr::GetInstance();
    CEntityManager* entities = CEntityManager::GetInstance();
    if (!templates || !entities)
        return nullptr;
    // The tables key their rows by 32 bits: a negative id names the row of the same bits.
    ITemplet* object = templates->CreateObject(ECT_MONSTER, static_cast<unsigned int>(nTempleteId), nullptr);
    if (!object)
        return nullptr;
    // static_cast checks nothing at run time, so the kind is tested first and an object of another
    // kind is deleted.
    if (!object->Isa(ECT_ENTITY) || !object->Isa(ECT_MONSTER)) {
        delete object;
        return nullptr;
    }
    CMonster* monster = static_cast<CMonster*>(object);
    // Tiles outside 0..65535 cannot stand on any map.
    const unsigned short x = static_cast<unsigned short>(std::max(0, std::min(pos.x, 0xFFFF)));
    const unsigned short y = static_cast<unsigned short>(std::max(0, std::min(pos.y, 0xFFFF)));
    monster->SetTile(x, y, true);
    // Maps a tile to a pixel inside it: the boss on tile 73, 60 stands at 73 * 25 + 12 = 1837 and
    // 60 * 25 + 12 = 1512.
    monster->SetPixel(pos.x * 25.f + 12.f, pos.y * 25.f + 12.f);
    monster->_SetEntityID(_NextInstanceId());
    if (!entities->AddEntity(monster)) {
        delete monster;
        return nullptr;
    }
    monster->SetDirection(eDir);
    monster->SetState(EStateType_Stand);
    monster->SetActionID(EActionID_Stand, false);
    // The speed is changed by a step rather than set, so AttrStep gets both the wanted speed and
    // the current one.
    monster->_AddMoveSpeed(Dax::AttrStep(nSpeed, monster->GetMoveSpeed()));
    return monster;
}

void CExhibit::CreateMonster()
{
    for (SMonsterCreate* record : m_vecMonsterCreate) {
        CMonster* monster = CreateMonster(record->nTempleteId, record->pos, record->eDir, record->nSpeed);
        if (!monster)
            continue;
        // The speaking monster is recognised by its tile alone. Without a record at 94, 46 the
        // pointer stays null; with two of them the later one wins.
        if (record->pos == PathSeek::Position(kSpeakTileX, kSpeakTileY))
            m_pSpeakMonster = monster;
        // A monster whose group number has no entry still stands in the scene but belongs to no
        // attack group.
        SkillAttackMap::iterator group = m_mapSkillAttack.find(record->nGroup);
        if (group != m_mapSkillAttack.end())
            group->second->vecMonster.push_back(monster);
    }
}

// ---- tear-down ----

void CExhibit::Destroy()
{
    CRole* hero = m_built.hero ? CRole::GetInstance() : nullptr;
    if (m_built.registry) {
        m_built.registry = false;
        if (CEntityManager* entities = CEntityManager::GetInstance()) {
            // The hero is deleted below, with its showcase flag cleared first.
            if (hero)
                entities->PopEntity(hero);
            delete entities;
        }
        // These pointers, like those in the groups, were borrowed from the registry and must not
        // be used once it is gone.
        m_pBoss = nullptr;
        m_pFinalMonster = nullptr;
        m_pSpeakMonster = nullptr;
        for (SkillAttackMap::value_type& group : m_mapSkillAttack)
            group.second->vecMonster.clear();
    }
    if (m_pExitForm) {
        // Detached from its parent first, then released, because giving up the reference from
        // Inite may destroy the form. The button is a child of the form, so its pointer is dropped
        // too.
        m_pExitForm->removeFromParentAndCleanup(true);
        m_pExitForm->release();
        m_pExitForm = nullptr;
        m_pExitBtn = nullptr;
    }
    if (m_built.map) {
        m_built.map = false;
        // A newer map may have taken over (and deleted) ours.
        if (GameMap::GetInstance() == m_pMap)
            delete m_pMap;
        m_pMap = nullptr;
        Seeker::Inst().ReSetMapData();
    }
    if (m_built.templates) {
        m_built.templates = false;
        if (CTempletMgr* templates = CTempletMgr::GetInstance())
            templates->Destroy();
    }
    if (m_built.jumpLogic) {
        m_built.jumpLogic = false;
        delete CTiaoyueLogic::GetInstance();
    }
    delete m_pGameUILogic;
    m_pGameUILogic = nullptr;
    if (m_built.worldState) {
        m_built.worldState = false;
        delete CGlobalInstanceMsg::GetInstance();
    }
    if (m_built.autoRules) {
        m_built.autoRules = false;
        delete CAutoMachineRule::GetInstance();
    }
    if (m_built.hero) {
        m_built.hero = false;
        if (hero) {
            // With the listeners gone first, no event the hero raises while being deleted can call
            // into this partly dismantled object.
            hero->RemoveEventListener(this);
            hero->SetExhibit(false);
            delete hero;
        }
    }
    // The containers hold plain owning pointers, so clearing them alone would leak the groups and
    // records.
    for (SkillAttackMap::value_type& group : m_mapSkillAttack)
        delete group.second;
    m_mapSkillAttack.clear();
    for (SMonsterCreate* record : m_vecMonsterCreate)
        delete record;
    m_vecMonsterCreate.clear();
    if (m_built.sheets) {
        m_built.sheets = false;
        engine::SpriteFrameCache* frames = engine::SpriteFrameCache::getInstance();
        for (const char* sheet : kSheets)
            frames->removeSpriteFramesFromFile(sheet);
        engine::TextureCache* textures = engine::TextureCache::getInstance();
        for (const char* texture : kSheetTextures)
            textures->removeTextureForKey(texture);
    }
}

// ---- frames and messages ----

void CExhibit::Update(float dt)
{
    // The choice is made once per frame: when a handler changes the state, the new state's handler
    // first runs on the next Update.
    switch (m_eExhibitState) {
    case EXHIBIT_INTRO: DoExhibitIntro(dt); break;
    case EXHIBIT_SKILL: DoExhibitSkill(dt); break;
    case EXHIBIT_JUMP: DoExhibitJump(dt); break;
    case EXHIBIT_BOSS: DoExhibitBoss(dt); break;
    case EXHIBIT_NLD: DoExhibitNLD(dt); break;
    case EXHIBIT_OVER: DoExhibitOver(dt); break;
    default: break;
    }
}

void CExhibit::MessageProc(unsigned int id, const void* payload, unsigned int length)
{
    switch (id) {
    case MsgId::kExhibitSkillGrid:
        if (m_pGameUILogic)
            m_pGameUILogic->MessageProc(id, payload, length);
        break;
    case MsgId::kHeroFightResult: {
        // A null payload is given length 0, whatever the caller passed, so that the reads below
        // fail instead of following the pointer. The first value is skipped and the second is the
        // target's id, so fewer than 16 bytes are not enough.
        CDataParse parse(payload, payload ? length : 0);
        parse.ReadINT_64();
        const unsigned long long target = parse.ReadINT_64();
        if (parse.Failed()) {
            CLoging::Inst().Log(kLogFile, "fight result cut short (%u bytes) dropped", length);
            break;
        }
        CEntityManager* entities = CEntityManager::GetInstance();
        CEntity* entity = entities ? entities->GetEntity(target) : nullptr;
        // The target may have left the registry by now, in which case the result is ignored. The
        // kind test also covers the static_cast below.
        if (!entity || !entity->Isa(ECT_ATTACHER))
            break;
        // Starts again at the first byte, because OnFightResult is to read the whole message and
        // two values have already been consumed.
        parse.SetData(payload, length);
        static_cast<CAttacher*>(entity)->OnFightResult(parse);
        break;
    }
    default:
        break;
    }
}

// ---- touches ----

bool CExhibit::ccTouchBegan(engine::Touch* touch, engine::Event* event)
{
    GameMap* map = GameMap::GetInstance();
    // Kept whoever claims the touch, since _SlideGesture later measures the slide from this point.
    if (touch && map)
        m_ptTouchBegan = map->GetTouchPoint(touch);
    // The first taker ends the search: widgets, then entities, then the map. The target numbers do
    // not follow that order; widgets are 1, entities 3 and the map 2.
    if (CWidgetMgr* widgets = CWidgetMgr::GetInstance()) {
        if (widgets->ccTouchBegan(touch, event)) {
            m_nTouchTarget = 1;
            return true;
        }
    }
    if (CEntityManager* entities = CEntityManager::GetInstance()) {
        if (entities->ccTouchBegan(touch, event)) {
            m_nTouchTarget = 3;
            return true;
        }
    }
    if (map && map->ccTouchBegan(touch, event)) {
        m_nTouchTarget = 2;
        return true;
    }
    return false;
}

void CExhibit::ccTouchMoved(engine::Touch*, engine::Event*)
{
}

void CExhibit::ccTouchCancelled(engine::Touch*, engine::Event*)
{
}

// With no touched form the name is empty and matches neither of the form names it is compared with
// below.
static std::string TouchedFormName()
{
    CWidgetMgr* widgets = CWidgetMgr::GetInstance();
    CWidgetForm* form = widgets ? widgets->GetBeTouchedForm() : nullptr;
    return form ? form->GetName() : std::string();
}

void CExhibit::ccTouchEnded(engine::Touch* touch, engine::Event* event)
{
    if (!touch)
        return;
    CDrag* drag = CDrag::GetInstance();
    // Sampled before the touch is passed on, as handling it may end the drag. _HandOver needs the
    // earlier state so that dropping an item is not also taken for a tap on the map.
    const bool wasDragging = drag && drag->IsDraging();
    switch (m_eExhibitState) {
    case EXHIBIT_SKILL:
        // In this state only touches that began on a widget go on; those on the map or an entity
        // end here.
        if (m_nTouchTarget != 1)
            return;
        break;
    case EXHIBIT_JUMP:
        if (m_nTouchTarget != 1) {
            _SlideGesture(touch);
            return;
        }
        break;
    case EXHIBIT_BOSS:
        // Touching the skill grid removes the pointer show, and the touch still goes on to the
        // widget.
        if (m_nTouchTarget == 1 && TouchedFormName() == kSkillGridForm)
            RemoveSkillShow();
        break;
    case EXHIBIT_NLD:
        if (m_nTouchTarget == 1 && TouchedFormName() == kShieldForm) {
            // The first release on the shield form switches the shield on and moves the step to 1;
            // later ones change nothing. Either way the return keeps the release from being handed
            // over.
            if (m_nShieldStep == 0) {
                if (CNeiLiDunLogic* shield = CNeiLiDunLogic::GetInstance())
                    shield->SetIsNeiLiDun(true);
                m_nShieldStep = 1;
            }
            return;
        }
        break;
    default:
        break;
    }
    _HandOver(touch, event, wasDragging);
}

void CExhibit::_SlideGesture(engine::Touch* touch)
{
    CRole* hero = CRole::GetInstance();
    GameMap* map = GameMap::GetInstance();
    if (!hero || !map)
        return;
    const float limitX = hero->GetPixelX() + 300.f;
    // Touch points count y from the bottom, the hero's pixel y from the top, hence the flip. On a
    // map 2500 pixels high a hero at y 1012 gives 2500 - (1012 - 300) = 1788, which is 300 above
    // the hero.
    const float limitY = static_cast<float>(map->GetYTiledNum() * GameMap::GetTilePixel()) - (hero->GetPixelY() - 300.f);
    const engine::Vec2 end = map->GetTouchPoint(touch);
    const float dx = m_ptTouchBegan.x - end.x;
    const float dy = m_ptTouchBegan.y - end.y;
    if (std::abs(dx) <= kTapSlack && std::abs(dy) <= kTapSlack)
        return;
    // The differences are start minus end, so both positive means a slide to the left and down.
    // One long side is enough: 30 by 10 passes the tap test above. The start must also lie less
    // than 300 to the right of and above the hero.
    if (dx > 0.f && dy > 0.f && m_ptTouchBegan.x < limitX && m_ptTouchBegan.y < limitY) {
        // Only steps 0 and 2 wait for a slide; in any other step it has no effect.
        if (m_nJumpStep == 0)
            m_nJumpStep = 1;
        else if (m_nJumpStep == 2)
            m_nJumpStep = 3;
    }
}

void CExhibit::_HandOver(engine::Touch* touch, engine::Event* event, bool wasDragging)
{
    bool consumed = false;
    GameMap* map = GameMap::GetInstance();
    switch (m_nTouchTarget) {
    case 2:
        if (map)
            map->ccTouchEnded(touch, event);
        consumed = true;
        break;
    case 3:
        if (CEntityManager* entities = CEntityManager::GetInstance()) {
            // The touched entity is asked before ccTouchEnded runs, since ending the touch may
            // clear it. The widget case below keeps the same order.
            CEntity* touched = entities->GetEntity(entities->GetTouchedEntityId());
            consumed = touched && touched->IsTouched(touch);
            entities->ccTouchEnded(touch, event);
        }
        break;
    case 1:
        if (CWidgetMgr* widgets = CWidgetMgr::GetInstance()) {
            CWidgetForm* form = widgets->GetBeTouchedForm();
            const engine::Vec2 at = engine::Director::getInstance()->convertToGL(touch->getLocationInView());
            consumed = form && form->IsContainsPoint(at);
            widgets->ccTouchEnded(touch, event);
        }
        break;
    default:
        break;
    }
    CDrag* drag = CDrag::GetInstance();
    // Fetched again because the handlers above may have replaced or removed the map.
    map = GameMap::GetInstance();
    if (drag && drag->IsDraging()) {
        if (map)
            map->ccTouchUp(touch, event);
    } else if (!consumed && !wasDragging && map) {
        // A release that nobody consumed and that ended no drag becomes a slide event towards the
        // touched tile.
        const engine::Vec2 point = map->GetTouchPoint(touch);
        const float tile = PixelToPhysical(static_cast<float>(GameMap::GetTilePixel()));
        if (tile > 0.f) {
            // Held to the last whole unit inside the map: a width of 2500 allows at most 2499,
            // which with tiles of 25 is column 99 and not 100. Negative values are raised to 0
            // afterwards.
            float x = std::min(point.x, static_cast<float>(static_cast<int>(PixelToPhysical(map->GetXPixelNum()) - 1)));
            float y = std::min(point.y, static_cast<float>(static_cast<int>(PixelToPhysical(map->GetYPixelNum()) - 1)));
            x = std::max(x, 0.f);
            y = std::max(y, 0.f);
            CCMapSliped slide;
            slide.nBeginTileX = 0;
            slide.nBeginTileY = 0;
            slide.nEndTileX = static_cast<int>(x / tile);
            // Rows count from the top while y grows upwards. With 100 rows of 25 units, y 260 is
            // row 10 from the bottom and becomes 100 - 1 - 10 = 89.
            slide.nEndTileY = map->GetYTiledNum() - 1 - static_cast<int>(y / tile);
            slide.nDuration = 1;
            if (CPublicDispatcher* bus = CPublicDispatcher::GetInstance())
                bus->DispatchEvent(slide);
        }
    }
    m_nTouchTarget = 0;
}

// ---- exit button and the end ----

void CExhibit::_PostEnd()
{
    // Both messages go out together, and the owner may delete this object only once the second has
    // been posted.
    SendMsg(MsgId::kExhibitEnded, nullptr, 0);
    SendMsg(MsgId::kShowNewRole, nullptr, 0);
}

void CExhibit::OnExitBtnClicked(CWidget*)
{
    // During the intro the button only removes the story; in every other state it ends the
    // showcase.
    if (m_eExhibitState == EXHIBIT_INTRO)
        RemoveStory(true);
    else
        _PostEnd();
}

} // namespace Dax
