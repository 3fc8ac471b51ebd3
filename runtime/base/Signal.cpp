/*
 * Keeps the slots in a shared list and puts removals off while that list is being walked.
 * Cancelling a slot marks the list, and `sweep` drops inactive slots once no Firing is left. A
 * Firing shares ownership of the list, so its walk can go on after the signal is gone.
 */
#include "runtime/base/Signal.h"

#include <algorithm>

namespace runtime {

struct SignalBase::List {
    std::vector<std::shared_ptr<Slot>> slots;
    int firings = 0;
    bool hasCancelled = false;

    void sweep() {
        if (firings > 0 || !hasCancelled)
            return;
        hasCancelled = false;
        // Destroying a listener can cancel others, so the list must be whole again by then.
        std::vector<std::shared_ptr<Slot>> cancelled;
        for (auto& slot : slots)
            if (!slot->active())
                cancelled.push_back(std::move(slot));
        // The slots moved out above left null pointers behind.
        std::erase(slots, nullptr);
    }
};

void SignalBase::Slot::onCancel() {
    if (const auto owner = list.lock()) {
        owner->hasCancelled = true;
        owner->sweep();
    }
}

// `end` is read from the member, as the parameter has been moved from by then. Slots added later
// lie beyond it.
SignalBase::Firing::Firing(std::shared_ptr<List> slots)
    : list(std::move(slots)), end(list->slots.size()) {
    ++list->firings;
}

SignalBase::Firing::~Firing() {
    --list->firings;
    list->sweep();
}

SignalBase::Slot* SignalBase::Firing::next() {
    // An index stays valid when `add` makes the vector reallocate; an iterator would not.
    while (position < end)
        if (Slot* slot = list->slots[position++].get(); slot->active())
            return slot;
    return nullptr;
}

SignalBase::~SignalBase() {
    if (!list)
        return;
    // Holds the sweep off until the loop is over, so each slot outlives its own `cancel`.
    Firing remaining(list);
    while (Slot* slot = remaining.next())
        slot->cancel();
}

bool SignalBase::hasListeners() const {
    return list && std::ranges::any_of(list->slots, &Slot::active);
}

void SignalBase::add(const std::shared_ptr<Slot>& slot) {
    if (!list)
        list = std::make_shared<List>();
    slot->list = list;
    list->slots.push_back(slot);
}

} // namespace runtime
