// The course player. Until the course's start-up exists it starts the platform headless,
// runs one frame and says that the course is not built yet.

#include <iostream>
#include <optional>

#include "platform/files/CourseRoot.h"
#include "platform/host/HeadlessHost.h"

int main() {
  auto root = platform::CourseRoot::fromExecutable();
  if (!root) {
    std::cerr << "tiravo: cannot find the install folder of the program.\n";
    return 1;
  }
  platform::HeadlessHost host(root->path());
  host.advanceFrames(1);
  std::cout << "tiravo: the platform started headless at " << host.stage().frameRate()
            << " frames per second; the course is not built yet.\n";
  return 0;
}
