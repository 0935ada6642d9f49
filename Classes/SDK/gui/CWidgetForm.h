#ifndef VALTO_SDK_GUI_CWIDGETFORM_H
#define VALTO_SDK_GUI_CWIDGETFORM_H

#include <string>
#include <type_traits>

#include "SDK/core/CObjectBase.h"
#include "SDK/gui/CWidget.h"

namespace Dax {

class CDataParse;

// Listener member taking the widget that fired.
typedef void (CObjectBase::*WidgetCallBack)(CWidget*);

// A window: a widget holding child widgets and nested forms, built from a
// `.ui` layout file, routing touches to its children and finding them by name.
class CWidgetForm : public CWidget
{
public:
    static CWidgetForm* Node(const char* file);
    static CWidgetForm* Node(CDataParse& parser);

    CWidgetForm();
    ~CWidgetForm() override;

    void removeChild(engine::Node* child, bool cleanup = true) override;
    void removeAllChildrenWithCleanup(bool cleanup) override;

    void SetIsTouched(bool touched) override;
    bool OnTouchBegan(const engine::Vec2& point) override;
    void OnTouchEnded(const engine::Vec2& point) override;
    void OnTouchMoved(const engine::Vec2& point) override;
    void OnTouchCancelled(const engine::Vec2& point) override;

    virtual bool MessageProc(unsigned long msgId, const void* payload, unsigned int length);
    virtual bool OnTouchUp(const engine::Vec2& point);
    virtual void SetEventListener(CObjectBase* target, WidgetCallBack member);
    virtual void SetClickEventListener(CObjectBase* target, WidgetCallBack member);

    // Member functions of classes derived from CObjectBase.
    template <class T>
    void SetEventListener(T* target, void (T::*member)(CWidget*))
    {
        static_assert(std::is_base_of<CObjectBase, T>::value, "listener must derive from CObjectBase");
        SetEventListener(static_cast<CObjectBase*>(target), static_cast<WidgetCallBack>(member));
    }
    template <class T>
    void SetClickEventListener(T* target, void (T::*member)(CWidget*))
    {
        static_assert(std::is_base_of<CObjectBase, T>::value, "listener must derive from CObjectBase");
        SetClickEventListener(static_cast<CObjectBase*>(target), static_cast<WidgetCallBack>(member));
    }

    CWidget* GetChild(std::string name);
    int GetZValue() const { return m_nZValue; }
    void SetZValue(int z) { m_nZValue = z; }
    void RefreshFont();
    CWidget* GetWidgetTouched(const engine::Vec2& point);
    CWidget* GetTouchedChild() const { return m_pTouchedChild; }

protected:
    // False also when forms nest too deep anywhere below.
    bool _Init(CDataParse& parser);

private:
    bool _InitLevel(CDataParse& parser);
    void _Anchor(int flags);

    CWidget* m_pTouchedChild;
    int m_nZValue;
    CObjectBase* m_pEventTarget;
    WidgetCallBack m_pEventMember;
    CObjectBase* m_pClickTarget;
    WidgetCallBack m_pClickMember;
};

} // namespace Dax

#endif
