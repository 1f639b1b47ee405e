#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "platform/display/DisplayObject.h"
#include "platform/files/Forward.h"
#include "platform/movie/Movie.h"

namespace platform {

// Where a loaded movie's linked classes go. Into the program's own domain, each symbol linked
// to a class the program has becomes that class's drawn timeline, so making the class by name
// gives the native object with its art: the component library. Into a domain of its own,
// nothing is registered: content movies.
enum class ClassDomain { Program, Own };

// How loaded movies spell their own address: "app:/" and the path inside the install folder,
// or for a movie run by itself its "file://" address on the disk.
enum class AddressForm { Application, Disk };

// A load's answer: the movie and its main object, or a message naming the file and its fault.
struct MovieLoadResult {
  std::shared_ptr<const Movie> movie;
  std::shared_ptr<DisplayObject> main;
  std::string error;

  bool ok() const { return movie != nullptr; }
};

// Loads movie files by address through the file layer. Every answer comes in a later turn of
// the event loop, never inside the call that asked. Whether a file can be read at all (the
// path manager's probes) is FileReader::probe's to answer.
class MovieLoader {
 public:
  // Both must outlive the loader and its pending loads.
  MovieLoader(const AddressResolver& resolver, FileReader& files,
              AddressForm form = AddressForm::Application)
      : resolver_(resolver), files_(files), form_(form) {}

  // Reads, checks and builds the movie at `address`, links its classes when `domain` is the
  // program's, and makes its main object. A missing, unreadable or invalid file, or a main
  // object that cannot be made, is a failed load.
  void load(std::string_view address, ClassDomain domain,
            std::function<void(MovieLoadResult)> done);

 private:
  const AddressResolver& resolver_;
  FileReader& files_;
  AddressForm form_;
};

}  // namespace platform
