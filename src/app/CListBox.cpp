#include "app/CListBox.h"

#include <algorithm>

#include <QFontMetrics>
#include <QListWidget>
#include <QStyledItemDelegate>

#include "common/UserIo.h"

namespace v32 {

namespace {
bool lessNoCase(const QString& a, const QString& b) { return QString::compare(a, b, Qt::CaseInsensitive) < 0; }

// The font entries are measured with: that of the window that contains the list.
QFont containerFont(const QListWidget* list) {
    return list->parentWidget() ? list->parentWidget()->font() : list->font();
}

// Stable, without regard to case; the case-folded keys are made once instead of at every comparison.
QStringList sortedNoCase(const QStringList& items) {
    std::vector<std::pair<QString, int>> keys;
    keys.reserve(items.size());
    for (int i = 0; i < items.size(); ++i) keys.emplace_back(items[i].toCaseFolded(), i);
    std::stable_sort(keys.begin(), keys.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    QStringList out;
    out.reserve(items.size());
    for (const auto& k : keys) out << items[k.second];
    return out;
}

// A list shows at most this many characters of an entry, then "…". Laying out and painting text
// takes time in its length, and an entry of a million characters (one line of a hostile file) would
// freeze the window for seconds at every repaint; no real Visual Basic line comes near the limit.
// The entry itself stays whole: only what is drawn and measured is cut.
constexpr qsizetype kShownChars = 1024;

QString shownText(const QString& text) {
    return text.size() > kShownChars ? text.left(kShownChars) + QChar(0x2026) : text;
}

int dpiX(const QListWidget* list) {
    const int dpi = list->logicalDpiX();
    return dpi > 0 ? dpi : 96;
}
}  // namespace

// Qt has no horizontal extent for a list view: the view scrolls over the width of its items. With
// uniform item sizes the view asks for one item's size only, so reporting the extent as every item's
// width makes the view scroll over exactly the extent, keeps long entries from being cut at the
// viewport's edge, and stays cheap for long lists. Painting and item heights are left to the
// delegate the list had before, except for entries too long to show whole, which are drawn cut.
class ExtentDelegate : public QStyledItemDelegate {
public:
    ExtentDelegate(QAbstractItemDelegate* inner, QObject* parent) : QStyledItemDelegate(parent), inner_(inner) {}

    void setExtent(int px) { extent_ = px; }

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        if (inner_ && !tooLong(index)) inner_->paint(painter, option, index);
        else QStyledItemDelegate::paint(painter, option, index);
    }

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        const QSize base = inner_ && !tooLong(index) ? inner_->sizeHint(option, index)
                                                     : QStyledItemDelegate::sizeHint(option, index);
        // Without a range the items are as wide as the viewport (the view's own minimum).
        return QSize(extent_, base.height());
    }

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override {
        QStyledItemDelegate::initStyleOption(option, index);
        option->text = shownText(option->text);
    }

private:
    static bool tooLong(const QModelIndex& index) {
        return index.data(Qt::DisplayRole).toString().size() > kShownChars;
    }

    QPointer<QAbstractItemDelegate> inner_;
    int extent_ = 0;
};

CListBox::CListBox(UserIo& io, Measure measure) : io_(io), measure_(std::move(measure)) {
    scrollTimer_.setSingleShot(true);
    scrollTimer_.setInterval(0);
    scrollTimer_.callOnTimeout([this] {
        if (client_ && client_->currentItem()) client_->scrollToItem(client_->currentItem());
    });
}

CListBox::~CListBox() { detach(); }

void CListBox::SetHScroll(bool on) {
    hScroll_ = on;
    applyRange();
}

void CListBox::SetHScrollWidth(int twips) {
    hScrollWidth_ = twips;
    applyRange();
}

void CListBox::SetWidth(int twips) {
    width_ = twips;
    applyRange();
}

void CListBox::SetClient(QWidget* object) {
    auto* list = qobject_cast<QListWidget*>(object);
    if (!list) {
        Message m;
        m.text = (object ? object->objectName() : QString())
                 + QStringLiteral(" is not a ListBox. Cannot make it a new client. Ignored.");
        m.title = QStringLiteral("ListBox Class Error");
        m.buttons = Buttons::OK;
        io_.Ask(m);
        return;
    }
    if (list == client_) return;
    detach();
    attach(list);
}

void CListBox::attach(QListWidget* list) {
    client_ = list;
    // One item size for the whole list: measuring every entry on each layout would make long lists slow.
    list->setUniformItemSizes(true);
    list->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    auto* d = new ExtentDelegate(list->itemDelegate(), list);
    formerDelegate_ = list->itemDelegate();
    delegate_ = d;
    list->setItemDelegate(d);
}

void CListBox::detach() {
    scrollTimer_.stop();
    if (client_ && delegate_ && client_->itemDelegate() == delegate_) {
        // A list view must never be left without a delegate: it paints through it.
        client_->setItemDelegate(formerDelegate_ ? formerDelegate_.data() : new QStyledItemDelegate(client_));
        delete delegate_;
    }
    client_ = nullptr;
    delegate_ = nullptr;
    formerDelegate_ = nullptr;
}

int CListBox::ScrollRangePixels() const {
    if (rangeTwips_ == 0) return 0;
    const int dpi = client_ ? dpiX(client_) : 96;
    return qRound(double(rangeTwips_) * dpi / 1440.0);
}

void CListBox::applyRange() {
    int range = 0;
    if (width_ < widest_ && hScroll_)
        range = (hScrollWidth_ != 0 && widest_ >= hScrollWidth_) ? hScrollWidth_ : widest_;
    rangeTwips_ = range;
    if (!client_ || !delegate_) return;

    const int px = ScrollRangePixels();
    client_->setHorizontalScrollBarPolicy(px == 0 ? Qt::ScrollBarAlwaysOff : Qt::ScrollBarAsNeeded);
    delegate_->setExtent(px);
    // The only public way to have a list view lay its items out again, later and once for a burst
    // of changes.
    client_->setSpacing(client_->spacing());
}

void CListBox::beginMeasure() {
    if (measure_ || !client_) return;
    QFont f = containerFont(client_);
    // Advances without kerning, as the list box of the original platform measured its text; this also
    // spares text shaping, which makes measuring long lists several times faster.
    f.setStyleStrategy(QFont::StyleStrategy(f.styleStrategy() | QFont::PreferNoShaping));
    metricsDpi_ = dpiX(client_);
    const QString key = f.key() + QLatin1Char('@') + QString::number(metricsDpi_);
    if (key != cacheKey_) {
        widths_.clear();
        cacheKey_ = key;
    }
    metrics_.emplace(f, client_);
}

int CListBox::widthOf(const QString& text) {
    const auto it = widths_.constFind(text);
    if (it != widths_.constEnd()) return *it;
    int w = 0;
    if (measure_) w = measure_(shownText(text));
    else if (metrics_) w = qRound(double(metrics_->horizontalAdvance(shownText(text))) * 1440.0 / metricsDpi_);
    widths_.insert(text, w);
    return w;
}

int CListBox::MeasureTwips(const QString& text) {
    beginMeasure();
    return widthOf(text);
}

void CListBox::pruneCache() {
    // Entries removed or cleared behind our back leave widths behind; drop them now and then.
    if (!client_ || widths_.size() <= 2 * client_->count() + 1024) return;
    QHash<QString, int> kept;
    for (int i = 0; i < client_->count(); ++i) {
        const QString t = client_->item(i)->text();
        const auto it = widths_.constFind(t);
        if (it != widths_.constEnd()) kept.insert(t, *it);
    }
    widths_.swap(kept);
}

int CListBox::insertIndex(const QString& text) const {
    // After any entries equal without regard to case, so that equal entries keep the order in which
    // they came, as the engine's own lists do.
    int lo = 0;
    int hi = client_->count();
    while (lo < hi) {
        const int mid = lo + (hi - lo) / 2;
        if (lessNoCase(text, client_->item(mid)->text())) hi = mid;
        else lo = mid + 1;
    }
    return lo;
}

void CListBox::makeCurrent(int row) {
    // The current entry only: which entries are selected is the list owner's business. The scroll
    // into view waits until the additions are done, so a long fill is not laid out once per entry.
    const bool autoScroll = client_->hasAutoScroll();
    client_->setAutoScroll(false);
    client_->setCurrentRow(row, QItemSelectionModel::NoUpdate);
    client_->setAutoScroll(autoScroll);
    if (row >= 0) scrollTimer_.start();
}

void CListBox::AddItem(const QString& newItem) {
    if (!client_) return;
    const int w = MeasureTwips(newItem);
    if (w > widest_) {
        widest_ = w;
        applyRange();
    }
    if (client_->isSortingEnabled()) {
        // The list widget's own sorting heeds letter case; ours does not.
        const int at = insertIndex(newItem);
        client_->setSortingEnabled(false);
        client_->insertItem(at, newItem);
        client_->setSortingEnabled(true);
    } else {
        client_->addItem(newItem);
    }
    makeCurrent(client_->count() - 1);
    pruneCache();
}

void CListBox::AddItems(const QStringList& newItems) {
    if (!client_ || newItems.isEmpty()) return;
    bool grew = false;
    beginMeasure();
    for (const QString& s : newItems) {
        const int w = widthOf(s);
        if (w > widest_) {
            widest_ = w;
            grew = true;
        }
    }
    if (grew) applyRange();

    if (!client_->isSortingEnabled()) {
        client_->addItems(newItems);
    } else {
        client_->setSortingEnabled(false);
        if (client_->count() == 0) {
            client_->addItems(sortedNoCase(newItems));
        } else {
            for (const QString& s : newItems) client_->insertItem(insertIndex(s), s);
        }
        client_->setSortingEnabled(true);
    }
    makeCurrent(client_->count() - 1);
    pruneCache();
}

void CListBox::RemoveItem(int removeItemIndex) {
    if (!client_ || removeItemIndex < 0 || removeItemIndex >= client_->count()) return;
    beginMeasure();
    const int w = widthOf(client_->item(removeItemIndex)->text());
    delete client_->takeItem(removeItemIndex);

    const int last = client_->count() - 1;
    makeCurrent(removeItemIndex > last ? last : removeItemIndex);

    if (w == widest_) {
        widest_ = 0;
        for (int i = 0; i < client_->count(); ++i) widest_ = std::max(widest_, widthOf(client_->item(i)->text()));
        applyRange();
    }
}

void CListBox::ClearListBox() {
    widest_ = 0;
    applyRange();
    if (!client_) return;
    client_->clear();
    widths_.clear();
}

}  // namespace v32
