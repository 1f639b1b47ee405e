#pragma once

#include <cstddef>
#include <functional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace tools {

// What the games and the toy, whose parts and rounds content gives, need of a request: the
// parts each game wires, in the numbers it needs, and props read with the games' own readers,
// so a round record a game would refuse is refused here. Also names every sound of the
// movie's own that the request makes the game play (its rounds', its pictures', its letters').
class GameRequests {
 public:
  // How many direct children of that catalogue constant the request's symbol holds.
  using PartCount = std::function<std::size_t(std::string_view constant)>;
  struct Findings {
    std::vector<std::string> faults;  // each names what is wrong, without the file
    std::set<std::string> sounds;
  };

  // Whether the constant is one these checks cover.
  static bool covers(std::string_view constant);
  static Findings check(std::string_view constant, const nlohmann::json& props,
                        const PartCount& parts);
};

}  // namespace tools
