#pragma once

#include "runtime/base/Handle.h"

#include <functional>
#include <vector>

namespace runtime {

/// The part of a Signal that does not depend on its arguments.
class SignalBase {
public:
    SignalBase() = default;
    SignalBase(const SignalBase&) = delete;
    SignalBase& operator=(const SignalBase&) = delete;

    bool hasListeners() const;

protected:
    struct List;

    class Slot : public Subscription {
        friend SignalBase;
        void onCancel() override;
        std::weak_ptr<List> list;
    };

    /// One walk over the slots that were there when it began. It outlives the signal if it must.
    class Firing {
    public:
        explicit Firing(std::shared_ptr<List> list);
        Firing(const Firing&) = delete;
        Firing& operator=(const Firing&) = delete;
        ~Firing();

        Slot* next();

    private:
        std::shared_ptr<List> list;
        std::size_t position = 0;
        std::size_t end;
    };

    ~SignalBase();
    void add(const std::shared_ptr<Slot>& slot);

    std::shared_ptr<List> list; ///< Made for the first listener: most signals never have one.
};

/// Calls its listeners in the order in which they were connected. While it fires, a listener may
/// connect (to be heard from the next time on), disconnect, or destroy the signal.
template <typename... Args>
class Signal : public SignalBase {
public:
    using Listener = std::function<void(Args...)>;

    Handle connect(Listener listener) { return Handle(subscribe(std::move(listener))); }

    std::shared_ptr<Subscription> subscribe(Listener listener) {
        auto slot = std::make_shared<ListenerSlot>();
        slot->listener = std::move(listener);
        add(slot);
        return slot;
    }

    void emit(Args... args) const {
        emitWhile([] { return true; }, args...);
    }

    /// Stops before the first listener for which `wanted` is false.
    template <typename Condition>
    void emitWhile(Condition wanted, Args... args) const {
        if (!list)
            return;
        Firing firing(list);
        for (Slot* slot = firing.next(); slot && wanted(); slot = firing.next())
            static_cast<ListenerSlot*>(slot)->listener(args...);
    }

private:
    struct ListenerSlot : Slot {
        Listener listener;
    };
};

} // namespace runtime
