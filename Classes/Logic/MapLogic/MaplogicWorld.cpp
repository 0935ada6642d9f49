// The map panel's world map: the region pages, the unlock rule, lock tips and the
// hero's marker.
#include <cstdlib>

#include "Config/EffectInfoMgr.h"
#include "Config/LanguageWordsMgr.h"
#include "Config/UITextFormat.h"
#include "Engine/BlendFunc.h"
#include "Engine/Log.h"
#include "Engine/SpriteFrameCache.h"
#include "Engine/TextureCache.h"
#include "Eneity/Role/Role.h"
#include "Logic/MapLogic/Maplogic.h"
#include "Message/MsgIds.h"
#include "Logic/Setting/CSystemSetting.h"
#include "Logic/zone/ZoneManager.h"
#include "SDK/Animation/NewAnimation.h"
#include "SDK/Map/DMapInfo.h"
#include "SDK/core/CDataBuff.h"
#include "SDK/core/CLog.h"
#include "SDK/core/CLoging.h"
#include "SDK/core/Events.h"
#include "SDK/gui/CButton.h"
#include "SDK/gui/CRadioGroup.h"
#include "SDK/gui/CScrollWidget.h"
#include "SDK/gui/CStaticImage.h"
#include "SDK/gui/CStaticText.h"
#include "SDK/gui/CWidgetForm.h"
#include "Utility/SendMsg.h"
#include "Utility/Utility.h"
#include "World/GameMap.h"

namespace Dax {

namespace {

// Button names indexed by region id minus 20001. DealWorldForm1 and DealWorldForm2 go from id to
// name, while onClickMapId goes from name back to id, so order and uniqueness both matter.
const char* const kRegionButtons[23] = {
    "map_sanglincun_u1",   "map_xianyangwangcheng_u1", "map_shiji_u1",          "map_ligu_u1",
    "map_wuguandaying_u1", "map_handanjiaowai_u1",     "map_zhaoyuan_u1",       "map_cuizhutai_u1",
    "map_weihuxiaozhu_u1", "map_hanguguan_u1",         "map_hanqiu_u1",         "map_yunmengze_u1",
    "map_chudi_u1",        "map_qihaijieshi_u1",       "map_yanlingxueyu_u1",   "map_huangcheng_u1",
    "",                    "map_yingribingyuan_u1",    "map_mogu_u1",           "map_manhuangdamo_u1",
    "map_rongyanhuoshan_u1", "map_baihuagu_u1",        "map_shengshouyizhi_u1",
};

// Also gives null for an empty name, without asking the form. A child of another type gives null
// too, so callers can skip what a layout lacks.
template <class T>
T* Child(CWidgetForm* form, const std::string& name) {
    return form && !name.empty() ? dynamic_cast<T*>(form->GetChild(name)) : nullptr;
}

const unsigned int kOneMinusDstColor = 0x0307;

void Post(unsigned int id) { SendMsg(id, nullptr, 0); }

// Six regions with three stars each, which use up the star widgets 1 to 18 in DealWorldForm1.
// Adding an id here shifts the widget numbers of the regions after it.
bool HasStars(int mapId) {
    return (mapId >= 20003 && mapId <= 20006) || mapId == 20008 || mapId == 20010;
}

// Regions whose marker sits directly on the button.
bool MarkerOnButton(int mapId) {
    return mapId == 20007 || mapId == 20008 || mapId == 20015 || mapId == 20018 || mapId == 20019 || mapId == 20022;
}

// Uses find() because operator[] would insert an empty entry for an unknown key and could not be
// called on a const table.
CWidget* Find(const std::map<int, CWidget*>& table, int key) {
    auto it = table.find(key);
    return it == table.end() ? nullptr : it->second;
}

}  // namespace

CWidget* CMaplogic::GetRegionButton(int mapId) const { return Find(m_mapRegionButtons, mapId); }
CWidget* CMaplogic::GetRegionPicture(int mapId) const { return Find(m_mapRegionPictures, mapId); }
CWidget* CMaplogic::GetLockMark(int mapId) const { return Find(m_mapLockMarks, mapId); }
CWidget* CMaplogic::GetStarMark(int key) const { return Find(m_mapStarMarks, key); }

// Returns a copy, and a default row when the map resource is not loaded, so callers can read
// fields without a null test.
MiniMapShow CMaplogic::_RegionRow(int mapId) const {
    return m_pMapRes ? m_pMapRes->GetMonsterVecter(mapId) : MiniMapShow();
}

// The tables hold plain pointers to widgets owned by the pages. They must be emptied before the
// pages go away or are read anew, or lookups would return dead widgets.
void CMaplogic::_ClearWorldTables() {
    m_mapRegionButtons.clear();
    m_mapRegionPictures.clear();
    m_mapLockMarks.clear();
    m_mapStarMarks.clear();
}

// Puts the marker over the middle of the button at its top edge, raised by a further 30 pixels
// unless MarkerOnButton lists the region. Coordinates are those of the button's parent, so the
// marker must share that parent.
void CMaplogic::_PlaceWorldMarker(CWidget* button, int mapId) {
    if (!m_pMapEffect || !button) return;
    const float lift = MarkerOnButton(mapId) ? 0.f : PixelToPhysical(30.f);
    m_pMapEffect->setPosition(button->getPositionX() + PixelToPhysical(button->getContentSize().width * 0.5f),
                              button->getPositionY() + button->getContentSize().height + lift);
}

// Switches between the current map and the world map by the selected tab. Going to the current map
// destroys the world page; going to the world map builds it, applies the unlock rule and then
// places the hero's marker.
void CMaplogic::_OnclickTipsButtonEvent(CWidget* widget) {
    (void)widget;
    CWidgetForm* current = Child<CWidgetForm>(m_pMaplogicUI, "form_dangqian");
    if (!current || !m_pTab) return;
    if (m_pTab->GetSelectedButton() == "check_dangqian") {
        Post(MsgId::kMapTipClose);
        Post(MsgId::kMonsterTipClose);
        CloseWorldUI();
        current->setVisible(true);
        return;
    }
    current->setVisible(false);
    OpenWorldUI();
    // A made-up level event. DealWorldForm1 and DealWorldForm2 hide the buttons from 20003 on, and
    // this call opens those the hero's level already allows, without waiting for a real level
    // change.
    CRoleAttrChanged level;
    level.nAttr = 1;
    PlayerUpLevelEvent(level);
    CRole* hero = CRole::GetInstance();
    // A subsidiary map has no button of its own, so its main map's id is used.
    const int region = GetFormatMapId(hero ? hero->GetMapID() : 0);
    CWidget* button = region < 20024 ? GetRegionButton(region) : nullptr;
    // Created once per opening of the world page, since CloseWorldUI releases the marker and
    // clears the pointer.
    if (!m_pMapEffect) {
        SEffectInfo info;
        if (CEffectInfoMgr* effects = CEffectInfoMgr::GetInstance()) effects->GetEffectInfoByKey("ui/map", info);
        CNewAnimation* marker = CNewAnimation::AnimationWithFile("animation/effect/ui/map/", false, true, false);
        if (!button || !marker) {
            Sarnik::CLog::Log(kLogFile,
                                "CMaplogic::_OnclickTipsButtonEvent(CWidget* pWidget),没有找到当前场景的地图系统,"
                                "当前地图id值=%d\n",
                                region);
            return;
        }
        m_pMapEffect = marker;
        _PlaceWorldMarker(button, region);
        if (info.Blend == 1) m_pMapEffect->setBlendFunc(engine::BlendFunc(kOneMinusDstColor, engine::BlendFunc::kOne));
        m_pMapEffect->setScale(info.Scale);
        m_pMapEffect->OnPlay(info.ActionID, 0, info.Loop, 0, 0.1f);
        // The reference that CloseWorldUI and its release() give back.
        m_pMapEffect->retain();
        if (engine::Node* parent = button->getParent()) parent->addChild(m_pMapEffect, 100);
    }
    if (m_pMapEffect) {
        // Needed when the marker already existed, as the hero may have changed region since. For a
        // marker just made it repeats the same position.
        if (button) _PlaceWorldMarker(button, region);
        m_pMapEffect->setVisible(true);
    }
}

// Loads the sprite frames, then builds the world form once with both pages side by side in a
// scroll area. While the form exists, further calls just set the two texts again.
void CMaplogic::OpenWorldUI() {
    engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("ui/worldmap.plist");
    engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("ui/worldmap2.plist");
    if (!m_pWorldUI && m_pWorldPage) {
        m_pWorldUI = CWidgetForm::Node("ui/map2.ui");
        if (!m_pWorldUI) return;
        m_pWorldUI->retain();
        m_pWorldPage->addChild(m_pWorldUI, 1);
        CScrollWidget* scroll = Child<CScrollWidget>(m_pWorldUI, "flip_area1");
        if (!scroll) {
            ReportNoFileInfo("%s", "找不到滑动区呀！名字为:flip_area1");
            return;
        }
        CWidgetForm* content = CWidgetForm::Node("ui/hintmap_huadong.ui");
        if (!content) {
            ReportNoFileInfo("%s", "找不到滑动块内容区ＵＩ：ui/hintmap_huadong.ui");
            return;
        }
        float w = 0.f, h = 0.f, step = 0.f;
        if (CWidgetForm* page1 = CWidgetForm::Node("ui/map2_word1.ui")) {
            content->addChild(page1);
            DealWorldForm1(page1);
            page1->setPosition(0.f, 0.f);
            w = page1->getContentSize().width;
            h = page1->getContentSize().height;
            // The width of the first page becomes the scroll step, so the smallest move covers
            // that page.
            step = w;
        } else {
            engine::Log::print("CMaplogic", "%s", "找不到map2_word1.ui");
            // DealWorldForm1 normally empties the tables. Without the first page it does not run,
            // so the same reset is done here before the second page adds its widgets.
            _ClearWorldTables();
            m_nHintMapId = 0;
        }
        if (CWidgetForm* page2 = CWidgetForm::Node("ui/map2_word2.ui")) {
            content->addChild(page2);
            // Leaves a gap just when there is a first page. With pages of 960 and 640 and a gap of
            // 10, the second starts at 970 and the total width is 1610.
            if (w > 0.f) w += PixelToPhysical(10.f);
            page2->setPosition(w, 0.f);
            // Must come after DealWorldForm1, which clears the tables and would wipe these
            // entries.
            DealWorldForm2(page2);
            w += page2->getContentSize().width;
            h = page2->getContentSize().height;
        } else {
            engine::Log::print("CMaplogic", "%s", "找不到map2_word2.ui");
        }
        scroll->SetContainerMark(Child<CStaticImage>(m_pWorldUI, "currency_icon_left1"),
                                 Child<CStaticImage>(m_pWorldUI, "currency_icon_right1"));
        scroll->SetContainer(content);
        scroll->SetContainerSize(engine::Size(w, h));
        scroll->SetMinDistance(engine::Size(step, h));
    }
    if (!m_pWorldUI) return;
    if (CStaticText* text = Child<CStaticText>(m_pWorldUI, "static_txt25")) text->SetText(UIText(107020009));
    if (CStaticText* text = Child<CStaticText>(m_pWorldUI, "static_txt10")) {
        text->SetAlign(9);
        text->SetColor(255, 0, 0);
        text->SetText(UIText(107020008));
    }
}

// Starts the tables afresh and registers regions 20001 to 20018. The hint id is reset as well, so
// OpenMessUI fills its window again after a rebuild. Widgets that are not found are left out of
// the tables.
void CMaplogic::DealWorldForm1(CWidgetForm* page) {
    _ClearWorldTables();
    m_nHintMapId = 0;
    int star = 1;
    for (int id = 20001; id <= 20018; ++id) {
        // The name is the id followed by a 1: region 20003 uses "map_200031".
        if (CWidget* picture = Child<CWidget>(page, "map_" + std::to_string(id) + "1"))
            m_mapRegionPictures[id] = picture;
        if (id > 20002) {
            // Lock numbers start with region 20003 as 1 and reach 16 for 20018. onCheckLock
            // reverses this, so both must change together.
            if (CButton* lock = Child<CButton>(page, "map_lock" + std::to_string(id - 20002))) {
                lock->SetEventListener(this, static_cast<void (CObjectBase::*)(CWidget*)>(&CMaplogic::onCheckLock));
                m_mapLockMarks[id] = lock;
            }
        }
        if (HasStars(id)) {
            // The star widgets are numbered straight through the regions while the key is the id
            // times ten plus k: region 20004 takes widgets 4 to 6 under the keys 200040 to 200042.
            // star advances even when a widget is missing, which keeps the later numbers right.
            for (int k = 0; k < 3; ++k, ++star) {
                if (CWidget* mark = Child<CWidget>(m_pWorldUI, "currency_icon_fullstar" + std::to_string(star)))
                    m_mapStarMarks[id * 10 + k] = mark;
            }
        }
        if (CButton* button = Child<CButton>(page, kRegionButtons[id - 20001])) {
            // Regions 20001 and 20002 have no lock and are open from the start; the others wait
            // for PlayerUpLevelEvent.
            if (id > 20002) button->setVisible(false);
            button->SetEventListener(this, static_cast<void (CObjectBase::*)(CWidget*)>(&CMaplogic::onClickMapId));
            m_mapRegionButtons[id] = button;
        }
    }
}

// Adds regions 20019 to 20023 to the tables filled by DealWorldForm1. Lock numbers restart at 1 on
// this page, so 20019 is "map_lock1" and 20023 is "map_lock5".
void CMaplogic::DealWorldForm2(CWidgetForm* page) {
    for (int id = 20019; id <= 20023; ++id) {
        if (CButton* lock = Child<CButton>(page, "map_lock" + std::to_string(id - 20018))) {
            lock->SetEventListener(this, static_cast<void (CObjectBase::*)(CWidget*)>(&CMaplogic::onCheckLock));
            m_mapLockMarks[id] = lock;
        }
        if (CButton* button = Child<CButton>(page, kRegionButtons[id - 20001])) {
            button->setVisible(false);
            button->SetEventListener(this, static_cast<void (CObjectBase::*)(CWidget*)>(&CMaplogic::onClickMapId));
            m_mapRegionButtons[id] = button;
        }
    }
}

// Takes the world map down from the inside out: monster strip, marker, hint window, lookup tables,
// then the form. Frames and textures go last, after the widgets drawn with them are removed;
// OpenWorldUI loads the frames again.
void CMaplogic::CloseWorldUI() {
    _ReleaseHintContent();
    if (m_pMapEffect) {
        m_pMapEffect->removeFromParentAndCleanup(true);
        m_pMapEffect->release();
        m_pMapEffect = nullptr;
    }
    CloseWorldMessFrom();
    _ClearWorldTables();
    if (m_pWorldUI) {
        m_pWorldUI->removeFromParentAndCleanup(true);
        m_pWorldUI->release();
        m_pWorldUI = nullptr;
    }
    engine::SpriteFrameCache::getInstance()->removeSpriteFramesFromFile("ui/worldmap.plist");
    engine::SpriteFrameCache::getInstance()->removeSpriteFramesFromFile("ui/worldmap2.plist");
    engine::TextureCache::getInstance()->removeTextureForKey("ui/worldmap.pvr");
    engine::TextureCache::getInstance()->removeTextureForKey("ui/worldmap2.pvr");
}

// Opens regions in id order for the hero's level and reacts to attribute 1 alone. Without a hero
// the level counts as 0. As the scan ends at the first region that asks for more, a later region
// with a lower minimum stays closed until the one before it opens.
void CMaplogic::PlayerUpLevelEvent(CRoleAttrChanged& event) {
    if (!m_pMapRes || !m_pMaplogicUI || !m_pWorldUI || event.nAttr != 1) return;
    CRole* hero = CRole::GetInstance();
    const int level = hero ? hero->GetLevel() : 0;
    for (int id = 20001; id <= 20023; ++id) {
        // The scan stops at the first region the hero cannot enter yet.
        if (level < _RegionRow(id).nMinLevel) break;
        CWidget* lock = GetLockMark(id);
        // A hidden lock means the region was opened earlier, so that work is skipped. Regions
        // without a lock widget pass each time, which changes nothing once they are visible.
        if (!lock || lock->isVisible()) {
            if (CWidget* picture = GetRegionPicture(id)) picture->setVisible(true);
            if (CWidget* button = GetRegionButton(id)) {
                button->setVisible(true);
                button->SetIsEnable(true);
            }
            if (lock) lock->setVisible(false);
        }
        // Outside the lock test, so regions opened earlier also get new stars. Two stars in 20010
        // show the keys 200100 and 200101; numbers above 3 are capped, and stars are never hidden
        // here.
        const int stars = CZoneManager::GetInstance() ? CZoneManager::GetInstance()->GetStarNum(id) : 0;
        for (int k = 0; k < stars && k < 3; ++k) {
            if (CWidget* mark = GetStarMark(id * 10 + k)) mark->setVisible(true);
        }
    }
}

// Finds the region from the button's name and asks for its hint window by message: a match at
// index 7 sends 20008. The lock tip is closed whether or not a name matched.
void CMaplogic::onClickMapId(CWidget* widget) {
    if (widget) {
        const std::string name = widget->GetName();
        for (int i = 0; i < 23; ++i) {
            if (name == kRegionButtons[i]) {
                CDataBuff payload;
                payload.PushInt(20001 + i);
                SendMsg(MsgId::kRegionHintOpen, payload.GetData(), static_cast<unsigned int>(payload.GetLength()));
                break;
            }
        }
    }
    Post(MsgId::kMapTipClose);
}

// Shows why a region is locked, in a tip next to its lock. The region comes from the widget's name
// and page, the text from the region's minimum level.
void CMaplogic::onCheckLock(CWidget* widget) {
    if (!widget) return;
    CWidgetForm* parent = dynamic_cast<CWidgetForm*>(widget->getParent());
    if (!parent) return;
    const std::string name = widget->GetName();
    // "map_lock" has eight characters, so the number starts at index 8. On the first page
    // "map_lock5" means 20007; on the second, 16 is added and it means 20023.
    int n = name.size() > 8 ? std::atoi(name.c_str() + 8) : 0;
    if (parent->GetName() == "map2_word2") n += 16;
    const int mapId = 20002 + n;
    const std::string text =
        name == "map_lock14" ? UIText(107010005) : FormatUIText(UIText(107010004), {_RegionRow(mapId).nMinLevel});
    const engine::Vec2 local(static_cast<float>(static_cast<int>(widget->getPositionX())),
                             static_cast<float>(static_cast<int>(widget->getPositionY())));
    // The page moves inside the scroll area, so the lock's position in it is converted to world
    // coordinates for the tip.
    const engine::Vec2 screen = parent->convertToWorldSpace(local);
    CSystemSetting* settings = CSystemSetting::GetInstance();
    // Falls back to 1 when there are no settings or the scale is 0, as it is a divisor below. At
    // scale 1.5 a screen x of 600 is sent as 400.
    const float scale = settings && settings->GetScale() != 0.f ? settings->GetScale() : 1.f;
    CDataBuff payload;
    payload.PushString(text);
    payload.PushInt(static_cast<int>(screen.x / scale));
    payload.PushInt(static_cast<int>(screen.y / scale));
    SendMsg(MsgId::kMapTipShow, payload.GetData(), static_cast<unsigned int>(payload.GetLength()));
}

// Follows the hero to a new map: the marker moves if that map has a button and otherwise stays
// where it was. An open hint window switches to the new map, which also updates its travel
// buttons.
void CMaplogic::MapChangeEvent() {
    CRole* hero = CRole::GetInstance();
    const int mapId = hero ? hero->GetMapID() : 0;
    if (m_pMapEffect) {
        if (CWidget* button = GetRegionButton(mapId)) _PlaceWorldMarker(button, mapId);
    }
    if (m_pHintForm && m_pHintForm->isVisible()) ShowWorldMessFrom(mapId);
}

// Maps a subsidiary map to its main map's id. Ids up to 20023 return at once without a lookup, and
// larger ones without a matching row come back unchanged, so the caller still checks the range
// before looking for a button.
int CMaplogic::GetFormatMapId(int mapId) {
    if (mapId <= 20023) return mapId;
    GameMap* map = GameMap::GetInstance();
    const CDMapItem* row = map ? map->GetDMapResInfo()->GetDMapItem(mapId) : nullptr;
    if (row && row->GetSubsidiary() == 1) return row->GetSubMainId();
    return mapId;
}

}  // namespace Dax
