#pragma once
// A guard for window tests: closes and counts every modal window that opens while it lives, so that
// a test fails instead of hanging when a dialog or message box opens where none should.
#include <QApplication>
#include <QTimer>
#include <QWidget>

struct NoMessageBoxes {
    explicit NoMessageBoxes(QObject* context, int intervalMs = 50) {
        timer.setInterval(intervalMs);
        QObject::connect(&timer, &QTimer::timeout, context, [this] {
            if (QWidget* modal = QApplication::activeModalWidget()) {
                ++seen;
                modal->close();
            }
        });
        timer.start();
    }
    QTimer timer;
    int seen = 0;
};
