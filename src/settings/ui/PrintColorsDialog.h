#pragma once
// frmPrtClr, "Print Colors": four small pictures of printed pages whose eighteen labels show the
// colour of each printed element, thirteen swatches to drag onto them, the colour printing switch
// and a toolbar with Save, Reset, Get/Set Defaults and Exit. A modeless tool window; the rules it
// follows are in settings/PrintColors.
#include <array>

#include <QWidget>

#include "settings/PrintColors.h"

class QAction;
class QCheckBox;
class QGroupBox;
class QLabel;
class QMimeData;
class QToolBar;

namespace v32 {

struct PrintSettings;
class SettingsStore;
class UserIo;
class ColorSwatch;

// A straight line of the page pictures, in a colour of its own.
class ColorLine : public QWidget {
public:
    using QWidget::QWidget;
    void setColor(const QColor& color);
    QColor color() const { return color_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor color_ = Qt::black;
};

class PrintColorsDialog : public QWidget {
    Q_OBJECT
public:
    // Designed client area, in twips.
    static constexpr int DesignWidth = 7470;
    static constexpr int DesignHeight = 3495;

    // Opens the dialog over mainWindow with the colours and switch kept in store; io tells the user
    // what could not be saved, and printSettings takes the default colours the dialog gets.
    PrintColorsDialog(SettingsStore& store, UserIo& io, PrintSettings& printSettings, QWidget* mainWindow);

    // The toolbar's click handler, by button number (1 separator, 2 Save, 3 Reset, 4 Get/Set
    // Defaults, 5 Exit).
    void ToolbarClick(int button);
    // A drop of `data` on elementLabel(label): takes the colour when the data carries a swatch. Returns
    // whether it did.
    bool DropOnLabel(int label, const QMimeData* data);
    // A double-click on elementLabel(label): the standard colour chooser, its choice taken as a drop
    // is. Returns whether a colour was taken.
    bool ChooseColorFor(int label);
    // Runs at every activation: applies the switch state and shows it.
    void OnActivate();

    const PrintColorsState& state() const { return state_; }
    // Whether colours were dropped since the last Save (the close question's condition).
    bool HasUnsavedChanges() const { return !state_.ChangesSaved; }
    // Saves the colours without closing; false, after telling the user, when the file refused them.
    bool SaveChanges();

    QCheckBox* colorSwitch() const { return colorSwitch_; }
    ColorSwatch* swatch(int index) const { return swatches_[index]; }
    QLabel* elementLabel(int label) const { return labels_[label]; }
    ColorLine* bodyLine(int line) const { return lines_[line]; }
    QToolBar* toolbar() const { return toolbar_; }
    QAction* button(int number) const { return buttons_[number]; }
    QGroupBox* frame(int index) const { return frames_[index]; }

protected:
    bool event(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildToolbar();
    void buildPages();
    void render();

    SettingsStore& store_;
    UserIo& io_;
    PrintSettings& printSettings_;
    PrintColorsState state_;
    QCheckBox* colorSwitch_ = nullptr;
    std::array<ColorSwatch*, kSwatchCount> swatches_{};
    std::array<QLabel*, kColorLabelCount> labels_{};
    std::array<ColorLine*, kColorLineCount> lines_{};
    std::array<QGroupBox*, 5> frames_{};
    QToolBar* toolbar_ = nullptr;
    std::array<QAction*, 6> buttons_{};  // by button number 1..5
};

}  // namespace v32
