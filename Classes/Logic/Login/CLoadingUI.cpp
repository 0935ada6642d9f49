/*
 * Builds the full-screen loading window from its layout, fits its picture to the design resolution
 * and keeps a short stack of fading text lines. Initialize reads the name lists and then builds
 * the window; _NewPost works only once that build has found the post area. Hiding the window takes
 * it out of the widget manager and frees its sprite sheet, while Destroy removes the window alone
 * and leaves the sheet to the destructor. m_bSheetHeld carries that debt between them.
 */
#include "Logic/Login/CLoadingUI.h"

#include <cstdlib>

#include "Config/UITextFormat.h"
#include "Engine/Action.h"
#include "Engine/Director.h"
#include "Engine/Files.h"
#include "Engine/Layer.h"
#include "Engine/SpriteFrameCache.h"
#include "Engine/TextureCache.h"
#include "Logic/Setting/CSystemSetting.h"
#include "OS/Clock.h"
#include "SDK/font/CFontManager.h"
#include "SDK/gui/CStaticImage.h"
#include "SDK/gui/CWidgetForm.h"
#include "SDK/gui/CWidgetMgr.h"
#include "SDK/xml/CXmlParser.h"
#include "Utility/Utility.h"

namespace Dax {

const char* const CLoadingUI::kLayout = "ui/loading.ui";
const char* const CLoadingUI::kFormName = "form_load";
const char* const CLoadingUI::kSheet = "ui/login.plist";
const char* const CLoadingUI::kSheetTexture = "ui/login.pvr";
const char* const CLoadingUI::kNamesFile = "Config/database/randname.xml";

namespace {

const char* const kPicture = "currency_frame_71";
const char* const kPostForm = "form_post";

} // namespace

CLoadingUI::CLoadingUI() : m_pForm(nullptr), m_pPostForm(nullptr), m_postGap(0.f), m_bSheetHeld(false) {}

CLoadingUI::~CLoadingUI()
{
    Unregister();
    // _NewPost retained each of these nodes, so the pointers are still valid here; the release
    // pays back that reference after the node has left its parent.
    for (engine::Node* post : m_posts) {
        post->removeFromParentAndCleanup(true);
        post->release();
    }
    m_posts.clear();
    if (CWidgetMgr* widgets = CWidgetMgr::GetInstance())
        widgets->removeChild(kFormName);
    // A window still up (or one that failed to build) held its sheet: the sheet
    // must not outlive the world.
    if (m_bSheetHeld)
        _ReleaseSheet();
    m_pForm = nullptr;
    m_pPostForm = nullptr;
}

bool CLoadingUI::Initialize()
{
    LoadConfig();
    return _OnInitUI(kLayout);
}

void CLoadingUI::LoadConfig()
{
    for (int i = 0; i < 3; ++i) {
        m_nameLists[i].clear();
        m_nameLists[i] = StrSplit(LoadConfigRandName(kNamesFile, i), ",");
    }
}

// The index is looked up as text, so 2 asks for the key "2" and its "name" value. A null path,
// missing file, failed parse and absent key all give the same empty string.
std::string CLoadingUI::LoadConfigRandName(const char* path, int index)
{
    if (!path)
        return std::string();
    engine::Files* files = engine::Files::getInstance();
    const std::string full = files->fullPathForFilename(path);
    if (!files->isFileExist(full))
        return std::string();
    CXmlParser parser;
    if (!parser.LoadXmlResource(full))
        return std::string();
    std::string value;
    if (!parser.GetString(value, std::to_string(index), "name"))
        return std::string();
    return value;
}

const std::vector<std::string>& CLoadingUI::GetNameList(int index) const
{
    // Static because the method returns a reference: an index outside 0 to 2 needs an empty list
    // that outlives the call.
    static const std::vector<std::string> none;
    return index >= 0 && index < 3 ? m_nameLists[index] : none;
}

bool CLoadingUI::_OnInitUI(const char* file)
{
    if (!file)
        return false;
    // A window already up counts as success, so the sheet and form are not loaded twice.
    if (m_pForm)
        return true;
    CWidgetMgr* widgets = CWidgetMgr::GetInstance();
    if (!widgets)
        return false;
    engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(kSheet);
    // Set before the form is built: if the layout fails, the destructor still knows there is a
    // sheet to free.
    m_bSheetHeld = true;
    m_pForm = CWidgetForm::Node(file);
    if (!m_pForm)
        return false;

    CSystemSetting* settings = CSystemSetting::GetInstance();
    const engine::Size design =
        settings ? settings->getResolutionSize() : engine::Director::getInstance()->getWinSize();
    const float uiScale = settings && settings->GetScale() > 0.f ? settings->GetScale() : 1.f;
    // The layout is drawn for a width of 960. With a design width of 1280 and a UI scale of 2, s
    // is 1.333 here and 0.667 once the UI scale is divided out below.
    float s = design.width / 960.f;
    if (CStaticImage* picture = dynamic_cast<CStaticImage*>(m_pForm->GetChild(kPicture))) {
        s = s / uiScale;
        m_pForm->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
        m_pForm->setPosition(PixelToPhysical(design.width / 2 / uiScale), PixelToPhysical(design.height / 2 / uiScale));
        picture->setScale(s);
        picture->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
        const engine::Size& content = m_pForm->getContentSize();
        picture->setPosition(content.width / 2, content.height / 2);
        engine::ColorLayer* black =
            engine::ColorLayer::create(engine::Color4B(0, 0, 0, 255), PixelToPhysical(960), PixelToPhysical(640));
        if (black && s != 0.f) {
            // For a 1280 by 720 design at UI scale 1, s is 1.333 and y is (720 - 960) / 2 / 1.333
            // = -90, before the pixel conversion is counted. The test on s avoids a division by
            // zero, and order -1 puts the black layer behind the form's ordinary children.
            black->setPosition(0, PixelToPhysical(design.height - 960) / 2 / s);
            m_pForm->addChild(black, -1);
        }
    }
    widgets->addChild(m_pForm, m_pForm->GetZValue());
    m_pPostForm = dynamic_cast<CWidgetForm*>(m_pForm->GetChild(kPostForm));
    return m_pPostForm != nullptr;
}

void CLoadingUI::_RemoveWindow(bool cleanup)
{
    if (CWidgetMgr* widgets = CWidgetMgr::GetInstance())
        widgets->removeChild(m_pForm, cleanup);
    m_pForm = nullptr;
    // The post area is a child of the form, so its pointer goes too; _NewPost then does nothing.
    m_pPostForm = nullptr;
}

void CLoadingUI::OnSetIsVisible(bool visible)
{
    if (visible || !m_pForm)
        return;
    m_pForm->setVisible(false);
    // The window leaves the manager before its frames and texture are dropped, so it is not shown
    // without them. A second hide stops at the null m_pForm above.
    _RemoveWindow(false);
    _ReleaseSheet();
}

void CLoadingUI::_ReleaseSheet()
{
    engine::SpriteFrameCache::getInstance()->removeSpriteFramesFromFile(kSheet);
    engine::TextureCache::getInstance()->removeTextureForKey(kSheetTexture);
    m_bSheetHeld = false;
}

void CLoadingUI::Destroy()
{
    if (!m_pForm)
        return;
    if (CWidgetMgr* widgets = CWidgetMgr::GetInstance())
        widgets->removeChild(kFormName);
    m_pForm = nullptr;
    m_pPostForm = nullptr;
}

void CLoadingUI::update(float dt)
{
    OnUpdateName(dt);
}

void CLoadingUI::OnUpdateName(float) {}

std::string CLoadingUI::_OnRandName(int& gender)
{
    // Seeded with the second: posts drawn within one second read alike.
    srand48(static_cast<long>(os::WallMillis() / 1000));
    // gender is written before the lists are checked, so the caller gets it even when the result
    // is empty. 1 picks the given name from list 1, 0 from list 2.
    gender = static_cast<int>(lrand48() % 2);
    const std::vector<std::string>& family = m_nameLists[0];
    const std::vector<std::string>& given = m_nameLists[gender == 1 ? 1 : 2];
    if (family.empty() || given.empty())
        return std::string();
    // lrand48 never returns a negative number, so the remainder is a valid index; the check above
    // rules out a division by zero.
    const std::string& a = family[static_cast<size_t>(lrand48()) % family.size()];
    const std::string& b = given[static_cast<size_t>(lrand48()) % given.size()];
    // The names come from a file: joined as text, never used as a format.
    const std::string text = gender == 1 ? "[GG]:<" + a + b + "> " + "进入游戏..." + " "
                                         : "[MM]:<" + a + b + "> " + "进入游戏...";
    return CutUTF8(text, kMaxPostBytes);
}

void CLoadingUI::_NewPost(const std::string& text, const engine::Color3B& colour)
{
    if (!m_pPostForm)
        return;
    // Room is made before the new line exists, so the deque never grows past kMaxPosts. A full
    // feed loses its oldest line even if no new one can be made.
    if (m_posts.size() >= kMaxPosts) {
        engine::Node* oldest = m_posts.back();
        m_posts.pop_back();
        oldest->removeFromParentAndCleanup(true);
        oldest->release();
    }
    CFontManager* fonts = CFontManager::GetInstance();
    engine::Node* line = fonts ? fonts->MakeFontNode(text, 0, colour, 0, 0, 0, nullptr) : nullptr;
    if (line) {
        line->runAction(engine::FadeOut::create(1.0f));
        line->setAnchorPoint(engine::Vec2(0.f, 0.f));
        line->setPosition(m_pPostForm->getContentSize().width, 0.f);
        // The deque holds its own reference, because a faded line stays listed until it is pushed
        // out or the object dies.
        line->retain();
        m_pPostForm->addChild(line);
        m_posts.push_front(line);
    }
    for (size_t i = 1; i < m_posts.size(); ++i) {
        engine::Node* before = m_posts[i - 1];
        m_posts[i]->setPositionY(before->getPositionY() + before->getContentSize().height + m_postGap);
    }
}

} // namespace Dax
