#pragma once
// The chat window: six send channels with their send rules and a minimum interval, the
// chat line request (111201) with up to ten item links from the bag, "GM" texts for the
// debug commands (local first, else request 200201), private chat with a player picked
// elsewhere, the channel filters, and the two message lists (chat view and system view)
// that keep only the lines near the visible part of the scroll area. The hub creates and
// deletes it; the chat store keeps what must outlive it. Main thread only.

#include <cstdint>
#include <string>
#include <vector>

#include "Engine/RefPtr.h"
#include "Engine/Types.h"
#include "Logic/ChatLogic/ChatTypes.h"
#include "Message/MsgIds.h"
#include "SDK/core/CObjectBase.h"

namespace engine {
class Sprite;
}

namespace Dax {

class CButton;
class CCheckbox;
class CChatLine;
class CEditbox;
class CScrollWidget;
class CStaticImage;
class CStaticText;
class CWidget;
class CWidgetForm;

// One item link of the input: the item instance and the bag cell it was linked from.
struct GoodsInfoReq {
    unsigned long long ullItemId = 0;
    int nCell = 0;
    bool IsEmpty() const { return ullItemId == 0 && nCell == 0; }
    void Clear() { ullItemId = 0, nCell = 0; }
};

class CChatForm : public CObjectBase
{
public:
    enum { kChatLineRequest = MsgId::kChatWinLine, kDebugCommandRequest = MsgId::kChatWinDebugCommand };
    enum { kViewChat = 0, kViewSystem = 1, kViewSettings = 2 };
    static const int kChannels = 6;
    static const int kFilters = 5;
    // Layout and sheet of the window.
    static const char* const kLayout;
    static const char* const kContentLayout;
    static const char* const kSheet;
    static const char* const kSheetTexture;
    static const char* const kTabMarkerFrame;
    // Widget names of the channel table, by channel.
    static const char* const kChannelButtons[kChannels];
    static const char* const kFilterBoxes[kFilters];
    static const char* const kFilterLabels[kFilters];

    CChatForm();
    ~CChatForm() override;

    // Opens the window; on failure posts 147 (the hub deletes it) and returns false.
    bool Init();
    // 148, 149, 151 and 244; other ids are ignored (0).
    int MessageProc(unsigned int id, const void* payload, unsigned int length);

    // Whether the chat view shows a channel: 0-4 by their check boxes, 5 always.
    bool IsChecked(int channel) const;
    void ResetChatView(int view);
    void _UpArrowPos();
    void _ClearContent();

    // ---- the message lists ----
    void RefreshChatView();
    void RefreshSysView();
    void ResetChatView();
    void ResetSysView();
    void AddBottomItems(int bottomTag);
    void AddSysBottomItems(int bottomTag);
    void RemoveExpiredItems();
    void RemoveExpiredSysItems();
    void FillBottomItems(int tag, float y);
    void FillBottomSysItems(int tag, float y);
    void FillTopItems(int tag, float y);
    void FillTopSysItems(int tag, float y);
    void RemoveBottomItemOutRange();
    void RemoveTopItemOutRange();
    CChatLine* CreateChatLine(SChatBaseInfo& record);
    CChatLine* CreateSysLine(const SSysChatInfo& record);
    bool CheckChatSet();
    void ScrollMoveCB(int leaving, int entering);
    void CallBackSkillScrollEnd(float x, float y);
    // Display width of a UTF-8 text: 1 per single byte (0 for a carriage return), 2 per
    // multi-byte character.
    static int GetTextNum(const std::string& text);

    // ---- the input with its item links ----
    void _PackageToChatEdit(const void* payload, unsigned int length);
    void _OnEditChange(const std::string& text);
    void _ParseChatNews(const std::string& raw, const GoodsInfoReq* slots, std::string& out) const;

    // ---- widget callbacks ----
    void _OnClickCloseBtn(CWidget* widget);
    void _OnClickItemBtn(CWidget* widget);
    void _OnClickSendBtn(CWidget* widget);
    void _OnClickChatSetBtn(CWidget* widget);
    void _OnClickCurrentChannelBtn(CWidget* widget);
    void _OnClickChannelBtn(CWidget* widget);
    void OnClickChatInfoBtn(CWidget* widget);
    void OnClickSystemInfoBtn(CWidget* widget);
    void OnClickCheckBox(CWidget* widget);
    void _EditInput(const std::string& text);
    void _OnEditBeginInput(CWidget* widget);
    void _OnEditEndInput(CWidget* widget);

    // ---- read access (the hub's tests and the demo) ----
    int GetSendChannel() const { return m_eSendChannel; }
    int GetCurrentView() const { return m_nCurrentView; }
    const std::string& GetRawText() const { return m_strRawText; }
    const std::string& GetShownText() const { return m_strShownText; }
    const std::string& GetPrivateName() const { return m_strPrivateName; }
    const std::string& GetPrivatePrefix() const { return m_strPrivatePrefix; }
    unsigned long long GetPrivateId() const { return m_ullPrivateId; }
    const GoodsInfoReq& GetLinkSlot(int i) const { return m_slots[i]; }
    int GetBottomTag() const { return m_nBottomTag; }
    int GetTopTag() const { return m_nTopTag; }
    int GetLineSpacing() const { return m_nLineSpacing; }
    int GetLineWidth() const { return m_nLineWidth; }
    CWidgetForm* GetForm() const { return m_pChatViewForm; }
    CWidgetForm* GetContentForm() const { return m_pContentForm; }
    CScrollWidget* GetScrollWidget() const { return m_pScrollWidget; }
    CEditbox* GetEditBox() const { return m_pEditBox; }
    CButton* GetCloseButton() const { return m_pCloseBtn; }
    CButton* GetItemButton() const { return m_pItemBtn; }
    CButton* GetSendButton() const { return m_pSendBtn; }
    CButton* GetSettingsTab() const { return m_pSetBtn; }
    CButton* GetCurrentChannelButton() const { return m_pCurrentChannelBtn; }
    CButton* GetChatTab() const { return m_pChatTab; }
    CButton* GetSystemTab() const { return m_pSysTab; }
    CButton* GetChannelButton(int channel) const;
    CCheckbox* GetFilterBox(int channel) const;
    CWidgetForm* GetChannelList() const { return m_pChannelList; }
    CWidgetForm* GetSettingsForm() const { return m_pSetForm; }
    CStaticImage* GetUpMark() const { return m_pUpMark; }
    CStaticImage* GetDownMark() const { return m_pDownMark; }
    engine::Sprite* GetTabMarker() const { return m_pTabMarker.get(); }
    const engine::Vec2& GetSavedPosition() const { return m_savedPos; }

private:
    CChatForm(const CChatForm&) = delete;
    CChatForm& operator=(const CChatForm&) = delete;

    bool _Init();
    bool _InitChannelListForm();
    bool _InitChatSetForm();
    void _SetSendhannel();
    bool _PreSendCheck(int channel);
    // 0: accepted; otherwise the refusal's text id, or -1 for a refusal already handled.
    int _CutNoNeedContent();
    void _Refuse(int textId);
    void SwitchChatPrivate(const void* payload, unsigned int length);
    void OnChangeName(const void* payload, unsigned int length);
    void _ChatViewFormMoveUp();
    void _ChatViewFormMoveDown();
    void _MoveTabMarker(CWidget* tab);
    void _ShowListView(int view, CWidget* tab);
    std::string _MakePrivatePrefix(const std::string& name) const;
    void _ClearSlots();
    int _FilledSlots() const;

    // The list twins share one body each; `chat` picks the chat view.
    void _Refresh(bool chat);
    void _Reset(bool chat);
    void _AddBottom(bool chat, int bottomTag);
    void _RemoveExpired(bool chat);
    void _FillBottom(bool chat, int tag, float y);
    void _FillTop(bool chat, int tag, float y);
    bool _IsStored(bool chat, int tag) const;
    CChatLine* _LineByTag(int tag) const;
    void _RemoveLinesByTag(const std::vector<int>& tags);
    float _ViewHeight() const;
    float _ContentY() const;
    void _SetOffset(float x, float y);

    int m_eSendChannel;
    int m_eReceiveChannel;
    CWidgetForm* m_pChatViewForm;
    engine::RefPtr<CWidgetForm> m_keepForm;  // retained for the window's whole life
    CStaticImage* m_pInputFrame;
    CEditbox* m_pEditBox;
    CButton* m_pCloseBtn;
    CButton* m_pItemBtn;
    CButton* m_pSendBtn;
    CScrollWidget* m_pScrollWidget;
    CWidgetForm* m_pContentForm;
    CButton* m_pSetBtn;
    CStaticImage* m_pInputFrame2;
    CButton* m_pCurrentChannelBtn;
    CStaticImage* m_pDownMark;
    CStaticImage* m_pUpMark;
    CButton* m_pChatTab;
    CButton* m_pSysTab;
    int m_nCurrentView;
    int m_nLinesView;  // the list (chat or system) whose lines the content form holds
    engine::RefPtr<engine::Sprite> m_pTabMarker;
    CWidgetForm* m_pChannelList;
    CButton* m_pChannelBtns[kChannels];
    CWidgetForm* m_pSetForm;
    CCheckbox* m_pFilterBoxes[kFilters];
    CStaticText* m_pFilterLabels[kFilters];
    std::string m_strRawText;
    std::string m_strShownText;
    std::string m_strPrivateName;
    unsigned long long m_ullPrivateId;
    GoodsInfoReq m_slots[kChatMaxLinks];
    int64_t m_llLastSendTime;
    std::string m_strPrivatePrefix;
    engine::Vec2 m_savedPos;
    int m_nLineSpacing;
    int m_nLineWidth;
    unsigned char m_byShownMask;
    int m_nBottomTag;
    int m_nTopTag;
    bool m_bRegistered;
};

} // namespace Dax
