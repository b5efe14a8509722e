#pragma once

#include <coroutine>
#include <exception>
#include <utility>

namespace tp {

// A stepwise routine: a coroutine that a component starts and the scene resumes
// after each wait. Write it as a member function returning Routine and use
//   co_await WaitSeconds{0.05f};   // resume in the first frame whose game time reaches now + 0.05
//   co_await NextFrame{};          // resume in the next frame
//   co_await EndOfFrame{};         // resume after this frame's animators ran
class Routine {
public:
    enum class WaitKind { None, Seconds, NextFrame, EndOfFrame };

    struct promise_type {
        WaitKind waitKind = WaitKind::None;
        float waitSeconds = 0.0f;

        Routine get_return_object() {
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { std::terminate(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : _handle(h) {}
    Routine(Routine&& o) noexcept : _handle(std::exchange(o._handle, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) {
            Reset();
            _handle = std::exchange(o._handle, {});
        }
        return *this;
    }
    ~Routine() { Reset(); }

    // Runs until the next wait or the end; true while the routine has more to do.
    bool Resume() {
        if (!_handle || _handle.done()) return false;
        _handle.promise().waitKind = WaitKind::None;
        _handle.resume();
        return !_handle.done();
    }
    bool Done() const { return !_handle || _handle.done(); }
    WaitKind PendingWait() const { return _handle ? _handle.promise().waitKind : WaitKind::None; }
    float PendingSeconds() const { return _handle ? _handle.promise().waitSeconds : 0.0f; }

private:
    void Reset() {
        if (_handle) _handle.destroy();
        _handle = {};
    }
    Handle _handle;
};

struct WaitSeconds {
    float seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept {
        h.promise().waitKind = Routine::WaitKind::Seconds;
        h.promise().waitSeconds = seconds;
    }
    void await_resume() const noexcept {}
};

struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept {
        h.promise().waitKind = Routine::WaitKind::NextFrame;
    }
    void await_resume() const noexcept {}
};

struct EndOfFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept {
        h.promise().waitKind = Routine::WaitKind::EndOfFrame;
    }
    void await_resume() const noexcept {}
};

}  // namespace tp
