// The dragon-origin star maps of the heart-method page: nine pages side by side in a
// horizontal strip, of which only the window around the view is loaded (with its sprite
// sheet and texture); the icons of past, current and next stars; the next-star marker
// and its tip; and the star the strengthening rounds raise once every star is lit.
#include <algorithm>
#include <cmath>
#include <string>

#include "Config/LYXinFaDataMgr.h"
#include "Config/LanguageWordsMgr.h"
#include "Eneity/Role/Role.h"
#include "Engine/Sprite.h"
#include "Engine/SpriteFrameCache.h"
#include "Engine/TextureCache.h"
#include "Logic/Skill/SkillUI.h"
#include "Logic/Tips/TipsMgr.h"
#include "SDK/core/CDataBuff.h"
#include "SDK/core/CLoging.h"
#include "SDK/gui/CButton.h"
#include "SDK/gui/CIcon.h"
#include "SDK/gui/CScrollWidget.h"
#include "SDK/gui/CStaticImage.h"
#include "SDK/gui/CStaticText.h"
#include "SDK/gui/CWidgetForm.h"
#include "ShowObject/OneAnimationShow.h"
#include "Utility/SendMsg.h"
#include "Utility/Utility.h"
#include "Message/MsgIds.h"

namespace Dax {

// The position in this array is the map number minus one, and PlistName and StarCount follow the
// same order. A name serves three ends: the layout file "ui/<name>.ui", the name under which
// _StarMapPage finds a loaded page, and the middle part of the map icon's frame name. A change
// here must reach all three.
const char* const CSkillUI::MapName[CSkillUI::kStarMaps] = {"qiuniu", "yazi",  "chaofeng", "pulao", "suanni",
                                                             "baxia",  "bian", "fuxi",     "chiwen"};
// TextureOf derives the texture key from these strings, so an entry has to end in ".plist" and its
// texture has to share the path.
const char* const CSkillUI::PlistName[CSkillUI::kStarMaps] = {
    "ui/skill_qiuniu.plist", "ui/skill_yazi.plist", "ui/skill_chaofeng.plist",
    "ui/skill_pulao.plist",  "ui/skill_suanni.plist", "ui/skill_baxia.plist",
    "ui/skill_bian.plist",   "ui/skill_fuxi.plist",   "ui/skill_chiwen.plist"};
// Number of stars that completes a map. The nine entries add up to 180 stars, the amount of one
// full strengthening round.
const int CSkillUI::StarCount[CSkillUI::kStarMaps] = {15, 15, 15, 20, 20, 20, 25, 25, 25};

namespace {

const char* const kLogFile = "CSkillUI.log";
// A strengthening pass that runs off the end of map 9 starts again at star 1_1, except when the
// hero's round count equals this value.
const int kLastRound = 5;

std::string Text(int id)
{
    CLanguageWords* words = CLanguageWords::GetInstance();
    return words ? std::string(words->GetLanguageData(id, "")) : std::string();
}

// A null form, a missing child and a child of another widget type all come back as null, so
// callers need a single test.
template <class W>
W* Child(CWidgetForm* form, const std::string& name)
{
    return form ? dynamic_cast<W*>(form->GetChild(name)) : nullptr;
}

// Records are keyed "map_star" with both numbers counted from 1: map 3 and star 7 give "3_7".
// Without a table the result is null, the same as callers must expect for an unknown star.
SLYXinFaData* StarRecord(int map, int star)
{
    CLYXinFaDataMgr* table = CLYXinFaDataMgr::GetInstance();
    return table ? table->GetLYXinFaData(std::to_string(map) + "_" + std::to_string(star)) : nullptr;
}

// Swaps the six characters of ".plist" for ".pvr": "ui/skill_yazi.plist" becomes
// "ui/skill_yazi.pvr". The argument must carry that ending, as nothing here tests for it.
std::string TextureOf(const char* plist)
{
    std::string name = plist;
    return name.substr(0, name.size() - std::string(".plist").size()) + ".pvr";
}

// The anchor can be set only once the icon has its sprite, hence the fetch after SetForeImage; a
// sprite that did not come up is passed over.
void ForeImage(CIcon* icon, const std::string& frame)
{
    icon->SetForeImage(frame);
    if (engine::Sprite* fore = icon->GetForeImage())
        fore->setAnchorPoint(engine::Vec2(0, 0));
    icon->SetForeOffPoint(engine::Vec2(0, 0));
    icon->SetForeImageVisible(true);
}

// The strengthening rounds step over such stars, and the next-star icon uses another frame for
// them.
bool IsSpecial(const SLYXinFaData& record) { return !record.strText21.empty(); }

} // namespace

// ---- pages of the strip ----

CWidgetForm* CSkillUI::_StarMapPage(int index) const
{
    // Indexes count from 0 here while map numbers count from 1. Callers may pass a neighbour's
    // index that lies off either end and simply get null.
    if (!m_LYXinFaForm || index < 0 || index >= kStarMaps)
        return nullptr;
    // Pages are looked up by name on each call instead of being kept in members, so an unloaded
    // page leaves no stale pointer behind. The tip form is a child of the same strip and must not
    // be taken for a page.
    for (engine::Node* child : m_LYXinFaForm->getChildren()) {
        CWidgetForm* form = dynamic_cast<CWidgetForm*>(child);
        if (form && form != m_pLYTipsForm && form->GetName() == MapName[index])
            return form;
    }
    return nullptr;
}

// Succeeds at once for a page that is already in the strip, so callers can ask for a whole window
// without checking first. The sheet is registered before the layout is built, so that its frame
// names are known by then.
bool CSkillUI::_LoadStarMapPage(int index)
{
    engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(PlistName[index]);
    if (!m_LYXinFaForm)
        return false;
    if (_StarMapPage(index))
        return true;
    const std::string layout = std::string("ui/") + MapName[index] + ".ui";
    CWidgetForm* page = CWidgetForm::Node(layout.c_str());
    if (!page) {
        CLoging::Inst().Log(kLogFile, "_LoadStarMapPage: %s could not be built", layout.c_str());
        return false;
    }
    page->SetName(MapName[index]);
    // A page's place depends on its index alone, not on which neighbours are loaded: with pages
    // 528 wide, index 2 sits at x 1056. The scroll offsets count in page widths too, so the pages
    // have to be equally wide.
    page->setPosition(engine::Vec2(static_cast<float>(index) * page->getContentSize().width, 0));
    m_LYXinFaForm->addChild(page);
    return true;
}

// The order matters: the page and its sprites go first, then the frames they drew from, then the
// texture behind the frames. Taking the texture out of the cache while a page still used it would
// not free its memory.
void CSkillUI::_UnloadStarMapPage(int index)
{
    if (CWidgetForm* page = _StarMapPage(index))
        m_LYXinFaForm->removeChild(page, true);
    engine::SpriteFrameCache::getInstance()->removeSpriteFramesFromFile(PlistName[index]);
    engine::TextureCache::getInstance()->removeTextureForKey(TextureOf(PlistName[index]));
}

// Loads the pages of map - 1 to map + 1, none beyond m_nCurStarMap, and scrolls to the given map.
// With map 5 of 7 that is maps 4, 5 and 6; with map 1 of 1 it is map 1 alone. m_nCurStarMap must
// be set before the call.
void CSkillUI::_InitLYXinFaStarMap(unsigned char map)
{
    const int a = map;
    if (a > kStarMaps || m_nCurStarMap > kStarMaps || !m_LYXinFaForm)
        return;
    if (a < 1) {
        CLoging::Inst().Log(kLogFile, "%s", "_InitLYXinFaStarMap: no map 0");
        return;
    }
    // Pages of an earlier report outside the new window would stay loaded for good: the
    // scroll area's window starts again from this report.
    for (int i = 0; i < kStarMaps; ++i) {
        const int m = i + 1;
        if (_StarMapPage(i) && (m < a - 1 || m > a + 1 || m > m_nCurStarMap))
            _UnloadStarMapPage(i);
    }
    int first = -1;
    CWidgetForm* last = nullptr;
    for (int m = a - 1; m <= a + 1; ++m) {
        if (m < 1 || m > m_nCurStarMap)
            continue;
        if (!_LoadStarMapPage(m - 1))
            continue;
        // Index of the leftmost page that really loaded; it stays -1 when none did.
        if (first < 0)
            first = m - 1;
        last = _StarMapPage(m - 1);
    }
    // With no page loaded there is nothing to measure, so the strip falls back on a fixed page
    // size.
    const engine::Size size =
        last ? last->getContentSize() : engine::Size(PixelToPhysical(528), PixelToPhysical(320));
    CScrollWidget* area = _XinFaFlipArea();
    if (!area) {
        CLoging::Inst().Log(kLogFile, "%s", "_InitLYXinFaStarMap: no xinfa_flip_area");
        return;
    }
    // The container spans all maps reached so far, loaded or not, so that unloaded pages keep
    // their room in the strip.
    area->SetContainerSize(engine::Size(size.width * static_cast<float>(m_nCurStarMap), size.height));
    area->SetMinDistance(engine::Size(size.width, 0));
    area->SetStandEdge(0);
    // The strip moves left to show later maps, so the offset is negative: map 3 with pages 528
    // wide gives -1056. m_nScrollPos keeps the same distance as a positive number, which
    // _SetCurrentStarMap divides by the width to get a page index.
    area->SetContainerOffset(engine::Vec2(-static_cast<float>(a - 1) * size.width, 0), false);
    m_nScrollPos = static_cast<int>(static_cast<float>(a - 1) * size.width);
    // The last argument is the number of pages between the leftmost loaded one and the shown one:
    // 1 for map 5 with map 4 loaded, 0 for map 1.
    area->SetBasicStartEnd(engine::Vec2(0, 0), 0, first >= 0 ? (a - 1) - first : 0);
    area->SetScrollOverOneCallBack(this, static_cast<ScrollOverOneHandler>(&CSkillUI::_UpdateStarMap));
}

// Appends the page of a map that has just opened. _RefreshLongYuanPage also calls this with 10
// once map 9 is full, and the range test ends that call.
void CSkillUI::_AddLYXinFaStarMap(unsigned char map)
{
    const int a = map;
    if (a < 1 || a > kStarMaps) {
        CLoging::Inst().Log(kLogFile, "_AddLYXinFaStarMap: no map %d", a);
        return;
    }
    engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(PlistName[a - 1]);
    if (!m_LYXinFaForm || !m_pLYXinFaMainForm || !_LoadStarMapPage(a - 1))
        return;
    CScrollWidget* area = _XinFaFlipArea();
    if (!area)
        return;
    // The load above succeeded, so the page is there and needs no null test.
    const engine::Size size = _StarMapPage(a - 1)->getContentSize();
    area->SetContainerSize(engine::Size(static_cast<float>(a) * size.width, size.height));
    const float step = m_LYXinFaForm->getContentSize().width / static_cast<float>(a);
    area->SetMinDistance(engine::Size(step, 0));
    area->SetStandEdge(0);
    // If the strip is as wide as its pages together, step is one page and the offset shows the
    // last one: four pages of 528 give -(2112 - 528) = -1584.
    area->SetContainerOffset(engine::Vec2(-(static_cast<float>(a) * size.width - step), 0), false);
}

// Brings the view to the current map when the player activates a star, and moves the window of
// loaded pages along with it.
void CSkillUI::_SetCurrentStarMap()
{
    if (!m_LYXinFaForm || !m_pLYXinFaMainForm)
        return;
    // There is no page beyond the last map.
    const int current = std::min(m_nCurStarMap, static_cast<int>(kStarMaps));
    // Any loaded page will do, as it is wanted for its size.
    CWidgetForm* first = nullptr;
    for (int m = 1; m <= current && !first; ++m)
        first = _StarMapPage(m - 1);
    CScrollWidget* area = _XinFaFlipArea();
    if (!first || !area)
        return;
    const engine::Size size = first->getContentSize();
    area->SetContainerSize(engine::Size(static_cast<float>(current) * size.width, size.height));
    area->SetMinDistance(engine::Size(size.width, 0));
    area->SetStandEdge(0);
    area->SetContainerOffset(engine::Vec2(-static_cast<float>(current - 1) * size.width, 0), false);
    const int width = static_cast<int>(size.width);
    // The width is a divisor below, so zero has to stop here.
    if (width <= 0)
        return;
    // The page index is taken before the loop because _UpdateStarMap overwrites m_nScrollPos. From
    // index 2 with current map 6, j runs 1 to 3: pages 3, 4 and 5 enter, pages 1, 2 and 3 leave,
    // and indexes 4 and 5 remain. With the view already on the current map the loop does not run.
    const int p = m_nScrollPos / width;
    for (int j = p - 1; j < current - 2; ++j)
        _UpdateStarMap(j, j + 2);
}

// Called back by the scroll area when the view has moved a page, and by _SetCurrentStarMap for
// each page it skips. Both arguments are page indexes and may lie off the strip.
void CSkillUI::_UpdateStarMap(int leaving, int entering)
{
    if (!m_pLYXinFaMainForm || !m_LYXinFaForm || !_XinFaFlipArea())
        return;
    m_nScrollPos = static_cast<int>(std::fabs(m_LYXinFaForm->getPositionX()));
    // The entering page first: what stays in view never goes without a page.
    if (entering >= 0 && entering < kStarMaps) {
        _AddStarMap(entering);
        // Nothing is unloaded unless the entering index is one of the nine, so the window keeps
        // its pages when the view reaches an end of the strip.
        if (leaving >= 0 && leaving < kStarMaps)
            _DelStarMap(leaving);
    }
}

void CSkillUI::_AddStarMap(int index)
{
    if (index < 0 || index >= kStarMaps || !m_LYXinFaForm) {
        CLoging::Inst().Log(kLogFile, "_AddStarMap: no page %d", index);
        return;
    }
    // A page already in the strip has its icons drawn, so drawing goes on for a freshly loaded one
    // alone.
    if (_StarMapPage(index) || !_LoadStarMapPage(index))
        return;
    if (CRole* hero = CRole::GetInstance())
        SetWaitStrengthEff(hero->GetLongYuanStrengthInfo());
    // The current map gets the stars lit so far and another page its full count: index 3 while map
    // 6 is current calls _SetIcon(4, 20).
    if (index + 1 == m_nCurStarMap)
        _SetIcon(static_cast<unsigned char>(m_nCurStarMap), static_cast<unsigned char>(std::max(0, m_nCurStarNum)));
    else
        _SetIcon(static_cast<unsigned char>(index + 1), static_cast<unsigned char>(StarCount[index]));
}

void CSkillUI::_DelStarMap(int index)
{
    if (index < 0 || index >= kStarMaps)
        return;
    // The test stays in front of the unload, which would otherwise drop the sheet and texture
    // without a trace in the log.
    if (!_StarMapPage(index)) {
        CLoging::Inst().Log(kLogFile, "_DelStarMap: page %d is not loaded", index);
        return;
    }
    _UnloadStarMapPage(index);
}

// ---- icons, marker and tip ----

void CSkillUI::_DrawMapIcon(CWidgetForm* page, int map, bool current)
{
    CIcon* icon = Child<CIcon>(page, "icon");
    if (!icon)
        return;
    // The map has to be 1 to 9, as it indexes MapName: map 2 gives "skill_btn_yazi_d.png" while it
    // is current and "skill_btn_yazi_u.png" otherwise.
    ForeImage(icon, std::string("skill_btn_") + MapName[map - 1] + (current ? "_d.png" : "_u.png"));
    // The key carries the map number to _StarMapIconClicked, which reads it back for the request.
    icon->setKey(map);
    icon->SetClickOnceListener(this, static_cast<WidgetCallBackOf>(&CSkillUI::_StarMapIconClicked));
}

void CSkillUI::_SetIcon(unsigned char map, unsigned char stars)
{
    if (!m_LYXinFaForm || !CLYXinFaDataMgr::GetInstance())
        return;
    // Map 0 counts as map 1. Anything above nine becomes 10, which stands for all maps complete:
    // the loop draws the nine pages as done and the function then returns.
    const int n = map == 0 ? 1 : (map > kStarMaps ? kStarMaps + 1 : map);
    auto lightStars = [&](CWidgetForm* page, int m, int upTo) {
        for (int k = 1; k <= upTo; ++k) {
            CIcon* star = Child<CIcon>(page, "icon" + std::to_string(k));
            const SLYXinFaData* record = StarRecord(m, k);
            if (star && record)
                ForeImage(star, record->strKept1 + ".png");
        }
    };
    // Earlier maps are complete by definition. Those outside the loaded window have no page, so
    // Child gives null and they are skipped.
    for (int i = 1; i < n; ++i) {
        CWidgetForm* page = _StarMapPage(i - 1);
        if (!Child<CIcon>(page, "icon"))
            continue;
        _DrawMapIcon(page, i, false);
        lightStars(page, i, StarCount[i - 1]);
    }
    if (n > kStarMaps)
        return;
    CWidgetForm* page = _StarMapPage(n - 1);
    if (!page) {
        CLoging::Inst().Log(kLogFile, "_SetIcon: map %d has no page", n);
        return;
    }
    // A count beyond the map's stars completes nothing: only an exact count draws the map as done.
    const int count = StarCount[n - 1];
    const int lit = stars;
    lightStars(page, n, lit);
    // With 7 of map 4's 20 stars lit, stars 1 to 7 get their lit image and star 8 becomes the next
    // star. A map other than the current one never gets the marker from here.
    if (lit < count && n == m_nCurStarMap)
        _SetCurrentActivateIcon(n, lit + 1);
    if (lit == count)
        _DrawMapIcon(page, n, false);
}

// Marks the star to be lit next and moves marker and tip to it. The position left in m_tStarPos is
// what the effects of the activation are aimed at later.
void CSkillUI::_SetCurrentActivateIcon(int map, int star)
{
    CWidgetForm* page = map >= 1 && map <= kStarMaps ? _StarMapPage(map - 1) : nullptr;
    if (!page || !CLYXinFaDataMgr::GetInstance() || !Child<CIcon>(page, "icon")) {
        CLoging::Inst().Log(kLogFile, "_SetCurrentActivateIcon: map %d has no page", map);
        return;
    }
    _DrawMapIcon(page, map, true);
    CIcon* icon = Child<CIcon>(page, "icon" + std::to_string(star));
    const SLYXinFaData* record = StarRecord(map, star);
    if (!icon || !record) {
        CLoging::Inst().Log(kLogFile, "_SetCurrentActivateIcon: no star %d_%d", map, star);
        return;
    }
    ForeImage(icon, IsSpecial(*record) || record->nValue18 != 0 ? "skill_btn_lianzhu3.png" : "skill_btn_lianzhu1.png");
    // Icon positions are relative to their page, so the page's x is added to get a place in the
    // strip, the parent of marker and tip.
    m_tStarPos = engine::Vec2(page->getPositionX() + icon->getPositionX(), icon->getPositionY());
    if (m_pLYActivateEffect) {
        m_pLYActivateEffect->setPosition(m_tStarPos + engine::Vec2(PixelToPhysical(15), PixelToPhysical(17)));
        m_pLYActivateEffect->setVisible(true);
    }
    _PlaceStarTip(page, icon);
}

void CSkillUI::_PlaceStarTip(CWidgetForm* page, CIcon* star)
{
    if (!m_pLYTipsForm || !m_pLeftImage || !m_pRightImage) {
        CLoging::Inst().Log(kLogFile, "%s", "_PlaceStarTip: no star tip");
        return;
    }
    const float tipWidth = m_pLYTipsForm->getContentSize().width;
    const float starX = star->getPositionX();
    float x;
    // The tip opens to the right if it fits inside the page, else to the left, and one of the two
    // arrow images shows accordingly. Taking pixels one to one, a page of 528 and a tip of 200:
    // star x 300 needs 465 and opens right at 290; star x 400 needs 565 and opens left at 252.
    if (tipWidth + starX - PixelToPhysical(35) <= page->getContentSize().width) {
        m_pLeftImage->setVisible(true);
        m_pRightImage->setVisible(false);
        x = page->getPositionX() + starX - PixelToPhysical(10);
    } else {
        m_pLeftImage->setVisible(false);
        m_pRightImage->setVisible(true);
        x = page->getPositionX() + starX - tipWidth + PixelToPhysical(52);
    }
    m_pLYTipsForm->setPosition(engine::Vec2(x, star->getPositionY() - PixelToPhysical(25)));
}

void CSkillUI::_UpdateTipsData(unsigned char map, unsigned char star)
{
    if (!m_pLYTipsForm)
        return;
    // Past the last map no star is left to light, so the tip goes and the button is disabled.
    if (map >= kStarMaps + 1) {
        m_pLYTipsForm->setVisible(false);
        if (m_pActivateXinFa)
            m_pActivateXinFa->SetIsEnable(false);
        return;
    }
    CStaticText* texts[4];
    for (int i = 0; i < 4; ++i)
        texts[i] = Child<CStaticText>(m_pLYTipsForm, "static_txt" + std::to_string(i + 1));
    const SLYXinFaData* record = StarRecord(map, star);
    // All four texts and the record are required before the first is written, so that the tip does
    // not mix two stars.
    if (!texts[0] || !texts[1] || !texts[2] || !texts[3] || !record) {
        CLoging::Inst().Log(kLogFile, "_UpdateTipsData: no tip for star %d_%d", map, star);
        return;
    }
    texts[0]->SetText(record->strSkillText);
    texts[1]->SetText(_GetEffectContent(*record));
    CRole* hero = CRole::GetInstance();
    CLYXinFaExpDataMgr* levels = CLYXinFaExpDataMgr::GetInstance();
    const SLYXinFaExpData* exp = hero && levels ? levels->GetLYXinFaExpData(hero->GetLevel() & 0xFF) : nullptr;
    if (exp) {
        texts[3]->SetText(std::to_string(exp->nTipValue));
        texts[2]->SetText(Text(101110045));
    }
}

// The first matching case wins: a skill bonus, then the text of a special star, then the first
// non-zero attribute in the order below. A star with defence 12 and dodge 5 shows its defence
// alone; one with nothing to show gives an empty string.
std::string CSkillUI::_GetEffectContent(const SLYXinFaData& record)
{
    if (!record.strText19.empty() && record.nValue18 != 0)
        return record.strText19 + Text(101120020) + std::to_string(record.nKept20) + Text(101120021);
    if (!record.strText21.empty() && !record.strText22.empty())
        return Text(101120022) + record.strText22 + Text(101120023);
    const std::pair<int, int> attributes[] = {{record.nAttack, 101120024}, {record.nDefence, 101120025},
                                              {record.nDodge, 101120026},  {record.nCrit, 101120027},
                                              {record.nMaxHP, 101120028},  {record.nMaxMP, 101120029},
                                              {record.nMaxSP, 101120030}};
    for (const auto& attribute : attributes)
        if (attribute.first != 0)
            return Text(attribute.second) + std::to_string(attribute.first);
    return std::string();
}

// Sends the map number and shows nothing itself; the tip opens when the answer reaches
// _OpenStarMapTipsUI.
void CSkillUI::_StarMapIconClicked(CWidget* widget)
{
    CIcon* icon = dynamic_cast<CIcon*>(widget);
    if (!icon)
        return;
    CDataBuff request;
    request.PushInt(static_cast<int>(MsgId::kStarMapTipRequest));
    request.PushChar(static_cast<char>(icon->getKey()));
    SendMsgToServer(request.GetData(), static_cast<unsigned int>(request.GetLength()), 0);
}

void CSkillUI::_OpenStarMapTipsUI(const void* payload, unsigned int length)
{
    // Map byte and value byte; the map is one of the nine.
    const unsigned char* bytes = static_cast<const unsigned char*>(payload);
    // The length is tested before the map byte is read, so a null or shortened payload is dropped
    // without being touched.
    if (!bytes || length < 2 || bytes[0] < 1 || bytes[0] > kStarMaps) {
        CLoging::Inst().Log(kLogFile, "_OpenStarMapTipsUI: dropped a star-map answer of %u bytes", length);
        return;
    }
    if (CTipsMgr* tips = CTipsMgr::GetInstance())
        tips->ShowStarMapTips(payload, length);
}

// ---- the strengthening rounds ----

void CSkillUI::GetNextStrengthStar(int& map, int& star)
{
    // Takes the star strengthened last and replaces it with the next one to raise. A pair of -1
    // means there is none, and callers must test for it before using either as an index.
    if (map < 0 || map > kStarMaps) {
        map = star = -1;
        return;
    }
    // Map 0 means that nothing is strengthened in this round yet, so 0_0 leads to 1_1.
    if (map == 0)
        map = 1;
    CRole* hero = CRole::GetInstance();
    const int rounds = hero ? hero->GetLongYuanStrengthInfo().nLevel : 0;
    // One pass over every star: a table of special stars alone has none to stop at.
    for (int step = 0; step < kAllStars; ++step) {
        // The star is the server's 32-bit number: step past the map's end without s + 1.
        if (star >= StarCount[map - 1]) {
            // Star 1_15 leads to 2_1. Star 9_25 leads back to 1_1 for a further round, or to -1
            // when the rounds have reached kLastRound.
            ++map;
            star = 1;
            if (map > kStarMaps) {
                map = 1;
                if (rounds == kLastRound) {
                    map = star = -1;
                    return;
                }
            }
        } else {
            ++star;
        }
        const SLYXinFaData* record = StarRecord(map, star);
        // A gap in the table ends the search; it is not stepped over like a special star.
        if (!record) {
            map = star = -1;
            return;
        }
        if (!IsSpecial(*record))
            return;
    }
    map = star = -1;
}

void CSkillUI::SetWaitStrengthEff(const SLongYuanStrengthInfo& info)
{
    CRole* hero = CRole::GetInstance();
    // Strengthening begins after all nine maps are full, so before that the marker is left to
    // _SetCurrentActivateIcon.
    if (!m_pLYActivateEffect || !m_LYXinFaForm || !hero || hero->GetLongYuanLevel() != kStarMaps ||
        hero->GetLongYuanNum() != StarCount[kStarMaps - 1])
        return;
    if (info.nValue1 < 0 || info.nValue1 > kStarMaps || info.nLevel < 0) {
        CLoging::Inst().Log(kLogFile, "SetWaitStrengthEff: no strengthening at map %d after %d rounds", info.nValue1,
                            info.nLevel);
        return;
    }
    // Copies, because GetNextStrengthStar writes its answer into its arguments.
    int m = info.nValue1, s = info.nValue2;
    GetNextStrengthStar(m, s);
    if (m == -1) {
        m_pLYActivateEffect->setVisible(false);
        return;
    }
    CWidgetForm* page = _StarMapPage(m - 1);
    // The star may lie outside the loaded window. _AddStarMap calls this again when a page comes
    // in, and the marker is placed then.
    if (!page)
        return;
    CIcon* icon = Child<CIcon>(page, "icon" + std::to_string(s));
    if (!icon) {
        CLoging::Inst().Log(kLogFile, "SetWaitStrengthEff: no icon of star %d_%d", m, s);
        return;
    }
    m_pLYActivateEffect->setPosition(engine::Vec2(page->getPositionX() + icon->getPositionX() + PixelToPhysical(15),
                                                  icon->getPositionY() + PixelToPhysical(17)));
    m_pLYActivateEffect->setVisible(true);
    CStaticText* texts[4] = {};
    for (int i = 0; i < 4; ++i)
        texts[i] = Child<CStaticText>(m_pLYTipsForm, "static_txt" + std::to_string(i + 1));
    const SLYXinFaData* record = StarRecord(m, s);
    if (!m_pLYTipsForm || !texts[0] || !texts[1] || !texts[2] || !texts[3] || !record)
        return;
    // _RefreshLongYuanPage hides the tip once the last map is full, so it has to be shown again
    // for the strengthening star.
    m_pLYTipsForm->setVisible(true);
    texts[0]->SetText(record->strSkillText);
    // A skill star is shown with a fixed " +1" here, where _GetEffectContent would print the
    // record's own number.
    texts[1]->SetText(!record->strText19.empty() && record->nValue18 != 0 ? record->strText19 + " +1"
                                                                           : _GetEffectContent(*record));
    // _UpdateTipsData may have filled these two lines for an earlier star.
    texts[2]->SetText("");
    texts[3]->SetText("");
    _PlaceStarTip(page, icon);
}

} // namespace Dax
