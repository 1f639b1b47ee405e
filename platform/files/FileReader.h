#pragma once

#include <cstdint>
#include <functional>
#include <limits>
#include <string>
#include <string_view>

#include "platform/files/FileResult.h"
#include "platform/files/Forward.h"

namespace platform {

class TaskQueue;

// Reads course files by address. Every answer comes in a later turn of the event loop, never
// inside the call that asked, so a loader's caller always finishes its own work first.
class FileReader {
 public:
  // Both must outlive the reader.
  FileReader(const AddressResolver& resolver, TaskQueue& tasks)
      : resolver_(resolver), tasks_(tasks) {}

  // Reads the whole file. A failure's message names the address and the reason: refused,
  // missing, a folder, not readable, or larger than `maxBytes` (checked before reading).
  void read(std::string_view address, std::function<void(FileResult)> done,
            std::uintmax_t maxBytes = kAnySize);

  static constexpr std::uintmax_t kAnySize = std::numeric_limits<std::uintmax_t>::max();

  // Learns whether the file can be opened for reading, without reading it; `error` says why
  // not, and is empty when it can.
  void probe(std::string_view address, std::function<void(bool readable, std::string error)> done);

 private:
  const AddressResolver& resolver_;
  TaskQueue& tasks_;
};

}  // namespace platform
