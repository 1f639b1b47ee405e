#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/base/Lifetime.h"
#include "platform/movie/MovieLoader.h"

namespace toolkit {

// Loads one movie file by path and holds what it loaded: the movie and its main object. The
// answer comes in a later turn as onLoad(true) or, for a file that cannot be read or is no
// movie, onLoad(false) with the reason in error(); nothing is raised. Used for one load.
class SWFLoader : public platform::Lifetime {
 public:
  // Loads through the running program's movie loader.
  SWFLoader();
  // The loader must outlive this one's load.
  explicit SWFLoader(platform::MovieLoader& loader) : loader_(loader) {}
  SWFLoader(const SWFLoader&) = delete;
  SWFLoader& operator=(const SWFLoader&) = delete;

  // Loads the movie at `path`. With `inCurrentDomain` it goes into the program's own domain:
  // the classes it links become available to the program by their full names (the component
  // library); otherwise into a domain of its own.
  void loadSWF(const std::string& path, std::function<void(bool)> onLoad,
               bool inCurrentDomain = false);
  // Stops waiting for the load: its answer, when it comes, is dropped. What was loaded stays.
  void release();
  // Lets go of what was loaded; whoever holds the main object or made classes of the movie
  // keeps them.
  void unload() { loaded_ = {}; }

  // The loaded movie's main object; null until a load succeeded.
  const std::shared_ptr<platform::DisplayObject>& content() const { return loaded_.main; }
  const std::shared_ptr<const platform::Movie>& movie() const { return loaded_.movie; }
  // Why the load failed, naming the file; empty otherwise.
  const std::string& error() const { return loaded_.error; }

 private:
  void loadCompleted(platform::MovieLoadResult result);

  platform::MovieLoader& loader_;
  std::function<void(bool)> onLoadCallback;
  platform::MovieLoadResult loaded_;
  // Counts loads and releases, so that an answer that is no longer awaited is dropped.
  std::uint64_t awaited_ = 0;
};

}  // namespace toolkit
