/*
 * Edits the subscriber list by copy-on-write: changes go through Writable, so a raise in progress
 * keeps iterating over its own list.
 */
#include "engine/core/Event.h"

void EventBase::RemoveAll(const Tracked* owner) {
    if (IsEmpty()) return;
    std::erase_if(Writable(), [&](const Subscriber& each) { return each.hasOwner && each.owner == owner; });
}

void EventBase::RemoveDead() {
    if (IsEmpty()) return;
    std::erase_if(Writable(), [](const Subscriber& each) { return each.IsDead(); });
}

void EventBase::Append(const Tracked* owner, const Code& code, void* object, std::shared_ptr<void> closure,
                       void (*invoke)()) {
    // Sweeping here keeps dead owners from piling up.
    RemoveDead();
    Writable().push_back({owner, owner != nullptr, code, object, std::move(closure), invoke});
}

void EventBase::RemoveLast(const Tracked* owner, const Code& code) {
    for (int index = Count() - 1; index >= 0; --index) {
        const Subscriber& each = (*subscribers)[index];
        // A dead owner reads as null and could otherwise pass for a plain function.
        if (each.IsDead() || each.owner != owner || each.code != code) continue;

        // Writable may replace the list, so `each` must not be used from here on; the index fits
        // the copy too.
        std::vector<Subscriber>& list = Writable();
        list.erase(list.begin() + index);
        return;
    }
}

std::vector<EventBase::Subscriber>& EventBase::Writable() {
    if (!subscribers) {
        subscribers = std::make_shared<std::vector<Subscriber>>();
    } else if (subscribers.use_count() > 1) {
        subscribers = std::make_shared<std::vector<Subscriber>>(*subscribers);
    }
    return *subscribers;
}
