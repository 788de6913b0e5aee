#pragma once
// Wraps a list box so that entries wider than the list can be scrolled into view: every addition and
// removal goes through CListBox, which keeps the list's horizontal scroll range at the widest entry.
#include <functional>
#include <optional>

#include <QFontMetrics>
#include <QHash>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QTimer>

class QAbstractItemDelegate;
class QListWidget;
class QWidget;

namespace v32 {

class UserIo;
class ExtentDelegate;

class CListBox {
public:
    // Returns the width of an entry in twips.
    using Measure = std::function<int(const QString&)>;

    // The default width is that of the main window's first procedure list.
    static constexpr int DefaultWidth = 5250;

    // measure: how entries are measured; empty means the client's container window font.
    explicit CListBox(UserIo& io, Measure measure = {});
    ~CListBox();
    CListBox(const CListBox&) = delete;
    CListBox& operator=(const CListBox&) = delete;

    bool HScroll() const { return hScroll_; }
    void SetHScroll(bool on);
    // Upper bound of the scroll range in twips; 0 means no bound.
    int HScrollWidth() const { return hScrollWidth_; }
    void SetHScrollWidth(int twips);
    // Visible width of the client in twips.
    int Width() const { return width_; }
    void SetWidth(int twips);

    QListWidget* Client() const { return client_; }
    // Anything but a list box is refused with a message; the former client stays.
    void SetClient(QWidget* object);

    void AddItem(const QString& newItem);
    // Same result as adding the items one by one, in one pass.
    void AddItems(const QStringList& newItems);
    void RemoveItem(int removeItemIndex);
    void ClearListBox();

    // The scroll range last applied, in twips (0: no horizontal scroll bar).
    int ScrollRangeTwips() const { return rangeTwips_; }
    // The same range in the client's device pixels: the extent the list scrolls over.
    int ScrollRangePixels() const;
    // The width of an entry in twips, as AddItem measures it.
    int MeasureTwips(const QString& text);

private:
    void applyRange();
    void attach(QListWidget* list);
    void detach();
    int insertIndex(const QString& text) const;
    void makeCurrent(int row);
    void beginMeasure();
    int widthOf(const QString& text);
    void pruneCache();

    UserIo& io_;
    Measure measure_;
    bool hScroll_ = false;
    int hScrollWidth_ = 0;
    int width_ = DefaultWidth;
    int widest_ = 0;
    int rangeTwips_ = 0;

    QPointer<QListWidget> client_;
    QPointer<ExtentDelegate> delegate_;
    QPointer<QAbstractItemDelegate> formerDelegate_;

    // Entry widths by text, so that an entry is measured once even when the widest one is removed
    // and the rest must be looked at again. Valid for one font at one resolution.
    QHash<QString, int> widths_;
    QString cacheKey_;
    std::optional<QFontMetrics> metrics_;  // set up once per operation
    int metricsDpi_ = 96;

    // Brings the current entry into view once a burst of additions is over.
    QTimer scrollTimer_;
};

}  // namespace v32
