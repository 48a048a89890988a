#ifndef TEXTFIT_H
#define TEXTFIT_H

#include <QString>
#include <QStringList>

class QFont;
class QLabel;
class QTreeView;
class QWidget;

// Texts in the forms' fixed boxes: whether a label's text shows whole in its
// box with its font, and fitting it when it does not, so that no caption is
// cut off in the middle of a character.
namespace TextFit
{
// The smallest font a text is shrunk to before it is elided.
const double MinimumPointSize = 7.0;

// Whether text, drawn in label's font (or the font given), fits the label's
// box: one line (or its own lines) within the width, word-wrapped lines
// within the height. Rich text is measured as the label lays it out.
bool Fits(const QLabel *label);
bool Fits(const QLabel *label, const QString &text);
bool Fits(const QLabel *label, const QString &text, const QFont &font);

// Shows text in label: in the label's own font when it fits, else in the
// largest smaller one (down to minimumPointSize) that fits, else in that
// smallest font cut short with "…" and the whole text as tooltip. A later
// call starts again from the label's own font. Rich text is not shrunk or
// cut; it only gets the tooltip when it does not fit. Returns whether the
// whole text shows.
bool FitLabel(QLabel *label, const QString &text, double minimumPointSize = MinimumPointSize);
// The same for the text the label holds now.
bool FitLabel(QLabel *label, double minimumPointSize = MinimumPointSize);

// FitLabel for every label below root that holds a text, as it holds it.
void FitLabels(QWidget *root, double minimumPointSize = MinimumPointSize);

// Narrows the columns of a tree whose columns are wider together than its
// view, each by a share of the room it has beyond its header text and its
// cells, so that every column shows without scrolling sideways; a column
// narrower than its header text widens when there is room. Hidden columns
// are left alone. Room is kept for a vertical scroll bar unless the tree
// never shows one.
void FitColumns(QTreeView *tree);
// Whether every visible column is as wide as its header text and all of
// them fit the view.
bool ColumnsFit(const QTreeView *tree);

// The object names of the labels and trees shown below root whose texts do
// not fit (for the screenshot tests of every window).
QStringList Unfitting(const QWidget *root);
}

#endif
