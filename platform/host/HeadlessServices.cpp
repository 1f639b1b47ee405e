#include "platform/host/HeadlessServices.h"
