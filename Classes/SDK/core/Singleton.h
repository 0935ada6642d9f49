#pragma once
// The one way a module singleton is made, reached and torn down.
//
//   class CZoneManager : public CSingleton<CZoneManager> { ... };
//   new CZoneManager();                  // registers; a second one opens the "Assert error" box
//   CZoneManager::GetInstance();         // the instance or null
//   CZoneManager::DestroyInstance();     // deletes it; nothing when there is none
//
// A class that is reference counted, or must be taken down before it goes, hides
// ReleaseInstance with a public static of its own (CWidgetMgr, CDrag, ...). One whose newer
// object silently replaces the older one constructs its base with SSingletonTakeOver.
// A constructor that must report a fixed place passes it: CSingleton(file, function, line);
// otherwise the report names the derived constructor.

#include <new>
#include <typeinfo>

#include "SDK/core/Assert.h"

namespace Dax {

// Told of every singleton's construction (true) and destruction (false), in order.
typedef void (*SingletonObserver)(const std::type_info& type, bool constructed);
void SetSingletonObserver(SingletonObserver observer);

// Asked by Create whether the creation of a type fails (as if memory ran out).
typedef bool (*SingletonCreateFault)(const std::type_info& type);
void SetSingletonCreateFault(SingletonCreateFault fault);

namespace singleton_detail {
void Notify(const std::type_info& type, bool constructed);
bool CreateFails(const std::type_info& type);
} // namespace singleton_detail

// Tag of the constructor by which a newer object takes over the registration.
struct SSingletonTakeOver {
};

template <class T>
class CSingleton {
public:
    static T* GetInstance() { return static_cast<T*>(s_pInstance); }

    // A new instance, or null when it cannot be made.
    static T* Create()
    {
        if (singleton_detail::CreateFails(typeid(T)))
            return nullptr;
        return new (std::nothrow) T();
    }

    // Takes the registered instance down through T::ReleaseInstance; nothing when none.
    static void DestroyInstance()
    {
        if (T* instance = GetInstance())
            T::ReleaseInstance(instance);
    }

    static void ReleaseInstance(T* instance) { delete instance; }
    static void TakeOver(T*) {}

    CSingleton(const CSingleton&) = delete;
    CSingleton& operator=(const CSingleton&) = delete;

protected:
    // A second construction reports and then the newer object becomes the instance.
    explicit CSingleton(const char* file = __builtin_FILE(), const char* function = __builtin_FUNCTION(),
                        int line = __builtin_LINE())
    {
        if (s_pInstance)
            AssertError(file, function, line);
        s_pInstance = this;  // cast to T only once T is complete
        singleton_detail::Notify(typeid(T), true);
    }

    // A newer object replaces the registered one without a report; T::TakeOver(previous)
    // runs first (it may delete the previous object; by default it does nothing).
    explicit CSingleton(SSingletonTakeOver)
    {
        if (s_pInstance)
            T::TakeOver(static_cast<T*>(s_pInstance));
        s_pInstance = this;
        singleton_detail::Notify(typeid(T), true);
    }

    // Deleting an object that a newer one replaced leaves the newer one registered.
    ~CSingleton()
    {
        Unregister();
        singleton_detail::Notify(typeid(T), false);
    }

    // For destructors that must check they are the registered instance first.
    bool IsRegistered() const { return s_pInstance == this; }

    // Clears the instance early, for destructors whose later steps must not find it.
    void Unregister()
    {
        if (s_pInstance == this)
            s_pInstance = nullptr;
    }

    // Clears the instance whichever object it is, for the destructors that report a
    // replaced instance and then clear it.
    static void ClearInstance() { s_pInstance = nullptr; }

private:
    static CSingleton* s_pInstance;
};

template <class T>
CSingleton<T>* CSingleton<T>::s_pInstance = nullptr;

} // namespace Dax
