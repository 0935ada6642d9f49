/*
 * Fills a mount page and its skill grid from data handed in by the caller; it keeps no state of
 * its own. SHorsePage::Find looks up the widgets, and the Set functions then write pictures, grade
 * and attribute values into those that were found. The skill part has an order:
 * CreateHorseSkillGrid makes the cells and the picture layer, ShowSpecialHorseSkills takes the
 * first cells, and ShowHorseSkills goes on from the index it is given. Both record the skill id in
 * the entry, which is what ShowHorseSkillTip uses to choose a tip.
 */
#include "Logic/OtherPlayer/HorsePage.h"

#include <string>

#include "Config/CEquipment.h"
#include "Config/EffectInfoMgr.h"
#include "Config/HorseData.h"
#include "Config/LanguageWordsMgr.h"
#include "Config/UITextFormat.h"
#include "Eneity/PlayHorseInfo.h"
#include "Engine/Files.h"
#include "Engine/Sprite.h"
#include "Engine/SpriteBatch.h"
#include "Engine/SpriteFrameCache.h"
#include "Engine/TextureCache.h"
#include "Logic/Mount/HorseAttrValues.h"
#include "Logic/OtherPlayer/SeeOtherInfoShared.h"
#include "Logic/Tips/TipsMgr.h"
#include "SDK/core/CDataBuff.h"
#include "SDK/gui/CIcon.h"
#include "SDK/gui/CProgressUI.h"
#include "SDK/gui/CStaticImage.h"
#include "SDK/gui/CStaticText.h"
#include "SDK/gui/CWidgetForm.h"
#include "ShowObject/OneAnimationShow.h"
#include "Utility/FileExist.h"
#include "Utility/SkillBuffInfo.h"

namespace Dax {

namespace {

const char* const kCellLayout = "ui/player_mounts_jinengtubiao.ui";
const int kSpecialSkills[3] = {25207, 25208, 40303};
const int kLevelAlign = 40;
const int kHintAlign = 34;

// Row a names the widgets for attribute a, so the row order must match the order in which
// HorseAttrValues writes its results; swapping two rows would put numbers beside the wrong
// captions.
const struct {
    const char* value;
    const char* label;
    int text;
} kRows[kHorseAttrs] = {
    {"static_txt_smsz", "static_txt_zqsm", 100210023}, {"static_txt_nlsz", "static_txt_zqnl", 100210022},
    {"static_txt_tlsz", "static_txt_zqtl", 100210021}, {"static_txt_bjsz", "static_txt_zqbj", 100210018},
    {"static_txt_sbsz", "static_txt_zqsb", 100210017}, {"static_txt_sdsz", "static_txt_zqsd", 100210016},
    {"static_txt_gjsz", "static_txt_zqgj", 100210020}, {"static_txt_fysz", "static_txt_zqfy", 100210019}};
const char* const kSlots[kHorseSlots] = {"mounts_grid_aj1", "mounts_grid_dj1", "mounts_grid_js1", "mounts_grid_tt1"};

template <class T>
bool Get(CWidgetForm* page, const char* name, T*& slot)
{
    // Writes null both for a missing widget and for one of another type, so a slot never keeps an
    // old pointer.
    slot = page ? dynamic_cast<T*>(page->GetChild(name)) : nullptr;
    return slot != nullptr;
}

bool Exists(const std::string& file)
{
    engine::Files* files = engine::Files::getInstance();
    return files && IsFileExsit(files->fullPathForFilename(file));
}

engine::Sprite* CellPicture(SHorseSkillShow& entry, engine::Node* pictures)
{
    // Makes the picture at most once per cell; later calls return the stored sprite, whatever the
    // skill id is by then. Null comes back when there is no picture layer or no such frame.
    if (entry.pSkillSprite || !pictures)
        return entry.pSkillSprite;
    const engine::Vec2 at = entry.pIcon ? entry.pIcon->getPosition() : engine::Vec2(0.f, 0.f);
    const engine::Size icon = entry.pIcon ? entry.pIcon->getContentSize() : engine::Size(0.f, 0.f);
    engine::Sprite* sprite =
        engine::Sprite::createWithSpriteFrameName(FormatUIText("skill_60_%d.png", {entry.nSkillId}));
    if (sprite) {
        const engine::Size size = sprite->getContentSize();
        sprite->setAnchorPoint(engine::Vec2(0.f, 0.f));
        // Centres the picture on the icon: for an icon 80 wide at x 100 and a picture 60 wide, x
        // is 100 + (80 - 60) / 2 = 110. The picture is a child of the layer, not of the icon, so
        // the icon's own position has to be added.
        sprite->setPosition(engine::Vec2(at.x + (icon.width - size.width) / 2, at.y + (icon.height - size.height) / 2));
        pictures->addChild(sprite);
        entry.pSkillSprite = sprite;
    }
    return entry.pSkillSprite;
}

} // namespace

bool SHorsePage::Find(CWidgetForm* page)
{
    bool all = Get(page, "icon_zqzs", pShow);
    // Get stands left of && so that it runs even after a failure. The other way round, the first
    // missing widget would leave all later pointers unset.
    all = Get(page, "icon_zqmc", pName) && all;
    all = Get(page, "icon_zqjj", pRank) && all;
    all = Get(page, "mounts_frame_load1", pGradeBar) && all;
    all = Get(page, "static_txt_zqdj", pGradeText) && all;
    all = Get(page, "qianli_txt", pPotenText) && all;
    all = Get(page, "mounts_frame_qlwz1", pPotenFrame) && all;
    all = Get(page, "nohorse_txt", pNoHorseText) && all;
    for (int a = 0; a < kHorseAttrs; ++a) {
        all = Get(page, kRows[a].value, pValue[a]) && all;
        all = Get(page, kRows[a].label, pLabel[a]) && all;
    }
    all = Get(page, "static_txt_ts01", pHint[0]) && all;
    all = Get(page, "static_txt_ts02", pHint[1]) && all;
    for (int s = 0; s < kHorseSlots; ++s)
        all = Get(page, kSlots[s], pSlot[s]) && all;
    return all;
}

// Tests each pointer, so it also works on a page where Find returned false.
void SHorsePage::SetCaptions() const
{
    for (int a = 0; a < kHorseAttrs; ++a)
        if (pLabel[a])
            pLabel[a]->SetText(UIText(kRows[a].text));
    if (pHint[0])
        pHint[0]->SetText(UIText(100210014));
    if (pHint[1])
        pHint[1]->SetText(UIText(100210013));
}

void SHorsePage::ShowRows(bool shown) const
{
    for (int a = 0; a < kHorseAttrs; ++a) {
        if (pLabel[a])
            pLabel[a]->setVisible(shown);
        if (pValue[a])
            pValue[a]->setVisible(shown);
    }
    for (CStaticText* hint : pHint)
        if (hint)
            hint->setVisible(shown);
}

int HorseLookNumber(int boneForging, int base)
{
    // Bone forging of 100 or more gives look 24, 50 to 99 gives 23, and below that the look is
    // base - 1, so base 5 gives 4.
    return boneForging > 99 ? 24 : boneForging > 49 ? 23 : base - 1;
}

void SetHorsePictures(const SHorsePage& page, int lookNumber, int stage)
{
    std::string file = FormatUIText("mounts/%d.pvr.ccz", {lookNumber});
    // An unknown look falls back to picture 0, whose own existence is tested again below.
    if (!Exists(file))
        file = "mounts/0.pvr.ccz";
    if (page.pShow) {
        // A look that cannot be made leaves the icon empty, not showing the mount before.
        page.pShow->SetForeImage(Exists(file) ? engine::Sprite::create(file) : nullptr);
        page.pShow->setVisible(true);
    }
    // Stages count from 1 and the picture names from 0, so stage 1 uses mounts_horsename_0.png.
    const std::string name = FormatUIText("mounts_horsename_%d.png", {stage - 1});
    engine::SpriteFrameCache* frames = engine::SpriteFrameCache::getInstance();
    // The plist is loaded only when the frame is not in the cache yet, and it has to be there
    // before SetBackImage asks for the name.
    if (frames && !frames->spriteFrameByName(name) && Exists("ui/mounts.plist"))
        frames->addSpriteFramesWithFile("ui/mounts.plist");
    if (page.pName) {
        page.pName->SetBackImage(name);
        page.pName->setVisible(true);
    }
    if (page.pRank) {
        page.pRank->SetBackImage(FormatUIText("currency_level_%d.png", {stage - 1}));
        page.pRank->setVisible(true);
    }
}

void SetHorseGrade(const SHorsePage& page, int level, int cap)
{
    // A level above the cap is shown as the cap: level 60 with cap 50 gives "50/50" and a full
    // bar, level 35 gives "35/50" and 70 percent.
    const int shown = level < cap ? level : cap;
    if (page.pGradeText) {
        page.pGradeText->SetText(std::to_string(shown) + "/" + std::to_string(cap));
        page.pGradeText->setVisible(true);
    }
    if (page.pGradeBar) {
        // A cap of 0 in the table shows an empty bar rather than a division by zero.
        page.pGradeBar->SetPercentage(cap > 0 ? static_cast<float>(shown) * 100.f / static_cast<float>(cap) : 0.f);
        page.pGradeBar->setVisible(true);
    }
}

const SHorseAdd* HorseAddition(int stage, int level)
{
    CHorseDataMgr* tables = CHorseDataMgr::GetInstance();
    // The table key joins both numbers, so stage 3 and level 12 look up "3_12". Null without the
    // table manager.
    return tables ? tables->GetHorseAdd(std::to_string(stage) + "_" + std::to_string(level)) : nullptr;
}

void SetHorseValues(const SHorsePage& page, const std::vector<CEquipment*>& pieces, const SHorseAdd& add,
                    int boneForging)
{
    // The array has the size HorseAttrValues works with, kHorseAttrValues; only the first
    // kHorseAttrs entries have a row on the page.
    int values[kHorseAttrValues] = {};
    HorseAttrValues(pieces.data(), pieces.size(), add, boneForging, values);
    for (int a = 0; a < kHorseAttrs; ++a)
        if (page.pValue[a])
            page.pValue[a]->SetText("+" + std::to_string(values[a]));
}

unsigned int HorseSkillCells(unsigned int records)
{
    // Rounds up to whole pages of eight cells: 0 stays 0, 1 and 8 give 8, 9 gives 16.
    return (records + 7) / 8 * 8;
}

// Builds a grid of pages lying side by side, each four cells wide and two high. cells should be a
// multiple of 8, as HorseSkillCells returns it, since the width is worked out from whole pages.
// Entries and pictures are reset first, so a null result leaves no pointers to an older grid.
CWidgetForm* CreateHorseSkillGrid(unsigned int cells, std::vector<SHorseSkillShow>& entries, engine::Node*& pictures,
                                  CObjectBase* listener, WidgetCallBackOf tap)
{
    entries.clear();
    pictures = nullptr;
    CWidgetForm* grid = CWidgetForm::Node(kCellLayout);
    if (!grid)
        return nullptr;
    const engine::Size cell = grid->getContentSize();
    engine::Vec2 offset(0.f, 0.f);
    engine::Size iconSize = cell;
    // The layout serves as a pattern for one cell: icon offset, icon size and frame name are
    // copied out here, before its children are removed and their pointers become useless.
    if (CIcon* icon = dynamic_cast<CIcon*>(grid->GetChild("icon_jineng"))) {
        offset = icon->getPosition();
        iconSize = icon->getContentSize();
    }
    std::string frame;
    if (CStaticImage* picture = dynamic_cast<CStaticImage*>(grid->GetChild("currency_grid_611")))
        frame = picture->GetStrImage();
    grid->removeAllChildrenWithCleanup(true);
    engine::SpriteBatch* frames = SeeOtherBatch("ui/currency2.pvr");
    engine::SpriteBatch* skills = SeeOtherBatch("icon/skillicon.pvr");
    if (!frames || !skills)
        return nullptr;
    grid->addChild(frames);
    // The layers are frames at 0, skill pictures at 1 and icons at 2, so the level text of an icon
    // lies above its picture.
    grid->addChild(skills, 1);
    pictures = skills;
    const unsigned int pages = cells / 8;
    grid->setContentSize(engine::Size(cell.width * static_cast<float>(pages * 4), cell.height * 2.f));
    for (unsigned int c = 0; c < cells; ++c) {
        const unsigned int page = c / 8, k = c % 8;
        // Cells run left to right, upper row first; y grows upwards, so the upper row has y = cell
        // height. Cell 13 is page 1, k 5: column 4 + 1 = 5, lower row, y 0.
        const engine::Vec2 origin(cell.width * static_cast<float>(page * 4 + k % 4),
                                  cell.height * static_cast<float>(1 - static_cast<int>(k / 4)));
        if (!frame.empty())
            if (engine::Sprite* back = engine::Sprite::createWithSpriteFrameName(frame)) {
                back->setAnchorPoint(engine::Vec2(0.f, 0.f));
                back->setPosition(origin);
                frames->addChild(back);
            }
        SHorseSkillShow entry;
        IconParam param;
        if (CIcon* icon = CIcon::Node(&param)) {
            icon->setAnchorPoint(engine::Vec2(0.f, 0.f));
            icon->setPosition(engine::Vec2(origin.x + offset.x, origin.y + offset.y));
            icon->SetAlign(kLevelAlign);
            icon->setContentSize(iconSize);
            if (listener && tap)
                icon->SetClickOnceListener(listener, tap);
            grid->addChild(icon, 2);
            entry.pIcon = icon;
        }
        // Pushed even when no icon could be made, so that an entry's index stays its cell number.
        entries.push_back(entry);
    }
    return grid;
}

// Puts the fixed skills into the first cells and returns how many cells it took: 3, or fewer in a
// smaller grid. A cell whose picture failed still counts, so the result can serve as the first
// free cell for ShowHorseSkills.
size_t ShowSpecialHorseSkills(std::vector<SHorseSkillShow>& entries, engine::Node* pictures)
{
    size_t cell = 0;
    for (; cell < 3 && cell < entries.size(); ++cell) {
        SHorseSkillShow& entry = entries[cell];
        entry.nSkillId = kSpecialSkills[cell];
        // No effect over a cell whose picture cannot be made.
        if (!CellPicture(entry, pictures))
            continue;
        const std::string key = "ui/229";
        SEffectInfo info;
        if (CEffectInfoMgr* effects = CEffectInfoMgr::GetInstance())
            effects->GetEffectInfoByKey(key, info);
        COneAnimationShow* show = COneAnimationShow::CreateWithFile("animation/effect/" + key + "/");
        if (!show || !entry.pIcon)
            continue;
        show->SetAnimation(info.ActionID, 0, -1, 0, 0.2f);
        show->setVisible(true);
        const engine::Size size = entry.pIcon->getContentSize();
        // The effect becomes a child of the icon, so its position is relative to the icon and half
        // the size is the centre.
        show->setPosition(engine::Vec2(size.width / 2, size.height / 2));
        entry.pIcon->addChild(show);
    }
    return cell;
}

void ShowHorseSkills(std::vector<SHorseSkillShow>& entries, engine::Node* pictures, size_t first,
                     const std::vector<SHorseSkillInfo>& skills, int stage, int grade, int nextText)
{
    CHorseDataMgr* tables = CHorseDataMgr::GetInstance();
    if (!tables)
        return;
    // May be null; then the level text is left out, but pictures and the next-stage hint are still
    // shown.
    const SHorseBasic* caps = tables->GetHorseBasic(static_cast<char>(stage & 0xFF));
    size_t cell = first;
    for (const SHorseSkillInfo& skill : skills) {
        if (cell >= entries.size())
            break;
        // The cell is used up before the table lookup, so a skill without a row leaves an empty
        // cell and the following skills keep their places.
        SHorseSkillShow& entry = entries[cell++];
        const SHorseSkill* row = tables->GetHorseSkill(skill.nSkill);
        if (!row)
            continue;
        // The first skill whose show grade lies above the given grade ends the loop, so records
        // after it are not looked at and their order matters.
        if (row->cShowGrade > grade)
            break;
        entry.nSkillId = skill.nSkill;
        if (entry.pIcon) {
            // A skill that opens at the very next stage shows the green hint instead of its level:
            // with stage 4 this applies to an open grade of 5.
            if (stage + 1 == row->cOpenGrade) {
                entry.pIcon->SetColor(0, 255, 0);
                entry.pIcon->SetAlign(kHintAlign);
                entry.pIcon->SetText(UIText(nextText));
            } else if (caps) {
                entry.pIcon->SetText(std::to_string(skill.nSkillLevel) + "/" + std::to_string(caps->cSkillLevelCap));
                entry.pIcon->SetAlign(kLevelAlign);
                entry.pIcon->SetColor(255, 255, 255);
            }
        }
        if (engine::Sprite* picture = CellPicture(entry, pictures))
            picture->setColor(grade < row->cOpenGrade ? engine::Color3B{50, 50, 50} : engine::Color3B{250, 250, 250});
    }
}

void ShowHorseSkillTip(const std::vector<SHorseSkillShow>& entries, CWidget* widget)
{
    CTipsMgr* tips = CTipsMgr::GetInstance();
    if (!widget || !tips)
        return;
    for (const SHorseSkillShow& entry : entries) {
        // An id of 0 marks a cell without a skill, and tapping it opens nothing.
        if (entry.pIcon != widget || entry.nSkillId == 0)
            continue;
        // The three special skills do not use the mount skill tip: the first two go out as a text
        // key such as "25207_1", the third as a buff record. An id changed in kSpecialSkills has
        // to be changed here too.
        if (entry.nSkillId == 25207 || entry.nSkillId == 25208) {
            CDataBuff key;
            key.PushString(std::to_string(entry.nSkillId) + "_1");
            tips->ShowPassSkillTips(key.GetData(), static_cast<unsigned int>(key.GetLength()));
        } else if (entry.nSkillId == 40303) {
            SBuffInfo buff;
            buff.llInstanceId = 1;
            buff.nBuffId = 40303;
            buff.dTime = -1.0;
            buff.nValue2 = 1;
            tips->ShowTips(buff);
        } else {
            tips->ShowHorseSkillTips(entry.nSkillId);
        }
        return;
    }
}

} // namespace Dax
