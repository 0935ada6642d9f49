/*
 * Runs the frame of the map panel: it answers the panel's messages, builds and tears down the
 * window, chooses the picture for a map and converts between tiles and picture points. Initialize
 * has to come first, since it registers the listeners and loads the tables that the pages read.
 * OpenUI then toggles the window, and a page is built by OnShowDangqianMap, which selects a
 * picture widget, loads the picture and only then lets the marker methods put children on it. The
 * shown map id, the picture size and the visible image are the shared state the conversions work
 * from. Whatever strips the picture or closes the window must also null the pointers to the nodes
 * that go with it.
 */
#include "Logic/MapLogic/Maplogic.h"

#include <cstdio>

#include "Config/LanguageWordsMgr.h"
#include "Engine/Files.h"
#include "Engine/Sprite.h"
#include "Engine/SpriteBatch.h"
#include "Engine/SpriteFrameCache.h"
#include "Engine/TextureCache.h"
#include "Eneity/Monster.h"
#include "Eneity/Role/Role.h"
#include "Eneity/TempletMgr.h"
#include "Logic/Tips/TipsMgr.h"
#include "Message/MsgIds.h"
#include "Message/CPublicDispatcher.h"
#include "SDK/Animation/NewAnimation.h"
#include "SDK/core/CDataBuff.h"
#include "SDK/core/CDataParse.h"
#include "SDK/core/CLog.h"
#include "SDK/core/Events.h"
#include "SDK/gui/CButton.h"
#include "SDK/gui/CRadioGroup.h"
#include "SDK/gui/CScrollWidget.h"
#include "SDK/gui/CStaticImage.h"
#include "SDK/gui/CStaticText.h"
#include "SDK/gui/CTouchImage.h"
#include "SDK/gui/CWidgetForm.h"
#include "SDK/gui/CWidgetMgr.h"
#include "SDK/Map/DMapInfo.h"
#include "Utility/FileExist.h"
#include "Utility/SendMsg.h"
#include "Utility/Utility.h"
#include "World/GameMap.h"
#include "SDK/xml/CXmlParser.h"

namespace Dax {

const char* const CMaplogic::kLayout = "ui/map1.ui";
const char* const CMaplogic::kSheet = "ui/map.plist";
// Removed from the texture cache by its own key, apart from the sheet's frames, which live in the
// frame cache.
const char* const CMaplogic::kSheetTexture = "ui/map.pvr";
const char* const CMaplogic::kLogFile = "maplogic.log";

namespace {

const char* const kMiniMapConfig = "Config/database/minimap.xml";

// A child of another widget class comes back as null, just like an absent one or a null form, so a
// single null check covers a wrong layout as well as an incomplete one.
template <class T>
T* Child(CWidgetForm* form, const char* name) {
    return form ? dynamic_cast<T*>(form->GetChild(name)) : nullptr;
}

// Tells the rest of the UI about the panel: state 1 once the window is built, state 2 from
// CloseUI. Without a dispatcher nothing is sent.
void RaiseOperator(int state) {
    CPublicDispatcher* bus = CPublicDispatcher::GetInstance();
    if (!bus) return;
    COperatorEvent event;
    event.name = "Operator_Fun_UI_Lable";
    event.nOperateId = 1009;
    event.nValue = state;
    bus->DispatchEvent(event);
}

}  // namespace

// Puts the members in an empty state and no more: tables and listeners come with Initialize, and
// the null window pointer means the panel is closed.
CMaplogic::CMaplogic()
    : m_nShowMapId(0), m_nHeroLevel(0), m_nRoleTileX(0), m_nRoleTileY(0), m_nPictureW(0), m_nPictureH(0),
      m_bBossMap(false), m_pRoleSprite(nullptr), m_pTargetSprite(nullptr), m_nLastDirection(0), m_llRoleId(0),
      m_pShowMapItem(nullptr), m_bTargetShown(false), m_nTargetX(0), m_nTargetY(0), m_pPlayerBatch(nullptr),
      m_pMonsterBatch(nullptr), m_pMaplogicUI(nullptr), m_pCloseBtn(nullptr), m_pTab(nullptr),
      m_pMapShowTips(nullptr), m_pDangqianCheck(nullptr), m_pBigForm(nullptr), m_pBigImage(nullptr),
      m_pSmallForm(nullptr), m_pSmallImage(nullptr), m_pCurPicForm(nullptr), m_pVisibleImage(nullptr),
      m_pGuildForm(nullptr), m_pFlagInfos(nullptr), m_pListForm(nullptr), m_pListScroll(nullptr),
      m_pScrollForm(nullptr), m_nRowCount(0), m_nRowPos(0), m_nNpcRows(0), m_nTrnRows(0), m_nMnsRows(0),
      m_bNpcUnfolded(false), m_bTrnUnfolded(false), m_bMnsUnfolded(false), m_pMapRes(nullptr),
      m_pWorldCheck(nullptr), m_pWorldPage(nullptr), m_pWorldUI(nullptr), m_pMapEffect(nullptr),
      m_pHintForm(nullptr), m_pHintImage(nullptr), m_nHintMapId(0), m_pHintScrollContent(nullptr),
      m_pYuXiSprite(nullptr), m_pBangFlag(nullptr), m_bHeroAttrListened(false) {
    for (CStaticText*& text : m_pText) text = nullptr;
}

CMaplogic::~CMaplogic() {
    // A panel deleted after another took its place says so.
    if (!IsRegistered()) AssertError(__FILE__, __func__, __LINE__);
    // Listeners go before anything is freed, so an event raised during the teardown can't reach
    // members that are already gone.
    m_listeners.Clear();
    if (CRole* hero = CRole::GetInstance()) hero->RemoveEventListener(this);
    if (CPublicDispatcher* bus = CPublicDispatcher::GetInstance()) bus->RemoveEventListener(this);
    // The banner and the way dots have references of their own, so removing the window further
    // down would not free them.
    _ReleaseBanner();
    clearTeamPlayer();
    _ReleaseWayDots();
    CloseWorldUI();
    CloseWorldMessFrom();
    ClearInstance();
    delete m_pMapRes;
    m_pMapRes = nullptr;
    if (m_pMaplogicUI) {
        m_pMaplogicUI->removeFromParentAndCleanup(true);
        m_pMaplogicUI = nullptr;
        engine::SpriteFrameCache::getInstance()->removeSpriteFramesFromFile(kSheet);
        engine::TextureCache::getInstance()->removeTextureForKey(kSheetTexture);
    }
}

// Works without a hero: map id and level become 0 and the listeners on the hero are left out. It
// returns false when the tables fail to load, but by then the listeners are registered and
// m_pMapRes is set.
bool CMaplogic::Initialize() {
    // A repeated call must not register every listener twice nor leak the first tables.
    m_listeners.Clear();
    // Has to follow the clearing above: left true, it would make _InitMapUI skip the level
    // listener that has just been dropped.
    m_bHeroAttrListened = false;
    delete m_pMapRes;
    m_pMapRes = nullptr;

    CRole* hero = CRole::GetInstance();
    m_nShowMapId = hero ? hero->GetMapID() : 0;
    m_nHeroLevel = hero ? hero->GetLevel() : 0;
    CPublicDispatcher* bus = CPublicDispatcher::GetInstance();
    m_listeners.Listen(bus, this, &CMaplogic::UpdatePlayerList);
    m_listeners.Listen(bus, this, &CMaplogic::UpdateMonsterList);
    m_listeners.Listen(bus, this, &CMaplogic::UpdateTile);
    m_listeners.Listen(bus, this, &CMaplogic::PathSeekerEvent);
    m_listeners.Listen(bus, this, &CMaplogic::_DealTeamUpdate);
    // One handler serves two sources, the dispatcher here and the hero's own events on the next
    // line.
    m_listeners.Listen(bus, CCYuXiPoint::EventName, this, &CMaplogic::YuXiPointChange);
    if (hero) m_listeners.Listen(hero, CCountryYuXi::EventName, this, &CMaplogic::YuXiPointChange);
    m_listeners.Listen(bus, this, &CMaplogic::_UpdateUI);
    // The clearing above took the open window's level listener too.
    if (hero && m_pMaplogicUI) m_bHeroAttrListened = m_listeners.Listen(hero, this, &CMaplogic::PlayerUpLevelEvent) == 0;

    m_pMapRes = new CMapRes();
    if (!m_pMapRes->Initialize()) {
        Sarnik::CLog::Log(kLogFile, "资源配置读取失败 Initialize");
        return false;
    }
    return true;
}

// Decodes a message and hands it to the method for it. Values read from a payload are used only
// after Failed() has been checked, so a short payload is logged and dropped. The result does not
// tell success: a map change, the closing of the region hint, a team position and an unknown id
// give 1, the other ids give 0 even when their payload was short.
int CMaplogic::MessageProc(unsigned int id, const void* payload, unsigned int length) {
    switch (id) {
        case MsgId::kMapPanelToggle:
            OpenUI();
            return 0;
        case MsgId::kMapPanelClose:
            CloseUI();
            return 0;
        case MsgId::kMapPanelRefresh:
            UpdateUI();
            return 0;
        case MsgId::kMapTipClose:
            CloseTipsUI();
            return 0;
        // The order of the reads is the message format: text, then x, then y. A sender has to
        // write them the same way.
        case MsgId::kMapTipShow: {
            CDataParse in(payload, length);
            const std::string text = in.ReadString();
            const int x = in.ReadINT();
            const int y = in.ReadINT();
            if (in.Failed()) {
                Sarnik::CLog::Log(kLogFile, "139 数据不完整");
                return 0;
            }
            if (CTipsMgr* tips = CTipsMgr::GetInstance()) tips->ShowMapTips(text, static_cast<float>(x), static_cast<float>(y));
            return 0;
        }
        // The name colour depends on the level gap. With no hero his level counts as 0, so a level
        // 12 monster gives a gap of 12 and a red name. An id without a monster template shows
        // nothing.
        case MsgId::kMonsterTipShow: {
            CDataParse in(payload, length);
            const int monsterId = in.ReadINT();
            const int x = in.ReadINT();
            const int y = in.ReadINT();
            if (in.Failed()) {
                Sarnik::CLog::Log(kLogFile, "140 数据不完整");
                return 0;
            }
            CTempletMgr* templets = CTempletMgr::GetInstance();
            CMonster* monster = templets ? dynamic_cast<CMonster*>(templets->GetTempletObj(
                                                ECT_MONSTER, static_cast<unsigned int>(monsterId)))
                                         : nullptr;
            CRole* hero = CRole::GetInstance();
            CTipsMgr* tips = CTipsMgr::GetInstance();
            if (monster && tips) {
                const engine::Color3B colour = GetTxtColor(hero ? hero->GetLevel() : 0, monster->GetLevel());
                tips->ShowMonsterTips(monsterId, colour, static_cast<float>(x), static_cast<float>(y));
            }
            return 0;
        }
        // Sent by _UpdateUI when the map change event carries a high enough flag.
        case MsgId::kMapPanelMapChanged:
            GotoChangeMap();
            return 1;
        case MsgId::kMonsterTipClose:
            CloseMonsterTipsUI();
            return 0;
        case MsgId::kRegionHintClose:
            CloseWorldMessFrom();
            return 1;
        case MsgId::kRegionHintOpen: {
            CDataParse in(payload, length);
            const int mapId = in.ReadINT();
            if (in.Failed()) {
                Sarnik::CLog::Log(kLogFile, "251 数据不完整");
                return 0;
            }
            OpenMessUI(mapId);
            return 0;
        }
        // The payload goes on undecoded; UpdateTeamPlayer does the reading.
        case MsgId::kTeamPosition:
            UpdateTeamPlayer(payload, length);
            return 1;
        default:
            return 1;
    }
}

// Toggles: a second message closes the open window instead of building another one over it.
void CMaplogic::OpenUI() {
    if (m_pMaplogicUI)
        CloseUI();
    else
        _InitMapUI(kLayout);
}

// Builds the window in stages: load the layout, look up the required controls, and only then store
// the form in m_pMaplogicUI and give it to the widget registry. A failure before that point
// returns false with m_pMaplogicUI untouched, so the panel still counts as closed and the next
// OpenUI tries again.
bool CMaplogic::_InitMapUI(const char* file) {
    CRole* hero = CRole::GetInstance();
    m_nShowMapId = hero ? hero->GetMapID() : 0;
    m_nHeroLevel = hero ? hero->GetLevel() : 0;
    // The request leaves before the layout is loaded, so it is sent even when the window then
    // fails to build.
    CDataBuff request;
    request.PushInt(MsgId::kHeroVipBuffReport);
    SendMsgToServer(request.GetData(), static_cast<unsigned int>(request.GetLength()));
    if (!file) {
        Sarnik::CLog::Log(kLogFile, "文件名空指针 _InitMapUI");
        return false;
    }
    engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(kSheet);
    CWidgetForm* form = CWidgetForm::Node(file);
    if (!form) {
        Sarnik::CLog::Log(kLogFile, "UI创建失败 _InitMapUI");
        return false;
    }
    // This reference covers the time until the registry takes the form. The failure path and the
    // normal path each give it back once.
    form->retain();
    bool complete = true;
    // One null makes complete false for good, yet the remaining lookups still run, so on failure
    // the members hold a mix of pointers that the branch below has to reset.
    auto need = [&complete](void* p) { complete = complete && p != nullptr; };
    need(m_pCloseBtn = Child<CButton>(form, "btn_close"));
    need(m_pTab = Child<CTab>(form, "lable"));
    need(m_pDangqianCheck = Child<CCheckbox>(form, "check_dangqian"));
    char name[32];
    // The number in the name is also the index, static_txt1 in slot 1 up to static_txt9 in slot 9.
    // Slot 0 stays null.
    for (int i = 1; i <= 9; ++i) {
        std::snprintf(name, sizeof(name), "static_txt%d", i);
        need(m_pText[i] = Child<CStaticText>(form, name));
    }
    need(m_pBigForm = Child<CWidgetForm>(form, "form_2bigmap"));
    need(m_pBigImage = Child<CTouchImage>(form, "imagebig"));
    need(m_pSmallForm = Child<CWidgetForm>(form, "form_2smallmap"));
    need(m_pSmallImage = Child<CTouchImage>(form, "imagesmall"));
    need(m_pGuildForm = Child<CWidgetForm>(form, "form_banghui"));
    need(m_pListForm = Child<CWidgetForm>(form, "form_list"));
    need(m_pListScroll = Child<CScrollWidget>(form, "flip_area"));
    need(m_pWorldCheck = Child<CCheckbox>(form, "check_shijie"));
    need(m_pWorldPage = Child<CWidgetForm>(form, "form_shijie"));
    CWidgetMgr* mgr = CWidgetMgr::GetInstance();
    if (!complete || !mgr) {
        // Without the registry nothing would hold the window once this call returns.
        Sarnik::CLog::Log(kLogFile, "空指针检测 _InitMapUI");
        form->release();
        // The controls belonged to the form just released, so their members must not keep the
        // addresses.
        m_pCloseBtn = nullptr;
        m_pTab = nullptr;
        m_pDangqianCheck = nullptr;
        for (CStaticText*& text : m_pText) text = nullptr;
        m_pBigForm = m_pSmallForm = m_pGuildForm = m_pListForm = m_pWorldPage = nullptr;
        m_pBigImage = m_pSmallImage = nullptr;
        m_pListScroll = nullptr;
        m_pWorldCheck = nullptr;
        return false;
    }
    // From here on the panel counts as open, and a failure could no longer be undone by a simple
    // release.
    m_pMaplogicUI = form;
    // Keeps the level listener from being registered twice. CloseUI removes it and clears the
    // flag, so the next window registers it again. A result of 0 from Listen counts as success.
    if (hero && !m_bHeroAttrListened) {
        m_bHeroAttrListened = m_listeners.Listen(hero, this, &CMaplogic::PlayerUpLevelEvent) == 0;
    }
    const engine::Color3B tabColour(245, 222, 179);
    m_pDangqianCheck->SetText(UIText(107010002));
    m_pDangqianCheck->SetColor(tabColour);
    m_pWorldCheck->SetText(UIText(107010001));
    m_pWorldCheck->SetColor(tabColour);
    // The caption is optional: unlike the controls checked above, its absence does not stop the
    // window.
    if (CStaticText* caption = Child<CStaticText>(form, "static_txt")) caption->SetText(UIText(107010003));

    mgr->addChild(form);
    form->SetIsEnable(true);
    form->release();  // the registry holds it now
    m_pTab->SetEventListener(this, static_cast<WidgetCallBack>(&CMaplogic::_OnclickTipsButtonEvent));
    m_pListScroll->SetContainerMark(Child<CStaticImage>(form, "currency_icon_u1"),
                                    Child<CStaticImage>(form, "currency_icon_d1"));
    CWidget* enable[] = {m_pCloseBtn, m_pTab,      m_pDangqianCheck, m_pWorldCheck, m_pBigForm, m_pSmallForm,
                         m_pBigImage, m_pSmallImage, m_pGuildForm,  m_pListForm,   m_pWorldPage};
    for (CWidget* widget : enable) widget->SetIsEnable(true);
    for (int i = 1; i <= 9; ++i) m_pText[i]->SetIsEnable(true);
    m_pText[8]->SetReturnWidth(m_pText[8]->getContentSize().width);
    m_pListForm->setVisible(true);
    for (int i = 1; i <= 4; ++i) m_pText[i]->SetColor(255, 255, 255);

    // The handlers are cast to members of the base class. That holds because the object passed
    // beside them is this panel itself.
    m_pCloseBtn->SetEventListener(this, static_cast<void (CObjectBase::*)(CWidget*)>(&CMaplogic::OnCloseUI));
    // Both pictures share one handler, since SetShowMapType shows just one of them at a time.
    m_pBigImage->SetTouchEventListener(this, static_cast<ObjectPointHandler>(&CMaplogic::OnTouchImage));
    m_pSmallImage->SetTouchEventListener(this, static_cast<ObjectPointHandler>(&CMaplogic::OnTouchImage));

    // Selecting the page empties the table of team dots, so the team members are put on after it.
    OnShowDangqianMap(m_nShowMapId);
    _ShowTeamAllPlayer();
    RaiseOperator(1);
    // Also has to wait for the page, which resets m_pYuXiSprite while it strips the picture.
    if (hero && hero->GetMapID() == 20017) _ShowYuXi();
    return true;
}

// The button closes by message, which MessageProc turns into CloseUI, so a click takes the same
// path as a close requested from elsewhere.
void CMaplogic::OnCloseUI(CWidget* widget) {
    (void)widget;
    SendMsg(MsgId::kMapPanelClose, nullptr, 0);
}

// Lets go of what hangs on the window while it still exists, then removes it, then nulls the
// pointers into it. When no window is open, only the closing signal at the end is raised.
void CMaplogic::CloseUI() {
    if (m_pMaplogicUI) {
        clearTeamPlayer();
        CloseWorldUI();
        _ReleaseBanner();
        // The picture's texture is cached under its file name, which has to be read before the
        // window and its image widget go. An empty name means no picture was set.
        if (m_pVisibleImage && !m_pVisibleImage->GetStrImage().empty())
            engine::TextureCache::getInstance()->removeTextureForKey(m_pVisibleImage->GetStrImage());
        _ReleaseWayDots();
        if (CRole* hero = CRole::GetInstance()) {
            // Removes by event name, so the hero's CCountryYuXi listener from Initialize outlives
            // the window.
            hero->RemoveEventListener(CRoleAttrChanged::EventName, this);
            m_bHeroAttrListened = false;
        }
        m_pMaplogicUI->removeFromParentAndCleanup(true);
        m_pMaplogicUI = nullptr;
        m_pShowMapItem = nullptr;
        m_pCloseBtn = nullptr;
        m_pTab = nullptr;
        m_pDangqianCheck = nullptr;
        m_pWorldCheck = nullptr;
        for (CStaticText*& text : m_pText) text = nullptr;
        m_pBigForm = m_pSmallForm = m_pGuildForm = m_pListForm = m_pWorldPage = nullptr;
        m_pBigImage = m_pSmallImage = nullptr;
        m_pCurPicForm = nullptr;
        m_pVisibleImage = nullptr;
        m_pListScroll = nullptr;
        // The rows went with the window: the next page counts from none.
        m_pScrollForm = nullptr;
        m_nRowCount = 0;
        m_pRoleSprite = nullptr;
        m_pTargetSprite = nullptr;
        m_pPlayerBatch = nullptr;
        m_pMonsterBatch = nullptr;
        m_pYuXiSprite = nullptr;
        _ClearDots();
        // The sheet is unloaded last, after the widgets and sprites that draw from it are gone.
        engine::SpriteFrameCache::getInstance()->removeSpriteFramesFromFile(kSheet);
        engine::TextureCache::getInstance()->removeTextureForKey(kSheetTexture);
    }
    RaiseOperator(2);
}

// Goes back to the hero's own map, whichever map the page showed before. Without a hero the id is
// 0.
void CMaplogic::UpdateUI() {
    CRole* hero = CRole::GetInstance();
    m_nShowMapId = hero ? hero->GetMapID() : 0;
    OnShowDangqianMap(m_nShowMapId);
}

// Builds the page for one map in a fixed order. SetShowMapType picks and strips the picture
// widget, ShowLevel2mapImage fills it, and the markers and dots are then added as its children;
// put on earlier, they would be removed again by the stripping.
void CMaplogic::OnShowDangqianMap(int mapId) {
    SetShowMapType(mapId);
    if (ShowLevel2mapImage(mapId)) {
        ShowStaticTran(mapId);
        ShowMonsterRefreshPoint(mapId);
        ShowStaticNpc(mapId);
        InitRoleSprite();
        InitBatchNodeplayer();
        InitBatchNodeMns();
    } else if (m_pMapRes) {
        // Without a picture there are no markers, but both vectors are still replaced, so they
        // don't keep the entries of the map shown before.
        m_vecTranUse = m_pMapRes->GetTransferVecter(mapId);
        m_vecNpc = m_pMapRes->GetNpcVecter(mapId);
    }
    // These three run with or without a picture.
    OnShowBanghuiForm();
    OnShowListForm();
    showBangFlag();
}

// Picks one of two picture widgets by size: type 2 (400 by 400) takes the small one, type 1 (600
// by 400) and type 0 (another size or no entry) the big one. The size is looked up under the
// resource id, while m_nShowMapId keeps the id that was asked for.
void CMaplogic::SetShowMapType(int mapId) {
    if (!m_pBigForm || !m_pSmallImage) return;
    m_nShowMapId = mapId;
    const int type = GetMapType(_GetMapIdForShow(mapId));
    if (type == 2) {
        m_pCurPicForm = m_pSmallForm;
        m_pVisibleImage = m_pSmallImage;
        m_pBigForm->setVisible(false);
        m_pSmallForm->setVisible(true);
    } else {
        m_pCurPicForm = m_pBigForm;
        m_pVisibleImage = m_pBigImage;
        m_pBigForm->setVisible(true);
        m_pSmallForm->setVisible(false);
    }
    // Comes after the choice, so that the widget about to be filled is the one that gets emptied.
    _ForgetPictureChildren();
}

// Empties the visible picture and nulls the pointers to its children, which the removal destroys.
// A new kind of marker stored in a member has to be reset here too, or the next update would
// follow a dead pointer.
void CMaplogic::_ForgetPictureChildren() {
    if (!m_pVisibleImage) return;
    // The picture's own sprite is its child too: it goes with the picture file.
    m_pVisibleImage->SetImage(std::string());
    m_pVisibleImage->removeAllChildrenWithCleanup(true);
    // Only empties the table; the sprites themselves have just gone with the other children.
    clearTeamPlayer();
    m_pYuXiSprite = nullptr;
    m_pRoleSprite = nullptr;
    m_pTargetSprite = nullptr;
    m_pPlayerBatch = nullptr;
    m_pMonsterBatch = nullptr;
    _ClearDots();
    // Way dots and the banner are retained: they only lose their parent here.
}

// Lets several maps share one picture. If map 5 has a row with resource id 3, the result is 3;
// with a resource id of 0, no row or no game map, it is 5.
int CMaplogic::_GetMapIdForShow(int mapId) const {
    GameMap* map = GameMap::GetInstance();
    const CDMapItem* row = map ? map->GetDMapResInfo()->GetDMapItem(mapId) : nullptr;
    if (row && row->GetResId() > 0) return row->GetResId();
    return mapId;
}

// Reads the picture size from the mini map table and sorts it: 600 by 400 gives 1, 400 by 400
// gives 2, anything else 0. It also stores the size, whose height the tile conversions use, so
// asking about another map changes their results. Without an xPixel entry the old size stays;
// without yPixel only the width is new.
int CMaplogic::GetMapType(int mapId) {
    CXmlParser xml;
    xml.LoadXmlResource(engine::Files::getInstance()->fullPathForFilename(kMiniMapConfig));
    const std::string section = std::to_string(mapId);
    int width = 0, height = 0;
    if (!xml.GetInt(width, section, "xPixel")) {
        Sarnik::CLog::Log(kLogFile, "maplog::LoadConfig get xPixel fail! GetMapType");
        return 0;
    }
    m_nPictureW = width;
    if (!xml.GetInt(height, section, "yPixel")) {
        Sarnik::CLog::Log(kLogFile, "maplog::LoadConfig get yPixel fail! GetMapType");
        return 0;
    }
    m_nPictureH = height;
    if (width == 600 && height == 400) return 1;
    if (width == 400 && height == 400) return 2;
    return 0;
}

// Needs SetShowMapType first, which chooses the widget. It returns false when there is none or
// when the picture file is missing, and the caller then leaves out the markers. For a missing file
// the player also gets a notice.
bool CMaplogic::ShowLevel2mapImage(int mapId) {
    if (!m_pCurPicForm || !m_pVisibleImage) return false;
    const int id = _GetMapIdForShow(mapId);
    // Large enough for any id: 19 characters before it, at most 11 for the number, 7 after it and
    // the terminator make 38.
    char path[64];
    std::snprintf(path, sizeof(path), "DaxMap/breviarymap/%d.jpg.bt", id);
    engine::Files* files = engine::Files::getInstance();
    if (!IsFileExsit(files->fullPathForFilename(path))) {
        SendNoticeMsg(1, UIText(110810001).c_str());
        return false;
    }
    m_pVisibleImage->SetImage(std::string(path));
    CRole* hero = CRole::GetInstance();
    // Both tests are needed: the overlay appears only when the hero stands on map 20017 and the
    // picture shown is that map's, not when one of the two is a different map.
    if (hero && hero->GetMapID() == 20017 && id == 20017) {
        if (engine::Sprite* overlay = engine::Sprite::create("mapmark/gcz.png.bt")) {
            // With the anchor in the lower left corner, the doubled overlay grows from the
            // picture's origin and not around its own centre.
            overlay->setAnchorPoint(engine::Vec2(0.f, 0.f));
            overlay->setScale(2.0f);
            overlay->setPosition(0.f, 0.f);
            m_pVisibleImage->addChild(overlay);
        }
    }
    return true;
}

// Looks up afresh whether the shown map is a boss map, then uses 5 picture units per tile for one
// and 2.5 for others. m_nShowMapId must therefore be set before a point is converted.
engine::Vec2 CMaplogic::_CoordinateConversion(float x, float y) {
    m_bBossMap = CMapRes::GetIsBossMap(m_nShowMapId);
    return m_bBossMap ? _CoordinateConversionBossMap(x, y) : _CoordinateConversionCityMap(x, y);
}

// Scales and flips the vertical axis, because tile rows count from the top and picture points from
// the bottom. If PixelToPhysical is one to one, tile (100, 40) on a picture 400 high lands at 250
// from the left and 400 - 100 = 300 from the bottom. With no picture the result is (0, 0).
engine::Vec2 CMaplogic::_CoordinateConversionCityMap(float x, float y) const {
    if (!m_pVisibleImage) {
        Sarnik::CLog::Log(kLogFile, "空指针 _CoordinateConversionCityMap");
        return engine::Vec2(0.f, 0.f);
    }
    const float h = m_pVisibleImage->getContentSize().height;
    return engine::Vec2(PixelToPhysical(x) * 2.5f, h - PixelToPhysical(y) * 2.5f);
}

// The same flip at twice the scale: tile (100, 40) on a picture 400 high lands at (500, 200),
// again with a one to one PixelToPhysical.
engine::Vec2 CMaplogic::_CoordinateConversionBossMap(float x, float y) const {
    if (!m_pVisibleImage) {
        Sarnik::CLog::Log(kLogFile, "空指针 _CoordinateConversionBossMap");
        return engine::Vec2(0.f, 0.f);
    }
    const float h = m_pVisibleImage->getContentSize().height;
    return engine::Vec2(PixelToPhysical(x) * 5.0f, h - PixelToPhysical(y) * 5.0f);
}

// Reverses the city conversion: on a height of 400, point (250, 300) gives tile (100, 40) when
// PhysicalToPixel is one to one. Fractions are cut off, so nearby points share a tile. The height
// is the one GetMapType last stored, not the widget's.
engine::Vec2 CMaplogic::_ConversionCityMapTile(const engine::Vec2& point) const {
    const float x = static_cast<float>(static_cast<int>(PhysicalToPixel(point.x) / 2.5f));
    const float y = static_cast<float>(static_cast<int>((static_cast<float>(m_nPictureH) - PhysicalToPixel(point.y)) / 2.5f));
    return engine::Vec2(x, y);
}

// The boss counterpart: on a height of 400, point (503, 198) gives 100.6 and 40.4, cut to tile
// (100, 40). Used on a city picture it would halve the tile numbers.
engine::Vec2 CMaplogic::_ConversionBossMapTile(const engine::Vec2& point) const {
    const float x = static_cast<float>(static_cast<int>(PhysicalToPixel(point.x) / 5.0f));
    const float y = static_cast<float>(static_cast<int>((static_cast<float>(m_nPictureH) - PhysicalToPixel(point.y)) / 5.0f));
    return engine::Vec2(x, y);
}

// Colours by how far the other level lies above the hero's: red from 10 above, yellow for 6 to 9,
// green from 5 above to 4 below, white for 5 to 9 below, grey beyond that. For a hero of level 50,
// level 59 is yellow and level 45 white. The tests run from high to low, so their order matters.
engine::Color3B CMaplogic::GetTxtColor(int heroLevel, int otherLevel) {
    // Levels come from table cells: the difference of two ints needs 64 bits.
    const long long d = static_cast<long long>(otherLevel) - heroLevel;
    if (d > 9) return engine::Color3B(255, 0, 0);
    if (d >= 6) return engine::Color3B(255, 255, 0);
    if (d >= -4) return engine::Color3B(0, 255, 0);
    if (d >= -9) return engine::Color3B(255, 255, 255);
    return engine::Color3B(192, 192, 192);
}

// Passes the event on as a message, but only for flags of 2 or more; lower ones change nothing
// here.
void CMaplogic::_UpdateUI(CChangMapShowUIEvent& event) {
    if (event.nFlag >= 2) SendMsg(MsgId::kMapPanelMapChanged, nullptr, 0);
}

// Rebuilds an open window for the map the hero has entered. The old batches, target and rows are
// taken down and their pointers nulled before UpdateUI builds the new page. With the panel closed
// it does nothing, as the next opening reads the hero's map anyway.
void CMaplogic::GotoChangeMap() {
    if (!m_pMaplogicUI) return;
    if (m_pMonsterBatch) {
        m_pMonsterBatch->removeAllChildrenWithCleanup(true);
        m_pMonsterBatch->removeFromParentAndCleanup(true);
    }
    if (m_pPlayerBatch) m_pPlayerBatch->removeFromParentAndCleanup(true);
    m_pMonsterBatch = nullptr;
    m_pPlayerBatch = nullptr;
    // The tables point at sprites of the batches removed above, so they can't outlast them.
    _ClearDots();
    m_vecPlayer.clear();
    if (m_pTargetSprite) m_pTargetSprite->removeFromParentAndCleanup(true);
    m_pTargetSprite = nullptr;
    // The list lets go of its old rows; the form pointer and the row count have to be reset along
    // with it.
    if (m_pListScroll) m_pListScroll->SetContainer(nullptr);
    m_pScrollForm = nullptr;
    m_nRowCount = 0;
    UpdateUI();
    // Runs last, when m_nShowMapId already holds the new map.
    MapChangeEvent();
}

void CMaplogic::CloseTipsUI() {
    if (m_pMapShowTips) {
        // Never set: the tip manager owns the map tips.
    }
}

void CMaplogic::CloseMonsterTipsUI() {}

}  // namespace Dax
