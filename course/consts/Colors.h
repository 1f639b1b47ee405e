#pragma once

#include <array>
#include <cstdint>

namespace tiravo {

// The six paint colours of the colouring pages, 0xRRGGBB. A colour's position in `ALL`,
// counted from 1, is the frame of a colour swatch that shows it.
class Colors {
 public:
  Colors() = delete;

  static constexpr std::uint32_t GREEN = 0x40A50A;
  static constexpr std::uint32_t YELLOW = 0xFEE300;
  static constexpr std::uint32_t RED = 0xFE1200;
  static constexpr std::uint32_t BLUE = 0x0091FB;
  static constexpr std::uint32_t ORANGE = 0xFE9F00;
  static constexpr std::uint32_t PINK = 0xFF83EE;

  static constexpr std::array<std::uint32_t, 6> ALL{GREEN, YELLOW, RED, BLUE, ORANGE, PINK};
};

}  // namespace tiravo
