/*
 * Shows an item's tip beside the touch and carries out its buttons. ShowTips drops the old window,
 * copies the item's ids, name, origin and cell into members, and picks a builder by template id:
 * fragment, star or cloak stone, or the general form. It then positions and registers the window
 * and raises the operator event, whose closing counterpart comes from CloseTips. The buttons run
 * later, when the caller's item may be gone, so they work from the copied members, and the general
 * use button finds the item in the bag again by its instance id.
 */
#include "Logic/Tips/ItemTips.h"

#include <ctime>
#include <iomanip>
#include <sstream>

#include "Config/CItem.h"
#include "Config/LanguageWordsMgr.h"
#include "Config/UITextFormat.h"
#include "Eneity/Role/Role.h"
#include "Engine/Log.h"
#include "Engine/TouchDispatcher.h"
#include "Logic/Cloak/CLoakLogic.h"
#include "Logic/EquipLogic/CollectLogic.h"
#include "Logic/Package/BackPackage.h"
#include "Logic/Package/CItemIconBox.h"
#include "Logic/Package/CItemUse.h"
#include "Logic/StarArray/StarArrayDataMgr.h"
#include "Logic/StarArray/StarArrayLogic.h"
#include "Message/CPublicDispatcher.h"
#include "Message/MsgIds.h"
#include "SDK/core/CDataBuff.h"
#include "SDK/core/CLog.h"
#include "SDK/core/CLoging.h"
#include "SDK/core/Events.h"
#include "SDK/gui/CButton.h"
#include "SDK/gui/CScrollWidget.h"
#include "SDK/gui/CStaticImage.h"
#include "SDK/gui/CStaticText.h"
#include "SDK/gui/CWidgetForm.h"
#include "Utility/CGlobalData.h"
#include "Utility/IntRange.h"
#include "Utility/SendMsg.h"
#include "Utility/Utility.h"

namespace Dax {

namespace {

const char* const kLog = "ItemTips.log";
const char* const kTag = "CItemTips";

const int kOperation = 1022;
// Raised with state 0 by the use, drop and show buttons, whereas kOperation goes out with 1 when
// the tip opens and 2 when it closes.
const int kUseOperation = 46, kDropOperation = 47, kShowOperation = 45;
// Key of the global data row whose text is a comma-separated list of numbers, one for each hero
// level from 60 on; the constructor reads it into m_levelValues.
const int kLevelValuesConstant = 8000;

// Where the tip was asked from. It decides which buttons and rows show; _InitForm also tests the
// bare origins 5, 7 and 8, which have no name here.
enum EFrom { kFromBag = 1, kFromShop = 4, kFromMerge = 9, kFromReward = 10 };

// Template id ranges, both ends included, that choose the builder in ShowTips. They must not
// overlap: 18127 is a fragment, 18200 a cloak stone, 18300 a star stone, while 18255 lies between
// the ranges and gets the general form.
const int kFragFirst = 18000, kFragLast = 18127;
const int kStarStoneFirst = 18264, kStarStoneLast = 18323;
const int kCloakStoneFirst = 18192, kCloakStoneLast = 18251;

const engine::Color3B kButtonColour(245, 222, 179);
const engine::Color3B kRed(255, 0, 0), kGreen(0, 255, 0);
// Name colours by quality, 0 to 5. The frame names below use the same index, so a new quality
// needs an entry in both tables and a wider bounds check in _InitForm and QualityFrame.
const engine::Color3B kQualityColour[6] = {{225, 225, 225}, {225, 225, 0}, {0, 225, 0},
                                           {20, 144, 255},  {160, 32, 240}, {255, 97, 0}};
const char* const kQualityFrame[6] = {"", "tips_frame_yellow.png", "tips_frame_green.png", "tips_frame_blue.png",
                                      "tips_frame_purple.png", "tips_frame_yellow.png"};

// Hero levels 60 to 120.
const int kLevelRows = 61;
// Row = hero level - 60, so level 60 reads 124341072. These values stand in for m_levelValues when
// that list is too short.
const int kTableA[kLevelRows] = {
    124341072,  133758509,  143812976,  154537395,  165964876,  178128415,  191060537,  204792876,  219355654,
    234777092,  251082693,  268294411,  286429687,  305500313,  325511123,  346458477,  368328505,  391095091,
    414717551,  439137968,  464278137,  490036077,  516282037,  542853949,  569552238,  596133922,  622305904,
    647717353,  671951058,  694513631,  714824408,  732202889,  745854539,  754854739,  758130662,  754440824,
    742352019,  720213324,  686126810,  1304034298, 1166666667, 1166666667, 1166666667, 1166666667, 1166666667,
    1166666667, 1166666667, 1166666667, 1166666667, 1166666667, 1166666667, 1166666667, 1166666667, 1166666667,
    1166666667, 1166666667, 1166666667, 1166666667, 1166666667, 1166666667, 1166666667};
// Same rows as above, used for template 16018; no list from the global data replaces it.
const int kTableB[kLevelRows] = {
    22765954,  28115954,  34627016,  42514281,  52017473,  63396296,  76920839,  92854441,  111425329, 132781851,
    142740489, 153363037, 164682690, 176732643, 189545759, 203154173, 217588811, 232878836, 249050977, 266128759,
    284131586, 303073692, 322962903, 343799219, 365573170, 388263918, 411837084, 436242245, 461410067, 487249031,
    490294337, 492426051, 493545201, 493545201, 492311338, 489720226, 485639224, 479925821, 472426980, 462978441,
    600000000, 600000000, 600000000, 600000000, 600000000, 600000000, 600000000, 600000000, 600000000, 600000000,
    600000000, 600000000, 600000000, 600000000, 600000000, 600000000, 600000000, 600000000, 600000000, 600000000,
    600000000};

// Templates whose use button shows from the bag whatever their type.
bool UsableTemplate(int id)
{
    if ((id >= 17000 && id <= 17082) || (id >= 18190 && id <= 18191) || (id >= 18262 && id <= 18323))
        return true;
    for (int one : {1001, 1004, 1007, 1011, 1012, 16010, 16026, 18173, 18175})
        if (id == one)
            return true;
    return false;
}

// Item types whose use button shows from the bag. A match here or in UsableTemplate is enough.
bool UsableType(int type)
{
    for (int one : {2, 4, 5, 7, 8, 9, 15, 18})
        if (type == one)
            return true;
    return false;
}

void Post(unsigned int id) { SendMsg(id, nullptr, 0); }

void RaiseOperator(int operation, int state)
{
    COperatorEvent event;
    event.nOperateId = operation;
    event.nValue = state;
    if (CPublicDispatcher* bus = CPublicDispatcher::GetInstance())
        bus->DispatchEvent(event);
}

// A label's text; an empty table text leaves the layout's and is reported.
void SetLabel(CStaticText* text, int id)
{
    if (!text)
        return;
    const std::string word = UIText(id);
    if (word.empty()) {
        ReportNoFileInfo("CLanguageWords::GetInstance()->GetLanguageData(%d)返回空字符串", id);
        return;
    }
    text->SetText(word);
}

// A positive shift lowers y: a widget at 100 with shift 30 goes to 70. Null is skipped.
void MoveBy(CWidget* widget, int shift)
{
    if (widget)
        widget->setPositionY(widget->getPositionY() - static_cast<float>(shift));
}

// Without a hero the level is 0, so a required level above 0 is shown in red and DescribeNumber
// falls back to its first row.
int HeroLevel()
{
    CRole* hero = CRole::GetInstance();
    return hero ? hero->GetLevel() : 0;
}

// The expiry time in local time, "year/month/day/hour".
std::string ExpiryDate(long long lostTime)
{
    const std::time_t when = static_cast<std::time_t>(static_cast<unsigned int>(lostTime));
    std::tm local = {};
    // localtime_r writes into the caller's struct instead of a shared static one. In it the year
    // counts from 1900 and the month from 0, hence the two additions below.
    localtime_r(&when, &local);
    std::ostringstream out;
    // The fill character stays set, but setw holds for a single output, so it is repeated before
    // each field. 5 March 2024, 7 o'clock, gives "2024/03/05/07".
    out << (local.tm_year + 1900) << '/' << std::setfill('0') << std::setw(2) << (local.tm_mon + 1) << '/'
        << std::setw(2) << local.tm_mday << '/' << std::setw(2) << local.tm_hour;
    return out.str();
}

// A remaining duration in whole hours: days when a day or more, then the hours left.
std::string RemainingText(long long lostTime)
{
    // 90000 seconds are 25 hours, written as 1 day and 1 hour. 172800 seconds are 48 hours with no
    // hours left over, so the 2 is followed by the closing word alone.
    const int hours = static_cast<int>(static_cast<unsigned int>(lostTime)) / 3600;
    std::string text = UIText(100820056);
    if (hours > 23)
        text += std::to_string(hours / 24);
    if (hours % 24 != 0)
        text += UIText(100820057) + std::to_string(hours % 24) + UIText(100820058);
    else
        text += UIText(108220013);
    return text;
}

template <class W>
W* Child(CWidgetForm* form, const char* name)
{
    return form ? dynamic_cast<W*>(form->GetChild(name)) : nullptr;
}

}  // namespace

// Reads the level values once for the life of the object. Without the global row the list stays
// empty and DescribeNumber works from its built-in table.
CItemTips::CItemTips()
{
    CGlobalData* globals = CGlobalData::GetInstance();
    GlobalData* values = globals ? globals->GetGlobalData(kLevelValuesConstant) : nullptr;
    if (values)
        for (const std::string& piece : StrSplit(values->text, ","))
            m_levelValues.push_back(StringToInt(piece.c_str()));
}

CItemTips::~CItemTips() { _Release(); }

// A quality outside 0 to 5 gets the same empty name as quality 0.
std::string CItemTips::QualityFrame(int quality)
{
    return quality >= 0 && quality < 6 ? kQualityFrame[quality] : "";
}

// Works out the number appended to the description of three templates. For other ids it answers
// false and leaves the number untouched.
bool CItemTips::DescribeNumber(int templateId, int heroLevel, const std::vector<int>& levelValues,
                               long long& number)
{
    if (templateId != 16017 && templateId != 16018 && templateId != 16023)
        return false;
    // Levels outside 60 to 120 use the first row: level 59 gives -1 and level 121 gives 61, and
    // both become 0.
    int row = heroLevel - 60;
    if (row < 0 || row >= kLevelRows)
        row = 0;
    // The list counts when it has at least 60 entries and reaches the row. With exactly 60
    // entries, level 119 (row 59) still reads the list, while level 120 (row 60) reads kTableA.
    const bool fromList = static_cast<int>(levelValues.size()) > row && levelValues.size() >= 60;
    const int value = fromList ? levelValues[row] : kTableA[row];
    // 16017 shows the level value itself, 16018 reads its own table, and 16023 shows 1.2 times the
    // level value, so 100 becomes 120.
    if (templateId == 16017)
        number = value;
    else if (templateId == 16018)
        number = kTableB[row];
    else
        number = static_cast<long long>(static_cast<float>(value) * 1.2f);
    return true;
}

// The icon box is a child of the window, so its pointer is cleared before the window goes. The
// copied item members stay as they are; _OnBtnBuyClicked can still read them after posting the
// close.
void CItemTips::_Release()
{
    m_pIconBox = nullptr;
    m_window.Close();
}

bool CItemTips::ShowTips(CItem* item, int from, const engine::Vec2& point, int value)
{
    if (!item)
        return false;
    // The old tip goes before the new one is built, so a show that fails leaves no tip at all. A
    // null item was turned away above and leaves the open tip alone.
    _Release();
    m_llInstanceId = item->GetItemInstanceID();
    m_strName = item->GetItemName();
    m_nFrom = from;
    m_nCell = value;
    m_nTemplateId = static_cast<int>(item->GetTempleteId());

    const int id = m_nTemplateId;
    // The results of the fragment and stone builders are not looked at: once their window has
    // loaded, the tip is shown as far as it was filled. The general form is the one whose failure
    // ends the show.
    if (id >= kFragFirst && id <= kFragLast) {
        _InitFragForm(item);
    } else if (id >= kStarStoneFirst && id <= kStarStoneLast) {
        InitStarStoneForm(item, from);
    } else if (id >= kCloakStoneFirst && id <= kCloakStoneLast) {
        InitCloakStoneForm(item, from);
    } else if (!_InitForm("ui/item.ui", item, from)) {
        // Nothing half-built stays behind: an unregistered window would still answer
        // the hit test and keep every tip open.
        _Release();
        return false;
    }
    // Still null when a fragment or stone layout could not be loaded.
    CWidgetForm* form = m_window.GetWindow();
    if (!form)
        return false;

    const float width = form->getContentSize().width;
    // The window stands left of the touch when it fits: a touch at 500 with width 300 gives 200. A
    // touch at 250 would give -50, so x stays at 250; a result of exactly 0 counts as no room too.
    const float x = point.x - width > 0 ? point.x - width : point.x;
    form->setPosition(engine::Vec2(x, 0.f));
    // The merge origin stands 90 pixels further to the right than the rule above gives.
    if (from == kFromMerge)
        form->setPositionX(form->getPositionX() + PixelToPhysical(90));
    if (!m_window.Place()) {
        _Release();
        return false;
    }
    // Raised after the window is registered, so a failed show sends no opening event.
    RaiseOperator(kOperation, 1);
    return true;
}

void CItemTips::CloseTips()
{
    // Without a window nothing is raised, so repeated closes send the closing event once.
    if (!m_window.GetWindow())
        return;
    _Release();
    RaiseOperator(kOperation, 2);
}

void CItemTips::CloseTips(engine::Touch* touch)
{
    if (!touch || !IsOpen())
        return;
    // A touch inside the tip leaves it open, which lets its own buttons and the scroll area
    // receive the touch.
    if (!IsContainsPoint(touch->getLocation()))
        CloseTips();
}

bool CItemTips::IsContainsPoint(const engine::Vec2& point) { return m_window.ContainsPoint(point); }

// Builds the general form: finds the widgets, fills the scrolling description, takes out rows that
// do not apply while shifting the others, then settles which buttons the origin and the item
// allow. The visibility steps run from general to specific, so a later one overrules an earlier
// one.
bool CItemTips::_InitForm(const char* file, CItem* item, int from)
{
    if (!file || !item) {
        Sarnik::CLog::Log(kLog, "CItemTips::_InitForm tips ui file name is NULL!");
        return false;
    }
    CWidgetForm* content = CWidgetForm::Node("ui/item_message.ui");
    // The description form is made first; if that fails, the test stops there and the window is
    // not loaded.
    if (!content || !m_window.Load(file)) {
        Sarnik::CLog::Log(kLog, "CItemTips::_InitForm create tips form fail!");
        return false;
    }
    CWidgetForm* form = m_window.GetWindow();

    // These run ahead of the check for missing widgets, which works because SetLabel skips null.
    SetLabel(Child<CStaticText>(form, "uselevle_txt"), 100810001);
    SetLabel(Child<CStaticText>(form, "buymessage_txt"), 100810002);
    SetLabel(Child<CStaticText>(form, "sellprice_txt"), 100810003);
    SetLabel(Child<CStaticText>(form, "limittime_txt"), 100810004);

    CScrollWidget* flip = Child<CScrollWidget>(form, "flip_area");
    CButton* use = Child<CButton>(form, "currency_btn_banner2_u1");
    CButton* drop = Child<CButton>(form, "currency_btn_banner2_u2");
    CButton* show = Child<CButton>(form, "currency_btn_show_u1");
    CButton* close = Child<CButton>(form, "currency_btn_close_u1");
    CButton* buy = Child<CButton>(form, "buy_btn");
    CStaticText* name = Child<CStaticText>(form, "itemname_txt");
    CStaticText* useText = Child<CStaticText>(form, "use_txt");
    CStaticText* levelLabel = Child<CStaticText>(form, "uselevle_txt");
    CStaticText* level = Child<CStaticText>(form, "uselevlenumber_txt");
    CStaticText* buyLabel = Child<CStaticText>(form, "buymessage_txt");
    CStaticText* sellLabel = Child<CStaticText>(form, "sellprice_txt");
    CStaticText* sell = Child<CStaticText>(form, "sellpricenumber_txt");
    CStaticText* limitLabel = Child<CStaticText>(form, "limittime_txt");
    CStaticText* limit = Child<CStaticText>(form, "limittimenumber_txt");
    CStaticImage* picture = Child<CStaticImage>(form, "item");
    CStaticImage* bindMark = Child<CStaticImage>(form, "tips_print_yibangding1");
    CStaticImage* money = Child<CStaticImage>(form, "currency_icon_money11");
    CStaticImage* frame = Child<CStaticImage>(form, "tips_frame_yellow1");
    CStaticImage* grid = Child<CStaticImage>(form, "currency_grid_11");
    CStaticImage* background = Child<CStaticImage>(form, "currency_frame_91");
    CStaticText* describe = Child<CStaticText>(content, "static_txt");
    // From here on the pointers are used without a test, so a widget added to the code below
    // belongs in this condition. A false answer makes ShowTips release the loaded window.
    if (!flip || !use || !drop || !show || !close || !buy || !name || !useText || !levelLabel || !level ||
        !buyLabel || !sellLabel || !sell || !limitLabel || !limit || !picture || !bindMark || !money || !frame ||
        !grid || !background || !describe) {
        Sarnik::CLog::Log(kLog, "CItemTips::_InitForm get widget point fail!");
        engine::Log::print(kTag, "%s or ui/item_message.ui lacks a widget: not shown", file);
        return false;
    }

    SetLabel(use, 100820054);
    use->SetColor(kButtonColour);
    use->SetEventListener(this, static_cast<WidgetCallBack>(&CItemTips::_OnUseItemCallBack));
    SetLabel(drop, 100820055);
    drop->SetColor(kButtonColour);
    drop->SetEventListener(this, static_cast<WidgetCallBack>(&CItemTips::_OnDropItemCallBack));

    flip->SetContainerMark(Child<CStaticImage>(form, "currency_icon_u1"), Child<CStaticImage>(form, "currency_icon_d1"));
    flip->SetContainer(content);
    flip->SetDirection(1);
    flip->SetCanFreeMove(false);
    flip->SetStandEdge(1);

    std::string text = item->GetstrDescribe();
    long long number = 0;
    // The number is appended straight to the description, so the item's text has to end where the
    // number should follow.
    if (DescribeNumber(m_nTemplateId, HeroLevel(), m_levelValues, number))
        text += std::to_string(number);
    // The layout's width is fixed before the text is set, so the size read next is that of the
    // wrapped text; that size then becomes the scroll container's.
    describe->SetReturnWidth(describe->getContentSize().width);
    describe->SetText(text);
    const engine::Size textSize = describe->GetTextSize();
    describe->setContentSize(textSize);
    describe->SetAlign(3);
    flip->SetContainerSize(textSize);
    // Lines up the top edges: a 200 high view over 350 of text gets -150. It comes after the
    // container size because it is worked out from the content's height.
    flip->SetContainerOffset(
        engine::Vec2(content->getPositionX(), flip->getContentSize().height - content->getContentSize().height), false);

    // Rows that do not apply are taken out and what lies below them moves up.
    int shift = 0;
    // Zero means the item does not expire: both time widgets are removed and the rows after them
    // take over their space.
    const long long lostTime = item->GetLostTime();
    if (lostTime == 0) {
        // Layout coordinates are file data: a NaN or far-off row must not make the cast undefined.
        shift = TruncToInt(sellLabel->getPositionY() - limitLabel->getPositionY());
        limitLabel->removeFromParentAndCleanup(true);
        limit->removeFromParentAndCleanup(true);
        limitLabel = nullptr;
        limit = nullptr;
    } else if (from == kFromReward) {
        // From the reward origin the time is a duration in seconds; from the other origins it is a
        // moment, shown as a date.
        limit->SetText(RemainingText(lostTime));
    } else {
        limit->SetText(UIText(100820059) + ExpiryDate(lostTime) + UIText(100820060));
        limit->SetColor(CBackPackage::IsItemExpired(item) ? kRed : kGreen);
    }

    MoveBy(sellLabel, shift);
    MoveBy(money, shift);
    MoveBy(sell, shift);
    sell->SetText(std::to_string(item->GetSellPrice()));

    if (item->GetBuyPrice() == 0) {
        // Adds the gap between the level and buy rows to the shift so far. Neither row has been
        // moved yet, so the gap is the layout's own: 30 from the time row plus 130 - 100 gives 60.
        // Moving either row before this line would spoil the sum.
        shift = TruncToInt(static_cast<float>(shift) + (levelLabel->getPositionY() - buyLabel->getPositionY()));
        buyLabel->removeFromParentAndCleanup(true);
        buyLabel = nullptr;
    } else {
        MoveBy(buyLabel, shift);
    }

    MoveBy(levelLabel, shift);
    MoveBy(level, shift);
    level->SetText(std::to_string(item->GetLowestLevel()));
    // A level the hero has reached keeps the layout's colour.
    if (item->GetLowestLevel() > HeroLevel())
        level->SetColor(kRed);
    MoveBy(useText, shift);
    MoveBy(name, shift);
    name->SetText(item->GetItemName());
    const int quality = item->GetDefaultColor();
    // The quality comes from item data, so it is checked before it indexes the table; a value
    // outside leaves the name's colour alone.
    if (quality >= 0 && quality < 6)
        name->SetColor(kQualityColour[quality]);
    MoveBy(picture, shift);
    picture->SetImage(item->GetItemImageName());
    MoveBy(show, shift);
    show->SetEventListener(this, static_cast<WidgetCallBack>(&CItemTips::_OnShowItemCallBack));
    MoveBy(bindMark, shift);
    if (item->GetIsBind() == 0)
        bindMark->setVisible(false);
    MoveBy(close, shift);
    close->SetEventListener(this, static_cast<WidgetCallBack>(&CItemTips::_OnCloseCallBack));

    // In the shop the buy button takes the place of use, drop and show. Other origins lose the buy
    // button.
    if (from == kFromShop) {
        buy->SetEventListener(this, static_cast<WidgetCallBack>(&CItemTips::_OnBtnBuyClicked));
        buy->SetColor(kButtonColour);
        SetLabel(buy, 100820061);
        show->setVisible(false);
        use->setVisible(false);
        drop->setVisible(false);
    } else {
        buy->setVisible(false);
    }

    frame->SetImage(QualityFrame(quality));
    MoveBy(frame, shift);
    MoveBy(grid, shift);

    // Background and window both shrink by the whole shift: with both rows out and a shift of 60,
    // a height of 400 becomes 340.
    engine::Size size = background->getContentSize();
    size.height -= static_cast<float>(shift);
    background->setContentSize(size);
    background->SetImageSize(size);
    engine::Size formSize = form->getContentSize();
    formSize.height -= static_cast<float>(shift);
    form->setContentSize(formSize);

    // These origins show the item without any of the four action buttons.
    if (from == 5 || from == 7 || from == 8 || from == kFromMerge || from == kFromReward) {
        buy->setVisible(false);
        show->setVisible(false);
        use->setVisible(false);
        drop->setVisible(false);
    }
    if (from == kFromMerge || from == kFromReward) {
        sellLabel->setVisible(false);
        sell->setVisible(false);
        money->setVisible(false);
    }

    // The use button is decided afresh, whatever the blocks above did: hidden first, then shown
    // for a usable type or template from the bag.
    use->setVisible(false);
    if (from == kFromBag && (UsableType(item->GetItemType()) || UsableTemplate(m_nTemplateId)))
        use->setVisible(true);
    // The exclusions come last so that they win: template 20516 never gets a use button, and type
    // 11 or template 18137 no drop button.
    if (m_nTemplateId == 20516)
        use->setVisible(false);
    if (item->GetItemType() == 11 || m_nTemplateId == 18137)
        drop->setVisible(false);

    // Added after the rows were moved, because the box takes its place from the grid's current
    // position. When it exists, it replaces the plain picture and grid.
    _AddIconBox(grid, item);
    if (m_pIconBox) {
        picture->setVisible(false);
        grid->setVisible(false);
    }
    return true;
}

void CItemTips::_AddIconBox(CWidget* place, CItem* item)
{
    CWidgetForm* form = m_window.GetWindow();
    if (!place || !form)
        return;
    const engine::Size& size = place->getContentSize();
    // Half the size is added to the position: a place at (20, 300) measuring 80 by 80 puts the box
    // at (60, 340). Both positions are in the window's coordinates, since the box becomes the
    // window's child.
    CItemIconBox* box = CItemIconBox::Node(form, false, place->getPositionX() + size.width / 2,
                                           place->getPositionY() + size.height / 2);
    if (!box)
        return;
    // The caller's item may be a temporary it deletes once the tip stands.
    box->BindingHeld(item);
    form->addChild(box);
    m_pIconBox = box;
}

// Builds the tip of a collection fragment. Missing widgets are skipped one by one, and a false
// answer after the window has loaded leaves it filled up to that point.
bool CItemTips::_InitFragForm(CItem* item)
{
    if (!m_window.Load("ui/collect_itemtips.ui"))
        return false;
    CWidgetForm* form = m_window.GetWindow();
    // Hooked up before the steps that can return early, so a partly filled tip can still be closed
    // by its button.
    if (CButton* close = Child<CButton>(form, "currency_btn_close_d21"))
        close->SetEventListener(this, static_cast<WidgetCallBack>(&CItemTips::_OnCloseCallBack));

    CCollectLogic* album = CCollectLogic::GetInstance();
    const SItemNumType progress = album ? album->GetSItemtData(m_nTemplateId) : SItemNumType();
    // A fragment the album does not list reads as complete (zero of zero).
    const bool complete = static_cast<int>(progress.nCollected) == progress.nRequired;
    if (CButton* use = Child<CButton>(form, "currency_btn211")) {
        SetLabel(use, 100820054);
        use->SetEventListener(this, static_cast<WidgetCallBack>(&CItemTips::_OnUseItemCallBack));
        // Nothing is left to collect for a complete entry, so its use button is hidden;
        // _OnUseItemCallBack makes the same test again, as the progress may change while the tip
        // is open.
        if (complete)
            use->setVisible(false);
    }
    if (CStaticText* text = Child<CStaticText>(form, "static_txt1"))
        text->SetText(item->GetstrDescribe());
    if (CStaticText* text = Child<CStaticText>(form, "static_txt2")) {
        text->SetColor(complete ? kRed : kGreen);
        SetLabel(text, complete ? 108620019 : 108620023);
    }
    SetLabel(Child<CStaticText>(form, "static_txt3"), 108620020);

    // Four consecutive fragments make one album entry, counted from 1: 18000 to 18003 give 1,
    // 18004 gives 2, and 18127 gives 127 / 4 + 1 = 32.
    const int albumIndex = (m_nTemplateId - kFragFirst) / 4 + 1;
    const SLocalCollectType* record = album ? album->GetTCollectData(albumIndex) : nullptr;
    if (!record)
        return false;
    int page = -1;
    // GetFragData hands the page back through its second argument; the page then selects the word
    // in the line below, page 2 reading text 108620003.
    const SFragInfoType fragment = album->GetFragData(m_nTemplateId, page);
    if (CStaticText* text = Child<CStaticText>(form, "static_txt4"))
        // The page comes from the album table: its word's id is not let wrap.
        text->SetText(UIText(ClampToInt(108620001LL + page)) + "->" + record->strName);
    SetLabel(Child<CStaticText>(form, "static_txt5"), 108620021);
    if (CStaticText* text = Child<CStaticText>(form, "static_txt6"))
        text->SetText(fragment.strText);

    const int count = item->GetItemCurrentNum();
    if (CStaticText* text = Child<CStaticText>(form, "static_txt7"))
        text->SetText(FormatUIText(UIText(108620022), {count}));
    if (CStaticText* text = Child<CStaticText>(form, "static_txt8")) {
        // A single piece has its own text without numbers; a larger count appears twice in the
        // other one.
        if (count == 1)
            text->SetText(FormatUIText(UIText(108620024), std::vector<long long>()));
        else
            text->SetText(FormatUIText(UIText(108620025), {count, count}));
    }
    return true;
}

bool CItemTips::InitStarStoneForm(CItem* item, int from) { return _InitStoneForm(item, from, true); }

bool CItemTips::InitCloakStoneForm(CItem* item, int from) { return _InitStoneForm(item, from, false); }

// Builds the tip for both kinds of stone, which share the two layouts and differ in texts, data
// source, row order and use handler. As with the fragments, a false answer after loading leaves
// the window partly filled.
bool CItemTips::_InitStoneForm(CItem* item, int from, bool star)
{
    if (!m_window.Load("ui/crystalball_tips.ui"))
        return false;
    CWidgetForm* form = m_window.GetWindow();
    if (CButton* close = Child<CButton>(form, "currency_btn_close_u1"))
        close->SetEventListener(this, static_cast<WidgetCallBack>(&CItemTips::_OnCloseCallBack));
    if (CButton* use = Child<CButton>(form, "buy_btn")) {
        SetLabel(use, 107220100);
        // The two kinds go to different logic classes when used, so the handler is picked here and
        // needs no test of its own. The button is hidden unless the tip was opened from the bag.
        use->SetEventListener(this, star ? static_cast<WidgetCallBack>(&CItemTips::OnUseBtnClicked)
                                         : static_cast<WidgetCallBack>(&CItemTips::OnCloakStoneUseBtn));
        if (from != kFromBag)
            use->setVisible(false);
    }
    if (CStaticImage* picture = Child<CStaticImage>(form, "item"))
        _AddIconBox(picture, item);
    if (CStaticImage* bindMark = Child<CStaticImage>(form, "tips_print_yibangding1"))
        bindMark->setVisible(item->GetIsBind() != 0);
    if (CStaticText* text = Child<CStaticText>(form, "itemname_txt"))
        text->SetText(item->GetItemName());
    SetLabel(Child<CStaticText>(form, "uselevle_txt"), 100810001);
    SetLabel(Child<CStaticText>(form, "sellprice_txt"), 101410034);
    SetLabel(Child<CStaticText>(form, "limittime_txt"), 110520056);
    if (CStaticText* text = Child<CStaticText>(form, "uselevlenumber_txt"))
        text->SetText(std::to_string(item->GetLowestLevel()));
    if (CStaticText* text = Child<CStaticText>(form, "sellpricenumber_txt"))
        text->SetText(std::to_string(item->GetSellPrice()));
    if (CStaticText* text = Child<CStaticText>(form, "limittimenumber_txt"))
        text->SetText(std::to_string(item->GetItemCurrentNum()));

    CWidgetForm* content = CWidgetForm::Node("ui/crystalball_tips_flip.ui");
    if (!content)
        return false;
    if (CScrollWidget* flip = Child<CScrollWidget>(form, "flip_area")) {
        flip->SetContainer(content);
        flip->SetContainerOffset(engine::Vec2(0.f, flip->getContentSize().height - content->getContentSize().height),
                                 false);
        flip->SetDirection(1);
        flip->SetCanFreeMove(true);
    }
    // Headings of the scrolling part, with one text id for each kind of stone. A cloak id of 0
    // marks the row whose words are put together from two texts below.
    const struct {
        const char* name;
        int star, cloak;
    } fixed[] = {{"static_txt1", 110510013, 110710009},
                 {"static_txt2", 110510014, 110510014},
                 {"static_txt5", 110510015, 110710011},
                 {"static_txt6", 110510016, 0}};
    for (const auto& row : fixed) {
        CStaticText* text = Child<CStaticText>(content, row.name);
        if (!text)
            continue;
        if (star || row.cloak != 0)
            SetLabel(text, star ? row.star : row.cloak);
        else
            text->SetText(FormatUIWords(UIText(110720031), {UIText(110720022)}));
        text->SetReturnWidth(text->getContentSize().width);
    }

    // Points into the stone's table record, so nothing here frees it. It stays null when the data
    // class or the record is missing, and the fill then ends with the headings in place.
    const int* values = nullptr;
    if (star) {
        CStarArrayDataMgr* data = CStarArrayDataMgr::GetInstance();
        const SStarArrayStone* stone = data ? data->GetStoneInfo(m_nTemplateId) : nullptr;
        values = stone ? stone->d_attr : nullptr;
    } else {
        CCLoakLogic* cloak = CCLoakLogic::GetInstance();
        const SCloakStone* stone = cloak ? cloak->GetCloakStoneData(m_nTemplateId) : nullptr;
        values = stone ? stone->nAttr : nullptr;
    }
    if (!values)
        return false;
    // Columns 7 to 12 are values[0] to values[5]; the star stone lists column 12 first.
    const int starOrder[6] = {5, 0, 1, 2, 3, 4};
    const int cloakOrder[6] = {0, 1, 2, 3, 4, 5};
    // Five texts for columns 0 to 4; column 5 has wording of its own and must be caught before
    // this table is read.
    const int rowText[5] = {110520010, 110520012, 110520013, 110520014, 110520015};
    // The row number moves on for positive values alone, which leaves no gap. A star stone with 10
    // in column 0, 4 in column 5 and zeros elsewhere writes column 5 to static_txt3 and column 0
    // to static_txt4.
    int next = 3;
    for (int i = 0; i < 6; ++i) {
        const int column = star ? starOrder[i] : cloakOrder[i];
        const int v = values[column];
        if (v <= 0)
            continue;
        const std::string name = "static_txt" + std::to_string(next++);
        CStaticText* text = Child<CStaticText>(content, name.c_str());
        if (!text)
            continue;
        // For a star stone the value appears twice, inside the formatted text and again after a
        // plus sign; a cloak stone has it once, after its word.
        if (column == 5)
            text->SetText(star ? FormatUIText(UIText(110520009), {v}) + "+" + std::to_string(v)
                               : UIText(105920141) + std::to_string(v));
        else
            text->SetText(FormatUIText(UIText(rowText[column]), {v}));
    }
    return true;
}

void CItemTips::_OnUseItemCallBack(CWidget*)
{
    CBackPackage* bag = CBackPackage::GetInstance();
    if (!bag)
        return;
    // The tip holds no pointer to the item, so it is looked up by instance id at the moment of the
    // click. An item that has left the bag in the meantime ends the handler without a message.
    CItem* item = bag->GetPackage().GetItem(bag->GetPackage().GetCellId(m_llInstanceId));
    if (!item)
        return;
    const int id = static_cast<int>(item->GetTempleteId());
    if (id >= kFragFirst && id <= kFragLast) {
        CCollectLogic* album = CCollectLogic::GetInstance();
        const SItemNumType progress = album ? album->GetSItemtData(id) : SItemNumType();
        // A fragment whose entry is already complete is not used up: the player gets a notice, the
        // tips close and no use event is raised.
        if (static_cast<int>(progress.nCollected) == progress.nRequired) {
            SendNoticeMsg(1, UIText(108620012).c_str());
            Post(MsgId::kCloseAllTips);
            return;
        }
    }
    // A stack that allows batch use opens the batch window instead of using one piece. The payload
    // is the instance id followed by two floats, and the receiver has to read them in that order.
    if (item->GetUseBatchSign() == 1 && item->GetItemCurrentNum() > 1) {
        CDataBuff payload;
        payload.PushUInt64(m_llInstanceId);
        payload.PushFloat(-10.f);
        payload.PushFloat(-10.f);
        SendMsg(MsgId::kBatchUseOpen, payload.GetData(), static_cast<unsigned int>(payload.GetLength()));
    } else {
        // The centre of the item's grid in world coordinates goes along with the use. A form
        // without that grid passes (0, 0).
        engine::Vec2 at(0.f, 0.f);
        if (CWidget* grid = Child<CWidget>(m_window.GetWindow(), "currency_grid_11")) {
            const engine::Size& size = grid->getContentSize();
            at = grid->convertToWorldSpaceAR(engine::Vec2(size.width / 2, size.height / 2));
        }
        if (CItemUse* use = CItemUse::GetInstance())
            use->OnUseItem(item, &at);
    }
    // Posted after the grid's position has been read, because that needs the window.
    Post(MsgId::kCloseAllTips);
    RaiseOperator(kUseOperation, 0);
}

void CItemTips::_OnDropItemCallBack(CWidget*)
{
    // The integer is a bag cell only from the bag, and only while that cell still holds
    // the shown item (a sort may have moved it): otherwise the request would destroy
    // whatever stands in that cell.
    CBackPackage* bag = CBackPackage::GetInstance();
    CItem* held = bag && m_nFrom == kFromBag ? bag->GetPackage().GetItem(m_nCell) : nullptr;
    if (!held || held->GetItemInstanceID() != m_llInstanceId) {
        engine::Log::print(kTag, "drop of %llu from origin %d, cell %d: the cell does not hold it, nothing sent",
                           m_llInstanceId, m_nFrom, m_nCell);
        Post(MsgId::kCloseAllTips);
        return;
    }
    bag->ReqDiscardItem(m_nCell);
    Post(MsgId::kCloseAllTips);
    RaiseOperator(kDropOperation, 0);
}

void CItemTips::_OnShowItemCallBack(CWidget*)
{
    CDataBuff payload;
    // The receiver has to read the payload in this order: instance id, cell, name. The name is the
    // copy taken when the tip opened, so no item is needed here.
    payload.PushUInt64(m_llInstanceId);
    payload.PushInt(m_nCell);
    payload.PushString(m_strName);
    SendMsg(MsgId::kChatWinItemLink, payload.GetData(), static_cast<unsigned int>(payload.GetLength()));
    Post(MsgId::kCloseAllTips);
    RaiseOperator(kShowOperation, 0);
}

void CItemTips::_OnBtnBuyClicked(CWidget*)
{
    // The close is posted ahead of the purchase. The instance id read afterwards is a member that
    // closing the tip does not clear.
    Post(MsgId::kCloseAllTips);
    CDataBuff payload;
    payload.PushUInt64(m_llInstanceId);
    SendMsg(MsgId::kShopBuyShown, payload.GetData(), static_cast<unsigned int>(payload.GetLength()));
}

void CItemTips::_OnCloseCallBack(CWidget*) { Post(MsgId::kCloseAllTips); }

// Passes the ids copied at the show; unlike _OnUseItemCallBack it does not look the item up in the
// bag, so a stone that has gone meanwhile is left for the logic class to deal with.
void CItemTips::OnUseBtnClicked(CWidget*)
{
    if (CStarArrayLogic* logic = CStarArrayLogic::GetInstance())
        logic->OnStoneUse(m_nTemplateId, m_llInstanceId);
    Post(MsgId::kCloseAllTips);
}

// The cloak counterpart of OnUseBtnClicked, with the same two ids; the tips close even when the
// logic class is not there.
void CItemTips::OnCloakStoneUseBtn(CWidget*)
{
    if (CCLoakLogic* cloak = CCLoakLogic::GetInstance())
        cloak->OnStoneUse(m_nTemplateId, m_llInstanceId);
    Post(MsgId::kCloseAllTips);
}

}  // namespace Dax
