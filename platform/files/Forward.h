/*
 * Declares the file classes by name, for headers that need just references.
 */
#pragma once

namespace platform {

class AddressResolver;
class CourseRoot;
class FileReader;
class FileResult;

}  // namespace platform
