#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <variant>

#include "platform/base/Result.h"
#include "platform/display/PixelBlock.h"
#include "platform/movie/MovieData.h"
#include "platform/movie/MovieError.h"

namespace platform {

// Reads movie files (JSON, see docs/movie-format.md) and checks the whole document before
// anything is built from it. It never crashes and never throws on bad input: truncated or
// garbage bytes, wrong types, unknown keys or symbols, a symbol that contains itself, absurd
// sizes and bitmap paths that leave the movie's folder are each reported as the first fault.
class MovieReader {
 public:
  // The pixels of a bitmap the movie names (a checked path relative to the movie's folder),
  // or why it cannot be had.
  using BitmapSource = std::function<Result<std::shared_ptr<PixelBlock>>(const std::string& file)>;

  // The movie in `bytes`, or its first fault. `file` names the file in messages. Each bitmap
  // file is asked of `bitmaps` once, after the rest of the document has passed.
  static std::variant<MovieData, MovieError> read(std::span<const std::uint8_t> bytes,
                                                  const std::string& file,
                                                  const BitmapSource& bitmaps);

  // The PNG files of the movie's folder, found below `folder`; a link that leads out of it is
  // refused.
  static BitmapSource bitmapsIn(const std::string& folder);
};

}  // namespace platform
