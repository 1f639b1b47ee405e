#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/events/EventDispatcher.h"
#include "toolkit/Forward.h"
#include "vellin/interfaces/IExternalSWF.h"

namespace vellin {

// Loads content movies one at a time and answers with LoadEvents. On iOS it loads them into
// the program's own domain and keeps every movie it has loaded, giving it back by its path
// instead of reading it again; elsewhere each movie has a domain of its own.
class SWFLoadManager : public platform::EventDispatcher {
 public:
  SWFLoadManager();
  ~SWFLoadManager() override;

  // A movie the cache holds is sent at once with "isLoaded". Otherwise "isLoading" is sent and
  // the file is loaded: "complete" follows in a later turn with the movie, or "failed" when it
  // cannot be loaded. A request while a load runs is dropped.
  void swfRequest(const std::string& path);
  // Whether a load runs.
  bool loading() const { return isLoading; }
  // Whether the course runs on the system on which every loaded movie is kept (iOS).
  static bool keepsMovies();

 protected:
  // The loader's answer.
  virtual void loadComplete(bool success);

  std::unique_ptr<toolkit::SWFLoader> loader;
  std::vector<std::shared_ptr<IExternalSWF>> cachedSWFs;
  bool isLoading = false;
  bool cachingEnabled = false;

 private:
  void loadSWF(const std::string& path);
  // Logs why the load under way failed and sends "failed".
  void loadFailed(const std::string& reason);
  void cacheSWF(std::shared_ptr<IExternalSWF> movie);
  // The index of the first cached movie with that path, or -1.
  int swfCachedIndex(const std::string& path) const;
  void send(const char* type, std::shared_ptr<IExternalSWF> movie = nullptr);

  // The path of the load under way, for the failure's message.
  std::string loadingPath;
};

}  // namespace vellin
