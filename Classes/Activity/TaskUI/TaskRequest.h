#pragma once
// The yes/no dialog with which the task window's pages confirm a paid task action. The
// asking page posts 161 with a request kind and two lines; OK raises "TaskMessBox" with
// that kind, confirmed, and then posts 162. The dialog does not interpret the kind.

#include <string>

#include "SDK/core/CObjectBase.h"
#include "SDK/gui/CWindowHolder.h"

namespace Dax {

class CDataParse;
class CWidget;

class CTaskRequest : public CObjectBase
{
public:
    static const char* const kLayout;  // "ui/task_ask.ui"
    static constexpr int kOkCaption = 101410081;

    CTaskRequest();
    ~CTaskRequest() override;

    // 161 {Int32 kind, String first line, String second line}. The kind is kept even
    // when the layout is missing; a payload shorter than its fields is dropped whole.
    void Init(CDataParse& parser);
    // A further 161 on the open dialog: new kind and lines, same window.
    void SetInfo(CDataParse& parser);

    void OnOk(CWidget* widget);
    void OnClose(CWidget* widget);

    int GetKind() const { return m_nType; }
    CWidgetForm* GetWindow() const { return m_window.GetWindow(); }

private:
    CTaskRequest(const CTaskRequest&) = delete;
    CTaskRequest& operator=(const CTaskRequest&) = delete;

    // Reads the whole payload first; false (logged, nothing changed) when it is short.
    bool _Read(CDataParse& parser, const char* step);
    void _ShowLines();

    CWindowHolder m_window;
    int m_nType;
    std::string m_strFirst;
    std::string m_strSecond;
};

} // namespace Dax
