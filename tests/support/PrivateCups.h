#pragma once
// A CUPS scheduler of the test's own: its configuration, spool and socket in a temporary folder,
// reached through CUPS_SERVER, so that no other program on the machine sees its queues. Its queue
// "Test" has a PPD offering Letter and A4 (portrait and landscape) and is kept stopped, so that
// every job stays in the spool to be read back.
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>

#include "TestSupport.h"

namespace v32test {

class PrivateCups {
public:
    PrivateCups();
    ~PrivateCups();
    PrivateCups(const PrivateCups&) = delete;
    PrivateCups& operator=(const PrivateCups&) = delete;

    // "" when the scheduler runs with its queue; else why not (cupsd not installed, ...): the test is
    // skipped with it.
    const QString& unavailable() const { return unavailable_; }
    // The environment that reaches it: CUPS_SERVER set (QT_QPA_PLATFORM offscreen).
    QProcessEnvironment environment() const;
    // Sets CUPS_SERVER in this process, for Qt's printer support here (it reads it once, on first use).
    void useInThisProcess() const;
    const QString& socket() const { return socket_; }

    struct Job {
        int id = 0;
        QString media;     // the job's "media" attribute
        QString sides;
        int copies = 0;
        QString pageSize;  // the first page of the document as pdfinfo gives it ("792 x 612 pts ...")
    };
    // The jobs queued so far, oldest first.
    QList<Job> jobs() const;

private:
    // Runs a CUPS tool against the scheduler; its standard output, or nullopt (with unavailable_ set).
    bool run(const QString& program, const QStringList& args, QString* out = nullptr);

    TempDir dir_;
    QString socket_;
    QProcess cupsd_;
    QString unavailable_;
};

}  // namespace v32test
