#pragma once
// The title artwork of the Project page, shown while no project has been read: a picture frame with
// the product name "Varnel" in a decorative face and "32" beside it.
#include <QWidget>

namespace v32 {

class TitleArt : public QWidget {
    Q_OBJECT
public:
    explicit TitleArt(QWidget* parent = nullptr);

    // The face used for the name: the design's decorative face when installed, else a serif or
    // script face found on this system.
    static QString NameFamily();

protected:
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace v32
