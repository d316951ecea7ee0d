/*
 * Passes control between nested coroutines: the loop resumes the outermost Routine, whose
 * suspension records where the innermost one stands.
 */
#include "platform/scene/Routine.h"

void Routine::Resume() {
    handle.promise().own.resumePoint.resume();
    if (handle.promise().error)
        std::rethrow_exception(handle.promise().error);
}

const Wait& Routine::Awaited() const {
    return handle.promise().own.wait;
}

std::coroutine_handle<> Routine::InnerAwaiter::await_suspend(Handle outer) const {
    inner.promise().outer = outer;
    inner.promise().suspension = outer.promise().suspension;
    return inner;
}

void Routine::InnerAwaiter::await_resume() const {
    if (inner.promise().error)
        std::rethrow_exception(inner.promise().error);
}

// Continues the awaiting routine at once; for an outermost one this is the no-op coroutine, which
// returns control to Resume.
std::coroutine_handle<> Routine::FinalAwaiter::await_suspend(Handle finished) const noexcept {
    return finished.promise().outer;
}
