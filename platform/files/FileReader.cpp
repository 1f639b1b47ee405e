/*
 * Turns an address into the file's bytes or an error message, and hands the answer over as a
 * queued task. Resolving, opening and reading happen at once, inside the call; just the callback
 * waits for the queue. Both entry points open files through the same helper, which puts the
 * address as asked for into its failure messages.
 */
#include "platform/files/FileReader.h"

#include <cassert>

#include "platform/files/AddressResolver.h"
#include "platform/files/RegularFile.h"
#include "platform/time/TaskQueue.h"

namespace platform {

namespace {

std::string cannotRead(std::string_view address, const std::string& reason) {
  return "Cannot read \"" + std::string(address) + "\": " + reason;
}

// The file an address names, open for reading, or the message saying why it cannot be.
Result<RegularFile> openForReading(const AddressResolver& resolver, std::string_view address) {
  auto path = resolver.resolve(address);
  if (!path)
    return Failure{cannotRead(address, "the address is refused: " + path.error())};
  auto file = RegularFile::open(*path);
  if (!file)
    return Failure{cannotRead(address, file.error())};
  return file;
}

FileResult readWhole(const AddressResolver& resolver, std::string_view address,
                     std::uintmax_t maxBytes) {
  auto file = openForReading(resolver, address);
  if (!file)
    return FileResult::failure(file.error());
  auto bytes = file->readAll(maxBytes);
  if (!bytes)
    return FileResult::failure(cannotRead(address, bytes.error()));
  return FileResult::success(std::move(*bytes));
}

}  // namespace

void FileReader::read(std::string_view address, std::function<void(FileResult)> done,
                      std::uintmax_t maxBytes) {
  assert(done && "read needs a callback for its answer");
  auto result = readWhole(resolver_, address, maxBytes);
  // The task holds the callback and the result but not the reader, so it can still run once the
  // reader is gone.
  tasks_.post(
      [done = std::move(done), result = std::move(result)]() mutable { done(std::move(result)); });
}

void FileReader::probe(std::string_view address,
                       std::function<void(bool readable, std::string error)> done) {
  assert(done && "probe needs a callback for its answer");
  auto opened = openForReading(resolver_, address);
  // The opened file is not handed to the task, so its descriptor closes when probe returns.
  tasks_.post([done = std::move(done), readable = opened.ok(),
               message = opened ? std::string() : opened.error()]() mutable {
    done(readable, std::move(message));
  });
}

}  // namespace platform
