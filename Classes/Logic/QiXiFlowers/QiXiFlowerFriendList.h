#pragma once
// The flower panel's receiver picker, a tip of the tips manager: the spouse on top, then
// the friends of friend type 0 in their list's order. Confirming closes all tips and hands
// the choice to the flower panel as client message 42.

#include <map>
#include <string>

#include "Engine/Types.h"
#include "SDK/core/CObjectBase.h"
#include "SDK/gui/CWindowHolder.h"

namespace engine {
class Sprite;
}

namespace Dax {

class CWidget;
class CWidgetForm;

class CQiXiFlowerFriendList : public CObjectBase {
public:
    struct SSelFriendInfo {
        unsigned long long llPlayerId = 0;
        std::string strName;
    };
    static const char* const kEntryKey;  // "strFriend_" and the index

    CQiXiFlowerFriendList();
    ~CQiXiFlowerFriendList() override;

    // Builds the picker and chooses its first entry; false when it stands already or its
    // layout cannot be read. The point is not used: the window keeps its layout's place.
    bool ShowTips(const engine::Vec2& point);
    void CloseTips();
    bool IsContainsPoint(const engine::Vec2& point);
    bool IsOpen() const { return m_window.IsPlaced(); }
    CWidgetForm* GetWindow() const { return m_window.GetWindow(); }
    unsigned long long GetChosenId() const { return m_llChosenId; }
    const std::map<std::string, SSelFriendInfo>& GetEntries() const { return m_entries; }

    void OnFriendItemClicked(CWidget* row);
    void OnCloseBtnClicked(CWidget*);
    void OnConfirmBtnClicked(CWidget*);

private:
    CQiXiFlowerFriendList(const CQiXiFlowerFriendList&) = delete;
    CQiXiFlowerFriendList& operator=(const CQiXiFlowerFriendList&) = delete;

    void InitFriendFlip();
    void AddFriendPaire(int& nextIndex, const unsigned long long& excludedId);

    CWindowHolder m_window;
    engine::Sprite* m_pSelect = nullptr;  // a child of the list container
    unsigned long long m_llChosenId = 0;
    std::string m_strChosenName;
    std::map<std::string, SSelFriendInfo> m_entries;
};

}  // namespace Dax
