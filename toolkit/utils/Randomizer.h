#pragma once

#include <cstddef>
#include <optional>
#include <utility>
#include <vector>

namespace toolkit {

// Random numbers and orders, drawn from the runtime's uniform source in [0, 1).
class Randomizer {
 public:
  Randomizer() = delete;

  // A whole number from min to max, both included. Throws std::range_error "Min should be
  // lesser than max" when min is greater than max.
  static int getRandomInt(int min, int max);
  // A number from min up to max; the same error for min greater than max.
  static double getRandomNum(double min, double max);
  // Shuffles the list in place: each element, taken from the end, goes to a free position
  // drawn at random.
  template <class T>
  static void randomizeCollection(std::vector<T>& collection) {
    const int n = static_cast<int>(collection.size());
    std::vector<std::optional<T>> slots(collection.size());
    while (!collection.empty()) {
      auto& slot = slots[static_cast<std::size_t>(getRandomInt(0, n - 1))];
      if (slot)
        continue;
      slot.emplace(std::move(collection.back()));
      collection.pop_back();
    }
    for (auto& slot : slots)
      collection.push_back(std::move(*slot));
  }
  // The numbers 0 to n - 1 in a random order other than the ascending one (for n of 1, the
  // only order there is). Throws std::range_error "Max should be greater than zero" for n of
  // 0 or less.
  static std::vector<int> getRandomOrder(int n);
  // Puts lists of the first list's length into one and the same random order.
  template <class... Lists>
  static void randomizeCollectionsEqually(Lists&... lists) {
    const auto order = getRandomOrder(static_cast<int>(firstSize(lists...)));
    (reorder(lists, order), ...);
  }

 private:
  template <class First, class... Rest>
  static std::size_t firstSize(const First& first, const Rest&...) {
    return first.size();
  }
  // The element at n - 1 - j goes to order[j].
  template <class T>
  static void reorder(std::vector<T>& list, const std::vector<int>& order) {
    std::vector<T> moved(list.size());
    const std::size_t n = order.size();
    for (std::size_t j = 0; j < n; ++j)
      moved[static_cast<std::size_t>(order[j])] = std::move(list[n - 1 - j]);
    list = std::move(moved);
  }
};

}  // namespace toolkit
