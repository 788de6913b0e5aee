#pragma once
// A scan header that leans on the printing above it: the seam check must refuse this tree.
#include "print/PagePlan.h"
#include "scan/Lexing.h"
