/*
 * Names the SDL classes for code needing only pointers or references.
 */
#pragma once

namespace platform {

class SdlHost;
class SdlInput;
class SdlServices;
class SdlWindow;

}  // namespace platform
