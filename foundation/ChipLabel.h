#ifndef CHIPLABEL_H
#define CHIPLABEL_H

#include <QFont>
#include <QLabel>
#include <QList>
#include <QMap>
#include <QRect>
#include <boost/shared_ptr.hpp>

// Shows an amount of money as stacks of poker chips with the amount written in
// white below them. The label sizes itself to its content and keeps its top
// left corner where the form placed it.
class ChipLabel : public QLabel
{
    Q_OBJECT
public:
    // A stack lists its chips' denominations from the bottom up.
    typedef QList<qint64> Stack;

    // Amounts from the server can be huge; stacks are drawn at most this many
    // chips high (the written amount stays exact).
    static const int MaxChipsPerStack = 20;

    explicit ChipLabel(QWidget *parent = nullptr);

    // The first argument is kept for the callers' sake; the split always
    // starts with the largest chip.
    void SetAmount(qint64 maxDenomination, qint64 amount);
    void Clear();

    qint64 Amount() const { return m_amount; }
    QList<Stack> Stacks() const;
    static QList<qint64> Denominations();

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    int LayoutStacks();

    qint64 m_amount = 0;
    int m_contentWidth = 0;
    int m_contentHeight = 0;
    QRect m_homeGeometry;
    bool m_homeRemembered = false;
    // Chips of each denomination, keyed by value.
    QMap<qint64, qint64> m_chipCounts;
    QList<boost::shared_ptr<Stack>> m_stacks;
    QFont m_font;
    int m_textWidth = 0;
    int m_stacksWidth = 0;
};

#endif
