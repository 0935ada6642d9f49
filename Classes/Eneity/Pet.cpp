/*
 * Runs a pet entity on the client: it takes its template, the server's appear record and later
 * messages, and turns them into attributes, activities and animation. A template must be in place
 * through InitTemplate or Copy before InitInstance reads a record, and CreateShowObject needs it
 * too. The show object, once created, is kept in m_pAnimationShow with its own reference, and
 * display methods do nothing while it is null. Update decides visibility from the owner and the
 * client's hide switches. Messages go through a static route table, and m_eRoute tells MessageProc
 * whether the base class should see the same payload afterwards.
 */
#include "Eneity/Pet.h"

#include <vector>

#include "Activity/MoveActivity.h"
#include "Activity/PetSitdownActivity.h"
#include "Activity/SitdownActivity.h"
#include "Activity/StateActivity.h"
#include "Activity/Task/RoleTask.h"
#include "Config/LanguageWordsMgr.h"
#include "Eneity/CPlayer.h"
#include "Eneity/EntityManager/EntityManager.h"
#include "Eneity/Role/Role.h"
#include "Engine/Label.h"
#include "Logic/Package/BackPackage.h"
#include "Logic/Pet/PetDataMgr.h"
#include "Logic/Setting/CSystemSetting.h"
#include "Message/MsgIds.h"
#include "SDK/core/CDataParse.h"
#include "SDK/core/CLoging.h"
#include "SDK/core/Events.h"
#include "ShowObject/COtherShow.h"
#include "ShowObject/DressUpAnimationShow.h"
#include "Utility/SendMsg.h"
#include "Utility/SkillBuffInfo.h"
#include "Utility/Utility.h"
#include "World/CLoadResource.h"
#include "World/GameMap.h"

namespace Dax {

using PathSeek::Position;

const char* const CPet::kNameKey = "player_name";
const char* const CPet::kWaterLook = "animation/pet/water/1_pet_w/";
const char* const CPet::kDefaultLook = "animation/playerwalk/0/";

namespace {

const int kNameWord = 101320014;
const int kMissingLookWord = 110810001;
const int kNameZ = 888;
const float kNameOnWaterY = 40.f;
const EActionID kDeadAction = static_cast<EActionID>(15);

void Log(const char* what, unsigned int id) { CLoging::Inst().Log("Entity.log", "pet: %s %u", what, id); }

// Without the settings object each switch reads as off, so nothing gets hidden by default.
bool ClientSwitch(CLIENT_VALUE bit) {
    CSystemSetting* settings = CSystemSetting::GetInstance();
    return settings && settings->getClientValue(bit);
}

// With no map loaded a tile counts as land.
bool TileIsWater(unsigned short x, unsigned short y) {
    GameMap* map = GameMap::GetInstance();
    return map && map->bIsWater(x, y);
}

std::string LandLook(const CPetTemplateAttribute& templet) {
    return "animation/pet/land/" + templet.GetSceneResID() + "_pet/";
}

// Takes a non-const string, so callers pass a copy of their own. Without a loader each look counts
// as present, and no missing-look prompt is raised.
bool HasLook(std::string& folder) {
    CLoadResource* loader = CLoadResource::GetInstance();
    return !loader || loader->HasResourceForKey(folder);
}

// Facing offsets and mirroring of the five-facing actions, by client direction 0-7.
const int kFacingOffset[8] = {1, 1, 3, 3, 0, 2, 4, 2};
// Directions 0 and 1, 2 and 3, and 7 and 5 share a drawing, the first of each pair mirrored.
// Action 57 facing 0 plays 58 mirrored and facing 1 plays 58 as drawn; facing 4 plays 57 itself
// and facing 6 plays 61. Both tables must change together.
const bool kFacingMirror[8] = {true, false, true, false, false, false, false, true};

// These ids are the first of a block of five consecutive animations: 22 covers 22 to 26, and 27
// starts the next block. Any other action is mapped one by one in AnimationFor.
bool IsFiveFacing(int action) {
    switch (action) {
    case 0: case 5: case 10: case 22: case 27: case 32: case 57: case 77: return true;
    default: return false;
    }
}

// Not the same set as the five-facing one: 16 plays once though it has no facings, while 57 and 77
// have facings but repeat.
bool PlaysOnce(int action) {
    switch (action) {
    case 0: case 5: case 10: case 16: case 22: case 27: case 32: return true;
    default: return false;
    }
}

// The hero's state that the rule checks read; all 0 without the features.
struct SHeroState {
    CRole* hero = nullptr;
    int level = 0;
    int money = 0;
};

// A missing hero or bag leaves its fields at 0, so a check with a positive requirement refuses
// instead of reading through a null pointer.
SHeroState HeroState() {
    SHeroState state;
    state.hero = CRole::GetInstance();
    if (state.hero) state.level = state.hero->GetLevel();
    if (CBackPackage* bag = CBackPackage::GetInstance()) state.money = bag->GetMoney();
    return state;
}

bool HeroOwnsPet(unsigned long templateId) {
    CRole* hero = CRole::GetInstance();
    return hero && hero->GetPetInstData(templateId) != nullptr;
}

// Null both when there is no hero and when the hero does not hold this pet; the callers answer 1
// for either.
CRolePetInstAttrib* HeroPet(unsigned long templateId) {
    CRole* hero = CRole::GetInstance();
    return hero ? hero->GetPetInstData(templateId) : nullptr;
}

}  // namespace

CPet::CPet() {}

CPet::~CPet() {
    // Gives back the reference taken by retain() in CreateShowObject.
    if (m_pAnimationShow) m_pAnimationShow->release();
    m_pAnimationShow = nullptr;
}

// ---- template ----

bool CPet::InitTemplate(CDataParse& in) {
    (void)in;
    // Looks the template up by m_nTempleteId, so the id has to be set before this call; the stream
    // is not read.
    CPetDataMgr* data = CPetDataMgr::GetInstance();
    CPetTemplateAttribute* templet = data ? data->GetPetTPData(m_nTempleteId) : nullptr;
    if (!templet) {
        ReportNoFileInfo("根据模板ID[%u]获得模板数据失败", m_nTempleteId);
        return false;
    }
    m_pTemplateAttrib = templet;
    // Cleared first so that a second call leaves no bonus from an earlier template. Below, only
    // values above 0 get an entry, so a missing key means no bonus.
    m_mapAttList.clear();
    const struct {
        EPlayerAttributes id;
        int value;
    } bonuses[] = {
        {static_cast<EPlayerAttributes>(11), templet->GetAddAttackFrstFit()},
        {static_cast<EPlayerAttributes>(12), templet->GetAddDefFrstFit()},
        {static_cast<EPlayerAttributes>(14), templet->GetAddCritFrstFit()},
        {static_cast<EPlayerAttributes>(13), templet->GetAddDodgeFrstFit()},
        {static_cast<EPlayerAttributes>(8), templet->GetAddLifeFrstFit()},
        {static_cast<EPlayerAttributes>(9), templet->GetAddMagicFrstFit()},
    };
    for (const auto& bonus : bonuses)
        if (bonus.value > 0) m_mapAttList[bonus.id] = bonus.value;
    _SetPortraitID(templet->GetPortraitID());
    _SetName(templet->GetName());
    return true;
}

void CPet::Copy(ITemplet* templet) {
    // The cast yields null both for a null argument and for a templet that is not a pet, so one
    // test covers both and the pet stays unchanged.
    CPet* source = dynamic_cast<CPet*>(templet);
    if (!source) {
        ReportNoFileInfo("拷贝对象非有效的宠物指针[%u]", templet ? templet->GetTempleteId() : 0u);
        return;
    }
    // Both pets then point at the same template attributes; this class never deletes them.
    m_pTemplateAttrib = source->m_pTemplateAttrib;
    _SetPortraitID(source->GetPortraitID());
    _SetName(source->GetName());
}

// ---- appear record ----

bool CPet::InitInstance(void* data) {
    // The level cap further down comes from the template, so without one no record can be applied.
    if (!m_pTemplateAttrib) {
        ReportNoFileInfo("宠物模板数据指针为空");
        return false;
    }
    if (!data) return false;
    CDataParse& in = *static_cast<CDataParse*>(data);

    // The fixed part first: cut short, the record is dropped and the pet left as it was.
    const unsigned long long id = in.ReadINT_64();
    const unsigned int templateId = static_cast<unsigned int>(in.ReadINT());
    const unsigned long long owner = in.ReadINT_64();
    const std::string ownerName = in.ReadString();
    int level = in.ReadINT();
    // Read and dropped to keep the stream in step. The reads must follow the record's field order
    // exactly, skipped fields included.
    in.ReadINT();
    const int x = in.ReadINT16();
    const int y = in.ReadINT16();
    const int hp = in.ReadINT();
    const int maxHp = in.ReadINT();
    const int mp = in.ReadINT();
    const int maxMp = in.ReadINT();
    const int sp = in.ReadINT();
    const int maxSp = in.ReadINT();
    const int moveSpeed = in.ReadINT();
    const char direction = static_cast<char>(in.ReadINT8());
    const int runs = in.ReadINT16();
    if (in.Failed()) {
        Log("appear record cut short", MsgId::kPetAppear);
        return false;
    }

    _SetEntityID(id);
    // Must come before FlashTPAttribByLv, which finds its row by this id.
    SetTempleteId(templateId);
    m_llOwnerInstID = owner;
    m_strOwnerName = ownerName;

    const int maxLevel = m_pTemplateAttrib->GetMaxLv();
    // Capped before the level is used as a row key: with a template maximum of 60, a sent 70 is
    // treated as 60 from here on.
    if (level > maxLevel) level = maxLevel;
    _AddLevel(AttrStep(level, GetLevel()));
    // The level's table row goes in first and the record's own values after it, so the sent
    // maximum HP and move speed win. Attack, attack speed, crit and dodge are not in the record
    // and come from the row alone.
    FlashTPAttribByLv(GetLevel());

    SetPixel(static_cast<float>(x), static_cast<float>(y));
    // The record gives pixels; the tile is derived from them and is also the starting point for
    // the runs read below.
    const Position tile = NearestMapTile(x, y);
    SetTile(static_cast<unsigned short>(tile.x), static_cast<unsigned short>(tile.y), false);

    // Each maximum before its value: the old maximum would clamp a value sent above it.
    _AddMaxHP(AttrStep(maxHp, GetMaxpHP()));
    _AddHP(AttrStep(hp, GetHP()));
    _AddMaxMP(AttrStep(maxMp, GetMaxMP()));
    _AddMP(AttrStep(mp, GetMP()));
    _AddMaxSP(AttrStep(maxSp, GetMaxSP()));
    _AddSP(AttrStep(sp, GetSP()));
    _AddMoveSpeed(AttrStep(moveSpeed, GetMoveSpeed()));
    // The server numbers directions its own way; AnimationFor and the facing tables expect the
    // converted client value.
    SetDirection(GameMap::DirectS2C(direction));

    // The run count is not believed: the runs stop at the end of the record.
    if (runs > 0) {
        PathSeek::PathwayList way;
        ReadRuns(in, runs, tile, way);
        // The old path is dropped even if no run could be read, in which case the activities are
        // left as they are.
        m_pathWay.ClearPathWay();
        if (!way.empty()) m_pathWay.SetPathWay(way, tile);
        if (!m_pathWay.GetWay().empty()) {
            CancelAllActivity();
            DoActivity(new CMoveActivity(this));
            // Queued behind the move so that the pet has a standing pose to go to once the walk is
            // over.
            AppendActivity(new CStateActivity(this, EStateType_Stand, EActionID_Stand));
        }
    } else if (!GetCurActivity()) {
        // Reached only with no runs and nothing in progress; a pet already busy keeps its
        // activity.
        SetActionID(EActionID_Stand, false);
    }

    // Instance ids are copied out first, so that deleting does not disturb the list being walked.
    // The old buffs go because the record brings the full set again.
    std::vector<unsigned long long> held;
    for (const SBuffInfo& buff : GetBuffList()) held.push_back(buff.llInstanceId);
    for (unsigned long long instance : held) DelBuff(instance);
    // After a refused buff nothing further can be placed: the rest is left unread.
    bool garbled = false;
    const int buffs = in.ReadINT16();
    // A count of 0 or less adds nothing, and a count larger than the data ends as soon as a read
    // fails.
    for (int i = 0; i < buffs && !in.Failed(); ++i) {
        SBuffInfo buff;
        if (!ReadBuffInfoFromDataParser(in, buff)) {
            ReportNoFileInfo("解析[%lli]的Buff数据失败", static_cast<long long>(m_nEntityID));
            garbled = true;
            break;
        }
        AddBuff(buff);
    }
    // Still true: position, attributes and the buffs read so far are already applied, so the pet
    // counts as placed and only the sit-down is lost.
    if (garbled || in.Failed()) return true;

    const int sit = in.ReadINT8();
    in.ReadUINT();
    if (in.Failed()) {
        Log("appear record ends before its sit-down", MsgId::kPetAppear);
        return true;
    }
    // A seated pet overrides a walk started above, since cancelling comes first. A sent 1 becomes
    // sit-down type 3 and any other non-zero value becomes type 2.
    if (sit != 0) {
        CancelAllActivity();
        DoActivity(new CPetSitdownActivity(this, static_cast<unsigned char>(sit == 1 ? 3 : 2)));
        AppendActivity(new CStateActivity(this, EStateType_Stand, EActionID_Stand));
    }
    return true;
}

void CPet::FlashTPAttribByLv(int level) {
    CPetDataMgr* data = CPetDataMgr::GetInstance();
    const SFightDataByLv* row = data ? data->GetFightDataByLv(m_nTempleteId, level) : nullptr;
    // No row for this template and level leaves the attributes at their present values.
    if (!row) return;
    _AddMaxHP(AttrStep(row->nMaxHP, GetMaxpHP()));
    _AddAttack(AttrStep(row->nAttack, GetAttack()));
    _AddAttackSpeed(AttrStep(row->nAttackSpeed, GetAttackSpeed()));
    _AddCrit(AttrStep(row->nCrit, GetCrit()));
    _AddDodge(AttrStep(row->nDodge, GetDodge()));
    _AddMoveSpeed(AttrStep(row->nMoveSpeed, GetMoveSpeed()));
}

// ---- rule checks ----

int CPet::CanBeAppointByRole() {
    // Returns 0 if the hero may take the pet, otherwise the code of the first rule that fails, so
    // the order of the tests decides which reason is reported. A hero who lacks both rank and
    // money gets 1, not 5.
    if (!m_pTemplateAttrib) return 8;
    const CPetTemplateAttribute& t = *m_pTemplateAttrib;
    const SHeroState hero = HeroState();
    CRoleTask* tasks = CRoleTask::GetInstance();
    const int rank = tasks ? tasks->GetRankLevel() : 0;
    // Rank, required pet and role level count only when the template asks for more than 0.
    if (t.GetMilitaryLv() > 0 && rank < t.GetMilitaryLv()) return 1;
    if (t.GetNeedPetTPID() > 0 && !HeroOwnsPet(static_cast<unsigned long>(t.GetNeedPetTPID()))) return 2;
    if (t.GetRoleLv() > 0 && hero.level < t.GetRoleLv()) return 3;
    CBackPackage* bag = CBackPackage::GetInstance();
    // Each listed item must be held in full; one short stack is enough to refuse. Without a bag
    // the held number is 0.
    for (const auto& item : t.GetneedItem()) {
        const int held = bag ? bag->GetItemNum(static_cast<int>(item.first)) : 0;
        if (held < item.second) return 4;
    }
    if (hero.money < t.GetConsumeMoney()) return 5;
    // Kept without an "above 0" guard: a needed task 0 refuses a hero without a main task.
    int mainTask = 0;
    unsigned char state = 0;
    if (!tasks || !tasks->GetMainTaskID(mainTask, state)) mainTask = 0;
    // The current main task must lie beyond the needed one: with 120 needed, a hero on 120 is
    // refused and one on 121 passes.
    if (mainTask <= t.GetNeedFinishTaskID()) return 6;
    if (static_cast<unsigned int>(hero.level) < t.GetShowNeedRoleLv()) return 7;
    return 0;
}

int CPet::CanBeFitByRole() {
    // Returns 0 or the first failing code. The lifetime limit is tested before the daily one, so a
    // pet at both limits answers 2 and not 3.
    CRolePetInstAttrib* pet = HeroPet(m_nTempleteId);
    if (!pet) return 1;
    if (!m_pTemplateAttrib) return 5;
    const CPetTemplateAttribute& t = *m_pTemplateAttrib;
    if (pet->GetFitTimesTotal() >= t.GetAddAttrTimesByCommFit()) return 2;
    if (pet->GetFitTimesToday() >= t.GetFitTimesPerDay()) return 3;
    if (HeroState().money < t.GetConsumeMoneyFit()) return 4;
    return 0;
}

int CPet::CanBeMLByRole() {
    CRolePetInstAttrib* pet = HeroPet(m_nTempleteId);
    if (!pet) return 1;
    if (!m_pTemplateAttrib) return 7;
    const CPetTemplateAttribute& t = *m_pTemplateAttrib;
    // Opens only when the ordinary fits are used up, by the same limit at which CanBeFitByRole
    // starts answering 2. With a limit of 10, a pet at 9 gets 6 here, and at 10 the remaining
    // rules apply.
    if (pet->GetFitTimesTotal() < t.GetAddAttrTimesByCommFit()) return 6;
    if (pet->GetMLTimesTotal() >= t.GetMLMaxCount()) return 2;
    if (pet->GetMLTimesToday() >= t.GetMLDayCount()) return 3;
    const SHeroState hero = HeroState();
    const int zhenqi = hero.hero ? hero.hero->GetZhenQi() : 0;
    // Tested before money, so a hero short of both gets 5 rather than 4.
    if (zhenqi < t.GetMLUseZhenQi()) return 5;
    if (hero.money < t.GetMLUseMoney()) return 4;
    return 0;
}

// ---- display ----

std::string CPet::GetHeadImage() {
    // Portrait 7 gives "head/pet/pethead_7.png.bt".
    return "head/pet/pethead_" + std::to_string(GetPortraitID()) + ".png.bt";
}

void CPet::SetOffsetY(float offset) {
    if (m_pAnimationShow) m_pAnimationShow->SetYPiexlDiff(offset);
}

void CPet::SetPetNameShow() {
    // Takes the old label down before building a new one, so a rename does not leave two under the
    // same key. The pointer is cleared with it, because later code uses m_pNameShow whenever it is
    // not null.
    if (m_pShowObject && m_pShowObject->HasOtherShow(kNameKey)) {
        m_pShowObject->RemoveOtherShow(kNameKey);
        m_pNameShow = nullptr;
    }
    CLanguageWords* words = CLanguageWords::GetInstance();
    const std::string text = m_strOwnerName + (words ? words->GetLanguageData(kNameWord) : std::string()) + GetName();
    if (text.empty() || !m_pShowObject) return;
    engine::Label* label = engine::Label::create(text, GetFontFormat(), PixelToPhysical(22.f));
    if (!label) return;
    label->setAnchorPoint(engine::Vec2(0.5f, 0.f));
    label->setPosition(0.f, GetShowSize().height);
    // Anchored at its bottom centre and placed at the show's height, the text sits just above the
    // pet.
    label->setColor(engine::Color3B(240, 230, 140));
    COtherShow* show = COtherShow::create(label);
    if (!show) return;
    m_pNameShow = show;
    m_pShowObject->AddOtherShow(kNameKey, show, kNameZ, true);
}

void CPet::_PromptMissingLook() {
    CSystemSetting* settings = CSystemSetting::GetInstance();
    // Either the download message or the plain notice goes out, never both.
    if (settings && settings->GetFirstShowDownloadUI()) {
        SendMsg(MsgId::kDownloadReward, nullptr, 0);
        return;
    }
    CLanguageWords* words = CLanguageWords::GetInstance();
    const std::string text = words ? words->GetLanguageData(kMissingLookWord) : std::string();
    SendNoticeMsg(static_cast<Notice_type>(1), text.c_str());
}

// Sets the flag when the folder is missing but never clears it, so a caller can run several checks
// on one flag and prompt once.
std::string CPet::_CheckedLook(const std::string& folder, bool& missing) {
    std::string checked = folder;
    if (HasLook(checked)) return checked;
    missing = true;
    return kDefaultLook;
}

void CPet::CreateShowObject() {
    if (!m_pTemplateAttrib) {
        ReportNoFileInfo("宠物模板属性失败");
        return;
    }
    bool missing = false;
    // The show is created from the water look and then dressed with the land body below, so both
    // folders are checked here.
    const std::string first = _CheckedLook(kWaterLook, missing);
    CLWAnimationShow* show = CLWAnimationShow::CreateWithFile(first);
    if (!show) {
        ReportNoFileInfo("根据文件[%s]创建显示对象失败 点击忽略将创建1号宠物资源", first.c_str());
        // Leaving here keeps any earlier show in place, since it is released only after the new
        // one exists.
        return;
    }
    // A show from an earlier stay on the map gives way to the new one.
    if (m_pAnimationShow) m_pAnimationShow->release();
    m_pAnimationShow = show;
    // Holds the show independently of the scene, so the pointer stays valid until the destructor
    // or the next creation releases it. m_pShowObject is the same object under the base class's
    // member, with no second retain here.
    show->retain();
    m_pShowObject = show;

    std::string body = _CheckedLook(LandLook(*m_pTemplateAttrib), missing);
    // Asked after both checks, so a pet lacking both looks raises one prompt.
    if (missing) _PromptMissingLook();
    if (CLoadResource* loader = CLoadResource::GetInstance()) {
        EReplaceType kind = ERT_PET;
        loader->CheckReplaceRes(body, m_nEntityID, kind);
    }
    show->DressUpAnimation(body, EDressUp_Body, false);
    // The new show knows nothing of the map yet, so water state and position are handed over now;
    // later changes of ground come through ChangeShowByTile.
    show->SetInWarter(TileIsWater(m_nTileX, m_nTileY));
    show->SetPixel(GetPixelX(), GetPixelY());
}

void CPet::ResumeShow(EReplaceType type) {
    // Ignores replacements meant for other kinds of entity, and pets that have no show yet.
    if (type != ERT_PET || !m_pTemplateAttrib || !m_pAnimationShow) return;
    // Picks the body by the tile the pet stands on now, which may differ from the one it was
    // created on.
    const std::string wanted = TileIsWater(m_nTileX, m_nTileY) ? std::string(kWaterLook) : LandLook(*m_pTemplateAttrib);
    bool missing = false;
    const std::string folder = _CheckedLook(wanted, missing);
    if (missing) _PromptMissingLook();
    m_pAnimationShow->DressUpAnimation(folder, EDressUp_Body, false);
}

// Works from its arguments alone and touches no pet state. The result holds the animation to play,
// its mirroring, the loop count and the time per frame.
SPetAnimation CPet::AnimationFor(int action, int direction, int attackSpeed, int moveSpeed) {
    SPetAnimation out;
    out.nAnimation = action;
    if (IsFiveFacing(action)) {
        // A direction outside 0 to 7 would read past the tables, so it keeps the block's first
        // animation, not mirrored.
        if (direction >= 0 && direction < 8) {
            out.nAnimation = action + kFacingOffset[direction];
            out.bMirror = kFacingMirror[direction];
        }
    } else if (action == 37 || action == 42) {
        out.nAnimation = 45;
    } else if (action == 47) {
        // Direction 5 plays 48 mirrored, 7 plays 47 mirrored, and the others play 47 as drawn.
        if (direction == 5) {
            out.nAnimation = 48;
            out.bMirror = true;
        } else if (direction == 7) {
            out.bMirror = true;
        }
    } else if (action == 52) {
        // Four directions have their own animation and none is mirrored; the remaining directions
        // play 52.
        switch (direction) {
        case 0: out.nAnimation = 56; break;
        case 3: out.nAnimation = 54; break;
        case 5: out.nAnimation = 53; break;
        case 7: out.nAnimation = 55; break;
        default: break;
        }
    }
    out.nLoops = PlaysOnce(action) ? 1 : -1;
    switch (action) {
    case 0: case 5: case 10: {
        // Faster attacks shorten the frame: speed 0 gives 1.2 / 1 / 1.724 / 5, about 0.139 s, and
        // speed 1000 gives half that, about 0.070 s. The floor keeps very high speeds from
        // shrinking it further.
        const float seconds = 1.2f / (static_cast<float>(attackSpeed) / 1000.f + 1.f) / 1.724f / 5.f;
        out.fFrameSeconds = seconds < kAttackFrameFloor ? kAttackFrameFloor : seconds;
        break;
    }
    case 15: case 16: case 17: out.fFrameSeconds = 0.25f; break;
    case 57: case 62: case 67: case 72: out.fFrameSeconds = 0.6f; break;
    case 77: {
        const float s = static_cast<float>(moveSpeed);
        // Two straight lines that nearly meet at the switch: speed 100 gives 0.2625 s, 159 gives
        // about 0.152 s and 160 gives 0.150 s. The second line would drop below zero past a speed
        // of about 1560, which the floor prevents.
        const float seconds = moveSpeed <= 159 ? (450.f - 1.875f * s) / 1000.f : (167.14288f - 0.107143f * s) / 1000.f;
        out.fFrameSeconds = seconds < kWalkFrameFloor ? kWalkFrameFloor : seconds;
        break;
    }
    default: out.fFrameSeconds = 0.12f; break;
    }
    return out;
}

void CPet::ChangeShow(int start) {
    if (!m_pAnimationShow) return;
    const int action = static_cast<int>(m_eActionID);
    const SPetAnimation played = AnimationFor(action, static_cast<int>(m_eDirection), GetAttackSpeed(), GetMoveSpeed());
    // These two actions start fully opaque, whatever opacity the show had before.
    if (action == 22 || action == 27) m_pAnimationShow->setOpacity(255);
    m_pAnimationShow->SetAnimation(played.nAnimation, start, played.nLoops, played.bMirror ? 1 : 0, played.fFrameSeconds);
}

void CPet::ChangeShowByTile(unsigned short oldX, unsigned short oldY) {
    const bool water = TileIsWater(m_nTileX, m_nTileY);
    // Acts only when the step crosses between land and water; moving from water to water neither
    // restarts the animation nor moves the name.
    if (m_pAnimationShow && water != TileIsWater(oldX, oldY)) {
        m_pAnimationShow->SetInWarter(water);
        ChangeShow(0);
        if (m_pNameShow && m_pNameShow->GetNode())
            m_pNameShow->GetNode()->setPositionY(water ? kNameOnWaterY : GetShowSize().height);
    }
    // Called on each tile change, crossing or not, so the base class does its part as well.
    CEntity::ChangeShowByTile(oldX, oldY);
}

void CPet::HideEntity(bool hide) {
    // Keeps the base's in-view test: the update wishes the pet shown every frame, which off view
    // would show it again. The view test shows it on return.
    CEntity::HideEntity(hide);
}

void CPet::HideName(bool hide) {
    // The name over the hero's own pet ignores this call, for hiding and showing alike. The test
    // for 0 keeps an ownerless pet from matching while there is no hero id.
    if (m_llOwnerInstID != 0 && m_llOwnerInstID == _HeroID()) return;
    if (m_pNameShow && m_pNameShow->GetNode()) m_pNameShow->GetNode()->setVisible(!hide);
}

void CPet::EnterMap() {
    CEntity::EnterMap();
    // Builds a fresh label, so the hide switch has to be applied after it and not before.
    SetPetNameShow();
    HideName(ClientSwitch(CLIENT_HIDE_NAME));
}

void CPet::LeaveMap() {
    CEntity::LeaveMap();
    // The label is not owned here, so the pointer is dropped to keep later calls off a label from
    // the previous stay. m_pAnimationShow keeps its reference and is replaced by the next
    // CreateShowObject.
    m_pNameShow = nullptr;
}

// ---- per frame ----

void CPet::Update(float dt) {
    CAttacher::Update(dt);
    CEntityManager* entities = CEntityManager::GetInstance();
    // Looked up by id each frame instead of keeping a pointer, so an owner who leaves simply hides
    // the pet until found again.
    CEntity* owner = entities ? entities->GetEntity(m_llOwnerInstID) : nullptr;
    if (!owner) {
        HideEntity(true);
        return;
    }
    bool hide = false;
    const unsigned long long hero = _HeroID();
    // The hide switches apply to other players' pets only. While the hero id is 0, each pet counts
    // as someone else's.
    if (hero == 0 || m_llOwnerInstID != hero) {
        if (ClientSwitch(CLIENT_HIDE_PLAYER)) {
            hide = true;
        } else if (CPlayer* player = dynamic_cast<CPlayer*>(owner)) {
            const unsigned long long guild = player->GetBanghuiID();
            CRole* self = CRole::GetInstance();
            // Guild 0 means no guild; without that test two guildless players would count as guild
            // mates.
            if (guild != 0 && self && guild == self->GetBanghuiID() && ClientSwitch(CLIENT_HIDE_GUILD_PLAYER)) hide = true;
            const SPlayerLinks& links = CPlayer::Links();
            // The relation callback is optional; without it -1 matches no case and the ally switch
            // has no effect.
            const int relation = links.guildRelation ? links.guildRelation(guild) : -1;
            if (relation == 1 && ClientSwitch(CLIENT_HIDE_ALLY_PLAYER)) hide = true;
        }
    }
    HideEntity(hide);
}

// ---- messages ----

const CMsgRoutes<CPet>& CPet::Routes() {
    // Built once on first use and shared by all pets; Dispatch gets the pet as an argument.
    static const CMsgRoutes<CPet> routes = {
        {MsgId::kPetOwnerRename, &CPet::PetOwnerNameChange},
        {MsgId::kPetJump, &CPet::_OnJumpMsg},
        {MsgId::kPetMoveTo, &CPet::_OnMoveToMsg},
        {MsgId::kPetAttr, &CPet::_OnAttrMsg},
        {MsgId::kPlayerDazuo, &CPet::_OnSitdownMsg},
    };
    return routes;
}

bool CPet::MessageProc(unsigned int id, const void* payload, unsigned int length) {
    // Set before dispatch so that a handler which says nothing counts as having finished the
    // message. An attribute change, for example, sets ERoute_PassOn and the base then gets the
    // same payload, while a truncated one returns early and stays here.
    m_eRoute = ERoute_Handled;
    if (!Routes().Dispatch(*this, id, payload, length)) return CAttacher::MessageProc(id, payload, length);
    // The one route whose own result is returned; the other routed messages answer true.
    if (id == MsgId::kPetMoveTo) return m_bMoveToAnswer;
    const ERouteResult result = m_eRoute;
    m_eRoute = ERoute_Handled;
    if (result == ERoute_PassOn) CAttacher::MessageProc(id, payload, length);
    return true;
}

void CPet::PetOwnerNameChange(const void* payload, unsigned int length) {
    CDataParse parse(payload, length);
    const unsigned long long player = parse.ReadINT_64();
    const std::string name = parse.ReadString();
    if (parse.Failed()) {
        Log("short owner rename", MsgId::kPetOwnerRename);
        return;
    }
    // The message names a player, not a pet, so a pet of another owner ignores it.
    if (player != m_llOwnerInstID) return;
    m_strOwnerName = name;
    SetPetNameShow();
}

void CPet::_OnJumpMsg(const void* payload, unsigned int length) {
    CDataParse parse(payload, length);
    // This field and the two skipped below are read only to reach the coordinates.
    parse.ReadINT_64();
    const int stage = parse.ReadUINT8();
    parse.ReadINT();
    parse.ReadINT16();
    const int fromX = parse.ReadINT16();
    const int fromY = parse.ReadINT16();
    const int toX = parse.ReadINT16();
    const int toY = parse.ReadINT16();
    if (parse.Failed()) {
        Log("short jump", MsgId::kPetJump);
        return;
    }
    const Position from = NearestMapTile(fromX, fromY);
    const Position to = NearestMapTile(toX, toY);
    if (stage == 1) {
        OnFirstJump(from, to);
    } else if (stage == 2) {
        // A second jump needs a first one in progress. Otherwise the message is played as a first
        // jump from its own start point, so the pet still heads for the right tile.
        if (_HeadIs(EActivity_Jump))
            OnSecondJump(to);
        else
            OnFirstJump(from, to);
    }
}

void CPet::_OnMoveToMsg(const void* payload, unsigned int length) {
    // Lets the base class handle the payload under the hero's move-to id. Handlers return nothing,
    // so the answer is left in m_bMoveToAnswer for MessageProc.
    m_bMoveToAnswer = CAttacher::MessageProc(MsgId::kHeroMoveTo, payload, length);
}

void CPet::_OnAttrMsg(const void* payload, unsigned int length) {
    CDataParse parse(payload, length);
    parse.ReadINT_64();
    const int kind = parse.ReadINT();
    const int value = parse.ReadINT();
    if (parse.Failed()) {
        Log("short attribute change", MsgId::kPetAttr);
        return;
    }
    switch (kind) {
    case 1:
        _AddLevel(AttrStep(value, GetLevel()));
        // Kind 4 carries the level with a maximum of 0, while kind 1 carries HP with its maximum.
        // A change of either HP value sends both, so listeners get a matching pair.
        _SendDeffenderAttribChangeEvt(4, GetLevel(), 0);
        break;
    case 5:
        _AddHP(AttrStep(value, GetHP()));
        _SendDeffenderAttribChangeEvt(1, GetHP(), GetMaxpHP());
        break;
    case 8:
        _AddMaxHP(AttrStep(value, GetMaxpHP()));
        _SendDeffenderAttribChangeEvt(1, GetHP(), GetMaxpHP());
        break;
    case 16: _AddMoveSpeed(AttrStep(value, GetMoveSpeed())); break;
    default: break;
    }
    // Set for unknown kinds too, so the base class sees each complete attribute message.
    m_eRoute = ERoute_PassOn;
}

void CPet::_OnSitdownMsg(const void* payload, unsigned int length) {
    CDataParse parse(payload, length);
    SSitdownParams params;
    if (!params.Init(parse)) {
        Log("short sit-down", MsgId::kPlayerDazuo);
        return;
    }
    CActivity* head = GetCurActivity();
    // A pet already sitting has its activity updated in place, type 0 included, instead of a
    // second sit-down being queued.
    if (head && head->GetActivityType() == EActivity_PetSitdown) {
        static_cast<CSitdownActivity*>(head)->Reset(params);
    } else if (params.nType != 0) {
        // Appended without cancelling, so what the pet is doing now comes first, then the
        // sit-down, then standing.
        AppendActivity(new CPetSitdownActivity(this, params.nType));
        AppendActivity(new CStateActivity(this, EStateType_Stand, EActionID_Stand));
    } else {
        CancelAllActivity();
        // Type 0 for a pet not sitting clears its activities. A dead pet must go back to the dead
        // pose, as the standing one would make it look alive.
        if (GetState() == EStateType_Dead)
            AppendActivity(new CStateActivity(this, EStateType_Dead, kDeadAction));
        else
            AppendActivity(new CStateActivity(this, EStateType_Stand, EActionID_Stand));
    }
}

void CPet::_SendDeffenderAttribChangeEvt(int kind, int value, int max) { _RaiseAttrChanged(kind, value, max); }

}  // namespace Dax
