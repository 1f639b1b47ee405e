#pragma once

namespace vellin {

// What the component library hands out: a marker that every component, bar, title bar and
// screen made by the catalogue carries.
class ILibraryComponent {
 public:
  virtual ~ILibraryComponent() = default;

 protected:
  ILibraryComponent() = default;
  ILibraryComponent(const ILibraryComponent&) = default;
  ILibraryComponent& operator=(const ILibraryComponent&) = default;
};

}  // namespace vellin
