#include "platform/platform.h"

size_t text_read(char*, size_t) { return 0; }
