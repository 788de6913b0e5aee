#pragma once
// Bytes put aside for later in one unnamed temporary file: a job that reads many files once and comes
// back to each of them holds only the one it reads back, not all of them. The file has no name, so it
// goes with the process, even a killed one. Bytes that cannot go to such a file (no temporary folder
// that takes one, a full disk) are kept in memory instead: nothing put aside is lost.
#include <vector>

#include <QByteArray>
#include <QString>

namespace v32 {

class ByteSpool {
public:
    ByteSpool();
    ~ByteSpool();
    ByteSpool(const ByteSpool&) = delete;
    ByteSpool& operator=(const ByteSpool&) = delete;

    // Puts bytes aside; the number returned gives them back.
    qsizetype Put(const QByteArray& bytes);
    // The bytes put aside as number n; false (*why saying why) when they cannot be read back.
    bool Take(qsizetype n, QByteArray& into, QString* why = nullptr) const;

private:
    struct Piece {
        qint64 at = 0;
        qint64 size = 0;
        QByteArray kept;  // the bytes themselves, where the file did not take them
        bool inFile = false;
    };
    int fd_ = -1;
    qint64 end_ = 0;
    std::vector<Piece> pieces_;
};

}  // namespace v32
