#ifndef VALTO_LOGIC_LOGIN_CLOADINGUI_H
#define VALTO_LOGIC_LOGIN_CLOADINGUI_H

#include <deque>
#include <string>
#include <vector>

#include "Engine/Types.h"
#include "SDK/core/CObjectBase.h"
#include "SDK/core/Singleton.h"

namespace engine {
class Node;
}

namespace Dax {

class CWidgetForm;

// The full-screen loading window over the game world while a map and the
// game's panels load. The game world creates it, hides it once a map is in
// and deletes it with itself. Main thread only.
class CLoadingUI : public CObjectBase, public CSingleton<CLoadingUI>
{
public:
    static const char* const kLayout;       // "ui/loading.ui"
    static const char* const kFormName;     // the window's name in the layout
    static const char* const kSheet;        // "ui/login.plist"
    static const char* const kSheetTexture; // "ui/login.pvr"
    static const char* const kNamesFile;    // "Config/database/randname.xml"

    CLoadingUI();
    ~CLoadingUI() override;

    static CLoadingUI* GetInstance() { return CSingleton<CLoadingUI>::GetInstance(); }

    // The name lists, then the window; false when the window cannot be built.
    bool Initialize();
    void LoadConfig();
    static std::string LoadConfigRandName(const char* path, int index);
    // false hides and unregisters the window and frees its sheet; true does nothing.
    void OnSetIsVisible(bool visible);
    void Destroy();
    // Per frame; the post feed has nothing to do there.
    void update(float dt);

    enum { kMaxPosts = 4, kMaxPostBytes = 199 };
    // One post line of the feed: a drawn name entering the game. gender receives the
    // drawn gender (1 male, 0 female); empty when a needed list is empty.
    std::string _OnRandName(int& gender);
    // Adds a post line at the front (the oldest beyond four goes); nothing without the
    // post area.
    void _NewPost(const std::string& text, const engine::Color3B& colour);
    void SetPostGap(float gap) { m_postGap = gap; }
    const std::deque<engine::Node*>& GetPosts() const { return m_posts; }

    CWidgetForm* GetForm() const { return m_pForm; }
    CWidgetForm* GetPostForm() const { return m_pPostForm; }
    // 0 family names, 1 male given names, 2 female given names.
    const std::vector<std::string>& GetNameList(int index) const;

    bool _OnInitUI(const char* file);

private:
    CLoadingUI(const CLoadingUI&) = delete;
    CLoadingUI& operator=(const CLoadingUI&) = delete;

    void _RemoveWindow(bool cleanup);
    void _ReleaseSheet();
    void OnUpdateName(float dt);

    CWidgetForm* m_pForm;
    CWidgetForm* m_pPostForm;
    std::deque<engine::Node*> m_posts;
    float m_postGap;
    std::vector<std::string> m_nameLists[3];
    bool m_bSheetHeld;  // "ui/login.plist" loaded by this window and not yet released
};

} // namespace Dax

#endif
