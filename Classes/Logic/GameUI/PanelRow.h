#ifndef VALTO_LOGIC_GAMEUI_PANELROW_H
#define VALTO_LOGIC_GAMEUI_PANELROW_H

// One row of the hub's panel catalogue: how a panel held in one hub member is built
// (its set-up kind), what a create does while the panel is there (the rule) and what
// runs before it is deleted (the destroy extra). The hub's named create and destroy
// operations are each one row over its member; the odd panels have their own bodies.
//
// Shared rules of every row: a member is cleared before its panel is deleted, so a
// panel going down never finds itself still held; a replaced panel is gone before the
// new one is stored; a set-up that reports false deletes the new panel and leaves the
// member empty, so the next create tries anew.

#include <type_traits>
#include <utility>

namespace Dax {
namespace panelrow {

// ---- set-up kinds: Make builds the object, Run sets it up (false: it goes again) ----

struct ByConstructor {
    template <class T>
    static T* Make() { return new T(); }
};

// The constructor does everything.
struct CtorOnly : ByConstructor {
    template <class T, class... A>
    static bool Run(T&, A&&...) { return true; }
};

// Init(...), its result not looked at.
struct Init : ByConstructor {
    template <class T, class... A>
    static bool Run(T& panel, A&&... a) { panel.Init(std::forward<A>(a)...); return true; }
};

// Init(...), result bool.
struct InitResult : ByConstructor {
    template <class T, class... A>
    static bool Run(T& panel, A&&... a) { return panel.Init(std::forward<A>(a)...); }
};

// CreateUI(...), its result not looked at.
struct CreateUI : ByConstructor {
    template <class T, class... A>
    static bool Run(T& panel, A&&... a) { panel.CreateUI(std::forward<A>(a)...); return true; }
};

// CreateUI(...), result bool.
struct CreateUIResult : ByConstructor {
    template <class T, class... A>
    static bool Run(T& panel, A&&... a) { return panel.CreateUI(std::forward<A>(a)...); }
};

// OpenUI(...), its result not looked at.
struct OpenUI : ByConstructor {
    template <class T, class... A>
    static bool Run(T& panel, A&&... a) { panel.OpenUI(std::forward<A>(a)...); return true; }
};

// OpenUI(), result bool.
struct OpenUIResult : ByConstructor {
    template <class T>
    static bool Run(T& panel) { return panel.OpenUI(); }
};

// The class's static Create() returns a new, set-up panel (null when it cannot).
struct StaticCreate {
    template <class T>
    static T* Make() { return T::Create(); }
    template <class T>
    static bool Run(T&) { return true; }
};

// ---- what a create does while the panel exists ----

struct Keep {};           // nothing
struct Replace {};        // the destroy operation first, then a new panel
struct ReplaceDirect {};  // deleted without the destroy extra, then a new panel
struct Toggle {};         // the destroy operation, and nothing is built
// Op::Run(panel, args...) on the existing panel instead of building.
template <class Op>
struct Refresh {};

template <class R>
struct IsRefresh : std::false_type {};
template <class Op>
struct IsRefresh<Refresh<Op> > : std::true_type {};
template <class Op>
struct RefreshOp;
template <class Op>
struct RefreshOp<Refresh<Op> > {
    using type = Op;
};

// ---- destroy extras: run on the panel before it is deleted ----

struct NoExtra {
    template <class T>
    static void Run(T&) {}
};
struct DestroyExtra {
    template <class T>
    static void Run(T& panel) { panel.Destroy(); }
};
struct DestoryExtra {
    template <class T>
    static void Run(T& panel) { panel.Destory(); }
};
struct CloseUIExtra {
    template <class T>
    static void Run(T& panel) { panel.CloseUI(); }
};
struct ClearExtra {
    template <class T>
    static void Run(T& panel) { panel.Clear(); }
};
struct OnCancelExtra {
    template <class T>
    static void Run(T& panel) { panel.OnCancel(); }
};

// Deletes the panel a member holds: member cleared first, then the extra, then the
// virtual destructor. Nothing for an empty member.
template <class Extra, class T>
void Remove(T*& member)
{
    T* panel = member;
    if (!panel)
        return;
    member = nullptr;
    Extra::Run(*panel);
    delete panel;
}

// Builds into an empty member: the new panel is stored, then set up; a false set-up
// takes it away again. Returns the panel that stays, or null.
template <class SetUp, class T, class... A>
T* Build(T*& member, A&&... a)
{
    T* panel = SetUp::template Make<T>();
    if (!panel)
        return nullptr;
    member = panel;
    if (SetUp::Run(*panel, std::forward<A>(a)...))
        return member;
    if (member == panel)
        member = nullptr;
    delete panel;
    return nullptr;
}

template <class SetUp, class Rule = Keep, class Extra = NoExtra>
struct Row {
    template <class T, class... A>
    static void Create(T*& member, A&&... a)
    {
        if (member) {
            if constexpr (IsRefresh<Rule>::value) {
                RefreshOp<Rule>::type::Run(*member, std::forward<A>(a)...);
                return;
            } else if constexpr (std::is_same<Rule, Replace>::value) {
                Remove<Extra>(member);
            } else if constexpr (std::is_same<Rule, ReplaceDirect>::value) {
                Remove<NoExtra>(member);
            } else if constexpr (std::is_same<Rule, Toggle>::value) {
                Remove<Extra>(member);
                return;
            } else {
                static_assert(std::is_same<Rule, Keep>::value, "unknown rule");
                return;
            }
        }
        Build<SetUp>(member, std::forward<A>(a)...);
    }

    template <class T>
    static void Destroy(T*& member) { Remove<Extra>(member); }
};

} // namespace panelrow
} // namespace Dax

#endif
