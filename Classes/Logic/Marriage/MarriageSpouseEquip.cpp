// The spouse's equipment view inside the spouse page: the figure drawn from picture layers,
// the ten worn slots, the ring and artifact, the martial realm, the name lines.

#include <memory>
#include <string>
#include <vector>

#include "Config/CEquipment.h"
#include "Config/EffectInfoMgr.h"
#include "Config/UITextFormat.h"
#include "Eneity/TempletMgr.h"
#include "Engine/Sprite.h"
#include "Engine/SpriteBatch.h"
#include "Engine/SpriteFrameCache.h"
#include "Engine/TextureCache.h"
#include "Logic/Marriage/MarriageLogic.h"
#include "Logic/Marriage/MarriageUI.h"
#include "Logic/Package/CItemIconBox.h"
#include "Logic/Tips/TipsMgr.h"
#include "SDK/Animation/NewAnimation.h"
#include "SDK/core/CDataParse.h"
#include "SDK/core/CLoging.h"
#include "SDK/gui/CIcon.h"
#include "SDK/gui/CStaticImage.h"
#include "SDK/gui/CStaticText.h"
#include "SDK/gui/CWidgetForm.h"

namespace Dax {

namespace {

// Layout of the equipment form, which InitMateForm places at form1 of the mate form.
const char* const kEquipLayout = "ui/mymate_item.ui";
const char* const kSheets[2] = {"ui/shenqi48.plist", "ui/player_1.plist"};
// Textures belonging to kSheets, in the same order; teardown removes sheet i together with texture
// i.
const char* const kSheetTextures[2] = {"ui/shenqi48.pvr", "ui/player_1.pvr"};
const char* const kSlotIcons[10] = {"icon_wuqi", "icon_yifu", "icon_huwan", "icon_hutui", "icon_xiezi",
                                    "icon_toukui", "icon_xianglian", "icon_jiezhi", "icon_peishou", "icon_yaodai"};
// Equipment kind for each slot, parallel to kSlotIcons. Slot 0 looks for kind 1 and slot 4 for
// kind 10, so a slot number must not be used as a kind.
const int kSlotKinds[10] = {1, 2, 5, 6, 10, 3, 4, 7, 8, 9};
// Indexed by realm level minus 1: level 1 uses ui/mb_chu and level 8 uses ui/mb_sheng.
const char* const kRealmKeys[8] = {"ui/mb_chu", "ui/mb_gao", "ui/mb_wu", "ui/mb_xia",
                                   "ui/mb_yi", "ui/mb_ying", "ui/mb_zun", "ui/mb_sheng"};
// Marks the realm animation among the icon's children so that the next refresh can find and
// replace it.
const int kRealmTag = 119117;
// The item boxes' three layers: grid and mask, item picture, marks.
const char* const kBoxLayers[3] = {"ui/currency2.pvr", "icon/icon_01.pvr.ccz", "ui/currency1.pvr"};
const char* const kBoxMask = "currency_grid_mask.png";
const int kTextMateLine = 109620072;
const int kTextNoGuild = 105820016;

template <class T>
T* Find(CWidgetForm* form, const char* name)
{
    return form ? dynamic_cast<T*>(form->GetChild(name)) : nullptr;
}

// Makes a sprite batch for one texture and gives null if the texture or the batch cannot be made.
// The bottom-left anchor keeps the batch aligned with the form's origin.
engine::SpriteBatch* Batch(const char* texture)
{
    engine::TextureCache* textures = engine::TextureCache::getInstance();
    engine::Texture* image = textures ? textures->addImage(texture) : nullptr;
    engine::SpriteBatch* batch = image ? engine::SpriteBatch::createWithTexture(image) : nullptr;
    if (batch)
        batch->setAnchorPoint(engine::Vec2(0.f, 0.f));
    return batch;
}

// The layer shows the picture; false (the layer untouched) when it cannot be made.
bool ShowLayer(CIcon* layer, const std::string& path)
{
    // Created before the layer is touched, which is what lets a failure leave the old picture in
    // place.
    engine::Sprite* sprite = engine::Sprite::create(path);
    if (!sprite)
        return false;
    layer->SetForeImage(sprite);
    layer->SetForeImageVisible(true);
    layer->setVisible(true);
    return true;
}

}  // namespace

// Parses a spouse's record out of the stream and updates the online flag by the same rule as
// ResSpouseInfo.
bool CMarriageLogic::GetSpousePlayerInfo(CDataParse& in, SOtherInfo* record)
{
    if (!record)
        return false;
    // Read into a local first, so a failed parse leaves the caller's record and the online flag as
    // they were.
    SOtherInfo read;
    if (!ReadOtherInfo(in, read))
        return false;
    *record = std::move(read);
    m_bMateOnline = record->llPlayerid != 0;
    return true;
}

// Builds the form once: sprite sheets, ten item boxes over the slot placeholders, and the ring and
// artifact icons. After a failure the partly built form stays in the member until
// DestroyMateEquipForm.
bool CMarriageLogic::InitMateEquipForm()
{
    if (m_pMateEquipForm)
        return true;
    // Loaded before the layout, so that their frames are already in the cache when the form is
    // created.
    for (const char* sheet : kSheets)
        engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(sheet);
    m_pMateEquipForm = CWidgetForm::Node(kEquipLayout);
    if (!m_pMateEquipForm)
        return false;
    m_pMateEquipForm->retain();
    m_pMateEquipForm->SetIsPassMsg(false);
    CIcon* places[10] = {};
    // Every placeholder must be present before batches or boxes are created; their positions and
    // sizes place the boxes later.
    for (int i = 0; i < 10; ++i)
        if (!(places[i] = Find<CIcon>(m_pMateEquipForm, kSlotIcons[i])))
            return false;
    // The batches are shared by all ten boxes and added before them, in the order grid, picture,
    // marks.
    engine::SpriteBatch* layers[3] = {};
    for (int i = 0; i < 3; ++i) {
        if (!(layers[i] = Batch(kBoxLayers[i])))
            return false;
        m_pMateEquipForm->addChild(layers[i]);
    }
    for (int i = 0; i < 10; ++i) {
        SItemIconBoxParam param(layers[0], layers[1], layers[2], 0.f, 0.f);
        CItemIconBox* box = CItemIconBox::Node(&param);
        if (!box)
            return false;
        // The tag is the slot number, which OnEquipClickIcon hands to GetEquip.
        box->setTag(i);
        box->SetDefaultColor(kBoxMask);
        const engine::Size& size = places[i]->getContentSize();
        // The box is centred on its placeholder: one at x 100 with width 60 puts the box at x 130.
        // This takes the placeholder's position as its lower-left corner.
        box->setPosition(
            engine::Vec2(places[i]->getPositionX() + size.width / 2, places[i]->getPositionY() + size.height / 2));
        // Each box has to draw before the grid layer is emptied after the loop; otherwise its grid
        // would appear later.
        box->FlashUI();
        box->SetClickOnceListener(this, static_cast<WidgetCallBackOf>(&CMarriageLogic::OnEquipClickIcon));
        m_pMateEquipForm->addChild(box);
        m_pMateEquipBoxes[i] = box;
    }
    // The grids the boxes drew: the slot placeholders are the only frames.
    layers[0]->removeAllChildrenWithCleanup(true);
    CIcon* ring = Find<CIcon>(m_pMateEquipForm, "icon_ring");
    if (!ring) {
        marriage::ReportMissing("icon_ring");
        return false;
    }
    // No ring id is known yet; RefreshMateEquipForm puts the spouse's ring in this icon's tag.
    ring->SetClickOnceListener(this, static_cast<WidgetCallBackOf>(&CMarriageLogic::OnRingClickIcon));
    ring->SetBottonImage("currency_grid_min.png");
    CIcon* artifact = Find<CIcon>(m_pMateEquipForm, "icon_shenqi");
    if (!artifact) {
        marriage::ReportMissing("icon_shenqi");
        return false;
    }
    artifact->SetClickOnceListener(this, static_cast<WidgetCallBackOf>(&CMarriageLogic::OnShengQiClickIcon));
    return true;
}

// Safe to call without a form: the pointers, the equipment and the cached art are still dealt
// with.
void CMarriageLogic::DestroyMateEquipForm()
{
    if (m_pMateEquipForm) {
        CWidgetForm* form = m_pMateEquipForm;
        m_pMateEquipForm = nullptr;
        form->removeFromParentAndCleanup(true);
        form->release();
    }
    // The boxes went with the form, so their pointers must be null before ClearEquipData, which
    // would otherwise call UnBinding on them.
    for (CItemIconBox*& box : m_pMateEquipBoxes)
        box = nullptr;
    ClearEquipData();
    // Done last, once the form that used these frames and textures has been released.
    for (int i = 0; i < 2; ++i) {
        engine::SpriteFrameCache::getInstance()->removeSpriteFramesFromFile(kSheets[i]);
        if (engine::TextureCache* textures = engine::TextureCache::getInstance())
            textures->removeTextureForKey(kSheetTextures[i]);
    }
}

// Redraws the view from one record: realm, artifact, ring, name lines and guild banner first, then
// the worn items and the figure that depends on them.
void CMarriageLogic::RefreshMateEquipForm(const SOtherInfo* record)
{
    CWidgetForm* form = m_pMateEquipForm;
    if (!form || !record)
        return;
    CStaticImage* outline = Find<CStaticImage>(form, "wedding_frame_outline1");
    // An offline spouse gets the outline, and the function stops before anything else is changed.
    if (!m_bMateOnline) {
        if (outline)
            outline->setVisible(true);
        return;
    }
    if (outline)
        outline->setVisible(false);
    SetWuXueIcon(record->nRealmLevel);
    if (CIcon* artifact = Find<CIcon>(form, "icon_shenqi")) {
        artifact->setVisible(true);
        artifact->SetForeImage(FormatUIText("task_icon_%d_48.png", {record->nChapter}));
        artifact->SetForeImageVisible(true);
    }
    if (CIcon* ring = Find<CIcon>(form, "icon_ring")) {
        ring->setVisible(true);
        // The tag feeds OnRingIcon on a click, so picture and tip come from the same ring id.
        ring->setTag(record->nRingModelId);
        ring->SetForeImage(GetRingImgName(record->nRingModelId));
        ring->SetForeImageVisible(true);
    }
    if (CStaticText* name = Find<CStaticText>(form, "static_txt1"))
        name->SetText(record->strPlayername);
    if (CStaticText* mate = Find<CStaticText>(form, "static_txt2"))
        mate->SetText(FormatUIText(marriage::Word(kTextMateLine), std::vector<std::string>{record->strSpouseName}, 255));
    // An empty guild name is replaced by the no-guild text, while the banner below depends on the
    // guild id instead.
    if (CStaticText* guild = Find<CStaticText>(form, "static_txt_bhmc_1"))
        guild->SetText(record->stGuildInfo.strGuildName.empty() ? marriage::Word(kTextNoGuild)
                                                                 : record->stGuildInfo.strGuildName);
    if (CIcon* banner = Find<CIcon>(form, "player_print_qizhi")) {
        if (record->stGuildInfo.llGuildId == 0)
            banner->setVisible(false);
        else {
            banner->setVisible(true);
            ShowLayer(banner, FormatUIText("player/player_print_qizhi/player_print_qizhi%d.pvr.ccz", {0}));
        }
    }
    // The previous items must be unbound and deleted before new ones are added, or the list would
    // hold both sets and GetEquip would find the old ones first.
    ClearEquipData();
    for (const SEquipInfo& entry : record->vEquipInfo)
        m_vecMateEquip.push_back(CreateEquip(&entry));
    for (int slot = 0; slot < 10; ++slot) {
        CItemIconBox* box = m_pMateEquipBoxes[slot];
        if (!box)
            continue;
        // An empty slot is unbound explicitly, so the box matches the current list.
        if (CEquipment* equipment = GetEquip(slot, m_vecMateEquip))
            box->Binding(equipment);
        else
            box->UnBinding();
    }
    if (CIcon* body = Find<CIcon>(form, "player_print_player")) {
        CEquipment* clothes = GetEquip(1, m_vecMateEquip);
        // Slot 1 is the clothing. Its resource number picks the body picture; without clothes the
        // picture is number 1 for sex 1 and number 2 for any other value.
        const std::string path = clothes ? "player/player_print_player/player_print_player" + clothes->GetResourceNum() + ".pvr.ccz"
                                         : record->nSex == 1 ? "player/player_print_player/player_print_player1.pvr.ccz"
                                                             : "player/player_print_player/player_print_player2.pvr.ccz";
        // ShowLayer leaves the old picture in place on failure, so the body is hidden rather than
        // left showing an earlier figure.
        if (!ShowLayer(body, path)) {
            ReportNoFileInfo("根据文件[%s]创建角色精灵失败", path.c_str());
            body->setVisible(false);
        }
    }
    CIcon* male = Find<CIcon>(form, "player_print_weaponmale");
    CIcon* female = Find<CIcon>(form, "player_print_weaponfamale");
    // Slot 0 is the weapon. It has separate layers and pictures by sex, with 1 choosing the male
    // one.
    CEquipment* weapon = GetEquip(0, m_vecMateEquip);
    if (male && female && weapon) {
        if (record->nSex == 1)
            ShowLayer(male, "player/player_print_weaponmale/player_print_weaponmale" + weapon->GetResourceNum() + ".pvr.ccz");
        else
            ShowLayer(female,
                      "player/player_print_weaponfamale/player_print_weaponfamale" + weapon->GetResourceNum() + ".pvr.ccz");
    }
}

// Shows the realm as an animation for levels 1 to 8 and as a plain picture for 0 and below.
void CMarriageLogic::SetWuXueIcon(int level)
{
    CIcon* image = Find<CIcon>(m_pMateEquipForm, "icon1_wuxuejingjie");
    if (!image)
        return;
    // Removed before any early return, so no path leaves the previous level's animation running or
    // stacks a second one.
    if (engine::Node* old = image->getChildByTag(kRealmTag))
        old->removeFromParentAndCleanup(true);
    if (level <= 0) {
        image->SetBottonImage("player_btn_chu_u.png");
        return;
    }
    // Also keeps level - 1 within the eight entries of kRealmKeys.
    if (level > 8)
        return;
    image->SetBottonImage("");
    const std::string key = kRealmKeys[level - 1];
    // If the key is not found, the scale, action and loop come from whatever info holds after the
    // lookup; the animation is still created.
    SEffectInfo info;
    if (CEffectInfoMgr* effects = CEffectInfoMgr::GetInstance())
        effects->GetEffectInfoByKey(key, info);
    CNewAnimation* effect = CNewAnimation::AnimationWithFile("animation/effect/" + key + "/", false, true, false);
    if (!effect)
        return;
    effect->setScale(info.Scale);
    effect->OnPlay(info.ActionID, 0, info.Loop, 0, 0.1f);
    effect->setVisible(true);
    const engine::Size size = image->getContentSize();
    // Centred on the icon, in the icon's own coordinates, since the effect becomes its child.
    effect->setPosition(size.width / 2.f, size.height / 2.f);
    image->addChild(effect, 100, kRealmTag);
}

// Turns one worn-item entry into an equipment object the caller owns, or null if it has no
// template or is not equipment. RefreshMateEquipForm stores the result in m_vecMateEquip, and
// ClearEquipData deletes it.
CEquipment* CMarriageLogic::CreateEquip(const SEquipInfo* entry) const
{
    CTempletMgr* templates = CTempletMgr::GetInstance();
    if (!entry || !templates)
        return nullptr;
    // Keyed by the id's 32 bits: ids below 0 are templates too.
    const unsigned int id = static_cast<unsigned int>(entry->nItemModelId);
    ITemplet* templet = templates->GetTempletObj(ECT_ITEM, id);
    if (!templet)
        return nullptr;
    // Held by the unique_ptr until its class is confirmed, so an object of another class is
    // destroyed on the early return.
    std::unique_ptr<ITemplet> object(templates->CreateObjectBySpcTP(templet->ClassType(), id, ECT_ITEM, nullptr));
    if (!dynamic_cast<CItem*>(object.get()) || object->ClassType() != ECT_EQUIPMENT)
        return nullptr;
    // The class id was checked just above, which is what the static_cast relies on; release passes
    // ownership to the caller.
    CEquipment* equipment = static_cast<CEquipment*>(object.release());
    const size_t pairs = entry->vItemAttributes.size();
    // The attribute count is cut to its low 8 bits: 6 stays 6, while 256 would become 0.
    equipment->SetAttributs(static_cast<unsigned char>(static_cast<uint16_t>(pairs)));
    // Exactly six attributes set the flag to 1; five or seven give 0.
    equipment->SetFullAppend(pairs == 6 ? 1 : 0);
    equipment->SetIsBind(static_cast<short>(entry->cItemBind));
    equipment->SetIntensifyLV(entry->cItemLevel);
    for (const SEquipAttribute& a : entry->vItemAttributes)
        equipment->AddExpandAttribute(a.cAttributeType, a.cAttributeValue);
    return equipment;
}

// Finds the item for a slot by its kind, not by its place in the list. If two items share a kind,
// the first one wins; a slot outside 0 to 9 gives null.
CEquipment* CMarriageLogic::GetEquip(int slot, const std::vector<CEquipment*>& equipment) const
{
    if (slot < 0 || slot > 9)
        return nullptr;
    for (CEquipment* e : equipment)
        if (e && e->GetKind() == kSlotKinds[slot])
            return e;
    return nullptr;
}

// Deletes the equipment this class owns. The boxes were given these same pointers by Binding, so
// they are unbound before the objects go.
void CMarriageLogic::ClearEquipData()
{
    for (CItemIconBox* box : m_pMateEquipBoxes)
        if (box)
            box->UnBinding();
    for (CEquipment* e : m_vecMateEquip)
        delete e;
    m_vecMateEquip.clear();
}

// Looks the item up again by slot on each click, so an empty slot shows no tip.
void CMarriageLogic::OnEquipClickIcon(CWidget* box)
{
    CEquipment* equipment = box ? GetEquip(box->getTag(), m_vecMateEquip) : nullptr;
    CTipsMgr* tips = CTipsMgr::GetInstance();
    if (equipment && tips)
        tips->ShowTips(equipment, 11, 0);
}

// The shared handler works from the icon's tag, which here is the spouse's ring rather than the
// hero's.
void CMarriageLogic::OnRingClickIcon(CWidget* icon) { OnRingIcon(icon); }

void CMarriageLogic::OnShengQiClickIcon(CWidget*) {}

}  // namespace Dax
