// The world map's region hint window: picture, level and banner lines, the monster
// strip, and travel by walking or by paying.
#include "Activity/MapSearch.h"
#include "Config/LanguageWordsMgr.h"
#include "Config/UITextFormat.h"
#include "Engine/Files.h"
#include "Engine/Sprite.h"
#include "Eneity/Monster.h"
#include "Eneity/Role/Role.h"
#include "Eneity/TempletMgr.h"
#include "Logic/Guild/CGuildManager.h"
#include "Logic/MapLogic/Maplogic.h"
#include "Message/MsgIds.h"
#include "SDK/Animation/NewAnimation.h"
#include "SDK/Map/DMapInfo.h"
#include "SDK/core/CDataBuff.h"
#include "SDK/gui/CButton.h"
#include "SDK/gui/CIcon.h"
#include "SDK/gui/CScrollWidget.h"
#include "SDK/gui/CStaticImage.h"
#include "SDK/gui/CStaticText.h"
#include "SDK/gui/CTouchImage.h"
#include "SDK/gui/CWidgetForm.h"
#include "Utility/FileExist.h"
#include "Utility/SendMsg.h"
#include "Utility/Utility.h"
#include "World/GameMap.h"

namespace Dax {

namespace {

// Indexed by map id minus 20001, so the order of the names is the data: 20001 reads index 0 and
// 20023 reads index 22. ShowWorldMessFrom turns a name into "DaxMap/hintmap/<name>.png.bt". A name
// inserted in the middle would shift the picture of each later region.
const char* const kHintNames[23] = {
    "map_hintmap_sangshucun",       "map_hintmap_xiangyancheng", "map_hintmap_shiji",
    "map_hintmap_ligu",             "map_hintmap_wuguandayin",   "map_hintmap_handanjiaowai",
    "map_hintmap_zhaoyuan",         "map_hintmap_cuizhutai",     "map_hintmap_yahuxiaozhu",
    "map_hintmap_hanguguan",        "map_hintmap_hanqiu",        "map_hintmap_yunmengze",
    "map_hintmap_chudi",            "map_hintmap_jieshihaidao",  "map_hintmap_yanlinxueyu",
    "map_hintmap_xianyanghuangcheng", "",                        "map_hintmap_yingribingyuan",
    "map_hintmap_mogu",             "map_hintmap_manhuangdamo",  "map_hintmap_rongyanhuoshan",
    "map_hintmap_baihuagu",         "map_hintmap_shengshouyizhi",
};

const engine::Color3B kWhite(255, 255, 255), kOrange(255, 153, 18), kGreen(0, 255, 0), kPurple(160, 32, 240),
    kYellow(255, 255, 0);

// Gives null for a missing form, a missing child or a child of another widget type, so callers
// test the result and a layout lacking a widget just loses that part of the window.
template <class T>
T* Child(CWidgetForm* form, const std::string& name) {
    return form ? dynamic_cast<T*>(form->GetChild(name)) : nullptr;
}

// Widgets take listeners as CObjectBase members. The static_cast from a CMaplogic method to this
// type is valid because the object passed beside it is this CMaplogic.
typedef void (CObjectBase::*Handler)(CWidget*);

// Null without a GameMap. ShowWorldMessFrom also tests the row itself before reading the name or
// the banner spot.
const CDMapItem* MapRow(int mapId) {
    GameMap* map = GameMap::GetInstance();
    return map ? map->GetDMapResInfo()->GetDMapItem(mapId) : nullptr;
}

}  // namespace

// Builds the hint form on first use and keeps it between openings. The map marker is hidden while
// the window is up, and onClickMapImage shows it again on closing. m_nHintMapId tells which region
// the form is filled for, so a reopening for the same region costs no refill.
void CMaplogic::OpenMessUI(int mapId) {
    if (!m_pMaplogicUI || !m_pWorldPage) return;
    if (m_pMapEffect) m_pMapEffect->setVisible(false);
    if (!m_pHintForm) {
        m_pHintForm = CWidgetForm::Node("ui/hintmap.ui");
        if (!m_pHintForm) return;
        // The form becomes a child of m_pMaplogicUI, not of the world page, so the page's position
        // is copied by hand with a shift of 5 pixels in x.
        m_pHintForm->setPosition(m_pWorldPage->getPositionX() + PixelToPhysical(5.f), m_pWorldPage->getPositionY());
        m_pHintForm->retain();
        m_pMaplogicUI->addChild(m_pHintForm);
    }
    // After CloseWorldMessFrom or a rebuild of the world page the stored id is 0, so a real region
    // id takes the other branch and fills the form.
    if (m_nHintMapId == mapId) {
        m_pHintForm->setVisible(true);
        m_pHintForm->SetIsEnable(true);
    } else {
        ShowWorldMessFrom(mapId);
    }
}

// Refills the whole window for one region: picture, name and levels, banner lines, buttons, then
// the monster strip. Ids from 1 to 20023 are accepted, and the upper bound also keeps the lookup
// in kHintNames within its 23 entries.
void CMaplogic::ShowWorldMessFrom(int mapId) {
    if (mapId <= 0 || mapId >= 20024 || !m_pHintForm) return;
    m_pHintForm->setVisible(true);
    m_pHintForm->SetIsEnable(true);
    // The old picture has two references, the parent's and this object's own. Removing it drops
    // the first and release() the second. The pointer is then cleared because the new region may
    // end up without a picture.
    if (m_pHintImage) {
        m_pHintImage->removeFromParentAndCleanup(true);
        m_pHintImage->release();
        m_pHintImage = nullptr;
    }
    // Must be set before the strip is built, since addMapScrollContent reads the region from this
    // member. The walk and pay buttons also travel to this id, not to one of their own.
    m_nHintMapId = mapId;
    // For example 20008 gives index 7, "map_hintmap_cuizhutai". Ids below 20001 have no entry in
    // the table and must not reach the subtraction.
    const std::string name = mapId >= 20001 ? kHintNames[mapId - 20001] : "";
    engine::Files* files = engine::Files::getInstance();
    const std::string path = files->fullPathForFilename("DaxMap/hintmap/" + name + ".png.bt");
    // A region without a picture file brings up a notice, but the texts, buttons and strip below
    // are still filled.
    if (name.empty() || !IsFileExsit(path)) {
        SendNoticeMsg(1, UIText(110810001).c_str());
    } else {
        TouchImageParan param;
        m_pHintImage = CTouchImage::Node(&param);
        if (m_pHintImage) {
            m_pHintImage->SetIsEnable(true);
            m_pHintImage->SetImage("DaxMap/hintmap/" + name + ".png.bt");
            m_pHintImage->SetTouchEventListener(this, static_cast<ObjectPointHandler>(&CMaplogic::onClickMapImage));
            // This reference pairs with the release() at the next refill or in CloseWorldMessFrom.
            m_pHintImage->retain();
            m_pHintImage->setPosition(0.f, 0.f);
            if (CWidgetForm* holder = Child<CWidgetForm>(m_pHintForm, "form_img")) holder->addChild(m_pHintImage);
        }
    }
    const MiniMapShow row = _RegionRow(mapId);
    const CDMapItem* item = MapRow(mapId);
    // Nine slots let the index equal the number in the widget name: t[7] is "static_txt7". Slot 0
    // stays null.
    CStaticText* t[9] = {nullptr};
    for (int i = 1; i <= 8; ++i) t[i] = Child<CStaticText>(m_pHintForm, "static_txt" + std::to_string(i));
    if (t[7] && t[8]) {
        // One colour, chosen from the hero's level and the region's minimum level, serves both the
        // name line and the level line.
        const engine::Color3B c = GetTxtColor(m_nHeroLevel, row.nMinLevel);
        t[7]->SetColor(c);
        t[8]->SetColor(c);
        if (item) t[7]->SetText(UIText(107020007) + item->GetMapName());
        // A negative minimum or a maximum below 1 is no usable range, so the level line is emptied
        // and keeps nothing from the region shown before.
        if (row.nMinLevel < 0 || row.nMaxLevel < 1)
            t[8]->SetText(std::string());
        else
            t[8]->SetText(FormatUIText(UIText(107020006), {row.nMinLevel, row.nMaxLevel}));
    }
    // The position counts as unset when both coordinates are 0. A spot at (0,40) is still valid.
    const bool noSpot = !item || item->GetDefaultFlag() < 1 || (item->GetFlagPos().x == 0 && item->GetFlagPos().y == 0);
    if (noSpot) {
        // Without a banner spot none of the banner lines may keep an earlier region's texts.
        for (int i = 1; i <= 6; ++i)
            if (t[i]) t[i]->setVisible(false);
    } else {
        if (t[1]) t[1]->setVisible(true);
        const GuildFlagInfo* holder = GetMapGuildInfo(mapId);
        CGuildManager* guilds = CGuildManager::GetInstance();
        const bool held = holder && guilds;
        if (held) {
            // Indexed like t, so colours[0] merely fills the place of the null slot.
            const engine::Color3B colours[7] = {kWhite, kWhite, kOrange, kGreen, kPurple, kYellow, kYellow};
            for (int i = 1; i <= 6; ++i)
                if (t[i]) t[i]->SetColor(colours[i]);
            if (t[5]) t[5]->SetText(std::string());
            if (t[1]) t[1]->SetText(holder->strGuildName);
            if (t[2]) t[2]->SetText(UIText(107020005));
            if (t[3]) t[3]->SetText(holder->strText2);
            // 10 and 10 are used when the guild manager has no data for the holder's level.
            // Otherwise the coefficients are divided by 100 and cut to whole numbers, so 1550 is
            // shown as 15.
            int a = 10, b = 10;
            if (const GuildFlagUpdata* data = guilds->GetFlagData(holder->nLevel)) {
                a = data->dazuocof / 100;
                b = data->expcof / 100;
            }
            if (t[4]) {
                t[4]->SetReturnWidth(t[4]->getContentSize().width - PixelToPhysical(40.f));
                t[4]->SetText(FormatUIText(UIText(107020004), {a, b}));
                t[4]->setVisible(true);
            }
            if (t[5]) t[5]->SetText(UIText(107020003));
            if (t[6]) t[6]->SetText(std::to_string(item->GetFlagPos().x) + "," + std::to_string(item->GetFlagPos().y));
        } else {
            if (t[1]) {
                t[1]->SetColor(kOrange);
                t[1]->SetText(UIText(107020002));
            }
            if (t[4]) {
                t[4]->SetColor(kWhite);
                t[4]->SetReturnWidth(t[4]->getContentSize().width - PixelToPhysical(40.f));
                t[4]->SetText(UIText(107020001));
                t[4]->setVisible(true);
            }
        }
        const int shown[4] = {2, 3, 6, 5};
        for (int i : shown)
            if (t[i]) t[i]->setVisible(held);
    }
    CRole* hero = CRole::GetInstance();
    // There is nowhere to travel when the hero already stands on this map, so both travel buttons
    // are disabled and get no listener. Each refill decides this anew.
    const bool here = hero && hero->GetMapID() == mapId;
    if (CButton* back = Child<CButton>(m_pHintForm, "map_back"))
        back->SetEventListener(this, static_cast<Handler>(&CMaplogic::onClickBack));
    if (CButton* run = Child<CButton>(m_pHintForm, "map_run")) {
        run->SetIsEnable(!here);
        if (!here) run->SetEventListener(this, static_cast<Handler>(&CMaplogic::onClickGoByWalk));
    }
    if (CButton* vip = Child<CButton>(m_pHintForm, "map_viprun")) {
        vip->SetIsEnable(!here);
        if (!here) vip->SetEventListener(this, static_cast<Handler>(&CMaplogic::onClickGoByMoney));
    }
    // Called even if "flip_area" is missing, because the old strip is cleared before the null test
    // inside.
    addMapScrollContent(Child<CScrollWidget>(m_pHintForm, "flip_area"));
}

// Linear search in the guild manager's own list; the first entry with the id wins. The result
// points into that list, so use it at once and do not keep it across changes to the list. Null
// means no manager, an id below 1 or a region without a holder.
const GuildFlagInfo* CMaplogic::GetMapGuildInfo(int mapId) {
    CGuildManager* guilds = CGuildManager::GetInstance();
    m_pFlagInfos = guilds ? &guilds->GetFlagInfoList() : nullptr;
    if (!m_pFlagInfos || mapId < 1) return nullptr;
    for (const GuildFlagInfo& info : *m_pFlagInfos) {
        if (info.nId == mapId) return &info;
    }
    return nullptr;
}

// Takes down the monster entries first, then the strip that holds them. Entries and strip both
// carry a retain() of this object, so each needs the detach and the release(). A second call finds
// an empty vector and a null pointer and does nothing, which lets both addMapScrollContent and
// CloseWorldUI call it freely.
void CMaplogic::_ReleaseHintContent() {
    for (CWidgetForm* entry : m_vecHintMonsters) {
        entry->removeFromParentAndCleanup(true);
        entry->release();
    }
    m_vecHintMonsters.clear();
    if (m_pHintScrollContent) {
        m_pHintScrollContent->removeFromParentAndCleanup(true);
        m_pHintScrollContent->release();
        m_pHintScrollContent = nullptr;
    }
}

// Rebuilds the strip for m_nHintMapId: the boss from strHideId first, then the monsters from
// strMonsters. onScrollAddMonster advances x and grows size across the calls, so the total size is
// known after the last one.
void CMaplogic::addMapScrollContent(CScrollWidget* scroll) {
    _ReleaseHintContent();
    if (!scroll) return;
    m_pHintScrollContent = CWidgetForm::Node("ui/hintmap_huadong.ui");
    if (!m_pHintScrollContent) return;
    engine::Size size(0.f, 0.f);
    float x = 0.f, y = 0.f;
    int count = 0;
    const MiniMapShow row = _RegionRow(m_nHintMapId);
    const int boss = StringToInt(row.strHideId.c_str());
    if (boss > 0) {
        ++count;
        onScrollAddMonster(&size, &x, &y, boss, true);
    }
    const std::vector<std::string> spots = StrSplit(row.strMonsters, ";");
    for (const std::string& spot : spots) {
        // Spots are separated by ";" and the number before the first "_" is the monster id.
        // "3001_5;3002_8" yields the monsters 3001 and 3002; the rest of each spot is ignored
        // here.
        const std::vector<std::string> parts = StrSplit(spot, "_");
        onScrollAddMonster(&size, &x, &y, parts.empty() ? 0 : StringToInt(parts[0].c_str()), false);
    }
    count += static_cast<int>(spots.size());
    m_pHintScrollContent->setContentSize(size);
    // Pairs with the release() in _ReleaseHintContent.
    m_pHintScrollContent->retain();
    scroll->SetContainerMark(Child<CStaticImage>(m_pHintForm, "currency_icon_left1"),
                             Child<CStaticImage>(m_pHintForm, "currency_icon_right1"));
    scroll->SetContainer(m_pHintScrollContent);
    scroll->SetContainerSize(size);
    // The average room per monster, cut to a whole number: width 650 with a count of 4 gives 162.
    // The test on count avoids a division by zero for a region without monsters.
    const float step = count > 0 ? static_cast<float>(static_cast<int>(size.width / static_cast<float>(count))) : 0.f;
    scroll->SetMinDistance(engine::Size(step, size.height));
}

// Appends one entry at *x. On a bad id, an unknown monster or a failed layout it returns false
// before touching x, height or size, so a skipped monster leaves no gap.
bool CMaplogic::onScrollAddMonster(engine::Size* size, float* x, float* height, int monsterId, bool boss) {
    if (!size || !x || !height || monsterId <= 0 || !m_pHintScrollContent) return false;
    CTempletMgr* templets = CTempletMgr::GetInstance();
    CMonster* monster = templets ? dynamic_cast<CMonster*>(templets->GetTempletObj(
                                       ECT_MONSTER, static_cast<unsigned int>(monsterId)))
                                 : nullptr;
    if (!monster) return false;
    CWidgetForm* entry = CWidgetForm::Node("ui/map_hintmap_avatar.ui");
    if (!entry) return false;
    if (CIcon* icon = Child<CIcon>(entry, "icon")) {
        if (engine::Sprite* head = engine::Sprite::create(monster->GetHeadImage())) icon->SetForeImage(head);
    }
    if (boss) {
        if (CStaticImage* mark = Child<CStaticImage>(entry, "map_hintmap_avatarmonster1"))
            mark->SetImage("map_hintmap_avatarboss.png");
    }
    // The name carries the id to onClickMonster, which reads the digits after the underscore.
    // Changing this form breaks the tip.
    entry->SetName("monster_" + std::to_string(monsterId));
    entry->setAnchorPoint(engine::Vec2(0.f, 0.f));
    entry->setPosition(*x, 0.f);
    entry->SetEventListener(this, static_cast<Handler>(&CMaplogic::onClickMonster));
    // The reference held for m_vecHintMonsters, given back in _ReleaseHintContent.
    entry->retain();
    m_pHintScrollContent->addChild(entry);
    m_vecHintMonsters.push_back(entry);
    *x += entry->getContentSize().width + PixelToPhysical(40.f);
    *height = entry->getContentSize().height;
    // Height is that of the tallest entry so far. Width is the next free x and so includes the gap
    // after the last entry: two entries of 80 with gaps of 40 make 240.
    size->height = std::max(size->height, *height);
    size->width = *x;
    return true;
}

// Sends id, x and top edge, in that order, for the monster tip. "monster_3001" gives 3001; a name
// without an underscore sends nothing. Position is relative to the entry's parent, the strip, and
// adding the height works because the entry's anchor is its lower left corner.
void CMaplogic::onClickMonster(CWidget* widget) {
    if (!widget) return;
    const std::string name = widget->GetName();
    const size_t cut = name.find('_');
    if (cut == std::string::npos) return;
    CDataBuff payload;
    payload.PushInt(StringToInt(name.c_str() + cut + 1));
    payload.PushInt(static_cast<int>(widget->getPositionX()));
    payload.PushInt(static_cast<int>(widget->getPositionY() + widget->getContentSize().height));
    SendMsg(MsgId::kMonsterTipShow, payload.GetData(), static_cast<unsigned int>(payload.GetLength()));
}

// Walks to the region's target tile, taken from strText. With "x:120,y:85" the split at "," and
// ":" gives tile (120,85). The labels are not looked at, so the order of the pairs decides which
// is x. A missing part counts as 0.
void CMaplogic::onClickGoByWalk(CWidget* widget) {
    (void)widget;
    CRole* hero = CRole::GetInstance();
    if (!hero) return;
    // Running activities are cancelled first because the search is appended to the queue and would
    // otherwise wait behind them.
    if (hero->IsCanDoNewActivity()) hero->CancelAllActivity();
    const std::vector<std::string> parts = StrSplit(_RegionRow(m_nHintMapId).strText, ",");
    int tile[2] = {0, 0};
    for (size_t i = 0; i < 2 && i < parts.size(); ++i) {
        const std::vector<std::string> pair = StrSplit(parts[i], ":");
        tile[i] = pair.size() > 1 ? StringToInt(pair[1].c_str()) : 0;
    }
    hero->AppendActivity(new CMapSearch(m_nHintMapId, PathSeek::Position(tile[0], tile[1]), CMapSearch::EType_Player));
}

// Asks the server for the trip and does not move the hero itself. A hero without VIP is sent to
// the VIP panel, and one whose transfers are used up gets a notice; neither reaches the server.
void CMaplogic::onClickGoByMoney(CWidget* widget) {
    (void)widget;
    CRole* hero = CRole::GetInstance();
    if (!hero) return;
    if (!hero->IsVip()) {
        SendMsg(MsgId::kOpenVipPanel, nullptr, 0);
        return;
    }
    if (hero->IsOverVipTrasferTimes()) {
        SendNoticeMsg(1, UIText(101720124).c_str());
        return;
    }
    CDataBuff request;
    // The message id goes first and the region second; the receiver reads the fields in this
    // order.
    request.PushInt(MsgId::kRegionTravel);
    request.PushInt(m_nHintMapId);
    SendMsgToServer(request.GetData(), static_cast<unsigned int>(request.GetLength()));
}

// Closes the window by hiding it, so OpenMessUI can show the same region again without a refill.
// The point is not used, which lets onClickBack share this path. The monster tip is closed too, as
// it belongs to an entry of the hidden strip.
void CMaplogic::onClickMapImage(const engine::Vec2& point) {
    (void)point;
    if (m_pHintForm) {
        m_pHintForm->setVisible(false);
        m_pHintForm->SetIsEnable(false);
    }
    SendMsg(MsgId::kRegionHintClose, nullptr, 0);
    if (m_pMapEffect) m_pMapEffect->setVisible(true);
    SendMsg(MsgId::kMonsterTipClose, nullptr, 0);
}

void CMaplogic::onClickBack(CWidget* widget) {
    (void)widget;
    onClickMapImage(engine::Vec2(0.f, 0.f));
}

// Destroys the form, unlike onClickMapImage. The picture just loses this object's reference, since
// it leaves together with the form that contains it. The strip is not handled here: CloseWorldUI
// calls _ReleaseHintContent beforehand.
void CMaplogic::CloseWorldMessFrom() {
    if (!m_pHintForm) return;
    if (m_pHintImage) {
        m_pHintImage->release();
        m_pHintImage = nullptr;
    }
    m_pHintForm->removeFromParentAndCleanup(true);
    m_pHintForm->release();
    m_pHintForm = nullptr;
    // Makes the next OpenMessUI fill the new form instead of taking it for one already filled.
    m_nHintMapId = 0;
}

}  // namespace Dax
