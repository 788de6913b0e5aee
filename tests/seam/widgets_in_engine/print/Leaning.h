#pragma once
// An engine header that leans on a widget: the seam check must refuse this tree.
#include <QString>
#include <QtWidgets/QDialog>
