#pragma once
// An event without arguments whose handler list is replaced as a whole on every subscribe and
// unsubscribe (compare and swap), so raising it always walks one consistent list. It starts with one
// empty handler: raising it with no subscriber does nothing.
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace rc {

class RewardedAdEvent {
  public:
    using Token = uint64_t;

    RewardedAdEvent();
    // Returns what `remove` takes back.
    Token add(std::function<void()> handler);
    void remove(Token token);
    // Every handler in subscription order, the initial empty one first.
    void raise() const;
    size_t handlerCount() const;

  private:
    struct Entry {
        Token token;
        std::function<void()> handler;
    };
    using List = std::vector<Entry>;
    std::atomic<std::shared_ptr<const List>> list_;
    std::atomic<Token> next_{1};
};

}  // namespace rc
