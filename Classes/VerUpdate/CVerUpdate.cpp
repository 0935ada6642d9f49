/*
 * Runs the update screen: it loads the layout, starts the updater's worker and shows on each frame
 * how far the worker has come. The worker runs updateThreadFun, which touches no widget; Update
 * polls the updater's result and progress on the screen's side and turns them into texts, a
 * progress bar and panels. Two kinds of dialog exist: the panel built into the main layout,
 * steered by m_infoType through ShowInfo, OnOk and Oncancel, and the prompts that OpenPrompt
 * builds in holders of their own. The updater is reached through a slot set from outside, which
 * has to be in place before Create for an update to run.
 */
#include "VerUpdate/CVerUpdate.h"

#include <sys/stat.h>

#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <new>

#include "Config/LanguageWordsMgr.h"
#include "Config/UITextFormat.h"
#include "Engine/AudioEngine.h"
#include "Engine/Director.h"
#include "Engine/Files.h"
#include "Engine/Layer.h"
#include "Engine/Settings.h"
#include "Engine/SpriteFrameCache.h"
#include "Engine/TextureCache.h"
#include "Logic/Setting/CSystemSetting.h"
#include "Message/MsgIds.h"
#include "SDK/core/CDataBuff.h"
#include "SDK/core/CLoging.h"
#include "SDK/gui/CButton.h"
#include "SDK/gui/CProgressUI.h"
#include "SDK/gui/CStaticImage.h"
#include "SDK/gui/CStaticText.h"
#include "SDK/gui/CWidgetForm.h"
#include "SDK/gui/CWidgetMgr.h"
#include "SDK/xml/CXmlParser.h"
#include "Utility/IntRange.h"
#include "Utility/SendMsg.h"
#include "Utility/TimeString.h"
#include "Utility/Utility.h"
#include "VerUpdate/CMoneyManager.h"
#include "VerUpdate/CupdateProcess.h"
#include "VerUpdate/updateGlobal.h"

namespace Dax {

// Process-wide, so it outlives the screen: while it is true, neither a later frame nor a later
// CVerUpdate asks the platform side to copy again.
bool beginInstall = false;

namespace {

// Address of the pointer to the updater, not the updater itself, so Init can fill it and each
// Updater() call sees its present value. An unset slot and an empty one both read as no updater.
CupdateProcess** s_updaterSlot = nullptr;
// Called from the worker as well as from Update, so the function has to bear calls from both
// threads, and it has to be set before the worker starts.
CVerUpdate::StatisticsSink s_statisticsSink = nullptr;

const char* const kScreenLayout = "ui/download.ui";
const char* const kPromptLayout = "ui/updatanews.ui";
// Init loads these and Destroy removes them, together with the textures named below; a sheet added
// here needs its texture there to be released too.
const char* const kSheets[] = {"ui/currency1.plist", "ui/currency2.plist", "ui/enter_2.plist", "ui/login.plist"};
const char* const kTextures[] = {"ui/enter_2.pvr", "ui/login.pvr", "ui/currency1.pvr", "ui/currency2.pvr"};
const char* const kScanFallback = "正在扫描文件，这需可能要几分钟时间，请稍后...";
// Step texts are shown from a 512-byte buffer.
const size_t kStepTextMax = 511;

// Stacking order of the prompts: error over quit over wifi over consent. A value counts when a
// prompt is first built; one that is shown again keeps its old place.
enum {
    kWifiZ = 999999,
    kAskZ = 999998,
    kQuitZ = 1000000,
    kErrorZ = 1000001,
};

// A step text with its one number, cut to the buffer on a character boundary.
std::string StepText(int id, int number)
{
    std::string text = FormatUIText(UIText(id), {static_cast<long long>(number)});
    if (text.size() > kStepTextMax) {
        // Steps back while the byte at the cut continues a UTF-8 character. If a three-byte
        // character starts at byte 510, byte 511 is a continuation, the cut moves to 510 and the
        // whole character is dropped.
        size_t cut = kStepTextMax;
        while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;
        text.resize(cut);
    }
    return text;
}

template <class T>
T* Child(CWidgetForm* form, const char* name)
{
    return form ? dynamic_cast<T*>(form->GetChild(name)) : nullptr;
}

// Takes null, so a widget that the layout lacks is simply passed over.
void Show(CWidget* widget, bool visible)
{
    if (widget) widget->setVisible(visible);
}

void CallPlatform(const char* classPath, const char* method)
{
    JniMethodInfo info;
    if (!GetStaticMethodInfo(info, classPath, method, "()V")) return;
    info.env->CallStaticVoidMethod(info.classID, info.methodID);
    // A pending Java exception would make most later JNI calls on this thread invalid. The class
    // reference is then released by hand, because a long-running native thread may not return to
    // Java to have it freed.
    ClearJavaException(info.env);
    info.env->DeleteLocalRef(info.classID);
}

typedef void (CObjectBase::*Handler)(CWidget*);

template <class M>
Handler AsHandler(M member)
{
    // Turns a member of the screen into the base-class pointer type that widgets store. It may be
    // called only on an object that really has this member, which is why each listener is
    // registered with this.
    return static_cast<Handler>(member);
}

} // namespace

void CVerUpdate::SetUpdaterSlot(CupdateProcess** slot) { s_updaterSlot = slot; }
void CVerUpdate::SetStatisticsSink(StatisticsSink sink) { s_statisticsSink = sink; }

CupdateProcess* CVerUpdate::Updater() { return s_updaterSlot ? *s_updaterSlot : nullptr; }

// Each holder is bound to the form pointer of its own window; OpenPrompt reads that pointer to
// tell whether the prompt already exists. The image groups are read before the settings are
// initialised and the login music starts.
CVerUpdate::CVerUpdate()
    : m_pDownloadForm(nullptr),
      m_bAppOldShown(false),
      m_bAppReadyShown(false),
      m_pTishiForm(nullptr),
      m_pWifiForm(nullptr),
      m_pUpdateForm(nullptr),
      m_bFailTagShown(false),
      m_bExitBtnArmed(false),
      m_bAskShown(false),
      m_pExitButton(nullptr),
      m_fStatTime(0.f),
      m_fCopyStatTime(0.f),
      m_infoType(INFO_NONE),
      m_bFailShown(false),
      m_bRepair(false),
      m_window(m_pDownloadForm),
      m_tishi(m_pTishiForm),
      m_wifi(m_pWifiForm),
      m_ask(m_pUpdateForm)
{
    LoadConfig();
    CSystemSetting* settings = CSystemSetting::GetInstance();
    if (settings) {
        settings->DataInitFromStore();
        settings->PlayLoginMusic();
    }
}

// Repeats the closing done by Destroy, so it also covers a screen that was deleted without it. The
// image groups are owned here; the updater belongs to the slot and is left alone.
CVerUpdate::~CVerUpdate()
{
    // The prompts name this screen as their listener: they go with it.
    m_tishi.Close();
    m_wifi.Close();
    m_ask.Close();
    m_window.Close();
    for (auto& group : m_imageGroups) delete group.second;
    m_imageGroups.clear();
    engine::AudioEngine::getInstance()->stopBackgroundMusic();
}

// Returns null when memory is short or Init fails; otherwise the caller owns the screen. Init
// fails only when there is no sprite frame cache, not when the layout or the updater is missing.
CVerUpdate* CVerUpdate::Create(bool repair)
{
    CVerUpdate* world = new (std::nothrow) CVerUpdate();
    if (!world)
        return nullptr;
    if (!world->Init(repair)) {
        delete world;
        return nullptr;
    }
    return world;
}

// Fills m_imageGroups, which FindImage reads. A missing file leaves it empty, and groups read
// before a broken one are kept.
void CVerUpdate::LoadConfig()
{
    CXmlParser parser;
    // The parser opens the path as given: the file is found through the resource folders.
    if (!parser.LoadXmlResource(engine::Files::getInstance()->fullPathForFilename("Config/database/LoadPicture.xml")))
        return;
    std::vector<std::string> groups;
    parser.GetApps(groups);
    for (const std::string& key : groups) {
        std::string pictures;
        float delay = 0.f, interval = 0.f;
        bool random = false;
        // A group without all four keys ends the reading.
        if (!parser.GetString(pictures, key, "Picture") || !parser.GetFloat(delay, key, "DelayTime") ||
            !parser.GetBool(random, key, "Random") || !parser.GetFloat(interval, key, "IntervalTime"))
            break;
        ImageInfo* info = new ImageInfo();
        // The file comes with patches: a key beyond int stops at its ends (atoi would be undefined).
        info->id = ClampToInt(std::strtoll(key.c_str(), nullptr, 10));
        info->random = random;
        info->delayTime = delay;
        info->intervalTime = interval;
        // Keys run from 1 without gaps because empty names take no number: "a,,b" gives 1:a and
        // 2:b. FindImage's random pick relies on that.
        int index = 1;
        size_t start = 0;
        // The test includes the end of the text, so a trailing comma yields one last empty piece,
        // which is skipped; start then passes the end and the loop stops.
        while (start <= pictures.size()) {
            size_t comma = pictures.find(',', start);
            if (comma == std::string::npos) comma = pictures.size();
            std::string name = pictures.substr(start, comma - start);
            if (name.size() > 63) name.resize(63);
            if (!name.empty()) info->pictures[index++] = name;
            start = comma + 1;
        }
        // Different keys can give the same id, such as "7" and "07". The later group wins, and the
        // earlier one has to be deleted before its pointer is overwritten.
        auto old = m_imageGroups.find(info->id);
        if (old != m_imageGroups.end()) delete old->second;
        m_imageGroups[info->id] = info;
    }
}

// Chooses the picture to follow m_strCurImage, which it reads but does not change. An unknown or
// empty group gives the fixed name.
std::string CVerUpdate::FindImage(int group)
{
    auto it = m_imageGroups.find(group);
    if (it == m_imageGroups.end() || it->second->pictures.empty())
        return "load01";
    const ImageInfo* info = it->second;
    const auto& pictures = info->pictures;
    // Draws again until the name differs from the current one. The remainder runs from 0 to
    // size-1, so 1 is added to hit the keys. Groups of one or two pictures go in order even when
    // marked random.
    if (info->random && pictures.size() >= 3) {
        std::string name;
        do {
            name = pictures.at(static_cast<int>(std::rand() % pictures.size()) + 1);
        } while (name == m_strCurImage);
        return name;
    }
    // In order, with wrap-around: for a, b, c the current b gives c, and c gives a. A current name
    // outside the group ends at the last picture, c.
    for (auto p = pictures.begin(); p != pictures.end(); ++p) {
        if (p->second != m_strCurImage) continue;
        auto next = std::next(p);
        return next == pictures.end() ? pictures.begin()->second : next->second;
    }
    return pictures.rbegin()->second;
}

// The order matters: log folder first, then sheets and widgets, then the updater, and the worker
// last, because it needs the updater in its slot.
bool CVerUpdate::Init(bool repair)
{
    m_bRepair = repair;
    if (!engine::SpriteFrameCache::getInstance())
        return false;
    // Logs go to the resource folder on external storage before anything is logged.
    std::string folder;
    DocumentPath(folder);
    if (!updateGlobal::getInstance()->get_sdCardPath_android().empty()) {
        ::mkdir(folder.c_str(), 0775);
        CLoging::Inst().SetRootPath(folder + "/");
    }
    // Kept for Update, which uses it to decide whether this channel has to ask before downloading.
    m_platName = updateGlobal::getInstance()->getPlatName();
    for (const char* sheet : kSheets) engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(sheet);

    // A layout that fails to load does not fail Init: the update still starts, only without its
    // screen.
    if (m_window.Load(kScreenLayout)) {
        CWidgetForm* form = m_window.GetWindow();
        CSystemSetting* settings = CSystemSetting::GetInstance();
        const engine::Size screen = settings ? settings->getResolutionSize() : engine::Director::getInstance()->getWinSize();
        const float uiScale = settings && settings->GetScale() > 0.f ? settings->GetScale() : 1.f;
        // Fits the 960-wide design to the screen and takes out the scale the interface already
        // applies: a width of 1920 with a scale of 1.5 gives 2 / 1.5, about 1.33. A missing or
        // non-positive scale counts as 1, which avoids a division by zero.
        const float s = (screen.width / 960.f) / uiScale;
        if (CStaticImage* picture = m_window.Find<CStaticImage>("login_frame_loading1")) {
            form->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
            form->setPosition(PixelToPhysical(screen.width / 2) / uiScale, PixelToPhysical(screen.height / 2) / uiScale);
            picture->setScale(s);
            picture->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
            picture->setPosition(form->getContentSize().width / 2, form->getContentSize().height / 2);
            engine::ColorLayer* black = engine::ColorLayer::create(engine::Color4B(0, 0, 0, 255), PixelToPhysical(960),
                                                                   PixelToPhysical(640));
            if (black) {
                black->setPosition(0, PixelToPhysical(screen.height - 960) / 2 / s);
                form->addChild(black, -1);
            }
        }
        form->SetIsEnable(true);
        for (const char* name : {"static_txt_dangqianbanben", "static_txt_ziyuanbanben"}) {
            if (CStaticText* label = m_window.Find<CStaticText>(name)) {
                label->setVisible(false);
                label->SetText("");
            }
        }
        if (CButton* ok = m_window.Find<CButton>("enter_btn")) {
            ok->SetText(UIText(107720011));
            ok->setVisible(false);
            ok->SetEventListener(static_cast<CObjectBase*>(this), AsHandler(&CVerUpdate::OnOk));
            ok->setZOrder(55);
        }
        if (CButton* cancel = m_window.Find<CButton>("cancle_btn")) {
            cancel->SetText(UIText(107720012));
            cancel->setVisible(false);
            cancel->SetEventListener(static_cast<CObjectBase*>(this), AsHandler(&CVerUpdate::Oncancel));
            cancel->setZOrder(55);
        }
        // The one button kept as a pointer, as Update uses it on many frames. It belongs to the
        // form and is valid only while m_window is open.
        m_pExitButton = m_window.Find<CButton>("currency_btn211");
        if (m_pExitButton) {
            m_pExitButton->SetText(UIText(107720013));
            m_pExitButton->SetEventListener(static_cast<CObjectBase*>(this), AsHandler(&CVerUpdate::OnExitByMessage));
            m_pExitButton->setVisible(false);
        }
        if (CStaticText* intro = m_window.Find<CStaticText>("intro_txt")) {
            intro->setVisible(false);
            intro->SetReturnWidth(PixelToPhysical(447));
            intro->setZOrder(55);
        }
        if (CWidget* back = m_window.Find<CWidget>("backgroud")) {
            back->setVisible(false);
            back->setZOrder(50);
        }
        Show(m_window.Find<CWidget>("zanshitupian"), false);
        m_window.Place();
    }

    CupdateProcess* updater = Updater();
    if (!repair) {
        if (!updater) {
            // A normal start creates the updater when the slot is empty; one that already exists
            // is kept and only moves the log folder to its resource root. A repair creates none,
            // so it needs an updater made earlier.
            if (s_updaterSlot) *s_updaterSlot = new CupdateProcess("", "", "");
        } else {
            CLoging::Inst().SetRootPath(updater->getResRootPath());
        }
    } else if (updater) {
        updater->update_next_base_res();
    }
    updateGlobal::getInstance()->showLogo();
    // Without wifi the worker is not started here; it waits for the user to agree in the prompt,
    // in CloseTishi_WIFI.
    if (updateGlobal::getInstance()->isEnableWifi()) {
        std::printf("---  machine is open wifi\n");
        StartWorker();
    } else {
        std::printf("---  machine is not open wifi\n");
        openWifiUI();
    }
    return true;
}

// Does not check for a running worker itself; the retry in OnOk does that before calling. The
// lambda captures nothing, so the thread holds no pointer to this screen.
void CVerUpdate::StartWorker()
{
    CupdateProcess* updater = Updater();
    if (updater) updater->startWorker([]() { updateThreadFun(nullptr); });
}

// Body of the worker thread. It is static and leaves the widgets alone: its outcome reaches the
// screen through the updater's state, and a finished update is also announced by message.
void CVerUpdate::updateThreadFun(void*)
{
    CupdateProcess* updater = Updater();
    if (!updater) return;
    updateGlobal* bridge = updateGlobal::getInstance();
    engine::Settings* stored = engine::Settings::getInstance();
    // The request is stored and flushed before the work begins, so a repair that is cut off is
    // still read as wanted on the next start. The stored value, not the request, then decides
    // which run follows.
    if (bridge->isRepair()) {
        stored->setBoolForKey("repair", true);
        stored->flush();
        std::printf("--- sharedUserDefault()->setBoolForKey(repair, true);\n");
    }
    const bool repair = stored->getBoolForKey("repair", false);
    bridge->setRepair(repair);
    int rc = 0;
    if (!repair) {
        std::printf("--- updateProgress begin\n");
        rc = updater->updateProgress();
    } else {
        std::printf("--- repairprogress begin\n");
        rc = updater->repairProgress();
    }
    // Whoever reads the message has to take the values in this order: success, relative path,
    // whether the resource copy is marked "no", version. As a failed run sends nothing, the first
    // value is true in each message sent.
    CDataBuff payload;
    payload.PushBool(rc == 0);
    payload.PushString(updater->getDestRelativePath());
    payload.PushBool(updater->getHasCopyRes() == "no");
    payload.PushString(updater->getAppVersion());
    if (rc != 0) std::printf("------- update faild\n");
    // Reported for both outcomes: 44 for a finished run, 45 for a failed one.
    if (s_statisticsSink) s_statisticsSink(4, rc == 0 ? 44 : 45, GetSystemTimeStringEX());
    // A new app package is held back from this message: Update offers it in the panel, and the
    // user's OK leads to its installation. Failures too are shown by Update, from the updater's
    // result.
    if (rc == 0 && updater->getUpdateResult() != UPDATE_RESULT_APP_READY)
        ::SendMsg(MsgId::kUpdateDone, payload.GetData(), payload.GetLength());
}

void CVerUpdate::AddStatistics(int mainType, int subType, const std::string& value)
{
    if (s_statisticsSink) s_statisticsSink(mainType, subType, value);
}

// Called once per frame. It first fills the labels, then handles the result, and last the running
// step; without an updater it does nothing.
void CVerUpdate::Update(float dt)
{
    CupdateProcess* updater = Updater();
    if (!updater) return;
    // The frame that reports does not add its own dt. With a dt of 0.5, twenty frames sum to 10,
    // and the twenty-first reports and starts again from 0.
    if (m_fStatTime >= 10.f) {
        m_fStatTime = 0.f;
        AddStatistics(4, 42, GetSystemTimeStringEX());
    } else {
        m_fStatTime += dt;
    }
    if (CStaticText* installed = m_window.Find<CStaticText>("static_txt_dangqianbanben")) {
        // Before the text table and the version are known the text is empty: wait for it rather
        // than record an empty version every frame.
        const std::string version = updater->getAppVersion();
        // The label itself serves as the flag: once it holds text, this stays empty, so the
        // version is shown and recorded a single time.
        const std::string text = installed->GetText().empty() ? UIText(107720001) + version : std::string();
        if (!text.empty()) {
            installed->setVisible(true);
            installed->SetText(text);
            AddStatistics(2, 21, version);
        }
    }
    const std::string from = updater->getFrom();
    // Remembered even when the label is missing, so the statistics get one entry per change and
    // not one per frame.
    if (!from.empty() && from != m_strShownFrom) {
        m_strShownFrom = from;
        if (CStaticText* label = m_window.Find<CStaticText>("static_txt_ziyuanbanben")) {
            label->setVisible(true);
            label->SetText(UIText(107720010) + from);
        }
        AddStatistics(4, 41, from);
    }
    // Read once into a local because the worker may change it meanwhile; the switch and the test
    // after it then judge the same value.
    const int result = updater->getUpdateResult();
    switch (result) {
    case UPDATE_RESULT_UP_TO_DATE:
        SetInfo(UIText(107720002));
        break;
    case UPDATE_RESULT_APP_READY:
        // The result stays the same over many frames, so a flag lets the panel open once. The
        // too-old and failed cases work likewise.
        if (!m_bAppReadyShown) {
            m_bAppReadyShown = true;
            ShowInfo(INFO_APP_READY);
        }
        break;
    case UPDATE_RESULT_APP_TOO_OLD:
        if (!m_bAppOldShown) {
            m_bAppOldShown = true;
            ShowInfo(INFO_APP_TOO_OLD);
        }
        break;
    case UPDATE_RESULT_FAILED:
        // HideInfo clears this flag, so a retry that fails again brings the panel back.
        if (!m_bFailShown) {
            m_bFailShown = true;
            ShowInfo(INFO_UPDATE_FAILED);
        }
        if (!m_bFailTagShown) {
            m_bFailTagShown = true;
            switch (updater->getFailTag()) {
            case 1: SetInfo(UIText(107720018)); break;
            case 2: SetInfo(UIText(107720019)); break;
            case 3: SetInfo(UIText(107720020)); break;
            case 4: SetInfo(UIText(107720021)); break;
            default: break;
            }
        }
        break;
    case UPDATE_RESULT_UPDATED:
        SetInfo(UIText(107720004));
        break;
    default:
        break;
    }
    // Stops before the step texts, which would otherwise overwrite the reason for the failure in
    // the same label.
    if (result == UPDATE_RESULT_FAILED)
        return;
    const int progress = updater->getUpdateProgress();
    // The question is put once per screen, and only on channels that require consent. The answer
    // arrives in CloseTishi_update, or the refusal ends the application.
    if (progress == UPDATE_PROGRESS_DOWNLOADING && !updater->getUserWantUpdate() &&
        CupdateProcess::isConsentChannel(m_platName) && !m_bAskShown) {
        openUserWantUpdate();
        m_bAskShown = true;
    }
    switch (progress) {
    case UPDATE_PROGRESS_CHECK_VERSION:
        SetInfo(UIText(107720005));
        break;
    case UPDATE_PROGRESS_DOWNLOADING: {
        // Shown on each frame and hidden again just below from 99 percent on; with the two calls
        // swapped, the button would stay visible to the end.
        Show(m_pExitButton, true);
        const int d = CupdateProcess::getDownLoadPercentage();
        if (d > 98) HideImage();
        SetInfo(StepText(107720017, d));
        SetProgress(d);
        // The flag is shared with the first-copy step: whichever of the two comes first sets the
        // button's text, and the other leaves it. Init has already set the listener, and pressing
        // the button asks before quitting in both cases.
        if (!m_bExitBtnArmed && m_pExitButton) {
            m_bExitBtnArmed = true;
            m_pExitButton->SetEventListener(static_cast<CObjectBase*>(this), AsHandler(&CVerUpdate::OnExitByMessage));
            m_pExitButton->setVisible(d <= 98);
            m_pExitButton->SetText(UIText(107720011));
        }
        break;
    }
    case UPDATE_PROGRESS_DOWNLOADED:
        SetInfo(UIText(107720007));
        break;
    case UPDATE_PROGRESS_INSTALLING: {
        // Here the platform side does the copying. It is asked once, and the frames after that
        // only read the percentage.
        if (!beginInstall && updater->getHasCopyRes() == "no") {
            Show(m_pExitButton, true);
            beginInstall = true;
            CallPlatform(kValtoJavaClass, "startCopyFiles");
        }
        // Same rhythm as the counter at the top, but this one advances only while installing.
        if (m_fCopyStatTime >= 10.f) {
            m_fCopyStatTime = 0.f;
            AddStatistics(2, 22, GetSystemTimeStringEX());
        } else {
            m_fCopyStatTime += dt;
        }
        const int i = updater->getInstallPercentage();
        if (i > 98) HideImage();
        SetInfo(StepText(107720016, i));
        SetProgress(i);
        break;
    }
    case UPDATE_PROGRESS_FIRST_COPY: {
        Show(m_pExitButton, true);
        const int c = updater->get_copy_file_percent();
        if (c > 98) HideImage();
        SetInfo(StepText(107720009, c));
        SetProgress(c);
        if (!m_bExitBtnArmed && m_pExitButton) {
            m_bExitBtnArmed = true;
            m_pExitButton->SetEventListener(static_cast<CObjectBase*>(this), AsHandler(&CVerUpdate::OnExitByMessage));
            m_pExitButton->setVisible(c <= 98);
            m_pExitButton->SetText(UIText(107720013));
        }
        break;
    }
    case UPDATE_PROGRESS_REPAIR_SCAN: {
        CLanguageWords* words = CLanguageWords::GetInstance();
        // The built-in sentence stands in when the text table is missing, and is also handed to
        // the lookup as its default.
        SetInfo(words ? words->GetLanguageData(107721115, kScanFallback) : kScanFallback);
        // The scan has no counter of its own here; the bar shows the download percentage.
        SetProgress(CupdateProcess::getDownLoadPercentage());
        break;
    }
    default:
        break;
    }
}

// The windows go first, so none of this screen's is open when its sheets and textures are removed.
void CVerUpdate::Destroy()
{
    m_tishi.Close();
    m_wifi.Close();
    m_ask.Close();
    m_window.Close();
    for (const char* sheet : kSheets) engine::SpriteFrameCache::getInstance()->removeSpriteFramesFromFile(sheet);
    for (const char* texture : kTextures) engine::TextureCache::getInstance()->removeTextureForKey(texture);
}

bool CVerUpdate::ccTouchBegan(engine::Touch* touch, engine::Event* event)
{
    CWidgetMgr* registry = CWidgetMgr::GetInstance();
    // With no widget registry the touch is not claimed.
    return registry ? registry->ccTouchBegan(touch, event) : false;
}

void CVerUpdate::ccTouchEnded(engine::Touch* touch, engine::Event* event)
{
    if (CWidgetMgr* registry = CWidgetMgr::GetInstance()) registry->ccTouchEnded(touch, event);
}

void CVerUpdate::ccTouchMoved(engine::Touch* touch, engine::Event* event)
{
    if (CWidgetMgr* registry = CWidgetMgr::GetInstance()) registry->ccTouchMoved(touch, event);
}

void CVerUpdate::ccTouchCancelled(engine::Touch* touch, engine::Event* event)
{
    if (CWidgetMgr* registry = CWidgetMgr::GetInstance()) registry->ccTouchCancelled(touch, event);
}

// One panel serves all three cases, and the type stored here tells OnOk and Oncancel what the
// buttons mean. Asking for the type already shown changes nothing, so repeated calls cost little.
void CVerUpdate::ShowInfo(INFO_TYPE type)
{
    if (m_infoType == type) return;
    m_infoType = type;
    Show(m_window.Find<CWidget>("backgroud"), true);
    CStaticText* intro = m_window.Find<CStaticText>("intro_txt");
    CButton* ok = m_window.Find<CButton>("enter_btn");
    CButton* cancel = m_window.Find<CButton>("cancle_btn");
    if (!intro) return;
    intro->setVisible(true);
    if (!ok) return;
    ok->SetIsEnable(true);
    ok->setVisible(true);
    if (!cancel) return;
    cancel->SetIsEnable(true);
    cancel->setVisible(true);
    // These texts serve both app cases, ready and too old; only a failed update has its own.
    int introText = 103910011, okText = 109420002, cancelText = 109420005;
    if (type == INFO_UPDATE_FAILED) {
        introText = 200020011;
        okText = 200020012;
        cancelText = 200020013;
    }
    intro->SetText(UIText(introText));
    ok->SetText(UIText(okText));
    cancel->SetText(UIText(cancelText));
}

// Disables the buttons as well as hiding them. Resetting the type lets ShowInfo open the same
// panel again, which it would otherwise refuse as already shown.
void CVerUpdate::HideInfo()
{
    Show(m_window.Find<CWidget>("intro_txt"), false);
    Show(m_window.Find<CWidget>("backgroud"), false);
    for (const char* name : {"enter_btn", "cancle_btn"}) {
        if (CButton* button = m_window.Find<CButton>(name)) {
            button->setVisible(false);
            button->SetIsEnable(false);
        }
    }
    m_infoType = INFO_NONE;
    m_bFailShown = false;
}

// Acts on the type that ShowInfo stored. The two app cases leave the update; a failure retries and
// stays on the screen.
void CVerUpdate::OnOk(CWidget*)
{
    CupdateProcess* updater = Updater();
    switch (m_infoType) {
    case INFO_APP_READY:
        if (updater) {
            engine::Director::getInstance()->end();
            updateGlobal::getInstance()->callSetupAPK(updater->getResRootPath() + updater->getAppFileName());
        }
        ::SendMsg(MsgId::kLeaveUpdate, nullptr, 0);
        break;
    case INFO_UPDATE_FAILED:
        // The run still waits (the platform side's copy) or still ends: no second worker.
        if (updater && updater->getUpdateProgress() != UPDATE_PROGRESS_INSTALLING && !updater->workerRunning()) {
            // Must come before the new worker: HideInfo clears the failure flag, so a result still
            // reading failed would reopen the panel on the next frame. Setting it after the start
            // could overwrite what the worker reports.
            updater->setUpdateResult(UPDATE_RESULT_RUNNING);
            StartWorker();
        }
        HideInfo();
        break;
    case INFO_APP_TOO_OLD:
        // Does nothing for a platform name without a download page; the update is left either way.
        CMoneyManager().OpenDownloadAppAddress();
        ::SendMsg(MsgId::kLeaveUpdate, nullptr, 0);
        break;
    default:
        HideInfo();
        break;
    }
}

// With a panel open, cancel leaves the update whichever panel it is, a failed update included.
// With none open it only makes sure everything is hidden.
void CVerUpdate::Oncancel(CWidget*)
{
    if (m_infoType == INFO_NONE) {
        HideInfo();
        return;
    }
    ::SendMsg(MsgId::kLeaveUpdate, nullptr, 0);
}

// Builds a two-button prompt in the holder, or shows the one it already has. Returns null when the
// layout does not load or cannot be placed; a missing button or text is merely skipped.
CWidgetForm* CVerUpdate::OpenPrompt(CWindowHolder& holder, CWidgetForm*& field, int zOrder, const std::string& message,
                                    int leftText, void (CVerUpdate::*left)(CWidget*), int rightText,
                                    void (CVerUpdate::*right)(CWidget*))
{
    // An existing prompt is shown as it was built: the message, button texts, listeners and zOrder
    // passed in are ignored. onErrorMessage therefore sets its text again afterwards.
    if (field) {
        field->setVisible(true);
        return field;
    }
    if (!holder.Load(kPromptLayout)) return nullptr;
    if (CButton* l = holder.Find<CButton>("currency_btn211")) {
        l->SetIsEnable(true);
        l->SetText(UIText(leftText));
        l->SetEventListener(static_cast<CObjectBase*>(this), AsHandler(left));
    }
    if (CButton* r = holder.Find<CButton>("currency_btn212")) {
        r->SetText(UIText(rightText));
        r->SetEventListener(static_cast<CObjectBase*>(this), AsHandler(right));
    }
    if (CStaticText* text = holder.Find<CStaticText>("static_txt1")) {
        // The wrap width is taken from the label's size in the layout, before the message can
        // change that size.
        text->SetReturnWidth(text->getContentSize().width);
        text->SetText(message);
    }
    if (!holder.Place(zOrder)) return nullptr;
    field->setVisible(true);
    return field;
}

// Asks before quitting; the left button ends the application and the right one only hides the
// prompt.
void CVerUpdate::OnExitByMessage(CWidget*)
{
    OpenPrompt(m_tishi, m_pTishiForm, kQuitZ, UIText(107720014), 103110014, &CVerUpdate::CloseTishi, 103110015,
               &CVerUpdate::CloseTishi_1);
}

void CVerUpdate::onErrorMessage(const std::string& message)
{
    // Has to be read before OpenPrompt, which fills the field. The quit question and the error
    // share one form, so an error arriving after the question must replace its message; the button
    // texts stay those of the first opening.
    const bool existed = m_pTishiForm != nullptr;
    OpenPrompt(m_tishi, m_pTishiForm, kErrorZ, message, 107720015, &CVerUpdate::CloseTishi, 103110015,
               &CVerUpdate::CloseTishi_1);
    if (existed)
        if (CStaticText* text = m_tishi.Find<CStaticText>("static_txt1")) text->SetText(message);
}

void CVerUpdate::openWifiUI()
{
    UITotalByFlurry("wifi");
    OpenPrompt(m_wifi, m_pWifiForm, kWifiZ, UIText(107720026), 103110014, &CVerUpdate::CloseTishi_WIFI, 103110015,
               &CVerUpdate::CloseTishi_WIFI_1);
}

void CVerUpdate::openUserWantUpdate()
{
    OpenPrompt(m_ask, m_pUpdateForm, kAskZ, UIText(107720027), 103110014, &CVerUpdate::CloseTishi_update, 103110015,
               &CVerUpdate::CloseTishi_update_1);
}

void CVerUpdate::ExitApplication() { updateGlobal::getInstance()->exitGameByAndroid(); }

// Left button of both the quit question and the error message, so confirming an error ends the
// application too.
void CVerUpdate::CloseTishi(CWidget*)
{
    std::printf("----   closetishi\n");
    ExitApplication();
    if (m_pTishiForm) m_pTishiForm->setVisible(false);
}

void CVerUpdate::CloseTishi_1(CWidget*)
{
    if (m_pTishiForm) m_pTishiForm->setVisible(false);
}

// Starts the update that Init held back for want of wifi.
void CVerUpdate::CloseTishi_WIFI(CWidget*)
{
    StartWorker();
    if (m_pWifiForm) m_pWifiForm->setVisible(false);
}

void CVerUpdate::CloseTishi_WIFI_1(CWidget*)
{
    ExitApplication();
    if (m_pWifiForm) m_pWifiForm->setVisible(false);
}

// Passes the consent to the updater, where Update reads it too; with it set, the question is not
// raised again.
void CVerUpdate::CloseTishi_update(CWidget*)
{
    if (CupdateProcess* updater = Updater()) updater->setUserWantUpdate(true);
    if (m_pUpdateForm) m_pUpdateForm->setVisible(false);
}

void CVerUpdate::CloseTishi_update_1(CWidget*)
{
    ExitApplication();
    if (m_pUpdateForm) m_pUpdateForm->setVisible(false);
}

// These three close the holder itself, while the button handlers above only hide the form for
// later use.
void CVerUpdate::closeUI() { m_tishi.Close(); }
void CVerUpdate::closeWIFIUI() { m_wifi.Close(); }
void CVerUpdate::closeUpdateUI() { m_ask.Close(); }

void CVerUpdate::SetInfo(const std::string& text)
{
    if (CStaticText* label = m_window.Find<CStaticText>("static_txt_ts")) label->SetText(text);
}

// Takes whole percent and passes it on without a range check; a layout without the bar is passed
// over.
void CVerUpdate::SetProgress(int percent)
{
    if (CProgressUI* bar = m_window.Find<CProgressUI>("download_progress_u1")) {
        bar->SetProcessType(0);
        bar->SetPercentage(static_cast<float>(percent));
    }
}

void CVerUpdate::SetLocalVer(const std::string& text)
{
    if (CStaticText* label = m_window.Find<CStaticText>("static_txt_djbb")) label->SetText(text);
}

void CVerUpdate::SetMainVer(const std::string& text)
{
    if (CStaticText* label = m_window.Find<CStaticText>("static_txt_gfbb")) label->SetText(text);
}

void CVerUpdate::HideImage()
{
    // No rotating pictures are made, so only the quit button goes.
    Show(m_pExitButton, false);
}

} // namespace Dax
