/*
 * Measures whether texts show whole in labels and tree columns, and changes fonts, texts or column
 * widths when they do not. Label fitting starts from the label's own font, steps it down while the
 * text is too big, and at last cuts the text by binary search. Two dynamic properties on the label
 * carry state from one call to the next: the font it had before fitting, and whether its tooltip
 * was written here. Column fitting compares section widths with what header and cells need and
 * shares out the difference.
 */
#include "TextFit.h"

#include "ServerText.h"

#include <QAbstractItemView>
#include <QFont>
#include <QFontMetrics>
#include <QHeaderView>
#include <QLabel>
#include <QScrollBar>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QTreeView>
#include <QVector>
#include <limits>

namespace
{
const char *const OwnFontProperty = "textFitOwnFont";
const char *const OwnToolTipProperty = "textFitToolTip";
const QChar Ellipsis(0x2026);
const double PointStep = 0.5;

// QLabel's margin() lies inside its contents rectangle, so it comes off on all four sides: 100 by
// 20 with a margin of 2 leaves 96 by 16.
QRect TextBox(const QLabel *label)
{
    QRect box = label->contentsRect();
    const int margin = label->margin();
    box.adjust(margin, margin, -margin, -margin);
    return box;
}

bool IsRich(const QLabel *label, const QString &text)
{
    // With automatic format the text itself decides, so one label can be rich for one text and
    // plain for the next.
    switch (label->textFormat()) {
    case Qt::RichText:
        return true;
    case Qt::PlainText:
        return false;
    default:
        return Qt::mightBeRichText(text);
    }
}

// The label's own font, before any fitting.
QFont OwnFont(QLabel *label)
{
    // The property is written at the first fitting and read from then on. Without it a second
    // fitting would start from the already shrunken font.
    const QVariant own = label->property(OwnFontProperty);
    if (own.isValid())
        return own.value<QFont>();
    // A style sheet sets the font when the label is polished; read earlier, the wrong font would
    // be remembered for good.
    label->ensurePolished();
    const QFont font = label->font();
    label->setProperty(OwnFontProperty, font);
    return font;
}

QFont Smaller(const QFont &font, double minimumPointSize, bool *smaller)
{
    // A QFont is sized in points or in pixels and reports -1 for the other, so one branch applies.
    // When the next step would pass the minimum, the font comes back unchanged with smaller false,
    // which ends the caller's loop.
    QFont next = font;
    *smaller = false;
    if (font.pointSizeF() > 0) {
        const double size = font.pointSizeF() - PointStep;
        // The 0.01 absorbs rounding, so that a step landing on the minimum still counts: with 7 as
        // minimum, 7.5 goes to 7, and 6.5 is refused.
        if (size >= minimumPointSize - 0.01) {
            next.setPointSizeF(size);
            *smaller = true;
        }
    } else if (font.pixelSize() > 0) {
        // Pixels at the usual 96 dpi: 4 pixels are 3 points.
        const int size = font.pixelSize() - 1;
        // A minimum of 7 points is 9.33 pixels, so 10 pixels is the smallest size accepted.
        if (size >= minimumPointSize * 4 / 3) {
            next.setPixelSize(size);
            *smaller = true;
        }
    }
    return next;
}

void SetToolTip(QLabel *label, const QString &text)
{
    label->setToolTip(text);
    // The mark tells a tooltip written by the fitting from one the form set. ClearOwnToolTip
    // removes the first kind alone, and FitLabel reads the whole text back from it.
    label->setProperty(OwnToolTipProperty, true);
}

void ClearOwnToolTip(QLabel *label)
{
    if (label->property(OwnToolTipProperty).toBool()) {
        label->setToolTip(QString());
        label->setProperty(OwnToolTipProperty, false);
    }
}

// The longest beginning of text that fits with "…" after it.
QString Shortened(const QLabel *label, const QString &text, const QFont &font)
{
    // The answer stays between low and high, taking it that a longer beginning is never narrower.
    // If not even one character fits, low stays 0 and the ellipsis stands alone.
    int low = 0;
    int high = text.size();
    while (low < high) {
        // Rounded up, because low = middle must make progress: with low 3 and high 4, rounding
        // down would try 3 for ever.
        const int middle = (low + high + 1) / 2;
        if (TextFit::Fits(label, text.left(middle) + Ellipsis, font))
            low = middle;
        else
            high = middle - 1;
    }
    return text.left(low) + Ellipsis;
}
}

bool TextFit::Fits(const QLabel *label)
{
    return Fits(label, label->text(), label->font());
}

bool TextFit::Fits(const QLabel *label, const QString &text)
{
    return Fits(label, text, label->font());
}

bool TextFit::Fits(const QLabel *label, const QString &text, const QFont &font)
{
    label->ensurePolished();
    const QRect box = TextBox(label);
    const bool wraps = label->wordWrap();
    if (IsRich(label, text)) {
        QTextDocument document;
        // A QTextDocument has a margin of its own by default, which would count against the box.
        document.setDocumentMargin(0);
        document.setDefaultFont(font);
        document.setHtml(text);
        // Without word wrap the width alone decides; the height is not looked at.
        if (!wraps)
            return document.idealWidth() <= box.width();
        document.setTextWidth(box.width());
        // A word that cannot be broken may still be wider than the text width, so the width is
        // checked besides the height.
        return document.idealWidth() <= box.width() && document.size().height() <= box.height();
    }
    const QFontMetrics metrics(font);
    const int flags = Qt::TextExpandTabs | (wraps ? Qt::TextWordWrap : 0);
    // The height is as good as unlimited, so that the width alone shapes the lines; half the
    // largest int leaves room for sums of coordinates.
    const QRect needed = metrics.boundingRect(QRect(0, 0, box.width(), std::numeric_limits<int>::max() / 2), flags, text);
    if (needed.width() > box.width())
        return false;
    // One line may reach a little past a low box, as the form drew it; more
    // lines must lie within it.
    const bool oneLine = !wraps && !text.contains(QLatin1Char('\n'));
    return oneLine || needed.height() <= box.height();
}

bool TextFit::FitLabel(QLabel *label, double minimumPointSize)
{
    // After a text was cut, the label holds just the shortened form and the tooltip the whole one.
    // Fitting label->text() again would lose the rest for good, even in a box that has grown.
    const QString shown = label->property(OwnToolTipProperty).toBool() ? label->toolTip() : label->text();
    return FitLabel(label, shown, minimumPointSize);
}

bool TextFit::FitLabel(QLabel *label, const QString &given, double minimumPointSize)
{
    if (!label)
        return false;
    // Fitting lays the text out again and again: a server's text of any
    // length is cut first.
    const QString text = ServerText::Bounded(given, ServerText::LineLength);
    QFont font = OwnFont(label);
    label->setFont(font);
    // The one-argument FitLabel has copied its text out of the tooltip before this point.
    ClearOwnToolTip(label);
    if (IsRich(label, text)) {
        label->setText(text);
        if (Fits(label, text, font))
            return true;
        SetToolTip(label, QTextDocumentFragment::fromHtml(text).toPlainText());
        return false;
    }
    bool smaller = true;
    // Ends when the text fits or Smaller refuses; font then holds the last accepted size. A 9
    // point text that fits at 8 is measured at 9, 8.5 and 8.
    while (!Fits(label, text, font) && smaller) {
        const QFont next = Smaller(font, minimumPointSize, &smaller);
        if (smaller)
            font = next;
    }
    label->setFont(font);
    if (Fits(label, text, font)) {
        label->setText(text);
        return true;
    }
    label->setText(Shortened(label, text, font));
    SetToolTip(label, text);
    return false;
}

void TextFit::FitLabels(QWidget *root, double minimumPointSize)
{
    if (!root)
        return;
    for (QLabel *label : root->findChildren<QLabel *>()) {
        // An empty label is passed over, so its own font is not recorded yet.
        if (!label->text().isEmpty())
            FitLabel(label, minimumPointSize);
    }
}

namespace
{
int AvailableWidth(const QTreeView *tree)
{
    // Style sheets give the scroll bars and the header their sizes.
    tree->ensurePolished();
    // This size is the viewport's without scroll bars, so the vertical bar's width comes off even
    // while the bar is hidden. Columns then still fit when more rows bring it up.
    int available = tree->maximumViewportSize().width();
    if (tree->verticalScrollBarPolicy() != Qt::ScrollBarAlwaysOff)
        available -= tree->verticalScrollBar()->sizeHint().width();
    return available;
}

// What a column needs: its header text and its widest cell.
int Needed(const QTreeView *tree, int column)
{
    // sizeHintForColumn is public in QAbstractItemView but protected in QTreeView, hence the base
    // pointer. It can be -1, which qMax with the header's 0 or more evens out.
    const QAbstractItemView *view = tree;
    const int header = tree->header()->isHidden() ? 0 : tree->header()->sectionSizeHint(column);
    return qMax(header, view->sizeHintForColumn(column));
}

// The visible columns from left to right.
QVector<int> VisibleColumns(const QHeaderView *header)
{
    QVector<int> columns;
    for (int visual = 0; visual < header->count(); ++visual) {
        // Columns can be moved, so their logical numbers need not follow the screen. The stretched
        // column is the last one in visual order.
        const int column = header->logicalIndex(visual);
        if (!header->isSectionHidden(column))
            columns << column;
    }
    return columns;
}

// A stretched last column takes whatever room is left: only its text counts.
int Width(const QTreeView *tree, const QVector<int> &columns, int i)
{
    const QHeaderView *header = tree->header();
    if (header->stretchLastSection() && i == columns.size() - 1)
        return Needed(tree, columns[i]);
    return header->sectionSize(columns[i]);
}
}

// Chooses among three cases: the widths fit, and narrow columns grow; not even the needs fit, and
// the room is divided in proportion; or the needs fit but the widths do not, and columns give up
// what they have beyond their need.
void TextFit::FitColumns(QTreeView *tree)
{
    if (!tree)
        return;
    tree->ensurePolished();
    QHeaderView *header = tree->header();
    const QVector<int> columns = VisibleColumns(header);
    if (columns.isEmpty())
        return;
    const int available = AvailableWidth(tree);
    QVector<int> widths;
    QVector<int> needs;
    int total = 0;
    int totalNeeded = 0;
    for (int i = 0; i < columns.size(); ++i) {
        // Measured once: a stretched last column's width is what it needs.
        needs << Needed(tree, columns[i]);
        const bool stretched = header->stretchLastSection() && i == columns.size() - 1;
        widths << (stretched ? needs.last() : header->sectionSize(columns[i]));
        total += widths.last();
        totalNeeded += needs.last();
    }
    if (total <= available) {
        // Room enough: only a column narrower than its text widens.
        int spare = available - total;
        for (int i = 0; i < columns.size() && spare > 0; ++i) {
            // Negative for a column wider than its need, which then stays as it is. Columns to the
            // left are served first when spare runs short.
            const int missing = qMin(spare, needs[i] - widths[i]);
            if (missing > 0) {
                header->resizeSection(columns[i], widths[i] + missing);
                spare -= missing;
            }
        }
        return;
    }
    if (totalNeeded > available) {
        // Not even the texts fit: every column in proportion to its text.
        for (int i = 0; i < columns.size(); ++i)
            header->resizeSection(columns[i], qMax(1, needs[i] * available / qMax(1, totalNeeded)));
        return;
    }
    // Here the needs fit and the widths do not, so slack is at least as large as the excess, and
    // no column is asked for more than it can give.
    int slack = 0;
    for (int i = 0; i < columns.size(); ++i)
        slack += qMax(0, widths[i] - needs[i]);
    // Each column gives its share of the excess, counted over the columns so
    // far so that the shares add up to the excess exactly.
    const qint64 excess = total - available;
    qint64 roomSoFar = 0;
    qint64 cutSoFar = 0;
    for (int i = 0; i < columns.size(); ++i) {
        roomSoFar += qMax(0, widths[i] - needs[i]);
        // Widths of 100 each with needs 50, 70 and 90 have a slack of 90; in a room of 250 the
        // excess is 50. The running cut is 27, 44 and 50, so the columns lose 27, 17 and 6 and add
        // up to 250.
        const qint64 cutUpToHere = roomSoFar * excess / qMax(1, slack);
        const int cut = int(cutUpToHere - cutSoFar);
        cutSoFar = cutUpToHere;
        header->resizeSection(columns[i], qMax(needs[i], widths[i] - cut));
    }
}

bool TextFit::ColumnsFit(const QTreeView *tree)
{
    tree->ensurePolished();
    const QHeaderView *header = tree->header();
    const QVector<int> columns = VisibleColumns(header);
    int total = 0;
    for (int i = 0; i < columns.size(); ++i) {
        const int width = Width(tree, columns, i);
        // Checked on the real section size, since Width gives a stretched last column's need
        // instead. Cell texts count in that column alone.
        if (!header->isHidden() && header->sectionSize(columns[i]) < header->sectionSizeHint(columns[i]))
            return false;
        total += width;
    }
    return total <= AvailableWidth(tree);
}

QStringList TextFit::Unfitting(const QWidget *root)
{
    QStringList names;
    if (!root)
        return names;
    for (const QLabel *label : root->findChildren<QLabel *>()) {
        // isVisibleTo asks whether the widget would show if root did, so a window can be examined
        // before it is on the screen.
        if (label->isVisibleTo(root) && !label->text().isEmpty() && !Fits(label))
            names << label->objectName();
    }
    for (const QTreeView *tree : root->findChildren<QTreeView *>()) {
        if (tree->isVisibleTo(root) && !ColumnsFit(tree))
            names << tree->objectName();
    }
    return names;
}
