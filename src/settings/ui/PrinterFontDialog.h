#pragma once
// The font dialog of the Fonts command: the system's own font chooser restricted to scalable fonts,
// without effects, opened on an element's stored font. Unlike the plain chooser it takes sizes with
// a fraction (10.5), and a face that the system only has under another name (Arial, shown as the
// font that stands in for it) is kept under the stored name when the user leaves it unchanged.
#include <functional>

#include <QFontDialog>

#include "common/UserIo.h"

#include "settings/FontSettings.h"

class QLineEdit;
class QListWidget;
class QPushButton;

namespace v32 {

class PrinterFontDialog : public QFontDialog {
    Q_OBJECT
public:
    // Smallest and largest size the dialog accepts, in points.
    static constexpr double MinSize = 1;
    static constexpr double MaxSize = 512;

    PrinterFontDialog(const FontChoice& start, const QString& title, QWidget* parent);

    // What the dialog shows now: the face (the start's name while the face is unchanged), the size
    // typed or picked, bold and italic from the style.
    FontChoice choice() const;

    // Asked when the choice is accepted: a size for which fits is false leaves no room on the page
    // for a line of text with the other settings; io then says so and the dialog stays open.
    void SetRoomCheck(UserIo* io, std::function<bool(double size)> fits);
    // "This size leaves no room on the page for a line of text." titled "Font Error".
    static Message NoRoomMessage();

    // The size box and list (the chooser's own, which know whole points only, are hidden).
    QLineEdit* sizeEdit() const { return sizeEdit_; }
    QListWidget* sizeList() const { return sizeList_; }

    void done(int result) override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void takeOverSize();
    void sizeTyped(const QString& text);
    void sizePicked();
    void showSize();
    bool sizeAcceptable() const;

    FontChoice start_;
    QString startFamily_;  // the face the dialog showed at first
    QLineEdit* sizeEdit_ = nullptr;
    QListWidget* sizeList_ = nullptr;
    QPushButton* okButton_ = nullptr;
    UserIo* io_ = nullptr;
    std::function<bool(double)> fits_;
};

}  // namespace v32
