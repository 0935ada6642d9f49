#pragma once
// The portrait's two uses of the player interaction menu: close a menu it opened and
// open the menu for a player target. The menu's show operations belong to the menu's
// own class; the calls are bound when that class offers them (HideForm, InitShow,
// AddFunction, FinishShow) and do nothing while it does not.

#include <string>
#include <type_traits>
#include <utility>

#include "Logic/MainLogicUI/InterfaceFunEx.h"

namespace Dax {
namespace OthersHeadMenu {

template <class M, class = void>
struct CanHide : std::false_type {};
template <class M>
struct CanHide<M, decltype(void(std::declval<M&>().HideForm(2)))> : std::true_type {};

template <class M, class = void>
struct CanShow : std::false_type {};
template <class M>
struct CanShow<M, decltype(void(std::declval<M&>().InitShow(std::string(), 0ULL, 2)),
                           void(std::declval<M&>().AddFunction(0)),
                           void(std::declval<M&>().FinishShow(0.f, 0.f, 1)))> : std::true_type {};

template <class M = CInterfaceFunEx>
void Hide(int entry)
{
    if constexpr (CanHide<M>::value) {
        if (M* menu = M::GetInstance())
            menu->HideForm(entry);
    } else {
        (void)entry;
    }
}

// The menu for a player at a screen point, its rows ending there (alignment 1).
template <class M = CInterfaceFunEx>
void Show(const std::string& name, unsigned long long id, int entry, const int* functions, size_t count, float x,
          float y)
{
    if constexpr (CanShow<M>::value) {
        M* menu = M::GetInstance();
        if (!menu || !menu->InitShow(name, id, entry))
            return;
        for (size_t i = 0; i < count; ++i)
            menu->AddFunction(functions[i]);
        menu->FinishShow(x, y, 1);
    } else {
        (void)name, (void)id, (void)entry, (void)functions, (void)count, (void)x, (void)y;
    }
}

}  // namespace OthersHeadMenu
}  // namespace Dax
