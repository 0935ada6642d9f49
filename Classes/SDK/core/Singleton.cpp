/*
 * Keeps the two process-wide hooks CSingleton calls through: Notify passes on each construction
 * and destruction, CreateFails lets a hook refuse a Create, and unset hooks leave both without
 * effect.
 */
#include "SDK/core/Singleton.h"

namespace Dax {

namespace {

SingletonObserver g_observer = nullptr;
SingletonCreateFault g_createFault = nullptr;

} // namespace

void SetSingletonObserver(SingletonObserver observer)
{
    g_observer = observer;
}

void SetSingletonCreateFault(SingletonCreateFault fault)
{
    g_createFault = fault;
}

namespace singleton_detail {

void Notify(const std::type_info& type, bool constructed)
{
    if (g_observer)
        g_observer(type, constructed);
}

bool CreateFails(const std::type_info& type)
{
    return g_createFault && g_createFault(type);
}

} // namespace singleton_detail

} // namespace Dax
