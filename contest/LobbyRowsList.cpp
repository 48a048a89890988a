/*
 * Ties a tree view to its rows model and treats the view's current row as the player's choice.
 * Populate, Clear and Refilter all go through ChangeRows, which compares the chosen key before and
 * after the change and holds back SignalChosen meanwhile. Separately, changes of the model and
 * scrolling raise a flag that TakeViewChanged reads and resets.
 */
#include "LobbyRowsList.h"

#include <QHeaderView>
#include <QItemSelectionModel>
#include <QScrollBar>
#include <QTreeView>

// Column -1 stands for no sorting: the model then keeps the order received.
LobbyRowsList::LobbyRowsList(QTreeView *view, const QVector<LobbyRowsModel::Column> &columns, QObject *parent)
    : LobbyRowsList(view, new LobbyRowsModel(columns), -1, Qt::AscendingOrder, parent)
{
}

LobbyRowsList::LobbyRowsList(QTreeView *view, LobbyRowsModel *model, int sortColumn, Qt::SortOrder order,
                             QObject *parent)
    : QObject(parent), m_view(view), m_model(model)
{
    // The view does not take ownership of a model set on it, so the list does.
    m_model->setParent(this);
    m_view->setModel(m_model);
    m_view->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_view->setSelectionMode(QAbstractItemView::SingleSelection);
    m_view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Every row is one line of one font: the view need not measure them.
    m_view->setUniformRowHeights(true);
    // Columns are fitted to the rows in view, not to thousands of rows.
    m_view->header()->setResizeContentsPrecision(0);
    // No sort indicator until the player asks for one, unless the list
    // starts sorted.
    m_view->header()->setSortIndicator(sortColumn, order);
    // Turning sorting on sorts at once by the header's indicator, which must therefore be set
    // before.
    m_view->setSortingEnabled(true);
    Connect();
}

void LobbyRowsList::Connect()
{
    connect(m_view, &QAbstractItemView::clicked, this, &LobbyRowsList::SignalChosen);
    connect(m_view, &QAbstractItemView::doubleClicked, this, &LobbyRowsList::SignalActivated);
    // The selection model is created by setModel, so this must come after it; another setModel on
    // the view would leave this connection behind.
    connect(m_view->selectionModel(), &QItemSelectionModel::currentChanged, this, &LobbyRowsList::OnCurrentChanged);

    auto changed = [this] { m_viewChanged = true; };
    connect(m_model, &QAbstractItemModel::dataChanged, this, changed);
    connect(m_model, &QAbstractItemModel::layoutChanged, this, changed);
    connect(m_model, &QAbstractItemModel::rowsInserted, this, changed);
    connect(m_model, &QAbstractItemModel::rowsRemoved, this, changed);
    connect(m_model, &QAbstractItemModel::modelReset, this, changed);
    connect(m_view->verticalScrollBar(), &QScrollBar::valueChanged, this, changed);
}

bool LobbyRowsList::TakeViewChanged()
{
    const bool changed = m_viewChanged;
    m_viewChanged = false;
    return changed;
}

void LobbyRowsList::OnCurrentChanged()
{
    // While rows are being changed, the current row may move without the player's doing; such
    // moves are not choices.
    if (!m_populating && m_view->currentIndex().isValid())
        emit SignalChosen();
}

void LobbyRowsList::ChangeRows(const std::function<void()> &change)
{
    qint64 chosen = 0;
    const bool hadChoice = ChosenKey(&chosen);
    m_populating = true;
    change();
    qint64 now = 0;
    // The key decides, not the row number. If key 7 moves from row 3 to row 5, it stays chosen; if
    // it goes and the view makes its neighbour, key 9, current, 9 differs from 7 and the choice is
    // lost.
    const bool lost = hadChoice && (!ChosenKey(&now) || now != chosen);
    if (lost) {
        m_view->selectionModel()->clear();
        m_view->setCurrentIndex(QModelIndex());
    }
    m_populating = false;
    // Sent only after m_populating is reset, so that a slot which calls Choose in answer still
    // gets its SignalChosen.
    if (lost)
        emit SignalChoiceLost();
}

void LobbyRowsList::Populate(const LobbyRowsModel::Prepared &rows)
{
    ChangeRows([&] { m_model->SetRows(rows); });
}

void LobbyRowsList::Refilter()
{
    ChangeRows([&] { m_model->Refilter(); });
}

void LobbyRowsList::Clear()
{
    Populate(LobbyRowsModel::Prepared());
}

bool LobbyRowsList::ChosenKey(qint64 *key) const
{
    const QModelIndex current = m_view->currentIndex();
    // The caller's key is left untouched when nothing is chosen.
    if (!current.isValid())
        return false;
    *key = m_model->KeyAt(current.row());
    return true;
}

QVariant LobbyRowsList::ChosenValue() const
{
    const QModelIndex current = m_view->currentIndex();
    // The current cell may be in another column, but the model gives the value in column 0 only.
    return current.isValid() ? m_model->index(current.row(), 0).data(Qt::UserRole) : QVariant();
}

bool LobbyRowsList::Choose(qint64 key)
{
    // -1 when no row has the key or the filter hides it; of rows sharing a key, the first received
    // is meant.
    const int row = m_model->RowOf(key);
    if (row < 0)
        return false;
    const QModelIndex index = m_model->index(row, 0);
    const bool already = m_view->currentIndex().row() == row;
    m_view->setCurrentIndex(index);
    m_view->scrollTo(index);
    // Setting a row that is already current need not report a change, so the signal is sent here;
    // otherwise it comes through OnCurrentChanged.
    if (already)
        emit SignalChosen();
    return true;
}
