#pragma once

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace tp {

// A list of callbacks (a button's onClick). Listeners added or removed while it is
// being invoked take effect from the next invocation.
template <class... Args>
class Signal {
public:
    using Listener = std::function<void(Args...)>;
    using ListenerId = std::uint32_t;

    ListenerId AddListener(Listener listener) {
        _listeners.push_back({++_lastId, std::move(listener)});
        return _lastId;
    }
    void RemoveListener(ListenerId id) {
        std::erase_if(_listeners, [id](const Entry& e) { return e.id == id; });
    }
    void RemoveAllListeners() { _listeners.clear(); }
    std::size_t ListenerCount() const { return _listeners.size(); }

    void Invoke(Args... args) const {
        const std::vector<Entry> snapshot = _listeners;
        for (const Entry& e : snapshot) e.listener(args...);
    }

private:
    struct Entry {
        ListenerId id;
        Listener listener;
    };
    std::vector<Entry> _listeners;
    ListenerId _lastId = 0;
};

}  // namespace tp
