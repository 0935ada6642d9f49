/*
 * Shows a window with ranking lists of players, mounts, skills, kill streaks, pets and fight
 * power, and lets the hero worship a listed player. A tab click sends a request to the server,
 * MessageProc parses the reply into m_data and selects its first record, and _RefreshUIData then
 * redraws the panes, the row list, the player figure and the worship counter from that selection.
 * Shared state is the ranking type m_nType, the list choice m_cListChoice, the row index
 * m_cSelected and the pointer m_pSelected, which must refer to a record currently held by m_data.
 * InitUI has to build and place the window before a redraw has any effect, and CloseUI drops the
 * widget pointers together with the window.
 */
#include "Logic/RankingList/RankingList.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "Config/CEquipment.h"
#include "Config/HorseData.h"
#include "Config/LanguageWordsMgr.h"
#include "Config/UITextFormat.h"
#include "Eneity/Entity.h"
#include "Eneity/Pet.h"
#include "Eneity/Role/Role.h"
#include "Eneity/TempletMgr.h"
#include "Engine/Files.h"
#include "Engine/Layer.h"
#include "Engine/Sprite.h"
#include "Engine/SpriteBatch.h"
#include "Engine/SpriteFrameCache.h"
#include "Engine/TextureCache.h"
#include "Logic/MainLogicUI/InterfaceFunEx.h"
#include "Logic/Package/CItemIconBox.h"
#include "Logic/Pet/PetDataMgr.h"
#include "Logic/Tips/TipsMgr.h"
#include "Message/MsgIds.h"
#include "SDK/core/CDataBuff.h"
#include "SDK/core/CDataParse.h"
#include "SDK/core/CLog.h"
#include "SDK/core/CLoging.h"
#include "SDK/font/CFontTTF.h"
#include "SDK/gui/CButton.h"
#include "SDK/gui/CIcon.h"
#include "SDK/gui/CProgressUI.h"
#include "SDK/gui/CRadioGroup.h"
#include "SDK/gui/CScrollWidget.h"
#include "SDK/gui/CStaticImage.h"
#include "SDK/gui/CStaticText.h"
#include "SDK/gui/CWidgetForm.h"
#include "Utility/CGlobalData.h"
#include "Utility/FileExist.h"
#include "Utility/SendMsg.h"
#include "Utility/Utility.h"
#include "World/GameMap.h"

namespace Dax {

namespace {

// The message is the same for every failure and points to the log named below, where the detail is
// written.
const char* const kReport = "排行榜有错，请查看RankingList.log";
const char* const kLog = "RankingList.log";

// The one persistent line of this window's failures; the text itself goes to its own log.
bool DigitsFail(const std::string& text)
{
    ReportNoFileInfo("%s", kReport);
    Sarnik::CLog::Log(kLog, "%s", text.c_str());
    // Constant false, so that a check in ShowPicNum can report and leave in one return statement.
    return false;
}

} // namespace

// Integer power by repeated multiplication, with 0 as the sign of a result that does not fit an
// int. Power(10, 9) gives 1000000000, Power(10, 10) gives 0, and an n of 0 or less gives 1 because
// the loop does not run.
int Power(int base, int n)
{
    // Held in 64 bits so that the product which first leaves the int range can still be computed
    // and compared.
    long long result = 1;
    for (int i = 0; i < n; ++i) {
        result *= base;
        // Past int the digit asked for is beyond any int number anyway.
        if (result > 2147483647LL || result < -2147483648LL) return 0;
    }
    return static_cast<int>(result);
}

// Decimal digit of number at a position counted from the right, with 0 for the units.
// GetNumByDig(1234, 2) divides by 100 to get 12 and returns 2. Callers pass numbers of zero or
// more, since the remainder of a negative number would be negative before the cast.
unsigned char GetNumByDig(int number, unsigned char digit)
{
    const int p = Power(10, digit);
    // Power answers 0 for positions beyond an int, so the test also prevents a division by zero.
    return p == 0 ? 0 : static_cast<unsigned char>((number / p) % 10);
}

// Draws a number with one picture per digit. Element 0 of the array is the rightmost picture, so
// callers must collect their widgets from right to left. Every check comes before the first
// picture is touched: a null picture, a negative number or one with too many digits returns false
// and leaves the pictures as they were.
bool ShowPicNum(CStaticImage** array, int count, int number, unsigned char style)
{
    if (!array) {
        return DigitsFail("the num pictures is null when want to show picture number.");
    }
    if (count <= 0) {
        return DigitsFail("the length of the number pictures is zero or less.");
    }
    for (int i = 0; i < count; ++i) {
        if (!array[i]) {
            return DigitsFail("the staic image to show picture num is null ,whoes index is:" + std::to_string(i));
        }
    }
    if (number < 0) {
        return DigitsFail("the num want to show picture num is less than zero.");
    }
    // Starts at one so that the number 0 is drawn as a single 0 and not as nothing.
    int digits = 1;
    for (int n = number / 10; n > 0; n /= 10) ++digits;
    if (digits > count) {
        return DigitsFail("the dig of num is too long than pic number total dig. num is " + std::to_string(number));
    }
    // Centres the number in the row. With 7 pictures and the number 250, start is (7 + 1 - 3) / 2
    // = 2, so elements 2, 3 and 4 show 0, 5 and 2. When the free places are odd in number the
    // extra one falls on the low side, and a number that fills the row starts at 0, so start + k
    // stays below count.
    const int start = (count + 1 - digits) / 2;
    // Hides all pictures first, because a shorter number would otherwise leave digits of a longer
    // earlier one standing.
    for (int i = 0; i < count; ++i) array[i]->setVisible(false);
    for (int k = 0; k < digits; ++k) {
        const std::string d = std::to_string(GetNumByDig(number, static_cast<unsigned char>(k)));
        CStaticImage* image = array[start + k];
        image->setVisible(true);
        // The style picks the family of frame names: 0 and 1 have their own prefixes and any other
        // value uses the bare digit, such as 7.png.
        image->SetImage(style == 0 ? "currency_no_2_" + d + ".png"
                                   : style == 1 ? "currency_no_1_" + d + ".png" : d + ".png");
    }
    return true;
}

namespace {

// A tab check box and the ranking type it stands for. The tag becomes m_nType and is also the byte
// sent in the ranking request, so it has to agree with the cases in _ShowList and the table in
// _ShowInfo.
struct Tab {
    const char* name;
    int tag;
};
// The tags are not consecutive, as there is no 4, and they do not follow the numbers in the widget
// names.
const Tab kTabs[6] = {{"currency_btn_banner4_u1", 1}, {"currency_btn_banner4_u3", 2}, {"currency_btn_banner4_u6", 3},
                      {"currency_btn_banner4_u5", 5}, {"currency_btn_banner4_u2", 6}, {"currency_btn_banner4_u4", 7}};

// A text widget and the id of the string put into it. The names must exist in the layout, because
// _SetLabel answers false for a missing one and its callers then give up.
struct Label {
    const char* name;
    int text;
};
const Label kLabels[12] = {{"static_txt_1", 103310002},
                           {"currency_btn_banner4_u1", 103310003},
                           {"currency_btn_banner4_u2", 103310004},
                           {"currency_btn_banner4_u3", 103310005},
                           {"currency_btn_banner4_u4", 103310006},
                           {"currency_btn_banner4_u6", 103310007},
                           {"static_txt_dj", 103310008},
                           {"currency_btn_banner4_u5", 103310009},
                           {"static_txt_2", 103310010},
                           {"currency_btn_banner3_d1", 103310011},
                           {"currency_btn_banner2_d2", 103310012},
                           {"currency_btn_banner2_d1", 103310013}};

// The rows of the hero's and the mount's attribute panes: label widget, its text on each
// pane (0: the mount pane has no such row), value widget and attribute type.
struct AttRow {
    const char* label;
    int playerText;
    int horseText;
    const char* value;
    int type;
};
const AttRow kAttRows[9] = {{"static_txt_shengming", 103310015, 103310032, "static_txt_smsz", 8},
                            {"static_txt_neili", 103310016, 103310033, "static_txt_nlsz", 9},
                            {"static_txt_tili", 103310017, 103310034, "static_txt_tlsz", 7},
                            {"static_txt_gongji", 103310018, 103310035, "static_txt_gjsz", 11},
                            {"static_txt_fangyu", 103310019, 103310036, "static_txt_fysz", 12},
                            {"static_txt_baoji", 103310020, 103310037, "static_txt_bjsz", 14},
                            {"static_txt_shanbi", 103310021, 103310038, "static_txt_sbsz", 13},
                            {"static_txt_gongsu", 103310022, 0, "static_txt_gssz", 16},
                            {"static_txt_yisu", 103310023, 103310039, "static_txt_yssz", 17}};

// Text id of a row on the chosen pane. A result of 0 is the mark that AttValues and _SetAttLabels
// use to pass over the row.
int AttText(const AttRow& row, bool horse) { return horse ? row.horseText : row.playerText; }

const unsigned char kLabelColour[3] = {245, 222, 179};
// The most bytes of a shown player name after the zone tag.
const std::size_t kNameBytes = 15;
// Byte limit for the zone tag and for the text behind it before that text is split into
// characters. CutUTF8 applies it, so the much smaller kNameBytes is what finally bounds the shown
// name.
const std::size_t kPartBytes = 511;

template <class T>
T* ChildOf(CWidgetForm* form, const std::string& name)
{
    // A missing form, a missing child and a child of another widget class all come back as null,
    // so one null test at the caller covers the three cases.
    return form ? dynamic_cast<T*>(form->GetChild(name)) : nullptr;
}

// The value widgets of the attribute rows the pane has (null for the rows it lacks);
// false when one of them is missing.
bool AttValues(CWidgetForm* pane, bool horse, CStaticText* (&values)[9])
{
    bool complete = true;
    // Runs through all rows even after a miss, so each of the nine entries is set to a widget or
    // to null when the function returns.
    for (int i = 0; i < 9; ++i) {
        const bool shown = AttText(kAttRows[i], horse) != 0;
        values[i] = shown ? ChildOf<CStaticText>(pane, kAttRows[i].value) : nullptr;
        complete = complete && (!shown || values[i]);
    }
    return complete;
}

// Widening to long long makes byte-sized values such as levels and counters print as numbers and
// not as characters.
std::string Decimal(long long v) { return std::to_string(v); }

// Zone tag and name of "[zone]name": the part before the first "]" with it, and the
// part after it up to white space, held to whole characters within kNameBytes.
void SplitName(const std::string& full, std::string& zone, std::string& name)
{
    // Example: "[12]Li Hua" gives the zone "[12]" and the name "Li", since the name ends at the
    // first white space.
    const std::string::size_type close = full.find(']');
    name.clear();
    if (close == std::string::npos) {
        // Without a closing bracket the whole text is taken as the zone, gets the bracket added,
        // and the name stays empty.
        zone = CutUTF8(full + "]", kPartBytes);
        return;
    }
    zone = CutUTF8(full.substr(0, close + 1), kPartBytes);
    std::string rest = full.substr(close + 1);
    const std::string::size_type space = rest.find_first_of(" \t\r\n");
    if (space != std::string::npos) rest.erase(space);
    std::vector<std::string> units;
    CFontTTF::SplitChar(CutUTF8(rest, kPartBytes), units);
    for (const std::string& u : units) {
        // Adds whole characters while they fit and stops at the first that does not, so no
        // character is cut in half. Five characters of three bytes fill the 15 bytes exactly and a
        // sixth is dropped.
        if (name.size() + u.size() > kNameBytes) break;
        name += u;
    }
}

engine::Sprite* SpriteOfFile(const std::string& file) { return engine::Sprite::create(file); }

void Fail(const char* text)
{
    ReportNoFileInfo("%s", kReport);
    Sarnik::CLog::Log(kLog, "%s", text);
}

// The grade record of a mount; a grade that is no byte has none.
const SHorseBasic* HorseBasic(int grade)
{
    CHorseDataMgr* horses = CHorseDataMgr::GetInstance();
    // The range is tested before the cast because a larger grade would wrap in a byte: 256 would
    // be looked up as grade 0. A missing manager also gives null.
    return horses && grade >= 0 && grade <= 255 ? horses->GetHorseBasic(static_cast<char>(grade)) : nullptr;
}

void FailHorseBasic(int grade)
{
    ReportNoFileInfo("%s", kReport);
    Sarnik::CLog::Log(kLog, "CHorseDataMgr::GetInstance()->GetHorseBasic failed. _iHorseLayer=%d", grade);
}

CPet* PetTemplate(int id)
{
    CTempletMgr* templates = CTempletMgr::GetInstance();
    // The cast turns a template that is no CPet into null, so callers see an unknown id and a
    // wrong kind of template alike.
    return templates ? dynamic_cast<CPet*>(templates->GetTempletObj(ECT_PET, static_cast<unsigned int>(id))) : nullptr;
}

// part of whole in whole percent, integer division; a whole of 0 is an empty bar.
float Percent(long long part, long long whole) { return whole == 0 ? 0.f : static_cast<float>(part * 100 / whole); }

// Grid cells are squares of this many design pixels.
const int kSkillCell = 72;

// The two rows of a skill grid, row 0 the upper one, filled cell by cell: fill(cell,
// icon, level text, cell number) puts the next skill into a cell while skills remain and
// answers false to give up the grid. A cell that cannot be built is left out. Every cell
// listens for a tap.
template <class Fill>
bool BuildSkillGrid(CWidgetForm* container, int columns, bool levelText, CObjectBase* target,
                    WidgetCallBackOf listener, Fill fill)
{
    // Cells are numbered row by row from the upper left: with 3 columns the upper row holds 0 to 2
    // and the lower 3 to 5. A cell skipped for a missing layout or child does not call fill, so
    // its number goes unused while the next skill waits for the next cell.
    for (int r = 0; r < 2; ++r)
        for (int c = 0; c < columns; ++c) {
            CWidgetForm* cell = CWidgetForm::Node("ui/top_jinengtongyong_grid.ui");
            if (!cell) {
                Fail("init pet skill grid failed.");
                continue;
            }
            CIcon* icon = ChildOf<CIcon>(cell, "icon_jinenggezhi");
            CStaticText* level = levelText ? ChildOf<CStaticText>(cell, "static_txt_jndj") : nullptr;
            if (!icon || (levelText && !level)) {
                Fail("get child of skill grid failed.");
                continue;
            }
            // Fill runs before the cell joins the container. When it answers false the current
            // cell is not attached, the remaining ones are not created and the container gets no
            // size, so the caller should discard the container.
            if (!fill(cell, icon, level, r * columns + c)) return false;
            icon->SetClickOnceListener(target, listener);
            // The y axis points upwards, so row 0 is placed at 72 design pixels and row 1 at 0.
            cell->setPosition(engine::Vec2(PixelToPhysical(static_cast<float>(kSkillCell)) * static_cast<float>(c),
                                           PixelToPhysical(static_cast<float>(kSkillCell - kSkillCell * r))));
            container->addChild(cell);
        }
    container->setPosition(engine::Vec2(0.f, 0.f));
    // The container needs its full extent for scrolling: 3 columns make it 216 by 144 design
    // pixels, before conversion to physical units.
    container->setContentSize(engine::Size(PixelToPhysical(static_cast<float>(columns * kSkillCell)),
                                           2 * PixelToPhysical(static_cast<float>(kSkillCell))));
    return true;
}

} // namespace

const char* const CRankingList::kLayout = "ui/top.ui";
const char* const CRankingList::kRowLayout = "ui/top_select_list.ui";
const char* const CRankingList::kSheet = "ui/top.plist";
const char* const CRankingList::kTexture = "ui/top.pvr";

CRankingList::CRankingList()
{
    // The frames have to be in the cache before the marker and the digit pictures are created by
    // frame name.
    engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(kSheet);
}

// Repeats CloseUI for an object that was not closed before. After an earlier CloseUI the call does
// nothing.
CRankingList::~CRankingList() { CloseUI(); }

void CRankingList::_Fail(const char* text) const { Fail(text); }

void CRankingList::CloseUI()
{
    // The flag is set once the layout has loaded and cleared here, so a second call does not
    // remove the frames and the texture again.
    if (!m_bLayoutRead) return;
    m_bLayoutRead = false;
    // The rows and the marker are children of the window, so the pointers to them are dropped
    // before it closes.
    m_rows.clear();
    m_pMarker = nullptr;
    m_window.Close();
    engine::SpriteFrameCache::getInstance()->removeSpriteFramesFromFile(kSheet);
    engine::TextureCache::getInstance()->removeTextureForKey(kTexture);
}

// Puts a text from the string table into a named child of the form. A missing child is logged by
// its name, and the false result tells the caller to abandon the pane or the window.
bool CRankingList::_SetLabel(CWidgetForm* form, const char* name, int textId) const
{
    CStaticText* text = ChildOf<CStaticText>(form, name);
    if (!text) {
        ReportNoFileInfo("%s", kReport);
        Sarnik::CLog::Log(kLog, "get child failed. name is %s", name);
        return false;
    }
    text->SetText(UIText(textId));
    return true;
}

bool CRankingList::_SetAttLabels(CWidgetForm* pane, bool horse) const
{
    // Stops at the first missing label, by which time earlier labels are already set. That does
    // not show, since the callers then return without attaching the pane.
    for (const AttRow& row : kAttRows)
        if (AttText(row, horse) != 0 && !_SetLabel(pane, row.label, AttText(row, horse))) return false;
    return true;
}

void CRankingList::InitUI()
{
    // A second InitUI on an open window is refused, because loading again would replace the
    // widgets that the bound pointers refer to.
    if (m_window.GetWindow()) {
        _Fail("the m_pForm is not null when want to init.");
        return;
    }
    if (!_Build()) {
        // The window stays unshown; the hub keeps the object until 314.
        m_window.Close();
    }
}

// Loads the layout, binds and labels the widgets, and places the window as the last step that can
// fail. The order matters: _RefreshUIData draws only into a placed window, so a false return from
// here leaves nothing half-built on screen.
bool CRankingList::_Build()
{
    if (!m_window.Load(kLayout)) {
        _Fail("init m_pForm failed by init with ui file.");
        return false;
    }
    // Set right after loading and not at the end, so that CloseUI also releases the sheet when a
    // later step of the build fails.
    m_bLayoutRead = true;
    m_window.Bind("radio_group", m_pTabs);
    m_window.Bind("btn_close", m_pClose);
    m_window.Bind("currency_btn_banner3_d1", m_pWorship);
    m_window.Bind("radio_group2", m_pListSelector);
    m_window.Bind("icon_horse", m_pHorse);
    m_window.Bind("icon_wq", m_pWeaponMale);
    m_window.Bind("icon_nvwuqi", m_pWeaponFemale);
    m_window.Bind("icon_player", m_pBody);
    m_window.Bind("top_frame_weidakai1", m_pNearHint1);
    m_window.Bind("currency_frame_91", m_pNearHint2);
    m_window.Bind("static_txt_djsz", m_pLevel);
    m_window.Bind("form_110", m_pRowsForm);
    m_window.Bind("static_txt_left_num", m_pLeftNum);
    for (int i = 0; i < 3; ++i) m_window.Bind(("form_main_" + std::to_string(i + 1)).c_str(), m_pMid[i]);
    // One test for all the bindings above; from here on their pointers may be used without a check
    // within this method.
    if (!m_window.AllBound()) {
        _Fail("get child of root ui failed.");
        return false;
    }
    // Element 0 is the picture ending in 7: the number reads from the right.
    bool digits = true;
    // Bind stands to the left of the && so that it runs for every digit even after one has failed.
    for (int i = 0; i < 7; ++i)
        digits = m_window.Bind(("currency_no_2_0" + std::to_string(7 - i)).c_str(), m_pWorshipDigits[i]) && digits;
    if (!digits) {
        _Fail("get fight power pic failed.");
        return false;
    }
    CWidgetForm* form = m_window.GetWindow();
    for (const Label& l : kLabels)
        if (!_SetLabel(form, l.name, l.text)) return false;

    CCheckbox* top = ChildOf<CCheckbox>(m_pListSelector, "currency_btn_banner2_d1");
    CCheckbox* near = ChildOf<CCheckbox>(m_pListSelector, "currency_btn_banner2_d2");
    if (!top || !near) {
        _Fail("get exchange button failed.");
        return false;
    }
    // The tags are the values of m_cListChoice: 0 selects the top list and 1 the list around the
    // hero, as _ShownList reads them.
    top->setTag(0);
    near->setTag(1);
    top->SetText(UIText(103320015));
    near->SetText(UIText(103320016));
    top->SetColor(kLabelColour[0], kLabelColour[1], kLabelColour[2]);
    near->SetColor(kLabelColour[0], kLabelColour[1], kLabelColour[2]);
    for (const Tab& t : kTabs) {
        CCheckbox* box = ChildOf<CCheckbox>(m_pTabs, t.name);
        if (!box) {
            _Fail("get top label check box failed.");
            return false;
        }
        box->SetColor(kLabelColour[0], kLabelColour[1], kLabelColour[2]);
        // The tag assigned here is what _OnRankingLabelClick reads back as the new ranking type.
        box->setTag(t.tag);
    }
    if (!m_window.Place()) {
        _Fail("get child of root ui failed.");
        return false;
    }
    // Listeners are attached after everything else has succeeded, so a window that failed to build
    // does not answer clicks through them.
    m_pClose->SetEventListener(this, static_cast<WidgetCallBack>(&CRankingList::_OnCloseBtnClick));
    m_pTabs->SetEventListener(this, static_cast<WidgetCallBack>(&CRankingList::_OnRankingLabelClick));
    m_pListSelector->SetEventListener(this, static_cast<WidgetCallBack>(&CRankingList::_OnRankingChangeClick));
    m_pWorship->SetEventListener(this, static_cast<WidgetCallBack>(&CRankingList::_OnWorshipBtnClick));
    return true;
}

// Handles the two server replies of this window. A ranking reply replaces the records and resets
// the view to the first row of the top list, while a worship reply changes counters in the records
// already held. The result is 1 for every id, handled or not.
int CRankingList::MessageProc(unsigned int id, const void* payload, unsigned int length)
{
    if (id == MsgId::kRankingReply) {
        // Set even when the reply turns out unreadable, because the tabs ignore clicks until it is
        // true and would otherwise stay locked.
        m_bReplyReady = true;
        // A null payload is read as zero bytes whatever length says, so it takes the path of a
        // short message.
        CDataParse in(payload, payload ? length : 0);
        // A reply that does not read whole keeps the records and the selection shown.
        if (!m_data.Init(in) && in.Failed()) return 1;
        if (m_data.GetTop5().empty()) {
            // With no records there is nothing to point at. The redraw then runs with a null
            // selection, which empties the list and the panes and disables worship.
            m_pSelected = nullptr;
            _RefreshUIData();
            return 1;
        }
        // The pointer goes into the lists of m_data, so it is renewed after a successful Init and
        // before anything is drawn.
        m_pSelected = m_data.GetTop5().front();
        // The selection is the first record, so the marker stands on the first row.
        m_cSelected = 0;
        // As a click would: a window showing the list around the hero returns to the top list.
        if (m_pListSelector) m_pListSelector->SetSelectedButton(0);
        m_cListChoice = 0;
        m_pSelected = m_data.GetTop5().front();
        // The hint frames belong to the list around the hero, so they go when the view returns to
        // the top list.
        _SetNearHints(false);
        _RefreshUIData();
    } else if (id == MsgId::kWorshipReply) {
        CDataParse in(payload, payload ? length : 0);
        _ManageWorshipData(in);
    }
    return 1;
}

void CRankingList::_SetNearHints(bool visible)
{
    // The pointers are tested because a reply can get here without the window's widgets having
    // been bound.
    if (m_pNearHint1) m_pNearHint1->setVisible(visible);
    if (m_pNearHint2) m_pNearHint2->setVisible(visible);
}

// Maps m_cListChoice to a list in m_data without copying. Row indexes in m_rows and m_cSelected
// refer to this list, and any other choice gives null, which callers must check.
const std::vector<RankingDataBase*>* CRankingList::_ShownList()
{
    if (m_cListChoice == 0) return &m_data.GetTop5();
    if (m_cListChoice == 1) return &m_data.GetNear5();
    return nullptr;
}

void CRankingList::_RefreshUIData()
{
    // A window whose build failed stays inert: its one report is written.
    if (!m_window.IsPlaced()) return;
    // Each step draws from m_pSelected and the current list alone, so a handler changes the state
    // first and then calls this method once.
    _ShowInfo();
    _ShowList();
    _ShowPlayer();
    _ShowWorshipData();
}

// Only asks for the window to be closed by sending a message. Nothing is destroyed here, so the
// button whose click is being handled stays alive during the call.
void CRankingList::_OnCloseBtnClick(CWidget* widget)
{
    (void)widget;
    ::SendMsg(MsgId::kRankingWindowClose, nullptr, 0);
}

// Switches the ranking type and asks the server for its records. The new list is drawn when the
// reply reaches MessageProc, not here.
void CRankingList::_OnRankingLabelClick(CWidget* widget)
{
    (void)widget;
    // One request at a time: while an answer is awaited further tab clicks are ignored, so a reply
    // cannot arrive under a type chosen later than its own request.
    if (!m_bReplyReady) return;
    if (!m_pTabs) {
        _Fail("the ranking label radioGroup is null when want to exchange the label.");
        return;
    }
    m_pSelected = nullptr;
    const int tag = m_pTabs->GetSelectedButtonTag();
    if (tag == m_nType) return;
    // Stored before the reply arrives, because _ShowInfo and _ShowList use it to decide how to
    // read the records that come in.
    m_nType = tag;
    m_cSelected = 0;
    // Locks the tabs until MessageProc receives the ranking reply.
    m_bReplyReady = false;
    CDataBuff request;
    // The request is the message id as an int followed by the ranking type as one byte, and the
    // order of the pushes is the order on the wire.
    request.PushInt(MsgId::kRankingRequest);
    request.PushChar(static_cast<char>(tag));
    SendMsgToServer(request.GetData(), static_cast<unsigned>(request.GetLength()));
}

// Changes between the top list and the list around the hero. Both came with the last ranking
// reply, so no request is sent and the redraw follows at once.
void CRankingList::_OnRankingChangeClick(CWidget* widget)
{
    (void)widget;
    if (!m_pSelected || m_data.GetTop5().empty()) return;
    if (!m_pListSelector) {
        _Fail("the ranking exchange radioGroup is null when want to exchange it");
        return;
    }
    const int tag = m_pListSelector->GetSelectedButtonTag();
    if (tag == m_cListChoice) return;
    m_cListChoice = static_cast<unsigned char>(tag);
    m_cSelected = 0;
    if (tag == 0) {
        m_pSelected = m_data.GetTop5().front();
        _SetNearHints(false);
    } else if (tag == 1 && !m_data.GetNear5().empty()) {
        m_pSelected = m_data.GetNear5().front();
        _SetNearHints(true);
    }
    _RefreshUIData();
}

// Rebuilds the row list from nothing. Row i of the widget map always stands for record i of the
// shown list, even if a row in between could not be created, and _OnItemInfoClick relies on that.
void CRankingList::_ShowList()
{
    if (!m_pRowsForm) {
        _Fail("the ranking list form is null when want to add data to it.");
        return;
    }
    m_pRowsForm->removeAllChildrenWithCleanup(true);
    // The old rows and the old marker were just removed from the form, so the pointers to them
    // must not outlive this step.
    m_rows.clear();
    m_pMarker = nullptr;
    const std::vector<RankingDataBase*>* list = _ShownList();
    if (!list) {
        _Fail("get show ranking list failed.");
        return;
    }
    // Without a hero the id is 0, and the comparison below treats 0 as no match with any record.
    const unsigned long long heroId = CRole::GetInstance() ? CRole::GetInstance()->GetEntityID() : 0;
    for (size_t i = 0; i < list->size(); ++i) {
        const RankingDataBase* r = (*list)[i];
        CWidgetForm* row = CWidgetForm::Node(kRowLayout);
        if (!row) {
            _Fail("create player info widget failed.");
            continue;
        }
        CIcon* head = ChildOf<CIcon>(row, "icon_tx");
        CStaticText* zoneText = ChildOf<CStaticText>(row, "static_txt_qu");
        CStaticText* nameText = ChildOf<CStaticText>(row, "static_txt_mc");
        CStaticText* value = ChildOf<CStaticText>(row, "static_txt_dj");
        CStaticImage* self = ChildOf<CStaticImage>(row, "top_frame_self1");
        CStaticImage* place[4] = {};
        bool complete = head && zoneText && nameText && value && self;
        // The pictures are collected from _04 down to _01, so element 0 is the units picture that
        // ShowPicNum expects first.
        for (int k = 0; k < 4; ++k) {
            place[k] = ChildOf<CStaticImage>(row, "currency_num3_0" + std::to_string(4 - k));
            complete = complete && place[k];
        }
        if (!complete) {
            _Fail("get child of ranking infor form failed.");
            // A missing child stops the whole list, as each row is made from the same layout and
            // the next would fail the same way. Rows already added stay.
            break;
        }
        // Values of cSex other than 1 and 2 give no file, and the icon then keeps what the layout
        // put there.
        const char* headFile = r->cSex == 1 ? "head/player/playerhead_520.png.bt"
                               : r->cSex == 2 ? "head/player/playerhead_210.png.bt" : nullptr;
        if (headFile)
            if (engine::Sprite* picture = SpriteOfFile(headFile)) head->SetForeImage(picture);
        std::string zone, name;
        SplitName(r->strPlayername, zone, name);
        zoneText->SetText(zone);
        nameText->SetText(name);
        std::string shown;
        // The value column depends on the ranking type. When a record is not of the class the type
        // calls for, or its template is not found, the text stays empty and the row is still
        // shown.
        switch (m_nType) {
        case 1: shown = UIText(103320012) + Decimal(r->nLevel); break;
        case 2:
            if (const SHorseBasic* basic = HorseBasic(r->nHorselayer)) shown = basic->strName;
            break;
        case 3:
            if (const auto* s = dynamic_cast<const RankingDataSkill*>(r))
                shown = UIText(103320013) + Decimal(s->nTotalSkillLevel);
            break;
        case 5:
            if (const auto* mk = dynamic_cast<const RankingDataMK*>(r))
                shown = UIText(103320014) + Decimal(mk->nMaxEventcut);
            break;
        case 6:
            if (const auto* pet = dynamic_cast<const RankingDataPet*>(r)) {
                CTempletMgr* templates = CTempletMgr::GetInstance();
                const CEntity* tpl = templates ? dynamic_cast<const CEntity*>(templates->GetTempletObj(
                                                     ECT_PET, static_cast<unsigned int>(pet->nPetmodelId)))
                                               : nullptr;
                if (tpl) shown = tpl->GetName();
            }
            break;
        case 7: shown = Decimal(r->nFightPower); break;
        default: break;
        }
        value->SetText(shown);
        // The hero's own row gets the self frame. The hints are hidden as well, since the hero is
        // already visible in this list.
        if (heroId != 0 && r->llPlayerid == heroId) {
            self->setVisible(true);
            _SetNearHints(false);
        } else {
            self->setVisible(false);
        }
        // Four pictures hold places up to 9999; for a larger one ShowPicNum reports the failure
        // and leaves the pictures unchanged.
        ShowPicNum(place, 4, r->nTopidx, 0);
        row->SetEventListener(this, static_cast<WidgetCallBack>(&CRankingList::_OnItemInfoClick));
        // Rows stand side by side, each moved right by its index times its own width. A row that
        // could not be created leaves a gap, which keeps positions and indexes in step.
        row->setPosition(engine::Vec2(static_cast<float>(i) * row->getContentSize().width, row->getPosition().y));
        m_pRowsForm->addChild(row);
        m_rows[static_cast<int>(i)] = row;
    }
    if (list->empty()) return;
    engine::Sprite* marker = engine::Sprite::createWithSpriteFrameName("currency_btn2.png");
    if (!marker) return;
    const engine::Size& size = marker->getContentSize();
    // The sprite is stretched to 100 by 123 design pixels, and the test keeps an empty frame from
    // causing a division by zero.
    if (size.width > 0 && size.height > 0) {
        marker->setScaleX(PixelToPhysical(100) / size.width);
        marker->setScaleY(PixelToPhysical(123) / size.height);
    }
    marker->setAnchorPoint(engine::Vec2(0.f, 0.f));
    // The marker moves in steps of 100 design pixels, so index 2 puts it at 200. The rows move by
    // their own width, so both line up as long as the row layout is 100 pixels wide.
    marker->setPosition(engine::Vec2(PixelToPhysical(100.f * m_cSelected), 0.f));
    m_pRowsForm->addChild(marker, 1);
    m_pMarker = marker;
}

// Draws the selected player from separate pictures for mount, weapon and body. All four icons are
// cleared first, since a new selection may use the weapon icon of the other sex or carry no weapon
// at all.
void CRankingList::_ShowPlayer()
{
    if (!m_pHorse || !m_pWeaponMale || !m_pWeaponFemale || !m_pBody) {
        _Fail("the player show form is null when want to clear it.");
        return;
    }
    for (CIcon* icon : {m_pHorse, m_pWeaponMale, m_pWeaponFemale, m_pBody}) icon->removeAllChildrenWithCleanup(true);
    if (m_pLevel) m_pLevel->setVisible(m_pSelected != nullptr);
    if (!m_pSelected) return;
    const RankingDataBase& r = *m_pSelected;
    CEquipment* weapon = nullptr;
    CEquipment* armour = nullptr;
    // The worn pieces come in no assumed order. Kind 1 is the weapon and kind 2 the armour, and if
    // a kind occurs twice the later piece is the one shown.
    for (CEquipment* e : r.vEquipInf) {
        if (!e) continue;
        if (e->GetKind() == 1) weapon = e;
        if (e->GetKind() == 2) armour = e;
    }
    if (weapon) {
        // Any cSex other than 1 takes the second branch, both for the picture folder and for the
        // icon that receives it.
        const bool male = r.cSex == 1;
        const std::string file =
            (male ? "player/player_print_weaponmale/player_print_weaponmale"
                  : "player/player_print_weaponfamale/player_print_weaponfamale") +
            weapon->GetResourceNum() + ".pvr.ccz";
        if (engine::Sprite* picture = SpriteOfFile(file))
            (male ? m_pWeaponMale : m_pWeaponFemale)->SetForeImage(picture);
        else
            ReportNoFileInfo("根据文件[%s]创建武器精灵失败", file.c_str());
    }
    // Armour decides the body picture by its resource number. Without armour the plain body is
    // used, number 1 for cSex 1 and number 2 otherwise.
    const std::string body =
        armour ? "player/player_print_player/player_print_player" + armour->GetResourceNum() + ".pvr.ccz"
        : r.cSex == 1 ? "player/player_print_player/player_print_player1.pvr.ccz"
                      : "player/player_print_player/player_print_player2.pvr.ccz";
    if (engine::Sprite* picture = SpriteOfFile(body))
        m_pBody->SetForeImage(picture);
    else
        ReportNoFileInfo("根据文件[%s]创建角色精灵失败", body.c_str());
    // Mount pictures are numbered from the grade less one, so grade 5 shows mounts/4. From 50 in
    // nHorseduangu the picture is 23 and from 100 it is 24, whatever the grade. The larger bound
    // is tested first, or 100 would also end at 23.
    const long long mount = r.nHorseduangu >= 100 ? 24 : r.nHorseduangu >= 50 ? 23 : r.nHorselayer - 1LL;
    std::string file = "mounts/" + std::to_string(mount) + ".pvr.ccz";
    engine::Files* files = engine::Files::getInstance();
    // A picture that does not exist on disk falls back to number 0. That also covers a grade of 0,
    // which gives the name mounts/-1.
    if (!files || !IsFileExsit(files->fullPathForFilename(file))) file = "mounts/0.pvr.ccz";
    if (engine::Sprite* picture = SpriteOfFile(file)) m_pHorse->SetForeImage(picture);
    if (m_pLevel) m_pLevel->SetText(Decimal(r.nLevel));
}

// Applies a worship reply to the records held. The fields are read in a fixed order of byte, byte,
// 64-bit id and int, and nothing is changed until all of them have been read.
void CRankingList::_ManageWorshipData(CDataParse& in)
{
    // Read only to move past it; the value is not used.
    in.ReadUINT8();
    const unsigned char used = in.ReadUINT8();
    const unsigned long long player = in.ReadINT_64();
    const int total = in.ReadINT();
    if (in.Failed()) {
        Sarnik::CLog::Log(kLog, "the worship reply is short: dropped");
        return;
    }
    // A count of 0 changes no record and leaves the hero's remaining number as it was; the redraw
    // below still runs.
    if (used != 0) {
        // The same player can be in both lists as separate records, so both are searched to the
        // end and each match is updated.
        for (std::vector<RankingDataBase*>* list : {&m_data.GetTop5(), &m_data.GetNear5()})
            for (RankingDataBase* r : *list)
                if (r->llPlayerid == player) {
                    r->nAllworshipnum = total;
                    r->cWorship = true;
                }
        // The reply carries the number used, while the hero stores the number left, hence the
        // subtraction from kWorshipMax.
        if (CRole* hero = CRole::GetInstance()) hero->SetLeftWorshipNum(static_cast<char>(kWorshipMax - used));
    }
    _ShowWorshipData();
}

// Shows the worship count of the selected player and sets the state of the worship button. It is
// called by the full redraw and also alone after a worship reply, so it checks for a placed window
// itself.
void CRankingList::_ShowWorshipData()
{
    if (!m_window.IsPlaced()) return;
    bool digits = true;
    for (CStaticImage* d : m_pWorshipDigits) digits = digits && d;
    // Resets the counter to 0 first, so that no count of an earlier selection remains when the
    // method leaves early or the new count has more than seven digits.
    if (digits) ShowPicNum(m_pWorshipDigits, 7, 0, 0);
    if (m_pWorship) m_pWorship->SetIsEnable(m_pSelected != nullptr);
    if (!m_pSelected || m_data.GetTop5().empty()) return;
    if (!m_pLeftNum || !digits) {
        _Fail("the static text wiget is null when want to set the warshipNum and max warshipNum.");
        return;
    }
    ShowPicNum(m_pWorshipDigits, 7, m_pSelected->nAllworshipnum, 0);
    // Without a hero the number left is 0, which disables the button further down.
    const unsigned char left = CRole::GetInstance() ? static_cast<unsigned char>(CRole::GetInstance()->GetLeftWorshipNum()) : 0;
    m_pLeftNum->SetText(Decimal(left) + "/" + Decimal(kWorshipMax));
    if (!m_pWorship) return;
    // With nothing left the button is disabled and no hint is considered. This comes before the
    // cWorship test, so it holds for players already worshipped as well.
    if (left == 0) {
        m_pWorship->SetIsEnable(false);
        return;
    }
    // A player already worshipped needs no prompt, so the hint effect is taken off while the
    // button stays enabled.
    if (m_pSelected->cWorship) {
        m_pWorship->RemoveHintEffect();
        return;
    }
    CGlobalData* globals = CGlobalData::GetInstance();
    const GlobalData* level = globals ? globals->GetGlobalData(1001) : nullptr;
    // The hint is added only when the hero's level has reached the value stored under global entry
    // 1001. A missing entry or hero means no hint.
    if (level && CRole::GetInstance() && CRole::GetInstance()->GetLevel() >= level->value)
        m_pWorship->AddHintEffect(static_cast<E_HINT_EFFECT_TYPE>(0), true);
}

// Sends the id of the selected player and changes nothing locally. The count, the cWorship mark
// and the number left are updated when the reply reaches _ManageWorshipData.
void CRankingList::_OnWorshipBtnClick(CWidget* widget)
{
    (void)widget;
    if (!m_pSelected) {
        _Fail("the select ranking data is null when want to worship it.");
        return;
    }
    CDataBuff request;
    request.PushInt(MsgId::kWorshipRequest);
    request.PushUInt64(m_pSelected->llPlayerid);
    SendMsgToServer(request.GetData(), static_cast<unsigned>(request.GetLength()));
}

// The first click on a row selects it, and a click on the row already selected opens the menu for
// that player. Both ways end in a full redraw.
void CRankingList::_OnItemInfoClick(CWidget* widget)
{
    // Stays -1 when no row matches. 0 could not serve for that, as it is the index of the first
    // row.
    int index = -1;
    for (const auto& row : m_rows)
        if (row.second == widget) index = row.first;
    if (index < 0) {
        _Fail("didn't get the index prefre to the select widget.");
        return;
    }
    if (index == m_cSelected) {
        CWidgetForm* row = m_rows[index];
        const engine::Size& size = row->getContentSize();
        // The centre of the row is worked out before the redraw at the end removes the row. It is
        // relative to the rows form and is converted to world coordinates for the menu.
        const engine::Vec2 local(row->getPosition().x + size.width / 2, row->getPosition().y + size.height / 2);
        OpenInterWin(m_pRowsForm ? m_pRowsForm->convertToWorldSpace(local) : local);
    } else {
        const std::vector<RankingDataBase*>* list = _ShownList();
        // The index comes from the drawn rows, so it is checked against the list before it is used
        // on it.
        if (!list || index >= static_cast<int>(list->size())) return;
        m_cSelected = static_cast<unsigned char>(index);
        m_pSelected = (*list)[static_cast<size_t>(index)];
    }
    // Rebuilds the rows, so widget and the pointers taken from m_rows must not be used after this
    // call.
    _RefreshUIData();
}

// Opens the menu of actions for the selected player at a point in world coordinates. Nothing opens
// for the hero's own record. The menu needs its calls in order: InitShow with the target, then the
// entries, then FinishShow with the place.
void CRankingList::OpenInterWin(const engine::Vec2& point)
{
    if (!m_pSelected) return;
    const unsigned long long heroId = CRole::GetInstance() ? CRole::GetInstance()->GetEntityID() : 0;
    if (m_pSelected->llPlayerid == heroId) return;
    CInterfaceFunEx* menu = CInterfaceFunEx::GetInstance();
    if (!menu || !menu->InitShow(m_pSelected->strPlayername, m_pSelected->llPlayerid, 3)) return;
    // The entries are added in the order written, so changing this list changes the sequence
    // handed to the menu.
    for (int type : {8, 0, 5, 6, 1, 7}) menu->AddFunction(type);
    menu->FinishShow(point.x, point.y, 0);
}

// ---- the middle forms ----

bool CRankingList::_PaneReady() const { return m_pSelected && !m_data.GetList(0).empty(); }

// Fills the three middle forms for the current ranking type. The pane methods return nothing and
// report their own failures, so one that cannot be built leaves its form empty while the others
// are still drawn.
void CRankingList::_ShowInfo()
{
    if (!m_pMid[0] || !m_pMid[1] || !m_pMid[2]) {
        _Fail("one of the mid three form is null when want to show.");
        return;
    }
    // Clears the old panes even when no new ones follow, so that an empty selection does not leave
    // another player's data on screen.
    for (CWidgetForm* form : m_pMid) form->removeAllChildrenWithCleanup(true);
    // The icons went with their panes.
    m_equipIcons.clear();
    m_petSkillIcons.clear();
    m_petSkills.clear();
    m_horseSkillIcons.clear();
    // The three panes of each ranking kind, left to right.
    using Pane = void (CRankingList::*)(CWidgetForm*);
    // Each entry ties a ranking type to the methods for its three forms. A new type needs an entry
    // here, a tab in kTabs and a case in _ShowList; a type without an entry leaves the forms
    // empty.
    static const struct {
        int type;
        Pane panes[3];
    } kPanes[] = {
        {2, {&CRankingList::_ShowInfoHorseShow, &CRankingList::_ShowInfoHorseAtt, &CRankingList::_ShowInfoHorseInfo}},
        {6, {&CRankingList::_ShowInfoPetShow, &CRankingList::_ShowInfoPetAtt, &CRankingList::_ShowInfoPetInfo}},
        {1, {&CRankingList::_ShowInfoFlag, &CRankingList::_ShowInfoPlayerAtt, &CRankingList::_ShowInfoPlayerEquip}},
        {3, {&CRankingList::_ShowInfoFlag, &CRankingList::_ShowInfoPlayerAtt, &CRankingList::_ShowInfoSkillInfo}},
        {5, {&CRankingList::_ShowInfoFlag, &CRankingList::_ShowInfoPlayerAtt, &CRankingList::_ShowInfoMKInfo}},
        {7, {&CRankingList::_ShowInfoFlag, &CRankingList::_ShowInfoPlayerAtt, &CRankingList::_ShowInfoFPInfo}},
    };
    for (const auto& kind : kPanes) {
        if (kind.type != m_nType) continue;
        for (int i = 0; i < 3; ++i) (this->*kind.panes[i])(m_pMid[i]);
        break;
    }
}

// Builds the banner pane with the guild name. Like most pane methods it attaches the pane as its
// last step, so an early return leaves the form empty and not half filled.
void CRankingList::_ShowInfoFlag(CWidgetForm* form)
{
    if (!_PaneReady()) return;
    if (!form) {
        _Fail("_ShowInfoFlag:parameter is wrong.");
        return;
    }
    CWidgetForm* pane = CWidgetForm::Node("ui/top_bangqi.ui");
    if (!pane) {
        _Fail("init flag ui failed.");
        return;
    }
    CIcon* icon = ChildOf<CIcon>(pane, "icon_bq");
    CStaticText* name = ChildOf<CStaticText>(pane, "static_txt_mc");
    if (!icon || !name) {
        _Fail("get child of flag ui failed.");
        return;
    }
    const char* file = "player/player_print_qizhi/player_print_qizhi0.pvr.ccz";
    if (engine::Sprite* banner = SpriteOfFile(file))
        icon->SetForeImage(banner);
    else
        ReportNoFileInfo("根据文件[%s]创建旗帜精灵失败", file);
    // Players without a guild get a fixed text in place of the name.
    name->SetText(m_pSelected->strGuildName.empty() ? UIText(103320001) : m_pSelected->strGuildName);
    form->addChild(pane);
}

// Builds the attribute pane of the selected player. All nine attributes must be in the record: one
// missing type is reported and the pane is not attached, unlike the mount pane, which accepts
// missing values.
void CRankingList::_ShowInfoPlayerAtt(CWidgetForm* form)
{
    if (!_PaneReady()) return;
    if (!form) {
        _Fail("_ShowInfoPlayerAtt:parameter is wrong.");
        return;
    }
    CWidgetForm* pane = CWidgetForm::Node("ui/top_jueseshuxing.ui");
    if (!pane) {
        _Fail("init player attibute ui failed.");
        return;
    }
    CStaticText* name = ChildOf<CStaticText>(pane, "static_txt_me");
    CStaticText* values[9] = {};
    const bool complete = AttValues(pane, false, values);
    if (!name || !complete) {
        _Fail("get child of player attribute ui failed.");
        return;
    }
    CStaticImage* digits[7] = {};
    for (int i = 0; i < 7; ++i) {
        // Collected from _07 down to _01, so that the units picture comes first.
        digits[i] = ChildOf<CStaticImage>(pane, "currency_num_levelup_0" + std::to_string(7 - i));
        if (!digits[i]) {
            _Fail("get fight power img of player attribute ui failed.");
            return;
        }
    }
    if (!_SetAttLabels(pane, false)) return;
    name->SetText(m_pSelected->strPlayername);
    for (int i = 0; i < 9; ++i) {
        const auto found = m_pSelected->vAttributes.find(kAttRows[i].type);
        if (found == m_pSelected->vAttributes.end()) {
            _Fail("set static text failed while finding a attribute in _mPlayerAtt");
            return;
        }
        values[i]->SetText(Decimal(found->second));
    }
    ShowPicNum(digits, 7, m_pSelected->nFightPower, 0);
    form->addChild(pane);
}

// Shows the worn equipment of a record from the level ranking, one icon for each piece whose kind
// has a slot.
void CRankingList::_ShowInfoPlayerEquip(CWidgetForm* form)
{
    if (!_PaneReady() || !form) return;
    if (m_pSelected->RankingType() != 0) {
        _Fail("the selected ranking data is not lv when show player equip.");
        return;
    }
    CWidgetForm* pane = CWidgetForm::Node("ui/top_zhuangbei.ui");
    if (!pane) {
        _Fail("init player equip ui faled.");
        return;
    }
    CStaticImage* slots[10] = {};
    for (int k = 1; k <= 10; ++k) {
        // The names carry a two-digit slot number and a closing 1: slot 3 is top_grid_031 and slot
        // 10 is top_grid_101.
        const std::string name = std::string("top_grid_") + (k < 10 ? "0" : "") + std::to_string(k) + "1";
        slots[k - 1] = ChildOf<CStaticImage>(pane, name);
        if (!slots[k - 1]) {
            _Fail("get child widget of player equip failed.");
            return;
        }
    }
    engine::SpriteBatch* batches[3] = {};
    if (!_AddIconBatches(pane, batches)) return;
    m_equipIcons.clear();
    const std::vector<CEquipment*>& worn = m_pSelected->vEquipInf;
    for (size_t i = 0; i < worn.size(); ++i) {
        const int kind = worn[i] ? worn[i]->GetKind() : 0;
        // Kinds without a slot get no icon, but keep their place: the key is the index the tip is looked up by.
        if (kind < 1 || kind > 10) continue;
        // Kinds start at 1 and the slot array at 0, hence kind - 1. The key is the position in
        // vEquipInf and not the kind.
        _AddEquipIcon(pane, batches, slots[kind - 1], worn[i], true, static_cast<int>(i));
    }
    form->addChild(pane);
}

// Creates three sprite batches for the item icons, for background, icon and foreground, each tied
// to one texture. On failure the batches made so far are already children of the pane, so the
// caller has to give up the pane as a whole.
bool CRankingList::_AddIconBatches(CWidgetForm* pane, engine::SpriteBatch* (&batches)[3]) const
{
    static const char* const kBatchFiles[3] = {"ui/currency2.pvr", "icon/icon_01.pvr.ccz", "ui/currency1.pvr"};
    static const char* const kBatchFailures[3] = {"the back batchNode is init failed.", "the icon batchNode is init failed.",
                                                  "the forhead batchNode is init failed."};
    for (int i = 0; i < 3; ++i) {
        engine::Texture* texture = engine::TextureCache::getInstance()->addImage(kBatchFiles[i]);
        batches[i] = texture ? engine::SpriteBatch::createWithTexture(texture) : nullptr;
        if (!batches[i]) {
            _Fail(kBatchFailures[i]);
            return false;
        }
        // With the anchor at the origin and no offset, positions inside the batches match
        // positions in the pane, which the icon coordinates depend on.
        batches[i]->setAnchorPoint(engine::Vec2(0.f, 0.f));
        pane->addChild(batches[i]);
    }
    return true;
}

void CRankingList::_AddEquipIcon(CWidgetForm* pane, engine::SpriteBatch* const (&batches)[3], CStaticImage* slot,
                                 CEquipment* piece, bool refresh, int key)
{
    // The icon is placed by the centre of its slot: a slot at x 10 with width 60 gives 40. The
    // result is converted to design pixels, the unit passed to the icon box.
    const engine::Size& size = slot->getContentSize();
    SItemIconBoxParam param(batches[0], batches[1], batches[2], PhysicalToPixel(slot->getPosition().x + size.width / 2),
                            PhysicalToPixel(slot->getPosition().y + size.height / 2));
    CItemIconBox* box = CItemIconBox::Node(&param);
    if (!box) {
        _Fail("the pox is null when want to binding a equipment.");
        return;
    }
    box->Binding(piece);
    // Asked for by the player's equipment pane and left out by the mount pane.
    if (refresh) box->FlashUI();
    box->SetClickOnceListener(this, static_cast<WidgetCallBackOf>(&CRankingList::_OnEquipIconClick));
    pane->addChild(box);
    // Remembers which list entry the icon stands for, so that _OnEquipIconClick can find the piece
    // for its tip.
    m_equipIcons[key] = box;
}

void CRankingList::_OnEquipIconClick(CWidget* widget)
{
    if (!m_pSelected) {
        _Fail("the select ranking data is null when want to worship it.");
        return;
    }
    int index = 0;
    for (const auto& icon : m_equipIcons)
        if (icon.second == widget) index = icon.first;
    const std::vector<CEquipment*>* list = nullptr;
    // The same icon map serves two panes, so the ranking type decides which list the index belongs
    // to. For type 2 it is the mount's equipment and for type 1 the player's; other types have no
    // equipment icons.
    if (m_nType == 2) {
        const RankingDataHorse* horse = dynamic_cast<const RankingDataHorse*>(m_pSelected);
        if (!horse) {
            _Fail("the select _pHorseDat data is null when want to worship it.");
            return;
        }
        list = &horse->vHorseequipinfo;
    } else if (m_nType == 1) {
        list = &m_pSelected->vEquipInf;
    }
    if (!list || index >= static_cast<int>(list->size())) return;
    if (CTipsMgr* tips = CTipsMgr::GetInstance()) tips->ShowTips((*list)[static_cast<size_t>(index)], 2, 0);
}

// Splits the fight power of the selected player into three numbers, from attributes, equipment and
// skills.
void CRankingList::_ShowInfoFPInfo(CWidgetForm* form)
{
    if (!_PaneReady() || !form) return;
    const RankingDataFP* fp =
        _Selected<RankingDataFP>(7, "the selected ranking data is not fight power when to show it",
                                 "the select data exchange to fight power data failed.");
    if (!fp)
        return;
    CWidgetForm* pane = CWidgetForm::Node("ui/top_zhandouli.ui");
    if (!pane) {
        _Fail("init fight power ui failed.");
        return;
    }
    static const char* const kSuffix[3] = {"", "1", "11"};
    const int numbers[3] = {fp->nAttrfightPower, fp->nEquipfightPower, fp->nSkillfightPower};
    CStaticImage* rows[3][7] = {};
    for (int row = 0; row < 3; ++row)
        for (int i = 0; i < 7; ++i) {
            // The three rows differ only in the end of the widget name: the units picture is
            // currency_no_1_07 in the first row, currency_no_1_071 in the second and
            // currency_no_1_0711 in the third.
            rows[row][i] = ChildOf<CStaticImage>(pane, "currency_no_1_0" + std::to_string(7 - i) + kSuffix[row]);
            if (!rows[row][i]) {
                _Fail("get child of fight power ui failed.");
                return;
            }
        }
    for (int row = 0; row < 3; ++row) ShowPicNum(rows[row], 7, numbers[row], 1);
    form->addChild(pane);
}

// Shows when, where and on which monster the best kill streak ended.
void CRankingList::_ShowInfoMKInfo(CWidgetForm* form)
{
    if (!_PaneReady() || !form) return;
    const RankingDataMK* mk = _Selected<RankingDataMK>(5, "the selected ranking data is not multi kill when to show it",
                                                       "the select data exchange to multi kill data failed.");
    if (!mk)
        return;
    CWidgetForm* pane = CWidgetForm::Node("ui/top_lianzhan.ui");
    if (!pane) {
        _Fail("init multi kill ui failed.");
        return;
    }
    CStaticText* date = ChildOf<CStaticText>(pane, "static_txt_dzsj");
    CStaticText* map = ChildOf<CStaticText>(pane, "static_txt_dcdd1");
    CStaticText* place = ChildOf<CStaticText>(pane, "static_txt_dzdd2");
    CStaticText* monster = ChildOf<CStaticText>(pane, "static_txt_jsgw");
    if (!date || !map || !place || !monster) {
        _Fail("get child of multi kill ui failed.");
        return;
    }
    // Shown even when a name below cannot be found.
    form->addChild(pane);
    date->SetText(mk->nMaxEventcutTime);
    std::string mapName;
    // The map name stays empty when there is no map object or the id is unknown, and the
    // coordinates are shown all the same.
    if (GameMap* current = GameMap::GetInstance())
        if (const CDMapItem* item = current->GetDMapResInfo()->GetDMapItem(mk->nEvencutmapid))
            mapName = item->GetMapName();
    map->SetText(mapName);
    place->SetText("(" + Decimal(mk->nEvencutmapx) + "," + Decimal(mk->nEvencutmapy) + ")");
    CTempletMgr* templates = CTempletMgr::GetInstance();
    const CEntity* tpl =
        templates
            ? dynamic_cast<const CEntity*>(templates->GetTempletObj(ECT_MONSTER, static_cast<unsigned int>(mk->nEvencutmonid)))
            : nullptr;
    if (tpl) {
        monster->SetText(tpl->GetName());
    } else {
        ReportNoFileInfo("%s", kReport);
        // The ids are widened to long long so that the arguments match the %lld of the format
        // whatever their own types are.
        Sarnik::CLog::Log(kLog, "get the last multi kill monster infor failed.monsterid:%lld, playerId:%lld",
                          static_cast<long long>(mk->nEvencutmonid), static_cast<long long>(mk->llPlayerid));
    }
}

void CRankingList::_ShowInfoSkillInfo(CWidgetForm* form)
{
    if (!_PaneReady() || !form) return;
    const RankingDataSkill* skill = _Selected<RankingDataSkill>(
        3, "the selected ranking data is not skill when to show it", "the select data exchange to skill data failed.");
    if (!skill)
        return;
    CWidgetForm* pane = CWidgetForm::Node("ui/top_wugong.ui");
    if (!pane) {
        _Fail("init skill ui failed.");
        return;
    }
    const int numbers[4] = {skill->nMoziSkillLevel, skill->nMozibackSkillLevel, skill->nLongyuanSkillLevel,
                            skill->nLongyuanbackSkillLevel};
    CStaticImage* rows[4][3] = {};
    for (int row = 0; row < 4; ++row)
        for (int i = 0; i < 3; ++i) {
            // Names count down so that the units picture comes first. Even rows use 3 to 1 and odd
            // rows 6 to 4, and the last two rows repeat the number as a suffix: row 1 starts at
            // currency_bloodnum_06, row 3 at currency_bloodnum_06_6.
            const int d = (row % 2 == 0 ? 3 : 6) - i;
            const std::string name =
                "currency_bloodnum_0" + std::to_string(d) + (row >= 2 ? "_" + std::to_string(d) : std::string());
            rows[row][i] = ChildOf<CStaticImage>(pane, name);
            if (!rows[row][i]) {
                _Fail("get child of skill ui failed.");
                return;
            }
        }
    // Three pictures per row allow levels up to 999; ShowPicNum reports a larger one and leaves
    // that row unchanged.
    for (int row = 0; row < 4; ++row) ShowPicNum(rows[row], 3, numbers[row], 0);
    form->addChild(pane);
}

// ---- the pet panes ----

const RankingDataPet* CRankingList::_SelectedPet(const char* notType) const
{
    return _Selected<RankingDataPet>(6, notType, "the select data exchange to pet data failed.");
}

// Shows the name and portrait of the selected pet, both taken from its template and not from the
// ranking record.
void CRankingList::_ShowInfoPetShow(CWidgetForm* form)
{
    if (!_PaneReady() || !form) return;
    const RankingDataPet* pet = _SelectedPet("the selected ranking data is not pet when show player equip.");
    if (!pet) return;
    CWidgetForm* pane = CWidgetForm::Node("ui/top_meiren.ui");
    if (!pane) {
        _Fail("init pet show ui failed.");
        return;
    }
    CIcon* picture = ChildOf<CIcon>(pane, "icon_mr");
    CStaticText* name = ChildOf<CStaticText>(pane, "static_txt_mc");
    if (!picture || !name) {
        _Fail("get child of pet show ui failed.");
        return;
    }
    CPet* tpl = PetTemplate(pet->nPetmodelId);
    if (!tpl) {
        _Fail("get pet info form templete manager failed.");
        return;
    }
    name->SetText(tpl->GetName());
    // Without template attributes there is no portrait id, and the pane is then shown with the
    // name alone.
    if (const CPetTemplateAttribute* attrib = tpl->GetTemplateAttrib()) {
        engine::Files* files = engine::Files::getInstance();
        std::string file = "pet_show/" + Decimal(attrib->GetPortraitID()) + ".png.bt";
        if (files) file = files->fullPathForFilename(file);
        // A portrait missing on disk is replaced by number 0. The test uses the full path, because
        // the plain name has been resolved just before.
        if (!files || !IsFileExsit(file)) file = "pet_show/0.png.bt";
        engine::Sprite* sprite = SpriteOfFile(file);
        // Without a picture the pane stays away, unreported.
        if (!sprite) return;
        picture->SetForeImage(sprite);
    }
    form->addChild(pane);
}

// Shows the attributes a pet of this template has at the recorded level, and up to three
// attributes it adds to its owner. The record holds no finished values for the first group, so
// they are computed on a temporary copy of the template.
void CRankingList::_ShowInfoPetAtt(CWidgetForm* form)
{
    if (!_PaneReady() || !form) return;
    const RankingDataPet* pet = _SelectedPet("the selected ranking data is not pet when show player equip.");
    if (!pet) return;
    CWidgetForm* pane = CWidgetForm::Node("ui/top_meirenshuxing.ui");
    if (!pane) {
        _Fail("init pet add attribute ui failed.");
        return;
    }
    static const char* const kValues[5] = {"static_txt_smsz", "static_txt_gjsz", "static_txt_bjsz", "static_txt_sbsz",
                                           "static_txt_gssz"};
    static const char* const kAdded[3] = {"static_txt_shengming2", "static_txt_gongji2", "static_txt_baoji2"};
    CStaticText* values[5] = {};
    CStaticText* added[3] = {};
    // The units picture _02 comes first, as ShowPicNum fills from the right.
    CStaticImage* digits[2] = {ChildOf<CStaticImage>(pane, "currency_no_1_02"),
                               ChildOf<CStaticImage>(pane, "currency_no_1_01")};
    bool complete = digits[0] && digits[1];
    // The lookup stands before the && so that it runs for every widget, also after one is missing.
    for (int i = 0; i < 5; ++i) complete = (values[i] = ChildOf<CStaticText>(pane, kValues[i])) && complete;
    for (int i = 0; i < 3; ++i) complete = (added[i] = ChildOf<CStaticText>(pane, kAdded[i])) && complete;
    if (!complete) {
        _Fail("get child widget of pet add attribute ui failed.");
        return;
    }
    static const Label kPetLabels[7] = {{"static_txt_mrsx", 103310024},     {"static_txt_shengming", 103310025},
                                        {"static_txt_gongji", 103310026},   {"static_txt_baoji", 103310027},
                                        {"static_txt_shanbi", 103310028},   {"static_txt_gongsu", 103310029},
                                        {"static_txt_weizhuren", 103310030}};
    for (const Label& l : kPetLabels)
        if (!_SetLabel(pane, l.name, l.text)) return;
    CTempletMgr* templates = CTempletMgr::GetInstance();
    // The values of the level go to a copy: the template itself is shared by every reader.
    std::unique_ptr<ITemplet> made(PetTemplate(pet->nPetmodelId) && templates
                                       ? templates->CreateObjectBySpcTP(
                                             ECT_PET, static_cast<unsigned int>(pet->nPetmodelId), ECT_PET, nullptr)
                                       : nullptr);
    CPet* copy = dynamic_cast<CPet*>(made.get());
    if (!copy) {
        ReportNoFileInfo("%s", kReport);
        Sarnik::CLog::Log(kLog, "get pet data from templete manager failed.TempleteId:%d", pet->nPetmodelId);
        return;
    }
    // A copy does not carry the template id its level rows are keyed by.
    copy->SetTempleteId(static_cast<unsigned int>(pet->nPetmodelId));
    // Must run before the values below are read, as it computes them for the given level.
    copy->FlashTPAttribByLv(static_cast<unsigned char>(pet->nPetlevel));
    const long long shown[5] = {copy->GetMaxpHP(), copy->GetAttack(), copy->GetCrit(), copy->GetDodge(),
                                copy->GetAttackSpeed()};
    for (int i = 0; i < 5; ++i) values[i]->SetText(Decimal(shown[i]));
    size_t row = 0;
    for (const std::pair<int, int>& a : pet->vPetAddAttr) {
        // There are three lines for added attributes. A fourth is reported and the rest ignored,
        // while the pane with the first three is still shown.
        if (row >= 3) {
            _Fail("the attribute is too more to show");
            break;
        }
        int label = 0;
        switch (a.first) {
        case 8: label = 103320006; break;
        case 9: label = 103320007; break;
        case 11: label = 103320002; break;
        case 12: label = 103320003; break;
        case 13: label = 103320005; break;
        case 14: label = 103320004; break;
        // An attribute type without a caption is shown as a bare number and still takes up a line.
        default: break;
        }
        added[row++]->SetText((label ? UIText(label) : std::string()) + Decimal(a.second));
    }
    ShowPicNum(digits, 2, pet->nPethtcount, 1);
    form->addChild(pane);
}

// Common frame of the pet and mount skill panes. It hands back the pane with its two captions set
// and the level text, bar and scroll area in the reference parameters; these may be used only when
// the result is not null. The pane is not attached, so the caller has to fill it and add it to a
// form.
CWidgetForm* CRankingList::_SkillPane(const char* layoutFailure, int title, int caption, CStaticText*& level,
                                      CProgressUI*& bar, CScrollWidget*& scroll) const
{
    CWidgetForm* pane = CWidgetForm::Node("ui/top_jinengtongyong.ui");
    if (!pane) {
        _Fail(layoutFailure);
        return nullptr;
    }
    CStaticText* name = ChildOf<CStaticText>(pane, "static_txt_mc");
    CStaticText* skills = ChildOf<CStaticText>(pane, "static_txt_mrjn2");
    level = ChildOf<CStaticText>(pane, "static_txt_mrdj");
    bar = ChildOf<CProgressUI>(pane, "top_frame_load1");
    scroll = ChildOf<CScrollWidget>(pane, "flip_area_jinenggezhi");
    if (!name || !skills || !level || !bar || !scroll) {
        _Fail("get child of skill ui failed.");
        return nullptr;
    }
    // The two arrow pictures are not part of the check above, so the scroll area may receive null
    // for either of them.
    scroll->SetContainerMark(ChildOf<CStaticImage>(pane, "currency_icon_left1"),
                             ChildOf<CStaticImage>(pane, "currency_icon_right1"));
    name->SetText(UIText(title));
    skills->SetText(UIText(caption));
    return pane;
}

// Shows the pet's level against the highest level of its template and its skills in a scrolling
// grid.
void CRankingList::_ShowInfoPetInfo(CWidgetForm* form)
{
    if (!_PaneReady() || !form) return;
    const RankingDataPet* pet = _SelectedPet("the selected ranking data is not Pet when show horse skill.");
    if (!pet) return;
    CStaticText* level = nullptr;
    CProgressUI* bar = nullptr;
    CScrollWidget* scroll = nullptr;
    CWidgetForm* pane = _SkillPane("init horse skill ui failed.", 103320008, 103320009, level, bar, scroll);
    if (!pane) return;
    CPet* tpl = PetTemplate(pet->nPetmodelId);
    if (!tpl) {
        _Fail("get pet failed in templete manager.");
        return;
    }
    const CPetTemplateAttribute* attrib = tpl->GetTemplateAttrib();
    if (!attrib) {
        _Fail("get pet templete data failed.");
        return;
    }
    const int most = attrib->GetMaxLv();
    level->SetText(Decimal(pet->nPetlevel) + "/" + Decimal(most));
    // Level 30 of 80 gives 3000 / 80 = 37 percent, rounded down, and a highest level of 0 leaves
    // the bar empty.
    bar->SetPercentage(Percent(pet->nPetlevel, most));
    CWidgetForm* container = CWidgetForm::Node("ui/itemsbar.ui");
    if (!container) {
        _Fail("init filp area 's container failed.");
        return;
    }
    m_petSkillIcons.clear();
    m_petSkills.clear();
    const std::vector<SSkillInfo>& list = pet->vPetskillinfolist;
    // Half the number of skills plus one, so two rows always have at least one free cell: 4 or 5
    // skills take 3 columns, which is 6 cells. Fewer than 2 skills still get 2 columns.
    const int columns = std::max(2, static_cast<int>(list.size() / 2 + 1));
    size_t next = 0;
    BuildSkillGrid(container, columns, false, this, static_cast<WidgetCallBackOf>(&CRankingList::_OnSkillIconClick),
                   [&](CWidgetForm*, CIcon* icon, CStaticText*, int cell) {
                       // After the last skill the cell stays as an empty square without an entry
                       // in the maps. Returning true keeps the grid going.
                       if (next >= list.size()) return true;
                       const SSkillInfo& skill = list[next++];
                       icon->SetForeImage("skill_60_" + Decimal(skill.nSkillId) + ".png");
                       // The icon and the skill are stored under the same cell number, which is
                       // how a click finds the skill behind a widget.
                       m_petSkillIcons[cell] = icon;
                       // Kept by value, so the tip does not need the record after the grid is
                       // built.
                       SSkillInfo kept;
                       kept.llInstanceId = skill.llInstanceId;
                       kept.nSkillId = skill.nSkillId;
                       kept.nLevel = skill.nLevel;
                       m_petSkills[cell] = kept;
                       return true;
                   });
    scroll->SetContainer(container);
    form->addChild(pane);
}

// Finds the cell of the clicked icon first and then the skill stored under that number. A widget
// that is not in the map, as with an empty cell, ends in a report and no tip.
void CRankingList::_OnSkillIconClick(CWidget* widget)
{
    if (!widget) {
        _Fail("the clicked widget is null when call its call back funtion.");
        return;
    }
    int index = -1;
    for (const auto& icon : m_petSkillIcons)
        if (icon.second == widget) index = icon.first;
    if (index < 0) {
        _Fail("did not find the clicked skill's index.");
        return;
    }
    const auto skill = m_petSkills.find(index);
    if (index >= static_cast<int>(m_petSkills.size()) || skill == m_petSkills.end()) {
        _Fail("the found selected skill is out of the index to skill 's size;");
        return;
    }
    const engine::Size& size = widget->getContentSize();
    // The tip is given the centre of the icon, which is its position plus half its size.
    const engine::Vec2 at = widget->getPosition() + engine::Vec2(size.width / 2, size.height / 2);
    if (CTipsMgr* tips = CTipsMgr::GetInstance()) tips->ShowPetSkillTips(skill->second.nSkillId, at);
}

// ---- the mount panes ----

const RankingDataHorse* CRankingList::_SelectedHorse(const char* notType) const
{
    return _Selected<RankingDataHorse>(2, notType, "the select data exchange to horse data failed.");
}

// Shows the mount's name and grade pictures, its potential and its four pieces of equipment.
void CRankingList::_ShowInfoHorseShow(CWidgetForm* form)
{
    if (!_PaneReady() || !form) return;
    const RankingDataHorse* horse = _SelectedHorse("the selected ranking data is not hose when show horse.");
    if (!horse) return;
    CWidgetForm* pane = CWidgetForm::Node("ui/top_zuoqizhuangbei.ui");
    if (!pane) {
        _Fail("init horse show ui failed.");
        return;
    }
    // The order follows the equipment kinds 20 to 23, because the slot is picked by kind - 20.
    static const char* const kSlots[4] = {"top_grid_aj1", "top_grid_dj1", "top_grid_js1", "top_grid_tt1"};
    CIcon* name = ChildOf<CIcon>(pane, "icon_zqmc");
    CIcon* grade = ChildOf<CIcon>(pane, "icon_zuoqijieji");
    CStaticImage* digits[5] = {};
    CStaticImage* slots[4] = {};
    bool complete = name && grade;
    for (int i = 0; i < 5; ++i)
        complete = (digits[i] = ChildOf<CStaticImage>(pane, "currency_no_1_0" + Decimal(5 - i))) && complete;
    for (int i = 0; i < 4; ++i) complete = (slots[i] = ChildOf<CStaticImage>(pane, kSlots[i])) && complete;
    if (!complete) {
        _Fail("get child of horse show ui failed.");
        return;
    }
    engine::SpriteFrameCache* frames = engine::SpriteFrameCache::getInstance();
    // Pictures are numbered from the grade less one: grade 3 uses mounts_horsename_2.png and
    // currency_level_2.png.
    const std::string shown = Decimal(static_cast<long long>(horse->nHorselayer) - 1);
    const std::string nameFrame = "mounts_horsename_" + shown + ".png";
    // The sheet with the mount names is loaded when the frame is first needed; once the frame is
    // in the cache this step is skipped.
    if (!frames->spriteFrameByName(nameFrame)) frames->addSpriteFramesWithFile("ui/mounts.plist");
    const std::string gradeFrame = "currency_level_" + shown + ".png";
    for (const std::pair<CIcon*, const std::string*>& picture : {std::make_pair(name, &nameFrame),
                                                               std::make_pair(grade, &gradeFrame)}) {
        // The frame is looked up before the sprite is made, so a missing name leads to a report
        // with that name and the pane is not shown.
        engine::Sprite* sprite = frames->spriteFrameByName(*picture.second)
                                     ? engine::Sprite::createWithSpriteFrameName(*picture.second)
                                     : nullptr;
        if (!sprite) {
            ReportNoFileInfo("%s", kReport);
            Sarnik::CLog::Log(kLog, "no sprite frame named:%s", picture.second->c_str());
            return;
        }
        picture.first->SetBackImage(sprite);
    }
    const SHorseBasic* basic = HorseBasic(horse->nHorselayer);
    if (!basic) {
        FailHorseBasic(horse->nHorselayer);
        return;
    }
    ShowPicNum(digits, 5, basic->nPotential, 1);
    engine::SpriteBatch* batches[3] = {};
    if (!_AddIconBatches(pane, batches)) return;
    m_equipIcons.clear();
    const std::vector<CEquipment*>& pieces = horse->vHorseequipinfo;
    for (size_t i = 0; i < pieces.size(); ++i) {
        const int kind = pieces[i] ? pieces[i]->GetKind() : 0;
        // Kinds without a slot get no icon, but keep their place: the key is the index the tip is looked up by.
        if (kind < 20 || kind > 23) continue;
        _AddEquipIcon(pane, batches, slots[kind - 20], pieces[i], false, static_cast<int>(i));
    }
    form->addChild(pane);
}

// Shows the attributes the mount adds. Types that the record does not contain keep the text of the
// layout, and types without a row on this pane are passed over.
void CRankingList::_ShowInfoHorseAtt(CWidgetForm* form)
{
    if (!_PaneReady() || !form) return;
    const RankingDataHorse* horse =
        _SelectedHorse("the selected ranking data is not hose when show horse add attribute.");
    if (!horse) return;
    CWidgetForm* pane = CWidgetForm::Node("ui/top_zuoqizengjiashuxing.ui");
    if (!pane) {
        _Fail("init horse add attribute ui failed.");
        return;
    }
    CStaticText* values[9] = {};
    if (!AttValues(pane, true, values)) {
        _Fail("get child of horse add attribute ui failed.");
        return;
    }
    if (!_SetLabel(pane, "static_txt_me", 103310031)) return;
    if (!_SetAttLabels(pane, true)) return;
    for (const auto& added : horse->mapHorseAddAtt)
        for (int i = 0; i < 9; ++i)
            if (values[i] && kAttRows[i].type == added.first) values[i]->SetText(Decimal(added.second));
    form->addChild(pane);
}

// Shows the mount's level against the cap of its grade and its skills with their levels. Skills
// the grade has not opened yet are darkened but still listed.
void CRankingList::_ShowInfoHorseInfo(CWidgetForm* form)
{
    if (!_PaneReady() || !form) return;
    const RankingDataHorse* horse = _SelectedHorse("the selected ranking data is not hose when show horse skill.");
    if (!horse) return;
    CStaticText* level = nullptr;
    CProgressUI* bar = nullptr;
    CScrollWidget* scroll = nullptr;
    CWidgetForm* pane = _SkillPane("init horse skill ui failed.", 103320010, 103320011, level, bar, scroll);
    if (!pane) return;
    const SHorseBasic* basic = HorseBasic(horse->nHorselayer);
    if (!basic) {
        FailHorseBasic(horse->nHorselayer);
        return;
    }
    level->SetText(Decimal(horse->nHorselevel) + "/" + Decimal(basic->cLevelCap));
    bar->SetPercentage(Percent(horse->nHorselevel, basic->cLevelCap));
    CWidgetForm* container = CWidgetForm::Node("ui/itemsbar.ui");
    if (!container) {
        _Fail("init filp area 's container failed.");
        return;
    }
    m_horseSkillIcons.clear();
    CHorseDataMgr* horses = CHorseDataMgr::GetInstance();
    const std::vector<SHorseSkillInfo>& list = horse->vSkillinfolist;
    // Half the number of skills rounded up, with at least 2 columns: 5 skills take 3 columns and 4
    // take 2, which fills the grid exactly.
    const int columns = std::max(2, static_cast<int>((list.size() + 1) / 2));
    size_t next = 0;
    const bool whole = BuildSkillGrid(
        container, columns, true, this, static_cast<WidgetCallBackOf>(&CRankingList::_OnHorseSkillIconClick),
        [&](CWidgetForm* cell, CIcon* icon, CStaticText* text, int) {
            // Cells after the last skill stay empty, and the grid is still carried through to its
            // end.
            if (next >= list.size()) return true;
            const SHorseSkillInfo& skill = list[next++];
            icon->SetForeImage("skill_60_" + Decimal(skill.nSkill) + ".png");
            // Keyed by the skill id and not by the cell, so a click gives the id for the tip
            // directly. An id that came twice would keep the later icon.
            m_horseSkillIcons[skill.nSkill] = icon;
            text->SetText(Decimal(skill.nSkillLevel) + "/" + Decimal(basic->cSkillLevelCap));
            const SHorseSkill* row = horses ? horses->GetHorseSkill(skill.nSkill) : nullptr;
            // A skill without a data row gives up the whole grid, because its opening grade cannot
            // be told.
            if (!row) return false;
            // Not open at this grade yet.
            if (row->cOpenGrade > horse->nHorselayer) {
                const engine::Size& size = cell->getContentSize();
                if (engine::ColorLayer* dark =
                        engine::ColorLayer::create(engine::Color4B(0, 0, 0, 180), size.width, size.height))
                    cell->addChild(dark, icon->getZOrder() + 1);
            }
            return true;
        });
    if (!whole) {
        // The pane stays away and its icons with it.
        m_horseSkillIcons.clear();
        return;
    }
    scroll->SetContainer(container);
    form->addChild(pane);
}

// Looks the icon up and shows the tip for the skill id it is stored under. An icon that is not
// found, such as that of an empty cell, is reported.
void CRankingList::_OnHorseSkillIconClick(CWidget* widget)
{
    if (!widget) {
        _Fail("the clicked widget is null when call its call back funtion.");
        return;
    }
    for (const auto& icon : m_horseSkillIcons)
        if (icon.second == widget) {
            const engine::Size& size = widget->getContentSize();
            const engine::Vec2 at = widget->getPosition() + engine::Vec2(size.width / 2, size.height / 2);
            if (CTipsMgr* tips = CTipsMgr::GetInstance()) tips->ShowPetSkillTips(icon.first, at);
            return;
        }
    _Fail("did not find the clicked skill's index.");
}

} // namespace Dax
