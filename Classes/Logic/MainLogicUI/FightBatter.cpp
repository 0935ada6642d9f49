/*
 * Turns server counter messages into small timed windows with a digit count and a draining bar. A
 * message is parsed whole, stored per type, and then opens or refreshes that type's window; Update
 * runs the time down and closes the window at zero. Both windows draw their digits from one sprite
 * sheet, which is loaded on first need and unloaded after a stretch with no window. The
 * kill-streak window depends on the combo window for its height, so it is placed again whenever a
 * window is refreshed or runs out.
 */
#include "Logic/MainLogicUI/FightBatter.h"

#include <string>

#include "Engine/Sprite.h"
#include "Engine/SpriteFrameCache.h"
#include "Engine/TextureCache.h"
#include "SDK/core/CDataParse.h"
#include "SDK/core/CLoging.h"
#include "SDK/gui/CIcon.h"
#include "SDK/gui/CProgressUI.h"
#include "SDK/gui/CWidgetForm.h"
#include "Utility/Utility.h"

namespace Dax {

const char* const CFightBatter::kSheet = "ui/mainUI_lianzhan.plist";
const char* const CFightBatter::kTexture = "ui/mainUI_lianzhan.pvr";
const char* const CFightBatter::kBarName = "mainUI_jindutiao_lianzhan1";
const char* const CFightBatter::kIconName = "icon";
const char* const CFightBatter::kDigitFrames[10] = {
    "currency_num_levelup_0.png", "currency_num_levelup_1.png", "currency_num_levelup_2.png",
    "currency_num_levelup_3.png", "currency_num_levelup_4.png", "currency_num_levelup_5.png",
    "currency_num_levelup_6.png", "currency_num_levelup_7.png", "currency_num_levelup_8.png",
    "currency_num_levelup_9.png"};

namespace {

const unsigned int kBatterMsg = 141101;
const unsigned int kBatterEndMsg = 141102;

// Layout and report name per type; type 0 has no window.
const char* const kLayouts[CFightBatter::SBatterData::ECount] = {"", "ui/main_lianzhan.ui", "ui/main_lianji.ui"};
const char* const kNames[CFightBatter::SBatterData::ECount] = {"BOSS连击", "怪物连斩", "BOSS连击"};

// The sheet goes in a frame of the hub's: its names are made once, not on each unloading.
// They are never destroyed: a hub torn down at exit still unloads the sheet after the
// statics of this file are gone.
const std::string& SheetName()
{
    static const std::string* const s_name = new std::string(CFightBatter::kSheet);
    return *s_name;
}
const std::string& TextureName()
{
    static const std::string* const s_name = new std::string(CFightBatter::kTexture);
    return *s_name;
}

void UnloadSheet()
{
    engine::SpriteFrameCache::getInstance()->removeSpriteFramesFromFile(SheetName());
    engine::TextureCache::getInstance()->removeTextureForKey(TextureName());
}

}  // namespace

unsigned char CFightBatter::SBatterData::ParseType(CDataParse& in) { return in.ReadUINT8(); }

// The read order is the order of the payload: duration, value, count, after the type byte that
// ParseType takes first. A short payload is noticed only by the caller, through Failed.
void CFightBatter::SBatterData::SetData(CDataParse& in) {
    const int duration = in.ReadINT();
    nValue = in.ReadINT();
    nCount = in.ReadINT();
    fTotalTime = static_cast<float>(duration);
    fRemainTime = fTotalTime;
}

float CFightBatter::SBatterData::Percent() const {
    // A duration of 0 (or less) would divide by zero: such a counter shows empty.
    if (fTotalTime <= 0.0f || fRemainTime <= 0.0f) return 0.0f;
    // With a duration of 8 and 6 left this gives 75.
    return fRemainTime / fTotalTime * 100.0f;
}

CFightBatter::CFightBatter() {}

CFightBatter::~CFightBatter() {
    // The windows and their digits go first, as the digits are drawn from the sheet unloaded
    // below.
    for (int type = 0; type < SBatterData::ECount; ++type) _CloseWindow(type);
    if (m_bSheetLoaded) {
        UnloadSheet();
        m_bSheetLoaded = false;
    }
}

void CFightBatter::MessageProc(unsigned int id, const void* payload, unsigned int length) {
    if (id == kBatterMsg)
        _OnServBatterMsg(payload, length);
    else if (id != kBatterEndMsg)
        ReportNoFileInfo("未处理的消息[%u]", id);
}

void CFightBatter::_OnServBatterMsg(const void* payload, unsigned int length) {
    // Every field is read before anything changes: a short message is dropped whole.
    CDataParse in(payload, length);
    const unsigned char type = SBatterData::ParseType(in);
    SBatterData read;
    read.SetData(in);
    if (in.Failed()) {
        ReportNoFileInfo("141101 of %u bytes cut short, dropped", length);
        return;
    }
    // The type comes from the message and indexes every array below, so it is checked before the
    // first use.
    if (type >= SBatterData::ECount) {
        ReportNoFileInfo("服务器返回的连击数[%d]越界", static_cast<int>(type));
        return;
    }
    // Stored before the count is looked at: a count of 1 or less opens no window, but one already
    // open runs on with the new time.
    m_data[type] = read;
    if (read.nCount <= 1) return;

    // Has to come before the digits are made, since they are created by frame name from this
    // sheet.
    if (!m_bSheetLoaded) {
        engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(SheetName());
        // Resolves the texture's key here, so that the unloading, in a frame of its own,
        // builds no path.
        engine::TextureCache::getInstance()->textureForKey(TextureName());
        m_fUnloadCountdown = kUnloadDelay;
        m_bSheetLoaded = true;
    }
    SUIComponent& ui = m_ui[type];
    if (!ui.window.GetWindow()) {
        if (!ui.window.Load(kLayouts[type])) {
            ReportNoFileInfo("创建[%s]Form失败，文件[%s]", kNames[type], kLayouts[type]);
            return;
        }
        // Without its bar the window is closed again, so the next message starts over with a fresh
        // load.
        if (!ui.window.Bind(kBarName, ui.bar)) {
            ReportNoFileInfo("获得%sUI中的进度条控件失败", kNames[type]);
            ui.window.Close();
            return;
        }
        ui.bar->SetProcessType(0);
        // Filled before the window is placed, so it does not first appear with the layout's own
        // fill.
        ui.bar->SetPercentage(m_data[type].Percent());
        if (!ui.window.Place()) {
            ReportNoFileInfo("创建[%s]Form失败，文件[%s]", kNames[type], kLayouts[type]);
            return;
        }
        // Recorded once per opening, before _PlaceKillStreak can shift the window.
        ui.home = ui.window.GetWindow()->getPosition();
    }
    // Called for either type, because a combo window that opens pushes a standing kill-streak
    // window down.
    _PlaceKillStreak();
    _FlashNumToUI(type);
}

// Works from the stored home height, not the present one, so repeated calls do not add up. With
// home at 500, a combo window 60 high and a gap of 4 units, the streak goes to 436; without a
// combo window it returns to 500. Its x is left alone.
void CFightBatter::_PlaceKillStreak() {
    CWidgetForm* streak = m_ui[SBatterData::EKillStreak].window.GetWindow();
    if (!streak) return;
    const engine::Vec2& home = m_ui[SBatterData::EKillStreak].home;
    float y = home.y;
    if (CWidgetForm* combo = m_ui[SBatterData::EBossCombo].window.GetWindow())
        y = home.y - combo->getContentSize().height - PixelToPhysical(4);
    streak->setPosition(engine::Vec2(streak->getPosition().x, y));
}

// Rebuilds the digits from nothing on each call, with the icon's position and anchor as the
// starting point. For a count of 12, an icon at x 100 and digits 20 wide, the 1 stands at 100 and
// the 2 at 120.
void CFightBatter::_FlashNumToUI(int type) {
    if (type < 0 || type >= SBatterData::ECount) return;
    SUIComponent& ui = m_ui[type];
    for (auto& sprite : ui.digits)
        if (sprite) sprite->removeFromParentAndCleanup(true);
    ui.digits.clear();
    CWidgetForm* form = ui.window.GetWindow();
    if (!form) return;
    CIcon* icon = ui.window.Find<CIcon>(kIconName);
    if (!icon) {
        ReportNoFileInfo("获得%s界面上,数值图标失败", kNames[type]);
        return;
    }
    float x = icon->getPosition().x;
    const float y = icon->getPosition().y;
    const std::string count = std::to_string(m_data[type].nCount);
    for (char c : count) {
        if (c < '0' || c > '9') continue;  // the sign of a negative count has no frame
        const char* frame = kDigitFrames[c - '0'];
        engine::Sprite* sprite = engine::Sprite::createWithSpriteFrameName(frame);
        // A digit without a sprite is left out, and x does not advance, so no gap stays in its
        // place.
        if (!sprite) {
            ReportNoFileInfo("根据名字[%s]创建精灵失败", frame);
            continue;
        }
        sprite->setAnchorPoint(icon->getAnchorPoint());
        sprite->setPosition(engine::Vec2(x, y));
        form->addChild(sprite);
        // The list keeps a reference to each sprite, so the next redraw or the closing can take it
        // off the form.
        ui.digits.push_back(engine::RefPtr<engine::Sprite>(sprite));
        x += sprite->getContentSize().width;
    }
}

CProgressUI* CFightBatter::_Bar(int type) const { return m_ui[type].bar; }

// Also works for a type with nothing open, which the destructor relies on when it goes through all
// types.
void CFightBatter::_CloseWindow(int type) {
    SUIComponent& ui = m_ui[type];
    for (auto& sprite : ui.digits)
        if (sprite) sprite->removeFromParentAndCleanup(true);
    ui.digits.clear();
    ui.window.Close();
}

void CFightBatter::_UpdateDataAndUI(float dt, int type) {
    SUIComponent& ui = m_ui[type];
    // The time runs only while the window is open; stored data without a window does not age.
    if (!ui.window.GetWindow()) return;
    SBatterData& data = m_data[type];
    data.fRemainTime -= dt;
    if (data.fRemainTime <= 0.0f) {
        _CloseWindow(type);
        // When the combo window has gone, this brings the streak back to its home height. When the
        // streak itself has gone, it does nothing.
        _PlaceKillStreak();
        return;
    }
    CProgressUI* bar = _Bar(type);
    if (!bar) {
        ReportNoFileInfo("获得%sUI中的进度条控件失败", kNames[type]);
        return;
    }
    bar->SetProcessType(0);
    bar->SetPercentage(data.Percent());
}

void CFightBatter::Update(float dt) {
    _UpdateDataAndUI(dt, SBatterData::EKillStreak);
    _UpdateDataAndUI(dt, SBatterData::EBossCombo);
    // The countdown runs only while neither window is open, and it is set to its full 40 seconds
    // only when the sheet is loaded.
    if (!m_bSheetLoaded || GetForm(SBatterData::EKillStreak) || GetForm(SBatterData::EBossCombo)) return;
    m_fUnloadCountdown -= dt;
    if (m_fUnloadCountdown < 0.0f) {
        UnloadSheet();
        m_bSheetLoaded = false;
    }
}

}  // namespace Dax
