#include "settings/ui/SelectOnFocus.h"

#include <QFocusEvent>
#include <QLineEdit>
#include <QPointer>
#include <QTimer>

#include "common/ui/WindowHelpers.h"

namespace v32 {

namespace {

class SelectOnFocusFilter : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::FocusIn) {
            auto* edit = static_cast<QLineEdit*>(watched);
            SelectAllText(edit);
            // A click that gave the focus goes on to place the cursor; select once it is done.
            if (static_cast<QFocusEvent*>(event)->reason() == Qt::MouseFocusReason)
                QTimer::singleShot(0, edit, [e = QPointer<QLineEdit>(edit)] {
                    if (e && e->hasFocus()) SelectAllText(e);
                });
        }
        return false;
    }
};

}  // namespace

void SelectTextOnFocus(QLineEdit* edit) {
    if (edit) edit->installEventFilter(new SelectOnFocusFilter(edit));
}

}  // namespace v32
