#include "ContestListsPanel.h"

#include "ContestInfoLines.h"
#include "ContestListMerge.h"
#include "ContestRowFilter.h"
#include "ContestRowStyle.h"
#include "ContestTableTreeWidgetItem.h"
#include "FunctionTrace.h"
#include "LinkOpener.h"
#include "SngContestTableTreeWidgetItem.h"
#include "WebPageUrls.h"
#include "WrappedLineDelegate.h"

#include <QAbstractButton>
#include <QApplication>
#include <QHeaderView>
#include <QListWidget>
#include <QTreeWidget>
#include <QUrl>

namespace {
enum ContestType { AllTypes = 0, Sponsored = 1, Regular = 2, Qualifying = 3, Regional = 4 };
enum SngKind { AllKinds = 0, NormalSng = 1, QualifyingSng = 2, FreeSng = 3 };
enum SngTableType { AllTableTypes = 0, SingleTable = 1, MultiTable = 2, OneToOne = 3 };

const int StatusColumn = 3;
// Columns 7 to 11 hold hidden codes of the same meaning in both trees.
const int TypeColumn = 7;
const int CapacityColumn = 8;
const int GameCapacityColumn = 9;
const int StatusCodeColumn = 11;

ContestRowFacts FactsOf(const QTreeWidgetItem *item)
{
    ContestRowFacts facts;
    facts.contestId = item->data(0, Qt::UserRole).toInt();
    facts.statusCode = item->data(StatusCodeColumn, Qt::UserRole).toString().toInt();
    facts.contestType = item->data(TypeColumn, Qt::UserRole).toString().toInt();
    facts.capacity = item->data(CapacityColumn, Qt::UserRole).toInt();
    facts.gameCapacityCode = item->data(GameCapacityColumn, Qt::UserRole).toInt();
    return facts;
}

QList<QTreeWidgetItem *> RowsOf(QTreeWidget *tree)
{
    QList<QTreeWidgetItem *> rows;
    for (int i = 0; i < tree->topLevelItemCount(); ++i)
        rows.append(tree->topLevelItem(i));
    return rows;
}

void SetChecked(QAbstractButton *button, bool checked)
{
    if (button)
        button->setChecked(checked);
}

bool IsChecked(const QAbstractButton *button)
{
    return button && button->isChecked();
}

// Only a change: every call lays the tree out again, at thousands of rows.
void SetShown(QTreeWidgetItem *row, bool shown)
{
    if (row->isHidden() == shown)
        row->setHidden(!shown);
}

bool IsSorted(const QTreeWidget *tree)
{
    const bool ascending = tree->header()->sortIndicatorOrder() == Qt::AscendingOrder;
    for (int i = 1; i < tree->topLevelItemCount(); ++i) {
        const QTreeWidgetItem &above = *tree->topLevelItem(i - 1);
        const QTreeWidgetItem &below = *tree->topLevelItem(i);
        if (ascending ? below < above : above < below)
            return false;
    }
    return true;
}

// Rows are collected before the tree changes: a sorted tree may reorder
// them while they are updated.
template <class Item>
void MergeInto(QTreeWidget *tree, const ContestList &contests)
{
    const QList<QTreeWidgetItem *> rows = RowsOf(tree);
    QVector<int> ids;
    for (QTreeWidgetItem *row : rows)
        ids.append(row->data(0, Qt::UserRole).toInt());
    const ContestListMerge::Plan plan = ContestListMerge::Make(ids, contests);
    for (int i = 0; i < rows.size(); ++i) {
        Item *row = dynamic_cast<Item *>(rows.at(i));
        const ContestPtr &contest = plan.rowUpdates.at(i);
        if (contest && row)
            row->Update(*contest);
        else
            delete rows.at(i);
    }
    for (const ContestPtr &contest : plan.additions)
        (new Item(tree))->Fill(*contest);
    // A tree re-sorts by itself only when the sort column's own text changed;
    // the status order reads a hidden code. Most refreshes leave the order as
    // it was: the rows are looked over before thousands of them are sorted.
    if (tree->isSortingEnabled() && !IsSorted(tree))
        tree->sortItems(tree->sortColumn(), tree->header()->sortIndicatorOrder());
}
}

ContestListsPanel::ContestListsPanel(const Widgets &widgets, const Source &source, QObject *parent)
    : QObject(parent),
      m_widgets(widgets),
      m_source(source),
      m_contestTypeFilter(AllTypes),
      m_sngFilter(NormalSng, SingleTable)
{
}

void ContestListsPanel::Initialize()
{
    TRACE_FUNCTION("ContestListsPanel::Initialize");
    SetChecked(m_widgets.allContest, true);
    m_contestTypeFilter = AllTypes;
    SetChecked(m_widgets.normalSng, true);
    SetChecked(m_widgets.singleSng, true);
    m_sngFilter = SngFilter(NormalSng, SingleTable);

    const QVector<QPair<QAbstractButton *, void (ContestListsPanel::*)()>> buttons = {
        {m_widgets.myContests, &ContestListsPanel::OnMyContestBtnClick},
        {m_widgets.openContests, &ContestListsPanel::OnContestFilterBtnClick},
        {m_widgets.allContest, &ContestListsPanel::OnAllContestBtnClick},
        {m_widgets.sponsorContest, &ContestListsPanel::OnSponsorContestBtnClick},
        {m_widgets.regularContest, &ContestListsPanel::OnRegularContestBtnClick},
        {m_widgets.qualifyContest, &ContestListsPanel::OnQualifyContestBtnClick},
        {m_widgets.regionalContest, &ContestListsPanel::OnRegionContestBtnClick},
        {m_widgets.normalSng, &ContestListsPanel::OnNormalSngBtnClick},
        {m_widgets.qualificationSng, &ContestListsPanel::OnQualifySngBtnClick},
        {m_widgets.freeSng, &ContestListsPanel::OnFreeSngBtnClick},
        {m_widgets.singleSng, &ContestListsPanel::OnSingleSngBtnClick},
        {m_widgets.mttSng, &ContestListsPanel::OnMttSngBtnClick},
        {m_widgets.oneVsOneSng, &ContestListsPanel::On1v1SngBtnClick},
    };
    for (const auto &entry : buttons) {
        if (entry.first)
            connect(entry.first, &QAbstractButton::clicked, this, entry.second, Qt::UniqueConnection);
    }
    // Every row is one line of the same height (its size hint): the trees
    // need not measure thousands of rows at every change.
    for (QTreeWidget *tree : {m_widgets.contestTree, m_widgets.sngTree}) {
        if (tree)
            tree->setUniformRowHeights(true);
    }
    if (QTreeWidget *tree = m_widgets.contestTree) {
        connect(tree, &QTreeWidget::itemClicked, this, &ContestListsPanel::OnClickContestList, Qt::UniqueConnection);
        connect(tree, &QTreeWidget::itemSelectionChanged, this, &ContestListsPanel::OnClickContestList,
                Qt::UniqueConnection);
    }
    if (QTreeWidget *tree = m_widgets.sngTree) {
        connect(tree, &QTreeWidget::itemClicked, this, &ContestListsPanel::OnClickSngContestList,
                Qt::UniqueConnection);
        connect(tree, &QTreeWidget::itemSelectionChanged, this, &ContestListsPanel::OnClickSngContestList,
                Qt::UniqueConnection);
    }
    if (QListWidget *panel = m_widgets.contestInfo) {
        // A line longer than the panel is wide goes on in a second line.
        panel->setWordWrap(true);
        panel->setResizeMode(QListView::Adjust);
        panel->setItemDelegate(new WrappedLineDelegate(panel));
        connect(m_widgets.contestInfo, &QListWidget::itemDoubleClicked, this, &ContestListsPanel::OnDbClickContestInfo,
                Qt::UniqueConnection);
    }
}

QVector<int> ContestListsPanel::MyContestIds() const
{
    return m_source.myContestIds ? m_source.myContestIds() : QVector<int>();
}

ContestPtr ContestListsPanel::FindContest(int contestId) const
{
    return m_source.findContest ? m_source.findContest(contestId) : ContestPtr();
}

void ContestListsPanel::PopulateContestsView(ContestListPtr contests)
{
    TRACE_FUNCTION("PopulateContestsView");
    if (!contests || !m_widgets.contestTree)
        return;
    MergeInto<ContestTableTreeWidgetItem>(m_widgets.contestTree, *contests);
    // The rows' styles read their tournaments from the list just merged.
    m_listedContests.clear();
    m_listedContests.reserve(contests->size());
    for (auto it = contests->crbegin(); it != contests->crend(); ++it) {
        if (*it)
            m_listedContests.insert((*it)->GetContestId(), *it);
    }
    RefreshContestList();
}

void ContestListsPanel::PopulateSngContestsView(ContestListPtr contests)
{
    TRACE_FUNCTION("PopulateSngContestsView");
    if (!contests || !m_widgets.sngTree)
        return;
    MergeInto<SngContestTableTreeWidgetItem>(m_widgets.sngTree, *contests);
    RefreshSngList();
}

void ContestListsPanel::RefreshContestList()
{
    TRACE_FUNCTION("RefreshContestList");
    QTreeWidget *tree = m_widgets.contestTree;
    if (!tree || tree->topLevelItemCount() == 0)
        return;
    ContestDisplayOptions options;
    options.onlyMine = IsChecked(m_widgets.myContests);
    options.onlyOpen = IsChecked(m_widgets.openContests);
    options.myContestIds = MyContestIds();
    for (QTreeWidgetItem *row : RowsOf(tree)) {
        const bool shown = ContestRowFilter::IsMttRowShown(FactsOf(row), options, m_contestTypeFilter);
        SetShown(row, shown);
        if (shown)
            UpdateContestItemStyle(row, StatusColumn);
    }
    tree->viewport()->update();
}

void ContestListsPanel::RefreshSngList()
{
    TRACE_FUNCTION("RefreshSngList");
    QTreeWidget *tree = m_widgets.sngTree;
    if (!tree || tree->topLevelItemCount() == 0)
        return;
    ContestDisplayOptions options;
    options.onlyMine = IsChecked(m_widgets.myContests);
    options.onlyOpen = IsChecked(m_widgets.openContests);
    options.myContestIds = MyContestIds();
    for (QTreeWidgetItem *row : RowsOf(tree))
        SetShown(row, ContestRowFilter::IsSngRowShown(FactsOf(row), options, m_sngFilter));
    tree->viewport()->update();
}

void ContestListsPanel::UpdateContestItemStyle(QTreeWidgetItem *item, int column)
{
    if (!item || column != StatusColumn)
        return;
    const int contestId = item->data(0, Qt::UserRole).toInt();
    ContestPtr contest = m_listedContests.value(contestId);
    if (!contest)
        contest = FindContest(contestId);
    if (!contest)
        return;
    const ContestRowStyle style = ContestRowStyle::For(*contest, MyContestIds());
    if (!style.keepStatusText)
        item->setText(StatusColumn, style.statusText);
    if (item->sizeHint(0) != QSize(200, 20))
        item->setSizeHint(0, QSize(200, 20));
    QFont font = QApplication::font();
    font.setItalic(style.italic);
    font.setBold(style.bold);
    const QBrush colour(style.colour);
    // Only a change is set: each is a signal of the tree's model. The cells
    // of a row are styled together, so the first tells for all.
    if (!item->data(0, Qt::FontRole).isNull() && item->font(0) == font && item->foreground(0) == colour)
        return;
    const int columns = item->treeWidget() ? item->treeWidget()->columnCount() : item->columnCount();
    for (int i = 0; i < columns; ++i) {
        item->setFont(i, font);
        item->setForeground(i, colour);
    }
}

void ContestListsPanel::ShowContestInfo(QTreeWidget *tree)
{
    QListWidget *panel = m_widgets.contestInfo;
    if (!tree || !panel)
        return;
    // Without a chosen row the panel shows nothing, not another list's row.
    panel->clear();
    QTreeWidgetItem *row = tree->currentItem();
    if (!row)
        return;
    const ContestPtr contest = FindContest(row->data(0, Qt::UserRole).toInt());
    if (!contest)
        return;
    for (const ContestInfoLines::Line &line : ContestInfoLines::For(*contest, tree == m_widgets.contestTree)) {
        QListWidgetItem *item = new QListWidgetItem(line.text, panel);
        if (!line.tag.isEmpty())
            item->setData(Qt::UserRole, line.tag);
    }
}

void ContestListsPanel::OnClickContestList()
{
    ShowContestInfo(m_widgets.contestTree);
}

void ContestListsPanel::OnClickSngContestList()
{
    ShowContestInfo(m_widgets.sngTree);
}

void ContestListsPanel::OnDbClickContestInfo(QListWidgetItem *item)
{
    if (!item)
        return;
    const QString tag = item->data(Qt::UserRole).toString();
    if (tag == QLatin1String(ContestInfoLines::GameRuleTag)) {
        LinkOpener::Instance().OpenInBrowser(QUrl(WebPageUrls::ContestRulesUrl(), QUrl::TolerantMode));
    } else if (tag == QLatin1String(ContestInfoLines::SatelliteTag)) {
        SetChecked(m_widgets.qualificationSng, true);
        for (QAbstractButton *button : {m_widgets.normalSng, m_widgets.freeSng, m_widgets.singleSng, m_widgets.mttSng,
                                        m_widgets.oneVsOneSng})
            SetChecked(button, false);
        m_sngFilter = SngFilter(QualifyingSng, AllTableTypes);
        SetChecked(m_widgets.sngTab, true);
        emit SignalSatelliteRequested();
    }
}

void ContestListsPanel::OnDisplayButtonClick()
{
    if (IsChecked(m_widgets.contestTab))
        RefreshContestList();
    else if (IsChecked(m_widgets.sngTab))
        RefreshSngList();
}

void ContestListsPanel::OnMyContestBtnClick()
{
    TRACE_FUNCTION("OnMyContestBtnClick");
    OnDisplayButtonClick();
}

void ContestListsPanel::OnContestFilterBtnClick()
{
    TRACE_FUNCTION("OnContestFilterBtnClick");
    OnDisplayButtonClick();
}

QVector<QAbstractButton *> ContestListsPanel::ContestTypeButtons() const
{
    return {m_widgets.allContest, m_widgets.sponsorContest, m_widgets.regularContest, m_widgets.qualifyContest,
            m_widgets.regionalContest};
}

QVector<QAbstractButton *> ContestListsPanel::SngKindButtons() const
{
    return {m_widgets.normalSng, m_widgets.qualificationSng, m_widgets.freeSng};
}

QVector<QAbstractButton *> ContestListsPanel::SngTableTypeButtons() const
{
    return {m_widgets.singleSng, m_widgets.mttSng, m_widgets.oneVsOneSng};
}

int ContestListsPanel::ChooseInGroup(QAbstractButton *button, const QVector<QAbstractButton *> &group, int code)
{
    if (!IsChecked(button))
        return 0;
    for (QAbstractButton *other : group) {
        if (other != button)
            SetChecked(other, false);
    }
    return code;
}

void ContestListsPanel::OnContestTypeClick(QAbstractButton *button, int code)
{
    m_contestTypeFilter = ChooseInGroup(button, ContestTypeButtons(), code);
    RefreshContestList();
}

void ContestListsPanel::OnAllContestBtnClick()
{
    TRACE_FUNCTION("OnAllContestBtnClick");
    OnContestTypeClick(m_widgets.allContest, AllTypes);
}

void ContestListsPanel::OnSponsorContestBtnClick()
{
    TRACE_FUNCTION("OnSponsorContestBtnClick");
    OnContestTypeClick(m_widgets.sponsorContest, Sponsored);
}

void ContestListsPanel::OnRegularContestBtnClick()
{
    TRACE_FUNCTION("OnRegularContestBtnClick");
    OnContestTypeClick(m_widgets.regularContest, Regular);
}

void ContestListsPanel::OnQualifyContestBtnClick()
{
    TRACE_FUNCTION("OnQualifyContestBtnClick");
    OnContestTypeClick(m_widgets.qualifyContest, Qualifying);
}

void ContestListsPanel::OnFreeCotestBtnClick()
{
}

void ContestListsPanel::OnRegionContestBtnClick()
{
    TRACE_FUNCTION("OnRegionContestBtnClick");
    OnContestTypeClick(m_widgets.regionalContest, Regional);
}

void ContestListsPanel::OnNormalSngBtnClick()
{
    m_sngFilter.kind = ChooseInGroup(m_widgets.normalSng, SngKindButtons(), NormalSng);
    RefreshSngList();
}

void ContestListsPanel::OnQualifySngBtnClick()
{
    m_sngFilter.kind = ChooseInGroup(m_widgets.qualificationSng, SngKindButtons(), QualifyingSng);
    RefreshSngList();
}

void ContestListsPanel::OnFreeSngBtnClick()
{
    m_sngFilter.kind = ChooseInGroup(m_widgets.freeSng, SngKindButtons(), FreeSng);
    RefreshSngList();
}

void ContestListsPanel::OnAllSngBtnClick()
{
}

void ContestListsPanel::OnSingleSngBtnClick()
{
    TRACE_FUNCTION("OnSingleSngBtnClick");
    m_sngFilter.tableType = ChooseInGroup(m_widgets.singleSng, SngTableTypeButtons(), SingleTable);
    RefreshSngList();
}

void ContestListsPanel::OnMttSngBtnClick()
{
    TRACE_FUNCTION("OnMttSngBtnClick");
    m_sngFilter.tableType = ChooseInGroup(m_widgets.mttSng, SngTableTypeButtons(), MultiTable);
    RefreshSngList();
}

void ContestListsPanel::On1v1SngBtnClick()
{
    TRACE_FUNCTION("On1v1SngBtnClick");
    m_sngFilter.tableType = ChooseInGroup(m_widgets.oneVsOneSng, SngTableTypeButtons(), OneToOne);
    RefreshSngList();
}

void ContestListsPanel::OnVirtueMoneySngBtnClick()
{
}
