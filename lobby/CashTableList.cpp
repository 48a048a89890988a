/*
 * Ties a tree view of cash tables to a sorted, filtered model and to the filter buttons registered
 * with it. A new table list and a click on a filter button both go through ChangeRows, which
 * compares the chosen table before and after the change and keeps selection signals quiet
 * meanwhile. The choice is tracked by table id, not by row, because sorting and filtering move
 * rows.
 */
#include "CashTableList.h"

#include "FunctionTrace.h"
#include "GameTableListModel.h"
#include "GameTableSortFilterModel.h"

#include <QAbstractButton>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QTreeView>
#include <functional>
#include <memory>

CashTableList::CashTableList(QTreeView *view, QObject *parent)
    : QObject(parent), m_view(view), m_model(new GameTableListModel(this)), m_rows(new GameTableSortFilterModel(this))
{
    m_rows->SetTableModel(m_model);
    m_view->setModel(m_rows);
    m_view->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_view->setSelectionMode(QAbstractItemView::SingleSelection);
    m_view->setColumnWidth(GameTableListModel::NameColumn, 300);
    m_view->setColumnWidth(GameTableListModel::PlayerCountColumn, 200);
    m_view->setSortingEnabled(true);
    m_view->sortByColumn(GameTableListModel::PlayerCountColumn, Qt::DescendingOrder);

    connect(m_view, &QAbstractItemView::clicked, this, &CashTableList::OnCurrentRowChosen);
    // Needs setModel to have run first, as that call gives the view a new selection model. This
    // connection catches keyboard moves, while clicked also reports a click on the row already
    // selected.
    connect(m_view->selectionModel(), &QItemSelectionModel::selectionChanged, this, &CashTableList::OnCurrentRowChosen);
    connect(m_view, &QAbstractItemView::doubleClicked, this, &CashTableList::SignalTableActivated);
}

void CashTableList::AddFilterButton(QAbstractButton *button, TableFilter::Group group, int code, const char *logName)
{
    m_buttons.append(FilterButton{button, group, code, logName});
    connect(button, &QAbstractButton::clicked, this, [this, button] { OnFilterButtonClicked(button); });
}

void CashTableList::SetFilter(const TableFilter &filter)
{
    // A button with code 0 is never shown checked here. setChecked does not emit clicked, so
    // OnFilterButtonClicked does not run.
    for (const FilterButton &b : m_buttons)
        b.button->setChecked(b.code != 0 && filter.Value(b.group) == b.code);
    m_rows->SetFilter(filter);
}

const TableFilter &CashTableList::Filter() const
{
    return m_rows->Filter();
}

void CashTableList::OnFilterButtonClicked(QAbstractButton *button)
{
    for (const FilterButton &clicked : m_buttons) {
        if (clicked.button != button)
            continue;
        // Lives until the return below, so the trace spans the filter change; a null logName means
        // no trace.
        std::unique_ptr<FunctionTrace> trace(clicked.logName ? new FunctionTrace(clicked.logName) : nullptr);
        const bool checked = button->isChecked();
        if (checked) {
            for (const FilterButton &other : m_buttons) {
                if (other.group == clicked.group && other.button != button)
                    other.button->setChecked(false);
            }
        }
        TableFilter filter = m_rows->Filter();
        filter.Click(clicked.group, clicked.code, checked);
        ChangeRows([&] { m_rows->SetFilter(filter); });
        return;
    }
}

void CashTableList::Populate(const GameTableListPtr &tables)
{
    ChangeRows([&] {
        m_model->SetTables(tables);
        m_rows->SetFilter(m_rows->Filter());
    });
}

// Example: table 7 is chosen and the change hides it, so the view moves to table 9. Since 9
// differs from 7, the selection is cleared and SignalChoiceCleared goes out. With no earlier
// choice, a row the view picked is dropped without a signal.
void CashTableList::ChangeRows(const std::function<void()> &change)
{
    int chosen = 0;
    const bool hadChoice = CurrentTableId(&chosen);
    // The player chose nothing while the rows change.
    m_changingRows = true;
    change();
    // When the chosen table's row goes, the view would make a neighbour
    // current, and Enter would open a table the player never chose.
    int now = 0;
    if (CurrentTableId(&now) && (!hadChoice || now != chosen)) {
        m_view->selectionModel()->clear();
        m_view->setCurrentIndex(QModelIndex());
    }
    // Lowered only after the clearing above, whose selectionChanged would otherwise reach
    // OnCurrentRowChosen as a player's choice.
    m_changingRows = false;
    if (hadChoice && !CurrentTableId(&now))
        emit SignalChoiceCleared();
}

bool CashTableList::CurrentTableId(int *tableId) const
{
    return m_rows->TableIdAt(m_view->currentIndex(), tableId);
}

void CashTableList::OnCurrentRowChosen()
{
    if (m_changingRows)
        return;
    int tableId = 0;
    if (CurrentTableId(&tableId))
        emit SignalTableSelected(tableId);
}
