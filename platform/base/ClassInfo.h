#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace platform {

// What the program knows of a class by name: its full dotted name, its base class, the
// interfaces it implements itself, and whether it may only be made through a subclass.
class ClassInfo {
 public:
  ClassInfo(std::string fullName, const ClassInfo* base, std::vector<std::string> interfaces = {},
            bool isAbstract = false);

  const std::string& fullName() const { return fullName_; }
  // The last segment of the full name.
  std::string_view shortName() const;
  const ClassInfo* base() const { return base_; }
  bool isAbstract() const { return isAbstract_; }

  // The full names of every base class, nearest first.
  std::vector<std::string> baseNames() const;
  // Every interface implemented, own and inherited, own first.
  std::vector<std::string> allInterfaces() const;
  bool implements(std::string_view interfaceName) const;
  // This class or one of its bases has that full name.
  bool isOrDerivesFrom(std::string_view fullName) const;
  // The text form of an instance: "[object ShortName]".
  std::string description() const;

 private:
  std::string fullName_;
  const ClassInfo* base_;
  std::vector<std::string> interfaces_;
  bool isAbstract_;
};

}  // namespace platform
