#include "settings/ui/DialogFace.h"

#include <QWidget>

namespace v32 {

void UseDialogFace(QWidget* dialog) {
    QFont f = dialog->font();
    f.setPointSizeF(qMin<qreal>(f.pointSizeF() > 0 ? f.pointSizeF() : 8.25, 8.25));
    dialog->setFont(f);
}

}  // namespace v32
