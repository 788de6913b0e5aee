#pragma once
// Including from below and from its own folder is allowed, and so is another library's folder.
#include <qpdf/QPDF.hh>

#include "common/Text.h"
#include "print/PagePlan.h"
#include "scan/Lexing.h"
