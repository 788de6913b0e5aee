#pragma once
// The window and the batch front end stand side by side: neither includes the other.
#include "cli/Options.h"
