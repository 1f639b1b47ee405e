#pragma once

#include <cstdint>

namespace vellin {

// The identifiers of the button bar's buttons.
class ButtonBarButtons {
 public:
  ButtonBarButtons() = delete;

  static constexpr std::int32_t HOME = 0;
  // To the parent movie.
  static constexpr std::int32_t BACK = 1;
  // To the previous and next sibling movies.
  static constexpr std::int32_t PREV = 2;
  static constexpr std::int32_t NEXT = 3;
  // Every sound stops and every registered component restarts.
  static constexpr std::int32_t REFRESH = 4;
  // To the movie's page before and after the one shown.
  static constexpr std::int32_t INT_PREV = 5;
  static constexpr std::int32_t INT_NEXT = 6;
  // No bar has this button.
  static constexpr std::int32_t WORDLIST = 7;
  // Opens and closes the course's audio player (the course's bar only).
  static constexpr std::int32_t AUDIOPLAYER = 8;
};

}  // namespace vellin
