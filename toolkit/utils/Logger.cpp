/*
 * Writes prepared lines to standard error, and lists the call stack from at most 64 frames.
 */
#include "toolkit/utils/Logger.h"

#include <execinfo.h>

#include <cstdlib>
#include <iostream>

namespace toolkit {

void Logger::write(const std::vector<std::string>& lines) {
  for (const auto& line : lines)
    std::cerr << line << '\n';
  std::cerr.flush();
}

void Logger::stackTrace() {
  if (!enabled)
    return;
  void* frames[64];
  const int count = backtrace(frames, 64);
  char** symbols = backtrace_symbols(frames, count);
  std::vector<std::string> lines{"STACK TRACE START"};
  // The symbol array is null when it could not be allocated; the two marker lines are then still
  // written.
  for (int i = 0; symbols && i < count; ++i)
    lines.emplace_back(symbols[i]);
  lines.emplace_back("STACK TRACE END");
  std::free(symbols);
  write(lines);
}

}  // namespace toolkit
