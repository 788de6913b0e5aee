#pragma once
// A ui/ folder may include widgets.
#include <QWidget>
