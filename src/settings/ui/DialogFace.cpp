/*
 * Sets a dialog's font to its current one passed through CapToDialogFace.
 */
#include "settings/ui/DialogFace.h"

#include <QWidget>

#include "common/MainFont.h"

namespace v32 {

void UseDialogFace(QWidget* dialog) {
    dialog->setFont(CapToDialogFace(dialog->font()));
}

}  // namespace v32
