#ifndef CASHTABLELIST_H
#define CASHTABLELIST_H

#include "GameTable.h"
#include "TableFilter.h"

#include <QList>
#include <QObject>
#include <functional>

class GameTableListModel;
class GameTableSortFilterModel;
class QAbstractButton;
class QModelIndex;
class QTreeView;

// One cash-table list of the lobby (Texas hold'em or Omaha): its tree view,
// the rows built from the presenter's table lists, its filter buttons and
// its filter. The lobby window owns one per game and lends it the widgets.
class CashTableList : public QObject
{
    Q_OBJECT
public:
    CashTableList(QTreeView *view, QObject *parent = nullptr);

    // A checkable filter button of this list that sets one member of the
    // filter to code when it ends a click checked; a click is logged under
    // logName when one is given.
    void AddFilterButton(QAbstractButton *button, TableFilter::Group group, int code, const char *logName = nullptr);
    // Sets the filter and checks the buttons that stand for it.
    void SetFilter(const TableFilter &filter);
    const TableFilter &Filter() const;

    // Makes the rows those of the list, in place (a null list keeps the
    // rows), and filters them again. The chosen table stays chosen while its
    // row is there, and the player's sort order stays.
    void Populate(const GameTableListPtr &tables);

    // The table of the current row; false when there is none.
    bool CurrentTableId(int *tableId) const;

    QTreeView *View() const { return m_view; }
    GameTableListModel *Model() const { return m_model; }
    GameTableSortFilterModel *Rows() const { return m_rows; }

signals:
    // The current row changed or was clicked.
    void SignalTableSelected(int tableId);
    // A row was double-clicked.
    void SignalTableActivated();
    // The chosen row went with a refresh or a filter: no table is chosen.
    void SignalChoiceCleared();

public slots:
    // The filter button's state after its click decides: checked unchecks
    // the other buttons of its group and sets its code, unchecked lets every
    // code of the group through.
    void OnFilterButtonClicked(QAbstractButton *button);

private slots:
    void OnCurrentRowChosen();

private:
    // Runs a change of the rows; a choice whose row went is cleared.
    void ChangeRows(const std::function<void()> &change);

private:
    struct FilterButton
    {
        QAbstractButton *button;
        TableFilter::Group group;
        int code;
        const char *logName;
    };

    QTreeView *m_view;
    GameTableListModel *m_model;
    GameTableSortFilterModel *m_rows;
    QList<FilterButton> m_buttons;
    bool m_changingRows = false;
};

#endif
