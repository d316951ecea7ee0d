#pragma once

#include "platform/scene/Templates.h"

/// The one instance of a template, whose root is a T: made when first asked for, kept until released.
template <typename T>
class OnDemand {
public:
    /// Null until the instance has arrived, and again after Release.
    T* Get() const { return handle.Result<T>(); }

    /// Hands the instance to `present`: at once if it is there, else when it arrives, so `present` must
    /// look at what is wanted by then. A request during the load adds nothing; a failed load is tried anew.
    void Request(Template layout, QQuickItem* parent, std::function<void(T&)> present) {
        if (T* instance = Get())
            return present(*instance);
        if (handle.IsPending())
            return;
        auto completion = [present = std::move(present)](const InstanceHandle& done) {
            if (T* instance = done.Result<T>())
                present(*instance);
        };
        handle = Templates::instance->Instantiate(std::move(layout), parent, parent, std::move(completion));
    }

    /// Destroys the instance, or cancels its load.
    void Release() { std::exchange(handle, {}).Release(); }

private:
    InstanceHandle handle;
};
