// Time per repopulation of the Texas hold'em cash list (model, sort/filter
// proxy and tree view, painted) for 200, 2,000 and 20,000 tables, beside the
// same rows built as items of a sorted QTreeWidget and filtered by hiding
// items. Each repopulation gets a table list of its own, as a lobby refresh
// does; building that list (the protocol's work) is not timed.
#include "CashTableList.h"
#include "GameTable.h"
#include "GameTableListModel.h"
#include "GameTableSortFilterModel.h"
#include "TableFilter.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QHeaderView>
#include <QTreeView>
#include <QTreeWidget>
#include <cstdio>
#include <vector>

namespace
{
GameTableListPtr MakeTables(int count, int seed)
{
    GameTableListPtr list(new GameTableList);
    list->reserve(count);
    for (int i = 0; i < count; ++i) {
        GameTablePtr t(new GameTable);
        const int id = 1000 + i;
        t->SetTableId(id);
        t->SetTableName(QStringLiteral("Table %1").arg(id));
        t->SetPlayerCount((i * 7 + seed) % 10);
        t->SetBetLow(qint64(5) << (i % 12));
        t->SetTableBetRange(QStringLiteral("%1/%2").arg(qint64(5) << (i % 12)).arg(qint64(10) << (i % 12)));
        // About one table in six passes the lobby's default filter.
        t->SetGameLimitType(i % 2 ? 2 : 1);
        t->SetGameLevel(i % 3 == 0 ? 4 : 1 + (i / 2) % 4);
        t->SetGameCapacity(i % 5 == 0 ? 2 : 1);
        t->SetChipDepth(i % 6);
        list->append(t);
    }
    return list;
}

// The rows as the lobby form's tree widget would hold them: one item per
// table with the hidden codes in extra columns, then hidden by the filter.
class TableItem : public QTreeWidgetItem
{
public:
    using QTreeWidgetItem::QTreeWidgetItem;
    bool operator<(const QTreeWidgetItem &other) const override
    {
        const int column = treeWidget()->sortColumn();
        if (column == 1)
            return data(1, Qt::DisplayRole).toInt() < other.data(1, Qt::DisplayRole).toInt();
        if (column == 2)
            return data(2, Qt::UserRole).toLongLong() < other.data(2, Qt::UserRole).toLongLong();
        return text(0) < other.text(0);
    }
};

void FillTreeWidget(QTreeWidget *tree, const GameTableListPtr &tables, const TableFilter &filter)
{
    tree->clear();
    for (const GameTablePtr &t : *tables) {
        TableItem *item = new TableItem(tree);
        item->setText(0, t->GetTableName() + GameTableListModel::ChipDepthLabel(t->GetChipDepth()));
        item->setData(0, Qt::UserRole, t->GetTableId());
        item->setData(1, Qt::DisplayRole, t->GetPlayerCount());
        item->setText(2, t->GetTableBetRange());
        item->setData(2, Qt::UserRole, t->GetBetLow64());
        item->setData(4, Qt::UserRole, t->GetGameCapacity());
        item->setData(7, Qt::UserRole, t->GetGameLevel());
        item->setData(8, Qt::UserRole, t->GetGameLimitType());
        item->setSizeHint(0, QSize(200, 20));
    }
    for (int r = 0; r < tree->topLevelItemCount(); ++r) {
        QTreeWidgetItem *item = tree->topLevelItem(r);
        item->setHidden(!filter.Accepts(item->data(8, Qt::UserRole).toInt(), item->data(7, Qt::UserRole).toInt(),
                                        item->data(4, Qt::UserRole).toInt()));
    }
}

struct Figures
{
    double modelDefault;
    double modelAll;
    double widget;
    int shown;
};

double Milliseconds(qint64 ns, int runs)
{
    return double(ns) / runs / 1e6;
}

Figures Measure(int rows, int runs, bool withWidget)
{
    std::vector<GameTableListPtr> lists;
    for (int r = 0; r <= runs; ++r)
        lists.push_back(MakeTables(rows, r));
    Figures f{0, 0, -1, 0};

    for (const TableFilter &filter : {TableFilter(2, 4, 1), TableFilter()}) {
        QTreeView view;
        view.resize(701, 345);
        CashTableList list(&view);
        list.SetFilter(filter);
        view.show();
        list.Populate(lists[0]);
        QCoreApplication::processEvents();
        QElapsedTimer timer;
        timer.start();
        for (int r = 1; r <= runs; ++r) {
            list.Populate(lists[r]);
            QCoreApplication::processEvents();
        }
        const double ms = Milliseconds(timer.nsecsElapsed(), runs);
        if (filter == TableFilter()) {
            f.modelAll = ms;
        } else {
            f.modelDefault = ms;
            f.shown = list.Rows()->rowCount();
        }
    }

    if (withWidget) {
        QTreeWidget tree;
        tree.resize(701, 345);
        tree.setColumnCount(3);
        tree.setSortingEnabled(true);
        tree.sortByColumn(1, Qt::DescendingOrder);
        tree.show();
        FillTreeWidget(&tree, lists[0], TableFilter(2, 4, 1));
        QCoreApplication::processEvents();
        QElapsedTimer timer;
        timer.start();
        for (int r = 1; r <= runs; ++r) {
            FillTreeWidget(&tree, lists[r], TableFilter(2, 4, 1));
            QCoreApplication::processEvents();
        }
        f.widget = Milliseconds(timer.nsecsElapsed(), runs);
    }
    return f;
}
}

int main(int argc, char **argv)
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // The lobby's functions log on entry and exit; that is not what is measured.
    qputenv("QT_LOGGING_RULES", "default.debug=false");
    QApplication app(argc, argv);

    std::printf("Texas cash list, time per repopulation (ms), painted, default filter unless noted\n");
    std::printf("%8s %14s %14s %18s %10s %14s\n", "rows", "model/view", "growth", "model/view, all", "shown",
                "tree widget");
    double previous = 0;
    const struct
    {
        int rows;
        int runs;
    } sizes[] = {{200, 40}, {2000, 20}, {20000, 5}};
    for (const auto &s : sizes) {
        const Figures f = Measure(s.rows, s.runs, true);
        char growth[32] = "-";
        if (previous > 0)
            std::snprintf(growth, sizeof growth, "x%.1f", f.modelDefault / previous);
        previous = f.modelDefault;
        std::printf("%8d %14.2f %14s %18.2f %10d %14.2f\n", s.rows, f.modelDefault, growth, f.modelAll, f.shown,
                    f.widget);
        std::fflush(stdout);
    }
    return 0;
}
