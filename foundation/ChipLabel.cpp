/*
 * Splits an amount into chips, arranges them as stacks and paints them above the written number.
 * SetAmount resets through Clear, fills m_chipCounts, has LayoutStacks turn the counts into
 * stacks, and derives the sizes that paintEvent later draws from. The counts are exact while the
 * stacks are capped, so adding up the stacks need not give the amount.
 */
#include "ChipLabel.h"

#include <QFontMetrics>
#include <QHash>
#include <QPainter>
#include <QPixmap>

#include "FunctionTrace.h"
#include "ResourcePaths.h"

namespace {

// Must stay in descending order and end in 1: the greedy split passes over the values once, and
// the final 1 leaves no remainder.
const qint64 kDenominations[] = {500000000, 100000000, 25000000, 5000000, 1000000,
                                 500000,    100000,    25000,    5000,    1000,
                                 500,       100,       25,       5,       1};

const int kStackPitch = 20;
const int kChipPitch = 4;

} // namespace

ChipLabel::ChipLabel(QWidget *parent) : QLabel(parent)
{
    setAttribute(Qt::WA_TranslucentBackground);
}

QList<qint64> ChipLabel::Denominations()
{
    return QList<qint64>(std::begin(kDenominations), std::end(kDenominations));
}

QList<ChipLabel::Stack> ChipLabel::Stacks() const
{
    QList<Stack> stacks;
    for (const boost::shared_ptr<Stack> &stack : m_stacks)
        stacks << *stack;
    return stacks;
}

void ChipLabel::Clear()
{
    TRACE_FUNCTION("ChipLabel::Clear");
    m_amount = 0;
    m_contentWidth = 0;
    m_contentHeight = 0;
    m_chipCounts.clear();
    m_stacks.clear();
    m_textWidth = 0;
    m_stacksWidth = 0;
    // The first call records the geometry the label has then. Later calls return to it, undoing
    // the resize of the last SetAmount, but also any move made in between.
    if (!m_homeRemembered) {
        m_homeGeometry = geometry();
        m_homeRemembered = true;
    }
    setGeometry(m_homeGeometry);
}

void ChipLabel::SetAmount(qint64 maxDenomination, qint64 amount)
{
    TRACE_FUNCTION("ChipLabel::SetAmount");
    Q_UNUSED(maxDenomination);
    Clear();
    m_amount = amount;

    // Greedy split from the largest chip down; nothing to split for amounts of
    // 0 or below.
    qint64 rest = amount;
    // An amount of 1630 gives one chip each of 1000, 500, 100, 25 and 5. Denominations that are
    // not used get no entry, so the size of m_chipCounts is the number of different chips.
    for (qint64 denomination : kDenominations) {
        if (rest <= 0)
            break;
        const qint64 count = rest / denomination;
        if (count != 0)
            m_chipCounts.insert(denomination, count);
        rest -= count * denomination;
    }

    const int tallest = LayoutStacks();

    const QString text = QString::number(m_amount);
    const QFontMetrics metrics(m_font);
    m_textWidth = metrics.horizontalAdvance(text);
    m_stacksWidth = kStackPitch * m_stacks.size();
    m_contentHeight = kChipPitch * tallest + 18 + metrics.height();
    m_contentWidth = qMax(m_stacksWidth, m_textWidth);

    resize(m_contentWidth, m_contentHeight);
    update();
}

// Builds the stacks from the chip counts, smallest chips first, and returns
// the height of the tallest stack in chips. No stack holds more than
// MaxChipsPerStack chips: the rest of it is not drawn.
int ChipLabel::LayoutStacks()
{
    m_stacks.clear();
    if (m_chipCounts.isEmpty())
        return 0;

    int tallest = 0;
    if (m_chipCounts.size() > 3) {
        // Every chip in one row, smallest denomination first, cut into three
        // stacks of n / 3 chips, the third also taking the remainder.
        qint64 total = 0;
        for (qint64 count : m_chipCounts)
            total += count;
        // With the five chips of 1630, q is 1 and r is 2: the stacks become 5, then 25, then 100,
        // 500 and 1000 from the bottom up.
        const qint64 q = total / 3;
        const qint64 r = total % 3;
        const qint64 starts[3] = {0, q, 2 * q};
        const qint64 lengths[3] = {q, q, q + r};
        for (int s = 0; s < 3; ++s) {
            boost::shared_ptr<Stack> stack(new Stack);
            const qint64 shown = qMin<qint64>(lengths[s], MaxChipsPerStack);
            // Walk the row from the stack's first chip.
            qint64 skip = starts[s];
            for (auto it = m_chipCounts.constBegin(); it != m_chipCounts.constEnd() && stack->size() < shown; ++it) {
                qint64 available = it.value();
                // The row is walked by counts, not chip by chip, because a huge amount can hold
                // billions of the largest chip. A denomination that ends before the stack's start
                // is used up by skip; one that straddles the start gives only its remaining chips.
                if (skip >= available) {
                    skip -= available;
                    continue;
                }
                available -= skip;
                skip = 0;
                while (available > 0 && stack->size() < shown) {
                    stack->append(it.key());
                    --available;
                }
            }
            tallest = qMax(tallest, stack->size());
            m_stacks.append(stack);
        }
    } else {
        // Up to three denominations get a stack each. QMap iterates by ascending key, so the
        // smallest chips stand leftmost.
        for (auto it = m_chipCounts.constBegin(); it != m_chipCounts.constEnd(); ++it) {
            boost::shared_ptr<Stack> stack(new Stack);
            const qint64 shown = qMin<qint64>(it.value(), MaxChipsPerStack);
            for (qint64 i = 0; i < shown; ++i)
                stack->append(it.key());
            tallest = qMax(tallest, stack->size());
            m_stacks.append(stack);
        }
    }
    return tallest;
}

void ChipLabel::paintEvent(QPaintEvent *)
{
    if (m_amount <= 0)
        return;

    QPainter painter(this);
    // The narrower of chips and text is centred on the wider, whose own offset is 0. Three stacks
    // take 60 pixels, so under a text of 80 they start at 10.
    const int chipOffset = qMax(0, (m_textWidth - m_stacksWidth) / 2);
    QHash<qint64, QPixmap> pictures;
    for (int i = 0; i < m_stacks.size(); ++i) {
        const Stack &stack = *m_stacks.at(i);
        for (int j = 0; j < stack.size(); ++j) {
            const qint64 denomination = stack.at(j);
            auto found = pictures.find(denomination);
            // Each picture is loaded once per paint, however many chips share it.
            if (found == pictures.end())
                found = pictures.insert(denomination, QPixmap(GetChipImagePath(QString::number(denomination))));
            // Chips are painted from the bottom up, each 4 pixels higher, so that an upper chip
            // covers the one below it.
            painter.drawPixmap(kStackPitch * i + chipOffset, m_contentHeight - 27 - kChipPitch * j, *found);
        }
    }

    const int textOffset = qMax(0, (m_stacksWidth - m_textWidth) / 2);
    painter.setPen(QColor(255, 255, 255, 255));
    painter.setFont(font());
    painter.drawText(textOffset, m_contentHeight, QString::number(m_amount));
}
