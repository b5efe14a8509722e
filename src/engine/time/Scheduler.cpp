/*
 * Runs timers and coroutine routines for components, driven by a pass over due tasks and a
 * separate end-of-frame pass. Each routine is resumed to its next wait, which Arm turns into a due
 * time and frame. Stopping only marks a task; Compact removes marked tasks once the _running
 * counter is back at 0, so code called from a task may start or stop tasks while a pass walks the
 * list.
 */
#include "engine/time/Scheduler.hpp"

#include <algorithm>

#include "engine/object/Component.hpp"
#include "engine/object/GameObject.hpp"

namespace tp {
namespace {
// Frame times are floats summed into a double; a wait of 0.05 s at 60 Hz must
// still end on the third frame.
constexpr double kTimeEpsilon = 1e-6;

// A task runs only while its owner lives on an object active in the hierarchy; the
// scene stops the tasks of an object it deactivates, and this guards the rest
// (an object switched off while lifecycle calls are deferred).
bool OwnerIsLive(const Weak<Component>& owner) {
    const Component* c = owner.Get();
    return c != nullptr && c->gameObject().activeInHierarchy();
}
}  // namespace

// Returns 0 and queues nothing when the owner's object is inactive. Even with zero seconds the
// action waits for the next frame.
TaskId Scheduler::StartTimer(Component& owner, double now, long frame, float seconds,
                             std::function<void()> action) {
    if (!owner.gameObject().activeInHierarchy()) return 0;
    auto task = std::make_unique<Task>();
    task->id = _nextId++;
    task->owner = Weak<Component>(&owner);
    // The plain address serves only for comparison in StopAllOf and HasTasksOf; liveness is read
    // from the weak reference.
    task->ownerKey = &owner;
    task->action = std::move(action);
    task->dueTime = now + seconds;
    task->dueFrame = frame + 1;
    const TaskId id = task->id;
    _tasks.push_back(std::move(task));
    return id;
}

TaskId Scheduler::StartRoutine(Component& owner, double now, long frame, Routine routine) {
    if (!owner.gameObject().activeInHierarchy()) return 0;
    auto task = std::make_unique<Task>();
    task->id = _nextId++;
    task->owner = Weak<Component>(&owner);
    task->ownerKey = &owner;
    task->routine = std::move(routine);
    task->isRoutine = true;
    Task* raw = task.get();
    const TaskId id = raw->id;
    _tasks.push_back(std::move(task));
    // The routine runs up to its first wait right here. The raised counter keeps a Stop made
    // inside it from destroying the coroutine while it executes.
    ++_running;
    const bool more = raw->routine.Resume();
    --_running;
    if (!more)
        raw->stopped = true;
    else
        Arm(*raw, now, frame);
    if (_running == 0) Compact();
    return id;
}

// Does not clear the stopped mark, so a routine that stops itself runs on to its next wait and is
// then removed.
void Scheduler::Arm(Task& task, double now, long frame) {
    task.endOfFrame = false;
    switch (task.routine.PendingWait()) {
        case Routine::WaitKind::Seconds:
            task.dueTime = now + task.routine.PendingSeconds();
            // Both conditions must hold, so even a wait of 0 seconds lasts until the next frame.
            task.dueFrame = frame + 1;
            break;
        case Routine::WaitKind::EndOfFrame:
            task.endOfFrame = true;
            // RunEndOfFrame looks only at the flag, so a routine that reaches this wait during
            // RunDue can continue in the same frame's later end-of-frame pass.
            task.dueFrame = frame;
            break;
        case Routine::WaitKind::NextFrame:
        case Routine::WaitKind::None:
            task.dueTime = now;
            task.dueFrame = frame + 1;
            break;
    }
}

void Scheduler::Stop(TaskId id) {
    for (auto& t : _tasks)
        if (t->id == id) t->stopped = true;
    if (_running == 0) Compact();
}

void Scheduler::StopAllOf(const Component& owner) {
    for (auto& t : _tasks)
        if (t->ownerKey == &owner) t->stopped = true;
    if (_running == 0) Compact();
}

bool Scheduler::IsRunning(TaskId id) const {
    return std::any_of(_tasks.begin(), _tasks.end(),
                       [id](const auto& t) { return t->id == id && !t->stopped; });
}

bool Scheduler::HasTasksOf(const Component& owner) const {
    return std::any_of(_tasks.begin(), _tasks.end(),
                       [&owner](const auto& t) { return t->ownerKey == &owner && !t->stopped; });
}

// Returns true only if the task has more to do. A due task whose owner is gone or inactive ends
// for good; it does not resume when the object is switched on again.
bool Scheduler::Step(Task& task, double now, long frame) {
    if (!OwnerIsLive(task.owner)) return false;
    if (!task.isRoutine) {
        // The action is moved out and the task marked first, so IsRunning is already false inside
        // the action and it cannot fire twice.
        auto action = std::move(task.action);
        task.stopped = true;
        if (action) action();
        return false;
    }
    if (!task.routine.Resume()) return false;
    Arm(task, now, frame);
    return true;
}

void Scheduler::RunDue(double now, long frame) {
    ++_running;
    // Tasks started during this pass wait for a later frame (their due frame is past this one).
    const size_t count = _tasks.size();
    for (size_t i = 0; i < count; ++i) {
        // The reference outlives growth of the list, because the list holds pointers and the tasks
        // themselves do not move.
        Task& task = *_tasks[i];
        if (task.stopped || task.endOfFrame) continue;
        if (frame < task.dueFrame || now + kTimeEpsilon < task.dueTime) continue;
        if (!Step(task, now, frame)) task.stopped = true;
    }
    --_running;
    if (_running == 0) Compact();
}

void Scheduler::RunEndOfFrame(double now, long frame) {
    ++_running;
    // The count is fixed up front, so a routine that starts during this pass and waits for the end
    // of the frame is left for the next pass.
    const size_t count = _tasks.size();
    for (size_t i = 0; i < count; ++i) {
        Task& task = *_tasks[i];
        if (task.stopped || !task.endOfFrame) continue;
        if (!Step(task, now, frame)) task.stopped = true;
    }
    --_running;
    if (_running == 0) Compact();
}

// Destroys the tasks along with their suspended coroutines and locals, so it must not run while
// any task is executing.
void Scheduler::Compact() {
    std::erase_if(_tasks, [](const auto& t) { return t->stopped; });
}

}  // namespace tp
