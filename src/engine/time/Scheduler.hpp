#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/object/Object.hpp"
#include "engine/time/Routine.hpp"

namespace tp {

class Component;

// Identifies a timer or routine so that it can be stopped early; 0 is none.
using TaskId = std::uint64_t;

// Timers and routines of the scene's components, resumed in the order they were
// started. A task whose owner is destroyed or whose owner's object goes inactive
// is dropped unfinished; one started on an inactive object never starts (its id is 0).
class Scheduler {
public:
    TaskId StartTimer(Component& owner, double now, long frame, float seconds, std::function<void()> action);
    // Runs the routine to its first wait at once, then schedules it.
    TaskId StartRoutine(Component& owner, double now, long frame, Routine routine);
    void Stop(TaskId id);
    void StopAllOf(const Component& owner);
    bool IsRunning(TaskId id) const;
    bool HasTasksOf(const Component& owner) const;

    // Resumes every timer and routine whose wait has ended at game time `now`, in start order.
    void RunDue(double now, long frame);
    // Resumes the routines waiting for the end of this frame.
    void RunEndOfFrame(double now, long frame);
    size_t Count() const { return _tasks.size(); }

private:
    struct Task {
        TaskId id = 0;
        Weak<Component> owner;
        const Component* ownerKey = nullptr;
        std::function<void()> action;  // timers
        Routine routine;               // routines
        bool isRoutine = false;
        double dueTime = 0.0;
        long dueFrame = 0;  // "at least one frame": never resumed in the frame it waited in
        bool endOfFrame = false;
        bool stopped = false;
    };
    void Arm(Task& task, double now, long frame);
    bool Step(Task& task, double now, long frame);
    void Compact();

    std::vector<std::unique_ptr<Task>> _tasks;  // stable addresses: tasks start tasks
    TaskId _nextId = 1;
    int _running = 0;
};

}  // namespace tp
