#pragma once
// Named engine notifications ("event_come_to_foreground" and the like). Main thread only;
// an observer may add or remove observers while a notification is being posted.

#include <functional>
#include <string>
#include <vector>

namespace engine {

class Object;

class NotificationCenter {
public:
    using Handler = std::function<void(Object*)>;

    static NotificationCenter* getInstance();
    static void destroyInstance();

    // One observer per (target, name): adding it again replaces the handler.
    void addObserver(void* target, const std::string& name, Handler handler);
    void removeObserver(void* target, const std::string& name);
    void removeAllObservers(void* target);

    // Calls the observers of name in order of registration; returns how many ran.
    int postNotification(const std::string& name, Object* object = nullptr);

private:
    NotificationCenter() = default;
    void compact();
    struct Observer {
        void* target;
        std::string name;
        Handler handler;
        bool removed;
    };
    std::vector<Observer> m_observers;
    int m_posting = 0;
};

}  // namespace engine
