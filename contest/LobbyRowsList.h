#ifndef LOBBYROWSLIST_H
#define LOBBYROWSLIST_H

#include "LobbyRowsModel.h"

#include <QObject>
#include <functional>

class QTreeView;

// One list of a lobby: its view of the form and the rows the window gives
// it. A refresh or a filter keeps the row the player chose, his sort and the
// scroll position; a chosen row that goes is no longer chosen (the view would
// otherwise choose a neighbour the player never chose). A tournament lobby's
// list sorts by a column once the player clicks its caption; until then it
// keeps the order received.
class LobbyRowsList : public QObject
{
    Q_OBJECT
public:
    LobbyRowsList(QTreeView *view, const QVector<LobbyRowsModel::Column> &columns, QObject *parent = nullptr);
    // A list over a model of its own (the list keeps it), sorted from the
    // start by that column.
    LobbyRowsList(QTreeView *view, LobbyRowsModel *model, int sortColumn, Qt::SortOrder order,
                  QObject *parent = nullptr);

    void Populate(QVector<LobbyRowsModel::Row> rows)
    {
        Populate(LobbyRowsModel::Prepared(std::move(rows), m_model->SortKinds()));
    }
    void Populate(const LobbyRowsModel::Prepared &rows);
    void Clear();
    // Applies the model's filter again after what it goes by changed.
    void Refilter();

    // The Qt::UserRole value of the chosen row; invalid when none is chosen.
    QVariant ChosenValue() const;
    // The key of the chosen row; false when none is chosen.
    bool ChosenKey(qint64 *key) const;
    // Chooses the row of that key, as a click would; false when none has it.
    bool Choose(qint64 key);

    // Whether the rows or cells in view may have changed (a change of the
    // rows, a scroll) since the last call; true the first time.
    bool TakeViewChanged();

    QTreeView *View() const { return m_view; }
    LobbyRowsModel *Model() const { return m_model; }

signals:
    // The player chose a row (a click or a move of the current row).
    void SignalChosen();
    // The chosen row went with a refresh or a filter.
    void SignalChoiceLost();
    void SignalActivated();

private:
    void Connect();
    void OnCurrentChanged();
    // Runs a change of the rows; a choice whose row went is cleared.
    void ChangeRows(const std::function<void()> &change);

    QTreeView *m_view;
    LobbyRowsModel *m_model;
    bool m_populating = false;
    bool m_viewChanged = true;
};

#endif
