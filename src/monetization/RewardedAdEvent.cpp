/*
 * Changes the handler list by copying it, editing the copy and swapping that in, so a published
 * list is not altered and raise can walk it without a lock.
 */
#include "monetization/RewardedAdEvent.h"

#include <algorithm>

namespace rc {

// Token 0 marks this empty handler; next_ starts at 1, so the first subscriber gets 1.
RewardedAdEvent::RewardedAdEvent() : list_(std::make_shared<const List>(List{{0, [] {}}})) {}

RewardedAdEvent::Token RewardedAdEvent::add(std::function<void()> handler) {
    const Token token = next_.fetch_add(1);
    auto old = list_.load();
    std::shared_ptr<const List> next;
    // A failed swap reloads `old`, so the next pass builds on what another thread published. The
    // handler is copied, not moved, because the loop may run again.
    do {
        auto copy = std::make_shared<List>(*old);
        copy->push_back({token, handler});
        next = std::move(copy);
    } while (!list_.compare_exchange_weak(old, next));
    return token;
}

void RewardedAdEvent::remove(Token token) {
    if (token == 0) return;  // the initial handler stays
    auto old = list_.load();
    std::shared_ptr<const List> next;
    do {
        auto copy = std::make_shared<List>(*old);
        std::erase_if(*copy, [token](const Entry& e) { return e.token == token; });
        next = std::move(copy);
    } while (!list_.compare_exchange_weak(old, next));
}

void RewardedAdEvent::raise() const {
    auto handlers = list_.load();  // a handler that unsubscribes does not disturb this walk
    for (const Entry& e : *handlers)
        if (e.handler) e.handler();
}

size_t RewardedAdEvent::handlerCount() const { return list_.load()->size(); }

}  // namespace rc
