#pragma once

#include <memory>

namespace runtime {

/// Something that goes on until it ends or is cancelled: a listener, a timer, a tween, a load.
/// Its source owns it; whoever asked for it holds a Handle.
class Subscription {
public:
    Subscription() = default;
    Subscription(const Subscription&) = delete;
    Subscription& operator=(const Subscription&) = delete;
    virtual ~Subscription() = default;

    bool active() const { return live; }

    /// The caller must own the subscription for the length of the call: its source lets go of it.
    void cancel();

protected:
    /// Runs once. It should make the source let go, as the code behind a callback may be unloaded.
    virtual void onCancel() = 0;

private:
    bool live = true;
};

/// Cancels a subscription when it is destroyed or replaced.
class [[nodiscard]] Handle {
public:
    Handle() = default;
    explicit Handle(std::weak_ptr<Subscription> subscription);
    Handle(Handle&& other) noexcept = default;
    Handle& operator=(Handle&& other) noexcept;
    ~Handle() { cancel(); }

    /// False once the subscription has ended or been cancelled.
    bool active() const;
    void cancel();

    /// Lets the subscription go on without a handle, until it ends or its source or scope does.
    void detach() { subscription.reset(); }

private:
    std::weak_ptr<Subscription> subscription;
};

} // namespace runtime
